#include "AudAreaSupport.h"
#include "SceneStore.h"

#include <modelcore/AudAreas.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/VerticalSplDist.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>
#include <chartgen/TexturePicture.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/AdvancedVektor.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/world.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double degreesToRadians = 0.017453292519943295;

// A face of the plane object: white, unlit, opaque.
poly2d* whiteFace(poly3d* body)
{
    poly2d* f = body->createPoly2d();
    f->setColor(1.0, 1.0, 1.0);
    f->setLighting(false);
    f->transparent = false;
    f->alpha = 1.0f;
    return f;
}

// A black edge line of two corners.
void edge(poly3d* body, vertex* a, vertex* b)
{
    poly2d* line = body->createPoly2d();
    line->attachVertex(a);
    line->attachVertex(b);
    line->setColor(0.0, 0.0, 0.0);
    line->setLighting(false);
    line->transparent = false;
    line->alpha = 1.0f;
}

// Whether the venue's Z axis, an arrow at the origin from the floor up to its name, stands across a
// label from (x0, y0) to (x1, y1) between the heights z0 and z1 in the side view (along y) or the stage
// view (along x); a label seen edge-on there is a line the axis does not cross.
bool zAxisCrosses(double x0, double y0, double x1, double y1, double z0, double z1)
{
    const GridAndStage* grid = venue != nullptr ? venue->gridAndStage : nullptr;
    if (grid == nullptr)
        return false;
    const GridAndStage::ZAxisBox axis = grid->zAxisBox();
    const double head = axis.halfWidth;
    if (z0 > axis.top || z1 < 0.0)
        return false;
    auto across = [head](double a, double b) {
        return std::abs(b - a) > 0.01 && std::min(a, b) <= head && std::max(a, b) >= -head;
    };
    return across(x0, x1) || across(y0, y1);
}

void attach(poly2d* face, vertex* const (&v)[4], bool reversed)
{
    for (int i = 0; i < 4; ++i)
        face->attachVertex(v[reversed ? 3 - i : i]);
}

} // namespace

VerticalSplDist::VerticalSplDist(SpeakerGroup* group) : spkGroup(group) {}

VerticalSplDist::~VerticalSplDist() { clear(); }

bool VerticalSplDist::groupIsSelected() const
{
    if (venue == nullptr || venue->speakers == nullptr || spkGroup == nullptr)
        return false;
    const int selected = venue->speakers->getSelectedIndex();
    return selected >= 0 && venue->speakers->at(selected) == spkGroup;
}

void VerticalSplDist::getExtendedBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                            double& zMax)
{
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    if (venue != nullptr && venue->audAreas != nullptr)
        venue->audAreas->getPlanesBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
    if (spkGroup != nullptr && spkGroup->getZ() > zMax)
        zMax = spkGroup->getZ();
    xMin -= 10.0;
    xMax += 10.0;
    yMin -= 10.0;
    yMax += 10.0;
    zMax += 10.0;
}

int VerticalSplDist::boundaryIntersection(double x0, double y0, double dx, double dy, double& xA, double& yA,
                                          double& xB, double& yB)
{
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    getExtendedBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    struct End {
        double x, y, t;
    };
    const double tx1 = (xMax - x0) / dx, tx2 = (xMin - x0) / dx, ty1 = (yMin - y0) / dy, ty2 = (yMax - y0) / dy;
    const End candidates[4] = {{xMax, y0 + tx1 * dy, tx1},
                               {xMin, y0 + tx2 * dy, tx2},
                               {x0 + ty1 * dx, yMin, ty1},
                               {x0 + ty2 * dx, yMax, ty2}};
    End found[2] = {};
    int n = 0;
    for (const End& c : candidates) {
        // A coordinate that is not a number fails these tests: a division by zero yields no end.
        if (!(c.x >= xMin && c.x <= xMax && c.y >= yMin && c.y <= yMax))
            continue;
        if (n == 1 && c.x == found[0].x && c.y == found[0].y)
            continue;
        found[n++] = c;
        if (n == 2)
            break;
    }
    if (n < 2)
        return n;
    const End& a = found[0].t >= 0.0 ? found[0] : found[1];
    const End& b = found[0].t >= 0.0 ? found[1] : found[0];
    xA = a.x;
    yA = a.y;
    xB = b.x;
    yB = b.y;
    return n;
}

bool VerticalSplDist::sectionEnds(double& xA, double& yA, double& xB, double& yB)
{
    if (spkGroup == nullptr)
        return false;
    const double r = spkGroup->getRotation() * degreesToRadians;
    return boundaryIntersection(spkGroup->getX(), spkGroup->getY(), std::cos(r), std::sin(r), xA, yA, xB, yB) == 2;
}

void VerticalSplDist::calculateTextureInfo(PlaneData& plane)
{
    plane.texCoords.clear();
    plane.extentU = plane.extentV = plane.spanU = plane.spanV = 0.0;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    getExtendedBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    if (planeCoordSystem == nullptr || !sectionEnds(xA, yA, xB, yB))
        return;
    double bx = xB, by = yB, bz = zMin, ax = xA, ay = yA, az = zMax;
    planeCoordSystem->transPointFromWorld(&bx, &by, &bz);
    planeCoordSystem->transPointFromWorld(&ax, &ay, &az);
    const double w = ax - bx, h = az - bz;
    double r = plane.resolution;
    if (!(r > 0.0) || !std::isfinite(w) || !std::isfinite(h))
        return;
    auto count = [](double extent, double step) { return static_cast<int>(std::ceil((step / 2.0 + extent) / step) + 1.0); };
    // Outside input (a project's resolution, a venue of kilometres) must neither allocate millions of
    // points nor make a texture no project file could hold.
    if (count(std::max(w, h), r) > maxGridSide)
        r = plane.resolution = std::max(w, h) / (maxGridSide - 2);
    const int nx = count(w, r), ny = count(h, r);
    plane.extentU = w + 2.0 * r;
    plane.extentV = h + 2.0 * r;
    plane.spanU = (nx - 1) * r;
    plane.spanV = (ny - 1) * r;
    plane.offsetU = plane.offsetV = 0.0;
    plane.originU = bx;
    plane.originV = bz;
    const double u0 = 1.0 / nx, v0 = 1.0 / ny, u1 = (w + r) / (nx * r), v1 = (h + r) / (ny * r);
    plane.texCoords = {point2d{u0, v0}, point2d{u0, v1}, point2d{u1, v1}, point2d{u1, v0}};
}

void VerticalSplDist::findCalculationPoints(PlaneData& plane)
{
    plane.points.clear();
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    getExtendedBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    const double r = plane.resolution;
    if (!(r > 0.0) || !(plane.spanU > 0.0) || !(plane.spanV > 0.0) || !sectionEnds(xA, yA, xB, yB))
        return;
    const double a = spkGroup->getRotation() * degreesToRadians;
    const double c = std::cos(a), s = std::sin(a);
    const double x0 = xB - r * c, y0 = yB - r * s;
    // The columns and rows of the texture layout (d < extentU and z < zMax + r step by step), counted
    // from its spans so that the grid and the texture agree whatever the rounding.
    const int nx = static_cast<int>(std::lround(plane.spanU / r)) + 1;
    const int ny = static_cast<int>(std::lround(plane.spanV / r)) + 1;
    if (nx > maxGridSide || ny > maxGridSide)
        return;
    plane.points.reserve(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
    for (int j = 0; j < ny; ++j) {
        const double z = zMin - r / 2.0 + j * r;
        for (int i = 0; i < nx; ++i) {
            const double d = r / 2.0 + i * r;
            plane.points.push_back(point3d{x0 + d * c, y0 + d * s, z});
        }
    }
}

void VerticalSplDist::prepareVerticalPlane(PlaneData& plane)
{
    plane.texCoords.clear();
    plane.points.clear();
    auto frame = std::make_unique<CoordSystem>();
    frame->alignToOther(&spkGroup->coordSystem);
    planeCoordSystem = frame.get();
    try {
        calculateTextureInfo(plane);
        findCalculationPoints(plane);
    } catch (...) {
        planeCoordSystem = nullptr;
        throw;
    }
    planeCoordSystem = nullptr;
    calculateAcousticalSrcRefData(plane);
    // Only the angles are needed from here on; one plane's points at a time.
    plane.points.clear();
    plane.points.shrink_to_fit();
}

void VerticalSplDist::displayTexture(Texture* splTexture, Texture* labelTexture)
{
    if (planeObject != nullptr) {
        deleteObject(planeObject);
        planeObject = nullptr;
        planeBody = nullptr;
        for (poly2d*& f : faces)
            f = nullptr;
        for (vertex*& v : corners)
            v = nullptr;
    }
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    int w = 0, h = 0, lw = 0, lh = 0;
    char* pixels = nullptr;
    // Fewer than two ends leave no plane to draw on; a texture without pixels no picture to lay on it.
    if (splTexture == nullptr || labelTexture == nullptr || !sectionEnds(xA, yA, xB, yB) ||
        splTexture->getTextureDataParms(&w, &h, &pixels) != 0 || labelTexture->getTextureDataParms(&lw, &lh, &pixels) != 0 ||
        w <= 0 || h <= 0 || lw <= 0 || lh <= 0) {
        scene_store::storeSceneTree();
        return;
    }
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    getExtendedBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    const double a = spkGroup->getRotation() * degreesToRadians;
    const double c = std::cos(a), s = std::sin(a);

    planeObject = createObject();
    if (planeObject == nullptr)
        return;
    planeObject->fileSave = false;
    planeBody = planeObject->createPoly3d();
    for (poly2d*& f : faces)
        f = whiteFace(planeBody);

    vertex* p[4] = {planeBody->createVertex(xB, yB, zMin), planeBody->createVertex(xB, yB, zMax),
                    planeBody->createVertex(xA, yA, zMax), planeBody->createVertex(xA, yA, zMin)};
    for (int i = 0; i < 4; ++i)
        corners[i] = p[i];
    attach(faces[0], p, false);
    attach(faces[1], p, true);
    edge(planeBody, p[1], p[2]);
    edge(planeBody, p[3], p[0]);

    // The label: 2 m high, as long as its picture keeps its proportions, 0.01 m above the plane's top
    // at the B end, running towards A; at the A end where the venue's Z axis would cross it at B in
    // the side or the stage view and not there.
    const double length = 2.0 * lw / lh;
    const double section = std::hypot(xA - xB, yA - yB);
    const double labelBottom = zMax + 0.01, labelTop = zMax + 2.01;
    auto crossed = [&](double along) {
        return zAxisCrosses(xB + along * c, yB + along * s, xB + (along + length) * c, yB + (along + length) * s,
                            labelBottom, labelTop);
    };
    const bool atA = section > length && crossed(0.0) && !crossed(section - length);
    const double along = atA ? section - length : 0.0;
    const double sx = xB + along * c, sy = yB + along * s;
    const double lx = sx + length * c, ly = sy + length * s;
    vertex* q[4] = {planeBody->createVertex(sx, sy, labelBottom), planeBody->createVertex(sx, sy, labelTop),
                    planeBody->createVertex(lx, ly, labelTop), planeBody->createVertex(lx, ly, labelBottom)};
    attach(faces[2], q, false);
    attach(faces[3], q, true);
    if (atA) {
        // The plane's B edge, its A edge up to the label's top, the label's top and its side towards
        // B down to the plane.
        edge(planeBody, p[0], p[1]);
        edge(planeBody, p[3], q[2]);
        edge(planeBody, q[1], q[2]);
        edge(planeBody, q[1], planeBody->createVertex(sx, sy, zMax));
    } else {
        edge(planeBody, p[2], p[3]);
        edge(planeBody, p[0], q[1]);
        edge(planeBody, q[1], q[2]);
        edge(planeBody, q[2], planeBody->createVertex(lx, ly, zMax));
    }

    // One texel in from every edge, u from B to A, v upwards, the same on both sides.
    const double e = 1.0 / w, f = 1.0 / h;
    for (int k = 0; k < 2; ++k) {
        poly2d* face = faces[k];
        face->textureId = splTexture->getID();
        face->textured = true;
        const double u[4] = {e, e, 1.0 - e, 1.0 - e}, v[4] = {f, 1.0 - f, 1.0 - f, f};
        for (int i = 0; i < 4; ++i) {
            // The back face holds the corners in reverse.
            const int corner = k == 0 ? i : 3 - i;
            face->setTextureXY(i, u[corner], v[corner]);
        }
    }
    // The text reads left to right from either side.
    for (int k = 2; k < 4; ++k) {
        poly2d* face = faces[k];
        face->textureId = labelTexture->getID();
        face->textured = true;
        face->setTextureXY(0, 0.0, 0.0);
        face->setTextureXY(1, 0.0, 1.0);
        face->setTextureXY(2, 1.0, 1.0);
        face->setTextureXY(3, 1.0, 0.0);
    }
    planeObject->generate();
    scene_store::storeSceneTree();
    audarea::showColorScale();
    audarea::setNeedUpdate();
}

void VerticalSplDist::clear() { displayTexture(nullptr, nullptr); }

Texture* VerticalSplDist::makeLabelTexture(Texture* replace, const std::string& text)
{
    TextureList* list = audarea::sceneTextures();
    if (list == nullptr)
        return nullptr;
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(bitmap.Canvas->TextWidth(text) + 2, bitmap.Canvas->TextHeight(text) + 2);
    bitmap.Canvas->FillRect(TRect(0, 0, bitmap.Width(), bitmap.Height()));
    bitmap.Canvas->TextOut(1, 1, text);
    audarea::releaseTexture(replace);
    Texture* texture = list->createTexture();
    if (texture == nullptr)
        return nullptr;
    try {
        chartgen::bitmapToTexture(bitmap, *texture);
    } catch (...) {
        list->deleteTexture(texture);
        throw;
    }
    return texture;
}

void VerticalSplDist::align()
{
    if (planeObject == nullptr)
        return;
    CoordSystem& frame = planeObject->coordSystem;
    vertex origin(0.0, 0.0, 0.0), up(0.0, 0.0, 1.0);
    AdvancedVektor world(&origin, &up);
    double a = frame.zAxis.angle(&world);
    if (frame.xAxis.end->z > frame.xAxis.start->z)
        a = -a;
    frame.RotateAroundY(-a);
}
