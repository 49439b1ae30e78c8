#pragma once

#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistribution3DBase.h>
#include <modelcore/SplDistributionBase.h>
#include <modelcore/SplLevels.h>

#include <chartgen/Spl2dGraph.h>

#include <functional>
#include <vector>

class AnalysisProgress;
class AudienceArea;
class SplDistributions;

// The SPL over the audience areas at up to four third-octave centre frequencies at once.
class NormalSplDist : public virtual SplDistributionBase {
public:
    // Number of frequency slots.
    static int splGraphsNo;

    // Per slot a row of ISO3CenterFreqTable; 0 leaves the slot out.
    std::vector<int> centreFreqIndexes{14, 17, 20, 23};
    // What the last calculation gave, plane by plane and slot by slot; empty after a cancel or a
    // failure. The colour textures and curves keep no levels, so a report reads them here.
    std::vector<SplLevels> lastLevels;

    ~NormalSplDist() override = default;

    // The 3D calculation: one colour texture per selected area and used slot, handed to the area.
    // A cancel drops every selected area's current result quietly; another failure does the same
    // and throws RethrowableE with its message.
    virtual void calculate();
    // Every audience area drops its current SPL.
    virtual void clearCurrent();
    // "NormalSplDist" with the slots in "IsoCenterFreq".
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;

    // 0 for a slot that does not exist.
    int getCenterFreq(int slot) const;
    // Ignores slots and rows that do not exist.
    void setCenterFreq(int slot, int index);
    int getSmoothing() const { return smoothingIndex; }
    // Ignores rows outside SmoothingTable.
    void setSmoothing(int index);

protected:
    // Reads "IsoCenterFreq" into the slots; false when the element lacks it.
    bool readSlots(xmlNode* node);
    // The number of slots in use.
    int usedSlots() const;
    // Every selected area drops its current SPL.
    void clearSelectedAreas();
    // Sets the planes to the selected areas; false when there is nothing to calculate.
    bool startPlanes();
    // Records the plane's levels at slot in lastLevels.
    void recordLevels(const PlaneData& plane, int slot);
    // Calculates prepared plane i at every slot in use, in slot order (one progress division each):
    // the slot's centre frequency, the sections' feed, the engine, the levels; then hands the slot
    // and its row of ISO3CenterFreqTable to `take`.
    void calculateSlots(PlaneData& plane, int i, AnalysisProgress& progress,
                        const std::function<void(int slot, int row)>& take);
};

// The single-frequency distribution of a 2D project: the results are curves over distance that
// the graph renderer draws into one picture below the section.
class NormalSplDist2D : public NormalSplDist, public SplDistribution2DBase {
public:
    Spl2dGraph spl2dGraph;
    // The picture must be rebuilt at the next refresh.
    bool needsRedraw = false;

    explicit NormalSplDist2D(SplDistributions* owner);
    ~NormalSplDist2D() override;

    void calculate() override;
    // Drops the graph's current curves and redraws.
    void clearCurrent() override;
    // The slots, the graph bounds and the graph's own content.
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;
    void showCurrent() override;
    void showMem(int memory) override;
    void hideMem(int memory) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;
    // Rebuilds the picture when the colour scale changed or a redraw is due, and hangs it up.
    void refresh() override;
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

    // For slots 0 to splGraphsNo - 1 only: every area shows that slot.
    void showFreq(int slot);
    int getVisibleFreq() const;
};
