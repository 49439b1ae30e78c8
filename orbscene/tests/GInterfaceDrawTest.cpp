#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "support/EngineScene.h"
#include "support/FacadeScene.h"

#include <glcontext/HostWindow.h>

#include <gtest/gtest.h>

using orbscene_test::Facade;
using orbscene_test::shownIs;
using orbscene_test::squareThroughFacade;

namespace {

// A 100 x 100 window drawn through the facade: one orthographic viewport 20 scene units wide
// (5 pixels a unit) and one camera 10 units above the origin looking down. Seen through it the
// x axis points left and the y axis down, so scene (4, 4) is window pixel (30, 70) counted from
// the top left and scene (-4, -4) is (70, 30).
class FacadeDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(g.systemInitWGL(&window, 32), 0);
        ASSERT_EQ(g.displayCreate(), 0);
        g.currentDisplay->InitDisplay(0, 0, 100, 100, 45, 10000);
        g.currentDisplay->projectionMode = 1;
        g.currentDisplay->setOrthoSqureSize(20);
        ASSERT_EQ(g.visualCreate(), 0);
        ASSERT_EQ(g.visualSetDisplay(), 0);
        ASSERT_EQ(g.visualParallelMoveZ(10), 0);
    }

    void TearDown() override
    {
        // The display lists go while their context is still there.
        g.systemClearAllData();
        g.systemKillWGL();
    }

    // One frame the way the presenter draws it, shown in the window.
    void frame()
    {
        visual* camera = g.renderEngine->visualList.getUnitAt(0);
        camera->display->draw2d();
        camera->display->draw3d();
        visual* keep = g.currentVisual;
        g.currentVisual = camera;
        g.visualRenderFrame();
        g.currentVisual = keep;
        g.systemSwapBuffers();
    }

    // A static red square over scene x and y from 2 to 6 (window pixels 20..40 across, 60..80 down).
    void redSquare()
    {
        ASSERT_EQ(g.objectCreate(), 0);
        ASSERT_EQ(squareThroughFacade(g, 2, 2, 0, 4, 1, 0, 0), 0);
    }

    HostWindow window{100, 100};
    Facade f;
    GInterface& g = f.g;
};

// A face built element by element through the facade must appear where the camera's axes put it.
TEST_F(FacadeDrawing, FaceBuiltThroughTheFacadeIsDrawnWhereTheCameraLooks)
{
    redSquare();
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 0, 0));
    EXPECT_TRUE(shownIs(window, 70, 30, 255, 255, 255)) << "the mirrored quadrant stays white";
    EXPECT_TRUE(shownIs(window, 50, 50, 255, 255, 255));
}

// The cameras draw the flat list: a tree object appears only after a store, and a deleted
// entity's object must vanish from the next frame instead of being drawn from freed memory.
TEST_F(FacadeDrawing, TreeObjectsAreDrawnFromTheStoredFlatList)
{
    ASSERT_EQ(g.entityCreate(), 0);
    redSquare();
    ASSERT_EQ(g.advObjectCreateConvert(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 255, 255)) << "not stored yet";
    ASSERT_EQ(g.systemStoreEntityTree(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 0, 0));
    // Moving the entity needs no store and no rebuild: 2 units along x is 10 pixels to the left.
    ASSERT_EQ(g.entityMove(2, 0, 0), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 15, 70, 255, 0, 0));
    EXPECT_TRUE(shownIs(window, 35, 70, 255, 255, 255));
    ASSERT_EQ(g.entityDelete(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 15, 70, 255, 255, 255));
}

// Hidden objects are skipped by the camera and come back when shown.
TEST_F(FacadeDrawing, HiddenObjectIsNotDrawn)
{
    redSquare();
    ASSERT_EQ(g.objectHide(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 255, 255));
    ASSERT_EQ(g.objectShow(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 0, 0));
}

// Clockwise corners are the front; a mirrored face shows its back, which is culled, and only
// its outline is left.
TEST_F(FacadeDrawing, MirroredFaceTurnsItsBackAndIsCulled)
{
    redSquare();
    frame();
    ASSERT_TRUE(shownIs(window, 30, 70, 255, 0, 0));
    ASSERT_EQ(g.poly2dMirror(), 0);
    ASSERT_EQ(g.objectGenerate(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 255, 255));
    EXPECT_TRUE(shownIs(window, 39, 70, 255, 0, 0)) << "the outline is a line and is not culled";
}

// A highlighted face gets a red outline 3 pixels wide around its own colour.
TEST_F(FacadeDrawing, HighlightedFaceIsOutlinedRed)
{
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 2, 2, 0, 4, 0, 0, 1), 0);
    frame();
    ASSERT_TRUE(shownIs(window, 30, 70, 0, 0, 255));
    ASSERT_EQ(g.poly2dSetHighlight(true), 0);
    ASSERT_EQ(g.objectGenerate(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 0, 0, 255));
    EXPECT_TRUE(shownIs(window, 39, 70, 255, 0, 0));
    EXPECT_TRUE(shownIs(window, 40, 70, 255, 0, 0));
}

// A transparent face at half opacity blends half its colour with the white behind it.
TEST_F(FacadeDrawing, TransparentFaceBlendsWithTheBackground)
{
    redSquare();
    ASSERT_EQ(g.poly2dEnableTransparency(0.5f), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 128, 128, 3));
    ASSERT_EQ(g.poly2dDisableTransparency(), 0);
    ASSERT_EQ(g.objectGenerate(), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 0, 0));
}

// A camera turned half round about its view axis sees the scene upside down.
TEST_F(FacadeDrawing, CameraTurnedAboutItsViewAxis)
{
    redSquare();
    ASSERT_EQ(g.visualRotateAroundZ(3.141592653589793), 0);
    frame();
    EXPECT_TRUE(shownIs(window, 70, 30, 255, 0, 0));
    EXPECT_TRUE(shownIs(window, 30, 70, 255, 255, 255));
}

} // namespace
