#pragma once

#include <canvas/TColor.h>

enum TBrushStyle { bsSolid, bsClear };

// The brush of a canvas: the fill of shapes and rectangles and the background of text.
class TBrush {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};
