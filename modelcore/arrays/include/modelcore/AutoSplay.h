#pragma once

#include <modelcore/SplayTables.h>

#include <functional>
#include <span>
#include <vector>

class Cabinet;
class SpeakerGroup;

namespace autosplay {

// What the automatic splay design of one flown-array type works with: a field of its row.
struct SplayDesignType {
    // Usable table steps (8, 7 or 4); the largest index is one less.
    int usableSteps = 8;
    // Added to the seven-step types' per-sweep zone step (last + 3) / 5.
    int zoneStepBonus = 0;
    // Where the first sweep's zone that may open to the second step starts, as a share of the
    // bottom cabinet's index (rounded): 0.5 the lower half of the array, 1 the bottom cabinet alone.
    double secondZoneStart = 0.5;
};

// The splay-angle indexes of an array of `cabinets` cabinets, opened from the bottom upwards one
// table step a pass until `covers(idx, last)` holds, a stop condition is met or 1000 sweeps have
// run. The top cabinet stays at 0. Smoothed when the type has 7 steps.
std::vector<int> searchIndexes(const SplayDesignType& type, int cabinets,
                               const std::function<bool(std::vector<int>&, int&)>& covers);

// How the bottom cabinet `last` aims at (xr, zr) of the tilt frame with the indexes: the sum of
// the table angles of cabinets 0 to last, and the depression of the point seen from the
// bottom cabinet's reference point (the cabinets' front steps and the bottom cabinet's drop laid
// out at the table's angles), degrees. Throws std::out_of_range as bottomCabinetCovers.
struct BottomCabinetAim {
    double totalSplay = 0.0;
    double depression = 0.0;
};
BottomCabinetAim bottomCabinetAim(std::span<const SplayAngleEntry> table, const std::vector<Cabinet*>& cabinets,
                                  const std::vector<int>& idx, int last, double xr, double zr);

// Whether the indexes make the bottom cabinet `last` aim at or below (xr, zr) of the tilt frame:
// the cabinets' front steps and the bottom cabinet's drop are laid out at the table's angles.
// An index outside the table, or `last` outside the indexes or the cabinets, throws
// std::out_of_range.
bool bottomCabinetCovers(std::span<const SplayAngleEntry> table, const std::vector<Cabinet*>& cabinets,
                         const std::vector<int>& idx, int last, double xr, double zr);

// Where the vertical line 2 m beyond the group's coverage start meets the audience, in the
// coordinates of the group's tilt frame (x, z). False when it meets no audience face (or the
// group has no tilt frame); xr and zr are then left as they were.
bool referencePoint(SpeakerGroup& group, double& xr, double& zr);

} // namespace autosplay
