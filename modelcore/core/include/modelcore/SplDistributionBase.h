#pragma once

#include <libxml/tree.h>

#include <vector>

class AudienceArea;
class CoordSystem;
class SplDistributions;

// What every SPL distribution of the venue shares: the audience areas and speaker groups that
// take part, the smoothing choice and its manager. Always a virtual base.
//
// The calculation records, the acoustic engine and the graph renderer join this class with the
// analyses; until then a distribution holds no results, and showing, storing and clearing them
// changes nothing.
class SplDistributionBase {
public:
    // Indexes in the venue's Speakers of the groups that take part, ascending.
    std::vector<int> spkGroupIndexes;
    // Indexes in the venue's AudAreas of the areas that take part, ascending.
    std::vector<int> areaIndexes;
    AudienceArea* currentArea = nullptr;
    CoordSystem* planeCoordSystem = nullptr;
    // The manager that created the distribution; not owned.
    SplDistributions* owner = nullptr;
    // Row of SmoothingTable.
    int smoothingIndex = 1;

    SplDistributionBase() = default;
    virtual ~SplDistributionBase() = default;
    SplDistributionBase(const SplDistributionBase&) = delete;
    SplDistributionBase& operator=(const SplDistributionBase&) = delete;

    // Rebuilds the area and then the group list.
    virtual void refresh();
    virtual void showCurrent() = 0;
    virtual void showMem(int memory) = 0;
    virtual void hideMem(int memory) = 0;
    virtual void storeGraphInMemory(int memory) = 0;
    virtual void clearMemory(int memory) = 0;
    // No element of its own: null.
    virtual xmlNode* createXmlNode();
    virtual void loadFromXml(xmlNode* node);

    void refreshAreasIndexList();
    void refreshSpkGroupsIndexList();
};
