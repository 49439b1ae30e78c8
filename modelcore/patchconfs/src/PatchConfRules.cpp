/*
 * Pure lookup rules that turn a cabinet count or a speaker group into the parts that identify a
 * default configuration: a number, a curvature letter and a shown name. The count rules need
 * nothing but the integer, while the curvature rules read the splay index of the group's cabinets.
 * The name rules then put number, type and curvature of a loaded choice into text. No state is
 * kept between calls.
 */
#include <modelcore/Cabinet.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/SpeakerGroup.h>

#include <string>

namespace patchconfrules {

// Raises the count to 3 before rounding odd numbers up, so 0 to 4 give 4, 5 gives 6 and 8 stays 8.
int evenAtLeastFour(int cabinets)
{
    const int m = cabinets < 3 ? 3 : cabinets;
    return m % 2 == 0 ? m : m + 1;
}

// Rounds up to even first and replaces 10 afterwards, so 9 and 10 both give 12; 0 stays 0.
int evenTenSkipped(int cabinets)
{
    const int m = cabinets % 2 == 0 ? cabinets : cabinets + 1;
    return m == 10 ? 12 : m;
}

int cabinetCount(int cabinets) { return cabinets; }

int alwaysFour(int) { return 4; }

// The last cabinet alone decides: splay index 6 is 'H' with six cabinets but 'L' with seven. From
// 13 to 16 the splay no longer matters, and an empty or longer group gives 'U'.
char highLowCurvature(SpeakerGroup* group)
{
    if (group == nullptr)
        return 'U';
    const int n = group->cabinetsSize();
    Cabinet* last = n > 0 ? group->cabinetAt(n - 1) : nullptr;
    if (last == nullptr)
        return 'U';
    const int splay = last->getSplayAngleIndex();
    if (n <= 6)
        return splay >= 6 ? 'H' : 'L';
    if (n <= 12)
        return splay >= 7 ? 'H' : 'L';
    return n <= 16 ? 'L' : 'U';
}

// One and two cabinets have a fixed letter whatever their splay. Above twelve the answer stays
// 'L', with no upper limit.
char smallCabinetCurvature(SpeakerGroup* group)
{
    if (group == nullptr)
        return 'U';
    const int n = group->cabinetsSize();
    Cabinet* last = n > 0 ? group->cabinetAt(n - 1) : nullptr;
    if (last == nullptr)
        return 'U';
    const int splay = last->getSplayAngleIndex();
    if (n == 1)
        return 'L';
    if (n == 2)
        return 'H';
    if (n <= 4)
        return splay >= 5 ? 'H' : 'L';
    if (n <= 6)
        return splay >= 6 ? 'H' : 'L';
    if (n <= 12)
        return splay >= 7 ? 'H' : 'L';
    return 'L';
}

char straightOrCurved(SpeakerGroup* group)
{
    if (group == nullptr)
        return 'U';
    const int n = group->cabinetsSize();
    if (n < 9)
        return 'C';
    int straight = 0;
    for (int i = 1; i < n; ++i) {
        Cabinet* c = group->cabinetAt(i);
        if (c != nullptr && c->getSplayAngleIndex() == 0)
            ++straight;
    }
    // The first cabinet is not counted, hence n - 1: with nine cabinets, four of the other eight
    // at index 0 are enough for 'S'.
    return 2 * straight >= n - 1 ? 'S' : 'C';
}

std::string q4nName(const DefConfChoice& loaded, const char* word)
{
    std::string text = loaded.curvature == 'S' ? "0D" : "";
    text += std::to_string(loaded.modNo) + word;
    switch (loaded.type) {
    case 'N':
        return text + "HF NORMAL";
    case 'B':
        return text + "HF BOOST";
    case 'C':
        return text + "HF CUT";
    default:
        return text;
    }
}

std::string q4ncName(const DefConfChoice& loaded, const char* word)
{
    std::string text = std::to_string(loaded.modNo) + word;
    switch (loaded.type) {
    case 'N':
        text += "HF Norm";
        break;
    case 'B':
        text += "HF Boost";
        break;
    case 'C':
        text += "HF Cut";
        break;
    default:
        break;
    }
    // Every curvature other than 'L' is shown as HC, 'U' included.
    return text + " " + (loaded.curvature == 'L' ? "LC" : "HC");
}

std::string q4nmName(const DefConfChoice& loaded, const char* word)
{
    return std::to_string(loaded.modNo) + word + (loaded.curvature == 'L' ? "LOCRV" : "HICRV");
}

} // namespace patchconfrules
