#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <string>

// A ground stack of one to five Q4NM cabinets standing on one Q4NMD cabinet, which sits on the
// stack grid; two stacks may share one patch configuration.
class Q4NMDMixedStack : public GroundStack {
public:
    // "Q4NMDMixedStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NMDMixedStack", .initialName = "Q4NM/Q4NMD stack",
        .patchConfClass = "Q4NMDMixedStackPatchConf", .cabinet = &Q4NMCabinet::typeValues,
        .maxCabinetsNo = 5, .initialCabinetsNo = 5,
        .downRun = {.cabinet = &Q4NMDCabinet::typeValues, .cabinetsNo = 1, .firstSplayIndex = 1, .placesOnCount = true},
        .initialCovStart = 1.0, .initialCovStop = 30.0, .startsInManualDesign = true, .initialZ = 12.0,
        .levelsTiltOnInit = true, .resetsTopCabinetRow = true, .sharesPatchConf = true,
        // Placed from the Q4NMD cabinet's bottom front corner; each depth takes the fourth dimension
        // of the cabinet above.
        .stacking = {.mainOffset = 0.14435, .downOffset = 0.167, .xShift = -0.01, .zShift = 0.065,
                     .addsUpperFourthDim = true, .placesOnce = true},
        // The Q4NM cabinet resting on the Q4NMD cabinet starts on its stacked row 8.
        .aiming = {.thresholds = stack_aim::q4nmd, .topCap = 7, .restingIndex = 8},
        .bottomFaceOffset = 10.0,
        .safety = {.mainElement = eQ4NM, .downElement = eQ4NMD, .massAdded = 40.0,
                   .limits = {.front = 0.165, .rear = -0.595},
                   .arrayAngle = StackType::Safety::ArrayAngle::bottomSplay, .asksWeakElements = true},
        .frameCorners = &stack_rules::q4nmdMixedStackCorners,
        .localFrameCorners = &stack_rules::q4nmdMixedStackLocalCorners,
        .file = {.subHeightAfterMinHeight = true, .afterCabinetsNo = StackType::ProjectFile::AfterCabinetsNo::runs,
                 .readsTilt = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMDMixedStack();

    // Not virtual: the main run here, every cabinet through SpeakerGroup.
    int getCabinetsNo() { return cabinetsNo; }
    int getDownCabinetsNo() { return downCabinetsNo; }

protected:
    FamilyCabinet* newCabinet() override;
    FamilyCabinet* newDownCabinet() override;
};
