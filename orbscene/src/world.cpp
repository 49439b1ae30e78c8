/*
 * Holds a scene: static objects, textures, coordinate systems and an entity tree whose objects are
 * also listed flat for drawing. Flattening is lazy: storeTree only stamps the world and queues it,
 * and flatObjects does the work when the list is next wanted. The stamps come from one counter
 * shared by all worlds, and makePendingLists settles the whole queue at once. The scene can also
 * be written to and read from XML.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/world.h>

#include "EntityTreeXml.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// Number of the latest store request. The first request gets 1, which leaves 0 free to mean that a
// world has nothing pending.
std::uint64_t stores = 0;

// The worlds whose flat list is still to be made.
std::vector<world*>& pendingWorlds()
{
    static std::vector<world*> worlds;
    return worlds;
}

void forgetPending(world* w)
{
    auto& pending = pendingWorlds();
    pending.erase(std::remove(pending.begin(), pending.end(), w), pending.end());
}

} // namespace

namespace tree_stamp {

std::uint64_t now() { return stores; }

std::uint64_t store() { return ++stores; }

void beforeMove() { world::makePendingLists(); }

} // namespace tree_stamp

objectlist::~objectlist()
{
    deleteAllUnits();
}

world::world()
{
    // The flat list only borrows the tree's objects, whoever creates the world.
    flatList.borrowedChildren = true;
}

// Without this, makePendingLists would later call into a destroyed world.
world::~world() { forgetPending(this); }

void world::makePendingLists()
{
    // Copied first: making a list takes its world off the pending ones.
    const std::vector<world*> pending = pendingWorlds();
    for (world* w : pending)
        w->flatObjects();
}

int world::setRootEntity(Entity* e)
{
    if (e == nullptr)
        return 1;
    // The previous root is replaced, not deleted.
    rootEntity = e;
    e->setTexturePointer(&textureList);
    // The root is its own parent, so a walk up the tree meets no null here and has to stop at an
    // entity that is its own parent.
    e->parent = e;
    return 0;
}

namespace {

// Forgets the borrowed objects without deleting them and starts the id pool afresh.
void emptyFlatList(Entity& flat)
{
    flat.units.clear();
    flat.count = 0;
    flat.lastID = 0;
    flat.freeIDs.clear();
}

} // namespace

int world::storeTree()
{
    // Keeps a world from being queued twice. Two calls in a row on a fresh counter leave one entry
    // and stamp 2, and the tree is flattened once.
    if (pendingStore == 0)
        pendingWorlds().push_back(this);
    pendingStore = tree_stamp::store();
    return 0;
}

Entity& world::flatObjects()
{
    if (pendingStore != 0) {
        // The stamp is copied and the request withdrawn before the tree is walked, so a nested
        // call to flatObjects returns at once instead of starting over.
        const std::uint64_t before = pendingStore;
        pendingStore = 0;
        forgetPending(this);
        emptyFlatList(flatList);
        if (rootEntity != nullptr)
            rootEntity->storeTreeBefore(flatList, before);
    }
    return flatList;
}

void world::hideEverything()
{
    flatObjects().hideEverything();
    for (object* o : objectList.units)
        o->hide();
}

void world::showEverything()
{
    flatObjects().showEverything();
    for (object* o : objectList.units)
        o->show();
}

object* world::createObject()
{
    object* o = objectList.createUnit();
    if (o != nullptr)
        o->textureList = &textureList;
    return o;
}

int world::appendObject(object* o)
{
    // A refused object keeps its own texture list, since the pointer is set only after the list
    // has taken it.
    if (o == nullptr || objectList.appendUnit(o) != 0)
        return 1;
    o->textureList = &textureList;
    return 0;
}

int world::clearAllData()
{
    // A pending flattening is dropped, not carried out: it would only gather objects that are
    // about to be deleted.
    if (pendingStore != 0) {
        pendingStore = 0;
        forgetPending(this);
    }
    // Emptied before the tree deletes its objects, so the flat list never holds pointers to freed
    // ones.
    emptyFlatList(flatList);
    int rootObjects = 0;
    int rootSubs = 0;
    if (rootEntity != nullptr) {
        rootObjects = rootEntity->deleteAllUnits();
        rootSubs = rootEntity->subEntities.deleteAllUnits();
    }
    const int statics = objectList.deleteAllUnits();
    const int textures = textureList.deleteAllUnits();
    const int frames = coordSystemList.deleteAllUnits();
    // Each result gets its own decimal digit. With 0 for deleted and 2 for an already empty list,
    // a scene lacking only sub-entities and textures gives 200 + 20000 = 20200. The root entity
    // itself stays.
    return rootObjects * 10 + rootSubs * 100 + statics * 1000 + textures * 10000 + frames * 100000;
}

int world::writeXmlFile(const char* file)
{
    using namespace orbxml;
    if (rootEntity == nullptr || file == nullptr)
        return 1;
    DocPtr doc = newDocument();
    if (!doc)
        return 1;
    BuildScope scope(doc.get());
    xmlNode* root = newNode("world");
    xmlDocSetRootElement(doc.get(), root);
    // The order matters: readXmlFile expects the objects as the first element and the entity tree
    // right after them.
    xmlNode* objs = addChild(root, newNode("objects"));
    for (object* o : objectList.units)
        if (o->fileSave)
            addChild(objs, o->createXmlNode(textureList));
    addChild(root, rootEntity->createXmlNode(textureList));
    return saveFile(doc.get(), file);
}

int world::readXmlFile(const char* file)
{
    using namespace orbxml;
    DocPtr doc = parseFile(file);
    if (!doc)
        return 1;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!xmlIsElement(root, "world"))
        return 1;
    xmlNode* objs = xmlFirstElement(root);
    if (!xmlIsElement(objs, "objects"))
        return 1;
    int problems = 0;
    for (xmlNode* c : XmlElements(objs, "object")) {
        int id = 0;
        // Nothing is cleared before loading, so a stored id that is already in use yields no
        // object and counts as a problem, as does a missing id. The remaining objects are still
        // read.
        object* o = readInt(c, "id", id) ? objectList.createUnitWithID(id) : nullptr;
        if (o == nullptr) {
            ++problems;
            continue;
        }
        o->textureList = &textureList;
        problems += o->loadFromXml(c, textureList);
    }
    xmlNode* tree = xmlNextElement(objs);
    if (!xmlIsElement(tree, "entitytree") || rootEntity == nullptr)
        return problems + 1;
    problems += rootEntity->loadFromXml(tree, textureList);
    // Settles any pending request first; left open, it would make the next flatObjects empty the
    // list again.
    flatObjects();
    rootEntity->storeTree(flatList);
    return problems;
}

void world::WriteOut()
{
    // Without a root entity nothing is printed, not even the static objects.
    if (rootEntity == nullptr)
        return;
    std::cout << "Objects in world\n\n";
    for (int i = 0; i < objectList.count; ++i) {
        std::cout << "Object" << (i + 1) << " :\n";
        objectList.units[static_cast<std::size_t>(i)]->WriteOut();
    }
    std::cout << "AdvancedObjects in world\n\n";
    // Brings the list up to date before its count is used.
    flatObjects();
    for (int i = 0; i < flatList.count; ++i) {
        std::cout << "AdvancedObject" << (i + 1) << " :\n";
        flatList.units[static_cast<std::size_t>(i)]->WriteOut();
    }
}
