#pragma once

#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NMCabinet.h>

#include <string>

// A flown array of 1 to 16 Q4NM cabinets on its own grid, the KOVA grid or the low-cost frame,
// optionally through a lifting bar; two small ones may share one patch configuration.
class Q4NMSpeakerArray : public PairedFlownSpeakerArray {
public:
    // "Q4NMSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values FlownSpeakerArray builds this type from. The own grid without lifting bar; the
    // type adds the bar, the KOVA grid and the frame.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NMSpeakerArray", .initialName = "Q4NM flown", .patchConfClass = "Q4NMArrayPatchConf",
        .cabinet = &Q4NMCabinet::typeValues,
        .minCabinetsNo = 1, .maxCabinetsNo = 16, .initialCabinetsNo = 12, .initialCovStartBk = 5.0,
        // The Q4NC's design.
        .design = {.usableSteps = Q4NMCabinet::SplayAngleTableLength},
        .straightensBeforeSearch = true,
        .rigging = {.frontGrid = eQ4NMGRIDF, .rearGrid = eQ4NMGRIDR, .cabinet = eQ4NM, .rearGridDistance = 0.185},
        .outline = flown_grid::q4nm,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMSpeakerArray();

protected:
    FamilyCabinet* newCabinet() override;
};
