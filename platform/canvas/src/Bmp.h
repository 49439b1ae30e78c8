#pragma once

#include <canvas/TBitmap.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace canvas {

class Image;

// A picture read from BMP bytes: 0x00RRGGBB words, top row first.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<std::uint32_t> pixels;
};

// Reads a BMP file image or a bare device-independent bitmap (uncompressed, 1, 4, 8, 24 or 32
// bits a pixel). Throws CanvasE saying what is wrong with the bytes.
DecodedBitmap decodeBmp(const unsigned char* bytes, std::size_t size);

// The BMP file of the image in its pixel format, handed to `put` in file order: the headers, then
// the rows in batches, so that no copy of the whole file is made.
void encodeBmp(Image& image, const std::function<void(const unsigned char*, std::size_t)>& put);
// The same file whole.
std::vector<unsigned char> encodeBmp(Image& image);

}  // namespace canvas
