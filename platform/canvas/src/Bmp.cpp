/*
 * Converts between BMP bytes and the 32-bit pixel words of an image. Decoding checks the headers,
 * the colour table and the extent of the pixel data against the byte count before it allocates the
 * picture, then turns each row into 0x00RRGGBB words. Encoding works out the layout once, then
 * passes the headers and batches of rows to a callback. The overload that returns a vector
 * collects those same pieces.
 */
#include "Bmp.h"

#include "Image.h"

#include <canvas/CanvasE.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace canvas {

// The 24-bit encoder copies whole words with memcpy and relies on blue being the lowest byte in
// memory; on a big-endian machine the colours would come out in the wrong bytes.
static_assert(std::endian::native == std::endian::little, "pixels are read and written as little-endian words");

namespace {

// These readers check no bounds: the caller must have made sure that two or four bytes are there.
std::uint32_t le16(const unsigned char* p)
{
    return p[0] | (std::uint32_t(p[1]) << 8);
}

std::uint32_t le32(const unsigned char* p)
{
    return p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void put16(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// How an image is laid out as a BMP file in its pixel format.
struct BmpLayout {
    int bits;
    // The colour table's entries (a grey ramp for 8 bits), four bytes each.
    std::size_t colours;
    std::size_t width, height, stride, offset;
    std::size_t fileBytes() const { return offset + stride * height; }
};

// Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives
// 16 bytes, one of them padding. The pixels start at 54, or at 1078 when the 256 grey entries
// precede them. An image that gives nothing to read gets a size of 0 x 0 and so a file of headers
// alone.
BmpLayout bmpLayout(Image& image)
{
    const int bits = image.format() == pf8bit ? 8 : image.format() == pf24bit ? 24 : 32;
    std::size_t w = static_cast<std::size_t>(image.width()), h = static_cast<std::size_t>(image.height());
    if (!image.forReading())
        w = h = 0;
    const std::size_t colours = bits == 8 ? 256 : 0;
    return {bits, colours, w, h, ((w * bits + 31) / 32) * 4, 14 + 40 + 4 * colours};
}

}  // namespace

DecodedBitmap decodeBmp(const unsigned char* bytes, std::size_t size)
{
    std::size_t at = 0;
    std::size_t pixelOffset = 0;
    if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        if (size < 14)
            throw CanvasE("bitmap file header is cut off");
        pixelOffset = le32(bytes + 10);
        at = 14;
    }
    // Cannot wrap: `at` is 14 only after `size` was found to be at least 14.
    if (size - at < 4)
        throw CanvasE("bitmap header is cut off");
    std::size_t headerSize = le32(bytes + at);
    const unsigned char* h = bytes + at;
    long long width, height;
    int bits;
    std::size_t colours, entrySize;
    if (headerSize == 12) {
        if (size - at < 12)
            throw CanvasE("bitmap header is cut off");
        // The 12-byte header holds unsigned 16-bit sizes, so such a bitmap cannot be top-down, and
        // its colour entries have three bytes instead of four.
        width = le16(h + 4);
        height = le16(h + 6);
        bits = static_cast<int>(le16(h + 10));
        colours = bits <= 8 ? std::size_t(1) << bits : 0;
        entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (size - at < headerSize)
            throw CanvasE("bitmap header is cut off");
        // The sizes are signed here, and a negative height means that the top row comes first.
        // Holding them as long long lets the smallest 32-bit height be negated below without
        // overflow.
        width = static_cast<std::int32_t>(le32(h + 4));
        height = static_cast<std::int32_t>(le32(h + 8));
        bits = static_cast<int>(le16(h + 14));
        std::uint32_t compression = le32(h + 16);
        if (compression != 0)
            throw CanvasE("compressed bitmaps (method " + std::to_string(compression) + ") are not supported");
        // Zero stands for the full table, 16 entries at 4 bits. More entries than the pixels can
        // address are refused, so `used` cannot make the palette larger than 256.
        std::size_t used = le32(h + 32);
        if (bits <= 8 && used > (std::size_t(1) << bits))
            throw CanvasE("bitmap colour table has " + std::to_string(used) + " entries");
        colours = bits <= 8 ? (used ? used : std::size_t(1) << bits) : 0;
        entrySize = 4;
    } else {
        throw CanvasE("bitmap header of " + std::to_string(headerSize) + " bytes is not supported");
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw CanvasE("bitmaps of " + std::to_string(bits) + " bits a pixel are not supported");
    bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0)
        throw CanvasE("bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " is not valid");
    checkSize(width, height);

    std::size_t tableAt = at + headerSize;
    // The std::min turns a table start past the end into zero bytes left instead of a wrapped,
    // huge number. The second test is still needed for bitmaps without a table, where the first
    // compares 0 with 0.
    if (colours * entrySize > size - std::min(size, tableAt) || tableAt > size)
        throw CanvasE("bitmap colour table is cut off");
    std::vector<std::uint32_t> palette(colours);
    for (std::size_t i = 0; i < colours; ++i) {
        const unsigned char* e = bytes + tableAt + i * entrySize;
        // The file stores blue, green, red; a fourth byte, where there is one, is not read.
        palette[i] = (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
    }
    // A bare bitmap, or a file whose offset field is 0, has its pixels directly after the colour
    // table.
    std::size_t dataAt = pixelOffset ? pixelOffset : tableAt + colours * entrySize;
    std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // Testing `dataAt` first keeps the subtraction from wrapping.
    if (dataAt > size || stride * static_cast<std::size_t>(height) > size - dataAt)
        throw CanvasE("bitmap pixels are cut off");

    DecodedBitmap out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.bitsPerPixel = bits;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    for (long long r = 0; r < height; ++r) {
        const unsigned char* line = bytes + dataAt + static_cast<std::size_t>(r) * stride;
        // Bottom-up files are turned over here: with a height of 3, the first row in the file goes
        // to row 2 of the picture.
        std::uint32_t* to = out.pixels.data() + static_cast<std::size_t>(topDown ? r : height - 1 - r) * width;
        for (long long x = 0; x < width; ++x) {
            if (bits >= 24) {
                const unsigned char* p = line + x * (bits / 8);
                to[x] = (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
                continue;
            }
            long long bit = x * bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 starts at bit 8, so
            // it is byte 1 shifted right by 4; pixel 3 starts at bit 12 and is the same byte
            // shifted by 0.
            unsigned index = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            // An index past the table is black, as the display would show it.
            to[x] = index < colours ? palette[index] : 0;
        }
    }
    return out;
}

void encodeBmp(Image& image, const std::function<void(const unsigned char*, std::size_t)>& put)
{
    const BmpLayout layout = bmpLayout(image);
    const int bits = layout.bits;
    const std::size_t w = layout.width, h = layout.height, stride = layout.stride;
    std::vector<unsigned char> header;
    header.reserve(layout.offset);
    header.push_back('B');
    header.push_back('M');
    put32(header, static_cast<std::uint32_t>(layout.fileBytes()));
    put32(header, 0);
    put32(header, static_cast<std::uint32_t>(layout.offset));
    put32(header, 40);
    put32(header, static_cast<std::uint32_t>(w));
    // Written as a positive height, which declares the rows bottom-up; the row loop below must
    // keep to that order.
    put32(header, static_cast<std::uint32_t>(h));
    put16(header, 1);
    put16(header, static_cast<std::uint32_t>(bits));
    put32(header, 0);
    put32(header, static_cast<std::uint32_t>(stride * h));
    put32(header, 0);
    put32(header, 0);
    put32(header, static_cast<std::uint32_t>(layout.colours));
    put32(header, 0);
    // Entry i has i in all three colours, 128 being 0x808080, so a pixel's byte is its own grey
    // level.
    for (std::size_t i = 0; i < layout.colours; ++i)
        put32(header, static_cast<std::uint32_t>(i * 0x010101));
    put(header.data(), header.size());
    // An empty image must stop here, since its stride is 0 and the batch size divides by it.
    if (h == 0)
        return;

    // The rows bottom-up, a batch at a time through one buffer of about a megabyte, its row
    // padding zero once and for all.
    const std::size_t batch = std::clamp<std::size_t>((std::size_t(1) << 20) / stride, 1, h);
    // A stride of 4096 gives batches of 256 rows; a row longer than a megabyte still goes out, one
    // at a time, because the batch is at least 1.
    std::vector<unsigned char> rows(batch * stride, 0);
    for (std::size_t first = 0; first < h; first += batch) {
        const std::size_t count = std::min(batch, h - first);
        for (std::size_t r = 0; r < count; ++r) {
            const std::uint32_t* from = image.row(static_cast<int>(h - 1 - (first + r)));
            unsigned char* to = rows.data() + r * stride;
            if (bits == 8) {
                // The surface already holds the grey.
                for (std::size_t x = 0; x < w; ++x)
                    to[x] = static_cast<unsigned char>(from[x]);
            } else if (bits == 24) {
                // One little-endian word a pixel, its fourth byte overwritten by the next pixel;
                // the last pixel by bytes, so that the row's padding stays zero.
                for (std::size_t x = 0; x + 1 < w; ++x, to += 3)
                    std::memcpy(to, &from[x], 4);
                if (w > 0) {
                    const std::uint32_t p = from[w - 1];
                    to[0] = static_cast<unsigned char>(p);
                    to[1] = static_cast<unsigned char>(p >> 8);
                    to[2] = static_cast<unsigned char>(p >> 16);
                }
            } else {
                // The word's top byte is not passed on; the fourth byte in the file is 0.
                for (std::size_t x = 0; x < w; ++x, to += 4) {
                    const std::uint32_t p = from[x];
                    to[0] = static_cast<unsigned char>(p);
                    to[1] = static_cast<unsigned char>(p >> 8);
                    to[2] = static_cast<unsigned char>(p >> 16);
                    to[3] = 0;
                }
            }
        }
        // The buffer is filled again for the next batch, so `put` must use or copy the bytes
        // before it returns.
        put(rows.data(), count * stride);
    }
}

std::vector<unsigned char> encodeBmp(Image& image)
{
    std::vector<unsigned char> out;
    // Reserving the full file size up front spares the appends from moving the bytes as the vector
    // grows.
    out.reserve(bmpLayout(image).fileBytes());
    encodeBmp(image,
              [&out](const unsigned char* bytes, std::size_t size) { out.insert(out.end(), bytes, bytes + size); });
    return out;
}

}  // namespace canvas
