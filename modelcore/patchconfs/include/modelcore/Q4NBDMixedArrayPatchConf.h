#pragma once

#include <modelcore/MixedThreeRackPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

// The patch configuration of an Orrowin flown array with Q4ND down cabinets.
class Q4NBDMixedArrayPatchConf : public MixedThreeRackPatchConf {
public:
    // "Q4NBDMixedArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values MixedThreeRackPatchConf builds this type from.
    // The Orrowin definitions are tuned by the length of the Orrowin run, the Q4ND ones by the whole
    // array; each group's HF amplifier also feeds the further HF sections of its Orrowin cabinets.
    static constexpr PatchConfType typeValues{
        .className = "Q4NBDMixedArrayPatchConf", .linkableGroupClass = "Q4NBDMixedSpeakerArray",
        .preDefFile = "Q4NBArrayPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Orrowin/Q4ND ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NBPatchConfChannelDef.xml",
        .fallbackChannelDefFile = "DefaultPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .feedsFurtherHfSections = true,
        .downRun = {.preDefFile = "Q4NDArrayPatchConfPreDefCtrl1.xml", .channelDefFile = "Q4NDPatchConfChannelDef.xml",
                    .mainRunDefCount = true},
        .servedControllers = 3, .storedControllerOffset = 1, .takesMissingDefinition = false,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NBDMixedArrayPatchConf(); }

    Q4NBDMixedArrayPatchConf() : MixedThreeRackPatchConf(typeValues) {}

    // The main run's and the down run's loads, which the predefined load makes in turn.
    using MixedThreeRackPatchConf::loadQ4NConfig;
    using MixedThreeRackPatchConf::loadQ4NDConfig;
};
