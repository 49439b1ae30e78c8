#pragma once

#include <functional>
#include <vector>

class Cabinet;
class SpeakerGroup;

// The automatic splay design of the mixed flown arrays: the main run opened from the bottom up,
// zone by zone, until the lowest cabinet (the down run's last) reaches the coverage start; the
// down run keeps its indexes.
namespace mixed_design {

// Whether a set of splay indexes, one per cabinet, reaches the target.
using Covers = std::function<bool(std::vector<int>&)>;

// What the design of one mixed type works with: a field of its row.
struct SplayDesign {
    // The search: the indexes `v` (main run at 0, the down run's current) opened for a main run
    // of `mainRun` cabinets until `covers` holds or the search gives up.
    std::vector<int> (*search)(const SplayDesign& design, std::vector<int> v, int mainRun, const Covers& covers);
    // Usable main-run table steps (M); the largest index is one less.
    int usableSteps = 8;
    // Where the first pass's second zone starts, as a share of the bottom main index (rounded).
    double secondZoneStart = 0.5;
    // Zones move up by (last + 3) / 5 per pass rather than by one.
    bool zoneStepByLength = false;
    // One pass from the bottom evens out steps of more than one index between neighbours.
    bool smooths = false;
    // With a single main cabinet the design only aims the array.
    bool onlyAimsOneCabinet = true;
    // The main run is laid straight before the search.
    bool straightensFirst = false;
    // The first down cabinet is put back on the type's first down row before the search.
    bool forcesFirstDownIndex = false;
    // The target lies this far beyond the coverage start (metres).
    double targetBeyondCovStart = 0.0;
    // The lowest cabinet covers when the target lies at most this many degrees below its axis (or
    // at least as many above its reference point).
    double coverageMargin = 10.0;
};

// The search of the Q4NM, Q4N and Q4NC mixed arrays: the bottom main index stops at M - 1, and so
// does the search; at most 1000 passes.
std::vector<int> zoneSearch(const SplayDesign& design, std::vector<int> v, int mainRun, const Covers& covers);

// The search of the Orrowin array: six zones of caps 1 to 6 moving up by (last + 3) / 5 per
// pass, at most 1000 passes, then smoothed. A single main cabinet is raised to index 1 unless the
// first check covers.
std::vector<int> orrowinZoneSearch(const SplayDesign& design, std::vector<int> v, int mainRun, const Covers& covers);

// Whether cabinet `bottom` at the indexes v (each cabinet reading its own table) reaches (x, z)
// of the tilt frame: a = the depression of the target seen from its front face at its reference
// height; true when a <= -margin or a - margin <= the sum of the splay angles. Throws
// std::out_of_range when `bottom` lies outside v or the cabinets.
bool covers(const std::vector<Cabinet*>& cabinets, const std::vector<int>& v, int bottom, double x, double z,
            double margin);

// Where the vertical line `beyond` metres past the group's coverage start meets the audience, in
// the tilt frame's x and z; false, with x and z untouched, when it meets no audience face.
bool target(SpeakerGroup& group, double beyond, double& x, double& z);

} // namespace mixed_design
