#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/world.h>

#include "support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Storing must refill the flat list, not add to it, or every object would be drawn twice.
TEST(World, StoreTreeTwiceGivesTheSameFlatList)
{
    world w;
    EXPECT_EQ(w.storeTree(), 0);
    EXPECT_EQ(w.flatList.count, 0) << "no root entity, nothing to list";
    Entity root;
    w.setRootEntity(&root);
    root.createObject();
    root.createSub()->createObject();
    w.storeTree();
    w.storeTree();
    EXPECT_EQ(w.flatList.count, 2);
    EXPECT_EQ(w.flatList.lastID, 0);
    EXPECT_EQ(w.flatList.getUnitAt(0)->parent, &root);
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
        EXPECT_EQ(w.flatList.count, 0);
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
