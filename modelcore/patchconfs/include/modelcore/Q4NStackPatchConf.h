#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4N ground stack.
class Q4NStackPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    // The stack has factory configurations of its own and shares the array's channel definitions.
    static constexpr PatchConfType typeValues{
        .className = "Q4NStackPatchConf", .linkableGroupClass = "Q4NStack",
        .preDefFile = "Q4NStackPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Q4N ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .wiring = PatchConfType::Wiring::SixChannels,
        .groupWord = "Stack",
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NStackPatchConf(); }

    Q4NStackPatchConf() : ThreeRackPatchConf(typeValues) {}
};
