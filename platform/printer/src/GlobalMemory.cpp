/*
 * Allocates memory blocks that know their own size, by keeping the requested byte count in a
 * header just before the address handed out. GlobalSize and GlobalFree step back over that header,
 * so they may be given only null or an address from GlobalAlloc.
 */
#include <printer/GlobalMemory.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The size sits in front of the block, which keeps the alignment malloc gives.
constexpr std::size_t headerBytes = alignof(std::max_align_t);

} // namespace

HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes)
{
    // Adding the header to a size this close to the limit would wrap round to a tiny allocation.
    if (bytes > std::numeric_limits<std::size_t>::max() - headerBytes)
        return nullptr;
    auto* raw = static_cast<unsigned char*>(flags & GMEM_ZEROINIT ? std::calloc(1, headerBytes + bytes)
                                                                  : std::malloc(headerBytes + bytes));
    if (!raw)
        return nullptr;
    std::memcpy(raw, &bytes, sizeof bytes);
    return raw + headerBytes;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    if (block)
        std::free(static_cast<unsigned char*>(block) - headerBytes);
    return nullptr;
}

std::size_t GlobalSize(HGLOBAL block)
{
    if (!block)
        return 0;
    std::size_t bytes = 0;
    std::memcpy(&bytes, static_cast<const unsigned char*>(block) - headerBytes, sizeof bytes);
    return bytes;
}
