#pragma once

class SpeakerGroup;

// The rules by which the array and stack configurations pick the module number and the curvature
// letter of their predefined configurations from the cabinets.
namespace patchconfrules {

// Cabinet count rounded up to an even number, never below 4: 1..4 give 4, 5 and 6 give 6.
int evenAtLeastFour(int cabinets);
// Cabinet count rounded up to an even number, 10 taken as 12.
int evenTenSkipped(int cabinets);

// 'H' or 'L' from the count and the splay index of the last cabinet (6 or more up to 6 cabinets,
// 7 or more up to 12, never above); 'U' without a group, without cabinets or above 16.
char highLowCurvature(SpeakerGroup* group);

} // namespace patchconfrules
