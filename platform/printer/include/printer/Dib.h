#pragma once
// Device-independent bitmaps as a print job carries them: the BMP file's header fields, and the
// layout of the header-and-colour-table block that the loader fills and the image printer reads.

#include <cstddef>
#include <cstdint>
#include <optional>

constexpr std::uint16_t bitmapFileType = 0x4D42; // "BM"
constexpr std::size_t bitmapFileHeaderBytes = 14;
constexpr std::size_t bitmapCoreHeaderBytes = 12;
constexpr std::size_t bitmapInfoHeaderBytes = 40;
constexpr int dibMaxSide = 32767;

// What a header block says about its picture.
struct DibLayout {
    std::size_t headerBytes = 0; // 12 or 40
    int width = 0;
    int height = 0;              // always positive
    bool topDown = false;        // rows top first (a negative height in a 40-byte header)
    int bitCount = 0;            // 1, 4, 8, 24 or 32
    std::size_t colours = 0;     // entries of the colour table
    std::size_t colourEntryBytes = 0; // 3 after a 12-byte header, 4 after a 40-byte one
    std::size_t stride = 0;      // bytes of one row, padded to 4
    std::size_t imageBytes = 0;  // the 40-byte header's image size; 0 when not given or a 12-byte header

    std::size_t tableBytes() const { return colours * colourEntryBytes; }
    std::size_t pixelBytes() const { return stride * static_cast<std::size_t>(height); }
};

// The layout of the `size` bytes at `block`, or nothing unless they hold a 12- or 40-byte header
// of an uncompressed picture of 1, 4, 8, 24 or 32 bits a pixel with sides from 1 to dibMaxSide and
// its whole colour table.
std::optional<DibLayout> readDibLayout(const void* block, std::size_t size);

// Little-endian fields of the file and header bytes.
std::uint16_t dibWord(const unsigned char* at);
std::uint32_t dibDword(const unsigned char* at);
