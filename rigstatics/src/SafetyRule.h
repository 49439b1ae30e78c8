#pragma once

#include <rigstatics/MechCalc.h>

#include <cmath>
#include <limits>

namespace rigstatics {

// The level a smallest safety factor earns on its own: safe from 7 up, caution from 5
// up, unsafe below and for a factor that is not a number.
inline TSafetyLevel levelForFactor(double m)
{
    TSafetyLevel level = UNSAFE;
    if (m >= mechCautionFactor)
        level = CAUTION;
    if (m >= mechSafeFactor)
        level = SAFE;
    return level;
}

// A joint's safety factor: its rated strength over the magnitude of its force. A joint
// that carries nothing is infinitely safe unless it has no rating; a factor that cannot
// be computed rates 0, so a broken calculation never passes as safe.
inline double safetyFactor(double strength, double force)
{
    const double magnitude = std::fabs(force);
    if (magnitude == 0)
        return strength > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    const double factor = strength / magnitude;
    return std::isnan(factor) ? 0.0 : factor;
}

} // namespace rigstatics
