#include <canvas/TColor.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The light of an sRGB level, 0 to 1.
double linear(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

struct GreyTables {
    std::array<double, 256> light{};
    // The light at which the grey level passes k + 0.5: level k is the count of these below a light.
    std::array<double, 255> rounding{};
    GreyTables()
    {
        for (int k = 0; k < 256; ++k)
            light[static_cast<std::size_t>(k)] = linear(k / 255.0);
        for (int k = 0; k < 255; ++k)
            rounding[static_cast<std::size_t>(k)] = linear((k + 0.5) / 255.0);
    }
};

const GreyTables& greyTables()
{
    static const GreyTables tables;
    return tables;
}

} // namespace

int greyLevelOf(unsigned red, unsigned green, unsigned blue)
{
    red &= 0xFFu;
    green &= 0xFFu;
    blue &= 0xFFu;
    if (red == green && green == blue)
        return static_cast<int>(red);
    const GreyTables& t = greyTables();
    const double y = 0.2126 * t.light[red] + 0.7152 * t.light[green] + 0.0722 * t.light[blue];
    return static_cast<int>(std::upper_bound(t.rounding.begin(), t.rounding.end(), y) - t.rounding.begin());
}

int ColorToGrey(TColor color)
{
    const TColor c = ColorToRGB(color);
    return greyLevelOf(c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
}

TColor ColorToRGB(TColor color)
{
    if ((color & 0xFF000000u) != 0x80000000u)
        return color & 0x00FFFFFFu;
    switch (color & 0xFFu) {
    case 0x02: return 0x6A240A;  // active caption: 10, 36, 106
    case 0x05: return clWhite;   // window
    case 0x08: return clBlack;   // window text
    case 0x09: return clWhite;   // caption text
    case 0x0F: return 0xC8D0D4;  // button face: 212, 208, 200
    case 0x10: return 0x808080;  // button shadow
    case 0x14: return clWhite;   // button highlight
    default: return clBlack;
    }
}
