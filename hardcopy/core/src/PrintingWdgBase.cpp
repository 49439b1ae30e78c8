/*
 * Places and draws a block of text on a page bitmap: an optional title, rows of label and value,
 * and a frame. Positions are kept relative to the block's corner and become bitmap pixels only on
 * drawing. layOutRows sets the columns and the row height that fitting, measuring and drawing
 * read, so it has to come before them; fitting also needs the final width.
 */
#include <hardcopy/PrintingWdgBase.h>

#include <canvas/TBitmap.h>
#include <canvas/TextFit.h>

#include <algorithm>

PrintingWdgBase::PrintingWdgBase() = default;

PrintingWdgBase::~PrintingWdgBase() = default;

int PrintingWdgBase::canv2YWdg(int y) const
{
    return y - top;
}

int PrintingWdgBase::canv2XWdg(int x) const
{
    return x - left;
}

int PrintingWdgBase::yWdg2Canv(int y) const
{
    return y + top;
}

int PrintingWdgBase::xWdg2Canv(int x) const
{
    return x + left;
}

void PrintingWdgBase::draw()
{
    if (!targetBitmap)
        return;
    TCanvas* canvas = targetBitmap->Canvas;
    int line = 0;
    if (!title.empty()) {
        canvas->TextOut(xWdg2Canv(titleX), yWdg2Canv(firstRowY), title);
        line = 1;
    }
    for (const WdgVar& row : rows) {
        const int y = yWdg2Canv(firstRowY + line * rowHeight);
        canvas->TextOut(xWdg2Canv(labelX), y, row.label);
        canvas->TextOut(xWdg2Canv(valueX), y, row.value);
        ++line;
    }
}

void PrintingWdgBase::setHeight(int value)
{
    height = value;
}

void PrintingWdgBase::setWidth(int value)
{
    width = value;
}

void PrintingWdgBase::setTop(int value)
{
    top = value;
}

void PrintingWdgBase::setLeft(int value)
{
    left = value;
}

void PrintingWdgBase::layOutRows(const TCanvas& canvas, const std::string& valueColumn, const std::string& lineSample)
{
    titleX = 2;
    firstRowY = 2;
    labelX = canvas.TextWidth("Pl");
    valueX = canvas.TextWidth(valueColumn);
    rowHeight = canvas.TextHeight(lineSample);
}

// The larger of the fractional height and the whole lines with firstRowY above and below. With
// firstRowY 2 and a line height of 10, 3.5 lines give max(35, 34) = 35, and 3.2 lines give max(32,
// 34) = 34.
int PrintingWdgBase::linesHeight(double lines, int lineHeight) const
{
    const int wholeLines = static_cast<int>(lines);
    return std::max(static_cast<int>(lines * lineHeight), firstRowY + wholeLines * lineHeight + firstRowY);
}

int PrintingWdgBase::frameGap(const TCanvas& canvas)
{
    return std::max(2, canvas.TextWidth(" ") / 2);
}

// Overwrites the stored texts, so a width set larger afterwards does not bring the full ones back.
// A label without a value may run up to the right edge.
void PrintingWdgBase::fitRowsToWidth(const TCanvas& canvas)
{
    const int right = width - frameGap(canvas);
    title = fittedText(canvas, title, right - titleX);
    for (WdgVar& row : rows) {
        if (row.value.empty())
            row.label = fittedText(canvas, row.label, right - labelX);
        else
            row.value = fittedText(canvas, row.value, right - valueX);
    }
}

int PrintingWdgBase::widthFor(const TCanvas& canvas, const std::string& blockTitle,
                              const std::vector<WdgVar>& blockRows) const
{
    int right = blockTitle.empty() ? 0 : titleX + canvas.TextWidth(blockTitle);
    for (const WdgVar& row : blockRows) {
        if (!row.label.empty())
            right = std::max(right, labelX + canvas.TextWidth(row.label));
        if (!row.value.empty())
            right = std::max(right, valueX + canvas.TextWidth(row.value));
    }
    return right + frameGap(canvas);
}

// Never narrows the block, and widens it to a third of the bitmap at most. At width 400 on a
// bitmap of 3000, texts needing 1200 give width 1000, while wholeWidth keeps the 1200.
void PrintingWdgBase::widenForTexts(const TCanvas& canvas, const std::string& blockTitle,
                                    const std::vector<WdgVar>& blockRows)
{
    wholeWidth = widthFor(canvas, blockTitle, blockRows);
    if (wholeWidth > width && targetBitmap != nullptr)
        width = std::max(width, std::min(wholeWidth, targetBitmap->Width() / 3));
}

void PrintingWdgBase::drawFrame()
{
    if (!targetBitmap)
        return;
    TCanvas* canvas = targetBitmap->Canvas;
    canvas->Pen->Color = clBlack;
    canvas->Brush->Color = clWhite;
    canvas->MoveTo(xWdg2Canv(0), yWdg2Canv(0));
    canvas->LineTo(xWdg2Canv(width), yWdg2Canv(0));
    canvas->LineTo(xWdg2Canv(width), yWdg2Canv(height));
    canvas->LineTo(xWdg2Canv(0), yWdg2Canv(height));
    canvas->LineTo(xWdg2Canv(0), yWdg2Canv(0));
}
