#pragma once

#include <modelcore/AutoSplay.h>
#include <modelcore/SplayTables.h>

#include <functional>
#include <span>
#include <vector>

class Cabinet;
class SpeakerGroup;

// What the down-fill flown arrays share: the bottom cabinet's attenuation, the aiming by tilt
// alone and their coverage test.
namespace downfill {

// The splay-angle index the top cabinet of a down-fill array always has (the third stored row).
inline constexpr int topCabinetIndex = 2;
// The most quarter-degree steps the aiming takes; far more than any finite target needs.
inline constexpr int aimingStepLimit = 4000;

// Every cabinet in mode 'u'; when on, the bottom one in 'l' (its attenuated sections play 3 dB
// softer). Nothing without cabinets.
void applyAttenuation(const std::vector<Cabinet*>& cabinets, bool on);

// The down-fill coverage test on the bottom cabinet's aim: 10 degrees more lenient than a
// plain flown array's.
bool covers(const autosplay::BottomCabinetAim& aim);

// Steps the tilt by quarter degrees from `start` towards `target` (through setTilt, each step),
// at least once, until it lies strictly within half a degree of it; returns the tilt reached.
// A target that is not finite takes no step.
double stepTiltTowards(double start, double target, const std::function<void(double)>& setTilt);

// Aims the group by its tilt alone: tilt 0, the coverage points recomputed, then the tilt that
// turns the bottom cabinet (at its splay indexes in `table`) towards the audience point 2 m
// beyond the coverage start. With no audience under that point, or an index outside the table,
// the tilt stays 0.
void aimByTilt(SpeakerGroup& group, std::span<const SplayAngleEntry> table);

} // namespace downfill
