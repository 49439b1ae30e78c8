#pragma once
// Colours as the canvas keeps them (0x00BBGGRR): a palette colour as the context paints it, and a
// pixel of a real cairo bitmap read back.

#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/Graphics.h>

namespace glyph_test {

// The canvas colour of a palette colour, as the context computes it.
inline TColor canvasColour(const ShapeBase::Colord& c)
{
    return ShapeBase::Context::toCanvasColor(c.red, c.green, c.blue);
}

inline TColor pixelColour(TBitmap& bitmap, int x, int y)
{
    auto* row = static_cast<unsigned char*>(bitmap.ScanLine(y));
    const int bytes = bitmap.PixelFormat() == pf24bit ? 3 : 4;
    return row[bytes * x + 2] | (row[bytes * x + 1] << 8) | (TColor(row[bytes * x]) << 16);
}

} // namespace glyph_test
