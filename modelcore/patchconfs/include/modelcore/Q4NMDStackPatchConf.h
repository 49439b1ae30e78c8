#pragma once

#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

// The patch configuration of a Q4NMD ground stack, or of two small ones sharing it.
class Q4NMDStackPatchConf : public OneRackPatchConf {
public:
    // "Q4NMDStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values OneRackPatchConf builds this type from.
    // Four groups: the stack holds three cabinets at most.
    static constexpr PatchConfType typeValues{
        .className = "Q4NMDStackPatchConf", .linkableGroupClass = "Q4NMDStack",
        .preDefFile = "Q4NMDStackPatchConfPreDef.xml",
        .inputLevel = 8.0, .rack = rack_layout::oneRackFourGroups,
        .modNo = &patchconfrules::evenTenSkipped, .curvature = &patchconfrules::smallCabinetCurvature,
        .name = &patchconfrules::q4nmName, .nameWord = "Q4NMD ",
        .loadFailure = patchconf_texts::loadFailureSpelt,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NMDStackPatchConf(); }

    Q4NMDStackPatchConf() : OneRackPatchConf(typeValues) {}
};
