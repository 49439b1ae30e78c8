#pragma once

#include <modelcore/SplDistribution3DBase.h>

#include <orbscene/Entity.h>

class SpeakerGroup;

// The SPL on the vertical plane through one speaker group along its aiming; hangs in the
// group's tilt frame.
class VerticalSplDist : public SplDistribution3DBase, public Entity {
public:
    // The group the plane goes through; not owned.
    SpeakerGroup* spkGroup = nullptr;

    explicit VerticalSplDist(SpeakerGroup* group);
    ~VerticalSplDist() override = default;

    // Turns the plane to the group's aiming; nothing while there is no plane object.
    void align();
};
