/*
 * Copies the window's last shown frame into a 32-bit bitmap, row by row and without flipping it,
 * and saves that as a PNG.
 */
#include "ShownFrame.h"

#include <canvas/TBitmap.h>
#include <glcontext/HostWindow.h>

#include <cstdint>

void writeShownFrame(const HostWindow& window, const std::string& out)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(window.shownWidth(), window.shownHeight());
    const auto& rgba = window.shownFrame();
    for (int y = 0; y < window.shownHeight(); ++y) {
        auto* row = static_cast<std::uint8_t*>(bitmap.ScanLine(y));
        const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(y) * window.shownWidth() * 4;
        for (int x = 0; x < window.shownWidth(); ++x) {
            // Red and blue trade places and alpha is forced opaque: source bytes 10, 20, 30, 40
            // become 30, 20, 10, 255.
            row[4 * x + 0] = src[4 * x + 2];
            row[4 * x + 1] = src[4 * x + 1];
            row[4 * x + 2] = src[4 * x + 0];
            row[4 * x + 3] = 255;
        }
    }
    bitmap.SaveToPngFile(out);
}
