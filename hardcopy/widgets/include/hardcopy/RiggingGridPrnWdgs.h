#pragma once

#include <hardcopy/SpecPrnWdgBases.h>

#include <string>
#include <vector>

// What differs between the rigging-grid blocks of the group classes; one constant row per class,
// in the source.
struct RiggingGridBlockType;

// How one speaker group hangs from its grid, framed under "Grid:". The full form (the types with
// a choice of grid) prints the grid type, the cabinets' place on the grid, the lifting bar's place
// and pick points, the nearest lifting-bar hole and the actual angle; the short form only the
// cabinets' place. "---" stands for a value that does not apply.
class RiggingGridBlockPrnWdg : public RiggingGridSpecPrnWdgBase {
public:
    ~RiggingGridBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    // The widget class's own name ("Q4NCArrayRiggingGridPrnWdg" ...).
    virtual const std::string& getClassType() const = 0;
    const std::string& printedTitle() const { return title; }
    const std::vector<WdgVar>& printedRows() const { return rows; }

    std::string gridTypeStr;
    std::string gridPositionStr;
    std::string liftBarPositionStr;
    std::string pickPointsNoStr;
    std::string nearestHoleStr;
    std::string actualAngleStr;

protected:
    explicit RiggingGridBlockPrnWdg(const RiggingGridBlockType& type) : type(type) {}

private:
    const RiggingGridBlockType& type;
};

#define HARDCOPY_RIGGING_GRID_BLOCK(Name)                                                          \
    class Name : public RiggingGridBlockPrnWdg {                                                   \
    public:                                                                                        \
        static const RiggingGridBlockType& typeValues;                                             \
        static std::string viewTarget;                                                             \
        static std::string classType;                                                              \
        static const std::string& getViewTarget() { return viewTarget; }                           \
        static RiggingGridSpecPrnWdgBase* create() { return new Name(); }                          \
        const std::string& getClassType() const override { return classType; }                    \
        Name() : RiggingGridBlockPrnWdg(typeValues) {}                                             \
        ~Name() override;                                                                          \
    };

// Full form.
HARDCOPY_RIGGING_GRID_BLOCK(Q4NCArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NMArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NMDArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NMDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NCDArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NCDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NMStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NCStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NMDStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NMDMixedStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NCDStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NCDMixedStackRiggingGridPrnWdg)
// Short form: the grids without a choice of type or a lifting bar.
HARDCOPY_RIGGING_GRID_BLOCK(Q4NArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NDArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NStackRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NBArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NBDMixedArrayRiggingGridPrnWdg)
HARDCOPY_RIGGING_GRID_BLOCK(Q4NBStackRiggingGridPrnWdg)

#undef HARDCOPY_RIGGING_GRID_BLOCK
