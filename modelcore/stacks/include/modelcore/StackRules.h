#pragma once

// The rules of the ground stacks that differ by type, as the small functions and values their rows
// name: the horizontal safety region and the stack grid's four corners for the bounding boxes.

#include <rigstatics/MechCalc.h>

class SpeakerArray;

namespace stack_rules {

// Where a stack's centre of gravity may lie, metres in the calculator's horizontal coordinate.
struct SafetyRegion {
    double front = 0.0;
    double rear = 0.0;
};

// The unloaded limits of one stack type and whether its limits meet rather than cross.
struct RegionLimits {
    double front;
    double rear;
    bool keepsLimitsApart = false;
    // Where the limits meet when they are kept apart.
    double meetingPoint = 0.0;
};

// The region of a stack of `cabinets` cabinets pushed by `force` newtons, its top cabinet `height`
// metres above its bottom one, of `mass` kg: t = force * height / (mass * 9.81) narrows both limits
// (never widening them), then the limits are kept from crossing where the type says so. Fewer than
// two cabinets, or no force times height, give the unloaded limits. A mass that is no positive
// number (no calculation yet) under a force closes the region: its limits swap places, finite.
SafetyRegion region(const RegionLimits& limits, int cabinets, double force, double height, double mass);

// The stack grid's four corners in the tilt frame, as (x front, -w), (x rear, -w), (x front, w),
// (x rear, w) at one height; false for codes no table holds (the box then takes the cabinets only).
// The Q4N grid: 0.1565 to -1.054 at +-0.718, 0.2311 further forward at the rear pick point.
bool q4nGridCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
// The Q4NM stack: its own grid ('n') or the Q4NC-type grid ('c'), each by its lifting bar.
bool q4nmStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
// The Q4NMD stack: its own grid by the lifting bar; the Q4NC-type grid without bar whatever is set.
bool q4nmdStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
// The Q4NC stack: the Q4NC-type grid by its lifting bar, whatever the grid type.
bool q4ncStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
// The Q4NM/Q4NMD stack, world box: the own grid without bar whatever is set; the Q4NC-type grid by its bar.
bool q4nmdMixedStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
// The Q4NM/Q4NMD stack, local box: the own grid by its lifting bar, whatever the grid type.
bool q4nmdMixedStackLocalCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);

// The Q4NC-type grid without lifting bar by its position, whatever the grid type.
bool q4ncdStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
// The Q4NC grid ('n') or its KOVA grid ('c') at the front ('f') or rear ('r') pick point.
bool q4ncGridElement(char gridType, char gridPosition, TElemName& element);

} // namespace stack_rules
