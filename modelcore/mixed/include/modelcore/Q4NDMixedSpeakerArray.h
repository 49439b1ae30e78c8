#pragma once

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/MixedArrayRules.h>
#include <modelcore/MixedFlownArray.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>

#include <string>

// A flown array of 1 to 16 Q4N cabinets with up to three Q4ND down cabinets below them, on the
// Q4N grid (a position only, no grid type or lifting bar).
class Q4NDMixedSpeakerArray : public MixedFlownArray<FlownSpeakerArray> {
public:
    // "Q4NDMixedSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values MixedFlownArray builds this type from. The depth vectors take no fourth dimension;
    // the design straightens the main run first, moves its zones by the array's length and smooths.
    static constexpr MixedArrayType typeValues{
        .flown = {.className = "Q4NDMixedSpeakerArray", .initialName = "Q4N/Q4ND flown",
                  .patchConfClass = "Q4NDMixedArrayPatchConf", .cabinet = &Q4NCabinet::typeValues,
                  .minCabinetsNo = 1, .maxCabinetsNo = 16, .initialCabinetsNo = 12, .initialCovStartBk = 5.0,
                  // Not read: the mixed design below is the type's.
                  .design = {},
                  .linkedWording = "already",
                  .rigging = {.frontGrid = eQ4NGRIDF, .rearGrid = eQ4NGRIDR, .cabinet = eQ4N,
                              .rearGridDistance = 0.2404},
                  .outline = flown_grid::q4n},
        .downRun = {.cabinet = &Q4NDCabinet::typeValues, .element = eQ4NDF, .firstSplayIndex = 1},
        .startsInManualDesign = true,
        .attenuationBeforeCabinetsNo = true,
        .design = {.search = &mixed_design::zoneSearch, .usableSteps = 7, .secondZoneStart = 1.0,
                   .zoneStepByLength = true, .smooths = true, .straightensFirst = true},
        .safety = &mixed_rules::q4nGridSafety,
        .beforePatchCopy = &mixed_rules::copyDelayTracking,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NDMixedSpeakerArray();

    // Not virtual: the main run here, every cabinet through SpeakerGroup.
    int getCabinetsNo() { return cabinetsNo; }
    int getDownCabinetsNo() { return downCabinetsNo; }

protected:
    FamilyCabinet* newCabinet() override;
    FamilyCabinet* newDownCabinet() override;
};
