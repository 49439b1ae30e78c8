/*
 * Holds a bitmap's pixels as a cairo surface and, for the packed formats, as separate scan lines,
 * copying between the two only when the other form is needed. linesAhead tells that handed-out
 * lines may be newer than the surface, greyPending that a pf8bit surface may still hold colours.
 * Drawing runs between beginDrawing and endDrawing, which settle the first flag and set the
 * second; reading goes through forReading, which settles both. There is no lock here, so callers
 * must keep threads apart.
 */
#include "Image.h"

#include <canvas/CanvasE.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace canvas {

namespace {

// The palette index of a colour in the palette of 256 greys: its grey level.
unsigned char greyOf(std::uint32_t pixel)
{
    return static_cast<unsigned char>(greyLevelOf(pixel >> 16, pixel >> 8, pixel));
}

std::uint32_t greyPixel(unsigned char level)
{
    return 0xFF000000u | (std::uint32_t(level) << 16) | (std::uint32_t(level) << 8) | level;
}

}  // namespace

// Zero sides pass. The parameters are long long so that the product cannot overflow, and the sides
// are tested before it is formed.
void checkSize(long long width, long long height)
{
    if (width < 0 || height < 0)
        throw CanvasE("Bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " is negative");
    if (width > TBitmap::MaxSide || height > TBitmap::MaxSide || width * height > TBitmap::MaxPixels)
        throw CanvasE("Bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                      " is too large (at most " + std::to_string(TBitmap::MaxSide) + " pixels a side and " +
                      std::to_string(TBitmap::MaxPixels) + " pixels)");
}

// A canvas colour has red in its low byte, the surface word has blue there, so the two swap:
// 0x00112233 becomes 0xFF332211.
std::uint32_t surfacePixel(TColor color)
{
    TColor c = ColorToRGB(color);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

Image::~Image()
{
    if (surface)
        cairo_surface_destroy(surface);
}

// Rows are padded to a multiple of four bytes: a width of 5 takes 8 bytes in pf8bit, and 15
// rounded up to 16 in pf24bit. pf32bit does not use this, as its lines are the surface's own rows.
int Image::lineStride() const
{
    int bytes = fmt == pf8bit ? w : w * 3;
    return (bytes + 3) & ~3;
}

// Needs a surface and a row inside it; neither is checked. The stride counts bytes, so it is
// applied before the cast to pixels.
std::uint32_t* Image::row(int y)
{
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

void Image::flush()
{
    if (surface)
        cairo_surface_flush(surface);
}

void Image::markDirty()
{
    if (surface)
        cairo_surface_mark_dirty(surface);
}

// Keeps the top left part of the old picture and fills the rest. The new surface is complete
// before the old one is destroyed, so a throw loses nothing. An unchanged size returns early,
// without filling.
void Image::resize(int width, int height, TColor fill)
{
    checkSize(width, height);
    if (width == w && height == h)
        return;
    cairo_surface_t* fresh = nullptr;
    if (width > 0 && height > 0) {
        fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        if (cairo_surface_status(fresh) != CAIRO_STATUS_SUCCESS) {
            std::string why = cairo_status_to_string(cairo_surface_status(fresh));
            cairo_surface_destroy(fresh);
            throw CanvasE("Bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels cannot be made: " + why);
        }
        cairo_surface_flush(fresh);
        unsigned char* data = cairo_image_surface_get_data(fresh);
        int stride = cairo_image_surface_get_stride(fresh);
        std::uint32_t pixel = surfacePixel(fill);
        for (int y = 0; y < height; ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride), width, pixel);
        // Brings back edits made through scan lines before copying; reading the old surface
        // directly would lose them.
        if (cairo_surface_t* old = forReading()) {
            unsigned char* from = cairo_image_surface_get_data(old);
            int fromStride = cairo_image_surface_get_stride(old);
            int copyW = std::min(w, width);
            for (int y = 0; y < std::min(h, height); ++y)
                std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                            from + static_cast<std::ptrdiff_t>(y) * fromStride, static_cast<std::size_t>(copyW) * 4);
        }
        cairo_surface_mark_dirty(fresh);
    }
    if (surface)
        cairo_surface_destroy(surface);
    // Null when either side is 0, which the other methods take as an empty image.
    surface = fresh;
    // A 0 × n bitmap keeps the side it was given, so setting the width and then the height works.
    w = width;
    h = height;
    // The scan lines are made when one is first asked for: most bitmaps never hand one out.
    lines.clear();
    // Line pointers handed out earlier are invalid from here on.
    linesAhead = false;
    // The fill may be a colour, so a pf8bit image has to be mapped again.
    greyPending = fmt == pf8bit;
}

void Image::setFormat(TPixelFormat format)
{
    if (format == fmt)
        return;
    // Must run before the format changes, because the packed lines and the pending greys are still
    // laid out by the old one. Going from pf8bit to another format therefore keeps the greys; the
    // colours do not return.
    forReading();
    fmt = format;
    lines.clear();
    linesAhead = false;
    greyPending = fmt == pf8bit;
}

// The pointer lasts until the size or format changes. After a drawing, ask again before writing in
// a packed format: the surface is then the newer copy, and the next request overwrites the lines
// from it.
unsigned char* Image::scanLine(int y)
{
    if (!surface || y < 0 || y >= h)
        throw CanvasE("Scan line index " + std::to_string(y) + " out of range (bitmap height " + std::to_string(h) + ")");
    // Only the first request after a drawing copies, and it copies the whole picture. Copying on
    // each request would wipe out what the caller wrote to other rows.
    if (!linesAhead) {
        if (fmt == pf32bit)
            cairo_surface_flush(surface);
        else
            surfaceToLines();
        linesAhead = true;
    }
    if (fmt == pf32bit)
        return reinterpret_cast<unsigned char*>(row(y));
    return lines.data() + static_cast<std::ptrdiff_t>(y) * lineStride();
}

cairo_surface_t* Image::beginDrawing()
{
    if (linesAhead) {
        linesToSurface();
        linesAhead = false;
    }
    return surface;
}

// Tells cairo that the pixels changed. Drawing may have put colours into a pf8bit picture, so the
// mapping to greys is left for the next reader.
void Image::endDrawing()
{
    if (!surface)
        return;
    cairo_surface_mark_dirty(surface);
    if (fmt == pf8bit)
        greyPending = true;
}

// The order matters: the lines must reach the surface before it is mapped to greys, and the flush
// comes last so that direct reads see finished pixels.
cairo_surface_t* Image::forReading()
{
    beginDrawing();
    if (surface && greyPending)
        applyGrey();
    greyPending = false;
    if (surface)
        cairo_surface_flush(surface);
    return surface;
}

// The vector must hold at least width times height words. The size is checked first, so a refused
// one leaves the old picture in place.
void Image::assign(int width, int height, TPixelFormat format, const std::vector<std::uint32_t>& pixels)
{
    checkSize(width, height);
    fmt = format;
    // Drops the old surface and lines, which no longer fit the new format. It also keeps the next
    // call from returning early when the size is the same.
    resize(0, 0, clBlack);
    resize(width, height, clBlack);
    if (!surface)
        return;
    cairo_surface_flush(surface);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* r = row(y);
        for (int x = 0; x < w; ++x)
            r[x] = 0xFF000000u | pixels[static_cast<std::size_t>(y) * w + x];
    }
    cairo_surface_mark_dirty(surface);
    greyPending = fmt == pf8bit;
}

// Packed pixels are stored blue, green, red: the word 0xFF332211 becomes the bytes 11 22 33.
void Image::surfaceToLines()
{
    cairo_surface_flush(surface);
    int stride = lineStride();
    lines.resize(static_cast<std::size_t>(stride) * h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* from = row(y);
        unsigned char* to = lines.data() + static_cast<std::ptrdiff_t>(y) * stride;
        if (fmt == pf8bit) {
            for (int x = 0; x < w; ++x)
                to[x] = greyOf(from[x]);
        } else {
            for (int x = 0; x < w; ++x) {
                to[3 * x] = static_cast<unsigned char>(from[x]);
                to[3 * x + 1] = static_cast<unsigned char>(from[x] >> 8);
                to[3 * x + 2] = static_cast<unsigned char>(from[x] >> 16);
            }
        }
    }
    // The lines now hold the greys; copying them back makes the surface grey too.
    greyPending = false;
}

void Image::linesToSurface()
{
    if (!surface)
        return;
    // In pf32bit the caller wrote into the surface itself, so there is nothing to copy and only
    // the dirty mark is needed.
    if (fmt != pf32bit) {
        cairo_surface_flush(surface);
        int stride = lineStride();
        for (int y = 0; y < h; ++y) {
            const unsigned char* from = lines.data() + static_cast<std::ptrdiff_t>(y) * stride;
            std::uint32_t* to = row(y);
            if (fmt == pf8bit) {
                for (int x = 0; x < w; ++x)
                    to[x] = greyPixel(from[x]);
            } else {
                for (int x = 0; x < w; ++x)
                    to[x] = 0xFF000000u | (std::uint32_t(from[3 * x + 2]) << 16) | (std::uint32_t(from[3 * x + 1]) << 8) |
                            from[3 * x];
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Leaves greyPending set; forReading clears it.
void Image::applyGrey()
{
    cairo_surface_flush(surface);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* r = row(y);
        for (int x = 0; x < w; ++x)
            r[x] = greyPixel(greyOf(r[x]));
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace canvas
