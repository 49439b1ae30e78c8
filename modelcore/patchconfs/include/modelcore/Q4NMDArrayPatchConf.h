#pragma once

#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

// The patch configuration of a Q4NMD flown array, or of two small ones sharing it.
class Q4NMDArrayPatchConf : public OneRackPatchConf {
public:
    // "Q4NMDArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values OneRackPatchConf builds this type from.
    // Each length has its own tuning: the module number is the cabinet count.
    static constexpr PatchConfType typeValues{
        .className = "Q4NMDArrayPatchConf", .linkableGroupClass = "Q4NMDSpeakerArray",
        .preDefFile = "Q4NMDArrayPatchConfPreDef.xml",
        .inputLevel = 8.0, .rack = rack_layout::oneRackFourGroups,
        .modNo = &patchconfrules::cabinetCount, .curvature = &patchconfrules::smallCabinetCurvature,
        .name = &patchconfrules::q4nmName, .nameWord = "Q4NMD ",
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NMDArrayPatchConf(); }

    Q4NMDArrayPatchConf() : OneRackPatchConf(typeValues) {}
    // Controller 0: LF 0 and HF 1 feed the first array, LF 2 and HF 3 the second one sharing the
    // configuration; in single patch mode as the Q4NM. Each pair is made once per cabinet it feeds.
    void makeDefaultCtrlConnection() override;
};
