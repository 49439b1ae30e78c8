#pragma once
// The bitmap resources of a library. On Windows they are part of the library file; here a library
// registers its own table of BMP byte arrays under its instance handle when it is loaded, and
// TBitmap::LoadFromResourceName finds them by that handle and name.

#include <cstddef>

// The handle of a library module; any address unique to the library serves.
using HINSTANCE = void*;

// One picture: a BMP file image (with its "BM" header) or a bare device-independent bitmap as
// Windows resources hold it (header, colour table, pixels). The bytes are not copied.
struct BitmapResource {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// Adds the table's pictures for `instance`; a name registered again replaces the earlier one.
void registerBitmapResources(HINSTANCE instance, const BitmapResource* resources, std::size_t count);
// Forgets every picture of `instance`; the library calls it before it is unloaded.
void unregisterBitmapResources(HINSTANCE instance);
