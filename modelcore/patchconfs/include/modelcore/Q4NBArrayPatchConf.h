#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NB flown array.
class Q4NBArrayPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NBArrayPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    // Each group's HF amplifier also feeds the further HF sections of its Q4NB cabinets.
    static constexpr PatchConfType typeValues{
        .className = "Q4NBArrayPatchConf", .linkableGroupClass = "Q4NBSpeakerArray",
        .preDefFile = "Q4NBArrayPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Orrowin ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NBPatchConfChannelDef.xml",
        .fallbackChannelDefFile = "DefaultPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .wiring = PatchConfType::Wiring::SixChannels,
        .feedsFurtherHfSections = true,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NBArrayPatchConf(); }

    Q4NBArrayPatchConf() : ThreeRackPatchConf(typeValues) {}
};
