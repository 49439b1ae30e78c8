#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NMDMixedPatchConf.h>

#include <string>

// The patch configuration of a Q4NM flown array with Q4NMD down cabinets, or of two small ones
// sharing it.
class Q4NMDMixedArrayPatchConf : public Q4NMDMixedPatchConf {
public:
    // "Q4NMDMixedArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values Q4NMDMixedPatchConf builds this type from.
    // The one type of its shape with channel definitions: one neutral definition for every channel,
    // and sections told by the LF and HF amplifiers a channel feeds and by the Q4N crossover rows.
    static constexpr PatchConfType typeValues{
        .className = "Q4NMDMixedArrayPatchConf", .linkableGroupClass = "Q4NMDMixedSpeakerArray",
        .preDefFile = "Q4NMDMixedArrayPatchConfPreDef.xml",
        .inputLevel = 8.0, .rack = rack_layout::oneRack,
        .modNo = &patchconfrules::evenTenSkipped, .curvature = &patchconfrules::smallCabinetCurvature,
        .name = &patchconfrules::q4nmName, .nameWord = "Q4NM Q4NMD ",
        .channelDefs = PatchConfType::ChannelDefs::OneNeutral, .channelDefFile = "Q4NMDMixedPatchConfChannelDef_2.xml",
        .sectionRows = &section_rows::q4n,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NMDMixedArrayPatchConf(); }

    Q4NMDMixedArrayPatchConf() : Q4NMDMixedPatchConf(typeValues) {}
};
