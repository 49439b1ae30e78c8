#pragma once

// The rules of the mixed flown arrays that differ by type, as the small functions their rows
// name: the rigging chain sent to the mechanics calculator and what a copy of the patch
// configuration takes over beyond the shared copy.

class ArrayPatchConf;
class SpeakerArray;
struct MixedArrayType;

namespace mixed_rules {

// Q4NM grid 'n' (own), 'c' (KOVA) or 'l' (low-cost frame, which takes no bar), by grid type, bar,
// grid position; the bar's or the frame's best hole when it hangs from one point. MechCalcE for a
// code the calculator can not take, before any call.
void q4nmGridSafety(SpeakerArray& array, const MixedArrayType& type);
// The Q4N grid by position alone ('f' front, anything else rear); the lifting-bar read-outs stay.
void q4nGridSafety(SpeakerArray& array, const MixedArrayType& type);
// A Q4NC lifting bar when used (whatever the grid), then the Q4NC or KOVA grid; the bar's best
// hole on one pick point. MechCalcE for a code the calculator can not take, before any call.
void q4ncGridSafety(SpeakerArray& array, const MixedArrayType& type);

// Delay tracking of the Q4N down-run configurations.
void copyDelayTracking(ArrayPatchConf& to, ArrayPatchConf& from);
// The Q4NC/Q4NCD configuration's alternative switch with its delay tracking, and the switch alone.
void copyAltConfigAndDelayTracking(ArrayPatchConf& to, ArrayPatchConf& from);
void copyAltConfig(ArrayPatchConf& to, ArrayPatchConf& from);

} // namespace mixed_rules
