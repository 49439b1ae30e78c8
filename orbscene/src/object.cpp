/*
 * Keeps a group of poly3d bodies that move, turn and scale as one around a shared center, and
 * compiles them into two display lists, one for opaque faces and one for transparent ones. Every
 * body taken in gets its pivot pointed at that center, which lets the transforms shift the group
 * to the origin, work there and shift it back. Loading from XML fills the bodies and remembers the
 * texture list, in which GenerateDisplayList later looks up the faces' textures. A separate list
 * of view numbers records which views are done, and generate() empties it.
 */
#include <orbscene/Texture.h>
#include <orbscene/object.h>

#include "EntityTreeXml.h"

#include <GL/gl.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

object::object()
{
    owner = this;
}

// The copy is deep: each body is cloned and goes through appendPoly3d, which turns its pivot from
// its own first vertex to this object's center. A clone that is refused stays with the unique_ptr
// and is freed there.
object::object(object* src) : object()
{
    if (src == nullptr)
        return;
    center.moveto(src->center.x, src->center.y, src->center.z);
    for (poly3d* p : src->units) {
        auto copy = std::make_unique<poly3d>(p);
        if (appendPoly3d(copy.get()) == 0)
            copy.release();
    }
}

object::~object()
{
    if (opaqueList != 0)
        glDeleteLists(opaqueList, 1);
    if (transparentList != 0)
        glDeleteLists(transparentList, 1);
    deleteAllUnits();
}

poly3d* object::createPoly3d()
{
    poly3d* p = createUnit();
    if (p != nullptr)
        p->pivot = &center;
    return p;
}

// On 0 the object owns p; on 1 the caller still does and the pivot is untouched.
int object::appendPoly3d(poly3d* p)
{
    if (p == nullptr || appendUnit(p) != 0)
        return 1;
    p->pivot = &center;
    return 0;
}

int object::deletePoly3d(poly3d* p)
{
    if (p == nullptr)
        return 1;
    return deleteUnit(p->ID);
}

int object::move(double dx, double dy, double dz)
{
    center.move(dx, dy, dz);
    for (poly3d* p : units)
        p->move(dx, dy, dz);
    return 0;
}

// The offsets are taken before center changes. The bodies move by the difference, while center is
// set to the target itself rather than to a sum.
int object::moveto(double x, double y, double z)
{
    const double dx = x - center.x;
    const double dy = y - center.y;
    const double dz = z - center.z;
    for (poly3d* p : units)
        p->move(dx, dy, dz);
    center.moveto(x, y, z);
    return 0;
}

int object::scale(double s)
{
    return scale(s, s, s);
}

// Passing the pivot makes poly3d::scale multiply coordinates about the origin, so center has to be
// there first. With center x at 10, a corner at x 12 and a factor of 3, the corner goes to 2, then
// 6, and ends at 16.
int object::scale(double sx, double sy, double sz)
{
    const vertex c(center.x, center.y, center.z);
    moveto(0.0, 0.0, 0.0);
    for (poly3d* p : units)
        p->scale(sx, sy, sz, p->pivot);
    moveto(c.x, c.y, c.z);
    return 0;
}

int object::rotate(double a, double b, double c)
{
    const vertex keep(center.x, center.y, center.z);
    moveto(0.0, 0.0, 0.0);
    for (poly3d* p : units)
        p->rotate(a, b, c, p->pivot);
    moveto(keep.x, keep.y, keep.z);
    return 0;
}

int object::setColor(double r, double g, double b)
{
    for (poly3d* p : units)
        p->setColor(r, g, b);
    return 0;
}

int object::highlightPoints(bool on)
{
    for (poly3d* p : units)
        p->highlightPoints(on);
    return 0;
}

int object::highlightFaces(bool on)
{
    for (poly3d* p : units)
        p->highlightFaces(on);
    return 0;
}

// The stale flags set here are cleared again by poly2d::CalculateGradient.
int object::generate()
{
    generatedViews.clear();
    for (poly3d* p : units)
        for (poly2d* f : p->units)
            f->gradientStale = true;
    return 0;
}

bool object::needsGenerate(int view) const
{
    return std::find(generatedViews.begin(), generatedViews.end(), view) == generatedViews.end();
}

int object::doneGenerate(int view)
{
    if (needsGenerate(view))
        generatedViews.push_back(view);
    return 0;
}

int object::GenerateDisplayList()
{
    if (opaqueList == 0)
        opaqueList = glGenLists(1);
    if (transparentList == 0)
        transparentList = glGenLists(1);
    // Without a current context there are no list names: compile nothing rather than into list 0.
    if (opaqueList == 0 || transparentList == 0)
        return 1;
    // Faces of an object that was never handed a texture list look their textures up in an empty one.
    BasicUnit<Texture, void, void> none;
    BasicUnit<Texture, void, void>& textures = textureList != nullptr ? *textureList : none;
    for (poly3d* p : units)
        p->CalculateGradients();
    glNewList(opaqueList, GL_COMPILE);
    for (poly3d* p : units) {
        p->drawHighlights();
        // Neighbouring opaque faces that set the same state are drawn in one batch, each of the
        // others as it draws itself.
        std::vector<poly2d*> batch;
        auto flush = [&] {
            if (batch.size() > 1)
                poly2d::generateBatch(batch);
            else if (batch.size() == 1)
                batch.front()->generate(textures);
            batch.clear();
        };
        for (poly2d* f : p->units) {
            // Skipped without a flush, so opaque faces on either side may still share a batch.
            if (f->transparent)
                continue;
            const bool batchable = batchFaces && f->batchable();
            if (batchable && (batch.empty() || batch.front()->sameBatchState(*f))) {
                batch.push_back(f);
                continue;
            }
            // A face that cannot join closes the open batch first, which keeps the opaque faces in
            // their stored order. Of faces A, A, B, where B differs in lighting, the two A are
            // drawn together and B starts a new batch.
            flush();
            if (batchable)
                batch.push_back(f);
            else
                f->generate(textures);
        }
        flush();
    }
    glEndList();
    glNewList(transparentList, GL_COMPILE);
    for (poly3d* p : units)
        for (poly2d* f : p->units)
            if (f->transparent)
                f->generate(textures);
    glEndList();
    return 0;
}

xmlNode* object::createXmlNode(BasicUnit<Texture, void, void>& textures)
{
    using namespace orbxml;
    xmlNode* node = newNode("object");
    setIdentity(node, *this);
    addChild(node, createArbDataNode(*this));
    for (poly3d* p : units)
        if (p->fileSave)
            addChild(node, p->createXmlNode(textures));
    return node;
}

// Sets refused when the node is not an object with "arbdata" as its first element; nothing has
// been changed by then. Otherwise the result counts the problems met, and what could be read is
// kept.
int object::loadObjectPart(xmlNode* node, TextureList& textures, bool& refused)
{
    using namespace orbxml;
    refused = true;
    if (!xmlIsElement(node, "object"))
        return 1;
    xmlNode* data = xmlFirstElement(node);
    if (!xmlIsElement(data, "arbdata"))
        return 1;
    refused = false;
    // Kept as a pointer, so the list has to outlive its use in GenerateDisplayList.
    textureList = &textures;
    int problems = readNameAndType(node, *this);
    problems += loadArbData(data, *this);
    // The first element is the "arbdata" one: every "poly3d" element follows it.
    for (xmlNode* c : XmlElements(node, "poly3d")) {
        int id = 0;
        poly3d* p = readInt(c, "id", id) ? createUnitWithID(id) : nullptr;
        if (p == nullptr) {
            ++problems;
            continue;
        }
        p->pivot = &center;
        problems += p->loadFromXml(c, textures);
    }
    return problems;
}

int object::loadFromXml(xmlNode* node, TextureList& textures)
{
    bool refused = false;
    return loadObjectPart(node, textures, refused);
}

void object::WriteOut()
{
    std::cout << "Object with center:\n";
    center.WriteOut();
    std::cout << "And polygons:\n\n";
    for (int i = 0; i < count; ++i) {
        std::cout << "Polygon: " << (i + 1) << "\n\n";
        units[static_cast<std::size_t>(i)]->WriteOut();
        std::cout << "\n";
    }
}
