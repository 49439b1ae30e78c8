/*
 * Checks a bitmap header and allocates the matching pixel block, reporting refusal and lack of
 * memory alike as null.
 */
#include <glcontext/DibSection.h>

#include <algorithm>
#include <cstdlib>
#include <new>

std::unique_ptr<DibSection> DibSection::create(const DibInfoHeader& header, bool zeroed)
{
    if (header.biBitCount != 32 || header.biCompression != BI_RGB)
        return nullptr;
    const int width = header.biWidth;
    // A negative height means top-down rows; the memory is the same.
    const long long height = std::llabs(static_cast<long long>(header.biHeight));
    // The height was widened before its sign was dropped, so -2147483648 arrives as 2147483648 and
    // is refused instead of overflowing.
    if (width < 1 || width > maxSide || height < 1 || height > maxSide)
        return nullptr;
    // The side limit keeps this at 16384 × 16384 × 4 = 1073741824 bytes at most.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The trailing () is what zero-fills the block.
    std::unique_ptr<std::uint8_t[]> bits(zeroed ? new (std::nothrow) std::uint8_t[size]()
                                                : new (std::nothrow) std::uint8_t[size]);
    if (!bits)
        return nullptr;
    return std::unique_ptr<DibSection>(new DibSection(std::move(bits), size, width, static_cast<int>(height)));
}

DibSection::DibSection(std::unique_ptr<std::uint8_t[]> bits, std::size_t size, int width, int height)
    : bits_(std::move(bits)), size_(size), width_(width), height_(height)
{
}

void DibSection::clear()
{
    std::fill_n(bits_.get(), size_, std::uint8_t{0});
}
