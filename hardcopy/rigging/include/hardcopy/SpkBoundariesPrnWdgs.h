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

HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NCArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NMArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NDArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NMDArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NMDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NCDArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NCDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NMStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NCStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NMDStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NMDMixedStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NBArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NBDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NCDStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NCDMixedStackSpkBoundariesPrnWdg)
HARDCOPY_RIGGING_BLOCK(SpkBoundariesBlockPrnWdg, Q4NBStackSpkBoundariesPrnWdg)
