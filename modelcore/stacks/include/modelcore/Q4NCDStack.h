#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCDMixedStack.h>

#include <string>

// A ground stack of one to three Q4NCD cabinets on the Q4NC grid or its KOVA grid: the Q4NC/Q4NCD
// stack's values without the Q4NC run, its bottom cabinet attenuated and the cabinets above it
// straight.
class Q4NCDStack : public GroundStack {
public:
    // "Q4NCDStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NCDStack", .initialName = "Q4NCD stack", .patchConfClass = "Q4NCDStackPatchConf",
        .cabinet = &Q4NCDCabinet::typeValues, .maxCabinetsNo = 3, .initialCabinetsNo = 2,
        .initialCovStart = 2.0, .initialCovStop = 90.0, .initialZ = 12.0, .levelsTiltOnInit = true,
        .attenuatesBottom = true,
        // No correction of the reference point and no setback; the geometry refreshed once.
        .stacking = {.mainOffset = 0.456 - 0.2054, .xShift = -0.01, .zShift = 0.11 + 0.04, .placesOnce = true},
        // The cabinets above the bottom stand at row 0 (20 degrees): no search.
        .aiming = {.thresholds = stack_aim::q4nc, .aboveBottom = StackType::Aiming::AboveBottom::straightOnLevel},
        // No grid element: the chain starts with the top cabinet.
        .safety = {.mainElement = eQ4NCD, .downElement = eQ4NCD, .massAdded = 45.0,
                   .limits = Q4NCDMixedStack::regionLimits, .arrayAngle = StackType::Safety::ArrayAngle::quarterDegreeTilt,
                   .asksWeakElements = true},
        .frameCorners = &stack_rules::q4ncdStackCorners,
        .file = {.subHeightAfterMinHeight = true,
                 .afterCabinetsNo = StackType::ProjectFile::AfterCabinetsNo::attenuationAfterTilt,
                 .readsTilt = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCDStack();

    // Not virtual, hiding the group's: without the group's patch-view refreshes.
    void selectThis() { selectQuietly(); }
    void unselectThis() { unselectQuietly(); }

protected:
    FamilyCabinet* newCabinet() override;
};
