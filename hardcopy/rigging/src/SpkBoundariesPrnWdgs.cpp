#include <hardcopy/SpkBoundariesPrnWdgs.h>

#include "RiggingBlockRows.h"

struct SpkBoundariesBlockType {
    // The group's lowest and highest point through its own class; false for a group of another class.
    bool (*heights)(SpeakerGroup& group, double& lowest, double& highest);
};

namespace {

const char* const titleText = "Bounds:";
const char* const highestPointLabel = "Highest point:";
const char* const lowestPointLabel = "Lowest point:";

template <class Group>
bool heightsOf(SpeakerGroup& g, double& lowest, double& highest)
{
    auto* group = dynamic_cast<Group*>(&g);
    if (group == nullptr)
        return false;
    // The horizontal extent is not printed.
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    group->getSpkBoundaries(minX, maxX, minY, maxY, lowest, highest);
    return true;
}

} // namespace

SpkBoundariesBlockPrnWdg::~SpkBoundariesBlockPrnWdg() = default;

void SpkBoundariesBlockPrnWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    double lowest = 0.0;
    double highest = 0.0;
    if (group == nullptr || !type.heights(*group, lowest, highest))
        return;
    highestPointStr = convDist2Str(highest);
    lowestPointStr = convDist2Str(lowest);
}

void SpkBoundariesBlockPrnWdg::measure()
{
    measureFramedRows(" PlHighest point: ", " PlHighest point: 100.00 ", 3.2);
}

void SpkBoundariesBlockPrnWdg::draw()
{
    drawFramedRows(titleText, {{highestPointLabel, highestPointStr}, {lowestPointLabel, lowestPointStr}});
}

// One row of each type of the list of group types: the heights through its own class.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                             \
    HARDCOPY_RIGGING_BLOCK_ROW(Code##Kind##SpkBoundariesPrnWdg, .heights = heightsOf<Model>)
#include <modelcore/GroupTypes.def>
