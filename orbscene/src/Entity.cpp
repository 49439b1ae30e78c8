/*
 * Keeps a tree of entities: an entity holds objects in units, child entities in subEntities and a
 * coordinate frame of its own. Moving and rotating go down to the objects and children first and
 * change the entity's own frame last. The storeTree functions list the objects of such a tree in
 * one flat entity by bare pointer. createXmlNode writes the tree as nested elements, and
 * loadFromXml rebuilds it in the same fixed order, adding up the problems it meets.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>

#include "EntityTreeXml.h"

#include <memory>

Entity::Entity()
{
    owner = this;
    subEntities.owner = this;
}

Entity::~Entity()
{
    if (borrowedChildren)
        return;
    deleteAllUnits();
    subEntities.deleteAllUnits();
}

void Entity::hideEverything()
{
    for (AdvancedObject* o : units)
        o->hide();
    for (Entity* e : subEntities.units)
        e->hideEverything();
}

void Entity::showEverything()
{
    for (AdvancedObject* o : units)
        o->show();
    for (Entity* e : subEntities.units)
        e->showEverything();
}

AdvancedObject* Entity::createObject()
{
    auto o = std::make_unique<AdvancedObject>();
    // The unique_ptr deletes the new object if the append is refused; after success, release()
    // leaves the list holding it.
    if (appendObject(o.get()) != 0)
        return nullptr;
    return o.release();
}

int Entity::appendObject(AdvancedObject* o)
{
    if (o == nullptr)
        return 1;
    // Held twice, it would be deleted twice.
    if (o->parent == this)
        for (AdvancedObject* mine : units)
            if (mine == o)
                return 1;
    o->textureList = textureList;
    const vertex* origin = coordSystem.center;
    o->moveto(origin->x, origin->y, origin->z);
    return appendUnit(o);
}

int Entity::deleteObject(AdvancedObject* o)
{
    if (o == nullptr)
        return 1;
    return deleteUnit(o->ID);
}

// Adds the bare pointer: parent, texture list and position stay as they were. It returns the new
// count, so unlike appendObject it does not give 0 on success.
int Entity::InsertObject(AdvancedObject* o)
{
    units.push_back(o);
    count = static_cast<int>(units.size());
    return count;
}

Entity* Entity::createSub()
{
    Entity* e = subEntities.createUnit();
    if (e == nullptr)
        return nullptr;
    e->textureList = textureList;
    const vertex* origin = coordSystem.center;
    e->moveto(origin->x, origin->y, origin->z);
    return e;
}

bool Entity::isInBranchAbove(const Entity* e) const
{
    // Walks up to the root (its own parent); bounded in case a parent chain was tampered with.
    const Entity* p = this;
    for (int steps = 0; p != nullptr && steps < (1 << 20); ++steps) {
        if (p == e)
            return true;
        if (p->parent == p)
            break;
        p = p->parent;
    }
    return false;
}

// With A holding B and B holding C, C.appendSub(A) walks from C over B to A, finds A there and
// returns 1.
int Entity::appendSub(Entity* e)
{
    // An entity inside its own branch would make every walk of the tree endless.
    if (e == nullptr || isInBranchAbove(e))
        return 1;
    if (e->parent == this)
        for (Entity* mine : subEntities.units)
            if (mine == e)
                return 1;
    // Textures and position are set only after the append succeeds, so a refused entity keeps its
    // own.
    if (subEntities.appendUnit(e) != 0)
        return 1;
    e->setTexturePointer(textureList);
    const vertex* origin = coordSystem.center;
    e->moveto(origin->x, origin->y, origin->z);
    return 0;
}

int Entity::deleteSub(Entity* e)
{
    if (e == nullptr)
        return 1;
    return subEntities.deleteUnit(e->ID);
}

int Entity::setTexturePointer(BasicUnit<Texture, void, void>* t)
{
    textureList = t;
    for (Entity* e : subEntities.units)
        e->setTexturePointer(t);
    for (AdvancedObject* o : units)
        o->textureList = t;
    return 0;
}

int Entity::storeTree(Entity& flat)
{
    // Inserting into the list being looped over would invalidate the loop's iterators. The test
    // repeats at each level, so a flat entity that sits inside the tree is skipped with its
    // branch.
    if (&flat == this)
        return 1;
    for (AdvancedObject* o : units)
        flat.InsertObject(o);
    for (Entity* e : subEntities.units)
        e->storeTree(flat);
    return 0;
}

// A child stamped at or after the limit is left out with its whole branch, whatever the stamps
// inside: with before = 10, an object stamped 3 in a child stamped 12 is not listed.
void Entity::storeTreeBefore(Entity& flat, std::uint64_t before)
{
    if (&flat == this)
        return;
    for (AdvancedObject* o : units)
        if (o->attachStamp < before)
            flat.InsertObject(o);
    for (Entity* e : subEntities.units)
        if (e->attachStamp < before)
            e->storeTreeBefore(flat, before);
}

int Entity::move(double dx, double dy, double dz)
{
    for (AdvancedObject* o : units)
        o->move(dx, dy, dz);
    for (Entity* e : subEntities.units)
        e->move(dx, dy, dz);
    coordSystem.Move(dx, dy, dz);
    return 0;
}

int Entity::moveto(double x, double y, double z)
{
    const vertex* o = coordSystem.center;
    // The target becomes an offset, worked out before anything moves: from centre (1, 2, 3),
    // moveto(4, 2, 0) calls move(3, 0, -3).
    return move(x - o->x, y - o->y, z - o->z);
}

int Entity::moveOther(double d1, double d2, double d3, CoordSystem* cs)
{
    if (cs == nullptr)
        return 1;
    for (AdvancedObject* o : units)
        o->moveOther(d1, d2, d3, cs);
    for (Entity* e : subEntities.units)
        e->moveOther(d1, d2, d3, cs);
    // cs may be this very frame, as when moveThis calls, so it has to stay put until the objects
    // and children have used it.
    coordSystem.moveOther(d1, d2, d3, cs);
    return 0;
}

int Entity::moveThis(double d1, double d2, double d3)
{
    return moveOther(d1, d2, d3, &coordSystem);
}

int Entity::moveParent(double d1, double d2, double d3)
{
    if (parent == nullptr)
        return 1;
    return moveOther(d1, d2, d3, &parent->coordSystem);
}

int Entity::movetoParent(double d1, double d2, double d3)
{
    if (parent == nullptr)
        return 1;
    const vertex* o = parent->coordSystem.center;
    // Going to the parent's origin first makes the result independent of where the entity stood;
    // moveParent then adds the offset in the parent's frame.
    moveto(o->x, o->y, o->z);
    return moveParent(d1, d2, d3);
}

int Entity::rotate(double a, double b, double c)
{
    for (AdvancedObject* o : units)
        o->rotate(a, b, c);
    for (Entity* e : subEntities.units)
        e->rotate(a, b, c);
    coordSystem.Rotate(a, b, c);
    return 0;
}

int Entity::rotateOther(double a, double b, double c, CoordSystem* cs)
{
    if (cs == nullptr)
        return 1;
    for (AdvancedObject* o : units)
        o->rotateOther(a, b, c, cs);
    for (Entity* e : subEntities.units)
        e->rotateOther(a, b, c, cs);
    coordSystem.rotateOther(a, b, c, cs);
    return 0;
}

int Entity::rotateThis(double a, double b, double c)
{
    for (AdvancedObject* o : units)
        o->rotateOther(a, b, c, &coordSystem);
    for (Entity* e : subEntities.units)
        e->rotateOther(a, b, c, &coordSystem);
    // Last, because the objects and children above turn by this frame as it was before the
    // rotation.
    coordSystem.rotateThis(a, b, c);
    return 0;
}

int Entity::rotateParent(double a, double b, double c)
{
    if (parent == nullptr)
        return 1;
    return rotateOther(a, b, c, &parent->coordSystem);
}

xmlNode* Entity::createXmlNode(BasicUnit<Texture, void, void>& textures)
{
    using namespace orbxml;
    xmlNode* node = newNode("entitytree");
    setIdentity(node, *this);
    addChild(node, createArbDataNode(*this));
    addChild(node, coordSystem.createXmlNode());
    xmlNode* objs = addChild(node, newNode("objects"));
    // A child with fileSave off is left out with its whole branch. Both group elements are written
    // even when empty, since the reader stops at a missing one.
    for (AdvancedObject* o : units)
        if (o->fileSave)
            addChild(objs, o->createXmlNode(textures));
    xmlNode* subs = addChild(node, newNode("entities"));
    for (Entity* e : subEntities.units)
        if (e->fileSave)
            addChild(subs, e->createXmlNode(textures));
    return node;
}

int Entity::loadFromXml(xmlNode* node, TextureList& textures)
{
    using namespace orbxml;
    if (!xmlIsElement(node, "entitytree"))
        return 1;
    DepthGuard depth;
    if (depth.tooDeep())
        return 1;
    int problems = readNameAndType(node, *this);

    xmlNode* data = xmlFirstElement(node);
    if (!xmlIsElement(data, "arbdata"))
        return problems + 1;
    problems += loadArbData(data, *this);

    xmlNode* frame = xmlNextElement(data);
    // The sections are found by position, so a missing or misplaced one ends the load; what was
    // read before it stays, and its problems are returned plus one.
    if (!xmlIsElement(frame, "coordsys"))
        return problems + 1;
    problems += coordSystem.loadFromXml(frame);

    xmlNode* objs = xmlNextElement(frame);
    if (!xmlIsElement(objs, "objects"))
        return problems + 1;
    for (xmlNode* c : XmlElements(objs, "object")) {
        int id = 0;
        // The object is created under its stored ID before its contents are read. A missing ID or
        // a failed creation costs one problem and skips the element.
        AdvancedObject* o = readInt(c, "id", id) ? createUnitWithID(id) : nullptr;
        if (o == nullptr) {
            ++problems;
            continue;
        }
        problems += o->loadFromXml(c, textures);
        o->textureList = &textures;
    }

    xmlNode* subs = xmlNextElement(objs);
    if (!xmlIsElement(subs, "entities"))
        return problems + 1;
    for (xmlNode* c : XmlElements(subs, "entitytree")) {
        int id = 0;
        Entity* e = readInt(c, "id", id) ? subEntities.createUnitWithID(id) : nullptr;
        if (e == nullptr) {
            ++problems;
            continue;
        }
        problems += e->loadFromXml(c, textures);
        e->textureList = &textures;
    }
    return problems;
}
