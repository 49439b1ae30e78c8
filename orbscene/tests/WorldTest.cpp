#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/world.h>

#include "support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Storing must refill the flat list, not add to it, or every object would be drawn twice.
TEST(World, StoreTreeTwiceGivesTheSameFlatList)
{
    world w;
    EXPECT_EQ(w.storeTree(), 0);
    EXPECT_EQ(w.flatObjects().count, 0) << "no root entity, nothing to list";
    Entity root;
    w.setRootEntity(&root);
    root.createObject();
    root.createSub()->createObject();
    w.storeTree();
    w.storeTree();
    EXPECT_EQ(w.flatObjects().count, 2);
    EXPECT_EQ(w.flatObjects().lastID, 0);
    EXPECT_EQ(w.flatObjects().getUnitAt(0)->parent, &root);
}

// The flat list read at any time after a store holds what the tree held at that store, in the
// tree's depth-first order: objects and branches added after it wait for the next store, objects
// deleted since are gone, and an object put into another entity after the store stays where the
// store found it. A list that followed the tree without a store would draw half-built scenery.
TEST(World, FlatListHoldsTheTreeAsStored)
{
    world w;
    Entity root;
    w.setRootEntity(&root);
    AdvancedObject* a = root.createObject();
    Entity* branch = root.createSub();
    AdvancedObject* b = branch->createObject();
    AdvancedObject* c = root.createObject();
    w.storeTree();
    // After the store: a new object, a new branch with an object, an object in the old branch.
    root.createObject();
    branch->createObject();
    branch->createSub()->createObject();
    EXPECT_EQ(w.flatObjects().units, (std::vector<AdvancedObject*>{a, c, b}));

    w.storeTree();
    Entity everything;
    everything.borrowedChildren = true;
    root.storeTree(everything);
    EXPECT_EQ(w.flatObjects().units, everything.units) << "the next store lists them all";

    // Deleted after a store: gone from the list read later.
    w.storeTree();
    root.deleteObject(c);
    std::vector<AdvancedObject*> expected = everything.units;
    expected.erase(std::find(expected.begin(), expected.end(), c));
    EXPECT_EQ(w.flatObjects().units, expected);

    // Moved to another entity after a store: where the store found it, until the next store.
    Entity* other = root.createSub();
    w.storeTree();
    const std::vector<AdvancedObject*> before = w.flatObjects().units;
    w.storeTree();
    auto* loose = new AdvancedObject();
    branch->appendObject(loose);
    w.storeTree();
    const std::vector<AdvancedObject*> stored = w.flatObjects().units;
    w.storeTree();
    other->appendObject(loose);
    EXPECT_EQ(w.flatObjects().units, stored);
    EXPECT_NE(before, stored);
    // The tree sound again: the object in its new entity only.
    branch->units.erase(std::find(branch->units.begin(), branch->units.end(), loose));
    branch->count = static_cast<int>(branch->units.size());
}

// Two scene roots keep their own stores: storing one lists nothing new in the other.
TEST(World, EachWorldListsItsOwnStore)
{
    world first, second;
    Entity rootA, rootB;
    first.setRootEntity(&rootA);
    second.setRootEntity(&rootB);
    AdvancedObject* a = rootA.createObject();
    AdvancedObject* b = rootB.createObject();
    first.storeTree();
    rootA.createObject();
    second.storeTree();
    EXPECT_EQ(first.flatObjects().units, std::vector<AdvancedObject*>{a});
    EXPECT_EQ(second.flatObjects().units, std::vector<AdvancedObject*>{b});
}

// The root becomes its own parent and hands the world's textures to the whole tree.
TEST(World, SetRootEntityHandsDownTheTextureList)
{
    world w;
    Entity root;
    AdvancedObject* deep = root.createSub()->createSub()->createObject();
    EXPECT_EQ(w.setRootEntity(&root), 0);
    EXPECT_EQ(w.rootEntity, &root);
    EXPECT_EQ(root.parent, &root);
    EXPECT_EQ(deep->textureList, &w.textureList);
    EXPECT_EQ(w.setRootEntity(nullptr), 1);
    EXPECT_EQ(w.rootEntity, &root);
}

// One digit per list: 0 when it had contents that were deleted, 2 when it was already empty.
TEST(World, ClearAllDataReportsEachList)
{
    {
        world w;
        EXPECT_EQ(w.clearAllData(), 222000);
    }
    {
        world w;
        Entity root;
        w.setRootEntity(&root);
        root.createObject();
        w.storeTree();
        EXPECT_EQ(w.clearAllData(), 222200);
        EXPECT_EQ(root.count, 0);
        EXPECT_EQ(w.flatObjects().count, 0);
        EXPECT_EQ(root.createObject()->ID, 1);
    }
    {
        world w;
        Entity root;
        w.setRootEntity(&root);
        root.createSub();
        w.createObject();
        w.textureList.createTexture();
        w.coordSystemList.createCordSys();
        EXPECT_EQ(w.clearAllData(), 20);
        EXPECT_EQ(w.objectList.count + w.textureList.count + w.coordSystemList.count, 0);
        EXPECT_EQ(w.rootEntity, &root);
    }
}

// The tree belongs to the model: destroying the world must leave it whole.
TEST(World, DestroyingTheWorldLeavesTheTree)
{
    Entity root;
    AdvancedObject* o = root.createObject();
    o->createPoly3d()->createVertex(1, 2, 3);
    {
        world w;
        w.setRootEntity(&root);
        w.storeTree();
        w.createObject();
    }
    ASSERT_EQ(root.count, 1);
    EXPECT_EQ(root.getUnitAt(0), o);
    EXPECT_EQ(o->getUnitAt(0)->vertexPool.getUnitAt(0)->z, 3.0);
}

// Hiding works through the flat list: an object added after the last store is missed.
TEST(World, HideEverythingMissesObjectsAddedAfterTheLastStore)
{
    world w;
    Entity root;
    w.setRootEntity(&root);
    AdvancedObject* stored = root.createObject();
    object* scenery = w.createObject();
    w.storeTree();
    AdvancedObject* late = root.createSub()->createObject();
    w.hideEverything();
    EXPECT_FALSE(stored->isVisible());
    EXPECT_FALSE(scenery->isVisible());
    EXPECT_TRUE(late->isVisible());
    w.storeTree();
    w.hideEverything();
    EXPECT_FALSE(late->isVisible());
    w.showEverything();
    EXPECT_TRUE(late->isVisible());
    EXPECT_TRUE(scenery->isVisible());
}

// Static objects are owned by the world, numbered in its list and given its textures; an advanced
// object among them is destroyed whole.
TEST(World, StaticObjectsBelongToTheWorld)
{
    world w;
    object* a = w.createObject();
    EXPECT_EQ(a->ID, 1);
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(a->textureList, &w.textureList);
    auto adv = std::make_unique<AdvancedObject>();
    adv->setID(8);
    EXPECT_EQ(w.appendObject(adv.get()), 0);
    AdvancedObject* held = adv.release();
    EXPECT_EQ(held->ID, 2);
    EXPECT_EQ(held->textureList, &w.textureList);
    EXPECT_EQ(w.appendObject(nullptr), 1);
}

// Without a root entity there is no scene to save: nothing may be written.
TEST(World, WriteWithoutRootWritesNothing)
{
    orbscene_test::TempDir dir;
    world w;
    w.createObject();
    std::string file = dir.file("none.xml");
    EXPECT_EQ(w.writeXmlFile(file.c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The debug dump lists static and tree objects with their numbers, and nothing without a root.
TEST(World, WriteOutTexts)
{
    world w;
    w.createObject();
    testing::internal::CaptureStdout();
    w.WriteOut();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Entity root;
    w.setRootEntity(&root);
    root.createObject();
    w.storeTree();
    testing::internal::CaptureStdout();
    w.WriteOut();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "Objects in world\n\nObject1 :\nObject with center:\nX(0),  Y(0),  Z(0)\nAnd polygons:\n\n"
              "AdvancedObjects in world\n\nAdvancedObject1 :\nObject with center:\nX(0),  Y(0),  Z(0)\n"
              "And polygons:\n\n");
}

} // namespace
