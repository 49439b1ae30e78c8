#pragma once

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Q4NDCabinet.h>

#include <string>

// A flown down-fill array of 1 to 7 Q4ND cabinets on the Q4N grid (a position only, no grid type
// or lifting bar); its bottom cabinet's HF and MF sections optionally attenuated.
class Q4NDSpeakerArray : public DownFillSpeakerArray<FlownSpeakerArray> {
public:
    // "Q4NDSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values FlownSpeakerArray builds this type from. setCabinetsNo highlights the array only
    // while it is the selected one.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NDSpeakerArray", .initialName = "Q4ND flown", .patchConfClass = "Q4NDArrayPatchConf",
        .cabinet = &Q4NDCabinet::typeValues,
        .minCabinetsNo = 1, .maxCabinetsNo = 7, .initialCabinetsNo = 3, .initialCovStartBk = 5.0,
        .design = {.usableSteps = Q4NDCabinet::SplayAngleTableLength},
        .straightensBeforeSearch = true,
        .highlightsOnlyWhenSelected = true,
        .rigging = {.frontGrid = eQ4NGRIDF, .rearGrid = eQ4NGRIDR, .cabinet = eQ4NDF, .rearGridDistance = 0.2404,
                    .topCabinetAngle = -10.0},
        .outline = flown_grid::q4n,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    // Its safety runs on the Q4N grid by position with one Q4ND element per cabinet, the top one at
    // a fixed -10 degrees (the table's topCabinetAngle); the lifting-bar read-outs stay.
    Q4NDSpeakerArray();

protected:
    FamilyCabinet* newCabinet() override;
};
