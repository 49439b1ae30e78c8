#pragma once

#include <canvas/TColor.h>

// The colour scale of sound pressure levels: one perceptually ordered map from a relative level to
// a colour, shared by the area textures, the 2D graph's legend and the venue's colour bar.
class SplColorScale {
public:
    // Red, green and blue (0 … 255) of the level v, 0 the lower limit, 1 the upper one; values outside
    // 0 … 1 take the nearer end, a NaN the no-data colour.
    static void splToRGB(double v, double& red, double& green, double& blue);
    // The same as a canvas colour (0x00BBGGRR), each channel rounded.
    static TColor splToColor(double v);
    // The relative level of `spl` between the limits (not clamped). With limits that span nothing
    // (max ≤ min, or not finite) a level below min gives 0 and any other 1; a NaN level gives NaN.
    static double relativeLevel(double spl, double minDb, double maxDb);

    // The colour of cells without a level: a neutral grey that no level's colour comes near.
    static constexpr int noDataRed = 128;
    static constexpr int noDataGreen = 128;
    static constexpr int noDataBlue = 128;
    static constexpr TColor noDataColor = 0x808080;
};
