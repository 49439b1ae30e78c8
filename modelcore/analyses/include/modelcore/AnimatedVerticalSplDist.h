#pragma once

#include <modelcore/AnimationSplDist.h>
#include <modelcore/VerticalSplDist.h>

#include <string>
#include <vector>

class SpeakerGroup;
class SplDistributions;
class Texture;

// The SPL of one speaker group on its vertical plane stepped over frequency: one frame with its own
// texture and label per step, all calculated in one run; stepping draws the chosen frame. Neither
// kept in memories nor saved.
class AnimatedVerticalSplDist : public AnimationSplDist, public VerticalSplDist {
public:
    // animationSize planes, one per frame (areaIndex holds its row of Plenaro36CenterFreqTable), each
    // with its texture; empty when there is no result.
    std::vector<PlaneData> frames;
    // The frames' label textures; owned.
    std::vector<Texture*> labels;

    AnimatedVerticalSplDist(SpeakerGroup* group, SplDistributions* manager);
    // Gives every texture back to the scene without touching the scene tree.
    ~AnimatedVerticalSplDist() override;

    // Every frame for the venue's selected group, which must be this one; it does not draw. With no
    // audience area, no positive resolution, another group selected or no plane through the group it
    // only clears. A cancel drops every frame quietly, another failure does the same and throws
    // RethrowableE with its message.
    void calculate() override;
    // Deletes the frames and their labels and removes the drawing; the planned frame count stays.
    void clearCurrent() override;
    // The label of the visible frame's row; "" without frames.
    std::string getVisibleFrameFreq() override;
    // Draws the visible frame; nothing for a number that is no frame.
    void refresh() override;

private:
    void releaseFrames();
};
