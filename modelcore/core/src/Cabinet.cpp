/*
 * Places a cabinet relative to its parent, draws its icon and an aiming ray, and saves its mode.
 * Position and angle are derived from the cabinet's own coordinate system on each request, not
 * stored separately. The ray has to be created once by createRayObject before refreshRay can
 * stretch it to whatever the cabinet points at. Icon and ray are separate scene objects, and both
 * are reached through their first body.
 */
#include "SceneStore.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>

#include "SceneProbe.h"

#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/world.h>

#include <exception>
#include <memory>
#include <numbers>

std::string Cabinet::xmlNodeName = "Cabinet";

namespace {

constexpr double degreesToRadians = std::numbers::pi / 180.0;
constexpr double radiansToDegrees = 180.0 / std::numbers::pi;
constexpr double halfPi = std::numbers::pi / 2.0;
// Serves both as the search distance of the ray and as its drawn length when nothing is hit.
constexpr double rayReach = 10000.0;

poly3d* firstBody(object* o)
{
    return (o != nullptr && !o->units.empty()) ? o->units.front() : nullptr;
}

} // namespace

Cabinet::Cabinet(double front, double depth, double drop, double fourth)
    : frontStep(front), refDepth(depth), refDrop(drop), fourthDim(fourth)
{
}

Cabinet::~Cabinet() { acousticalSrcRefs.clear(); }

// Place in the group ------------------------------------------------------------------------

double Cabinet::getX()
{
    double x, z;
    getXZ(x, z);
    return x;
}

double Cabinet::getZ()
{
    double x, z;
    getXZ(x, z);
    return z;
}

// Starts from the centre in world coordinates and converts it to the parent's axes. A cabinet
// without a parent, or one that is its own parent, keeps the world values.
void Cabinet::getXZ(double& x, double& z)
{
    x = coordSystem.center->x;
    z = coordSystem.center->z;
    if (parent != nullptr && parent != this)
        parent->coordSystem.transPointFromWorldXZ(x, coordSystem.center->y, z, &x, &z);
}

// The current Z is read back and passed on so that it survives the move; Y is passed as 0.
void Cabinet::setX(double x) { movetoParent(x, 0.0, getZ()); }

void Cabinet::setZ(double z) { movetoParent(getX(), 0.0, z); }

// The angle c carries the size and a decides the sign. With c = 0.1745 radians the result is about
// 10 degrees if a is 0, and about -10 if a is above a quarter turn.
double Cabinet::getTheta()
{
    // The world's axes are made only for an entity without parent.
    std::unique_ptr<CoordSystem> worldAxes;
    CoordSystem* reference = nullptr;
    if (parent != nullptr && parent != this) {
        reference = &parent->coordSystem;
    } else {
        worldAxes = std::make_unique<CoordSystem>();
        reference = worldAxes.get();
    }
    double a = 0.0, b = 0.0, c = 0.0;
    coordSystem.getAnglesToOtherZ(reference, &a, &b, &c);
    const double theta = c * radiansToDegrees;
    return a > halfPi ? -theta : theta;
}

// Rotates by the difference from the present angle, not to an absolute one. Going from 10 to 30
// degrees turns by -20 degrees, about -0.349 radians, about the second axis.
void Cabinet::setTheta(double theta) { rotateThis(0.0, -(theta - getTheta()) * degreesToRadians, 0.0); }

// Selection and highlighting ----------------------------------------------------------------

void Cabinet::selectThis()
{
    if (scene_probe::speakerHighlighting())
        highlight();
}

void Cabinet::unselectThis()
{
    if (scene_probe::speakerHighlighting())
        unhighlight();
}

namespace {

// Single selection marks the icon's points and array selection its faces, so the two marks can be
// set and removed separately. A missing or empty icon is tolerated, but callBacks must be set.
void markIcon(AdvancedObject* icon, bool points, bool on)
{
    if (poly3d* body = firstBody(icon)) {
        if (points)
            body->highlightPoints(on);
        else
            body->highlightFaces(on);
    }
    if (icon != nullptr)
        icon->generate();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

} // namespace

void Cabinet::highlight() { markIcon(icon, true, true); }

void Cabinet::unhighlight() { markIcon(icon, true, false); }

void Cabinet::highlightArray() { markIcon(icon, false, true); }

void Cabinet::unhighlightArray() { markIcon(icon, false, false); }

// Ray and corners ---------------------------------------------------------------------------

void Cabinet::createRayObject()
{
    if (rayObject != nullptr)
        return;
    const vertex* o = coordSystem.center;
    rayObject = createObject();
    poly3d* body = rayObject->createPoly3d();
    // refreshRay moves the front vertex of the pool, so the far end is created before the start.
    // Both lie on the centre at first, which gives a ray of no length.
    vertex* end = body->createVertex(o->x, o->y, o->z);
    vertex* start = body->createVertex(o->x, o->y, o->z);
    poly2d* line = body->createPoly2d();
    line->setColor(0.0, 0.0, 0.0);
    line->attachVertex(end);
    line->attachVertex(start);
    rayObject->generate();
}

void Cabinet::refreshRay()
{
    poly3d* body = firstBody(rayObject);
    if (body == nullptr || body->vertexPool.units.empty() || body->units.empty())
        return;
    const vertex* o = coordSystem.center;
    // The ray runs along the cabinet's own X axis, so its far point is (10000, 0, 0) before the
    // change to world coordinates.
    double ex = rayReach, ey = 0.0, ez = 0.0;
    coordSystem.transPointToWorld(&ex, &ey, &ez);
    const scene_probe::Hit hit = scene_probe::segment(o->x, o->y, o->z, ex, ey, ez);

    double r = 0.0, g = 0.0, b = 0.0;
    switch (hit.result) {
    case 0:
        rayLength = hit.distance;
        // A face of no audience area gives the black of a plane-only hit.
        if (hit.area != nullptr)
            hit.area->getColorOrbscene(r, g, b);
        break;
    case 1:
        rayLength = hit.distance;
        break;
    default:
        rayLength = rayReach;
        break;
    }
    // The end point is built again in local axes from the length found: a hit at 12.5 puts it at
    // (12.5, 0, 0), which is then turned into world coordinates.
    double x = rayLength, y = 0.0, z = 0.0;
    coordSystem.transPointToWorld(&x, &y, &z);
    body->vertexPool.units.front()->moveto(x, y, z);
    body->units.front()->setColor(r, g, b);
    rayObject->generate();
}

// Each array must have room for 8 values. The icon's vertex 0 is skipped and vertices 1 to 8 are
// delivered, hence the demand for at least 9. A return of 1 means failure with the arrays
// untouched, 0 means success.
int Cabinet::getCornersWorldCoord(double* x, double* y, double* z)
{
    poly3d* body = firstBody(icon);
    if (x == nullptr || y == nullptr || z == nullptr || body == nullptr || body->vertexPool.units.size() < 9)
        return 1;
    for (int i = 0; i < 8; ++i) {
        const vertex* v = body->vertexPool.units[static_cast<std::size_t>(i) + 1];
        x[i] = v->x;
        y[i] = v->y;
        z[i] = v->z;
    }
    return 0;
}

int Cabinet::createIcon(const std::string& file)
{
    if (icon == nullptr)
        icon = createObject();
    // Without a scene root the textures go into this local list, which ends with the call.
    TextureList fallback;
    TextureList& textures =
        (orbscene != nullptr && orbscene->sceneRoot != nullptr) ? orbscene->sceneRoot->textureList : fallback;
    const int problems = icon->loadFromFile(file.c_str(), textures);
    icon->generate();
    scene_store::storeSceneTree();
    return problems;
}

// Project file ------------------------------------------------------------------------------

xmlNode* Cabinet::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(xmlNodeName.c_str())));
    xmlSetCharProp(node.get(), "Mode", mode);
    return node.release();
}

// A null node or an unreadable attribute gives mode 'n' instead of stopping the load of the
// project.
void Cabinet::loadFromXml(xmlNode* node)
{
    char read = 'n';
    try {
        if (node != nullptr)
            read = xmlGetCharProp(node, "Mode");
    } catch (const std::exception&) {
        read = 'n';
    }
    // The sections know these modes only; any other would pass for 'n' anyway.
    mode = (read == 'n' || read == 'u' || read == 'l') ? read : 'n';
}
