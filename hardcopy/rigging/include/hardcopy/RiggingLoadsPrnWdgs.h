#pragma once

#include <hardcopy/RiggingBlockPrnWdg.h>

#include <cstdint>
#include <string>

// What differs between the rigging-loads blocks of the group classes; one constant row per class,
// in the source.
struct RiggingLoadsBlockType;

// The outcome of one speaker group's last rigging-safety calculation, framed under "Rigging
// loads": the verdict in the label column ("Safe", "Warning", "Unsafe", else "Unknown"), then for
// a flown array its grid's front and rear pick loads, for a ground stack its horizontal force, and
// for both the centre of gravity's horizontal place and the total mass. The texts are taken when
// the block is bound; a later change of the group shows at the next binding.
class RiggingLoadsBlockPrnWdg : public RiggingBlockPrnWdg<RiggingLoadsSpecPrnWdgBase, RiggingLoadsBlockType> {
public:
    ~RiggingLoadsBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    // Flown arrays.
    std::string frontPickLoadStr;
    std::string rearPickLoadStr;
    // Ground stacks: newtons, or pounds-force in imperial units.
    std::string forceStr;
    std::string centerOfGravityStr;
    std::string totalMassStr;
    // 1 safe, 2 caution, 3 unsafe as read at binding; -1 before.
    std::int32_t safetyLevel = -1;

protected:
    using RiggingBlockPrnWdg::RiggingBlockPrnWdg;
};

// One of each type of the list of group types.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, ...)                                                             \
    HARDCOPY_RIGGING_BLOCK(RiggingLoadsBlockPrnWdg, Code##Kind##RiggingLoadsPrnWdg, Model)
#include <modelcore/GroupTypes.def>
