#pragma once
// What the level graphs draw alike: the spans they divide by, their curves' colours, the colour scale
// beside the level axis, the counting of grid lines, and their curves' lines, dashes and levels beyond
// the scale (LevelCurves.cpp).

#include <chartgen/LineDashes.h>
#include <chartgen/SplColorScale.h>

#include <canvas/TCanvas.h>
#include <canvas/TColor.h>
#include <canvas/TRect.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace chartgen {

// A span to divide by: the given one, or 1 when it spans nothing.
inline double usableSpan(double span)
{
    return std::isfinite(span) && span > 0.0 ? span : 1.0;
}

// Curves in the area colour, except colours too pale to see on white, which are drawn black.
inline TColor curveColor(unsigned int color)
{
    TColor c = ColorToRGB(color & 0xFFFFFFu);
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return (r * 299 + g * 587 + b * 114) / 1000 > 235 ? clBlack : c;
}

// The colour each level has on the areas, one pixel row each from `top` (the maximum level) to `end` - 1 at
// columns x1 .. x2 - 1, `rows` pixels standing for the whole level span.
inline void drawLevelStrip(TCanvas& c, int top, int end, int rows, int x1, int x2, double minAmpl, double maxAmpl)
{
    for (int y = top; y < end; ++y) {
        const double level = maxAmpl - (y - top + 0.5) / rows * usableSpan(maxAmpl - minAmpl);
        c.Brush->Color = SplColorScale::splToColor(SplColorScale::relativeLevel(level, minAmpl, maxAmpl));
        c.FillRect(TRect(x1, y, x2, y + 1));
    }
}

// The grid lines of spacing `step` from `lo` to `hi`: the first as a number of steps, and how many follow
// it. Counted in whole steps, so that a step too small to change a large value cannot stall a loop.
struct GridLines {
    double first;
    double more;
};

inline GridLines gridLines(double lo, double hi, double step)
{
    const double first = std::ceil(lo / step - 1e-9);
    return {first, std::floor(hi / step + 1e-9) - first};
}

// A point of a curve in the plot's pixels, y where its level falls, not kept to the plot.
struct CurvePoint {
    double x;
    double y;
};

// Where a plot puts its levels: the y of its scale's highest and lowest level, and the plot's first
// and last row. A y within the scale is drawn on row floor(y), kept to the rows.
struct PlotRows {
    double ceiling;
    double floor;
    int top;
    int bottom;
};

// Draws one unbroken run of a curve with the canvas's pen. Within the scale it is a line, dashed by
// `dash` across its corners; beyond the scale it is not drawn along the scale's edge, which would read
// as the edge's level, but the line stops at the edge and arrowheads on the edge, pointing out of the
// scale, stand where it leaves and on along the stretch beyond, in the pen's colour. A lone point
// within the scale is a short mark.
void drawLevelRun(TCanvas& c, const std::vector<CurvePoint>& run, const PlotRows& rows, const DashLengths& dash);

// The half width of the arrowheads beyond the scale for a pen, and their spacing along the edge.
inline int beyondMarkSize(int penWidth)
{
    return std::max(3, 2 * penWidth);
}
inline int beyondMarkSpacing(int penWidth)
{
    return 4 * beyondMarkSize(penWidth);
}

} // namespace chartgen
