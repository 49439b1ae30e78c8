#pragma once

#include <modelcore/SplDistributionBase.h>

// The geometry of the SPL distributions of a 3D project: a square grid of points on each area's
// ear-height plane, the results shown as colour textures on the areas themselves.
class SplDistribution3DBase : public virtual SplDistributionBase {
public:
    // Grid points along either side of one plane at most: one texture cell each, so a result
    // texture stays small enough to be saved in and read back from a project file. A finer
    // resolution is coarsened for that plane (plane.resolution then holds the spacing used). With
    // one texel per cell beyond 64 cells a texture is at most 512x512 pixels, about 5 MB of "Data"
    // text in the file; libxml2 refuses attributes over 10 MB, so one above about 700x700 pixels
    // would save but never reopen.
    static constexpr int maxGridSide = 512;

    ~SplDistribution3DBase() override = default;

    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;
    void calculateTextureInfo(PlaneData& plane) override;
    void findCalculationPoints(PlaneData& plane) override;
    // Every audience area redraws the result it shows.
    void refresh() override;
};

// The 3D geometry of the distributions whose results the areas keep with three memories.
class SplDist3DMemManager : public SplDistribution3DBase {
public:
    ~SplDist3DMemManager() override = default;

    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
};
