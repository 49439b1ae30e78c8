/*
 * Lays a rectangular grid of calculation points over an area's ear-height plane and switches the
 * display between the current graphs and three stored ones. calculateTextureInfo fixes origin,
 * spacing and span; findCalculationPoints recovers the point counts from the span, so it has to
 * run second and both must count alike. The choice of what is shown is kept in AudienceArea for
 * all areas together, and refresh makes them redraw. SplDist3DMemManager only forwards to these
 * methods.
 */
#include "AudAreaSupport.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/SplDistribution3DBase.h>

#include <basetools/Rounding.h>

#include <orbscene/CoordSystem.h>
#include <orbscene/FrameSnapshot.h>
#include <orbscene/poly2d.h>
#include <orbscene/vertex.h>

#include <cmath>

namespace {

// nU (or nV): grid points over extent at spacing r, the first half a step before the origin.
int gridCount(double extent, double r)
{
    // Extent 10 at spacing 1 gives ceil(10.5) + 1 = 12 points, from -0.5 to 10.5, so the far edge
    // is covered as well.
    return static_cast<int>(std::ceil((r * 0.5 + extent) / r) + 1.0);
}

} // namespace

void SplDistribution3DBase::showCurrent()
{
    AudienceArea::currentIsVisible = true;
    refresh();
}

void SplDistribution3DBase::showMem(int memory)
{
    // Memories are numbered 0 to 2; another number leaves the display as it is.
    if (memory < 0 || memory > 2)
        return;
    AudienceArea::currentIsVisible = false;
    AudienceArea::visibleMemoryIndex = memory;
    refresh();
}

void SplDistribution3DBase::hideMem(int) {}

void SplDistribution3DBase::storeGraphInMemory(int) {}

void SplDistribution3DBase::clearMemory(int) {}

void SplDistribution3DBase::calculateTextureInfo(PlaneData& plane)
{
    plane.texCoords.clear();
    poly2d* face = currentArea != nullptr ? currentArea->earHeigthPlane() : nullptr;
    if (face == nullptr || planeCoordSystem == nullptr || face->count == 0)
        return;
    for (vertex* corner : face->units)
        plane.texCoords.push_back(cornerTexCoords(corner));
    double minU = plane.texCoords[0].u, maxU = minU, minV = plane.texCoords[0].v, maxV = minV;
    for (const point2d& c : plane.texCoords) {
        if (c.u < minU)
            minU = c.u;
        if (c.u > maxU)
            maxU = c.u;
        if (c.v < minV)
            minV = c.v;
        if (c.v > maxV)
            maxV = c.v;
    }
    plane.originU = minU;
    plane.originV = minV;
    plane.extentU = std::trunc(maxU - minU);
    plane.extentV = std::trunc(maxV - minV);
    double r = plane.resolution;
    if (!(r > 0.0) || !std::isfinite(plane.extentU) || !std::isfinite(plane.extentV))
        return;
    // Outside input (a project's resolution, a 10 km area) must neither allocate millions of points
    // nor make a texture that no project file could hold.
    const double extent = std::max(plane.extentU, plane.extentV);
    // At the spacing extent / (maxGridSide - 2) the longer side gets ceil(maxGridSide - 1.5) + 1
    // points, which is the limit itself. The coarser spacing is stored in the plane because
    // findCalculationPoints reads it there.
    if (gridCount(extent, r) > maxGridSide)
        r = plane.resolution = extent / (maxGridSide - 2);
    plane.offsetU = plane.offsetV = -r * 0.5;
    const int nU = gridCount(plane.extentU, r);
    const int nV = gridCount(plane.extentV, r);
    plane.spanU = (nU - 1) * r;
    plane.spanV = (nV - 1) * r;
    // The offsets are negative, so this adds one spacing. With extent 10 at spacing 1 the edges
    // land at 1/12 and 11/12, and grid point i at (i + 0.5) / 12, the middle of its cell.
    for (point2d& c : plane.texCoords)
        c = point2d{(c.u - plane.originU - 2.0 * plane.offsetU) / (nU * r),
                    (c.v - plane.originV - 2.0 * plane.offsetV) / (nV * r)};
}

void SplDistribution3DBase::findCalculationPoints(PlaneData& plane)
{
    plane.points.clear();
    const double r = plane.resolution;
    if (planeCoordSystem == nullptr || !(r > 0.0))
        return;
    // Rounded rather than truncated: the quotient may come out just below a whole number, which
    // would lose a column or row.
    const int nU = static_cast<int>(doubleRound(plane.spanU / r, 0) + 1.0);
    const int nV = static_cast<int>(doubleRound(plane.spanV / r, 0) + 1.0);
    if (nU <= 0 || nV <= 0 || nU > maxGridSide || nV > maxGridSide)
        return;
    plane.points.resize(static_cast<std::size_t>(nU) * static_cast<std::size_t>(nV));
    // The plane's frame taken once: the same world points as its transPointToWorld gives.
    const FrameSnapshot frame(*planeCoordSystem);
    for (int j = 0; j < nV; ++j)
        for (int i = 0; i < nU; ++i) {
            // The u direction runs fastest, so point (i, j) is stored at j * nU + i.
            double x = 0.0;
            double y = plane.originU + plane.offsetU + i * r;
            double z = plane.originV + plane.offsetV + j * r;
            frame.toWorld(x, y, z);
            plane.points[static_cast<std::size_t>(j) * nU + i] = point3d{x, y, z};
        }
}

void SplDistribution3DBase::refresh()
{
    audarea::forEachArea([](AudienceArea* a) { a->refreshSPLGraph(); });
}

void SplDist3DMemManager::showCurrent() { SplDistribution3DBase::showCurrent(); }

void SplDist3DMemManager::showMem(int memory) { SplDistribution3DBase::showMem(memory); }

void SplDist3DMemManager::hideMem(int memory) { SplDistribution3DBase::hideMem(memory); }
