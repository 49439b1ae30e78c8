#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4ND flown array.
class Q4NDArrayPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NDArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    static constexpr PatchConfType typeValues{
        .className = "Q4NDArrayPatchConf", .linkableGroupClass = "Q4NDSpeakerArray",
        .preDefFile = "Q4NDArrayPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Q4ND ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NDPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .wiring = PatchConfType::Wiring::ThreeChannels,
        .loadFailure = patchconf_texts::loadFailureSpelt,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NDArrayPatchConf(); }

    Q4NDArrayPatchConf() : ThreeRackPatchConf(typeValues) {}
};
