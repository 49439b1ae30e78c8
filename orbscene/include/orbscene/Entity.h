#pragma once

#include <orbscene/BasicUnit.h>
#include <orbscene/CoordSystem.h>

#include <libxml/tree.h>

#include <cstdint>

class AdvancedObject;
class Texture;
class TextureList;

// A node of the scene's entity tree: drawable objects, sub-entities and a frame that move,
// turn, hide and show together. Offsets are scene units, angles radians.
class Entity : public BasicUnit<AdvancedObject, Entity, Entity> {
public:
    BasicUnit<Entity, Entity, Entity> subEntities;
    CoordSystem coordSystem;
    // When set, destroying the entity leaves its objects and sub-entities alive.
    bool borrowedChildren = false;
    bool fileSave = true;
    // The scene's texture list (not owned); null until handed down.
    BasicUnit<Texture, void, void>* textureList = nullptr;
    // When the entity was put under its parent (tree_stamp).
    std::uint64_t attachStamp = 0;

    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    virtual void hideEverything();
    virtual void showEverything();
    virtual xmlNode* createXmlNode(BasicUnit<Texture, void, void>& textures);
    // Entity-tree files are outside input: readers never throw, load what they can and return the
    // number of problems met. A missing or malformed attribute, a number that is not wholly a finite
    // decimal, an unclaimable child id or a corner naming a vertex its body lacks is one problem each;
    // the previous value is kept (or the child skipped). A frame whose axis has no length is reset to
    // unit axes at its origin and counted, so later moves along it cannot turn into NaN.
    virtual int loadFromXml(xmlNode* node, TextureList& textures);

    AdvancedObject* createObject();
    int appendObject(AdvancedObject* o);
    int deleteObject(AdvancedObject* o);
    // Appends the pointer unchanged (no id, parent or texture list); the new object count.
    int InsertObject(AdvancedObject* o);
    Entity* createSub();
    int appendSub(Entity* e);
    int deleteSub(Entity* e);
    int setTexturePointer(BasicUnit<Texture, void, void>* t);
    // Appends every object of this branch to flat's object list, depth first.
    int storeTree(Entity& flat);
    // The same for the objects and sub-entities put in place before the stamp `before`.
    void storeTreeBefore(Entity& flat, std::uint64_t before);

    int move(double dx, double dy, double dz);
    int moveto(double x, double y, double z);
    int moveOther(double d1, double d2, double d3, CoordSystem* cs);
    int moveThis(double d1, double d2, double d3);
    int moveParent(double d1, double d2, double d3);
    int movetoParent(double d1, double d2, double d3);
    int rotate(double a, double b, double c);
    int rotateOther(double a, double b, double c, CoordSystem* cs);
    int rotateThis(double a, double b, double c);
    int rotateParent(double a, double b, double c);

private:
    bool isInBranchAbove(const Entity* e) const;
};
