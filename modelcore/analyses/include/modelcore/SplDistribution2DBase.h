#pragma once

#include <modelcore/SplDistributionBase.h>

#include <orbscene/Entity.h>

class AdvancedObject;
class GraphTexture;
class poly2d;
class poly3d;
class vertex;

// The geometry of the SPL distributions of a 2D project: a row of points along each area's
// section line, the results drawn as one graph hanging below the section.
class SplDistribution2DBase : public virtual SplDistributionBase {
public:
    // The scene entity that carries the 2D graph, shared by every 2D distribution; the venue
    // hangs it into its entity tree.
    static Entity entity;
    // The graph quad on `entity`; null while none exists.
    static AdvancedObject* avrSplAObj;
    static poly3d* graphPoly3d;
    static poly2d* graphPoly2d;
    static vertex* graphVerts[4];
    // Points of one section line at most; a finer resolution is coarsened for that line.
    static constexpr int maxLinePoints = 10000;

    // Smallest x of all areas and that plus their whole-metre x extent: the graph's distance axis.
    double minGraphObjX = 0.0;
    double maxGraphObjX = 0.0;
    // Smallest and largest y of all areas; the graph hangs 2.0 below the smallest.
    double minGraphObjY = 0.0;
    double maxGraphObjY = 0.0;
    // The 2D graph's picture; owned; null when none.
    GraphTexture* graphTexture = nullptr;

    SplDistribution2DBase() = default;
    // Removes the quad.
    ~SplDistribution2DBase() override;

    void calculateTextureInfo(PlaneData& plane) override;
    void findCalculationPoints(PlaneData& plane) override;
    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;

    void calcSplBounds();
    // 0 and the quad's lowest z (at most 1000) in lower; 1, lower untouched, while there is no quad.
    int getSplLowerBoudary(double& lower);
    // Hangs the picture below the section as the shared quad, keeping its aspect ratio.
    void displayTexture(GraphTexture* texture);
    // Removes the quad and the picture.
    void clearTexture();

    // Where the area's curve starts and ends on the distance axis: a rectangle's own x and length, any
    // other area's x extent.
    static void lineEnds(AudienceArea* area, double& start, double& end);
};
