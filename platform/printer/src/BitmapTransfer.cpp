#include <printer/BitmapTransfer.h>
#include <printer/Dib.h>

#include <canvas/TBitmap.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

static_assert(std::endian::native == std::endian::little, "pixels are read and written as little-endian words");

namespace {

// Page rows [first, last) and columns [left, right) that the destination rectangle covers.
struct Span {
    int first, last, left, right;
    bool empty() const { return first >= last || left >= right; }
};

// The source pixel of picture column x, row y (0 = top), as blue, green, red.
const unsigned char* sourcePixel(const DibLayout& d, const unsigned char* bits, int x, int y)
{
    const int stored = d.topDown ? y : d.height - 1 - y;
    return bits + static_cast<std::size_t>(stored) * d.stride + static_cast<std::size_t>(x) * (d.bitCount / 8);
}

// Writes the covered pixels straight into the pixels the page draws on, as its scan lines would
// have put them there: a pf24bit page's words get 0xFF above the colour, a pf32bit page's keep
// their fourth byte.
void copyIntoPixels(TBitmap& to, bool keepFourth, const Span& s, int dx, int dy, const DibLayout& d,
                    const unsigned char* bits)
{
    const std::size_t sourceBytes = static_cast<std::size_t>(d.bitCount / 8);
    to.WriteRows(s.first, s.last, [&](int y, std::uint32_t* row) {
        const unsigned char* p = sourcePixel(d, bits, s.left - dx, y - dy);
        if (sourceBytes == 4 && !keepFourth) {
            // The venue's own case: whole words, the colour kept.
            for (int x = s.left; x < s.right; ++x, p += 4) {
                std::uint32_t word;
                std::memcpy(&word, p, 4);
                row[x] = 0xFF000000u | (word & 0x00FFFFFFu);
            }
            return;
        }
        for (int x = s.left; x < s.right; ++x, p += sourceBytes) {
            const std::uint32_t fourth = keepFourth ? row[x] & 0xFF000000u : 0xFF000000u;
            row[x] = fourth | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
        }
    });
}

// Holds the canvas's lock, so that no other thread sees a half-copied picture.
class CanvasLock {
public:
    explicit CanvasLock(TCanvas* c) : canvas(c) { canvas->Lock(); }
    ~CanvasLock() { canvas->Unlock(); }
    CanvasLock(const CanvasLock&) = delete;
    CanvasLock& operator=(const CanvasLock&) = delete;

private:
    TCanvas* canvas;
};

} // namespace

int StretchDIBits(TBitmap* destination, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const void* info, unsigned usage, unsigned long rop)
{
    if (destination == nullptr || bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS || rop != SRCCOPY)
        return 0;
    const std::optional<DibLayout> layout = readDibLayout(info, bitmapInfoHeaderBytes);
    if (!layout || layout->headerBytes != bitmapInfoHeaderBytes || (layout->bitCount != 24 && layout->bitCount != 32))
        return 0;
    const DibLayout& d = *layout;
    if (srcWidth <= 0 || srcHeight <= 0 || destWidth != srcWidth || destHeight != srcHeight || xSrc < 0 ||
        ySrc < 0 || srcWidth > d.width - xSrc || srcHeight > d.height - ySrc)
        return 0;
    // The source rectangle's top row, counted from the picture's top.
    const int top = d.topDown ? ySrc : d.height - ySrc - srcHeight;
    // A page pixel (x, y) shows picture pixel (x - dx, y - dy).
    const long long dx = static_cast<long long>(xDest) - xSrc;
    const long long dy = static_cast<long long>(yDest) - top;
    const long long w = destination->Width();
    const long long h = destination->Height();
    const Span s{static_cast<int>(std::clamp<long long>(yDest, 0, h)),
                 static_cast<int>(std::clamp<long long>(static_cast<long long>(yDest) + destHeight, 0, h)),
                 static_cast<int>(std::clamp<long long>(xDest, 0, w)),
                 static_cast<int>(std::clamp<long long>(static_cast<long long>(xDest) + destWidth, 0, w))};
    if (s.empty())
        return srcHeight;
    const auto* pixels = static_cast<const unsigned char*>(bits);
    const CanvasLock lock(destination->Canvas);
    switch (destination->PixelFormat()) {
    case pf24bit: copyIntoPixels(*destination, false, s, static_cast<int>(dx), static_cast<int>(dy), d, pixels); break;
    case pf32bit: copyIntoPixels(*destination, true, s, static_cast<int>(dx), static_cast<int>(dy), d, pixels); break;
    case pf8bit: {
        // The colours go through a colour bitmap, whose drawing the grey page maps to its greys.
        TBitmap colours;
        colours.SetSize(s.right - s.left, s.last - s.first);
        copyIntoPixels(colours, true, Span{0, s.last - s.first, 0, s.right - s.left}, static_cast<int>(dx) - s.left,
                       static_cast<int>(dy) - s.first, d, pixels);
        destination->Canvas->Draw(s.left, s.first, &colours);
        break;
    }
    }
    return srcHeight;
}
