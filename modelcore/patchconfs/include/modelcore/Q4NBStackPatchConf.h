#pragma once

#include <modelcore/PatchConfRules.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NB ground stack.
class Q4NBStackPatchConf : public ThreeRackPatchConf {
public:
    // "Q4NBStackPatchConf": the factory key and the project file's "Type".
    static std::string classType;
    // The values ThreeRackPatchConf builds this type from.
    // Its own factory configurations, the array's channel definitions; each group's HF amplifier
    // also feeds the further HF sections of its cabinets.
    static constexpr PatchConfType typeValues{
        .className = "Q4NBStackPatchConf", .linkableGroupClass = "Q4NBStack",
        .preDefFile = "Q4NBStackPatchConfPreDef.xml",
        .inputLevel = 15.0, .rack = rack_layout::threeRacks,
        .modNo = &patchconfrules::evenAtLeastFour, .curvature = &patchconfrules::straightOrCurved,
        .name = &patchconfrules::q4nName, .nameWord = "Orrowin ",
        .channelDefs = PatchConfType::ChannelDefs::ByServedCabinets, .channelDefFile = "Q4NBPatchConfChannelDef.xml",
        .fallbackChannelDefFile = "DefaultPatchConfChannelDef.xml",
        .sectionRows = &section_rows::q4n,
        .wiring = PatchConfType::Wiring::SixChannels,
        .groupWord = "Stack",
        .feedsFurtherHfSections = true,
    };

    static std::string& getCreateType() { return classType; }
    // A new configuration serving no group yet; owned by the caller.
    static PatchConf* create() { return new Q4NBStackPatchConf(); }

    Q4NBStackPatchConf() : ThreeRackPatchConf(typeValues) {}
};
