#pragma once

#include <canvas/TColor.h>

#include <string>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles, written as in `TFontStyles() << fsBold`.
class TFontStyles {
public:
    TFontStyles& operator<<(TFontStyle style)
    {
        bits |= 1u << style;
        return *this;
    }
    TFontStyles& operator>>(TFontStyle style)
    {
        bits &= ~(1u << style);
        return *this;
    }
    bool Contains(TFontStyle style) const { return (bits & (1u << style)) != 0; }
    bool Empty() const { return bits == 0; }
    void Clear() { bits = 0; }
    bool operator==(const TFontStyles&) const = default;

private:
    unsigned bits = 0;
};

// The font of a canvas. Height is in pixels (negative: the character height, positive: the cell
// height with the internal leading), Size in points at PixelsPerInch; the font keeps its Height
// when PixelsPerInch changes, so a caller sets the Size again to rescale, as the VCL font does.
// The default is "Liberation Sans" (metric-compatible with the user-interface face the fixed
// layouts of tables, glyphs and pages were drawn for), 8 points at 96 pixels per inch (Height -11);
// character heights are held within 1 … 1024 pixels. Faces are found through a fontconfig set-up of
// the library's own (the system font folders, none of the machine's or user's rules): a name gets
// the same face on every machine, a name not installed gets the default face, and DejaVu Sans
// where that is missing. Text is grey-antialiased with slight hinting and whole-pixel advances, so
// sizes are the face's everywhere.
class TFont {
public:
    static constexpr const char* DefaultName = "Liberation Sans";
    // Used in the default face's place on a machine without it.
    static constexpr const char* FallbackName = "DejaVu Sans";
    static constexpr int DefaultSize = 8;

    std::string Name = DefaultName;
    TColor Color = clBlack;
    TFontStyles Style;
    int PixelsPerInch = 96;

    // -Height × 72 / PixelsPerInch, rounded to the nearest.
    int Size() const;
    // Height = -(points × PixelsPerInch / 72), rounded to the nearest.
    void SetSize(int points);
    int Height() const { return height; }
    void SetHeight(int pixels) { height = pixels; }

private:
    int height = -11;
};
