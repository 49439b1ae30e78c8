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

    double getResolution() const { return resolution; }
    void setResolution(double r) { resolution = r; }
    int getMinAmpl() const { return minAmplIndex; }
    int getMaxAmpl() const { return maxAmplIndex; }
    void setMinAmpl(int index);
    void setMaxAmpl(int index);
    void showNormalGraph();
    void showAnimationGraph();
    void showAverageGraph();
    int getVisibleGraph() const { return visibleGraph; }

    std::vector<bool> getSpkGroupList();
    void setSpkGroupList(const std::vector<bool>& chosen);
    std::vector<bool> getAreasList();
    void setAreasList(const std::vector<bool>& chosen);

    void storeGraphInMemory(int m);
    void clearMemory(int m);

    // "SplDistributions"; owned by the caller.
    xmlNode* createXmlNode();
    void loadFromXml(xmlNode* node);

private:
    void deleteDistributions();
};
