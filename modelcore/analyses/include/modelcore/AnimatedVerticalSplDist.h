#pragma once

#include <modelcore/AnimationSplDist.h>
#include <modelcore/VerticalSplDist.h>

class SpeakerGroup;
class SplDistributions;

// The SPL of one speaker group on its vertical plane, stepped over frequency.
class AnimatedVerticalSplDist : public AnimationSplDist, public VerticalSplDist {
public:
    AnimatedVerticalSplDist(SpeakerGroup* group, SplDistributions* manager);
    ~AnimatedVerticalSplDist() override = default;

    void clearCurrent() override;
};
