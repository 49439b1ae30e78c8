/*
 * Holds fonts, bitmaps and pictures, and turns BMP data in memory into pixbufs. LoadBitmap finds a
 * package resource by name and decodes it; TBitmap keeps a pixbuf and renders it with or without a
 * transparent colour. Changes travel outwards through OnChange, from bitmap to picture to whoever
 * shows it.
 */
#include <qbcomponents/Graphics.h>
#include <qbcomponents/Qbcomponents.h>

#include "Resources.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cctype>
#include <cstring>
#include <limits>

namespace qbc {

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    if (OnChange)
        OnChange();
}

namespace {

// Ignores case. A name that is only the start of the other fails where its closing zero meets a
// letter. The unsigned casts are needed because tolower is undefined for negative values other
// than EOF.
bool sameName(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const auto ca = static_cast<unsigned char>(*a);
        const auto cb = static_cast<unsigned char>(*b);
        if (std::tolower(ca) != std::tolower(cb))
            return false;
        if (ca == 0)
            return true;
    }
}

std::uint32_t u32(const unsigned char* p)
{
    // The top byte is widened to unsigned first, as shifting it as an int could reach the sign
    // bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t u16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

namespace detail {

// Returns a new pixbuf that the caller owns, or null for data it does not accept. The headers,
// palette and pixel range are checked against the size before any pixel is read.
GdkPixbuf* DecodeBmp(const unsigned char* bytes, std::size_t size)
{
    constexpr std::size_t fileHeader = 14;
    if (bytes == nullptr || size < fileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        return nullptr;
    const unsigned char* info = bytes + fileHeader;
    const std::uint32_t infoSize = u32(info);
    const auto width = static_cast<std::int32_t>(u32(info + 4));
    const auto rawHeight = static_cast<std::int32_t>(u32(info + 8));
    const int bits = u16(info + 14);
    const std::uint32_t compression = u32(info + 16);
    std::uint32_t colours = u32(info + 32);
    if (infoSize < 40 || infoSize > size - fileHeader || u16(info + 12) != 1 || compression != 0)
        return nullptr;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return nullptr;
    if (width <= 0 || width > 32767 || rawHeight == 0 || rawHeight < -32767 || rawHeight > 32767)
        return nullptr;
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    // A negative height marks rows stored from the top down; a positive one means the bottom row
    // comes first.
    const bool bottomUp = rawHeight > 0;
    // Zero stands for a full palette, so 4 bits give 16 entries.
    if (bits <= 8 && colours == 0)
        colours = 1u << bits;
    if (bits > 8)
        colours = 0;
    if (colours > 256)
        return nullptr;
    const std::size_t paletteAt = fileHeader + infoSize;
    if (paletteAt + colours * 4 > size)
        return nullptr;
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, which round up to
    // 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t pixelsAt = u32(bytes + 10);
    // The offset is compared with the size before the subtraction, which would otherwise wrap
    // round to a huge value.
    if (pixelsAt < paletteAt + colours * 4 || pixelsAt > size || stride * height > size - pixelsAt)
        return nullptr;

    GdkPixbuf* out = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    if (out == nullptr)
        return nullptr;
    guchar* dst = gdk_pixbuf_get_pixels(out);
    const int dstStride = gdk_pixbuf_get_rowstride(out);
    const unsigned char* palette = bytes + paletteAt;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bytes + pixelsAt + stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        guchar* o = dst + static_cast<std::ptrdiff_t>(y) * dstStride;
        for (int x = 0; x < width; ++x, o += 3) {
            if (bits >= 24) {
                // Pixels are stored blue, green, red, and the pixbuf wants them reversed. The
                // fourth byte of a 32-bit pixel is ignored.
                const unsigned char* p = row + static_cast<std::size_t>(x) * (bits / 8);
                o[0] = p[2];
                o[1] = p[1];
                o[2] = p[0];
                continue;
            }
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            const unsigned byte = row[bit / 8];
            // The leftmost pixel sits in the highest bits. At 4 bits, x 0 shifts by 4 and x 1 by
            // 0, so they read the upper and then the lower half of the byte.
            const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            // A palette may be shorter than the bit depth allows; indexes past its end become
            // black instead of reading beyond it.
            if (index >= colours) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            o[0] = palette[index * 4 + 2];
            o[1] = palette[index * 4 + 1];
            o[2] = palette[index * 4 + 0];
        }
    }
    return out;
}

} // namespace detail

// Each successful call decodes afresh, so the caller gets a pixbuf of its own. An unknown name, a
// foreign instance or bad data gives null.
HBITMAP LoadBitmap(HINSTANCE hInstance, const char* Name)
{
    if (hInstance != Qbcomponents::HInstance() || Name == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < detail::packageBitmapCount; ++i) {
        const auto& r = detail::packageBitmaps[i];
        if (sameName(r.name, Name))
            return detail::DecodeBmp(r.bytes, r.size);
    }
    return nullptr;
}

TBitmap::~TBitmap()
{
    if (FHandle != nullptr)
        g_object_unref(FHandle);
}

// Takes over the caller's reference without adding one, so the caller must not release the handle
// afterwards. Null empties the bitmap.
void TBitmap::SetHandle(HBITMAP Value)
{
    if (Value == FHandle)
        return;
    if (FHandle != nullptr)
        g_object_unref(FHandle);
    FHandle = Value;
    Changed();
}

int TBitmap::Width() const
{
    return FHandle != nullptr ? gdk_pixbuf_get_width(FHandle) : 0;
}

int TBitmap::Height() const
{
    return FHandle != nullptr ? gdk_pixbuf_get_height(FHandle) : 0;
}

void TBitmap::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value)
{
    if (Value == FTransparentMode)
        return;
    FTransparentMode = Value;
    Changed();
}

TColor TBitmap::TransparentColor() const
{
    if (FTransparentMode == tmFixed)
        return FTransparentColor;
    if (FHandle == nullptr)
        return clBlack;
    // Unless the mode is fixed, the colour comes from the bottom left pixel, the first one in the
    // last row. It is packed with red lowest, as SetSourceColor expects.
    const guchar* p = gdk_pixbuf_read_pixels(FHandle) +
                      static_cast<std::ptrdiff_t>(Height() - 1) * gdk_pixbuf_get_rowstride(FHandle);
    return p[0] | (p[1] << 8) | (static_cast<TColor>(p[2]) << 16);
}

void TBitmap::SetTransparentColor(TColor Value)
{
    // Naming a colour also switches to fixed mode, so the corner pixel no longer decides.
    FTransparentMode = tmFixed;
    FTransparentColor = ColorToRGB(Value);
    Changed();
}

// The result, when not null, is a reference the caller must release, whether it is the stored
// pixbuf or a new copy with alpha.
GdkPixbuf* TBitmap::RenderedPixbuf() const
{
    if (FHandle == nullptr)
        return nullptr;
    if (!FTransparent)
        return GDK_PIXBUF(g_object_ref(FHandle));
    const TColor c = TransparentColor();
    return gdk_pixbuf_add_alpha(FHandle, TRUE, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void TBitmap::Changed()
{
    if (OnChange)
        OnChange();
}

TPicture::TPicture()
{
    // OnChange is looked up when the bitmap changes, so a handler set later is still found. The
    // lambda keeps this pointer, so the picture must stay at the address where it was made.
    FBitmap.OnChange = [this] {
        if (OnChange)
            OnChange();
    };
}

} // namespace qbc
