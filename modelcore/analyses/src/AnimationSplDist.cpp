#include <modelcore/AnimationSplDist.h>

void AnimationSplDist::calculate() {}

void AnimationSplDist::clearCurrent() {}

std::string AnimationSplDist::getVisibleFrameFreq() { return "---"; }

AnimationSplDist2D::AnimationSplDist2D(SplDistributions* o) { owner = o; }

void AnimationSplDist2D::showCurrent() {}

void AnimationSplDist2D::showMem(int) {}

void AnimationSplDist2D::hideMem(int) {}

AnimationSplDist3D::AnimationSplDist3D(SplDistributions* o) { owner = o; }
