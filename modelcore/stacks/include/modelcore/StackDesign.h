#pragma once

#include <functional>
#include <span>
#include <vector>

// The aiming of a ground stack's bottom cabinet and the bounded search of the splay angles above it,
// as free functions over plain values, so that each rule can be read and checked on its own.
namespace stack_design {

// The grid row for an aiming angle alpha (degrees, positive when the audience point lies below the
// cabinet): the first threshold alpha reaches or exceeds, in table order; below the last one, and
// for an alpha that is no number, the row after it.
int aimIndex(std::span<const double> thresholds, double alpha);

// The aiming angle of a cabinet whose reference point stands `dx` metres behind the audience point
// and `dz` metres above it, `frontHeight` the cabinet's front height: atan((frontHeight / 2 + dz) /
// dx) in degrees, continued past +-90 degrees for a point behind the cabinet (dx negative), 90 for
// a point straight below. Distances that are no numbers give no number.
double aimAngle(double frontHeight, double dz, double dx);

// Whether a fan of `fan` degrees reaches a point seen from the top cabinet, `dx` and `dz` the top's
// position less the point's (both negative for a point ahead and above): true when the fan exceeds
// the point's elevation, atan(dz / dx) for a point ahead and continued past -90 and 90 degrees
// behind, plus 2.5.
bool fanReaches(double fan, double dz, double dx);

// The zone search of a stack of `cabinets` cabinets. `idx` holds the starting indexes (the bottom
// cabinet aimed, the cabinets above at 0 or at their resting row); the search raises positions
// `start` down to 0, one step a position per pass, within zone caps that widen pass by pass, until
// `covers` holds, the top cabinet reaches index 6, cabinet 1 passes the zone's cap (`topCap` in the
// top zone, 6 below it) or 1000 passes have run. Nothing happens when start is below 0.
std::vector<int> zoneSearch(std::vector<int> idx, int start, int cabinets, int topCap,
                            const std::function<bool(const std::vector<int>&)>& covers);

// Every index of the positions above the bottom one that is 0 or 1 becomes 2.
void raiseLowIndexes(std::vector<int>& idx);

} // namespace stack_design
