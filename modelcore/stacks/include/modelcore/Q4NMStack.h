#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NMCabinet.h>

#include <string>

// A ground stack of one to six Q4NM cabinets on the Q4NM grid or the Q4NC-type grid; two stacks
// may share one patch configuration.
class Q4NMStack : public GroundStack {
public:
    // "Q4NMStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NMStack", .initialName = "Q4NM stack", .patchConfClass = "Q4NMStackPatchConf",
        .cabinet = &Q4NMCabinet::typeValues, .maxCabinetsNo = 6, .initialCabinetsNo = 6,
        .initialCovStart = 1.0, .initialCovStop = 30.0, .startsInManualDesign = true, .levelsTiltOnInit = true,
        .sharesPatchConf = true,
        .stacking = {.mainOffset = 0.14435, .zShift = 0.076, .placesOnce = true},
        .aiming = {.thresholds = stack_aim::q4nm, .topCap = 7},
        .safety = {.mainElement = eQ4NM, .support = asSTACK, .massAdded = 40.0,
                   .limits = {.front = 0.135, .rear = -0.615, .keepsLimitsApart = true, .meetingPoint = -0.24},
                   .rearShift = 0.19},
        .frameCorners = &stack_rules::q4nmStackCorners,
        .file = {.subHeightAfterMinHeight = true, .readsTilt = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMStack();

protected:
    FamilyCabinet* newCabinet() override;
};
