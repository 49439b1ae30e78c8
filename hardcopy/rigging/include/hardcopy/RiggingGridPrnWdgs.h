#pragma once

#include <hardcopy/RiggingBlockPrnWdg.h>

#include <string>

// What differs between the rigging-grid blocks of the group classes; one constant row per class,
// in the source.
struct RiggingGridBlockType;

// How one speaker group hangs from its grid, framed under "Grid:". The full form (the types with
// a choice of grid) prints the grid type, the cabinets' place on the grid, the lifting bar's place
// and pick points, the nearest lifting-bar hole and the actual angle; the short form only the
// cabinets' place. "---" stands for a value that does not apply.
class RiggingGridBlockPrnWdg : public RiggingBlockPrnWdg<RiggingGridSpecPrnWdgBase, RiggingGridBlockType> {
public:
    ~RiggingGridBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    std::string gridTypeStr;
    std::string gridPositionStr;
    std::string liftBarPositionStr;
    std::string pickPointsNoStr;
    std::string nearestHoleStr;
    std::string actualAngleStr;

    // Whether the class prints the full form.
    bool fullForm() const;

protected:
    using RiggingBlockPrnWdg::RiggingBlockPrnWdg;
};

// A group's grid settings in the words its grid block prints them ("Q4NC grid", "front"; empty where the
// block prints nothing or its "---" for a code), as the rigging page's grid dispatcher binds the block of
// the group's class. False for a group of a class no grid block prints.
struct RiggingGridWords {
    bool fullForm = false;
    std::string gridType;
    std::string gridPosition;
    std::string liftingBarPosition;
    std::string pickPointsNo;
    std::string nearestHole;
    std::string actualAngle;
};
bool riggingGridWords(SpeakerGroup& group, RiggingGridWords& words);

// Full form.
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NCArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NMArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NMDArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NMDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NCDArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NCDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NMStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NCStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NMDStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NMDMixedStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NCDStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NCDMixedStackRiggingGridPrnWdg)
// Short form: the grids without a choice of type or a lifting bar.
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NDArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NBArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NBDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Q4NBStackRiggingGridPrnWdg)
