#pragma once

#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

// The patch configuration of a Q4NM flown array, or of two small ones sharing it.
class Q4NMArrayPatchConf : public OneRackPatchConf {
public:
    // "Q4NMArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values OneRackPatchConf builds this type from.
    static constexpr PatchConfType typeValues{
        .className = "Q4NMArrayPatchConf", .linkableGroupClass = "Q4NMSpeakerArray",
        .preDefFile = "Q4NMArrayPatchConfPreDef.xml",
        .inputLevel = 8.0, .rack = rack_layout::oneRack,
        .modNo = &patchconfrules::evenTenSkipped, .curvature = &patchconfrules::smallCabinetCurvature,
        .name = &patchconfrules::q4nmName, .nameWord = "Q4NM ",
        .loadFailure = patchconf_texts::loadFailureSpelt,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NMArrayPatchConf(); }

    Q4NMArrayPatchConf() : OneRackPatchConf(typeValues) {}
};
