/*
 * Holds a solid body: a pool of vertices it owns, faces whose corners point into that pool, and
 * edges that run from the first vertex to each of the others. Transforms change the pool vertices,
 * so the faces follow without being touched, and then recompute the face normals once. Edge i - 1
 * ends at vertex i, an order that adding, inserting and deleting vertices all keep up. Vertices
 * have to exist before the faces that use them, both when copying and when loading, and have to be
 * destroyed after them.
 */
#include <orbscene/CoordSystem.h>
#include <orbscene/Texture.h>
#include <orbscene/poly3d.h>

#include "EntityTreeXml.h"
#include "LineMath.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

poly3d::poly3d()
{
    owner = this;
    vertexPool.owner = this;
}

// Vertices are copied first and under their old IDs, because the poly2d copy finds its corners in
// this pool by ID. The pivot starts at the new first vertex until an object that takes the body in
// points it at its center.
poly3d::poly3d(poly3d* src) : poly3d()
{
    if (src == nullptr)
        return;
    for (vertex* v : src->vertexPool.units) {
        auto copy = std::make_unique<vertex>(v->x, v->y, v->z);
        copy->setID(v->ID);
        vertexPool.appendUnitAsIs(copy.release());
    }
    // The copies keep the source's ids, so the id counters continue from the source's.
    vertexPool.lastID = src->vertexPool.lastID;
    vertexPool.freeIDs = src->vertexPool.freeIDs;
    rebuildEdges();
    for (poly2d* f : src->units) {
        auto copy = std::make_unique<poly2d>(f, this);
        copy->setID(f->ID);
        appendUnitAsIs(copy.release());
    }
    lastID = src->lastID;
    freeIDs = src->freeIDs;
    pivot = firstVertex();
}

poly3d::~poly3d()
{
    // Faces first: they point at pool vertices.
    deleteAllUnits();
    // The edges point at pool vertices too, so they also go before the pool.
    edges.deleteAllUnits();
    vertexPool.deleteAllUnits();
}

vertex* poly3d::firstVertex() const
{
    return vertexPool.getUnitAt(0);
}

// The edge is given up by the unique_ptr once the list has accepted it; a refused one is freed
// here.
void poly3d::appendEdgeTo(vertex* v)
{
    auto e = std::make_unique<AdvancedVektor>(firstVertex(), v);
    if (edges.appendUnit(e.get()) == 0)
        e.release();
}

// A pool of 4 vertices gives 3 edges, and one of 0 or 1 gives none.
void poly3d::rebuildEdges()
{
    edges.deleteAllUnits();
    for (int i = 1; i < vertexPool.count; ++i)
        appendEdgeTo(vertexPool.units[static_cast<std::size_t>(i)]);
}

vertex* poly3d::createVertex()
{
    vertex* v = vertexPool.createUnit();
    // The first vertex gets no edge, being the start of the others.
    if (v != nullptr && vertexPool.count > 1)
        appendEdgeTo(v);
    return v;
}

vertex* poly3d::createVertex(double x, double y, double z)
{
    vertex* v = createVertex();
    if (v != nullptr)
        v->moveto(x, y, z);
    return v;
}

// On 0 the pool owns v; on 1 it stays with the caller.
int poly3d::appendVertex(vertex* v)
{
    if (v == nullptr || vertexPool.appendUnit(v) != 0)
        return 1;
    if (vertexPool.count > 1)
        appendEdgeTo(v);
    return 0;
}

// A position equal to the count appends. A vertex put at 0 becomes the start of every edge, so
// they are all rebuilt; one put at 2 gets its edge at index 1.
int poly3d::appendVertexAtPos(vertex* v, unsigned pos)
{
    if (v == nullptr || pos > static_cast<unsigned>(vertexPool.count))
        return 1;
    if (vertexPool.insertUnit(v, static_cast<int>(pos)) != 0)
        return 1;
    if (pos == 0) {
        rebuildEdges();
    } else {
        auto e = std::make_unique<AdvancedVektor>(firstVertex(), v);
        if (edges.insertUnit(e.get(), static_cast<int>(pos) - 1) == 0)
            e.release();
    }
    return 0;
}

// The edge and the face corners that point at v are removed before the pool deletes it. Without
// the first vertex the edges have lost their common start and are rebuilt from the new one.
int poly3d::deleteVertex(vertex* v)
{
    int index = -1;
    for (int i = 0; i < vertexPool.count; ++i)
        if (vertexPool.units[static_cast<std::size_t>(i)] == v)
            index = i;
    if (v == nullptr || index < 0)
        return 1;
    if (index > 0) {
        for (AdvancedVektor* e : edges.units)
            if (e->end == v) {
                edges.deleteUnit(e->ID);
                break;
            }
    }
    // A face may use the vertex at several corners, so detaching repeats until it reports none
    // left.
    for (poly2d* f : units)
        while (f->detachVertex(v) == 0) {
        }
    vertexPool.deleteUnit(v->ID);
    if (index == 0)
        rebuildEdges();
    if (pivot == v)
        pivot = nullptr;
    return 0;
}

poly2d* poly3d::createPoly2d()
{
    return createUnit();
}

int poly3d::deletePoly2d(poly2d* f)
{
    if (f == nullptr)
        return 1;
    return deleteUnit(f->ID);
}

int poly3d::move(double dx, double dy, double dz)
{
    for (vertex* v : vertexPool.units)
        v->move(dx, dy, dz);
    CalculateGradients();
    return 0;
}

// The first vertex lands on the given point and the others keep their distance to it. An empty
// body counts as done.
int poly3d::moveto(double x, double y, double z)
{
    vertex* first = firstVertex();
    if (first == nullptr)
        return 0;
    return move(x - first->x, y - first->y, z - first->z);
}

int poly3d::ParallelMove(double d, AdvancedVektor* axis)
{
    if (axis == nullptr)
        return 1;
    shiftAlong(d, axis);
    CalculateGradients();
    return 0;
}

// Tells whether the axis may change while the vertices are being moved, because one of its ends is
// itself in the pool. In that case a step or turn worked out beforehand would not hold for the
// later vertices. A missing end counts as yes as well.
bool poly3d::movesWithPool(const vektor* axis) const
{
    const auto& pool = vertexPool.units;
    return axis->start == nullptr || axis->end == nullptr ||
           std::find(pool.begin(), pool.end(), axis->start) != pool.end() ||
           std::find(pool.begin(), pool.end(), axis->end) != pool.end();
}

// Leaves the normals stale, so that a caller with several steps can recompute them once at the
// end.
void poly3d::shiftAlong(double d, AdvancedVektor* axis)
{
    if (!movesWithPool(axis)) {
        // vertex::ParallelMove's step, worked out once for a direction that stays.
        double dx, dy, dz;
        // When no step can be worked out for the axis, the vertices stay where they are.
        if (stepAlong(*axis, d, dx, dy, dz))
            for (vertex* v : vertexPool.units)
                v->move(dx, dy, dz);
        return;
    }
    for (vertex* v : vertexPool.units)
        v->ParallelMove(axis, d);
}

int poly3d::moveOther(double d1, double d2, double d3, CoordSystem* cs)
{
    if (cs == nullptr)
        return 1;
    // The normals only once, for where the three steps leave the corners.
    shiftAlong(d1, &cs->xAxis);
    shiftAlong(d2, &cs->yAxis);
    shiftAlong(d3, &cs->zAxis);
    CalculateGradients();
    return 0;
}

int poly3d::RotateAroundArbAxis(double angle, AdvancedVektor* axis, vertex* centre)
{
    if (axis == nullptr)
        return 1;
    turnAround(angle, axis, centre);
    CalculateGradients();
    return 0;
}

// Turns about centre, or about the pivot without one, or about the origin if there is neither. The
// angle is in radians, as std::cos takes it. As in shiftAlong, the caller recomputes the normals.
void poly3d::turnAround(double angle, AdvancedVektor* axis, vertex* centre)
{
    if (centre == nullptr)
        centre = pivot;
    // Copied first: the centre may itself be a pool vertex that turns.
    const double cx = centre != nullptr ? centre->x : 0.0;
    const double cy = centre != nullptr ? centre->y : 0.0;
    const double cz = centre != nullptr ? centre->z : 0.0;
    // One angle for every vertex: its cosine and sine are taken once.
    const double c = std::cos(angle), s = std::sin(angle);
    if (!movesWithPool(axis)) {
        // The axis stays where it is, so its turn is worked out once.
        const LineTurn turn(cx, cy, cz, *axis, c, s);
        for (vertex* v : vertexPool.units)
            turn.apply(v);
        return;
    }
    for (vertex* v : vertexPool.units) {
        // The rotation works about the origin, so the vertex is shifted there by the centre and
        // back afterwards.
        v->move(-cx, -cy, -cz);
        v->arbRotate(c, s, axis);
        v->move(cx, cy, cz);
    }
}

// The turns are applied one after another, x, y, then z, and another order would generally leave
// the corners elsewhere.
int poly3d::rotateOther(double a, double b, double c, CoordSystem* cs)
{
    if (cs == nullptr)
        return 1;
    // The normals only once, for where the three turns leave the corners.
    turnAround(a, &cs->xAxis, cs->center);
    turnAround(b, &cs->yAxis, cs->center);
    turnAround(c, &cs->zAxis, cs->center);
    CalculateGradients();
    return 0;
}

// Each vertex is turned once: the first through a temporary vector from the centre, the others
// through their edges. This relies on the pool and the edges matching, since a vertex without an
// edge would stay behind.
int poly3d::rotate(double a, double b, double c, vertex* centre)
{
    if (centre == nullptr)
        centre = pivot;
    vertex* first = firstVertex();
    if (first == nullptr)
        return 0;
    // A copy, so that a centre that is itself a pool vertex stays put while the others turn.
    vertex fixed(centre != nullptr ? centre->x : 0.0, centre != nullptr ? centre->y : 0.0,
                 centre != nullptr ? centre->z : 0.0);
    vektor toFirst(&fixed, first);
    toFirst.rotate(a, b, c);
    for (AdvancedVektor* e : edges.units) {
        // The edge borrows the centre as its start, so that its end turns about that point, and
        // gets the first vertex back before fixed goes out of scope.
        e->start = &fixed;
        e->rotate(a, b, c);
        e->start = first;
    }
    CalculateGradients();
    return 0;
}

int poly3d::scale(double s, vertex* centre)
{
    return scale(s, s, s, centre);
}

// Without a centre, or with the pivot passed as one, the coordinates are multiplied about the
// origin, which is why object::scale moves its center there first. Otherwise the first vertex
// stays in place: if its x is 2 and the factor 3, a corner at x 5 goes to (5 - 2) * 3 + 2 = 11.
int poly3d::scale(double sx, double sy, double sz, vertex* centre)
{
    vertex* first = firstVertex();
    if (first == nullptr)
        return 0;
    const bool aboutOrigin = centre == nullptr || centre == pivot;
    const double fx = aboutOrigin ? 0.0 : first->x;
    const double fy = aboutOrigin ? 0.0 : first->y;
    const double fz = aboutOrigin ? 0.0 : first->z;
    for (vertex* v : vertexPool.units)
        v->moveto((v->x - fx) * sx + fx, (v->y - fy) * sy + fy, (v->z - fz) * sz + fz);
    CalculateGradients();
    return 0;
}

int poly3d::setColor(double r, double g, double b)
{
    for (poly2d* f : units)
        f->setColor(r, g, b);
    return 0;
}

int poly3d::highlightPoints(bool on)
{
    for (vertex* v : vertexPool.units)
        v->setHighlight(on);
    return 0;
}

int poly3d::highlightFaces(bool on)
{
    for (poly2d* f : units)
        f->setHighlight(on);
    return 0;
}

int poly3d::CalculateGradients()
{
    for (poly2d* f : units)
        f->CalculateGradient();
    return 0;
}

// Points are drawn unlit and untextured to show in plain red. Lighting and texturing are switched
// back on, as the faces drawn next expect.
int poly3d::drawHighlights()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    bool any = false;
    for (vertex* v : vertexPool.units)
        any = any || v->getHighlight();
    if (any) {
        glBegin(GL_POINTS);
        for (vertex* v : vertexPool.units) {
            if (!v->getHighlight())
                continue;
            // Given as 255 the way the points have always been coloured; the GL clamps to full red.
            glColor3f(255.0f, 0.0f, 0.0f);
            glVertex3d(v->x, v->y, v->z);
        }
        glEnd();
    }
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    return 0;
}

// The vertices are written before the faces, the order loadFromXml insists on.
xmlNode* poly3d::createXmlNode(BasicUnit<Texture, void, void>& textures)
{
    using namespace orbxml;
    xmlNode* node = newNode("poly3d");
    setIdentity(node, *this);
    xmlNode* vs = addChild(node, newNode("vertexs"));
    for (vertex* v : vertexPool.units)
        addChild(vs, v->createXmlNode());
    xmlNode* fs = addChild(node, newNode("poly2ds"));
    for (poly2d* f : units)
        addChild(fs, f->createXmlNode(textures));
    return node;
}

// Returns 1 with nothing loaded if the two lists are not the first two elements in order. After
// that the result counts problems, and a vertex or face whose ID cannot be read or used is
// skipped.
int poly3d::loadFromXml(xmlNode* node, TextureList& textures)
{
    using namespace orbxml;
    if (!xmlIsElement(node, "poly3d"))
        return 1;
    xmlNode* vs = xmlFirstElement(node);
    if (!xmlIsElement(vs, "vertexs"))
        return 1;
    xmlNode* fs = xmlNextElement(vs);
    if (!xmlIsElement(fs, "poly2ds"))
        return 1;
    int problems = readNameAndType(node, *this);
    for (xmlNode* c : XmlElements(vs, "vertex")) {
        int id = 0;
        vertex* v = readInt(c, "id", id) ? vertexPool.createUnitWithID(id) : nullptr;
        if (v == nullptr) {
            ++problems;
            continue;
        }
        // The edge may be made before the coordinates are read, since it points at the vertex.
        if (vertexPool.count > 1)
            appendEdgeTo(v);
        problems += v->loadFromXml(c);
    }
    for (xmlNode* c : XmlElements(fs, "poly2d")) {
        int id = 0;
        poly2d* f = readInt(c, "id", id) ? createUnitWithID(id) : nullptr;
        if (f == nullptr) {
            ++problems;
            continue;
        }
        // Corners are looked up in the pool, which the loop above has filled by now.
        problems += f->loadFromXml(c, vertexPool, textures);
    }
    return problems;
}

// Points are labelled by ID, faces by position counted from 1.
void poly3d::WriteOut()
{
    std::cout << "\tPolygon with points (first is center) :\n\n";
    for (vertex* v : vertexPool.units) {
        std::cout << "\t\tPoint" << v->ID << ": ";
        v->WriteOut();
    }
    std::cout << "\n\tAnd with fases:\n\n";
    for (int i = 0; i < count; ++i) {
        std::cout << "\t\tFase" << (i + 1) << ":\n\t\t";
        units[static_cast<std::size_t>(i)]->WriteOut();
    }
}
