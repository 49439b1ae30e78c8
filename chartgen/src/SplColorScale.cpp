#include <chartgen/SplColorScale.h>

#include <array>
#include <cmath>

namespace {

struct Stop {
    double red, green, blue;
};

// Dark violet through blue, teal and green to yellow: lightness rises steadily from the lowest level
// to the highest, so a picture reads as louder where it is brighter, also in grey print and for
// readers who confuse red and green. Equally spaced stops, interpolated linearly.
constexpr std::array<Stop, 11> stops{{
    {68.0, 1.0, 84.0},
    {72.0, 36.0, 117.0},
    {65.0, 68.0, 135.0},
    {53.0, 95.0, 141.0},
    {42.0, 120.0, 142.0},
    {33.0, 145.0, 140.0},
    {34.0, 168.0, 132.0},
    {68.0, 191.0, 112.0},
    {122.0, 209.0, 81.0},
    {189.0, 223.0, 38.0},
    {253.0, 231.0, 37.0},
}};

} // namespace

void SplColorScale::splToRGB(double v, double& red, double& green, double& blue)
{
    if (std::isnan(v)) {
        red = noDataRed;
        green = noDataGreen;
        blue = noDataBlue;
        return;
    }
    if (v < 0.0)
        v = 0.0;
    if (v > 1.0)
        v = 1.0;
    double at = v * static_cast<double>(stops.size() - 1);
    std::size_t i = static_cast<std::size_t>(at);
    if (i >= stops.size() - 1)
        i = stops.size() - 2;
    double t = at - static_cast<double>(i);
    const Stop& a = stops[i];
    const Stop& b = stops[i + 1];
    red = a.red + (b.red - a.red) * t;
    green = a.green + (b.green - a.green) * t;
    blue = a.blue + (b.blue - a.blue) * t;
}

TColor SplColorScale::splToColor(double v)
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    splToRGB(v, r, g, b);
    auto byte = [](double c) { return static_cast<TColor>(std::lround(c)) & 0xFFu; };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

double SplColorScale::relativeLevel(double spl, double minDb, double maxDb)
{
    if (std::isnan(spl))
        return spl;
    double span = maxDb - minDb;
    if (!std::isfinite(span) || span <= 0.0)
        return spl < minDb ? 0.0 : 1.0;
    return (spl - minDb) / span;
}
