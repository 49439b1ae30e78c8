#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NCDMixedPatchConf.h>

#include <string>

// The patch configuration of a Q4NC flown array with Q4NCD cabinets.
class Q4NCDMixedArrayPatchConf : public Q4NCDMixedPatchConf {
public:
    // "Q4NCDMixedArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values Q4NCDMixedPatchConf builds this type from.
    // The channel-definition files are named the other way round from the state they serve.
    static constexpr PatchConfType typeValues{
        .className = "Q4NCDMixedArrayPatchConf", .linkableGroupClass = "Q4NCDMixedSpeakerArray",
        .preDefFile = "Q4NCArrayPatchConfPreDef.xml",
        .inputLevel = 10.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::highLowCurvature,
        .name = &patchconfrules::q4ncName, .nameWord = "Q4NC/4Q4NCD ",
        .channelDefs = PatchConfType::ChannelDefs::ByRequestedCount,
        .channelDefFile = "Q4NCDMixedAltConfChannelDef.xml",
        .sectionRows = &section_rows::q4nc,
        .downRun = {.preDefFile = "Q4NCDArrayPatchConfPreDefCtrl1.xml"},
        .alternative = {.preDefFile = "Q4NC_DAltArrayPatchConfPreDef.xml",
                         .channelDefFile = "Q4NCDMixedPatchConfChannelDef.xml", .nameWord = "Q4NC/Q4NC Q4NCD "},
        .servedControllers = 3, .storedControllerOffset = 1, .takesMissingDefinition = false,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NCDMixedArrayPatchConf(); }

    Q4NCDMixedArrayPatchConf() : Q4NCDMixedPatchConf(typeValues) {}
};
