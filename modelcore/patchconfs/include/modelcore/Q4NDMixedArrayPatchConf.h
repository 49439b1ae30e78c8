#pragma once

#include <modelcore/MixedThreeRackPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

// The patch configuration of a Q4N flown array with Q4ND down cabinets.
class Q4NDMixedArrayPatchConf : public MixedThreeRackPatchConf {
public:
    // "Q4NDMixedArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values MixedThreeRackPatchConf builds this type from.
    static constexpr PatchConfType typeValues{
        .className = "Q4NDMixedArrayPatchConf", .linkableGroupClass = "Q4NDMixedSpeakerArray",
        .preDefFile = "Q4NArrayPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Q4N/Q4ND ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .downRun = {.preDefFile = "Q4NDArrayPatchConfPreDefCtrl1.xml", .channelDefFile = "Q4NDPatchConfChannelDef.xml"},
        .servedControllers = 3, .storedControllerOffset = 1, .takesMissingDefinition = false,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NDMixedArrayPatchConf(); }

    Q4NDMixedArrayPatchConf() : MixedThreeRackPatchConf(typeValues) {}

    // The main run's and the down run's loads, which the predefined load makes in turn.
    using MixedThreeRackPatchConf::loadQ4NConfig;
    using MixedThreeRackPatchConf::loadQ4NDConfig;
};
