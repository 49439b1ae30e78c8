#pragma once

#include <canvas/TColor.h>

enum TPenStyle { psSolid, psClear };

// The pen of a canvas: outlines and lines. A width below 1 draws as 1.
class TPen {
public:
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};
