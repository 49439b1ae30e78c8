#pragma once

#include <vector>

// The lowest, highest and mean level of one calculated plane: an area at one frequency slot, band
// or frame, or one slot of a vertical plane. The textures and curves keep no levels, so reports
// read them here.
struct SplLevels {
    // The area's index in the venue's list (for a vertical plane, its group's).
    int areaIndex = 0;
    // The frequency slot, or the frame.
    int slot = 0;
    double minDb = 0.0;
    double maxDb = 0.0;
    // Arithmetic mean of the points' levels.
    double meanDb = 0.0;
    // Points with a level; points that no source reaches are left out.
    int points = 0;
    // The point of the loudest level in the plane's order; -1 when no point has a level.
    int maxIndex = -1;

    // The levels among `values` (DataProc::hasLevel), for the plane of area `area` at `slot`.
    static SplLevels of(const std::vector<double>& values, int area, int slot);
};
