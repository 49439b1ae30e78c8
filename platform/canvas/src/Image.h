#pragma once

#include <canvas/TBitmap.h>
#include <canvas/TColor.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace canvas {

// The pixels of a bitmap. A cairo RGB24 surface holds them for drawing (one 32-bit word a pixel,
// blue, green, red, unused in memory); pf8bit and pf24bit scan lines are packed rows of their own,
// copied from the surface when a scan line is asked for and back before the next drawing.
class Image {
public:
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    int width() const { return w; }
    int height() const { return h; }
    TPixelFormat format() const { return fmt; }

    // Throws CanvasE for a refused size before changing anything.
    void resize(int width, int height, TColor fill);
    void setFormat(TPixelFormat format);
    unsigned char* scanLine(int row);

    // The surface with the latest pixels, ready to be drawn on (null for an empty image); call
    // endDrawing() when done. Rows may be written directly between flush() and markDirty().
    cairo_surface_t* beginDrawing();
    void endDrawing();
    std::uint32_t* row(int y);
    void flush();
    void markDirty();

    // The surface with the latest pixels as they read in the pixel format (greys for pf8bit);
    // null for an empty image.
    cairo_surface_t* forReading();

    // Replaces the picture by `width` × `height` pixels given as 0x00RRGGBB words, top row first.
    void assign(int width, int height, TPixelFormat format, const std::vector<std::uint32_t>& pixels);

private:
    void linesToSurface();
    void surfaceToLines();
    void applyGrey();
    int lineStride() const;

    int w = 0;
    int h = 0;
    TPixelFormat fmt = pf32bit;
    cairo_surface_t* surface = nullptr;
    std::vector<unsigned char> lines;
    // The scan lines were handed out and may hold newer pixels than the surface.
    bool linesAhead = false;
    // pf8bit: the surface holds colours drawn since the last mapping to greys.
    bool greyPending = false;
};

// Checks a requested size against the bitmap limits; throws CanvasE.
void checkSize(long long width, long long height);

// 0x00RRGGBB as stored in the surface, from a canvas colour.
std::uint32_t surfacePixel(TColor color);

}  // namespace canvas
