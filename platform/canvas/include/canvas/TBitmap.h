#pragma once

#include <canvas/BitmapResources.h>
#include <canvas/TCanvas.h>
#include <canvas/TStream.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Bytes per pixel of the scan lines: pf8bit one grey level (palette of 256 greys, 0 black),
// pf24bit blue, green, red, pf32bit blue, green, red and an unused byte.
enum TPixelFormat { pf8bit, pf24bit, pf32bit };

// An off-screen picture with its canvas. A new bitmap is 0 × 0, pf32bit. Resizing keeps the
// pixels that still fit and fills the new ones with the canvas brush; a side set while the other
// is 0 is kept, so setting the width and then the height works.
//
// The pixels live in a cairo RGB24 surface whatever the format, and all drawing goes there. pf32bit
// scan lines point into it (the fourth byte undefined); pf24bit and pf8bit ones are packed rows
// filled from it at the first ScanLine after drawing and copied back before the next drawing, copy
// or save. pf8bit colours become their grey level (greyLevelOf, TColor.h).
class TBitmap {
public:
    // Sides above this, or more pixels than MaxPixels, are refused.
    static constexpr int MaxSide = 32767;
    static constexpr long long MaxPixels = 64LL * 1024 * 1024;

    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

private:
    std::unique_ptr<canvas::Image> image;
    std::unique_ptr<TCanvas> canvas;

public:
    TCanvas* const Canvas;

    int Width() const;
    int Height() const;
    // Throw CanvasE for a negative or too large size and then leave the bitmap unchanged.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const;
    // Converts the picture; to pf8bit every colour becomes its grey level.
    void SetPixelFormat(TPixelFormat format);

    // Row `row` (0 = top) in the pixel format, to read and write. Valid until the bitmap is
    // resized or reformatted; after drawing on the canvas, ask for the row again to see the
    // drawing. Throws CanvasE outside 0 … Height-1.
    void* ScanLine(int row);

    // Writes rows `first` to `last` - 1 (0 = top; clipped to the bitmap) straight into the pixels
    // drawing sees, without packed scan lines: `write(y, row)` gets row y as Width() words
    // 0xAARRGGBB, the fourth byte unused (0xFF where the canvas wrote it), under the canvas's lock.
    void WriteRows(int first, int last, const std::function<void(int, std::uint32_t*)>& write);

    // Releases the device resources of the Windows bitmap; here there are none, the image stays.
    void Dormant();

    // Loads a picture registered with registerBitmapResources for `instance` (names compared
    // without regard to case). pf32bit for 32-bit pictures, pf24bit for the others.
    void LoadFromResourceName(HINSTANCE instance, const std::string& name);

    // Writes a Windows BMP file: bottom-up rows padded to 4 bytes; pf8bit with its 256-grey
    // table, pf24bit and pf32bit without one. Both file writers replace the file through the system's
    // atomic writer: a target that is no regular file (a folder, a named pipe, a device) is refused
    // untouched, and a failed write leaves the old file as it was. Throws CanvasE with the writer's
    // message when the file cannot be written.
    void SaveToFile(const std::string& fileName);
    // Writes the same BMP bytes as SaveToFile at the stream's position. Throws CanvasE for a null
    // stream or when the stream takes fewer bytes.
    void SaveToStream(TStream* stream);
    // Writes a PNG file (RGB, 8 bits a channel), as SaveToFile writes its file. Throws CanvasE when it
    // cannot be written.
    void SaveToPngFile(const std::string& fileName);

private:
    friend class TCanvas;
};
