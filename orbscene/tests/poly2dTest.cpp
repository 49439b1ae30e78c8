#include <orbscene/CoordSystem.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include "support/EglTestContext.h"
#include "support/GeometryAsserts.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using orbscene_test::dir;
using orbscene_test::EglTestContext;
using orbscene_test::near;
using orbscene_test::P3;
using orbscene_test::pos;
using orbscene_test::VertexSet;

constexpr double pi = std::numbers::pi;
const double nan = std::numeric_limits<double>::quiet_NaN();

void attachAll(poly2d& f, VertexSet& vs, const std::vector<P3>& corners)
{
    for (P3 p : corners)
        f.attachVertex(vs.add(p));
}

std::vector<int> cornerIds(poly2d& f)
{
    std::vector<int> ids;
    for (vertex* v : f.units)
        ids.push_back(v->getID());
    return ids;
}

// A new face is blue, lit, culled, untextured, with normal indices 0 and 2 and no corners.
TEST(FaceBasics, InitialValues)
{
    poly2d f;
    EXPECT_EQ(f.color[0], 0.0);
    EXPECT_EQ(f.color[1], 0.0);
    EXPECT_EQ(f.color[2], 1.0);
    EXPECT_TRUE(f.getLighting());
    EXPECT_TRUE(f.getCulling());
    EXPECT_FALSE(f.getHighlight());
    EXPECT_FALSE(f.textured);
    EXPECT_FALSE(f.transparent);
    EXPECT_EQ(f.alpha, 0.0f);
    EXPECT_EQ(f.textureId, 0);
    EXPECT_EQ(f.normalCorner, 0);
    EXPECT_EQ(f.normalStart, 2);
    EXPECT_EQ(f.polygonMode, 0);
    EXPECT_FALSE(f.upwardNormal);
    EXPECT_FALSE(f.gradientStale);
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.cornerData.count, 0);
    EXPECT_TRUE(f.gradient.ownsEnds);
}

struct NormalCase {
    const char* name;
    std::vector<P3> corners;
    P3 normal;
};

class FaceNormal : public testing::TestWithParam<NormalCase> {};

// The normal is the unit (c0 - c1) x (ci - c1) for the first i that spans a plane, placed at
// corner 1, and straight up when no corner does.
TEST_P(FaceNormal, FromFirstSpanningCorner)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, GetParam().corners);
    f.gradientStale = true;
    f.CalculateGradient();
    EXPECT_FALSE(f.gradientStale);
    EXPECT_TRUE(near("normal", dir(f.gradient), GetParam().normal, 1e-12));
    EXPECT_TRUE(near("placed at corner 1", pos(f.gradient.start), pos(f.units[1]), 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceNormal,
    testing::Values(NormalCase{"CounterClockwiseFromAbovePointsDown", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, -1}},
                    NormalCase{"ClockwiseFromAbovePointsUp", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 0, 1}},
                    NormalCase{"LargeFaceGivesUnitNormal", {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, {0, 0, -1}},
                    NormalCase{"VerticalFace", {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}}, {1, 0, 0}},
                    NormalCase{"CollinearThenFourthCorner", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {0, 0, -1}},
                    NormalCase{"AllCollinearIsUp", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {0, 0, 1}},
                    NormalCase{"NaNCornerIsUp", {{nan, 0, 0}, {0, 0, 0}, {1, 1, 0}}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// With fewer than three corners the normal keeps its value.
TEST(FaceNormalShort, TwoCornersKeepNormal)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}});
    f.gradient.end->moveto(0, 1, 0);
    f.gradientStale = true;
    f.CalculateGradient();
    EXPECT_FALSE(f.gradientStale);
    EXPECT_TRUE(near("kept", dir(f.gradient), {0, 1, 0}, 0));
}

// Mirroring reverses corners and records together and flips the normal.
TEST(FaceOrientation, MirrorReversesCornersRecordsAndNormal)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    f.setColor(0, 1, 0, 0);
    f.setTextureXY(2, 0.5, 0.25);
    f.CalculateGradient();
    f.mirror();
    EXPECT_EQ(cornerIds(f), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(near("normal", dir(f.gradient), {0, 0, 1}, 1e-12));
    EXPECT_TRUE(near("record of old corner 0 is last", pos(f.cornerData.units[2]), {1, 0, 0}, 0));
    EXPECT_EQ(f.cornerData.units[0]->textureX, 0.5);
    EXPECT_EQ(f.cornerData.units[0]->textureY, 0.25);
}

// alignToWorld turns a face towards a point with the normal it has, without recomputing.
TEST(FaceOrientation, AlignToWorldReversesOnlyFacesPointingAway)
{
    VertexSet vs;
    poly2d down;
    attachAll(down, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    down.CalculateGradient();
    EXPECT_EQ(down.alignToWorld(0, 0, 1), 0);
    EXPECT_EQ(cornerIds(down), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(near("now up", dir(down.gradient), {0, 0, 1}, 1e-12));

    poly2d up;
    attachAll(up, vs, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    up.CalculateGradient();
    EXPECT_EQ(up.alignToWorld(0, 0, 1), 0);
    EXPECT_EQ(cornerIds(up), (std::vector<int>{4, 5, 6}));

    poly2d shortFace;
    attachAll(shortFace, vs, {{0, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(shortFace.alignToWorld(0, 0, 1), 1);
}

// Detaching a corner removes the record at its position, so the others keep their colours.
TEST(FaceCorners, DetachKeepsOtherColours)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    f.setColor(0, 1, 0, 0);
    f.setColor(1, 0, 1, 0);
    f.setColor(2, 0, 0, 1);
    f.setColor(3, 1, 1, 0);
    EXPECT_EQ(f.detachVertex(vs.items[1].get()), 0);
    EXPECT_EQ(cornerIds(f), (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(f.cornerData.count, 3);
    EXPECT_TRUE(near("corner 1", pos(f.cornerData.units[0]), {1, 0, 0}, 0));
    EXPECT_TRUE(near("corner 3", pos(f.cornerData.units[1]), {0, 0, 1}, 0));
    EXPECT_TRUE(near("corner 4", pos(f.cornerData.units[2]), {1, 1, 0}, 0));
    EXPECT_NE(vs.items[1]->x, nan) << "a detached corner is not deleted";

    vertex stranger(0, 0, 0);
    stranger.setID(99);
    EXPECT_EQ(f.detachVertex(&stranger), 1);
    EXPECT_EQ(f.detachVertex(nullptr), 1);
    EXPECT_EQ(f.count, 3);
}

// Corners join at the end with a record of the face colour, or before an existing position.
TEST(FaceCorners, AttachAppendsAndAttachAtPosInserts)
{
    VertexSet vs;
    poly2d f;
    f.setColor(0.2, 0.4, 0.6);
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(f.count, 3);
    EXPECT_EQ(f.cornerData.count, 3);
    EXPECT_TRUE(near("record colour", pos(f.cornerData.units[2]), {0.2, 0.4, 0.6}, 0));
    EXPECT_EQ(f.cornerData.units[2]->textureX, 0.0);
    EXPECT_EQ(f.units[0]->parent, nullptr) << "a face does not re-parent its corners";

    vertex* extra = vs.add({0, 1, 0});
    EXPECT_EQ(f.attachVertexAtPos(extra, 3), 1) << "position equal to the corner count is refused";
    EXPECT_EQ(f.attachVertexAtPos(nullptr, 0), 1);
    EXPECT_EQ(f.attachVertex(nullptr), 1);
    EXPECT_EQ(f.count, 3);

    f.gradientStale = true;
    EXPECT_EQ(f.attachVertexAtPos(extra, 0), 0);
    EXPECT_EQ(cornerIds(f), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(f.cornerData.count, 4);
    EXPECT_FALSE(f.gradientStale) << "the normal is recomputed";
    // Now (c0 - c1) x (c2 - c1) with c0 = (0,1,0), c1 = (0,0,0), c2 = (1,0,0).
    EXPECT_TRUE(near("normal", dir(f.gradient), {0, 0, -1}, 1e-12));
}

// Record indexes outside the records are refused.
TEST(FaceCorners, RecordIndexOutOfRangeRefused)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    for (int i : {-1, 3, 100}) {
        EXPECT_EQ(f.setColor(i, 1, 1, 1), 1) << i;
        EXPECT_EQ(f.setTextureXY(i, 1, 1), 1) << i;
    }
    EXPECT_EQ(f.setColor(1, 0.5, 0.5, 0.5), 0);
    EXPECT_EQ(f.setTextureXY(1, 0.1, 0.9), 0);
    EXPECT_EQ(f.cornerData.units[1]->textureY, 0.9);
    EXPECT_EQ(f.setColor(1, 0, 0), 0);
    for (vertex* rec : f.cornerData.units)
        EXPECT_TRUE(near("all records", pos(rec), {1, 0, 0}, 0));
    EXPECT_EQ(f.color[0], 1.0);
}

// Angles of the normal to a system's axes; the normal is recomputed first.
TEST(FaceAngles, NormalAnglesToAxes)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    f.gradient.end->moveto(7, 7, 7);
    CoordSystem cs;
    double a = 0, b = 0, c = 0;
    EXPECT_EQ(f.getAnglesToCoordSystem(&cs, &a, &b, &c), 0);
    EXPECT_NEAR(a, pi / 2, 1e-12);
    EXPECT_NEAR(b, pi / 2, 1e-12);
    EXPECT_NEAR(c, pi, 1e-12);
    EXPECT_EQ(f.getAnglesToCoordSystem(nullptr, &a, &b, &c), 1);
}

// The dump names the corners by id and then the normal.
TEST(FaceDump, WriteOutText)
{
    VertexSet vs;
    poly2d f;
    attachAll(f, vs, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    f.CalculateGradient();
    testing::internal::CaptureStdout();
    f.WriteOut();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FasePoints:  1, 2, 3,\n\t\tGradient:\n\t\t\tPoint0:\t\tX(1),  Y(0),  Z(0)\n"
              "\t\t\tPoint1:\t\tX(1),  Y(0),  Z(-1)\n\t\t\tLength: 1\n");
}

// A face copied for a copied body takes that body's vertices by id and its own records.
TEST(FaceCopy, CornersFoundByIdInNewBody)
{
    poly3d src;
    vertex* a = src.createVertex(0, 0, 0);
    vertex* b = src.createVertex(1, 0, 0);
    vertex* c = src.createVertex(1, 1, 0);
    poly2d* face = src.createPoly2d();
    face->attachVertex(c);
    face->attachVertex(a);
    face->attachVertex(b);
    face->setColor(0.1, 0.2, 0.3);
    face->setTextureXY(1, 0.5, 0.6);
    face->textured = true;
    face->textureId = 7;
    face->transparent = true;
    face->alpha = 0.25f;
    face->lighting = false;
    face->culling = false;
    face->polygonMode = 2;
    face->upwardNormal = true;
    face->highlight = true;
    face->gradientStale = true;

    poly3d other;
    std::vector<vertex*> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(other.createVertex(10.0 + i, 0, 0));
    poly2d copy(face, &other);
    ASSERT_EQ(copy.count, 3);
    EXPECT_EQ(copy.units[0], made[2]);
    EXPECT_EQ(copy.units[1], made[0]);
    EXPECT_EQ(copy.units[2], made[1]);
    ASSERT_EQ(copy.cornerData.count, 3);
    EXPECT_NE(copy.cornerData.units[1], face->cornerData.units[1]);
    EXPECT_TRUE(near("record colour", pos(copy.cornerData.units[1]), {0.1, 0.2, 0.3}, 0));
    EXPECT_EQ(copy.cornerData.units[1]->textureX, 0.5);
    EXPECT_EQ(copy.cornerData.units[1]->textureY, 0.6);
    EXPECT_TRUE(copy.textured);
    EXPECT_EQ(copy.textureId, 7);
    EXPECT_TRUE(copy.transparent);
    EXPECT_EQ(copy.alpha, 0.25f);
    EXPECT_FALSE(copy.lighting);
    EXPECT_FALSE(copy.culling);
    EXPECT_EQ(copy.polygonMode, 2);
    EXPECT_TRUE(copy.upwardNormal);
    EXPECT_FALSE(copy.highlight);
    EXPECT_FALSE(copy.gradientStale);
    // All three new corners lie on one line, so the normal is straight up.
    EXPECT_TRUE(near("normal of the copy", dir(copy.gradient), {0, 0, 1}, 0));
}

// --- Drawing ------------------------------------------------------------------------------

constexpr int kSide = 64;

// Pixel-unit orthographic view of the test framebuffer, cleared to black.
void pixelView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kSide, 0, kSide, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Compiles the face into a display list, as an object does, and draws it.
void drawFace(poly2d& f, BasicUnit<Texture, void, void>& textures)
{
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    f.generate(textures);
    glEndList();
    glCallList(list);
    glDeleteLists(list, 1);
}

struct Primitives {
    int lines = 0;
    int polygons = 0;
    std::vector<std::array<float, 4>> lineColours;
};

// What the face sends down the pipeline, through GL feedback.
Primitives feedback(poly2d& f, BasicUnit<Texture, void, void>& textures)
{
    std::vector<GLfloat> buf(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR, buf.data());
    glRenderMode(GL_FEEDBACK);
    drawFace(f, textures);
    GLint n = glRenderMode(GL_RENDER);
    Primitives p;
    const int vertexFloats = 7;  // x, y, z, r, g, b, a
    for (GLint i = 0; i < n;) {
        int token = static_cast<int>(buf[static_cast<std::size_t>(i++)]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++p.lines;
            for (int k = 0; k < 2; ++k) {
                const GLfloat* v = &buf[static_cast<std::size_t>(i + k * vertexFloats)];
                p.lineColours.push_back({v[3], v[4], v[5], v[6]});
            }
            i += 2 * vertexFloats;
        } else if (token == GL_POLYGON_TOKEN) {
            ++p.polygons;
            int count = static_cast<int>(buf[static_cast<std::size_t>(i++)]);
            i += count * vertexFloats;
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            i += vertexFloats;
        } else {
            i += 1;  // pass-through value
        }
    }
    return p;
}

using Rgba = std::array<unsigned char, 4>;

testing::AssertionResult colourNear(Rgba actual, Rgba expected, int tol = 2)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tol)
            return testing::AssertionFailure() << "pixel " << int(actual[0]) << "," << int(actual[1]) << ","
                                               << int(actual[2]) << " expected " << int(expected[0]) << ","
                                               << int(expected[1]) << "," << int(expected[2]);
    return testing::AssertionSuccess();
}

class FaceDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        pixelView();
    }

    // A square face from 8 to 56, its corners counter-clockwise as seen by the viewer.
    poly2d& square(bool counterClockwise = true)
    {
        if (counterClockwise)
            attachAll(face, vs, {{8, 8, 0}, {56, 8, 0}, {56, 56, 0}, {8, 56, 0}});
        else
            attachAll(face, vs, {{8, 8, 0}, {8, 56, 0}, {56, 56, 0}, {56, 8, 0}});
        face.lighting = false;
        face.setColor(0, 1, 0);
        face.CalculateGradient();
        return face;
    }

    EglTestContext gl{kSide, kSide};
    TextureList textures;
    VertexSet vs;
    poly2d face;
};

// A face of two corners is one line in its corner colours and never a polygon.
TEST_F(FaceDrawing, TwoCornersDrawOneColouredLine)
{
    attachAll(face, vs, {{8, 8, 0}, {56, 40, 0}});
    face.setColor(0, 1, 0, 0);
    face.setColor(1, 0, 0, 1);
    Primitives p = feedback(face, textures);
    EXPECT_EQ(p.lines, 1);
    EXPECT_EQ(p.polygons, 0);
    ASSERT_EQ(p.lineColours.size(), 2u);
    EXPECT_FLOAT_EQ(p.lineColours[0][0], 1.0f);
    EXPECT_FLOAT_EQ(p.lineColours[0][2], 0.0f);
    EXPECT_FLOAT_EQ(p.lineColours[1][0], 0.0f);
    EXPECT_FLOAT_EQ(p.lineColours[1][2], 1.0f);

    poly2d single;
    attachAll(single, vs, {{8, 8, 0}});
    Primitives none = feedback(single, textures);
    EXPECT_EQ(none.lines + none.polygons, 0);
}

// The fill takes the corner colours; the GL state afterwards is the one the next face expects.
TEST_F(FaceDrawing, FilledFaceInCornerColoursAndStateRestored)
{
    square();
    drawFace(face, textures);
    EXPECT_TRUE(colourNear(gl.pixel(32, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(colourNear(gl.pixel(2, 2), {0, 0, 0, 255}));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLboolean depthMask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    EXPECT_TRUE(depthMask);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);

    Primitives p = feedback(face, textures);
    EXPECT_EQ(p.polygons, 2) << "a quad is tessellated into two triangles";
    EXPECT_EQ(p.lines, 4) << "outline";
}

// A concave face must be tessellated, not drawn as its convex hull.
TEST_F(FaceDrawing, ConcaveFaceLeavesItsNotchEmpty)
{
    // An L: the upper right quarter is outside the face.
    attachAll(face, vs, {{8, 8, 0}, {56, 8, 0}, {56, 32, 0}, {32, 32, 0}, {32, 56, 0}, {8, 56, 0}});
    face.lighting = false;
    face.setColor(1, 1, 0);
    face.CalculateGradient();
    drawFace(face, textures);
    EXPECT_TRUE(colourNear(gl.pixel(20, 20), {255, 255, 0, 255}));
    EXPECT_TRUE(colourNear(gl.pixel(48, 20), {255, 255, 0, 255}));
    EXPECT_TRUE(colourNear(gl.pixel(20, 48), {255, 255, 0, 255}));
    EXPECT_TRUE(colourNear(gl.pixel(46, 46), {0, 0, 0, 255}));
    EXPECT_EQ(feedback(face, textures).polygons, 4);
}

// A highlighted face has a red outline three pixels wide; otherwise the corner colours.
TEST_F(FaceDrawing, HighlightDrawsWideRedOutline)
{
    square();
    face.setColor(0, 0, 1);
    auto redRowsAtBottomEdge = [&] {
        int rows = 0;
        for (int y = 3; y < 14; ++y)
            rows += colourNear(gl.pixel(32, y), {255, 0, 0, 255}) ? 1 : 0;
        return rows;
    };
    drawFace(face, textures);
    EXPECT_EQ(redRowsAtBottomEdge(), 0);
    EXPECT_TRUE(colourNear(gl.pixel(32, 8), {0, 0, 255, 255}));
    pixelView();
    face.setHighlight(true);
    drawFace(face, textures);
    EXPECT_EQ(redRowsAtBottomEdge(), 3);
    EXPECT_TRUE(colourNear(gl.pixel(32, 32), {0, 0, 255, 255}));
}

// The lighting flag switches lighting off for the fill even when the scene has it on.
TEST_F(FaceDrawing, UnlitFaceKeepsExactColourUnderLighting)
{
    square();
    glEnable(GL_LIGHTING);
    drawFace(face, textures);
    EXPECT_TRUE(colourNear(gl.pixel(32, 32), {0, 255, 0, 255}));
    pixelView();
    glEnable(GL_LIGHTING);
    face.setLighting(true);
    drawFace(face, textures);
    EXPECT_LT(gl.pixel(32, 32)[1], 128) << "lit without lights the fill is dark";
}

// Audience planes are lit from above whatever their corner order: an upward-normal face whose
// normal points down is lit as if it pointed up.
TEST_F(FaceDrawing, UpwardNormalIsReversedForLighting)
{
    square();  // counter-clockwise from above: the normal points down, away from the light
    face.setColor(1, 1, 1);
    face.setLighting(true);
    auto litFromAbove = [&] {
        pixelView();
        const GLfloat fromAbove[4] = {0, 0, 1, 0};
        const GLfloat white[4] = {1, 1, 1, 1};
        const GLfloat noAmbient[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, fromAbove);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_LIGHTING);
        drawFace(face, textures);
        return gl.pixel(32, 20);
    };
    EXPECT_TRUE(colourNear(litFromAbove(), {0, 0, 0, 255}, 8));
    face.upwardNormal = true;
    EXPECT_TRUE(colourNear(litFromAbove(), {255, 255, 255, 255}, 8));
    EXPECT_TRUE(near("stored normal unchanged", dir(face.gradient), {0, 0, -1}, 1e-12));
}

// A textured face shows its texture (white base colour), found by id in the list.
TEST_F(FaceDrawing, TexturedFaceShowsTexture)
{
    Texture* tex = textures.createTexture();
    ASSERT_EQ(tex->setTextureDataParms(2, 2), 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            tex->setPixel(x, y, static_cast<char>(255), 0, 0, static_cast<char>(255));
    ASSERT_EQ(tex->generate(), 0);
    square();
    face.textured = true;
    face.textureId = tex->getID();
    for (int i = 0; i < 4; ++i)
        face.setTextureXY(i, i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0);
    glEnable(GL_TEXTURE_2D);
    drawFace(face, textures);
    EXPECT_TRUE(face.textured);
    EXPECT_TRUE(colourNear(gl.pixel(32, 32), {255, 0, 0, 255}, 4));
}

// A face whose texture is gone is drawn in its own colours and loses its textured flag.
TEST_F(FaceDrawing, MissingTextureClearsTexturedFlag)
{
    Texture* tex = textures.createTexture();
    int id = tex->getID();
    textures.deleteTexture(tex);
    square();
    face.textured = true;
    face.textureId = id;
    glEnable(GL_TEXTURE_2D);
    drawFace(face, textures);
    EXPECT_FALSE(face.textured);
    EXPECT_TRUE(colourNear(gl.pixel(32, 32), {0, 255, 0, 255}));
}

// A transparent face blends with what is behind it and leaves depth writes on afterwards.
TEST_F(FaceDrawing, TransparentFaceBlends)
{
    square();
    face.setColor(1, 1, 1);
    face.transparent = true;
    face.alpha = 0.5f;
    drawFace(face, textures);
    Rgba px = gl.pixel(32, 32);
    EXPECT_NEAR(px[0], 128, 3);
    EXPECT_NEAR(px[1], 128, 3);
    GLboolean depthMask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    EXPECT_TRUE(depthMask);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

struct ModeCase {
    const char* name;
    int polygonMode;
    bool culling;
    bool facingViewer;
    bool filled;
};

class FaceModes : public FaceDrawing, public testing::WithParamInterface<ModeCase> {};

// Mode 0 fills front faces only, 1 draws outlines only, 2 fills both sides; culling off fills
// the back side as well.
TEST_P(FaceModes, FillFollowsPolygonModeAndCulling)
{
    const ModeCase& c = GetParam();
    square(c.facingViewer);
    face.polygonMode = c.polygonMode;
    face.setCulling(c.culling);
    drawFace(face, textures);
    // Off both diagonals: in outline mode the tessellated triangles show their edges.
    Rgba centre = gl.pixel(32, 20);
    if (c.filled)
        EXPECT_TRUE(colourNear(centre, {0, 255, 0, 255}));
    else
        EXPECT_TRUE(colourNear(centre, {0, 0, 0, 255}));
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceModes,
                         testing::Values(ModeCase{"CulledFrontFilled", 0, true, true, true},
                                         ModeCase{"CulledBackHidden", 0, true, false, false},
                                         ModeCase{"BothSidesBackFilled", 2, true, false, true},
                                         ModeCase{"OutlineOnlyFront", 1, true, true, false},
                                         ModeCase{"OutlineModeUnculledBackFilled", 1, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A corner at NaN or infinity must not reach the tessellator: no fill, no crash.
TEST_F(FaceDrawing, NonFiniteCornerDrawsNoFill)
{
    const double inf = std::numeric_limits<double>::infinity();
    attachAll(face, vs, {{8, 8, 0}, {nan, 8, 0}, {56, 56, 0}, {8, inf, 0}});
    face.lighting = false;
    face.CalculateGradient();
    Primitives p = feedback(face, textures);
    EXPECT_EQ(p.polygons, 0);
    drawFace(face, textures);
}

} // namespace
