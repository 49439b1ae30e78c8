#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NMDMixedPatchConf.h>

#include <string>

// The patch configuration of a ground stack of Q4NM cabinets on a Q4NMD cabinet, or of two small
// ones sharing it.
class Q4NMDMixedStackPatchConf : public Q4NMDMixedPatchConf {
public:
    // "Q4NMDMixedStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values Q4NMDMixedPatchConf builds this type from.
    // A cabinet learns its amplifiers only with both an LF and an HF section.
    static constexpr PatchConfType typeValues{
        .className = "Q4NMDMixedStackPatchConf", .linkableGroupClass = "Q4NMDMixedStack",
        .preDefFile = "Q4NMDMixedStackPatchConfPreDef.xml",
        .inputLevel = 8.0, .rack = rack_layout::oneRackFourGroups,
        .modNo = &patchconfrules::evenTenSkipped, .curvature = &patchconfrules::smallCabinetCurvature,
        .name = &patchconfrules::q4nmName, .nameWord = "Q4NM Q4NMD ",
        .linksOnlyTwoWayCabinets = true,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NMDMixedStackPatchConf(); }

    Q4NMDMixedStackPatchConf() : Q4NMDMixedPatchConf(typeValues) {}
};
