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
// 'L' or 'H' for the small cabinets: 1 'L', 2 'H', then 'H' from a last splay index of 5 (3 or 4
// cabinets), 6 (5 or 6), 7 (7 to 12); 13 or more 'L'; 'U' without a group or cabinets.
char smallCabinetCurvature(SpeakerGroup* group);
// 'C' below 9 cabinets; otherwise 'S' when at least half of the cabinets below the top one hang
// straight (splay index 0), else 'C'; 'U' without a group.
char straightOrCurved(SpeakerGroup* group);

} // namespace patchconfrules
