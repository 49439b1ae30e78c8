#pragma once

#include <hardcopy/RiggingBlockPrnWdg.h>

#include <string>

// What differs between the boundaries blocks of the group classes (only the class printed); one
// constant row per class, in the source.
struct SpkBoundariesBlockType;

// The vertical extent of one speaker group, framed under "Bounds:": the highest and the lowest
// point of its cabinets, its grid and its frame's origin, in venue heights.
class SpkBoundariesBlockPrnWdg : public RiggingBlockPrnWdg<SpkBoundariesSpecPrnWdgBase, SpkBoundariesBlockType> {
public:
    ~SpkBoundariesBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    std::string highestPointStr;
    std::string lowestPointStr;

protected:
    using RiggingBlockPrnWdg::RiggingBlockPrnWdg;
};

// One of each type of the list of group types.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                             \
    HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Code##Kind##SpkBoundariesPrnWdg, Model)
#include <modelcore/GroupTypes.def>
