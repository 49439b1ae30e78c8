#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NCDMixedPatchConf.h>

#include <string>

// The patch configuration of a ground stack of Q4NC cabinets on a Q4NCD cabinet.
class Q4NCDMixedStackPatchConf : public Q4NCDMixedPatchConf {
public:
    // "Q4NCDMixedStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values Q4NCDMixedPatchConf builds this type from.
    // The files of the Q4NC flown array with Q4NCD cabinets.
    static constexpr PatchConfType typeValues{
        .className = "Q4NCDMixedStackPatchConf", .linkableGroupClass = "Q4NCDMixedStack",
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
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NCDMixedStackPatchConf(); }

    Q4NCDMixedStackPatchConf() : Q4NCDMixedPatchConf(typeValues) {}
};
