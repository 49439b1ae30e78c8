#pragma once

#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>

#include <vector>

class SplDistributions;

// The SPL over the audience areas at up to four third-octave centre frequencies at once.
class NormalSplDist : public virtual SplDistributionBase {
public:
    // Number of frequency slots.
    static int splGraphsNo;

    // Per slot a row of ISO3CenterFreqTable; 0 leaves the slot out.
    std::vector<int> centreFreqIndexes{14, 17, 20, 23};

    ~NormalSplDist() override = default;

    // Needs the acoustic engine; does nothing until the analyses bring it.
    virtual void calculate();
    // Every audience area drops its current SPL.
    virtual void clearCurrent();
    // "NormalSplDist" with the slots in "IsoCenterFreq".
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    int getCenterFreq(int slot) const;
    void setCenterFreq(int slot, int index);
};

// The single-frequency distribution of a 2D project.
class NormalSplDist2D : public NormalSplDist, public SplDistribution2DBase {
public:
    explicit NormalSplDist2D(SplDistributions* owner);
    ~NormalSplDist2D() override;

    // The 2D results are the graph's curves, not the areas': nothing is held yet.
    void clearCurrent() override;

    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;
};

// The single-frequency distribution of a 3D project.
class NormalSplDist3D : public NormalSplDist, public SplDist3DMemManager {
public:
    explicit NormalSplDist3D(SplDistributions* owner);
    ~NormalSplDist3D() override = default;

    // Reads the slots, then shows the areas' current results at the first slot.
    void loadFromXml(xmlNode* node) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;

    void showFreq(int slot);
    int getVisibleFreq() const;
};
