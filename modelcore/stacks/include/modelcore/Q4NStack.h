#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NCabinet.h>

#include <string>

// A ground stack of one to six Q4N cabinets on the Q4N stack grid.
class Q4NStack : public GroundStack {
public:
    // "Q4NStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    static constexpr StackType typeValues{
        .className = "Q4NStack", .initialName = "Q4N stack", .patchConfClass = "Q4NStackPatchConf",
        .cabinet = &Q4NCabinet::typeValues, .maxCabinetsNo = 6, .initialCabinetsNo = 6,
        .initialCovStart = 2.0, .initialCovStop = 90.0, .levelsTiltOnInit = true,
        .highlightsOnlyWhenSelected = true,
        .stacking = {.mainOffset = 0.2751, .zShift = 0.125},
        .aiming = {.thresholds = stack_aim::q4n, .topCap = 6},
        .safety = {.mainElement = eQ4N, .limits = {.front = 0.18171, .rear = -1.0286}, .rearShift = 0.2401},
        .frameCorners = &stack_rules::q4nGridCorners,
        // The Q4N stands on its own grid only.
        .gridTypes = "n",
        .file = {.afterCabinetsNo = StackType::ProjectFile::AfterCabinetsNo::runs, .copyLevelsTilt = true,
                 .copySubHeightAlone = true},
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NStack();

protected:
    FamilyCabinet* newCabinet() override;
};
