#pragma once
// The frames of an animation over frequency, shared by the animated SPL distributions, the animated
// vertical SPL and the polar patterns' animations.

#include "TableRows.h"

#include <basetools/FrequencyTables.h>

#include <cmath>
#include <vector>

namespace animation_frames {

// The row of Plenaro36CenterFreqTable within 0.001 Hz of third-octave row `iso`; -1 when there is
// none (a row outside the third-octave table, a value off the grid).
inline int gridRowOf(int iso)
{
    if (iso < 0 || iso >= ISO3FreqsTableLength)
        return -1;
    const double hz = ISO3CenterFreqTable[iso].value;
    for (int i = 0; i < Plenaro36FreqsTableLength; ++i)
        if (hz + 0.001 > Plenaro36CenterFreqTable[i].value && hz - 0.001 < Plenaro36CenterFreqTable[i].value)
            return i;
    return -1;
}

// Grid rows between frames for a step of 1/v octave: 36 / v (12, 3 and 1 octave steps give 3, 12, 36).
inline double stepRows(int freqDistRow)
{
    return 12.0 / spl_tables::row(FreqDistTable, FreqDistTableLength, freqDistRow).value * 3.0;
}

// The frames from third-octave row minIso to maxIso at the step of FreqDistTable row freqDistRow:
// r0, r1 the grid rows of the limits; count = trunc((r1 - r0) / s + 1), 0 when negative or when a
// limit has no grid row; frame k on grid row g(k), g(0) = r0, g(k + 1) = trunc(g(k) + s), while
// g(k) <= r1 and k < count.
struct Frames {
    // Planned frames.
    int count = 0;
    // The grid row of each frame made, at most count of them.
    std::vector<int> rows;
};

inline Frames framesOf(int minIso, int maxIso, int freqDistRow)
{
    Frames f;
    const int r0 = gridRowOf(minIso), r1 = gridRowOf(maxIso);
    const double s = stepRows(freqDistRow);
    if (r0 < 0 || r1 < 0 || !(s > 0.0))
        return f;
    const double n = std::trunc((r1 - r0) / s + 1.0);
    f.count = n > 0.0 ? static_cast<int>(n) : 0;
    double g = r0;
    for (int k = 0; g <= r1 && k < f.count; ++k) {
        f.rows.push_back(static_cast<int>(g));
        g = std::trunc(g + s);
    }
    return f;
}

} // namespace animation_frames
