#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>

#include "support/EglTestContext.h"
#include "support/GlScene.h"
#include "support/SceneFixtures.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using orbscene_test::EglTestContext;
using orbscene_test::near;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSide = 96;
constexpr double kPixelsPerUnit = 8.0; // 12 units across

void expectNear(const vertex* v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v->x, x, 1e-12) << what;
    EXPECT_NEAR(v->y, y, 1e-12) << what;
    EXPECT_NEAR(v->z, z, 1e-12) << what;
}

// An L-shaped, two-coloured object whose picture changes under every turn and shift.
void buildL(AdvancedObject& o, double x0, double y0)
{
    poly3d* body = o.createPoly3d();
    auto face = [&](double ax, double ay, double w, double h, double r, double g, double b) {
        vertex* c[4] = {body->createVertex(ax, ay, 0), body->createVertex(ax + w, ay, 0),
                        body->createVertex(ax + w, ay + h, 0), body->createVertex(ax, ay + h, 0)};
        poly2d* f = body->createPoly2d();
        for (vertex* v : c)
            f->attachVertex(v);
        f->setColor(r, g, b);
        f->setLighting(false);
        f->polygonMode = 2;
    };
    face(x0, y0, 3.0, 1.0, 1.0, 0.0, 0.0);
    face(x0, y0 + 1.0, 1.0, 2.0, 0.0, 1.0, 0.0);
}

bool identity(const Rotater& r)
{
    return std::abs(r.angle) < 1e-9;
}

class AdvancedObjectDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        orbscene_test::orthoView(kSide, kSide, kPixelsPerUnit);
    }

    // The picture of the object as a camera places it, from its current lists.
    std::vector<unsigned char> picture(AdvancedObject& o)
    {
        orbscene_test::clearFrame();
        orbscene_test::drawPlaced(o, o.opaqueList);
        return gl.readPixels();
    }

    EglTestContext gl{kSide, kSide};
};

// Right after a build the camera's transform is the identity: no turn, no shift, no scale.
TEST_F(AdvancedObjectDrawing, FreshBuildDrawsWithTheIdentity)
{
    AdvancedObject o;
    buildL(o, 2.0, 2.0);
    o.coordSystem.MoveTo(3.0, 3.0, 0.0);
    o.rotateThis(0.0, 0.0, 0.7);
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    Rotater r1, r2, r3;
    EXPECT_EQ(o.getGLAlignment(&r1, &r2, &r3), 0);
    EXPECT_TRUE(identity(r1) && identity(r2) && identity(r3)) << r1.angle << " " << r2.angle << " " << r3.angle;
    orbscene_test::expectSameFrame(o.coordSystem, o.listCoordSystem, "list frame");
    EXPECT_EQ(o.listScale.x, 1.0);
    EXPECT_EQ(o.listScale.y, 1.0);
    EXPECT_EQ(o.listScale.z, 1.0);
}

// A move after the build draws the old list shifted, matching the moved vertices.
TEST_F(AdvancedObjectDrawing, MovetoWithoutRebuildDrawsAtTheNewPlace)
{
    AdvancedObject o;
    buildL(o, 1.0, 1.0);
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    std::vector<unsigned char> before = picture(o);
    EXPECT_TRUE(near(gl.pixel(12, 12), 255, 0, 0));

    o.moveto(5.0, 4.0, 0.0);
    std::vector<unsigned char> shifted = picture(o);
    EXPECT_TRUE(near(gl.pixel(12, 12), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(52, 44), 255, 0, 0)) << "1.5, 1.5 moved by 5, 4";
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    EXPECT_LE(orbscene_test::differingPixels(shifted, picture(o)), 4);
    EXPECT_EQ(orbscene_test::litPixels(before), orbscene_test::litPixels(shifted));
}

// A quarter turn in the object's own axes needs no rebuild: the camera's turn shows the same picture.
TEST_F(AdvancedObjectDrawing, QuarterTurnWithoutRebuildDrawsTheRebuiltPicture)
{
    AdvancedObject o;
    buildL(o, 0.0, 0.0);
    o.moveto(5.0, 5.0, 0.0); // the L's corner at the frame's origin, 5, 5
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    std::vector<unsigned char> upright = picture(o);

    o.rotateThis(0.0, 0.0, kPi / 2);
    expectNear(o.coordSystem.xAxis.end, 5.0, 6.0, 0.0, "x axis turned to world y");
    std::vector<unsigned char> turned = picture(o);
    EXPECT_GT(orbscene_test::differingPixels(upright, turned), 100) << "the picture did turn";
    // The red bar now runs up from the corner, at x just left of 5.
    EXPECT_TRUE(near(gl.pixel(36, 60), 255, 0, 0));
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    std::vector<unsigned char> rebuilt = picture(o);
    EXPECT_LE(orbscene_test::differingPixels(turned, rebuilt), 8);
}

// The list scale grows with each scaling and starts again at 1 with every build.
TEST_F(AdvancedObjectDrawing, ScaleAccumulatesUntilTheNextBuild)
{
    AdvancedObject o;
    buildL(o, 0.0, 0.0);
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    o.scale(2.0, 1.0, 1.0);
    o.scale(1.5, 3.0, 1.0);
    EXPECT_EQ(o.listScale.x, 3.0);
    EXPECT_EQ(o.listScale.y, 3.0);
    EXPECT_EQ(o.getUnitAt(0)->vertexPool.getUnitAt(1)->x, 9.0);
    // Scaled about the centre at the origin, the old list scaled draws the scaled vertices.
    std::vector<unsigned char> scaled = picture(o);
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    EXPECT_EQ(o.listScale.x, 1.0);
    EXPECT_LE(orbscene_test::differingPixels(scaled, picture(o)), 8);
}

// Moves along the own axes move bodies and frame but leave the centre where it was.
TEST(AdvancedObject, MoveThisLeavesTheCentre)
{
    AdvancedObject o;
    o.createPoly3d()->createVertex(0, 0, 0);
    o.rotateThis(0.0, 0.0, kPi / 2);
    EXPECT_EQ(o.moveThis(2.0, 0.0, 0.0), 0);
    expectNear(o.coordSystem.center, 0.0, 2.0, 0.0, "frame along its own x, which is world y");
    expectNear(o.getUnitAt(0)->vertexPool.getUnitAt(0), 0.0, 2.0, 0.0, "body");
    expectNear(&o.center, 0.0, 0.0, 0.0, "centre stays");
    o.move(1.0, 1.0, 1.0);
    expectNear(&o.center, 1.0, 1.0, 1.0, "a plain move takes the centre along");
    expectNear(o.coordSystem.center, 1.0, 3.0, 1.0, "and the frame");
    EXPECT_EQ(o.moveOther(1, 1, 1, nullptr), 1);
    EXPECT_EQ(o.rotateOther(1, 1, 1, nullptr), 1);
}

// Parent-frame moves and turns need a parent entity and use its frame.
TEST(AdvancedObject, ParentFrameMovesUseTheEntity)
{
    AdvancedObject free;
    EXPECT_EQ(free.moveParent(1, 0, 0), 1);
    EXPECT_EQ(free.movetoParent(1, 0, 0), 1);
    EXPECT_EQ(free.rotateParent(1, 0, 0), 1);

    Entity e;
    e.coordSystem.MoveTo(10.0, 0.0, 0.0);
    e.coordSystem.RotateAroundZ(kPi / 2);
    AdvancedObject* o = e.createObject();
    o->createPoly3d()->createVertex(10.0, 0.0, 0.0);
    o->moveto(0.0, 0.0, 0.0);
    EXPECT_EQ(o->movetoParent(3.0, 0.0, 0.0), 0);
    expectNear(o->coordSystem.center, 10.0, 3.0, 0.0, "parent origin plus 3 along the parent's x");
    expectNear(o->getUnitAt(0)->vertexPool.getUnitAt(0), 10.0, 3.0, 0.0, "body along");
    EXPECT_EQ(o->rotateParent(0.0, 0.0, kPi / 2), 0);
    expectNear(o->coordSystem.center, 7.0, 0.0, 0.0, "turned about the parent's z through its origin");
}

// Copies take the bodies, and from an advanced object also its frame, but never its lists.
TEST(AdvancedObject, CopiesTakeBodiesAndFrame)
{
    AdvancedObject src;
    src.createPoly3d()->createVertex(1, 2, 3);
    src.coordSystem.MoveTo(4.0, 5.0, 6.0);
    src.facesCamera = true;
    AdvancedObject copy(&src);
    EXPECT_EQ(copy.count, 1);
    expectNear(copy.coordSystem.center, 4.0, 5.0, 6.0, "frame copied");
    expectNear(copy.listCoordSystem.center, 0.0, 0.0, 0.0, "list frame fresh");
    EXPECT_FALSE(copy.facesCamera);
    EXPECT_EQ(copy.opaqueList, 0u);

    object plain;
    plain.createPoly3d()->createVertex(7, 8, 9);
    AdvancedObject fromPlain(&plain);
    EXPECT_EQ(fromPlain.getUnitAt(0)->vertexPool.getUnitAt(0)->z, 9.0);
    expectNear(fromPlain.coordSystem.center, 0.0, 0.0, 0.0, "fresh frame");
    EXPECT_TRUE(fromPlain.visible && fromPlain.fileSave);
}

} // namespace
