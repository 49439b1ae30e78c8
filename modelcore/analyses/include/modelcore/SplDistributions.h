#pragma once

#include <libxml/tree.h>

#include <vector>

class AnimationSplDist;
class AverageSplDist;
class NormalSplDist;

// The venue's SPL analyses: one single-frequency, one animated and one band-averaged
// distribution, all of the project's kind (2D or 3D), with the settings they share.
class SplDistributions {
public:
    // Grid spacing of the calculation points, metres.
    double resolution = 4.0;
    // Rows of SPLMinDbTable and SPLMaxDbTable: the colour scale's ends.
    int minAmplIndex = 4;
    int maxAmplIndex = 0;
    // Kept only for the project file.
    int shownGraphMinAmplIndex = 0;
    int shownGraphMaxAmplIndex = 0;
    bool mode3D = false;
    AnimationSplDist* animation = nullptr;
    AverageSplDist* average = nullptr;
    NormalSplDist* normal = nullptr;
    // 1 single frequency, 2 animation, 3 average; 0 while none is shown.
    int visibleGraph = 0;

    // Creates the three 2D distributions.
    SplDistributions();
    virtual ~SplDistributions();
    SplDistributions(const SplDistributions&) = delete;
    SplDistributions& operator=(const SplDistributions&) = delete;

    void init2D();
    void init3D();
    void clearAllData();
    void refreshGraphs();

    // What the project file can hold, the one rule of the setters and the reader: a resolution is a
    // positive number of metres; the amplitude indexes name rows of SPLMinDbTable and SPLMaxDbTable.
    static bool isResolution(double r);
    static bool isMinAmplIndex(int index);
    static bool isMaxAmplIndex(int index);

    double getResolution() const { return resolution; }
    // A value the project file could not hold is refused with UserInputE and nothing changes.
    void setResolution(double r);
    // 1, 2 or 4 m by the larger horizontal extent of the audience areas (under 50 m, under 100 m,
    // more); then the SPL graph frame refreshes.
    void setDefaultResolution();
    int getMinAmpl() const { return minAmplIndex; }
    int getMaxAmpl() const { return maxAmplIndex; }
    // The colour scale's ends in dB: SPLMinDbTable at getMinAmpl(), SPLMaxDbTable at getMaxAmpl()
    // (row 0 for an index outside the table).
    double getMinAmplDb() const;
    double getMaxAmplDb() const;
    // An index outside its table is refused with UserInputE; nothing changes and nothing refreshes.
    void setMinAmpl(int index);
    void setMaxAmpl(int index);
    void showNormalGraph();
    void showAnimationGraph();
    void showAverageGraph();
    int getVisibleGraph() const { return visibleGraph; }

    // The colour-scale ends of what is shown: in 3D the first area's that shows a result (-1 when
    // none does); in 2D the shown graph's dB value (truncated) for the single-frequency and the animated
    // graph, the rows the band-average graph's shown result was made with (-1 for none), else
    // minAmplIndex or maxAmplIndex.
    int getShownGraphMinAmpl();
    int getShownGraphMaxAmpl();

    std::vector<bool> getSpkGroupList();
    void setSpkGroupList(const std::vector<bool>& chosen);
    std::vector<bool> getAreasList();
    void setAreasList(const std::vector<bool>& chosen);

    void storeGraphInMemory(int m);
    void clearMemory(int m);

    // "SplDistributions"; owned by the caller.
    xmlNode* createXmlNode();
    // This and the distributions' readers refuse with ProjectLoadE naming the attribute, before any
    // setting changes: a "Density" that is not a positive number, "MinAmplIndex"/"MaxAmplIndex"
    // outside their tables, an "IsoCenterFreq" list that is not exactly four rows of the third-octave
    // table. A missing attribute ends the reading quietly and keeps what was read before it, so an
    // old file keeps its defaults.
    void loadFromXml(xmlNode* node);

private:
    void deleteDistributions();
    int shownAmpl(bool minimum);
};
