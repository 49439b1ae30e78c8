/*
 * Collects the addresses of elements that are about to be deleted and then removes them from the
 * places where the facade still refers to them. The add methods go down from entity to object,
 * body, face and vertex; forgetIn compares those addresses with the selections, stacks and
 * borrowed lists. Both steps must come before the deletion, since they read the elements and the
 * lists. Addresses are not taken out again, so one collection serves one deletion: a freed address
 * may be reused.
 */
#include "DoomedElements.h"

#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/Entity.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/engine.h>
#include <orbscene/object.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <algorithm>
#include <vector>

void DoomedElements::addEntity(Entity* e)
{
    if (e == nullptr)
        return;
    // Walked with a list rather than recursion: a tree from a file may be deep.
    std::vector<Entity*> pending{e};
    while (!pending.empty()) {
        Entity* at = pending.back();
        pending.pop_back();
        // An entity that is already in the set is skipped, so one reached twice, or a loop in the
        // tree, cannot keep the walk going.
        if (!addresses_.insert(at).second)
            continue;
        // The frame is a member with an address of its own, which a coordinate system selection
        // may hold.
        addCoordSystem(&at->coordSystem);
        for (AdvancedObject* o : at->units)
            addObject(o);
        for (Entity* sub : at->subEntities.units)
            pending.push_back(sub);
    }
}

// Suits emptying an entity that itself remains: selections of it and of its frame survive
// forgetIn.
void DoomedElements::addContentsOf(Entity* e)
{
    if (e == nullptr)
        return;
    for (AdvancedObject* o : e->units)
        addObject(o);
    for (Entity* sub : e->subEntities.units)
        addEntity(sub);
}

void DoomedElements::addObject(object* o)
{
    if (o == nullptr)
        return;
    addresses_.insert(o);
    // Converting to a base can change the address, so both forms go in. The cast reads the
    // object's runtime type, so the object must still be alive.
    if (auto* adv = dynamic_cast<AdvancedObject*>(o)) {
        addresses_.insert(adv);
        addCoordSystem(&adv->coordSystem);
    }
    for (poly3d* b : o->units)
        addBody(b);
}

void DoomedElements::addBody(poly3d* b)
{
    if (b == nullptr)
        return;
    addresses_.insert(b);
    for (poly2d* f : b->units)
        addFace(f);
    // Vertices come from the body's pool and not from its faces; adding a single face therefore
    // leaves its corners selected.
    for (vertex* v : b->vertexPool.units)
        addVertex(v);
}

void DoomedElements::addFace(poly2d* f)
{
    if (f != nullptr)
        addresses_.insert(f);
}

void DoomedElements::addVertex(vertex* v)
{
    if (v != nullptr)
        addresses_.insert(v);
}

void DoomedElements::addTexture(Texture* t)
{
    if (t != nullptr)
        addresses_.insert(t);
}

void DoomedElements::addCoordSystem(CoordSystem* c)
{
    if (c != nullptr)
        addresses_.insert(c);
}

void DoomedElements::addVisual(visual* v)
{
    if (v == nullptr)
        return;
    addresses_.insert(v);
    addCoordSystem(v);
}

void DoomedElements::addDisplay(DisplayIO* d)
{
    if (d != nullptr)
        addresses_.insert(d);
}

namespace {

// The test uses the address as T sees it, so an element must have been added under the same type
// as the selection. The reference lets the facade's own pointer be cleared.
template <class T>
void forgetCurrent(const DoomedElements& doomed, T*& current)
{
    if (doomed.holds(current))
        current = nullptr;
}

template <class T>
void forgetListed(const DoomedElements& doomed, std::vector<T*>& list)
{
    // Removes repeated entries too and keeps the order of the rest, so a stack still pops its
    // survivors in turn. Null entries stay, as holds is false for them.
    std::erase_if(list, [&](T* p) { return doomed.holds(p); });
}

} // namespace

void DoomedElements::forgetIn(GInterface& g) const
{
    if (empty())
        return;
    forgetCurrent(*this, g.currentTexture);
    forgetCurrent(*this, g.currentVisual);
    forgetCurrent(*this, g.currentCoordSys);
    forgetCurrent(*this, g.currentEntity);
    forgetCurrent(*this, g.currentAdvObject);
    forgetCurrent(*this, g.currentObject);
    forgetCurrent(*this, g.currentPoly3d);
    forgetCurrent(*this, g.currentPoly2d);
    forgetCurrent(*this, g.currentVertex);
    forgetCurrent(*this, g.currentDisplay);

    forgetListed(*this, g.textureStack);
    forgetListed(*this, g.visualStack);
    forgetListed(*this, g.coordSysStack);
    forgetListed(*this, g.entityStack);
    forgetListed(*this, g.advObjectStack);
    forgetListed(*this, g.objectStack);
    forgetListed(*this, g.poly3dStack);
    forgetListed(*this, g.poly2dStack);
    forgetListed(*this, g.vertexStack);
    forgetListed(*this, g.intersectFaces);

    if (g.sceneRoot != nullptr) {
        // The flat list only borrows: a deleted object must not stay in it until the next store,
        // or the next frame would draw freed memory.
        Entity& flat = g.sceneRoot->flatList;
        forgetListed(*this, flat.units);
        // count is a separate field that erasing from the vector does not change.
        flat.count = static_cast<int>(flat.units.size());
        // The last hit face stays recorded after a collision test, so it could outlive the face.
        if (holds(g.sceneRoot->collisionPoint.hitFace))
            g.sceneRoot->collisionPoint.hitFace = nullptr;
    }
    // A camera survives its viewport and only loses the binding.
    if (g.renderEngine != nullptr)
        for (visual* v : g.renderEngine->visualList.units)
            if (holds(v->display))
                v->display = nullptr;
}
