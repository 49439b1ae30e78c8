#pragma once
// Where a patch diagram puts each rack slot, written out slot by slot as the patch window's users
// are told to find them, so that a test compares the drawing with these places and not with what
// the drawing code computes for itself.

#include <glyphdraw/PatchConnViews.h>

#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConf.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <vector>

namespace patch_test {

// One slot: rack from 0, row 0 (the left-hand column) or 1, slot from the top, the top-left corner
// of its glyph in the diagram's own coordinates (the picture's are 10 right and 20 down), and
// whether an arrow with a label points to it.
struct LaidOutSlot {
    int rack;
    int row;
    int slot;
    int x;
    int y;
    bool arrow;
};

// Three racks of 5, 4 and 3 slots, two columns each; the second rack 5 pixels right of the first
// and one glyph lower, the third 40 pixels under the first. The third rack's six slots are last.
inline const std::vector<LaidOutSlot>& threeWayLayout()
{
    static const std::vector<LaidOutSlot> slots = {
        {0, 0, 0, 67, 0, true},     {0, 0, 1, 67, 37, false},   {0, 0, 2, 67, 74, true},
        {0, 0, 3, 67, 111, false},  {0, 0, 4, 67, 148, true},   {0, 1, 0, 168, 0, false},
        {0, 1, 1, 168, 37, false},  {0, 1, 2, 168, 74, false},  {0, 1, 3, 168, 111, false},
        {0, 1, 4, 168, 148, false}, {1, 0, 0, 274, 37, false},  {1, 0, 1, 274, 74, false},
        {1, 0, 2, 274, 111, false}, {1, 0, 3, 274, 148, false}, {1, 1, 0, 375, 37, true},
        {1, 1, 1, 375, 74, true},   {1, 1, 2, 375, 111, false}, {1, 1, 3, 375, 148, true},
        {2, 0, 0, 67, 225, false},  {2, 0, 1, 67, 262, false},  {2, 0, 2, 67, 299, false},
        {2, 1, 0, 168, 225, true},  {2, 1, 1, 168, 262, false}, {2, 1, 2, 168, 299, true},
    };
    return slots;
}

// One rack of 4 slots in two touching columns, an arrow on every slot of the left one.
inline const std::vector<LaidOutSlot>& twoWayLayout()
{
    static const std::vector<LaidOutSlot> slots = {
        {0, 0, 0, 134, 0, true},   {0, 0, 1, 134, 37, true},   {0, 0, 2, 134, 74, true},
        {0, 0, 3, 134, 111, true}, {0, 1, 0, 235, 0, false},   {0, 1, 1, 235, 37, false},
        {0, 1, 2, 235, 74, false}, {0, 1, 3, 235, 111, false},
    };
    return slots;
}

// The slots a diagram of `conf` shows, in drawing order, each with the amplifier the
// configuration's rack holds there: the third rack only for more than six groups; none for a
// configuration of neither kind.
inline std::vector<DiagramSlot> expectedDiagram(PatchConf& conf)
{
    std::vector<DiagramSlot> out;
    if (auto* three = dynamic_cast<ThreeRackPatchConf*>(&conf)) {
        for (const LaidOutSlot& s : threeWayLayout())
            if (s.rack < 2 || three->getAmpsModsGrpsNo() > 6)
                out.push_back({s.rack, s.row, s.slot, s.x, s.y, s.arrow, three->ampRacks[s.rack][s.row][s.slot]});
    } else if (auto* one = dynamic_cast<OneRackPatchConf*>(&conf)) {
        for (const LaidOutSlot& s : twoWayLayout())
            out.push_back({s.rack, s.row, s.slot, s.x, s.y, s.arrow, one->ampRacks[0][s.row][s.slot]});
    }
    return out;
}

} // namespace patch_test
