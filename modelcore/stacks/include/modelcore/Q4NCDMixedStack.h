#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/MixedArrayRules.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>

#include <string>

// A ground stack of one to five Q4NC cabinets standing on one Q4NCD cabinet, which sits on the
// Q4NC grid or its KOVA grid. The pattern of the Q4NCD and Orrowin stacks: their rows change only
// values of this one.
class Q4NCDMixedStack : public GroundStack {
public:
    // "Q4NCDMixedStack": the factory key and the project file's "Type".
    static std::string classType;

    // The Q4NC/Q4NCD region, which is the Q4NM grid's: front and rear limits that meet at -0.24.
    static constexpr stack_rules::RegionLimits regionLimits{
        .front = 0.135, .rear = -0.615, .keepsLimitsApart = true, .meetingPoint = -0.24};

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NCDMixedStack", .initialName = "Q4NC/Q4NCD stack",
        .patchConfClass = "Q4NCDMixedStackPatchConf", .cabinet = &Q4NCCabinet::typeValues,
        .maxCabinetsNo = 5, .initialCabinetsNo = 5,
        .downRun = {.cabinet = &Q4NCDCabinet::typeValues, .cabinetsNo = 1, .firstSplayIndex = 0},
        .initialCovStart = 2.0, .initialCovStop = 90.0, .initialZ = 12.0,
        .copyPatchConfFirst = &mixed_rules::copyAltConfigAndDelayTracking,
        .copyPatchConfLast = &mixed_rules::copyAltConfig,
        // A Q4NC cabinet's reference point sits 0.05 further forward and 0.02 higher than its
        // dimensions say; the whole column 0.01 back and 0.15 up on the grid; every placed
        // cabinet refreshes the geometry.
        .stacking = {.mainOffset = 0.3718 - 0.1835 + 0.02, .downOffset = 0.456 - 0.2054, .xShift = -0.01,
                     .zShift = 0.11 + 0.04, .addsUpperFourthDim = true, .mainDepthShift = -0.05},
        // The lowest Q4NC cabinet rests on the Q4NCD cabinet at its row 8 (11.75 degrees).
        .aiming = {.thresholds = stack_aim::q4nc, .aboveBottom = StackType::Aiming::AboveBottom::searchedFromLevel,
                   .topCap = 7, .restingIndex = 8},
        .bottomFaceOffset = 10.0,
        .safety = {.mainElement = eQ4NC, .downElement = eQ4NCD, .massAdded = 45.0, .limits = regionLimits,
                   .arrayAngle = StackType::Safety::ArrayAngle::quarterDegreeTilt, .asksWeakElements = true,
                   .gridElement = &stack_rules::q4ncGridElement,
                   .ownSplayAngles = true},
        .frameCorners = &stack_rules::q4ncdStackCorners,
        .file = {.subHeightAfterMinHeight = true, .afterCabinetsNo = StackType::ProjectFile::AfterCabinetsNo::runs,
                 .readsTilt = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCDMixedStack();

    // The two runs by their cabinets' names.
    void setQ4NCNo(int n) { setCabinetsNo(n); }
    void setQ4NCDNo(int n) { setDownCabinetsNo(n); }
    void addQ4NC() { addCabinet(); }
    void addQ4NCD() { addDownCabinet(); }
    void removeQ4NC() { removeCabinet(); }
    void removeQ4NCD() { removeDownCabinet(); }

    // Not virtual, hiding the group's: without the group's patch-view refreshes.
    void selectThis() { selectQuietly(); }
    void unselectThis() { unselectQuietly(); }

protected:
    FamilyCabinet* newCabinet() override;
    FamilyCabinet* newDownCabinet() override;
};
