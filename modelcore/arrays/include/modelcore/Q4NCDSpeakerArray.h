#pragma once

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/Q4NCDCabinet.h>

#include <libxml/tree.h>

#include <string>

class Q4NCDArrayPatchConf;

// A flown down-fill array of 1 to 4 Q4NCD cabinets on the Q4NC flying grid, optionally through a
// lifting bar; aimed by its tilt alone, its bottom cabinet optionally attenuated.
class Q4NCDSpeakerArray : public DownFillSpeakerArray<LiftingBarFlownArray> {
public:
    // "Q4NCDSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    static constexpr int initialCabinetsNo = 2;
    static constexpr int minCabinetsNo = 1;
    static constexpr int maxCabinetsNo = 4;

    // The values FlownSpeakerArray builds this type from. The grid without lifting bar; the bar and
    // the KOVA grid join as for the Q4NC array.
    static constexpr FlownArrayType typeValues{
        .className = "Q4NCDSpeakerArray", .initialName = "Q4NCD flown", .patchConfClass = "Q4NCDArrayPatchConf",
        .cabinet = &Q4NCDCabinet::typeValues,
        .minCabinetsNo = minCabinetsNo, .maxCabinetsNo = maxCabinetsNo, .initialCabinetsNo = initialCabinetsNo,
        .initialCovStartBk = 5.0,
        // Not used: the type aims by its tilt.
        .design = {.usableSteps = Q4NCDCabinet::SplayAngleTableLength},
        .rigging = {.frontGrid = eQ4NCGRIDF, .rearGrid = eQ4NCGRIDR, .cabinet = eQ4NCD, .rearGridDistance = 0.25},
        .outline = flown_grid::q4nc,
    };

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCDSpeakerArray();

    // The own configuration as its class.
    Q4NCDArrayPatchConf* q4ncdPatchConf() const;

    // A rigging code the calculator can not take fails with ProjectLoadE, as every bad value does.
    void loadFromXml(xmlNode* node) override;
    // The box in the array's own frame; all zeros without cabinets.
    void getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                               double& zMax) override;

protected:
    FamilyCabinet* newCabinet() override;
    // The flown row stored behind the count (6.17 degrees).
    int topCabinetSplayIndex() const override;
};
