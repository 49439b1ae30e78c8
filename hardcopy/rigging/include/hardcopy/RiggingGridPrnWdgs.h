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

// One of each type of the list of group types.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                             \
    HARDCOPY_RIGGING_BLOCK(RiggingGridBlockPrnWdg, Code##Kind##RiggingGridPrnWdg, Model)
#include <modelcore/GroupTypes.def>
