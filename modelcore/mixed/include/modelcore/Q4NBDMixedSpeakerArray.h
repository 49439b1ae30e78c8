#pragma once

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/MixedArrayRules.h>
#include <modelcore/MixedFlownArray.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NDCabinet.h>

#include <string>

// A flown array of 1 to 16 Orrowin (Q4NB) cabinets with up to three Q4ND down cabinets below
// them, on the Q4N flying frame (a position only, no grid type or lifting bar).
class Q4NBDMixedSpeakerArray : public MixedFlownArray<FlownSpeakerArray> {
public:
    // "Q4NBDMixedSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values MixedFlownArray builds this type from. A down-run count places the array; an
    // unchanged main-run count does nothing; the design opens six zones and may raise a single
    // main cabinet; the shared group attributes are read before the type's own.
    static constexpr MixedArrayType typeValues{
        .flown = {.className = "Q4NBDMixedSpeakerArray", .initialName = "Orrowin/Q4ND flown",
                  .patchConfClass = "Q4NBDMixedArrayPatchConf", .cabinet = &Q4NBCabinet::typeValues,
                  .minCabinetsNo = 1, .maxCabinetsNo = 16, .initialCabinetsNo = 12, .initialCovStartBk = 5.0,
                  // Not read: the mixed design below is the type's.
                  .design = {},
                  .sharedAttributesFirst = true,
                  .linkedWording = "already",
                  .rigging = {.frontGrid = eQ4NGRIDF, .rearGrid = eQ4NGRIDR, .cabinet = eQ4N,
                              .rearGridDistance = 0.2404},
                  .outline = flown_grid::q4n},
        .downRun = {.cabinet = &Q4NDCabinet::typeValues, .element = eQ4NDF, .firstSplayIndex = 1,
                    .placesOnCount = true},
        .startsInManualDesign = true,
        .attenuationBeforeCabinetsNo = true,
        .design = {.search = &mixed_design::orrowinZoneSearch, .usableSteps = 7, .smooths = true,
                   .onlyAimsOneCabinet = false, .straightensFirst = true},
        .safety = &mixed_rules::q4nGridSafety,
        .beforePatchCopy = &mixed_rules::copyDelayTracking,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NBDMixedSpeakerArray();

    // Not virtual: the main run here, every cabinet through SpeakerGroup.
    int getCabinetsNo() { return cabinetsNo; }
    int getDownCabinetsNo() { return downCabinetsNo; }

protected:
    FamilyCabinet* newCabinet() override;
    FamilyCabinet* newDownCabinet() override;
};
