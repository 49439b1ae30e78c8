#pragma once

#include <orbscene/BasicUnit.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/object.h>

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
    // Borrows every object of the tree after storeTree; destroying it deletes nothing.
    Entity flatList;
    objectlist objectList;
    TextureList textureList;
    CoordSystemList coordSystemList;
    CollisionPoint collisionPoint;

    world();
    ~world();
    world(const world&) = delete;
    world& operator=(const world&) = delete;

    int setRootEntity(Entity* e);
    int storeTree();
    void hideEverything();
    void showEverything();
    object* createObject();
    int appendObject(object* o);
    // Deletes the scene's contents; one decimal digit per list, 0 cleared, 2 already empty.
    int clearAllData();
    int writeXmlFile(const char* file);
    int readXmlFile(const char* file);
    void WriteOut();
};
