#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/engine.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "support/EngineScene.h"
#include "support/GeometryAsserts.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

using orbscene_test::P3;
using orbscene_test::pos;
using orbscene_test::shownIs;
using orbscene_test::WindowEngine;

namespace {

constexpr double kPi = std::numbers::pi;

// The camera's eye, the point it looks at and its up direction, as its look-at uses them.
struct View {
    P3 eye;
    P3 centre;
    P3 up;
};

View viewOf(const visual& v)
{
    return {pos(v.eyeAxis->end), pos(v.eyeAxis->start),
            {v.yFovAxis->start->x - v.yFovAxis->end->x, v.yFovAxis->start->y - v.yFovAxis->end->y,
             v.yFovAxis->start->z - v.yFovAxis->end->z}};
}

// A reset camera must look from (0, 0, 1) at the origin with -y up, so that x points left on the screen.
TEST(Camera, ResetLooksDownTheZAxis)
{
    visual v;
    v.ParallelMoveX(3);
    v.RotateAroundZ(1.0);
    v.vReset();
    View w = viewOf(v);
    EXPECT_TRUE(orbscene_test::near("eye", w.eye, {0, 0, 1}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("centre", w.centre, {0, 0, 0}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("up", w.up, {0, -1, 0}, 1e-12));
    EXPECT_EQ(v.eyeAxis, &v.zAxis);
    EXPECT_EQ(v.xFovAxis, &v.xAxis);
    EXPECT_EQ(v.yFovAxis, &v.yAxis);
    EXPECT_EQ(v.display, nullptr);
}

// Moving along the view axis must move the eye and the point looked at together.
TEST(Camera, ParallelMoveZMovesEyeAndCentre)
{
    visual v;
    v.ParallelMoveZ(10);
    View w = viewOf(v);
    EXPECT_TRUE(orbscene_test::near("eye", w.eye, {0, 0, 11}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("centre", w.centre, {0, 0, 10}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("x start", pos(v.xAxis.start), {0, 0, 10}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("y end", pos(v.yAxis.end), {0, 1, 10}, 1e-12));
}

// Turning follows the right-hand rule about the camera's own axis through its origin.
TEST(Camera, RotateAroundYFollowsTheRightHandRule)
{
    visual v;
    v.RotateAroundY(kPi / 2);
    EXPECT_TRUE(orbscene_test::near("x end", pos(v.xAxis.end), {0, 0, -1}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("eye", pos(v.zAxis.end), {1, 0, 0}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("y end", pos(v.yAxis.end), {0, 1, 0}, 1e-12));
    // A move after the turn goes along the turned axis.
    v.ParallelMoveX(2);
    EXPECT_TRUE(orbscene_test::near("origin", pos(v.zAxis.start), {0, 0, -2}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("eye", pos(v.zAxis.end), {1, 0, -2}, 1e-12));
}

// The turns about x and z must keep the axis turned about and move the other two.
TEST(Camera, RotateAroundXAndZKeepTheirAxis)
{
    visual v;
    v.RotateAroundX(kPi / 2);
    EXPECT_TRUE(orbscene_test::near("y end", pos(v.yAxis.end), {0, 0, 1}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("eye", pos(v.zAxis.end), {0, -1, 0}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("x end", pos(v.xAxis.end), {1, 0, 0}, 1e-12));
    v.vReset();
    v.RotateAroundZ(kPi / 2);
    EXPECT_TRUE(orbscene_test::near("x end", pos(v.xAxis.end), {0, 1, 0}, 1e-12));
    EXPECT_TRUE(orbscene_test::near("y end", pos(v.yAxis.end), {-1, 0, 0}, 1e-12));
    v.ParallelMoveY(3);
    EXPECT_TRUE(orbscene_test::near("origin", pos(v.zAxis.start), {-3, 0, 0}, 1e-12));
}

// A camera without viewport must refuse to draw rather than draw into whatever is set up.
TEST(Camera, RefusesToDrawWithoutViewport)
{
    visual v;
    EXPECT_EQ(v.RenderFrame(), -1);
    DisplayIO d;
    EXPECT_EQ(v.setDisplay(nullptr), 1);
    EXPECT_EQ(v.display, nullptr);
    EXPECT_EQ(v.setDisplay(&d), 0);
    EXPECT_EQ(v.setDisplay(nullptr), 1);
    EXPECT_EQ(v.display, &d);
}

// The camera dump names the three axes in the order eye, x, y.
TEST(Camera, WriteOutDumpsTheThreeAxes)
{
    visual v;
    testing::internal::CaptureStdout();
    v.WriteOut();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("\tVisual With:\n \t\tEye:\n\t\t\tPoint0:\t\tX(0),  Y(0),  Z(0)\n"
                        "\t\t\tPoint1:\t\tX(0),  Y(0),  Z(1)\n",
                        0),
              0u)
        << out;
    std::size_t x = out.find("\t\tXFov:\n");
    std::size_t y = out.find("\t\tYFov:\n");
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(y, std::string::npos);
    EXPECT_LT(x, y);
    EXPECT_NE(out.find("Z(0)\n\t\t\tPoint1:\t\tX(1),  Y(0),  Z(0)", x), std::string::npos);
}

// A camera made by the list must find the scene through its parent, the facade, by the installed look-up.
TEST(CameraList, CreatedCameraFindsTheSceneThroughItsParent)
{
    static world* target = nullptr;
    world scene;
    target = &scene;
    struct Restore {
        ~Restore() { visual::sceneRootOf = nullptr; }
    } restore;
    visual::sceneRootOf = [](GInterface*) { return target; };
    engine e;
    // Any non-null facade will do: the list only hands it on and the look-up receives it.
    e.visualList.owner = reinterpret_cast<GInterface*>(&scene);
    visual* v = e.visualList.createVisual();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ID, 1);
    EXPECT_EQ(v->parent, e.visualList.owner);
    EXPECT_EQ(v->staticObjects, &scene.objectList);
    EXPECT_EQ(v->movingObjects, &scene.flatList);
}

// Without a facade a camera has nothing to draw, and drawing it must not touch any object.
TEST(CameraList, CameraWithoutSceneDrawsNothing)
{
    WindowEngine we(32, 32);
    ASSERT_TRUE(we.ok());
    visual* v = we.eng.visualList.createVisual();
    EXPECT_EQ(v->parent, nullptr);
    EXPECT_EQ(v->staticObjects, nullptr);
    EXPECT_EQ(v->movingObjects, nullptr);
    v->setDisplay(orbscene_test::viewport(we.eng, 0, 0, 32, 32, 0));
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 16, 16, 255, 255, 255));
    v->recreateDiplayLists();
}

// Deleting a camera of another list must refuse, even when this list has a camera with its id.
TEST(CameraList, ForeignCameraIsRefused)
{
    engine e;
    engine other;
    visual* own = e.visualList.createVisual();
    visual* foreign = other.visualList.createVisual();
    ASSERT_EQ(own->ID, foreign->ID);
    EXPECT_EQ(e.visualList.deleteVisual(foreign), 1);
    EXPECT_EQ(e.visualList.deleteVisual(nullptr), 1);
    EXPECT_EQ(e.visualList.count, 1);
    EXPECT_EQ(e.visualList.deleteVisual(own), 0);
    EXPECT_EQ(e.visualList.count, 0);
}

// A scene of static objects and an entity tree with the camera's objects in it, drawn by
// orthographic cameras 100 units from the origin in a 100 x 100 window.
class Frames : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(we.ok());
        scene.setRootEntity(&root);
    }

    // An advanced object of the tree with one unlit face, stored into the flat list.
    AdvancedObject* movingFace(double x0, double y0, double side, double r, double g, double b)
    {
        AdvancedObject* o = root.createObject();
        orbscene_test::flatSquare(*o->createPoly3d(), x0, y0, 0.0, side, r, g, b);
        scene.storeTree();
        return o;
    }

    visual* orthoCamera(int x, int width)
    {
        return orbscene_test::camera(we.eng, scene, orbscene_test::viewport(we.eng, x, 0, width, 100, 1), 100);
    }

    WindowEngine we{200, 100};
    Entity root;
    world scene;
};

// Opaque faces first, static before moving, then transparent ones in the same order: the blend
// of the two transparent faces over the moving opaque one shows the four calls' order.
TEST_F(Frames, PassesRunStaticOpaqueMovingOpaqueStaticTransparentMovingTransparent)
{
    object* s = scene.createObject();
    poly3d* sb = s->createPoly3d();
    orbscene_test::flatSquare(*sb, -10, -10, 0, 20, 0, 0, 1);
    poly2d* st = orbscene_test::flatSquare(*sb, -10, -10, 0, 20, 1, 0, 0);
    st->transparent = true;
    st->alpha = 0.5f;
    AdvancedObject* m = movingFace(-10, -10, 20, 0, 1, 0);
    poly2d* mt = orbscene_test::flatSquare(*m->getUnitAt(0), -10, -10, 0, 20, 1, 1, 1);
    mt->transparent = true;
    mt->alpha = 0.5f;
    visual* v = orthoCamera(0, 100);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    // Green, then half red over it (128, 128, 0), then half white over that (191, 191, 128); the
    // transparent faces the other way round would give (191, 128, 64), before the opaque ones green.
    EXPECT_TRUE(shownIs(we.window, 50, 50, 191, 191, 128, 3));
}

// Each camera builds an unchanged object's lists once, then only calls them; after
// recreateDiplayLists each builds them once more.
TEST_F(Frames, ListsAreBuiltOncePerCameraUntilRecreated)
{
    AdvancedObject* o = movingFace(-10, -10, 20, 1, 0, 0);
    visual* a = orthoCamera(0, 100);
    visual* b = orthoCamera(100, 100);
    // A build resets listScale to 1: the value 7 marks "not built since".
    auto mark = [&] { o->listScale.moveto(7, 7, 7); };
    auto built = [&] { return o->listScale.x == 1.0; };

    orbscene_test::drawView(*a);
    EXPECT_TRUE(built());
    EXPECT_FALSE(o->needsGenerate(a->ID));
    EXPECT_TRUE(o->needsGenerate(b->ID));
    mark();
    orbscene_test::drawView(*b);
    EXPECT_TRUE(built());
    mark();
    orbscene_test::drawView(*a);
    orbscene_test::drawView(*b);
    EXPECT_FALSE(built());

    a->recreateDiplayLists();
    EXPECT_TRUE(o->needsGenerate(a->ID));
    EXPECT_TRUE(o->needsGenerate(b->ID));
    orbscene_test::drawView(*a);
    EXPECT_TRUE(built());
    mark();
    orbscene_test::drawView(*b);
    EXPECT_TRUE(built());
    mark();
    orbscene_test::drawView(*a);
    EXPECT_FALSE(built());
}

// An invisible object is neither built nor drawn and stays stale until it is drawn visible.
TEST_F(Frames, InvisibleObjectIsNeitherBuiltNorDrawn)
{
    AdvancedObject* o = movingFace(-10, -10, 20, 1, 0, 0);
    object* s = scene.createObject();
    orbscene_test::flatSquare(*s->createPoly3d(), -40, -40, 0, 10, 0, 0, 1);
    o->hide();
    s->hide();
    visual* v = orthoCamera(0, 100);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_EQ(o->opaqueList, 0u);
    EXPECT_EQ(s->opaqueList, 0u);
    EXPECT_TRUE(o->needsGenerate(v->ID));
    EXPECT_TRUE(s->needsGenerate(v->ID));
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 255, 255));
    o->show();
    s->show();
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_NE(o->opaqueList, 0u);
    EXPECT_FALSE(o->needsGenerate(v->ID));
    EXPECT_FALSE(s->needsGenerate(v->ID));
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 0, 0));
    // The static face at x, y -40..-30 appears turned over, at pixels 80..89.
    EXPECT_TRUE(shownIs(we.window, 85, 14, 0, 0, 255));
}

// An object turned towards the camera is rebuilt in every pass of every frame.
TEST_F(Frames, CameraFacingObjectIsRebuiltEveryFrame)
{
    AdvancedObject* o = movingFace(-10, -10, 20, 1, 0, 0);
    o->facesCamera = true;
    visual* v = orthoCamera(0, 100);
    for (int frame = 0; frame < 2; ++frame) {
        o->listScale.moveto(7, 7, 7);
        orbscene_test::drawView(*v);
        EXPECT_EQ(o->listScale.x, 1.0) << frame;
    }
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 0, 0));
}

// A moving object is drawn at its current pose from the lists built at its old one, without a rebuild.
TEST_F(Frames, MovedObjectIsDrawnAtItsNewPoseWithoutRebuild)
{
    AdvancedObject* o = movingFace(-5, -5, 10, 1, 0, 0);
    visual* v = orthoCamera(0, 100);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 0, 0));
    o->move(20, 0, 0);
    o->rotate(0, 0, kPi / 4); // turned about its own centre: the centre pixel stays covered
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(orbscene_test::near("built at", pos(o->listCoordSystem.center), {0, 0, 0}, 1e-12));
    // x points left on the screen: 20 units to the left is 20 pixels left of the centre.
    EXPECT_TRUE(shownIs(we.window, 30, 50, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 50, 50, 255, 255, 255));
    // The corner turned by 45 degrees reaches 7.07 units from the centre along the diagonal axes.
    EXPECT_TRUE(shownIs(we.window, 30, 50 - 6, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 30 - 5, 50 - 5, 255, 255, 255));
}

// A textured face shows its texture's colour, taken from the scene's texture list.
TEST_F(Frames, TexturedFaceShowsTheTexture)
{
    Texture* t = scene.textureList.createTexture();
    ASSERT_EQ(t->setTextureDataParms(2, 2), 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            t->setPixel(x, y, 0, static_cast<char>(200), 0, static_cast<char>(255));
    ASSERT_EQ(t->generate(), 0);
    object* s = scene.createObject();
    poly2d* f = orbscene_test::flatSquare(*s->createPoly3d(), -10, -10, 0, 20, 1, 1, 1);
    f->textured = true;
    f->textureId = t->ID;
    const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        f->setTextureXY(i, uv[i][0], uv[i][1]);
    visual* v = orthoCamera(0, 100);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 50, 50, 0, 200, 0));
    EXPECT_TRUE(shownIs(we.window, 42, 58, 0, 200, 0));
    EXPECT_TRUE(shownIs(we.window, 65, 50, 255, 255, 255));
}

} // namespace
