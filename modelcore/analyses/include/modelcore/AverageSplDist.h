#pragma once

#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>

class SplDistributions;

// The SPL over the audience areas averaged over a band of frequencies.
class AverageSplDist : public virtual SplDistributionBase {
public:
    // Rows of ISO3CenterFreqTable: the band's edges.
    int minFreq = 1;
    int maxFreq = 26;
    // Weighting-curve code; its meaning is the acoustic engine's.
    signed char weightingCurve = -3;

    ~AverageSplDist() override = default;

    // Needs the acoustic engine; does nothing until the analyses bring it.
    virtual void calculate();
    virtual void clearCurrent();
    // "AverageSplDist" with "WeightingCurve".
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    int getMinFreq() const { return minFreq; }
    int getMaxFreq() const { return maxFreq; }
    signed char getWeightingCurve() const { return weightingCurve; }
};

// The band-averaged distribution of a 2D project.
class AverageSplDist2D : public AverageSplDist, public SplDistribution2DBase {
public:
    explicit AverageSplDist2D(SplDistributions* owner);
    ~AverageSplDist2D() override = default;

    // The 2D results are the graph's curves, not the areas': nothing is held yet.
    void clearCurrent() override;

    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;
};

// The band-averaged distribution of a 3D project.
class AverageSplDist3D : public AverageSplDist, public SplDist3DMemManager {
public:
    explicit AverageSplDist3D(SplDistributions* owner);
    ~AverageSplDist3D() override = default;

    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;
};
