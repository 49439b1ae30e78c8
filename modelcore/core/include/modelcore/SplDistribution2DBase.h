#pragma once

#include <modelcore/SplDistributionBase.h>

#include <orbscene/Entity.h>

// The geometry of the SPL distributions of a 2D project: a row of points along each area's
// section line, the results drawn as one graph hanging below the section.
class SplDistribution2DBase : public virtual SplDistributionBase {
public:
    // The scene entity that carries the 2D graph, shared by every 2D distribution; the venue
    // hangs it into its entity tree.
    static Entity entity;

    double minGraphObjX = 0.0;
    double maxGraphObjX = 0.0;
    double minGraphObjY = 0.0;
    double maxGraphObjY = 0.0;

    ~SplDistribution2DBase() override;

    void storeGraphInMemory(int memory) override;
    void clearMemory(int memory) override;

    // Removes the graph quad and its texture; there is none until the graph renderer draws one.
    void clearTexture();
};
