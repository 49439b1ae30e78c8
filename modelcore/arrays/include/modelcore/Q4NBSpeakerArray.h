#pragma once

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Q4NBCabinet.h>

#include <string>

// A flown line array of 1 to 16 Q4NB cabinets hanging from the Q4N flying grid, without lifting
// bar or automatic attenuation; the grid hangs from its front or rear pick point.
class Q4NBSpeakerArray : public FlownSpeakerArray {
public:
    // "Q4NBSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values FlownSpeakerArray builds this type from. Highlighted by a count change only when
    // selected; the shared group attributes are read before the type's own.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NBSpeakerArray", .initialName = "Orrowin flown", .patchConfClass = "Q4NBArrayPatchConf",
        .cabinet = &Q4NBCabinet::typeValues,
        .minCabinetsNo = 1, .maxCabinetsNo = 16, .initialCabinetsNo = 12, .initialCovStartBk = 0.0,
        // The Q4N design (first zone down to the bottom cabinet) with zones that close faster.
        .design = {.usableSteps = Q4NBCabinet::SplayAngleTableLength, .zoneStepBonus = 2, .secondZoneStart = 1.0},
        .straightensBeforeSearch = true,
        .highlightsOnlyWhenSelected = true,
        .sharedAttributesFirst = true,
        .rigging = {.frontGrid = eQ4NGRIDF, .rearGrid = eQ4NGRIDR, .cabinet = eQ4N, .rearGridDistance = 0.2404},
        .outline = flown_grid::q4n,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NBSpeakerArray();

protected:
    FamilyCabinet* newCabinet() override;
};
