/*
 * Lays the 2D SPL graph of an audience area on a single line of points and shows a finished chart
 * as a textured rectangle in the scene. calculateTextureInfo turns the ear-height face into an
 * origin, a length and a spacing, which findCalculationPoints then spreads world points over.
 * calcSplBounds sets the distance range by which displayTexture places the chart, so it has to be
 * current before a picture is displayed. The scene objects are static, so all instances share one
 * picture.
 */
#include "SceneStore.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>
#include <basetools/Rounding.h>

#include <chartgen/GraphTexture.h>
#include <chartgen/Spl2dGraph.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <algorithm>
#include <cmath>

// displayTexture creates these handles together on first use and afterwards only moves the
// vertices and exchanges the texture. clearTexture nulls them together, so a null avrSplAObj means
// that the others are unset too.
Entity SplDistribution2DBase::entity;
AdvancedObject* SplDistribution2DBase::avrSplAObj = nullptr;
poly3d* SplDistribution2DBase::graphPoly3d = nullptr;
poly2d* SplDistribution2DBase::graphPoly2d = nullptr;
vertex* SplDistribution2DBase::graphVerts[4] = {nullptr, nullptr, nullptr, nullptr};

using scene_store::storeSceneTree;

SplDistribution2DBase::~SplDistribution2DBase() { clearTexture(); }

void SplDistribution2DBase::calculateTextureInfo(PlaneData& plane)
{
    plane.texCoords.clear();
    poly2d* face = currentArea != nullptr ? currentArea->earHeigthPlane() : nullptr;
    if (face == nullptr || planeCoordSystem == nullptr || face->count < 4)
        return;
    // Corners 0 and 3 mark the two ends of the line. Either may have the larger u, so origin and
    // extent are taken from the smaller and the larger value.
    plane.texCoords.push_back(cornerTexCoords(face->units[0]));
    plane.texCoords.push_back(cornerTexCoords(face->units[3]));
    const double u0 = plane.texCoords[0].u, u1 = plane.texCoords[1].u;
    plane.originU = u1 < u0 ? u1 : u0;
    plane.originV = 0.0;
    plane.extentU = (u1 > u0 ? u1 : u0) - plane.originU;
    plane.extentV = 0.0;
    double r = plane.resolution;
    // Outside input (a project's resolution, a 10 km area) must not make a line of millions of points.
    if (r > 0.0 && plane.extentU / r > maxLinePoints - 2)
        r = plane.resolution = plane.extentU / (maxLinePoints - 2);
    // A last partial step counts as a whole one: a line of 10 at spacing 4 has 2.5 steps and a
    // span of 12, while a line of 8 keeps its span of 8.
    if (r > 0.0) {
        const double steps = plane.extentU / r;
        plane.spanU = steps == std::trunc(steps) ? plane.extentU : (std::trunc(steps) + 1.0) * r;
    }
    // From here on the corners are fractions of the line; a line of zero length puts both at 0
    // instead of dividing by zero.
    for (point2d& c : plane.texCoords)
        c = point2d{plane.extentU > 0.0 ? (c.u - plane.originU) / plane.extentU : 0.0, 0.0};
}

void SplDistribution2DBase::findCalculationPoints(PlaneData& plane)
{
    plane.points.clear();
    const double r = plane.resolution;
    if (planeCoordSystem == nullptr || !(r > 0.0) || !std::isfinite(plane.extentU))
        return;
    // The graph draws each level where its point lies by the same rule.
    for (double offset : Spl2dGraph::pointOffsets(plane.extentU, r)) {
        double x = 0.0, y = plane.originU + offset, z = 0.0;
        planeCoordSystem->transPointToWorld(&x, &y, &z);
        // Only x and z of the world point are kept; y is 2.0 for every area.
        plane.points.push_back(point3d{x, 2.0, z});
    }
}

// A simple area gives its own position and length; otherwise the plane boundaries are asked and
// their y and z ranges dropped.
void SplDistribution2DBase::lineEnds(AudienceArea* area, double& start, double& end)
{
    if (area->kind() == AudienceArea::Kind::simple) {
        start = area->getX();
        end = area->getX() + area->getLength();
        return;
    }
    double y0 = 0.0, y1 = 0.0, z0 = 0.0, z1 = 0.0;
    area->getPlaneBoudaries(start, end, y0, y1, z0, z1);
}

void SplDistribution2DBase::storeGraphInMemory(int) {}

void SplDistribution2DBase::clearMemory(int) {}

void SplDistribution2DBase::calcSplBounds()
{
    if (venue == nullptr || venue->audAreas == nullptr)
        return;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    venue->audAreas->getPlanesBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
    minGraphObjX = xMin;
    maxGraphObjX = xMax;
    minGraphObjY = yMin;
    maxGraphObjY = yMax;
    // A span of whole metres, as the graph's distance axis steps; one metre less where rounding up would
    // take the end beyond the distance range, which the project file could not hold.
    const int span = doubleToInt(maxGraphObjX - minGraphObjX);
    maxGraphObjX = minGraphObjX + span;
    if (!withinDistanceLimit(maxGraphObjX))
        maxGraphObjX = minGraphObjX + (span - 1);
}

// Returns 0 with the lowest z of the picture's vertices, or 1 with lower untouched while no
// picture is displayed. The search starts at 1000, so no higher value is reported.
int SplDistribution2DBase::getSplLowerBoudary(double& lower)
{
    if (avrSplAObj == nullptr || graphPoly3d == nullptr)
        return 1;
    double lowest = 1000.0;
    for (vertex* v : graphPoly3d->vertexPool.units)
        lowest = std::min(lowest, v->z);
    lower = lowest;
    return 0;
}

void SplDistribution2DBase::displayTexture(GraphTexture* texture)
{
    int w = 0, h = 0;
    char* pixels = nullptr;
    if (texture == nullptr || texture->texture == nullptr || texture->texture->getTextureDataParms(&w, &h, &pixels) != 0)
        return;
    const double a = texture->leftMargin, b = texture->rightMargin;
    const double plot = w - a - b;
    // A picture without plot area can not be placed against the distance axis.
    if (!(plot > 0.0) || w <= 0 || h <= 0)
        return;
    // The margins are pixels and only the plot area between them covers the span, so the rectangle
    // is widened at the same scale. With 1000 pixels, margins of 100 and a span of 40, each margin
    // adds 5 and the picture is 50 wide; a height of 400 pixels then becomes 20.
    const double span = maxGraphObjX - minGraphObjX;
    const double left = minGraphObjX - a / plot * span;
    const double right = maxGraphObjX + b / plot * span;
    const double top = minGraphObjY - 2.0;
    const double bottom = top - (right - left) / w * h;
    if (avrSplAObj == nullptr) {
        avrSplAObj = entity.createObject();
        if (avrSplAObj == nullptr)
            return;
        graphPoly3d = avrSplAObj->createPoly3d();
        graphPoly2d = graphPoly3d->createPoly2d();
        graphPoly2d->setColor(1.0, 1.0, 1.0);
        graphPoly2d->transparent = false;
        graphPoly2d->alpha = 1.0f;
        graphPoly2d->setLighting(false);
        for (vertex*& v : graphVerts) {
            v = graphPoly3d->createVertex();
            graphPoly2d->attachVertex(v);
        }
    }
    graphVerts[0]->moveto(left, 1.95, bottom);
    graphVerts[1]->moveto(left, 1.95, top);
    graphVerts[2]->moveto(right, 1.95, top);
    graphVerts[3]->moveto(right, 1.95, bottom);
    graphPoly2d->textureId = texture->texture->getID();
    graphPoly2d->textured = true;
    // The texture corners follow the vertices: left bottom, left top, right top, right bottom.
    // Changing one order without the other would distort the picture.
    graphPoly2d->setTextureXY(0, 0.0, 0.0);
    graphPoly2d->setTextureXY(1, 0.0, 1.0);
    graphPoly2d->setTextureXY(2, 1.0, 1.0);
    graphPoly2d->setTextureXY(3, 1.0, 0.0);
    avrSplAObj->generate();
    storeSceneTree();
}

void SplDistribution2DBase::clearTexture()
{
    if (avrSplAObj != nullptr) {
        // The polygons and vertices were created through this object, so their pointers are
        // dropped with it.
        entity.deleteObject(avrSplAObj);
        avrSplAObj = nullptr;
        graphPoly3d = nullptr;
        graphPoly2d = nullptr;
        for (vertex*& v : graphVerts)
            v = nullptr;
    }
    delete graphTexture;
    graphTexture = nullptr;
    storeSceneTree();
}
