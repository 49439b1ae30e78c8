#pragma once

#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/MixedArrayRules.h>
#include <modelcore/MixedFlownArray.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>

#include <string>

class Q4NCDMixedArrayPatchConf;

// A flown array of 1 to 15 Q4NC cabinets with up to three Q4NCD down cabinets below them, on the
// Q4NC or KOVA grid, optionally through a lifting bar; its configuration may drive both runs from
// one controller (the alternative configuration).
class Q4NCDMixedSpeakerArray : public MixedFlownArray<LiftingBarFlownArray> {
public:
    // "Q4NCDMixedSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values MixedFlownArray builds this type from. The Q4NC cabinets hang 5 cm less deep and
    // 2 cm less low than their dimensions say; the design aims 2 m beyond the coverage start with
    // no margin; the box always shows the KOVA-grid rectangle.
    static constexpr MixedArrayType typeValues{
        .flown = {.className = "Q4NCDMixedSpeakerArray", .initialName = "Q4NC/Q4NCD flown",
                  .patchConfClass = "Q4NCDMixedArrayPatchConf", .cabinet = &Q4NCCabinet::typeValues,
                  .minCabinetsNo = 1, .maxCabinetsNo = 15, .initialCabinetsNo = 12, .initialCovStartBk = 5.0,
                  // Not read: the mixed design below is the type's.
                  .design = {},
                  .rigging = {.frontGrid = eQ4NCGRIDF, .rearGrid = eQ4NCGRIDR, .cabinet = eQ4NC,
                              .rearGridDistance = 0.25},
                  .outline = flown_grid::q4nc},
        // The first Q4NCD cabinet keeps the row its constructor gives it.
        .downRun = {.cabinet = &Q4NCDCabinet::typeValues, .element = eQ4NCD, .firstSplayIndex = -1},
        .addsUpperFourthDim = true, .mainDepthTrim = 0.05, .mainDropTrim = 0.02,
        .refreshesUnchangedMainRun = true, .attenuationBeforeCabinetsNo = true,
        .design = {.search = &mixed_design::zoneSearch, .usableSteps = 8, .secondZoneStart = 0.5,
                   .straightensFirst = true, .targetBeyondCovStart = 2.0, .coverageMargin = 0.0},
        .safety = &mixed_rules::q4ncGridSafety,
        .beforePatchCopy = &mixed_rules::copyAltConfigAndDelayTracking,
        .afterPatchCopy = &mixed_rules::copyAltConfig,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCDMixedSpeakerArray();

    // Not virtual: both runs, the size of the own list (always that of the group's).
    int cabinetsSize() { return static_cast<int>(sectionedCabinets.size()); }

    // The runs by cabinet type: the Q4NC run 1 to 15, the Q4NCD run 0 to 3; other counts change
    // nothing.
    void setQ4NCNo(const int n) { setCabinetsNo(n); }
    void setQ4NCDNo(const int n) { setDownCabinetsNo(n); }
    void addQ4NC() { addCabinet(); }
    void removeQ4NC() { removeCabinet(); }
    void addQ4NCD() { addDownCabinet(); }
    void removeQ4NCD() { removeDownCabinet(); }

    // The own configuration as its class.
    Q4NCDMixedArrayPatchConf* q4ncdMixedPatchConf() const;

protected:
    FamilyCabinet* newCabinet() override;
    FamilyCabinet* newDownCabinet() override;
};
