#pragma once

#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>

#include <string>

class SplDistributions;

// The SPL over the audience areas stepped over frequency, one frame per step.
class AnimationSplDist : public virtual SplDistributionBase {
public:
    // Row of FreqDistTable: the step between frames.
    int freqDist = 1;
    // Rows of ISO3CenterFreqTable: the first and last frame's frequency.
    int minFreq = 1;
    int maxFreq = 26;
    // The frame shown, counted from 0.
    int visibleFrame = 0;
    int animationSize = 0;

    ~AnimationSplDist() override = default;

    // Needs the acoustic engine; does nothing until the analyses bring it.
    virtual void calculate();
    virtual void clearCurrent();
    virtual std::string getVisibleFrameFreq();

    int getVisibleFrame() const { return visibleFrame; }
    int getAnimationSize() const { return animationSize; }
};

// The animated distribution of a 2D project.
class AnimationSplDist2D : public AnimationSplDist, public SplDistribution2DBase {
public:
    explicit AnimationSplDist2D(SplDistributions* owner);
    ~AnimationSplDist2D() override = default;

    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
};

// The animated distribution of a 3D project.
class AnimationSplDist3D : public AnimationSplDist, public SplDistribution3DBase {
public:
    explicit AnimationSplDist3D(SplDistributions* owner);
    ~AnimationSplDist3D() override = default;
};
