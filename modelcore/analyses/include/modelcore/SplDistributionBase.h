#pragma once

#include <acoucalc/PlaneData.h>
#include <acoucalc/SourcePlacement.h>

#include <orbscene/FrameSnapshot.h>

#include <chartgen/SPLGraph.h>

#include <libxml/tree.h>

#include <vector>

class AudienceArea;
class CoordSystem;
class SplDistributions;
class vertex;

// What every SPL distribution of the venue shares: its calculation planes, the audience areas and
// speaker groups that take part, the smoothing choice, the texture maker and the two steps that
// fill the acoustic engine's records. Always a virtual base.
class SplDistributionBase {
public:
    // One record per selected audience area, in the order of areaIndexes.
    SPLDistributionData planes;
    // Indexes in the venue's Speakers of the groups that take part, ascending.
    std::vector<int> spkGroupIndexes;
    // Indexes in the venue's AudAreas of the areas that take part, ascending.
    std::vector<int> areaIndexes;
    // The area of the plane being prepared; not owned.
    AudienceArea* currentArea = nullptr;
    // Aligned with the current area's ear-height plane while one plane's geometry is laid out;
    // null otherwise.
    CoordSystem* planeCoordSystem = nullptr;
    // The manager that created the distribution; not owned.
    SplDistributions* owner = nullptr;
    // Row of SmoothingTable.
    int smoothingIndex = 1;
    SPLGraph splGraph;

    SplDistributionBase() = default;
    virtual ~SplDistributionBase() = default;
    SplDistributionBase(const SplDistributionBase&) = delete;
    SplDistributionBase& operator=(const SplDistributionBase&) = delete;

    // The plane geometry of the kind of plane; nothing here.
    virtual void calculateTextureInfo(PlaneData& plane);
    virtual void findCalculationPoints(PlaneData& plane);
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
    // One SpkArrayData per selected group with sources: every source's data file, sections and the
    // record's points as seen from it.
    void calculateAcousticalSrcRefData(PlaneData& plane);
    // Every section's feed over the frequency rows the record's centre frequency and smoothing (or
    // band) need.
    void setControllerSysFunction(PlaneData& plane);

protected:
    // A corner of the current ear-height plane in texture coordinates: (y, z) of the corner in
    // planeCoordSystem, which must be set.
    point2d cornerTexCoords(const vertex* corner) const;
    // Lays out plane i for `area`: air data, smoothing, planeResolution(), the geometry of the kind of
    // plane and the sources' angles; the points are emptied afterwards.
    void preparePlane(PlaneData& plane, AudienceArea* area);
    // The same with the sources' frames instead of angle lists, the engine placing every point in
    // them itself: the frames and the points are kept for calculatePlane, the record's points are
    // emptied and its angle lists stay empty.
    void placePlane(PlaneData& plane, AudienceArea* area);
    // The engine's levels of a plane: through the frames placePlane kept for it, else through its
    // angle lists.
    void calculatePlane(PlaneData& plane);
    // The spacing of a plane's points: the owner's resolution, unless the kind of plane has its own.
    virtual double planeResolution() const;

private:
    // preparePlane and placePlane up to the sources: air data, smoothing, resolution and the points.
    void layOutPlane(PlaneData& plane, AudienceArea* area);
    // One SpkArrayData per selected group with sources, each module's data file, level factor and
    // sections set; `each` sees every module with its reference, in order.
    template <class Each>
    void collectSources(PlaneData& plane, const Each& each);

    // The points of a plane and every source's frame, placing the points for the engine as the
    // angle lists would.
    class PlacedSources : public SourcePlacement {
    public:
        std::vector<point3d> points;
        std::vector<FrameSnapshot> frames;
        std::size_t pointCount() const override { return points.size(); }
        std::size_t sourceCount() const override { return frames.size(); }
        void place(std::size_t i, double* out) const override;
    };
    // The plane placePlane laid out last and its sources.
    const PlaneData* placedPlane = nullptr;
    PlacedSources placedSources;
};
