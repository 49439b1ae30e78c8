#include <orbscene/DisplayIO.h>
#include <orbscene/engine.h>
#include <orbscene/world.h>

#include "support/EngineScene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using orbscene_test::shownIs;
using orbscene_test::WindowEngine;

namespace {

// A world with one static object: an unlit face of the given colour and rectangle at z 0.
struct FaceScene {
    FaceScene(double x0, double y0, double side, double r, double g, double b)
    {
        object* o = scene.createObject();
        orbscene_test::flatSquare(*o->createPoly3d(), x0, y0, 0.0, side, r, g, b);
    }
    world scene;
};

struct GreyCase {
    std::string name;
    float grey;
    int value;
};

// Rows are named in test output by their name alone.
std::ostream& operator<<(std::ostream& os, const GreyCase& c)
{
    return os << c.name;
}

class BorderGrey : public testing::TestWithParam<GreyCase> {};

// The border frame must be drawn one pixel wide on every side in the engine's grey, the inside left white.
TEST_P(BorderGrey, FrameOfOnePixelInTheEnginesGrey)
{
    WindowEngine we(100, 100);
    ASSERT_TRUE(we.ok());
    we.eng.borderGrey = GetParam().grey;
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 100, 100, 0);
    d->setBorders(1, 1, 1, 1);
    d->draw2d();
    d->draw3d();
    we.eng.gSwapBuffers();
    const int g = GetParam().value;
    for (auto [x, y] : {std::pair{0, 50}, {99, 50}, {50, 0}, {50, 99}, {0, 0}, {99, 99}})
        EXPECT_TRUE(shownIs(we.window, x, y, g, g, g, 1)) << x << ", " << y;
    for (auto [x, y] : {std::pair{1, 50}, {98, 50}, {50, 1}, {50, 98}, {50, 50}})
        EXPECT_TRUE(shownIs(we.window, x, y, 255, 255, 255, 0)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Levels, BorderGrey,
                         testing::Values(GreyCase{"EnginesInitialBlack", 0.0f, 0}, GreyCase{"QuarterGrey", 0.25f, 64},
                                         GreyCase{"VenueViewMidGrey", 0.5f, 128}),
                         [](const testing::TestParamInfo<GreyCase>& i) { return i.param.name; });

// Clearing a viewport must paint its own rectangle white and nothing of the window around it.
TEST(Viewport, ClearsOnlyItsRectangleToWhite)
{
    WindowEngine we(100, 100);
    ASSERT_TRUE(we.ok());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DisplayIO* d = orbscene_test::viewport(we.eng, 20, 10, 50, 40, 0);
    d->draw2d();
    we.eng.gSwapBuffers();
    // GL rows count from the bottom, the shown frame from the top: GL (x, y) is shown at (x, 99 - y).
    EXPECT_TRUE(shownIs(we.window, 20, 89, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 69, 50, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 19, 89, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 70, 70, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 30, 90, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 30, 49, 255, 0, 0));
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(box[0], 20);
    EXPECT_EQ(box[1], 10);
    EXPECT_EQ(box[2], 50);
    EXPECT_EQ(box[3], 40);
}

// The 2D pass is where overlays send their pixels as they are: blending left on by a transparent
// face of the previous frame would draw them see-through.
TEST(Viewport, TwoDimensionalPassTurnsBlendingOff)
{
    WindowEngine we(40, 40);
    ASSERT_TRUE(we.ok());
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 40, 40, 0);
    d->draw2d();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

// A viewport drawn after its neighbour must leave the neighbour's picture as it was.
TEST(Viewport, NeighbourKeepsItsPicture)
{
    WindowEngine we(200, 100);
    ASSERT_TRUE(we.ok());
    FaceScene red(-1000, -1000, 2000, 1, 0, 0); // fills every view
    world empty;
    visual* left = orbscene_test::camera(we.eng, red.scene, orbscene_test::viewport(we.eng, 0, 0, 100, 100, 1), 100);
    visual* right = orbscene_test::camera(we.eng, empty, orbscene_test::viewport(we.eng, 100, 0, 100, 100, 1), 100);
    orbscene_test::drawView(*left);
    orbscene_test::drawView(*right);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 99, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 100, 50, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 150, 50, 255, 255, 255));
}

// The clear after a shown frame is limited to the last viewport drawn; the others keep their pixels.
TEST(Viewport, SwapClearsOnlyTheLastViewportDrawn)
{
    WindowEngine we(200, 100);
    ASSERT_TRUE(we.ok());
    FaceScene red(-1000, -1000, 2000, 1, 0, 0);
    visual* left = orbscene_test::camera(we.eng, red.scene, orbscene_test::viewport(we.eng, 0, 0, 100, 100, 1), 100);
    visual* right = orbscene_test::camera(we.eng, red.scene, orbscene_test::viewport(we.eng, 100, 0, 100, 100, 1), 100);
    orbscene_test::drawView(*left);
    orbscene_test::drawView(*right);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 150, 50, 255, 0, 0));
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 150, 50, 255, 255, 255));
}

// An orthographic view 200 x 100 pixels wide with size 110 must show 110 units across and 55 high.
TEST(Viewport, OrthographicViewShowsItsSquareSizeAcross)
{
    WindowEngine we(200, 100);
    ASSERT_TRUE(we.ok());
    // 55 x 27.5 units: half the width and half the height of the view volume.
    FaceScene red(0.0, 0.0, 27.5, 1, 0, 0);
    object* second = red.scene.createObject();
    orbscene_test::flatSquare(*second->createPoly3d(), 27.5, 0.0, 0.0, 27.5, 1, 0, 0);
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 200, 100, 1);
    d->setOrthoSqureSize(110);
    visual* v = orbscene_test::camera(we.eng, red.scene, d, 100);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    // The camera's x axis points left and its y axis down: the face fills the lower left quarter,
    // GL pixels x 0..99 and y 0..49, shown at rows 50..99.
    EXPECT_TRUE(shownIs(we.window, 50, 75, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 2, 97, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 97, 75, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 103, 75, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 50, 52, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 50, 47, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 150, 25, 255, 255, 255));
}

struct PerspectiveCase {
    std::string name;
    int borderLeft;
    // Centre of the inner rectangle and half the face's extent there, in pixels.
    int centreX;
    double halfWidth;
};

// Rows are named in test output by their name alone.
std::ostream& operator<<(std::ostream& os, const PerspectiveCase& c)
{
    return os << c.name;
}

class Perspective : public testing::TestWithParam<PerspectiveCase> {};

// The perspective must have the viewport's field of view and the aspect of its whole rectangle, border included.
TEST_P(Perspective, FaceLookedAtHasTheProjectedSize)
{
    const PerspectiveCase& c = GetParam();
    WindowEngine we(100, 100);
    ASSERT_TRUE(we.ok());
    FaceScene red(-1, -1, 2, 1, 0, 0);
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 100, 100, 0);
    d->setBorders(c.borderLeft, 1, 1, 1);
    visual* v = orbscene_test::camera(we.eng, red.scene, d, 10); // eye 11 units from the face
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    // 49 pixels of half height times (1 / 11) / tan(22.5 degrees): 10.75 pixels.
    EXPECT_TRUE(shownIs(we.window, c.centreX, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, c.centreX - static_cast<int>(c.halfWidth) + 1, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, c.centreX + static_cast<int>(c.halfWidth) - 1, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, c.centreX - static_cast<int>(c.halfWidth) - 2, 50, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, c.centreX + static_cast<int>(c.halfWidth) + 2, 50, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, c.centreX, 50 - 9, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, c.centreX, 50 - 13, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, c.centreX, 50 + 13, 255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Borders, Perspective,
                         testing::Values(PerspectiveCase{"EvenBorders", 1, 50, 10.75},
                                         // 80 pixels inside, aspect still 1: the face is squeezed to 8.78.
                                         PerspectiveCase{"WideLeftBorder", 19, 59, 8.78}),
                         [](const testing::TestParamInfo<PerspectiveCase>& i) { return i.param.name; });

// A two-dimensional viewport keeps one unit per pixel, so a camera draws in pixels through its look-at alone.
TEST(Viewport, TwoDimensionalModeDrawsInPixels)
{
    WindowEngine we(100, 100);
    ASSERT_TRUE(we.ok());
    // Seen through the reset camera x and y are turned over: -60..-20 lands on pixels 20..60.
    FaceScene red(-60, -60, 40, 1, 0, 0);
    visual* v = orbscene_test::camera(we.eng, red.scene, orbscene_test::viewport(we.eng, 0, 0, 100, 100, 2), -0.5);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 40, 59, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 21, 78, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 58, 41, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 18, 59, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 62, 59, 255, 255, 255));
    EXPECT_TRUE(shownIs(we.window, 40, 81, 255, 255, 255));
}

struct ModeCase {
    std::string name;
    int polygonMode;
    GLint front;
    GLint back;
};

// Rows are named in test output by their name alone.
std::ostream& operator<<(std::ostream& os, const ModeCase& c)
{
    return os << c.name;
}

class SceneState : public testing::TestWithParam<ModeCase> {};

// The scene pass must leave the fixed-function state the faces' lists are compiled for.
TEST_P(SceneState, ScenePassSetsTheRenderState)
{
    WindowEngine we(64, 64);
    ASSERT_TRUE(we.ok());
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 64, 64, 0);
    d->polygonMode = GetParam().polygonMode;
    d->draw2d();
    d->draw3d();
    GLint mode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GetParam().front);
    EXPECT_EQ(mode[1], GetParam().back);
    GLint v = 0;
    glGetIntegerv(GL_FRONT_FACE, &v);
    EXPECT_EQ(v, GL_CW);
    glGetIntegerv(GL_BLEND_SRC, &v);
    EXPECT_EQ(v, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &v);
    EXPECT_EQ(v, GL_ONE_MINUS_SRC_ALPHA);
    glGetIntegerv(GL_DEPTH_FUNC, &v);
    EXPECT_EQ(v, GL_LEQUAL);
    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_NORMALIZE, GL_TEXTURE_2D,
                       GL_SCISSOR_TEST})
        EXPECT_TRUE(glIsEnabled(cap)) << cap;
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_FLOAT_EQ(size, 7.5f);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(PolygonModes, SceneState,
                         testing::Values(ModeCase{"Outlines", 1, GL_LINE, GL_LINE},
                                         ModeCase{"Filled", 2, GL_FILL, GL_FILL},
                                         ModeCase{"FilledFrontsOutlinedBacks", 0, GL_FILL, GL_LINE}),
                         [](const testing::TestParamInfo<ModeCase>& i) { return i.param.name; });

// Culling once switched on by a viewport stays on for the viewports drawn after it.
TEST(Viewport, CullingStaysOnOnceSet)
{
    WindowEngine we(64, 64);
    ASSERT_TRUE(we.ok());
    glDisable(GL_CULL_FACE);
    DisplayIO* plain = orbscene_test::viewport(we.eng, 0, 0, 32, 64, 0);
    plain->draw2d();
    plain->draw3d();
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    DisplayIO* culled = orbscene_test::viewport(we.eng, 32, 0, 32, 64, 0);
    culled->culling = true;
    culled->draw2d();
    culled->draw3d();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    plain->draw2d();
    plain->draw3d();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    glDisable(GL_CULL_FACE);
}

// Degenerate rectangles must give no GL error and no NaN projection, only an empty picture.
TEST(Viewport, DegenerateRectanglesDrawNothing)
{
    WindowEngine we(64, 64);
    ASSERT_TRUE(we.ok());
    for (int mode : {0, 1}) {
        DisplayIO* empty = orbscene_test::viewport(we.eng, 0, 0, 0, 0, mode);
        empty->draw2d();
        empty->draw3d();
        DisplayIO* overBordered = orbscene_test::viewport(we.eng, 0, 0, 10, 10, mode);
        overBordered->setBorders(8, 8, 8, 8);
        overBordered->draw2d();
        overBordered->draw3d();
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], 0);
        EXPECT_EQ(viewport[3], 0);
        GLfloat m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        for (GLfloat f : m)
            EXPECT_FALSE(f != f) << "NaN in the projection";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A viewport keeps the values it is given and starts from its defaults.
TEST(Viewport, InitialAndGivenValues)
{
    DisplayIO d;
    EXPECT_EQ(d.width, 0);
    EXPECT_DOUBLE_EQ(d.orthoSquareSize, 100.0);
    EXPECT_EQ(d.projectionMode, 0);
    EXPECT_EQ(d.polygonMode, 2);
    EXPECT_FALSE(d.culling);
    d.InitDisplay(3, 4, 100, 50, 45, 10000);
    d.setBorders(1, 2, 3, 4);
    d.setOrthoSqureSize(110);
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, 4);
    EXPECT_EQ(d.width, 100);
    EXPECT_EQ(d.height, 50);
    EXPECT_DOUBLE_EQ(d.fieldOfView, 45.0);
    EXPECT_DOUBLE_EQ(d.farPlane, 10000.0);
    EXPECT_EQ(d.borderLeft + d.borderRight + d.borderTop + d.borderBottom, 10);
    EXPECT_EQ(d.borderTop, 3);
    EXPECT_DOUBLE_EQ(d.orthoSquareSize, 110.0);
    d.resize(0, 0, 7, 8);
    EXPECT_EQ(d.width, 7);
    EXPECT_DOUBLE_EQ(d.fieldOfView, 45.0);
}

// Viewports get ids from 1 and the engine as parent, through which they read the border grey.
TEST(ViewportList, NumbersViewportsUnderTheEngine)
{
    engine e;
    DisplayIO* a = e.displayIOList.createDisplayIO();
    DisplayIO* b = e.displayIOList.createDisplayIO();
    EXPECT_EQ(a->ID, 1);
    EXPECT_EQ(b->ID, 2);
    EXPECT_EQ(a->parent, &e);
    EXPECT_EQ(e.displayIOList.deleteDisplayIO(a), 0);
    EXPECT_EQ(e.displayIOList.count, 1);
    EXPECT_EQ(e.displayIOList.deleteDisplayIO(nullptr), 1);
}

// Deleting another engine's viewport must refuse, even when one of this list's viewports has its id.
TEST(ViewportList, ForeignViewportIsRefused)
{
    engine e;
    engine other;
    DisplayIO* own = e.displayIOList.createDisplayIO();
    DisplayIO* foreign = other.displayIOList.createDisplayIO();
    ASSERT_EQ(own->ID, foreign->ID);
    EXPECT_EQ(e.displayIOList.deleteDisplayIO(foreign), 1);
    EXPECT_EQ(e.displayIOList.count, 1);
    EXPECT_EQ(e.displayIOList.getUnitAt(0), own);
    DisplayIO loose;
    loose.setID(7);
    EXPECT_EQ(e.displayIOList.deleteDisplayIO(&loose), 1);
}

} // namespace
