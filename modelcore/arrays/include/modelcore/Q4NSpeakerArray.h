#pragma once

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Q4NCabinet.h>

#include <string>

// A flown array of 1 to 16 Q4N cabinets hanging from the Q4N flying grid, without grid-type choice or
// lifting bar; the grid hangs from its front or rear pick point.
class Q4NSpeakerArray : public FlownSpeakerArray {
public:
    // "Q4NSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values FlownSpeakerArray builds this type from. The cabinets keep their indexes until the
    // search's result is applied; a duplicate takes the source's values again after each link.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NSpeakerArray", .initialName = "Q4N flown", .patchConfClass = "Q4NArrayPatchConf",
        .cabinet = &Q4NCabinet::typeValues,
        .minCabinetsNo = 1, .maxCabinetsNo = 16, .initialCabinetsNo = 12, .initialCovStartBk = 5.0,
        // The first zone reaches down to the bottom cabinet.
        .design = {.usableSteps = Q4NCabinet::SplayAngleTableLength, .secondZoneStart = 1.0},
        .recopiesAfterLinking = true,
        .rigging = {.frontGrid = eQ4NGRIDF, .rearGrid = eQ4NGRIDR, .cabinet = eQ4N, .rearGridDistance = 0.185},
        .outline = flown_grid::q4n,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NSpeakerArray();

protected:
    FamilyCabinet* newCabinet() override;
};
