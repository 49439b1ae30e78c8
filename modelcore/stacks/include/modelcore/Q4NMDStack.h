#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NMDCabinet.h>

#include <string>

// A ground stack of one to three Q4NMD cabinets; two stacks may share one patch configuration.
class Q4NMDStack : public GroundStack {
public:
    // "Q4NMDStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NMDStack", .initialName = "Q4NMD stack", .patchConfClass = "Q4NMDStackPatchConf",
        .cabinet = &Q4NMDCabinet::typeValues, .maxCabinetsNo = 3, .initialCabinetsNo = 2, .clampsCabinetsNo = true,
        .initialCovStart = 2.0, .initialCovStop = 90.0, .startsInManualDesign = true, .levelsTiltOnInit = true,
        .sharesPatchConf = true,
        .stacking = {.mainOffset = 0.167, .xShift = -0.01, .zShift = 0.075, .placesOnce = true},
        // The cabinets above the bottom stand straight: no search.
        .aiming = {.thresholds = stack_aim::q4nmd, .aboveBottom = StackType::Aiming::AboveBottom::straightOnLevel},
        // The calculator is not asked for the mass: 30 kg a cabinet and 40 for the grid.
        .safety = {.mainElement = eQ4NMD, .asksCalculatorMass = false, .massPerCabinet = 30.0, .massAdded = 40.0,
                   .limits = {.front = 0.135, .rear = -0.615, .keepsLimitsApart = true, .meetingPoint = -0.24},
                   .rearShift = 0.185},
        .frameCorners = &stack_rules::q4nmdStackCorners,
        .file = {.readsTilt = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMDStack();

protected:
    FamilyCabinet* newCabinet() override;
};
