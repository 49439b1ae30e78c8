#pragma once

#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/Q4NCCabinet.h>

#include <string>

class Q4NCArrayPatchConf;

// A flown array of 1 to 16 Q4NC cabinets hanging from a flying grid, optionally through a
// lifting bar; the fullest of the family's plain flown arrays.
class Q4NCSpeakerArray : public LiftingBarFlownArray {
public:
    // "Q4NCSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The cabinet count a fresh array gets, and the range setCabinetsNo accepts.
    static constexpr int initialCabinetsNo = 12;
    static constexpr int minCabinetsNo = 1;
    static constexpr int maxCabinetsNo = 16;

    // The values FlownSpeakerArray builds this type from. The grid without lifting bar; the
    // lifting-bar arrays add the bar and the grid types to the chain and the outline.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NCSpeakerArray", .initialName = "Q4NC flown", .patchConfClass = "Q4NCArrayPatchConf",
        .cabinet = &Q4NCCabinet::typeValues,
        .minCabinetsNo = minCabinetsNo, .maxCabinetsNo = maxCabinetsNo, .initialCabinetsNo = initialCabinetsNo,
        .initialCovStartBk = 5.0,
        .design = {.usableSteps = Q4NCCabinet::SplayAngleTableLength},
        .straightensBeforeSearch = true,
        .rigging = {.frontGrid = eQ4NCGRIDF, .rearGrid = eQ4NCGRIDR, .cabinet = eQ4NC, .rearGridDistance = 0.25},
        .outline = flown_grid::q4nc,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCSpeakerArray();

    // The own configuration as its class.
    Q4NCArrayPatchConf* q4ncPatchConf() const;

protected:
    FamilyCabinet* newCabinet() override;
};
