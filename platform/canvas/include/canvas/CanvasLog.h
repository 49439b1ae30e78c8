#pragma once

#include <canvas/CanvasOp.h>
#include <canvas/TRect.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// What every canvas of the process drew while a CanvasLogging lived, bitmap by bitmap, including
// the bitmaps a drawing makes and throws away on its way (a table drawn apart and scaled onto a
// page). A test reads a whole print-out or picture through it and checks where its texts went.

struct CanvasLog;

// One logged call. Text calls carry the box their glyphs cover; copies of another bitmap carry
// what that bitmap had drawn when it was copied, and where it went.
struct LoggedOp {
    CanvasOp op;
    // TextOut and TextRect: the glyphs' ink in this canvas's pixels, kept to the text's cell (a
    // text never paints outside it) but not to a TextRect's clip; empty when nothing is inked.
    TRect ink;
    // TextOut: the text's cell, which an opaque brush fills.
    TRect cell;
    // The brush fills (a text's cell or clip, a shape's inside); the pen shows (a line, an outline).
    bool opaque = false;
    bool penShown = true;
    // Draw, StretchDraw and CopyRect: the copied bitmap's log and how many of its calls it held
    // then (null when the bitmap drew nothing while logging), the copied rectangle of it and the
    // rectangle it was scaled onto here.
    std::shared_ptr<const CanvasLog> source;
    std::size_t sourceOps = 0;
    TRect from;
    TRect to;
};

// A text cut to a width with an ellipsis (fittedText): what it became, and how wide it was whole.
struct CutText {
    std::string text;
    int wholeWidth = 0;
};

// The calls one canvas made while its bitmap had one size (a new size starts a new log).
struct CanvasLog {
    int width = 0;
    int height = 0;
    std::vector<LoggedOp> ops;
    std::vector<CutText> cuts;
};

// While one lives, every canvas logs its calls (beside any recording of its own). One at a time;
// the logs of canvases that went away on the way are kept.
class CanvasLogging {
public:
    CanvasLogging();
    ~CanvasLogging();
    CanvasLogging(const CanvasLogging&) = delete;
    CanvasLogging& operator=(const CanvasLogging&) = delete;

    // Every log made since the start, in the order their canvases first drew; logging goes on.
    std::vector<std::shared_ptr<const CanvasLog>> logs() const;
    // The bytes of text every font measured or laid out since the start: the work of fitting
    // and measuring texts, which a test can count where a timing would vary.
    std::size_t textBytesMeasured() const;
};

// A text as it stands on a bitmap: its ink box there, and the canvas call that drew it.
struct PlacedText {
    std::string text;
    TRect box;
    // The copy (index into the log's calls) that brought it from another bitmap, -1 when drawn here.
    int via = -1;
};

// What is wrong with where the texts of one log went, one line each ("\"Ctr\" at (400,3)-(431,16)
// leaves the 410x210 bitmap"): a text whose ink leaves its bitmap or is cut by its TextRect's clip, two
// texts whose ink crosses, a horizontal or vertical line (LineTo or a Rectangle's outline) that
// crosses a text's ink where it shows (drawn after the text, or the text's cell not filled), a picture
// (a copied bitmap that wrote no text while logging: a logo) laid over a text drawn before, and a text
// cut with an ellipsis whose whole text would have fitted where it stands: before the next text or
// picture to its right and the bitmap's edge. Texts copied in from other bitmaps take part where they
// land; what they did among themselves is their own bitmap's fault and said there.
std::vector<std::string> textLayoutFaults(const CanvasLog& log);
// Those of its faults that are texts cut beside free space.
std::vector<std::string> cutTextFaults(const CanvasLog& log);
// Every text of the log where it stands, those copied in from other bitmaps included.
std::vector<PlacedText> placedTexts(const CanvasLog& log);
