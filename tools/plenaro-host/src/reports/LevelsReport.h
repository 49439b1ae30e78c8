#pragma once
// A calculated plane's levels as the host reports them: the SPL commands and the session's state
// say them in the same words and members.

#include <modelcore/SplLevels.h>

#include <string>

namespace report {

// "min 80.1 dB, max 95.3 dB, mean 88.0 dB (412 points)", or that no source reaches the plane.
std::string levelsText(const SplLevels& levels);
// The members `"points": N, "minDb": ..., "maxDb": ..., "meanDb": ...` of the object being written.
std::string levelsJson(const SplLevels& levels);

} // namespace report
