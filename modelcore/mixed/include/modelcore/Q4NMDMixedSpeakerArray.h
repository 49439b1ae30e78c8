#pragma once

#include <modelcore/MixedArrayRules.h>
#include <modelcore/MixedFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <string>

// A flown array of 1 to 16 Q4NM cabinets with up to three Q4NMD down cabinets below them, on the
// Q4NM grid, the KOVA grid or the low-cost frame, optionally through a lifting bar; two arrays may
// share one patch configuration.
class Q4NMDMixedSpeakerArray : public MixedFlownArray<PairedFlownSpeakerArray> {
public:
    // "Q4NMDMixedSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values MixedFlownArray builds this type from. Every cabinet added or removed places the
    // array; the top cabinet and the first down cabinet go back on their rows with each count.
    static constexpr MixedArrayType typeValues{
        .flown = {.className = "Q4NMDMixedSpeakerArray", .initialName = "Q4NM/Q4NMD flown",
                  .patchConfClass = "Q4NMDMixedArrayPatchConf", .cabinet = &Q4NMCabinet::typeValues,
                  .minCabinetsNo = 1, .maxCabinetsNo = 16, .initialCabinetsNo = 12, .initialCovStartBk = 5.0,
                  // Not read: the mixed design below is the type's.
                  .design = {},
                  .rigging = {.frontGrid = eQ4NMGRIDF, .rearGrid = eQ4NMGRIDR, .cabinet = eQ4NM,
                              .rearGridDistance = 0.185},
                  .outline = flown_grid::q4nm},
        .downRun = {.cabinet = &Q4NMDCabinet::typeValues, .element = eQ4NMD, .firstSplayIndex = 1,
                    .placesOnCount = true, .resetsFirstRow = true},
        .startsInManualDesign = true,
        .addsUpperFourthDim = true,
        .placesOnEachCabinet = true,
        .resetsTopCabinetRow = true,
        .design = {.search = &mixed_design::zoneSearch, .usableSteps = 8, .secondZoneStart = 0.5,
                   .forcesFirstDownIndex = true},
        .safety = &mixed_rules::q4nmGridSafety,
        // The local box always shows the own grid, whatever grid the world box shows.
        .localHardware = &q4nmOwnGridCorners,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMDMixedSpeakerArray();

    // Not virtual: the main run here, every cabinet through SpeakerGroup.
    int getCabinetsNo() { return cabinetsNo; }
    int getDownCabinetsNo() { return downCabinetsNo; }

protected:
    FamilyCabinet* newCabinet() override;
    FamilyCabinet* newDownCabinet() override;
};
