/*
 * Converts a font's height between pixels and points with a rounded a * b / c that is capped at
 * the int range.
 */
#include <canvas/TFont.h>

#include "Fonts.h"

#include <climits>
#include <cstdlib>

namespace canvas {

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = static_cast<long long>(a) * b;
    long long d = std::llabs(static_cast<long long>(c));
    long long q = (std::llabs(p) + d / 2) / d;
    if ((p < 0) != (c < 0))
        q = -q;
    return q > INT_MAX ? INT_MAX : q < -INT_MAX ? -INT_MAX : static_cast<int>(q);
}

}  // namespace canvas

int TFont::Size() const
{
    return -canvas::mulDiv(height, 72, PixelsPerInch);
}

void TFont::SetSize(int points)
{
    // Positive points are stored as a negative height: 12 points at 96 pixels per inch become -16.
    height = -canvas::mulDiv(points, PixelsPerInch, 72);
}
