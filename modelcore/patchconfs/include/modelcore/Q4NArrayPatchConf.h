#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4N flown array.
class Q4NArrayPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    static constexpr PatchConfType typeValues{
        .className = "Q4NArrayPatchConf", .linkableGroupClass = "Q4NSpeakerArray",
        .preDefFile = "Q4NArrayPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Q4N ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .wiring = PatchConfType::Wiring::SixChannels,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NArrayPatchConf(); }

    Q4NArrayPatchConf() : ThreeRackPatchConf(typeValues) {}
};
