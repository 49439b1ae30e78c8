#pragma once

#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>
#include <modelcore/SplLevels.h>

#include <chartgen/GraphTexture.h>
#include <chartgen/Spl2dGraph.h>

#include <string>
#include <vector>

class AnalysisProgress;
class SplDistributions;

// The SPL over the audience areas stepped over frequency, one frame per step on the fine frequency
// grid, all frames calculated in one run and kept; stepping through them calculates nothing.
class AnimationSplDist : public virtual SplDistributionBase {
public:
    // Row of FreqDistTable: the step between frames.
    int freqDist = 1;
    // Rows of ISO3CenterFreqTable: the first and last frame's frequency.
    int minFreq = 1;
    int maxFreq = 26;
    // The frame shown, counted from 0.
    int visibleFrame = 0;
    // Frames of the last calculation; 0 when there are none.
    int animationSize = 0;
    // The grid row (Plenaro36CenterFreqTable) of every frame made by the last calculation.
    std::vector<int> frameRows;
    // What the last calculation gave: one entry per plane and frame (`slot` is the frame); empty
    // after a cancel or a failure.
    std::vector<SplLevels> frameLevels;

    ~AnimationSplDist() override = default;

    // The 3D calculation: every selected area's frames, kept by the area. With no audience area or no
    // positive resolution it only clears. A cancel drops every frame quietly, another failure does
    // the same and throws RethrowableE with its message.
    virtual void calculate();
    // Deletes every frame of every area.
    virtual void clearCurrent();
    // The label of the visible frame: "---" without a selected area, "" without such a frame.
    virtual std::string getVisibleFrameFreq();

    void setMinFreq(int row);
    void setMaxFreq(int row);
    // Rows of FreqDistTable only.
    void setFreqDist(int row);
    int getMinFreq() const { return minFreq; }
    int getMaxFreq() const { return maxFreq; }
    int getFreqDist() const { return freqDist; }
    int getVisibleFrame() const { return visibleFrame; }
    int getAnimationSize() const { return animationSize; }
    // Shows frame n (a number that is no frame shows none); calculates nothing.
    void goToFrame(int n);
    // Stepping is the host's, through goToFrame.
    void play() {}
    void pause() {}

protected:
    void setPlanesToSelectedAreas();
};

// The animated distribution of a 3D project.
class AnimationSplDist3D : public AnimationSplDist, public SplDistribution3DBase {
public:
    explicit AnimationSplDist3D(SplDistributions* owner);
    ~AnimationSplDist3D() override = default;
};

// The animated distribution of a 2D project: per frame one set of curves over distance drawn into
// one picture, the visible one hung below the section.
class AnimationSplDist2D : public virtual AnimationSplDist, public virtual SplDistribution2DBase {
public:
    // A frame's picture with its row of Plenaro36CenterFreqTable.
    class AnimGraphTexture : public GraphTexture {
    public:
        int freqIndex = 0;
    };

    Spl2dGraph spl2dGraph;
    // One picture per frame; owned.
    std::vector<AnimGraphTexture*> frameTextures;
    // Per frame one curve per plane, kept so that the pictures can be drawn again.
    std::vector<std::vector<Spl2dGraph::FuncDataElement>> frameCurves;

    explicit AnimationSplDist2D(SplDistributions* owner);
    ~AnimationSplDist2D() override;

    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
    // Every plane of every frame. A cancel drops every frame quietly, another failure does the same
    // and throws RethrowableE with its message.
    void calculate() override;
    void clearCurrent() override;
    // Draws every frame again when the colour scale changed, then hangs the visible one up.
    void refresh() override;
    std::string getVisibleFrameFreq() override;

private:
    void deleteFrames();
};
