#pragma once
// The package's bitmap resources: BMP file images embedded in the library at build time.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>

namespace qbc::detail {

struct BitmapResource {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// Generated from qbcomponents/res.
extern const BitmapResource packageBitmaps[];
extern const std::size_t packageBitmapCount;

// An RGB picture of an uncompressed BMP file image of 1, 4, 8, 24 or 32 bits a pixel; nullptr
// when the bytes are not one.
GdkPixbuf* DecodeBmp(const unsigned char* bytes, std::size_t size);

} // namespace qbc::detail
