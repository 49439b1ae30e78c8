#pragma once
// The printing thread's helpers: memory blocks for page images, the page-file loader and the
// printer's page metrics.

#include <printer/DeviceCaps.h>
#include <printer/GlobalMemory.h>

#include <cstddef>
#include <cstdint>

class TStream;

// A page file larger than this is refused before anything is allocated.
inline constexpr std::int64_t maxPageFileBytes = 256LL * 1024 * 1024;

// A fixed, zero-filled block of `bytes`; null on failure or for a negative size.
void* allocGlobalBlock(int bytes);
// Frees such a block; null is ignored.
void freeGlobalBlock(void* block);

// Reads a BMP file image from the stream's position into two new blocks: `info`, the header and
// colour table (every byte from the end of the 14-byte file header up to the pixel data), and
// `bits`, the pixel rows. True on success: the caller then owns both and frees them with
// freeGlobalBlock. On failure all four outputs are null or 0 and nothing is left allocated.
//
// Besides the type field "BM", a header of 12 or 40 bytes and sides and a pixel size above 0
// (pixel size at least 32 bytes), the file must hold what its headers claim: the pixel offset at
// least 14 + header + colour table, the pixel size at least the rows' padded size, offset + pixel
// size within the file, sides up to 32767, 1, 4, 8, 24 or 32 bits a pixel, no compression; and at
// most maxPageFileBytes are left in the stream.
bool loadDibFromStream(TStream* stream, void*& info, void*& bits, int& width, int& height);

// loadDibFromStream on the file `fileName`, read into the blocks as it is loaded (regular files
// only, never waited on, at most maxPageFileBytes). False when it cannot be read.
bool loadDibFromFile(const char* fileName, void*& info, void*& bits, int& width, int& height);

// A printer's page as the printing thread lays its image out, in device pixels but the last two.
struct PrinterPageMetrics {
    std::int32_t offsetX;           // PHYSICALOFFSETX
    std::int32_t offsetY;           // PHYSICALOFFSETY
    std::int32_t unprintableRight;  // physical width - printable width - offset x
    std::int32_t unprintableBottom; // physical height - printable height - offset y
    std::int32_t physicalWidth;     // PHYSICALWIDTH, or the printable width when that is 0
    std::int32_t physicalHeight;    // PHYSICALHEIGHT, or the printable height when that is 0
    std::int32_t printableWidth;    // HORZRES
    std::int32_t printableHeight;   // VERTRES
    std::int32_t marginLeft;        // the four margins: m, the largest unprintable margin
    std::int32_t marginTop;
    std::int32_t marginRight;
    std::int32_t marginBottom;
    std::int32_t usableWidth;       // physical width - 2m
    std::int32_t usableHeight;      // physical height - 2m
    std::int32_t usableLeft;        // m - offset x, from the printable area's corner
    std::int32_t usableTop;         // m - offset y
    std::int32_t dpiX;              // LOGPIXELSX
    std::int32_t dpiY;              // LOGPIXELSY
};
static_assert(sizeof(PrinterPageMetrics) == 18 * 4, "18 signed 32-bit fields");

// Fills `metrics` from the device capabilities of `dc`; false only when `metrics` is null.
bool getPrinterPageMetrics(HDC dc, PrinterPageMetrics* metrics);

// Where a page image goes: 95 % of the usable area each way, centred in it, each value truncated.
struct PageImageRect {
    int left;
    int top;
    int width;
    int height;
};
PageImageRect pageImageRect(const PrinterPageMetrics& metrics);
