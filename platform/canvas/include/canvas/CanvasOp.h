#pragma once

#include <canvas/TColor.h>
#include <canvas/TRect.h>

#include <string>
#include <vector>

class TBitmap;

// One drawing call as a recording canvas logs it: what was called, with which pixels, and the
// pen, brush and font in force at the call. Tests compare drawings call by call with these, and a
// picture can be drawn again from them without the code that made it.
struct CanvasOp {
    enum Kind { MoveTo, LineTo, Polygon, Ellipse, Rectangle, TextOut, FillRect, Draw, TextRect };

    Kind kind = MoveTo;
    // MoveTo and TextOut: the one point. LineTo: the pen position it starts from, then its end.
    // Ellipse, Rectangle and FillRect: the two corners as passed (left-top, right-bottom).
    // Polygon: its corners in order. Draw: the top-left corner and the corner past the bottom right
    // of the copied bitmap. TextRect: the clip's two corners, then the text's point.
    std::vector<TPoint> points;
    // TextOut and TextRect.
    std::string text;
    // Draw: the bitmap copied, to tell pictures apart; not owned, compared by address.
    const TBitmap* bitmap = nullptr;
    TColor penColor = clBlack;
    int penWidth = 1;
    TColor brushColor = clWhite;
    TColor fontColor = clBlack;

    bool operator==(const CanvasOp&) const = default;
};

// "LineTo (1,2)-(5,2) pen 0x000000/1 brush 0xffffff font 0x000000", for test messages.
std::string describe(const CanvasOp& op);
