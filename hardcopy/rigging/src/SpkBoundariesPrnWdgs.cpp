#include <hardcopy/SpkBoundariesPrnWdgs.h>

#include "RiggingBlockRows.h"

struct SpkBoundariesBlockType {
    const char* viewTarget;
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

#define HARDCOPY_SPK_BOUNDARIES_ROW(Name, Group, Target)                                           \
    HARDCOPY_RIGGING_BLOCK_ROW(Name, .viewTarget = Target, .heights = heightsOf<Group>)

HARDCOPY_SPK_BOUNDARIES_ROW(Q4NArraySpkBoundariesPrnWdg, Q4NSpeakerArray, "Q4NSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NCArraySpkBoundariesPrnWdg, Q4NCSpeakerArray, "Q4NCSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NMArraySpkBoundariesPrnWdg, Q4NMSpeakerArray, "Q4NMSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NDArraySpkBoundariesPrnWdg, Q4NDSpeakerArray, "Q4NDSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NMDArraySpkBoundariesPrnWdg, Q4NMDSpeakerArray, "Q4NMDSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NMDMixedArraySpkBoundariesPrnWdg, Q4NMDMixedSpeakerArray, "Q4NMDMixedSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NDMixedArraySpkBoundariesPrnWdg, Q4NDMixedSpeakerArray, "Q4NDMixedSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NCDArraySpkBoundariesPrnWdg, Q4NCDSpeakerArray, "Q4NCDSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NCDMixedArraySpkBoundariesPrnWdg, Q4NCDMixedSpeakerArray, "Q4NCDMixedSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NStackSpkBoundariesPrnWdg, Q4NStack, "Q4NStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NMStackSpkBoundariesPrnWdg, Q4NMStack, "Q4NMStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NCStackSpkBoundariesPrnWdg, Q4NCStack, "Q4NCStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NMDStackSpkBoundariesPrnWdg, Q4NMDStack, "Q4NMDStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NMDMixedStackSpkBoundariesPrnWdg, Q4NMDMixedStack, "Q4NMDMixedStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NBArraySpkBoundariesPrnWdg, Q4NBSpeakerArray, "Q4NBSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NBDMixedArraySpkBoundariesPrnWdg, Q4NBDMixedSpeakerArray, "Q4NBDMixedSpeakerArray")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NCDStackSpkBoundariesPrnWdg, Q4NCDStack, "Q4NCDStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NCDMixedStackSpkBoundariesPrnWdg, Q4NCDMixedStack, "Q4NCDMixedStack")
HARDCOPY_SPK_BOUNDARIES_ROW(Q4NBStackSpkBoundariesPrnWdg, Q4NBStack, "Q4NBStack")
