#pragma once

#include <modelcore/GroundStack.h>
#include <modelcore/Q4NCCabinet.h>

#include <string>

// A ground stack of one to six Q4NC cabinets on the Q4NC-type grid, optionally with its lifting bar.
class Q4NCStack : public GroundStack {
public:
    // "Q4NCStack": the factory key and the project file's "Type".
    static std::string classType;

    // The values GroundStack builds this type from.
    // The height of the stack grid the bottom cabinet stands on, metres.
    static constexpr double GRID_HEIGHT = 0.1;

    static constexpr StackType typeValues{
        .className = "Q4NCStack", .initialName = "Q4NC stack", .patchConfClass = "Q4NCStackPatchConf",
        .cabinet = &Q4NCCabinet::typeValues, .maxCabinetsNo = 6, .initialCabinetsNo = 6,
        .initialCovStart = 2.0, .initialCovStop = 90.0,
        .stacking = {.mainOffset = 0.2085, .zShift = GRID_HEIGHT, .placesOnce = true},
        .aiming = {.thresholds = stack_aim::q4nc, .topCap = 7},
        // The grid position moves nothing of the region.
        .safety = {.mainElement = eQ4NC, .massAdded = 45.0, .limits = {.front = 0.1775, .rear = -0.7755}},
        .frameCorners = &stack_rules::q4ncStackCorners,
    };

    static std::string getCreateType() { return classType; }
    // A new stack, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCStack();

    // Not virtual, hiding the group's: the selected cabinet, highlighting, and the stack's
    // configuration selected in the venue's list, without the group's patch-view refreshes.
    void selectThis() { selectQuietly(); }
    void unselectThis() { unselectQuietly(); }

protected:
    FamilyCabinet* newCabinet() override;
};
