#pragma once

#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>
#include <modelcore/SplLevels.h>

#include <chartgen/AverageSpl2DGraph.h>

#include <vector>

class SplDistributions;

// The SPL over the audience areas averaged over a band of third-octave frequencies, weighted by a
// weighting curve.
class AverageSplDist : public virtual SplDistributionBase {
public:
    // Rows of ISO3CenterFreqTable: the band's edges.
    int minFreq = 1;
    int maxFreq = 26;
    // Weighting-curve code, as the acoustic engine reads it (DataProc::weightingFlat ...).
    signed char weightingCurve = -3;
    // What the last calculation gave, one entry per calculated area (slot 0); empty after a cancel or
    // a failure.
    std::vector<SplLevels> lastLevels;

    ~AverageSplDist() override = default;

    virtual void calculate();
    // Every audience area drops its current band average.
    virtual void clearCurrent();
    // "AverageSplDist" with "WeightingCurve"; the band's edges are not saved.
    xmlNode* createXmlNode() override;
    // Reads "WeightingCurve" from a node of any name; without it the code stays.
    void loadFromXml(xmlNode* node) override;

    // Rows 1 to the last of ISO3CenterFreqTable; others are ignored (row 0 is no frequency).
    void setMinFreq(int row);
    void setMaxFreq(int row);
    int getMinFreq() const { return minFreq; }
    int getMaxFreq() const { return maxFreq; }
    // Stores the code's low 8 bits; returns them sign-extended.
    void setWeightingCurve(int code);
    int getWeightingCurve() const { return weightingCurve; }

protected:
    // The band's fields of the plane record: the code as its centre frequency, the edges in Hz.
    void setBand(PlaneData& plane) const;
    // Sets the planes to the selected areas that take part, each with its area index.
    void startPlanes(const std::vector<int>& areas);
};

// The band-averaged distribution of a 2D project: each area a row of levels at 1 m steps along the
// section, drawn by the band-average graph as one picture below the section.
class AverageSplDist2D : public AverageSplDist, public SplDistribution2DBase {
public:
    // The results kept for the areas 0 to 2; an area further down the list takes no part.
    static constexpr int areasNo = AverageSpl2DGraph::areasNo;

    AverageSpl2DGraph averageGraph;

    explicit AverageSplDist2D(SplDistributions* owner);
    ~AverageSplDist2D() override = default;

    // One engine call per area over the band; the rows go to the graph, drawn by the next refresh.
    // A cancel drops the current result quietly, another failure does the same and throws
    // RethrowableE with its message.
    void calculate() override;
    void clearCurrent() override;
    // Adds the graph's bounds and content.
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;
    // Coverage marks, input level and the picture hung below the section.
    void refresh() override;
    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;
    // The plane's points: vertical rays at every metre from the graph's minimum distance, met with
    // the current area's ear-height plane.
    void findCalculationPoints(PlaneData& plane) override;
    // The band average lays no texture out.
    void calculateTextureInfo(PlaneData& plane) override;

    AverageSpl2DGraph* getGraph() { return &averageGraph; }
    // Draws area i's curve over the others.
    void reorderPlanes(int i);

    // The graph's canvas for a section of span d (m) in a venue of x size venueX: width and height in
    // pixels and the text resolution. False, and nothing set, when either size is not positive.
    static bool canvasSize(double d, double venueX, int& width, int& height, int& textDpi);

protected:
    double planeResolution() const override { return 1.0; }

private:
    // Sets the graph's canvas and axes from the bounds and the owner; false when there is no canvas.
    bool setUpGraph();
    bool canvasReady = false;
};

// The band-averaged distribution of a 3D project: one colour texture per area on a 5 m grid, kept
// by the area with three memories.
class AverageSplDist3D : public AverageSplDist, public SplDist3DMemManager {
public:
    explicit AverageSplDist3D(SplDistributions* owner);
    ~AverageSplDist3D() override = default;

    // One engine call per selected area over the band. A cancel drops the selected areas' current
    // band averages quietly, another failure does the same and throws RethrowableE with its message.
    void calculate() override;
    // Every area drops its current band average and redraws.
    void clearCurrent() override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;

protected:
    double planeResolution() const override { return 5.0; }

private:
    void clearSelectedAreas();
};
