#pragma once

#include <basetools/NumVal2Str.h>

#include <algorithm>
#include <string>
#include <vector>

class TBitmap;
class TCanvas;

// A block printed on a page (the border, the venue view, the speaker, controller and settings
// blocks): a rectangle on the page bitmap with an optional title line and labelled rows. A page
// sets the target bitmap, binds the widget, lets it measure itself, places it and draws it.
class PrintingWdgBase : public NumVal2Str {
public:
    // One labelled row.
    struct WdgVar {
        std::string label;
        std::string value;
    };

    PrintingWdgBase();
    ~PrintingWdgBase() override;

    // Page to widget coordinates.
    virtual int canv2YWdg(int y) const;
    virtual int canv2XWdg(int x) const;
    // Widget to page coordinates.
    virtual int yWdg2Canv(int y) const;
    virtual int xWdg2Canv(int x) const;

    // The title at (titleX, firstRowY), then each row one line further down, label at labelX and
    // value at valueX, in the canvas's current font, pen and brush. Nothing without a target.
    virtual void draw();

    virtual void setHeight(int height);
    virtual void setWidth(int width);
    virtual void setTop(int top);
    virtual void setLeft(int left);

    int getHeight() const { return height; }
    int getWidth() const { return width; }
    // The width that holds every text of the block whole, as its last measuring found it: its
    // width, or more where a name needs more than the block widened for.
    int getWholeWidth() const { return std::max(width, wholeWidth); }

    // The title and rows as the last drawing printed them.
    const std::string& printedTitle() const { return title; }
    const std::vector<WdgVar>& printedRows() const { return rows; }

    // A black closed line round the widget: (0, 0), (width, 0), (width, height), (0, height).
    void drawFrame();

    // The room a framed block keeps between its frame and what it writes or marks beside it, half
    // a blank of the canvas's font: a text at 2 pixels has its ink on the line.
    static int frameGap(const TCanvas& canvas);

protected:
    // The common layout of the rows, measured on `canvas`: title and labels near the left edge,
    // values from the width of `valueColumn`, rows as high as `lineSample`.
    void layOutRows(const TCanvas& canvas, const std::string& valueColumn, const std::string& lineSample);
    // Cuts the title and the rows with an ellipsis where they would come nearer the right frame
    // (at `width`) than the gap; a label with a value beside it is left whole.
    void fitRowsToWidth(const TCanvas& canvas);
    // The width that holds `blockTitle` and `blockRows` whole in this layout, the gap included.
    int widthFor(const TCanvas& canvas, const std::string& blockTitle, const std::vector<WdgVar>& blockRows) const;
    // The height of `lines` text lines of `lineHeight` from `firstRowY` down, the fraction of a line
    // below the last as its room (truncated); never less than the whole lines and `firstRowY` again
    // below them, which the fraction is not where a line is a few pixels high (low resolutions).
    int linesHeight(double lines, int lineHeight) const;
    // Widens the measured block so that `blockTitle` and `blockRows` stand whole, up to a third of the
    // target page (the page's other blocks keep their room), and keeps the whole width for a page that
    // can make more room.
    void widenForTexts(const TCanvas& canvas, const std::string& blockTitle, const std::vector<WdgVar>& blockRows);

    int height = 0;
    int width = 0;
    int wholeWidth = 0;
    int top = 0;
    int left = 0;
    std::string title;
    std::vector<WdgVar> rows;
    // The layout in widget coordinates, set by each widget's own measuring step.
    int firstRowY = 0;
    int titleX = 0;
    int labelX = 0;
    int valueX = 0;
    int rowHeight = 0;

public:
    // The page bitmap the widget draws on; the page's, not the widget's.
    TBitmap* targetBitmap = nullptr;
};
