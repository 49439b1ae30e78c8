#pragma once
// The one range of a distance in the venue, wherever it is read or set: what a user can enter
// (Str2NumVal), what a project file may hold (xmlGetDistanceProp) and what the model derives and saves,
// so that whatever opens saves a file that opens again.

#include <cmath>
#include <string>

// Metres either way from the venue's origin.
inline constexpr double distanceLimit = 100000.0;

// Not a number is never within it.
inline bool withinDistanceLimit(double metres) { return std::fabs(metres) <= distanceLimit; }

// How every refusal of a number beyond the range words it: "must be a distance within 100 km"
// (`quantity`: "distance", "height").
inline std::string mustBeWithinDistanceLimit(const std::string& quantity)
{
    return "must be a " + quantity + " within 100 km";
}
