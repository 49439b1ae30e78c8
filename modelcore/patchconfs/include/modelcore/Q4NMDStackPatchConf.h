#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NMTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NMD ground stack, or of two small ones sharing it.
class Q4NMDStackPatchConf : public Q4NMTypePatchConf {
public:
    // "Q4NMDStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values Q4NMTypePatchConf builds this type from.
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

    Q4NMDStackPatchConf() : Q4NMTypePatchConf(typeValues) {}
};
