#pragma once
// Fixed blocks of memory that know their size, in the place of the Windows global memory calls: a
// print job's loader puts a page image in two of them, and the image printer checks what it reads
// against their sizes.

#include <cstddef>

// A handle to a block of memory; a GlobalAlloc block is its own address.
using HGLOBAL = void*;

constexpr unsigned GMEM_FIXED = 0x0000;
constexpr unsigned GMEM_ZEROINIT = 0x0040;

// A block of `bytes` (zero-filled with GMEM_ZEROINIT; the flags are otherwise ignored, every block
// is fixed); null when it cannot be had.
HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes);
// Frees a GlobalAlloc block; null is ignored. Returns null, as on success.
HGLOBAL GlobalFree(HGLOBAL block);
// The size a GlobalAlloc block was made with; 0 for null.
std::size_t GlobalSize(HGLOBAL block);
