#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NC ground stack.
class Q4NCStackPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NCStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    static constexpr PatchConfType typeValues{
        .className = "Q4NCStackPatchConf", .linkableGroupClass = "Q4NCStack",
        .preDefFile = "Q4NCStackPatchConfPreDef.xml",
        .inputLevel = 10.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::highLowCurvature,
        .name = &patchconfrules::q4ncName, .nameWord = "Q4NC ",
        .channelDefs = PatchConfType::ChannelDefs::ByRequestedCount, .channelDefFile = "Q4NCPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4nc,
        .wiring = PatchConfType::Wiring::SixChannels,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NCStackPatchConf(); }

    Q4NCStackPatchConf() : ThreeRackPatchConf(typeValues) {}
};
