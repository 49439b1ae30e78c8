#pragma once

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NMDCabinet.h>

#include <string>

// A flown down-fill array of 1 to 7 Q4NMD cabinets, rigged and paired as the Q4NM array; its
// bottom cabinet's HF section optionally attenuated, aimed by its tilt alone.
class Q4NMDSpeakerArray : public DownFillSpeakerArray<PairedFlownSpeakerArray> {
public:
    // "Q4NMDSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;

    // The values FlownSpeakerArray builds this type from. The top cabinet hangs at a fixed -10.75
    // degrees in the chain; a bar at the rear shifts the centre of gravity too.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NMDSpeakerArray", .initialName = "Q4NMD flown", .patchConfClass = "Q4NMDArrayPatchConf",
        .cabinet = &Q4NMDCabinet::typeValues,
        .minCabinetsNo = 1, .maxCabinetsNo = 7, .initialCabinetsNo = 2, .initialCovStartBk = 5.0,
        .design = {.usableSteps = Q4NMDCabinet::SplayAngleTableLength},
        .straightensBeforeSearch = true,
        .rigging = {.frontGrid = eQ4NMGRIDF, .rearGrid = eQ4NMGRIDR, .cabinet = eQ4NMD, .rearGridDistance = 0.185,
                    .topCabinetAngle = -10.75, .rearBarShiftsCog = true},
        .outline = flown_grid::q4nm,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMDSpeakerArray();

    // Each cabinet below the top one sits the upper cabinet's fourth dimension further back.
    void tmxVect() override;

protected:
    FamilyCabinet* newCabinet() override;
};
