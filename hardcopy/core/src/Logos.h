#pragma once
// The header logos as BMP file images (written by scripts/gen_logos.py).

#include <cstddef>

namespace hardcopy {

extern const unsigned char logoSmallBmp[];
extern const std::size_t logoSmallBmpSize;
extern const unsigned char logoBigBmp[];
extern const std::size_t logoBigBmpSize;

} // namespace hardcopy
