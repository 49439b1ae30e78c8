#include <hardcopy/RiggingGridPrnWdgs.h>

#include "RiggingPrnWdgs.h"
#include "RiggingBlockRows.h"

// What a grid block reads of its group; the codes of a field the class does not read stay 0.
struct GridReading {
    char gridType = 0;
    char gridPosition = 0;
    bool usingLiftingBar = false;
    char liftingBarPosition = 0;
    int pickPointsNo = 0;
    int nearestHole = -1;
    double actualAngle = 0.0;
};

struct RiggingGridBlockType {
    // Reads the group through its own class's getters; false for a group of another class.
    bool (*read)(SpeakerGroup& group, GridReading& reading);
    // Six rows; else the one row of the cabinets' place.
    bool fullForm = true;
    // Grid code 'l' prints "Low cost grid"; without it the code leaves the type empty.
    bool knowsLowCostGrid = false;
    // The text of grid code 'n', the type's own grid.
    const char* ownGridText = "";
    // The lifting-bar rows come from the group's bar; else both read "---".
    bool liftingBarFromModel = false;
};

namespace {

const char* const titleText = "Grid:";
const char* const gridTypeLabel = "Grid type:";
const char* const cabinetPosLabel = "Cabinet pos.:";
const char* const liftBarPosLabel = "Lift. bar pos.:";
const char* const pickPointsLabel = "Pick points no.:";
const char* const nearestHoleLabel = "Nearest hole:";
const char* const actualAngleLabel = "Actual angle:";
const char* const notApplicable = "---";

// A place code on the grid or the bar as printed; null for a code without a word.
const char* placeText(char code)
{
    switch (code) {
    case 'f': return "front";
    case 'r': return "rear";
    default: return nullptr;
    }
}

// Every grid setting of a group whose grid offers a choice.
template <class Group>
bool readFullGrid(SpeakerGroup& g, GridReading& r)
{
    auto* group = dynamic_cast<Group*>(&g);
    if (group == nullptr)
        return false;
    r.gridType = group->getGridType();
    r.gridPosition = group->getGridPosition();
    r.usingLiftingBar = group->getUsingLiftingBar();
    r.liftingBarPosition = group->getLiftingBarPosition();
    r.pickPointsNo = group->getLiftingBarPickPointsNo();
    r.nearestHole = group->getNearestHole();
    r.actualAngle = group->getActualAngle();
    return true;
}

// Only where the cabinets hang.
template <class Group>
bool readGridPosition(SpeakerGroup& g, GridReading& r)
{
    auto* group = dynamic_cast<Group*>(&g);
    if (group == nullptr)
        return false;
    r.gridPosition = group->getGridPosition();
    return true;
}

} // namespace

RiggingGridBlockPrnWdg::~RiggingGridBlockPrnWdg() = default;

bool RiggingGridBlockPrnWdg::fullForm() const { return type.fullForm; }

bool riggingGridWords(SpeakerGroup& group, RiggingGridWords& words)
{
    RiggingGridPrnWdg page;
    page.setBoSpeakerGroup(&group);
    const auto* block = dynamic_cast<const RiggingGridBlockPrnWdg*>(page.boundWdg());
    if (block == nullptr)
        return false;
    const auto said = [](const std::string& printed) { return printed == notApplicable ? std::string() : printed; };
    words = {.fullForm = block->fullForm(),
             .gridType = said(block->gridTypeStr),
             .gridPosition = said(block->gridPositionStr),
             .liftingBarPosition = said(block->liftBarPositionStr),
             .pickPointsNo = said(block->pickPointsNoStr),
             .nearestHole = said(block->nearestHoleStr),
             .actualAngle = said(block->actualAngleStr)};
    return true;
}

void RiggingGridBlockPrnWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    GridReading r;
    if (group == nullptr || !type.read(*group, r))
        return;
    if (type.fullForm) {
        if (r.gridType == 'c')
            gridTypeStr = "Combination grid";
        else if (r.gridType == 'l' && type.knowsLowCostGrid)
            gridTypeStr = "Low cost grid";
        else if (r.gridType == 'n')
            gridTypeStr = type.ownGridText;
    }
    if (const char* place = placeText(r.gridPosition))
        gridPositionStr = place;
    if (!type.fullForm)
        return;
    if (type.liftingBarFromModel && r.usingLiftingBar) {
        if (const char* place = placeText(r.liftingBarPosition))
            liftBarPositionStr = place;
        pickPointsNoStr = convInt2Str(r.pickPointsNo);
    } else {
        liftBarPositionStr = notApplicable;
        pickPointsNoStr = notApplicable;
    }
    // The model's -1: no hole was sought or none lies near enough.
    if (r.nearestHole < 0) {
        nearestHoleStr = notApplicable;
        actualAngleStr = notApplicable;
    } else {
        nearestHoleStr = convInt2Str(r.nearestHole);
        actualAngleStr = convAng2Str(r.actualAngle);
    }
}

void RiggingGridBlockPrnWdg::measure()
{
    if (type.fullForm)
        measureFramedRows(" PlPick points no.: ", " PlPick points no.: Combination grid ", 7.2,
                          {gridTypeStr, gridPositionStr, liftBarPositionStr, pickPointsNoStr, nearestHoleStr,
                           actualAngleStr});
    else
        measureFramedRows(" PlPick points no.: ", " PlPick points no.: front", 2.2, {gridPositionStr});
}

void RiggingGridBlockPrnWdg::draw()
{
    if (type.fullForm)
        drawFramedRows(titleText, {{gridTypeLabel, gridTypeStr},
                                   {cabinetPosLabel, gridPositionStr},
                                   {liftBarPosLabel, liftBarPositionStr},
                                   {pickPointsLabel, pickPointsNoStr},
                                   {nearestHoleLabel, nearestHoleStr},
                                   {actualAngleLabel, actualAngleStr}});
    else
        drawFramedRows(titleText, {{cabinetPosLabel, gridPositionStr}});
}

HARDCOPY_RIGGING_BLOCK_ROW(Q4NCArrayRiggingGridPrnWdg, .read = readFullGrid<Q4NCSpeakerArray>,
                           .ownGridText = "Q4NC grid", .liftingBarFromModel = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMArrayRiggingGridPrnWdg, .read = readFullGrid<Q4NMSpeakerArray>, .knowsLowCostGrid = true,
                           .ownGridText = "Q4NM grid", .liftingBarFromModel = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDArrayRiggingGridPrnWdg, .read = readFullGrid<Q4NMDSpeakerArray>,
                           .knowsLowCostGrid = true, .ownGridText = "Q4NMD grid", .liftingBarFromModel = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDMixedArrayRiggingGridPrnWdg, .read = readFullGrid<Q4NMDMixedSpeakerArray>,
                           .knowsLowCostGrid = true, .ownGridText = "Q4NMDMixed grid", .liftingBarFromModel = true)
// The Q4NCD types hang from the Q4NC grid.
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDArrayRiggingGridPrnWdg, .read = readFullGrid<Q4NCDSpeakerArray>,
                           .ownGridText = "Q4NC grid", .liftingBarFromModel = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDMixedArrayRiggingGridPrnWdg, .read = readFullGrid<Q4NCDMixedSpeakerArray>,
                           .ownGridText = "Q4NCDMixed grid", .liftingBarFromModel = true)
// Stacks know only 'c' and 'n'.
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMStackRiggingGridPrnWdg, .read = readFullGrid<Q4NMStack>, .ownGridText = "Q4NM grid")
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCStackRiggingGridPrnWdg, .read = readFullGrid<Q4NCStack>, .ownGridText = "Q4NC grid",
                           .liftingBarFromModel = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDStackRiggingGridPrnWdg, .read = readFullGrid<Q4NMDStack>, .ownGridText = "Q4NMD grid")
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDMixedStackRiggingGridPrnWdg, .read = readFullGrid<Q4NMDMixedStack>,
                           .ownGridText = "Q4NMDMixed grid")
// Without a bar of their own these two print "---" there, as the other stacks without one do.
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDStackRiggingGridPrnWdg, .read = readFullGrid<Q4NCDStack>, .ownGridText = "Q4NC grid")
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDMixedStackRiggingGridPrnWdg, .read = readFullGrid<Q4NCDMixedStack>,
                           .ownGridText = "Q4NCDMixed grid")

HARDCOPY_RIGGING_BLOCK_ROW(Q4NArrayRiggingGridPrnWdg, .read = readGridPosition<Q4NSpeakerArray>, .fullForm = false)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NDArrayRiggingGridPrnWdg, .read = readGridPosition<Q4NDSpeakerArray>, .fullForm = false)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NDMixedArrayRiggingGridPrnWdg, .read = readGridPosition<Q4NDMixedSpeakerArray>,
                           .fullForm = false)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NStackRiggingGridPrnWdg, .read = readGridPosition<Q4NStack>, .fullForm = false)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NBArrayRiggingGridPrnWdg, .read = readGridPosition<Q4NBSpeakerArray>, .fullForm = false)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NBDMixedArrayRiggingGridPrnWdg, .read = readGridPosition<Q4NBDMixedSpeakerArray>,
                           .fullForm = false)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NBStackRiggingGridPrnWdg, .read = readGridPosition<Q4NBStack>, .fullForm = false)
