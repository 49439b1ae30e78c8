#pragma once

#include <canvas/TFont.h>

#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

namespace canvas {

// Where a character of a laid-out text starts: its first byte and the pen's x there.
struct PenStop {
    std::size_t byte = 0;
    double x = 0;
};

// Character heights are kept within this many pixels, so that no request makes glyphs of
// unbounded size.
constexpr double MaxFontPixels = 1024;

// A canvas font made ready for measuring and drawing: the face fontconfig finds for its name and
// style, at its pixel size. Advances are whole pixels; the cell height and the baseline come from
// the face's own ascent and descent, so they are the same on every machine with the face.
class FontInstance {
public:
    explicit FontInstance(const TFont& font);
    ~FontInstance();
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

    cairo_scaled_font_t* scaled() const { return font; }
    double em() const { return emPixels; }
    int cellHeight() const { return cell; }
    // From the cell's top to the baseline.
    int baseline() const { return base; }
    int textWidth(const std::string& utf8) const;
    // The text laid out from x = 0 as textWidth lays it out: a stop where each character starts,
    // then one at its end (the text's size, the pen after it). A prefix that ends at a stop is as
    // wide as that stop's x rounded, so one layout gives the width of every prefix. Empty when the
    // face does not give each character a glyph of its own.
    std::vector<PenStop> penStops(const std::string& utf8) const;

private:
    cairo_scaled_font_t* font = nullptr;
    double emPixels = 0;
    int cell = 0;
    int base = 0;
};

// a × b / c rounded to the nearest, halves away from zero; -1 when c is 0 (as Windows' MulDiv).
int mulDiv(int a, int b, int c);

// The text as valid UTF-8: valid sequences are kept, every other byte is read as Latin-1.
std::string toUtf8(const std::string& text);

}  // namespace canvas
