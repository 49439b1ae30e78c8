/*
 * Draws a rectangle of a device-independent bitmap onto the open page of a print job. PrintDIB
 * checks the header, source rectangle and block sizes first, converts the pixels into the
 * document's reusable image surface, and lets cairo clip, place and scale that surface. It needs a
 * page opened by StartPage, and both blocks must come from GlobalAlloc because their sizes are
 * asked of GlobalSize. Trouble is returned as a result code, which ResultText can name.
 */
#include <printer/Dib.h>
#include <printer/ImagePrinter.h>
#include <printer/TPrinter.h>

#include "DeviceContext.h"

#include <canvas/TColor.h>

#include <cairo.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little, "pixels are read and written as little-endian words");

namespace {

// The colour of the pixel at `x` of a DIB row, 0x00RRGGBB.
std::uint32_t pixelOf(const DibLayout& d, const unsigned char* row, int x, const std::vector<std::uint32_t>& table)
{
    // Bytes lie blue, green, red; at 32 bits the fourth is left out.
    if (d.bitCount >= 24) {
        const unsigned char* p = row + static_cast<std::size_t>(x) * (d.bitCount / 8);
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    // The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
    // shifted by 8 - 4 - 4 = 0, so its low half is the index.
    const std::size_t bit = static_cast<std::size_t>(x) * d.bitCount;
    const unsigned index = (row[bit / 8] >> (8 - d.bitCount - bit % 8)) & ((1u << d.bitCount) - 1);
    // An index past the table shows black, as a display would.
    return index < table.size() ? table[index] : 0;
}

// Puts the one grey level into all three channels: 0x80 becomes 0x808080.
std::uint32_t greyOf(std::uint32_t rgb)
{
    return static_cast<std::uint32_t>(greyLevelOf(rgb >> 16, rgb >> 8, rgb)) * 0x010101u;
}

int resultOfStatus(cairo_status_t status)
{
    switch (status) {
    case CAIRO_STATUS_SUCCESS: return 1;
    case CAIRO_STATUS_NO_MEMORY: return ImagePrinter::MemoryAllocFailed;
    case CAIRO_STATUS_WRITE_ERROR: return ImagePrinter::MemoryWriteFailed;
    default: return ImagePrinter::UserAbortOrOtherError;
    }
}

} // namespace

const char* ImagePrinter::ResultText(int result)
{
    switch (result) {
    case BadParameter: return "BAD_PARAMETER";
    case MemoryAllocFailed: return "MEMORY_ALLOC_FAILED";
    case MemoryReadFailed: return "MEMORY_READ_FAILED";
    case MemoryWriteFailed: return "MEMORY_WRITE_FAILED";
    case UserAbortOrOtherError: return "USER_ABORT_OR_OTHER_ERROR!";
    }
    // Results without a name, success among them, give an empty text.
    return "";
}

int ImagePrinter::PrintDIB(HDC dc, int dstLeft, int dstTop, int dstWidth, int dstHeight, int srcLeft, int srcTop,
                           int srcWidth, int srcHeight, HGLOBAL info, HGLOBAL bits, HPALETTE, bool, bool,
                           const RECT& clip, ImagePrintProgress progress, void* progressData)
{
    // Only a negative forced result replaces the printing; with 0 or more the real work goes on.
    if (ResultForTesting) {
        const int forced = ResultForTesting();
        if (forced < 0)
            return forced;
    }
    if (!dc || !dc->doc || !dc->doc->pageOpen || !info || !bits || dstWidth <= 0 || dstHeight <= 0)
        return BadParameter;
    const std::optional<DibLayout> layout = readDibLayout(info, GlobalSize(info));
    if (!layout)
        return BadParameter;
    const DibLayout& d = *layout;
    // The widths are compared by subtraction, since srcLeft + srcWidth could overflow. In a
    // picture 100 wide, srcLeft 90 leaves 10, so a srcWidth of 20 is refused.
    if (srcLeft < 0 || srcTop < 0 || srcWidth <= 0 || srcHeight <= 0 || srcWidth > d.width - srcLeft
        || srcHeight > d.height - srcTop)
        return BadParameter;
    // Must come before any pixel is read: the row offsets below are computed from the header and
    // not checked again.
    if (GlobalSize(bits) < d.pixelBytes())
        return MemoryReadFailed;

    const auto* block = static_cast<const unsigned char*>(info);
    // readDibLayout has made sure the table lies within the block. An entry's fourth byte, if it
    // has one, is skipped.
    std::vector<std::uint32_t> table(d.colours);
    for (std::size_t i = 0; i < d.colours; ++i) {
        const unsigned char* e = block + d.headerBytes + i * d.colourEntryBytes;
        table[i] = (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
    }
    const bool grey = GetDeviceCaps(dc, NUMCOLORS) <= greyColours;

    PrintDocument& doc = *dc->doc;
    // A surface of another size cannot be reused, so it is dropped and the pointer cleared. If
    // creating the new one fails, the document is left with no band rather than a dead one.
    if (doc.band && (cairo_image_surface_get_width(doc.band) != srcWidth
                     || cairo_image_surface_get_height(doc.band) != srcHeight)) {
        cairo_surface_destroy(doc.band);
        doc.band = nullptr;
    }
    if (!doc.band) {
        cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, srcWidth, srcHeight);
        if (cairo_surface_status(fresh) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(fresh);
            return MemoryAllocFailed;
        }
        doc.band = fresh;
    }
    // Every pixel is written below: nothing of the last image is left.
    cairo_surface_t* band = doc.band;
    // Cairo wants its pending work on a surface done before the pixels are changed directly, and
    // the mark_dirty call after the loop tells it that they have changed.
    cairo_surface_flush(band);
    unsigned char* out = cairo_image_surface_get_data(band);
    const int outStride = cairo_image_surface_get_stride(band);
    const auto* pixels = static_cast<const unsigned char*>(bits);
    for (int y = 0; y < srcHeight; ++y) {
        const int imageRow = srcTop + y; // 0 = top of the picture
        // srcTop counts from the top of the picture in both row orders. In a bottom-up picture 10
        // rows high, image row 2 is file row 10 - 1 - 2 = 7.
        const int fileRow = d.topDown ? imageRow : d.height - 1 - imageRow;
        const unsigned char* row = pixels + static_cast<std::size_t>(fileRow) * d.stride;
        auto* to = reinterpret_cast<std::uint32_t*>(out + static_cast<std::size_t>(y) * outStride);
        if (d.bitCount == 24 && !grey) {
            // The pages' own format, the common case: straight from blue, green, red.
            // A little-endian word read a pixel, its fourth byte the next pixel's; the last pixel
            // by bytes, so that nothing past the row is read.
            const unsigned char* p = row + static_cast<std::size_t>(srcLeft) * 3;
            for (int x = 0; x + 1 < srcWidth; ++x, p += 3) {
                std::uint32_t word;
                std::memcpy(&word, p, 4);
                to[x] = word & 0x00FFFFFFu;
            }
            // The loop has left p at the last pixel; for a width of 1 it did not run, and p is
            // still at the first.
            to[srcWidth - 1] = (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
            continue;
        }
        for (int x = 0; x < srcWidth; ++x) {
            const std::uint32_t rgb = pixelOf(d, row, srcLeft + x, table);
            to[x] = grey ? greyOf(rgb) : rgb;
        }
    }
    cairo_surface_mark_dirty(band);

    cairo_t* cr = doc.cr;
    cairo_save(cr);
    // The clip is set before the translation and scaling, so its rectangle is in the page's device
    // pixels and not in those of the picture.
    cairo_rectangle(cr, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    cairo_clip(cr);
    cairo_translate(cr, dstLeft, dstTop);
    // Stretches the source rectangle over the target: 1000 source pixels onto 2000 device pixels
    // is a factor of 2.
    cairo_scale(cr, static_cast<double>(dstWidth) / srcWidth, static_cast<double>(dstHeight) / srcHeight);
    cairo_set_source_surface(cr, band, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // A cairo context keeps its first error, so a failure from earlier drawing in this document is
    // reported here too.
    const int status = resultOfStatus(cairo_status(cr));
    if (status < 0)
        return status;
    if (FlushEachBand)
        GdiFlush();
    // A Pause function, when set, takes the place of the real Sleep.
    if (BandPauseMs > 0) {
        if (Pause)
            Pause(static_cast<unsigned>(BandPauseMs));
        else
            Sleep(static_cast<unsigned>(BandPauseMs));
    }
    // Called once, with the picture already drawn: a false answer changes the result but takes
    // nothing off the page.
    if (progress && !progress(progressData, 100))
        return UserAbortOrOtherError;
    return 1;
}
