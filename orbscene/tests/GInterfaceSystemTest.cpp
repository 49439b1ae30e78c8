#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/Entity.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "support/FacadeScene.h"
#include "support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using orbscene_test::Facade;
using orbscene_test::TempDir;
using orbscene_test::squareThroughFacade;

namespace {

// A face of the current body at height z: the square (0, 0)-(2, 2), which a vertical ray through (1, 1) crosses.
poly2d* faceAt(GInterface& g, double z)
{
    EXPECT_EQ(squareThroughFacade(g, 0.0, 0.0, z, 2.0), 0);
    return g.currentPoly2d;
}

// Cameras draw the facade's scene and the flat list must never delete the tree's objects.
TEST(Facade, ConstructionWiresSceneRootAndEngine)
{
    GInterface g;
    ASSERT_NE(g.sceneRoot, nullptr);
    ASSERT_NE(g.renderEngine, nullptr);
    EXPECT_EQ(g.renderEngine->visualList.owner, &g);
    EXPECT_TRUE(g.sceneRoot->flatList.borrowedChildren);
    EXPECT_EQ(g.collisionPoint, &g.sceneRoot->collisionPoint);
    EXPECT_EQ(g.rootEntity, nullptr);
    EXPECT_EQ(g.currentEntity, nullptr);

    // A camera made through the facade reaches the scene root through its parent.
    ASSERT_EQ(g.visualCreate(), 0);
    EXPECT_EQ(g.currentVisual->parent, &g);
    EXPECT_EQ(g.currentVisual->staticObjects, &g.sceneRoot->objectList);
    EXPECT_EQ(g.currentVisual->movingObjects, &g.sceneRoot->flatList);
}

// The root is the model's venue: the facade's destruction must leave it and its objects alone.
TEST(Facade, DestructionLeavesTheRootEntity)
{
    Entity root;
    AdvancedObject* kept = nullptr;
    {
        GInterface g;
        g.systemSetRootEntity(&root);
        kept = root.createObject();
        g.systemStoreEntityTree();
    }
    ASSERT_EQ(root.count, 1);
    EXPECT_EQ(root.getUnitAt(0), kept);
}

// A null root would leave the facade without a tree; it must be refused without any change.
TEST(Facade, NullRootEntityIsRefusedAndChangesNothing)
{
    Facade f;
    EXPECT_EQ(f.g.systemSetRootEntity(nullptr), 1);
    EXPECT_EQ(f.g.rootEntity, &f.root);
    EXPECT_EQ(f.g.currentEntity, &f.root);
    EXPECT_EQ(f.g.sceneRoot->rootEntity, &f.root);
}

// The root becomes current, its own parent, and hands the scene's textures down the tree.
TEST(Facade, RootEntityTakesTheScenesTextures)
{
    Entity root;
    AdvancedObject* deep = root.createSub()->createSub()->createObject();
    GInterface g;
    EXPECT_EQ(g.systemSetRootEntity(&root), 0);
    EXPECT_EQ(g.rootEntity, &root);
    EXPECT_EQ(g.currentEntity, &root);
    EXPECT_EQ(root.parent, &root);
    EXPECT_EQ(deep->textureList, &g.sceneRoot->textureList);
}

// The cameras draw only the flat list: it must hold every object of the tree, each entity's own
// before its sub-entities', depth first, and storing again must not double it.
TEST(Facade, StoreEntityTreeFillsTheFlatListDepthFirst)
{
    Facade f;
    GInterface& g = f.g;
    // root: objects r1, r2; subs A (object a1; sub A1 with a11), B (object b1).
    ASSERT_EQ(g.entityCreate(), 0); // A
    Entity* a = g.currentEntity;
    ASSERT_EQ(g.entityStackPush(), 0);
    ASSERT_EQ(g.entityCreate(), 0); // A1
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* a11 = g.currentAdvObject;
    ASSERT_EQ(g.entityStackPop(), 0);
    ASSERT_EQ(g.currentEntity, a);
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* a1 = g.currentAdvObject;
    ASSERT_EQ(g.entitySelectRoot(), 0);
    ASSERT_EQ(g.entityCreate(), 0); // B
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* b1 = g.currentAdvObject;
    ASSERT_EQ(g.entitySelectRoot(), 0);
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* r1 = g.currentAdvObject;
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* r2 = g.currentAdvObject;

    const std::vector<AdvancedObject*> depthFirst{r1, r2, a1, a11, b1};
    EXPECT_EQ(g.sceneRoot->flatObjects().count, 0) << "objects added without a store are not listed";
    EXPECT_EQ(g.systemStoreEntityTree(), 0);
    EXPECT_EQ(g.sceneRoot->flatObjects().units, depthFirst);
    EXPECT_EQ(g.systemStoreEntityTree(), 0);
    EXPECT_EQ(g.sceneRoot->flatObjects().units, depthFirst);
    EXPECT_EQ(g.sceneRoot->flatObjects().count, 5);
    // The list borrows: the objects keep their entities as parents.
    EXPECT_EQ(a11->parent, a->subEntities.getUnitAt(0));
}

// Without a root entity there is no tree: storing must give an empty list, not fail.
TEST(Facade, StoreWithoutRootGivesAnEmptyFlatList)
{
    GInterface g;
    EXPECT_EQ(g.systemStoreEntityTree(), 0);
    EXPECT_EQ(g.sceneRoot->flatObjects().count, 0);
}

// Clearing keeps the viewport, the camera and the root but must empty every other selection.
TEST(Facade, ClearAllDataResetsSelectionsAndReportsEachList)
{
    {
        GInterface g;
        EXPECT_EQ(g.systemClearAllData(), 222000);
    }
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.displayCreate(), 0);
    ASSERT_EQ(g.visualCreate(), 0);
    ASSERT_EQ(g.textureCreate(), 0);
    ASSERT_EQ(g.coordSysCreate(), 0);
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    ASSERT_EQ(g.vertexSelect3dByIndex(0), 0);
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    ASSERT_EQ(g.entityCreate(), 0);
    ASSERT_EQ(g.systemStoreEntityTree(), 0);

    // Flat list, root objects, root subs, statics, textures, frames: all had contents.
    EXPECT_EQ(g.systemClearAllData(), 0);
    EXPECT_EQ(g.currentTexture, nullptr);
    EXPECT_EQ(g.currentCoordSys, nullptr);
    EXPECT_EQ(g.currentAdvObject, nullptr);
    EXPECT_EQ(g.currentObject, nullptr);
    EXPECT_EQ(g.currentPoly3d, nullptr);
    EXPECT_EQ(g.currentPoly2d, nullptr);
    EXPECT_EQ(g.currentVertex, nullptr);
    EXPECT_EQ(g.currentEntity, &f.root);
    EXPECT_NE(g.currentDisplay, nullptr);
    EXPECT_NE(g.currentVisual, nullptr);
    EXPECT_EQ(g.rootEntity, &f.root);
    EXPECT_EQ(f.root.count, 0);
    EXPECT_EQ(f.root.subEntities.count, 0);
    EXPECT_EQ(g.systemClearAllData(), 222220);
}

// A face under test must be found through the stack, and a hit must consume the stack.
TEST(Facade, DistanceToIntersectStackEmptiesTheStackOnlyOnAHit)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    poly2d* low = faceAt(g, 1.0);
    ASSERT_EQ(g.poly2dStackPush(), 0);
    poly2d* high = faceAt(g, 3.0);
    ASSERT_EQ(g.poly2dStackPush(), 0);

    double d = -7.0;
    // Beside both faces: only their planes are crossed, which is no hit.
    EXPECT_EQ(g.systemDistanceToIntersectStack(5, 5, 10, 5, 5, -10, &d), 1);
    EXPECT_EQ(d, -7.0);
    EXPECT_EQ(g.poly2dStack, (std::vector<poly2d*>{low, high}));

    // Straight down through both: the nearer one, at z 3, is 7 from the start.
    EXPECT_EQ(g.systemDistanceToIntersectStack(1, 1, 10, 1, 1, -10, &d), 0);
    EXPECT_NEAR(d, 7.0, 1e-12);
    EXPECT_TRUE(g.poly2dStack.empty());
    EXPECT_EQ(g.collisionPoint->hitFace, high);

    // An empty stack has nothing to hit.
    EXPECT_EQ(g.systemDistanceToIntersectStack(1, 1, 10, 1, 1, -10, &d), 1);
    EXPECT_EQ(g.systemDistanceToIntersectStack(1, 1, 10, 1, 1, -10, nullptr), 1);
}

// The enabled faces are a lasting set: a hit must leave them as they were.
TEST(Facade, DistanceToIntersectKeepsTheEnabledFaces)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    poly2d* face = faceAt(g, 2.0);
    ASSERT_EQ(g.poly2dEnableIntersect(), 0);
    double d = 0.0;
    EXPECT_EQ(g.systemDistanceToIntersect(1, 1, 5, 1, 1, 0, &d), 0);
    EXPECT_NEAR(d, 3.0, 1e-12);
    EXPECT_EQ(g.intersectFaces, std::vector<poly2d*>{face});
    EXPECT_EQ(g.systemDistanceToIntersect(1, 1, 5, 1, 1, 3, &d), 1) << "the segment ends above the face";
    EXPECT_NEAR(d, 3.0, 1e-12);
}

// Hiding must reach the tree's stored objects and the static objects alike.
TEST(Facade, HideAndShowEverything)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    object* scenery = g.currentObject;
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* stored = g.currentAdvObject;
    g.systemStoreEntityTree();
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    AdvancedObject* unstored = g.currentAdvObject;

    EXPECT_EQ(g.systemHideEverything(), 0);
    EXPECT_FALSE(scenery->isVisible());
    EXPECT_FALSE(stored->isVisible());
    EXPECT_TRUE(unstored->isVisible()) << "added after the last store, so not in the flat list";
    EXPECT_EQ(g.systemShowEverything(), 0);
    EXPECT_TRUE(scenery->isVisible());
    EXPECT_TRUE(stored->isVisible());
}

// A scene saved through the facade must come back whole into a fresh facade.
TEST(Facade, SaveAndLoadDataRoundTrip)
{
    TempDir dir;
    const std::string file = dir.file("scene.xml");
    {
        Facade f;
        GInterface& g = f.g;
        ASSERT_EQ(g.objectCreate(), 0);
        ASSERT_EQ(g.objectSetString("scenery"), 0);
        ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
        ASSERT_EQ(g.entityCreate(), 0);
        ASSERT_EQ(g.entitySetString("group"), 0);
        ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
        EXPECT_EQ(g.systemSaveDataToFile(file.c_str()), 0);
    }
    Facade f;
    GInterface& g = f.g;
    EXPECT_EQ(g.systemLoadDataFromFile(file.c_str()), 0);
    ASSERT_EQ(g.objectSelectByIndex(0), 0);
    char* name = nullptr;
    ASSERT_EQ(g.objectGetString(&name), 0);
    EXPECT_STREQ(name, "scenery");
    ASSERT_EQ(g.entitySelectByIndex(0), 0);
    ASSERT_EQ(g.entityGetString(&name), 0);
    EXPECT_STREQ(name, "group");
    ASSERT_EQ(g.advObjectSelectByIndex(0), 0);
    // Reading stores the read tree into the flat list.
    EXPECT_EQ(g.sceneRoot->flatObjects().units, std::vector<AdvancedObject*>{g.currentAdvObject});
    EXPECT_EQ(g.systemLoadDataFromFile(dir.file("missing.xml").c_str()), 1);
    GInterface noRoot;
    EXPECT_EQ(noRoot.systemSaveDataToFile(dir.file("none.xml").c_str()), 1);
}

// The global must not keep naming a facade that deleted itself.
TEST(Facade, DeleteOrbsceneForgetsTheGlobal)
{
    ASSERT_EQ(orbscene, nullptr);
    orbscene = GInterface::createOrbscene();
    ASSERT_NE(orbscene, nullptr);
    orbscene->deleteOrbscene();
    EXPECT_EQ(orbscene, nullptr);
    GInterface* other = GInterface::createOrbscene();
    other->deleteOrbscene();
    EXPECT_EQ(orbscene, nullptr);
}

} // namespace
