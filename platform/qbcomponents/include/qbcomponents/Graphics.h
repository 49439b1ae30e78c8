#pragma once
// Colours (the canvas's TColor words and their system colours), bitmaps and pictures of the controls.

#include <canvas/TColor.h>

#include <functional>

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _cairo cairo_t;

namespace qbc {

// A drawing surface handed to painting code.
using HDC = cairo_t*;
// A picture handle: a GdkPixbuf reference that whoever holds it unrefs.
using HBITMAP = GdkPixbuf*;
// The handle of a module whose bitmap resources LoadBitmap reads; any address unique to it.
using HINSTANCE = const void*;

// A new picture from the module's bitmap resource of that name, the name matched without regard
// to case; nullptr when the module has no such resource.
HBITMAP LoadBitmap(HINSTANCE hInstance, const char* Name);

// The font a control writes with; only its colour is the control's own, the face and size are
// those of the toolkit's settings.
class TFont {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    std::function<void()> OnChange;

private:
    TColor FColor = clWindowText;
};

enum TTransparentMode { tmAuto, tmFixed };

// A picture and how it is drawn: with Transparent set, pixels of TransparentColor are left out;
// tmAuto takes that colour from the bottom-left pixel.
class TBitmap {
public:
    TBitmap() = default;
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    HBITMAP Handle() const { return FHandle; }
    // Takes over the handle (the earlier one is released); nullptr empties the bitmap.
    void SetHandle(HBITMAP Value);
    bool Empty() const { return FHandle == nullptr; }
    int Width() const;
    int Height() const;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);
    // tmAuto: the bottom-left pixel's colour (clBlack when empty); tmFixed: the colour set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);

    // The picture as drawn: with an alpha channel where Transparent takes pixels out. A new
    // reference, nullptr when empty.
    GdkPixbuf* RenderedPixbuf() const;

    std::function<void()> OnChange;

private:
    void Changed();

    HBITMAP FHandle = nullptr;
    bool FTransparent = false;
    TTransparentMode FTransparentMode = tmAuto;
    TColor FTransparentColor = clBlack;
};

// What an image control shows; only bitmaps exist here.
class TPicture {
public:
    TPicture();
    TBitmap* Bitmap() { return &FBitmap; }
    const TBitmap* Bitmap() const { return &FBitmap; }
    int Width() const { return FBitmap.Width(); }
    int Height() const { return FBitmap.Height(); }

    std::function<void()> OnChange;

private:
    TBitmap FBitmap;
};

} // namespace qbc
