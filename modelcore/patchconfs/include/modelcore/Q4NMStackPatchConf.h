#pragma once

#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

// The patch configuration of a Q4NM ground stack, or of two small ones sharing it.
class Q4NMStackPatchConf : public OneRackPatchConf {
public:
    // "Q4NMStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values OneRackPatchConf builds this type from.
    // Unlike the other one-rack types, way 2 reads as unconnected.
    static constexpr PatchConfType typeValues{
        .className = "Q4NMStackPatchConf", .linkableGroupClass = "Q4NMStack",
        .preDefFile = "Q4NMStackPatchConfPreDef.xml",
        .inputLevel = 8.0, .rack = rack_layout::oneRack,
        .modNo = &patchconfrules::evenTenSkipped, .curvature = &patchconfrules::smallCabinetCurvature,
        .name = &patchconfrules::q4nmName, .nameWord = "Q4NM ",
        .loadFailure = patchconf_texts::loadFailureSpelt,
        .way2ReadsUnconnected = true,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NMStackPatchConf(); }

    Q4NMStackPatchConf() : OneRackPatchConf(typeValues) {}
};
