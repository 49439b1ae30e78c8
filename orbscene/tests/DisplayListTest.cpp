#include <orbscene/AdvancedObject.h>
#include <orbscene/Texture.h>
#include <orbscene/object.h>

#include "support/EglTestContext.h"
#include "support/GlScene.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

using orbscene_test::EglTestContext;
using orbscene_test::near;

namespace {

constexpr int kSide = 64;
constexpr double kPixelsPerUnit = 8.0;

// A square face from (x0, y0) to (x0 + side, y0 + side) at z 0, unlit and drawn on both sides.
poly2d* square(poly3d& body, double x0, double y0, double side, double r, double g, double b)
{
    vertex* c[4] = {body.createVertex(x0, y0, 0), body.createVertex(x0 + side, y0, 0),
                    body.createVertex(x0 + side, y0 + side, 0), body.createVertex(x0, y0 + side, 0)};
    poly2d* f = body.createPoly2d();
    for (vertex* v : c)
        f->attachVertex(v);
    f->setColor(r, g, b);
    f->setLighting(false);
    f->polygonMode = 2;
    return f;
}

class DisplayLists : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        orbscene_test::orthoView(kSide, kSide, kPixelsPerUnit);
    }

    EglTestContext gl{kSide, kSide};
};

// An object without bodies still gets two real, empty lists that draw nothing.
TEST_F(DisplayLists, EmptyObjectBuildsTwoEmptyLists)
{
    object o;
    EXPECT_EQ(o.GenerateDisplayList(), 0);
    ASSERT_NE(o.opaqueList, 0u);
    ASSERT_NE(o.transparentList, 0u);
    EXPECT_NE(o.opaqueList, o.transparentList);
    EXPECT_TRUE(glIsList(o.opaqueList));
    EXPECT_TRUE(glIsList(o.transparentList));
    glCallList(o.opaqueList);
    glCallList(o.transparentList);
    EXPECT_EQ(orbscene_test::litPixels(gl.readPixels()), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The opaque list must paint exactly where the opaque face lies, and the transparent list nothing of it.
TEST_F(DisplayLists, OpaqueListColoursTheFaceArea)
{
    object o;
    square(*o.createPoly3d(), 1.0, 1.0, 4.0, 1.0, 0.0, 0.0); // pixels 8..40
    ASSERT_EQ(o.GenerateDisplayList(), 0);

    glCallList(o.transparentList);
    EXPECT_TRUE(near(gl.pixel(24, 24), 0, 0, 0));

    glCallList(o.opaqueList);
    EXPECT_TRUE(near(gl.pixel(24, 24), 255, 0, 0));
    EXPECT_TRUE(near(gl.pixel(10, 38), 255, 0, 0));
    EXPECT_TRUE(near(gl.pixel(4, 24), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(44, 24), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(24, 50), 0, 0, 0));
    int lit = orbscene_test::litPixels(gl.readPixels());
    EXPECT_GE(lit, 32 * 32);
    EXPECT_LE(lit, 34 * 34);
}

// Transparent faces go only into the transparent list and are blended with their alpha.
TEST_F(DisplayLists, TransparentFacesGoIntoTheTransparentList)
{
    object o;
    poly3d* body = o.createPoly3d();
    square(*body, 1.0, 1.0, 2.0, 0.0, 1.0, 0.0);             // opaque, pixels 8..24
    poly2d* glass = square(*body, 4.0, 4.0, 2.0, 0.0, 0.0, 1.0); // transparent, pixels 32..48
    glass->transparent = true;
    glass->alpha = 0.5f;
    ASSERT_EQ(o.GenerateDisplayList(), 0);

    glCallList(o.opaqueList);
    EXPECT_TRUE(near(gl.pixel(16, 16), 0, 255, 0));
    EXPECT_TRUE(near(gl.pixel(40, 40), 0, 0, 0));

    orbscene_test::clearFrame();
    glCallList(o.transparentList);
    EXPECT_TRUE(near(gl.pixel(16, 16), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(40, 40), 0, 0, 128, 4)) << "half of blue over black";
}

// Highlighted pool vertices are drawn as red points in the opaque list.
TEST_F(DisplayLists, HighlightedPointsAreRed)
{
    object o;
    poly3d* body = o.createPoly3d();
    vertex* p = body->createVertex(5.0, 5.0, 0.0); // pixel 40, 40
    body->createVertex(1.0, 1.0, 0.0);
    p->setHighlight(true);
    glPointSize(5.0f);
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    glCallList(o.opaqueList);
    EXPECT_TRUE(near(gl.pixel(40, 40), 255, 0, 0));
    EXPECT_TRUE(near(gl.pixel(8, 8), 0, 0, 0)) << "points that are not highlighted are not drawn";
    glPointSize(1.0f);
}

// A rebuild keeps the list names and replaces their contents with the current geometry.
TEST_F(DisplayLists, RebuildReusesNamesWithNewContents)
{
    object o;
    square(*o.createPoly3d(), 0.5, 0.5, 1.0, 1.0, 1.0, 1.0); // pixels 4..12
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    unsigned int opaque = o.opaqueList;
    unsigned int transparent = o.transparentList;
    o.move(5.0, 5.0, 0.0); // pixels 44..52
    glCallList(o.opaqueList);
    EXPECT_TRUE(near(gl.pixel(8, 8), 255, 255, 255)) << "an old list shows the old place";
    orbscene_test::clearFrame();
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    EXPECT_EQ(o.opaqueList, opaque);
    EXPECT_EQ(o.transparentList, transparent);
    glCallList(o.opaqueList);
    EXPECT_TRUE(near(gl.pixel(8, 8), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(48, 48), 255, 255, 255));
}

// The lists live in the GL: destroying the object must give them back.
TEST_F(DisplayLists, ListsAreDeletedWithTheObject)
{
    auto o = std::make_unique<AdvancedObject>();
    square(*o->createPoly3d(), 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    ASSERT_EQ(o->GenerateDisplayList(), 0);
    unsigned int opaque = o->opaqueList;
    unsigned int transparent = o->transparentList;
    o.reset();
    EXPECT_FALSE(glIsList(opaque));
    EXPECT_FALSE(glIsList(transparent));
}

// A face that names a texture the object cannot find is drawn plain and loses its textured flag.
TEST_F(DisplayLists, MissingTextureDrawsPlainAndClearsTheFlag)
{
    TextureList textures;
    Texture* t = textures.createTexture();
    object withList;
    withList.textureList = &textures;
    poly2d* f = square(*withList.createPoly3d(), 1.0, 1.0, 4.0, 1.0, 1.0, 0.0);
    f->textured = true;
    f->textureId = t->ID + 1;
    object withoutList;
    poly2d* g = square(*withoutList.createPoly3d(), 1.0, 1.0, 4.0, 1.0, 1.0, 0.0);
    g->textured = true;
    g->textureId = 1;
    ASSERT_EQ(withList.GenerateDisplayList(), 0);
    ASSERT_EQ(withoutList.GenerateDisplayList(), 0);
    EXPECT_FALSE(f->textured);
    EXPECT_FALSE(g->textured);
    glCallList(withoutList.opaqueList);
    EXPECT_TRUE(near(gl.pixel(24, 24), 255, 255, 0));
}

// Building also brings every face's normal up to date.
TEST_F(DisplayLists, BuildRecomputesStaleNormals)
{
    object o;
    poly2d* f = square(*o.createPoly3d(), 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    o.generate();
    ASSERT_TRUE(f->gradientStale);
    ASSERT_EQ(o.GenerateDisplayList(), 0);
    EXPECT_FALSE(f->gradientStale);
    EXPECT_NEAR(f->gradient.end->z - f->gradient.start->z, -1.0, 1e-12);
}

// Without a current GL context there are no list names; nothing may be compiled into list 0.
TEST(DisplayListsWithoutContext, BuildRefusesWithoutContext)
{
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
        GTEST_SKIP() << "a context is still current";
    object o;
    EXPECT_EQ(o.GenerateDisplayList(), 1);
    EXPECT_EQ(o.opaqueList, 0u);
    EXPECT_EQ(o.transparentList, 0u);
}

} // namespace
