#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NCD flown array.
class Q4NCDArrayPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NCDArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    // The factory tunes this type once, whatever its length: the module number is always 4.
    static constexpr PatchConfType typeValues{
        .className = "Q4NCDArrayPatchConf", .linkableGroupClass = "Q4NCDSpeakerArray",
        .preDefFile = "Q4NCDArrayPatchConfPreDef.xml",
        .inputLevel = 10.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::alwaysFour, .curvature = &patchconfrules::highLowCurvature,
        .name = &patchconfrules::q4ncName, .nameWord = "Q4NCD ",
        .channelDefs = PatchConfType::ChannelDefs::ByRequestedCount, .channelDefFile = "Q4NCPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4nc,
        .wiring = PatchConfType::Wiring::ThreeChannels,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NCDArrayPatchConf(); }

    Q4NCDArrayPatchConf() : ThreeRackPatchConf(typeValues) {}
};
