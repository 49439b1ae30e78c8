#pragma once

#include <orbscene/BasicUnit.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/object.h>

#include <cstdint>

// The scene root's static scenery: plain objects without parent, owned.
class objectlist : public BasicUnit<object, void, Entity> {
public:
    objectlist() = default;
    ~objectlist();
    objectlist(const objectlist&) = delete;
    objectlist& operator=(const objectlist&) = delete;
};

// The root of everything drawn: the entity tree's root (borrowed), the flat list of its
// objects the cameras draw, static objects, textures, free frames and the shared collision point.
class world {
public:
    Entity* rootEntity = nullptr;
    // Borrows every object of the tree as it was at the last storeTree; destroying it deletes
    // nothing. Made when it is read: read it through flatObjects().
    Entity flatList;
    objectlist objectList;
    TextureList textureList;
    CoordSystemList coordSystemList;
    CollisionPoint collisionPoint;

    world();
    ~world();
    world(const world&) = delete;
    world& operator=(const world&) = delete;

    // The flat list of every world still to be made, made now (tree_stamp::beforeMove).
    static void makePendingLists();

    int setRootEntity(Entity* e);
    // Takes the tree's objects as they are now for the flat list. The list itself is made when it
    // is next read, of what was in the tree at this store; a store costs nothing, so that building
    // a large tree store by store grows linearly.
    int storeTree();
    // The flat list of the last store, made now if it is still to be made.
    Entity& flatObjects();
    void hideEverything();
    void showEverything();
    object* createObject();
    int appendObject(object* o);
    // Deletes the scene's contents; one decimal digit per list, 0 cleared, 2 already empty.
    int clearAllData();
    int writeXmlFile(const char* file);
    int readXmlFile(const char* file);
    void WriteOut();

private:
    // The stamp of the last store whose list is still to be made; 0 when the list is made.
    std::uint64_t pendingStore = 0;
};
