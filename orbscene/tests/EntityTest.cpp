#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

void expectNear(const vertex* v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v->x, x, 1e-12) << what;
    EXPECT_NEAR(v->y, y, 1e-12) << what;
    EXPECT_NEAR(v->z, z, 1e-12) << what;
}

// An object with one body holding a single vertex at x, y, z.
AdvancedObject* objectWithPoint(Entity& e, double x, double y, double z)
{
    AdvancedObject* o = e.createObject();
    o->createPoly3d()->createVertex(x, y, z);
    return o;
}

vertex* pointOf(AdvancedObject* o)
{
    return o->getUnitAt(0)->vertexPool.getUnitAt(0);
}

// The cameras draw only the flat list: a branch without own objects must still give its sub-entities' objects.
TEST(Entity, StoreTreeCollectsDepthFirst)
{
    Entity root;
    Entity* a = root.createSub();
    Entity* a1 = a->createSub();
    Entity* b = root.createSub();
    AdvancedObject* inA1 = a1->createObject();
    AdvancedObject* inB = b->createObject();
    AdvancedObject* inA = a->createObject();
    AdvancedObject* inRoot = root.createObject();

    Entity flat;
    flat.borrowedChildren = true;
    EXPECT_EQ(root.storeTree(flat), 0);
    EXPECT_EQ(flat.units, (std::vector<AdvancedObject*>{inRoot, inA, inA1, inB}));
    // Ids and parents of the stored objects stay as the tree gave them.
    EXPECT_EQ(inA1->parent, a1);
    EXPECT_EQ(inA1->ID, 1);

    // Storing only appends: a list that was not emptied holds everything twice.
    a->storeTree(flat);
    EXPECT_EQ(flat.count, 6);
    // Storing a branch into itself would never end.
    EXPECT_EQ(root.storeTree(root), 1);
}

// Deleting works by id alone: an element of another entity deletes this entity's child of that id.
TEST(Entity, DeleteFindsChildrenById)
{
    Entity one, other;
    AdvancedObject* mine = one.createObject();
    AdvancedObject* theirs = other.createObject();
    Entity* mySub = one.createSub();
    Entity* theirSub = other.createSub();
    ASSERT_EQ(mine->ID, theirs->ID);
    ASSERT_EQ(mySub->ID, theirSub->ID);

    EXPECT_EQ(one.deleteObject(theirs), 0);
    EXPECT_EQ(one.count, 0);
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(one.deleteSub(theirSub), 0);
    EXPECT_EQ(one.subEntities.count, 0);
    EXPECT_EQ(other.subEntities.count, 1);

    EXPECT_EQ(one.deleteObject(theirs), 1);
    EXPECT_EQ(one.deleteSub(theirSub), 1);
    EXPECT_EQ(one.deleteObject(nullptr), 1);
    EXPECT_EQ(one.deleteSub(nullptr), 1);
    EXPECT_EQ(one.appendObject(nullptr), 1);
    EXPECT_EQ(one.appendSub(nullptr), 1);
}

// An adopted element keeps nothing of its old parent: new id, new parent, the new texture list, the new place.
TEST(Entity, AppendRenumbersMovesAndHandsDownTextures)
{
    TextureList textures;
    Entity target;
    target.setTexturePointer(&textures);
    target.coordSystem.MoveTo(5.0, 6.0, 7.0);
    target.createObject();
    target.createObject();
    target.createSub();

    Entity source;
    AdvancedObject* o = objectWithPoint(source, 1.0, 1.0, 1.0);
    o->moveto(2.0, 0.0, 0.0);
    Entity* branch = source.createSub();
    branch->createSub();
    AdvancedObject* deep = objectWithPoint(*branch->subEntities.getUnitAt(0), 0.0, 0.0, 0.0);

    ASSERT_EQ(o->ID, 1);
    EXPECT_EQ(target.appendObject(o), 0);
    EXPECT_EQ(o->ID, 3);
    EXPECT_EQ(o->parent, &target);
    EXPECT_EQ(o->textureList, &textures);
    expectNear(o->coordSystem.center, 5.0, 6.0, 7.0, "object origin at the entity's");
    expectNear(pointOf(o), 6.0, 7.0, 8.0, "the body moved along");
    // Appending the same object twice would delete it twice.
    EXPECT_EQ(target.appendObject(o), 1);

    branch->setID(9);
    EXPECT_EQ(target.appendSub(branch), 0);
    EXPECT_EQ(branch->ID, 2);
    EXPECT_EQ(branch->parent, &target);
    EXPECT_EQ(deep->textureList, &textures);
    EXPECT_EQ(branch->subEntities.getUnitAt(0)->textureList, &textures);
    expectNear(branch->coordSystem.center, 5.0, 6.0, 7.0, "sub-entity origin");
    expectNear(pointOf(deep), 5.0, 6.0, 7.0, "objects of the adopted branch move along");
    EXPECT_EQ(target.appendSub(branch), 1);

    // The caller takes the adopted elements out of their old lists.
    source.units.clear();
    source.count = 0;
    source.subEntities.units.clear();
    source.subEntities.count = 0;
}

// A branch appended below itself would make every walk of the tree endless.
TEST(Entity, AppendSubRefusesCycles)
{
    Entity root;
    root.parent = &root;
    Entity* a = root.createSub();
    Entity* b = a->createSub();
    EXPECT_EQ(b->appendSub(&root), 1);
    EXPECT_EQ(b->appendSub(a), 1);
    EXPECT_EQ(b->appendSub(b), 1);
    EXPECT_EQ(b->subEntities.count, 0);
}

// The flat list only borrows: destroying it must leave the tree's objects alive.
TEST(Entity, BorrowingEntityDeletesNothing)
{
    Entity tree;
    AdvancedObject* o = objectWithPoint(tree, 1.0, 2.0, 3.0);
    Entity* sub = tree.createSub();
    {
        Entity flat;
        flat.borrowedChildren = true;
        tree.storeTree(flat);
        flat.InsertObject(o);
        flat.subEntities.units.push_back(sub);
        flat.subEntities.count = 1;
    }
    EXPECT_EQ(pointOf(o)->z, 3.0);
    EXPECT_EQ(sub->parent, &tree);
}

// A new sub-entity inherits the texture list and starts at its parent's origin.
TEST(Entity, CreateSubStartsAtParentOrigin)
{
    TextureList textures;
    Entity e;
    e.setTexturePointer(&textures);
    e.coordSystem.MoveTo(1.0, -2.0, 3.0);
    Entity* s = e.createSub();
    EXPECT_EQ(s->ID, 1);
    EXPECT_EQ(s->parent, &e);
    EXPECT_EQ(s->textureList, &textures);
    expectNear(s->coordSystem.center, 1.0, -2.0, 3.0, "sub origin");
    AdvancedObject* o = e.createObject();
    EXPECT_EQ(o->parent, &e);
    EXPECT_EQ(o->textureList, &textures);
    expectNear(o->coordSystem.center, 1.0, -2.0, 3.0, "object origin");
}

// The root is its own parent, so its parent-frame moves and turns act in its own frame.
TEST(Entity, RootMovesAndTurnsInItsOwnFrame)
{
    Entity root;
    root.parent = &root;
    root.coordSystem.RotateAroundZ(kPi / 2);
    AdvancedObject* o = objectWithPoint(root, 1.0, 0.0, 0.0);
    EXPECT_EQ(root.moveParent(2.0, 0.0, 0.0), 0);
    // Along the root's x axis, which points along world y.
    expectNear(root.coordSystem.center, 0.0, 2.0, 0.0, "root origin");
    expectNear(pointOf(o), 1.0, 2.0, 0.0, "object point");
    EXPECT_EQ(root.rotateParent(0.0, 0.0, kPi), 0);
    expectNear(pointOf(o), -1.0, 2.0, 0.0, "turned about the root's z axis through its origin");
    expectNear(root.coordSystem.center, 0.0, 2.0, 0.0, "root origin stays");

    Entity orphan;
    EXPECT_EQ(orphan.moveParent(1.0, 0.0, 0.0), 1);
    EXPECT_EQ(orphan.rotateParent(1.0, 0.0, 0.0), 1);
    EXPECT_EQ(orphan.movetoParent(1.0, 0.0, 0.0), 1);
    EXPECT_EQ(orphan.moveOther(1.0, 0.0, 0.0, nullptr), 1);
    EXPECT_EQ(orphan.rotateOther(1.0, 0.0, 0.0, nullptr), 1);
}

// Children turn about the entity's axes as they were before the call; the own axes turn last.
TEST(Entity, RotateThisTurnsChildrenAboutTheAxesBeforeTheCall)
{
    Entity e;
    e.coordSystem.MoveTo(1.0, 0.0, 0.0);
    AdvancedObject* o = objectWithPoint(e, 0.0, 0.0, 0.0);
    o->getUnitAt(0)->vertexPool.getUnitAt(0)->moveto(2.0, 0.0, 0.0);
    Entity* s = e.createSub();
    AdvancedObject* so = objectWithPoint(*s, 0.0, 0.0, 0.0);
    pointOf(so)->moveto(1.0, 1.0, 0.0);

    EXPECT_EQ(e.rotateThis(0.0, 0.0, kPi / 2), 0);
    expectNear(pointOf(o), 1.0, 1.0, 0.0, "object point about z through 1,0,0");
    expectNear(pointOf(so), 0.0, 0.0, 0.0, "sub-entity point");
    expectNear(s->coordSystem.xAxis.end, 1.0, 1.0, 0.0, "sub-entity x axis");
    expectNear(e.coordSystem.xAxis.end, 1.0, 1.0, 0.0, "own x axis turned too");
    expectNear(o->coordSystem.yAxis.end, 0.0, 0.0, 0.0, "object y axis");
}

// Moves reach objects, sub-entities and the own frame alike.
TEST(Entity, MovesReachTheWholeBranch)
{
    Entity e;
    AdvancedObject* o = objectWithPoint(e, 1.0, 1.0, 1.0);
    Entity* s = e.createSub();
    AdvancedObject* so = objectWithPoint(*s, 0.0, 0.0, 0.0);
    EXPECT_EQ(e.move(1.0, 2.0, 3.0), 0);
    expectNear(pointOf(o), 2.0, 3.0, 4.0, "object");
    expectNear(pointOf(so), 1.0, 2.0, 3.0, "sub object");
    expectNear(s->coordSystem.center, 1.0, 2.0, 3.0, "sub frame");
    EXPECT_EQ(e.moveto(0.0, 0.0, 0.0), 0);
    expectNear(e.coordSystem.center, 0.0, 0.0, 0.0, "own frame back");
    expectNear(pointOf(o), 1.0, 1.0, 1.0, "object back");
    EXPECT_EQ(s->movetoParent(0.0, 0.0, 5.0), 0);
    expectNear(s->coordSystem.center, 0.0, 0.0, 5.0, "sub at parent origin plus 5 along z");
    expectNear(pointOf(o), 1.0, 1.0, 1.0, "parent untouched");
}

// Hiding and showing reach every object of the branch.
TEST(Entity, HideAndShowReachTheWholeBranch)
{
    Entity e;
    AdvancedObject* o = e.createObject();
    AdvancedObject* so = e.createSub()->createObject();
    e.hideEverything();
    EXPECT_FALSE(o->isVisible());
    EXPECT_FALSE(so->isVisible());
    e.showEverything();
    EXPECT_TRUE(o->isVisible());
    EXPECT_TRUE(so->isVisible());
}

} // namespace
