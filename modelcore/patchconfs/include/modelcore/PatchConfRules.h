#pragma once

#include <modelcore/PatchConf.h>

#include <string>

class SpeakerGroup;

// The rules by which the array and stack configurations pick the module number and the curvature
// letter of their predefined configurations from the cabinets, and name a loaded one; each type's
// row names its rules.
namespace patchconfrules {

// Cabinet count rounded up to an even number, never below 4: 1..4 give 4, 5 and 6 give 6.
int evenAtLeastFour(int cabinets);
// Cabinet count rounded up to an even number, 10 taken as 12.
int evenTenSkipped(int cabinets);
// The cabinet count itself: each length has its own tuning.
int cabinetCount(int cabinets);
// Always 4: the factory tunes the type once, whatever its length.
int alwaysFour(int cabinets);

// 'H' or 'L' from the count and the splay index of the last cabinet (6 or more up to 6 cabinets,
// 7 or more up to 12, never above); 'U' without a group, without cabinets or above 16.
char highLowCurvature(SpeakerGroup* group);
// 'L' or 'H' for the small cabinets: 1 'L', 2 'H', then 'H' from a last splay index of 5 (3 or 4
// cabinets), 6 (5 or 6), 7 (7 to 12); 13 or more 'L'; 'U' without a group or cabinets.
char smallCabinetCurvature(SpeakerGroup* group);
// 'C' below 9 cabinets; otherwise 'S' when at least half of the cabinets below the top one hang
// straight (splay index 0), else 'C'; 'U' without a group.
char straightOrCurved(SpeakerGroup* group);

// The shown names of a loaded predefined configuration, with the type's word and its blank:
// "0D" for curvature 'S', module number, word, "HF NORMAL", "HF BOOST" or "HF CUT" by the type.
std::string q4nName(const DefConfChoice& loaded, const char* word);
// Module number, word, "HF Norm", "HF Boost" or "HF Cut", a blank, "LC" for curvature 'L' and
// "HC" otherwise.
std::string q4ncName(const DefConfChoice& loaded, const char* word);
// Module number, word, "LOCRV" for curvature 'L' and "HICRV" otherwise.
std::string q4nmName(const DefConfChoice& loaded, const char* word);

} // namespace patchconfrules
