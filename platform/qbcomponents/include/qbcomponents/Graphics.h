#pragma once
// Colours, bitmaps and pictures of the controls.

#include <cstdint>
#include <functional>

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _cairo cairo_t;

namespace qbc {

// 0x00BBGGRR, red in the low byte; a word whose top byte is 0x80 names a system colour.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clActiveCaption = 0x80000002;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clCaptionText = 0x80000009;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;

// The 0x00BBGGRR value a colour is drawn with: system colours take the classic desktop scheme
// (the one the canvas layer uses), other words keep their low three bytes.
TColor ColorToRGB(TColor Color);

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
