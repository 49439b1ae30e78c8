#pragma once

#include <cstdint>

// biCompression of an uncompressed picture with the colour components in the pixels themselves.
constexpr std::uint32_t BI_RGB = 0;

// The header that describes a device-independent bitmap to whoever copies it, laid out as the
// 40-byte header the printing library reads.
struct DibInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    // Positive: rows run bottom-up.
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(DibInfoHeader) == 40, "the header is read as a 40-byte block");

// A bitmap's description block. Only 32-bit uncompressed pictures exist here, so it carries no
// colour table.
struct DibInfo {
    DibInfoHeader bmiHeader;
};
