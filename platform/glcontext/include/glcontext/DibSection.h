#pragma once

#include <glcontext/DibInfo.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// The pixel memory of a device-independent bitmap: 32-bit pixels, bytes blue, green, red,
// alpha, rows bottom-up for a positive height, zero-filled when made unless asked otherwise.
class DibSection {
public:
    // Largest side accepted; larger requests are refused rather than allocated.
    static constexpr int maxSide = 16384;

    // The memory a header describes; null when it is not a 32-bit BI_RGB picture, a side is
    // not between 1 and maxSide, or the memory cannot be had. `zeroed` false leaves the memory as
    // allocated, for a caller that overwrites all of it (or calls clear() where it does not).
    static std::unique_ptr<DibSection> create(const DibInfoHeader& header, bool zeroed = true);

    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;

    void* bits() { return bits_.get(); }
    const void* bits() const { return bits_.get(); }
    std::size_t size() const { return size_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void clear();

private:
    DibSection(std::unique_ptr<std::uint8_t[]> bits, std::size_t size, int width, int height);

    std::unique_ptr<std::uint8_t[]> bits_;
    std::size_t size_;
    int width_;
    int height_;
};
