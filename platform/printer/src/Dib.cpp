/*
 * Works out how a device-independent bitmap is laid out and refuses a block it cannot describe.
 * readDibLayout takes the fields byte by byte through two little-endian helpers, so the block
 * needs no alignment, and checks them before it hands out a layout. PrintDIB finds table entries
 * and pixel rows by that layout.
 */
#include <printer/Dib.h>

std::uint16_t dibWord(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t dibDword(const unsigned char* at)
{
    // Widened before the shift: a top byte of 0x80 or more, shifted by 24 as an int, would not
    // fit.
    return at[0] | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16) | (std::uint32_t(at[3]) << 24);
}

std::optional<DibLayout> readDibLayout(const void* block, std::size_t size)
{
    const auto* h = static_cast<const unsigned char*>(block);
    if (!h || size < 4)
        return std::nullopt;
    DibLayout d;
    d.headerBytes = dibDword(h);
    long long width = 0, height = 0;
    if (d.headerBytes == bitmapCoreHeaderBytes && size >= bitmapCoreHeaderBytes) {
        width = dibWord(h + 4);
        height = dibWord(h + 6);
        d.bitCount = dibWord(h + 10);
        d.colours = d.bitCount <= 8 ? std::size_t(1) << d.bitCount : 0;
        d.colourEntryBytes = 3;
    } else if (d.headerBytes == bitmapInfoHeaderBytes && size >= bitmapInfoHeaderBytes) {
        width = static_cast<std::int32_t>(dibDword(h + 4));
        height = static_cast<std::int32_t>(dibDword(h + 8));
        d.bitCount = dibWord(h + 14);
        if (dibDword(h + 16) != 0) // compressed or bit fields: no rows of plain pixels
            return std::nullopt;
        d.imageBytes = dibDword(h + 20);
        const std::size_t used = dibDword(h + 32);
        if (d.bitCount <= 8 && used > (std::size_t(1) << d.bitCount))
            return std::nullopt;
        // A count of 0 means a full table, 256 entries at 8 bits; above 8 bits no table is read.
        d.colours = d.bitCount > 8 ? 0 : used ? used : std::size_t(1) << d.bitCount;
        d.colourEntryBytes = 4;
    } else {
        return std::nullopt;
    }
    if (d.bitCount != 1 && d.bitCount != 4 && d.bitCount != 8 && d.bitCount != 24 && d.bitCount != 32)
        return std::nullopt;
    // A negative height marks rows stored from the top. The value is a long long, so even the
    // lowest 32-bit number can be negated.
    if (height < 0) {
        d.topDown = true;
        height = -height;
    }
    if (width < 1 || height < 1 || width > dibMaxSide || height > dibMaxSide)
        return std::nullopt;
    d.width = static_cast<int>(width);
    d.height = static_cast<int>(height);
    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32
    // * 4 = 16 bytes.
    d.stride = (static_cast<std::size_t>(d.width) * d.bitCount + 31) / 32 * 4;
    if (d.headerBytes + d.tableBytes() > size)
        return std::nullopt;
    return d;
}
