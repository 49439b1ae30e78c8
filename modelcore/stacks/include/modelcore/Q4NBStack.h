#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NBCabinet.h>

#include <string>

// A ground stack of one to six Orrowin cabinets on the Q4N grid: the Q4NC/Q4NCD stack's values with
// a straight column on the grid, the Q4N grid's thresholds and region, and no grid type of its own.
class Q4NBStack : public GroundStack {
public:
    // "Q4NBStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NBStack", .initialName = "Orrowin stack", .patchConfClass = "Q4NBStackPatchConf",
        .cabinet = &Q4NBCabinet::typeValues, .maxCabinetsNo = 6, .initialCabinetsNo = 6,
        .initialCovStart = 2.0, .initialCovStop = 90.0, .initialZ = 12.0, .levelsTiltOnInit = true,
        // Every reference point 0.3521 behind and 0.2751 above the bottom front corner.
        .stacking = {.mainOffset = 0.2751, .zShift = 0.125},
        // No resting row; the tilt is kept; no index above 6 (7.5 degrees).
        .aiming = {.thresholds = stack_aim::q4n, .topCap = 6},
        // The mass as the calculator gives it; the array angle the bottom cabinet's, unrounded.
        .safety = {.mainElement = eQ4N,
                   .limits = {.front = 0.18171, .rear = -1.0286, .keepsLimitsApart = true, .meetingPoint = -0.1208675},
                   .asksWeakElements = true},
        .frameCorners = &stack_rules::q4nGridCorners,
        // Only the grid it stands on: it saves and reads no grid type.
        .gridTypes = "n",
        .file = {.subHeightAfterMinHeight = true, .afterCabinetsNo = StackType::ProjectFile::AfterCabinetsNo::runs,
                 .copyLevelsTilt = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NBStack();

protected:
    FamilyCabinet* newCabinet() override;
};
