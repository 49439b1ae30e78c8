#include <orbscene/CoordSystem.h>
#include <orbscene/object.h>
#include <orbscene/poly3d.h>

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

struct Point {
    double x, y, z;
};

std::vector<Point> positions(const poly3d& p)
{
    std::vector<Point> out;
    for (vertex* v : p.vertexPool.units)
        out.push_back({v->x, v->y, v->z});
    return out;
}

void expectPositions(const poly3d& p, const std::vector<Point>& want, const char* what, double tol = 1e-12)
{
    std::vector<Point> got = positions(p);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << what << " vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << what << " vertex " << i;
        EXPECT_NEAR(got[i].z, want[i].z, tol) << what << " vertex " << i;
    }
}

// Every edge starts at the first pool vertex and ends at the next ones, in pool order.
void expectEdgesFromFirst(const poly3d& p, const char* what)
{
    ASSERT_EQ(p.edges.count, p.vertexPool.count > 0 ? p.vertexPool.count - 1 : 0) << what;
    for (int i = 0; i < p.edges.count; ++i) {
        EXPECT_EQ(p.edges.getUnitAt(i)->start, p.vertexPool.getUnitAt(0)) << what << " edge " << i;
        EXPECT_EQ(p.edges.getUnitAt(i)->end, p.vertexPool.getUnitAt(i + 1)) << what << " edge " << i;
    }
}

poly3d* unitSquare(object& o, double ox, double oy)
{
    poly3d* p = o.createPoly3d();
    vertex* a = p->createVertex(ox, oy, 0.0);
    vertex* b = p->createVertex(ox + 1, oy, 0.0);
    vertex* c = p->createVertex(ox + 1, oy + 1, 0.0);
    vertex* d = p->createVertex(ox, oy + 1, 0.0);
    poly2d* f = p->createPoly2d();
    for (vertex* v : {a, b, c, d})
        f->attachVertex(v);
    return p;
}

// Moving away and back must restore every vertex exactly where it was.
TEST(Object, MovetoAndBackRestoresVertices)
{
    object o;
    poly3d* p = unitSquare(o, 2.0, 3.0);
    std::vector<Point> before = positions(*p);
    o.moveto(10.0, -4.0, 1.5);
    EXPECT_EQ(o.center.x, 10.0);
    expectPositions(*p, {{12, -1, 1.5}, {13, -1, 1.5}, {13, 0, 1.5}, {12, 0, 1.5}}, "moved");
    o.moveto(0.0, 0.0, 0.0);
    expectPositions(*p, before, "back");
    o.move(1.0, 1.0, 1.0);
    EXPECT_EQ(o.center.z, 1.0);
    expectPositions(*p, {{3, 4, 1}, {4, 4, 1}, {4, 5, 1}, {3, 5, 1}}, "move");
}

// Scaling an object off the origin must scale about its centre, which stays put.
TEST(Object, ScaleKeepsTheCentre)
{
    object o;
    poly3d* p = unitSquare(o, 0.0, 0.0);
    o.moveto(1.0, 1.0, 0.0); // vertices 1..2, centre 1,1
    o.scale(2.0);
    EXPECT_EQ(o.center.x, 1.0);
    EXPECT_EQ(o.center.y, 1.0);
    expectPositions(*p, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}, "scaled");
    o.scale(0.5, 1.0, 1.0);
    expectPositions(*p, {{1, 1, 0}, {2, 1, 0}, {2, 3, 0}, {1, 3, 0}}, "scaled in x");
}

// Turning an object turns its bodies about its centre with the z, x, y order of vektor turns.
TEST(Object, RotateTurnsAboutTheCentre)
{
    object o;
    poly3d* p = unitSquare(o, 0.0, 0.0);
    o.moveto(1.0, 0.0, 0.0); // square 1..2 x 0..1, centre 1,0
    o.rotate(0.0, 0.0, kPi / 2);
    expectPositions(*p, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, "quarter turn about z");
    EXPECT_EQ(o.center.x, 1.0);
    // The face normal follows: corners still run the same way.
    poly2d* f = p->getUnitAt(0);
    EXPECT_NEAR(f->gradient.end->z - f->gradient.start->z, -1.0, 1e-12);
}

// A body whose first pool vertex is deleted keeps working: its edges start at the new first vertex.
TEST(Poly3d, DeletingTheFirstVertexRebuildsEdges)
{
    object o;
    poly3d* p = unitSquare(o, 0.0, 0.0);
    vertex* first = p->vertexPool.getUnitAt(0);
    vertex* second = p->vertexPool.getUnitAt(1);
    EXPECT_EQ(p->deleteVertex(first), 0);
    expectEdgesFromFirst(*p, "after deleting the first");
    EXPECT_EQ(p->vertexPool.getUnitAt(0), second);
    EXPECT_EQ(p->getUnitAt(0)->count, 3);
    EXPECT_EQ(p->getUnitAt(0)->cornerData.count, 3);
    // Deleting a middle vertex removes just its edge and its corner.
    vertex* third = p->vertexPool.getUnitAt(1);
    EXPECT_EQ(p->deleteVertex(third), 0);
    expectEdgesFromFirst(*p, "after deleting a middle one");
    EXPECT_EQ(p->getUnitAt(0)->count, 2);
    // A vertex of another body is not in this pool, whatever its id.
    vertex stranger(0, 0, 0);
    stranger.setID(p->vertexPool.getIDAt(0));
    EXPECT_EQ(p->deleteVertex(&stranger), 1);
    EXPECT_EQ(p->deleteVertex(nullptr), 1);
    // The body still turns with the rebuilt edges.
    p->rotate(0.0, 0.0, kPi, p->vertexPool.getUnitAt(0));
    expectPositions(*p, {{1, 0, 0}, {2, -1, 0}}, "turned about the new first");
}

// Inserting at the front makes a new first vertex, so every edge is rebuilt; later positions insert one edge.
TEST(Poly3d, AppendVertexAtPosKeepsEdgesFromFirst)
{
    object o;
    poly3d* p = o.createPoly3d();
    p->createVertex(1, 0, 0);
    p->createVertex(2, 0, 0);
    auto* front = new vertex(0, 0, 0);
    EXPECT_EQ(p->appendVertexAtPos(front, 0), 0);
    EXPECT_EQ(p->vertexPool.getUnitAt(0), front);
    EXPECT_EQ(front->parent, p);
    expectEdgesFromFirst(*p, "front");
    auto* middle = new vertex(1.5, 0, 0);
    EXPECT_EQ(p->appendVertexAtPos(middle, 2), 0);
    expectEdgesFromFirst(*p, "middle");
    auto* last = new vertex(3, 0, 0);
    EXPECT_EQ(p->appendVertexAtPos(last, 4), 0);
    expectEdgesFromFirst(*p, "end");
    vertex beyond(9, 9, 9);
    EXPECT_EQ(p->appendVertexAtPos(&beyond, 6), 1);
    EXPECT_EQ(p->appendVertexAtPos(nullptr, 0), 1);
    EXPECT_EQ(p->vertexPool.count, 5);
    auto* appended = new vertex(4, 0, 0);
    EXPECT_EQ(p->appendVertex(appended), 0);
    expectEdgesFromFirst(*p, "appended");
    EXPECT_EQ(p->appendVertex(nullptr), 1);
}

// Faces share the pool's vertices, so they follow every change of the body.
TEST(Poly3d, FacesFollowTheirBody)
{
    object o;
    poly3d* p = unitSquare(o, 0.0, 0.0);
    poly2d* f = p->getUnitAt(0);
    p->move(0.0, 0.0, 2.0);
    EXPECT_EQ(f->getUnitAt(2)->z, 2.0);
    p->moveto(5.0, 5.0, 5.0);
    EXPECT_EQ(f->getUnitAt(0)->x, 5.0);
    EXPECT_EQ(f->getUnitAt(2)->y, 6.0);
}

// Moves and turns along another frame use that frame's axes and origin.
TEST(Poly3d, MovesAndTurnsAlongAnotherFrame)
{
    object o;
    poly3d* p = o.createPoly3d();
    p->createVertex(1, 0, 0);
    CoordSystem cs;
    cs.MoveTo(1.0, 1.0, 0.0);
    cs.RotateAroundZ(kPi / 2);
    EXPECT_EQ(p->moveOther(1.0, 0.0, 0.0, &cs), 0);
    expectPositions(*p, {{1, 1, 0}}, "one along the frame's x, which is world y");
    EXPECT_EQ(p->rotateOther(0.0, 0.0, kPi, &cs), 0);
    expectPositions(*p, {{1, 1, 0}}, "the point is the frame's origin");
    p->vertexPool.getUnitAt(0)->moveto(2, 1, 0);
    p->rotateOther(0.0, 0.0, kPi / 2, &cs);
    expectPositions(*p, {{1, 2, 0}}, "quarter turn about the frame's z through its origin");
    EXPECT_EQ(p->moveOther(1, 1, 1, nullptr), 1);
    EXPECT_EQ(p->rotateOther(1, 1, 1, nullptr), 1);
    EXPECT_EQ(p->RotateAroundArbAxis(1, nullptr, nullptr), 1);
    EXPECT_EQ(p->ParallelMove(1, nullptr), 1);
}

// Scaling about the pivot scales about the origin; about any other vertex, about the first pool vertex.
TEST(Poly3d, ScaleCentres)
{
    object o;
    poly3d* p = o.createPoly3d();
    p->createVertex(1, 1, 0);
    p->createVertex(2, 1, 0);
    p->scale(2.0, nullptr);
    expectPositions(*p, {{2, 2, 0}, {4, 2, 0}}, "about the origin");
    vertex other(100, 100, 100);
    p->scale(0.5, &other);
    expectPositions(*p, {{2, 2, 0}, {3, 2, 0}}, "about the first vertex");
}

// Colours and highlights reach every face and vertex of every body.
TEST(Object, ColourAndHighlightReachEveryPart)
{
    object o;
    poly3d* a = unitSquare(o, 0, 0);
    poly3d* b = unitSquare(o, 5, 5);
    o.setColor(0.25, 0.5, 0.75);
    for (poly3d* p : {a, b}) {
        poly2d* f = p->getUnitAt(0);
        EXPECT_EQ(f->color[1], 0.5);
        EXPECT_EQ(f->cornerData.getUnitAt(3)->z, 0.75);
    }
    o.highlightPoints(true);
    o.highlightFaces(true);
    EXPECT_TRUE(b->vertexPool.getUnitAt(2)->getHighlight());
    EXPECT_TRUE(b->getUnitAt(0)->getHighlight());
    o.hide();
    EXPECT_FALSE(o.isVisible());
    o.show();
    EXPECT_TRUE(o.isVisible());
}

// Each camera rebuilds once after generate(); recording a camera twice changes nothing.
TEST(Object, GenerateMarksEveryCameraStale)
{
    object o;
    unitSquare(o, 0, 0);
    EXPECT_TRUE(o.needsGenerate(1));
    o.doneGenerate(1);
    o.doneGenerate(1);
    o.doneGenerate(2);
    EXPECT_EQ(o.generatedViews, (std::vector<int>{1, 2}));
    EXPECT_FALSE(o.needsGenerate(1));
    o.generate();
    EXPECT_TRUE(o.generatedViews.empty());
    EXPECT_TRUE(o.needsGenerate(2));
    EXPECT_TRUE(o.getUnitAt(0)->getUnitAt(0)->gradientStale);
}

// A copied object is independent of its source, and its bodies turn about the copy's centre.
TEST(Object, CopyIsDeepAndPivotsOnItsOwnCentre)
{
    object src;
    unitSquare(src, 0, 0);
    src.moveto(3.0, 0.0, 0.0);
    src.opaqueList = 0;
    src.doneGenerate(4);
    object copy(&src);
    ASSERT_EQ(copy.count, 1);
    poly3d* p = copy.getUnitAt(0);
    EXPECT_NE(p, src.getUnitAt(0));
    EXPECT_EQ(p->pivot, &copy.center);
    EXPECT_EQ(p->parent, &copy);
    EXPECT_EQ(copy.center.x, 3.0);
    EXPECT_TRUE(copy.generatedViews.empty());
    EXPECT_EQ(copy.textureList, nullptr);
    expectPositions(*p, positions(*src.getUnitAt(0)), "same geometry");
    expectEdgesFromFirst(*p, "copy");
    poly2d* f = p->getUnitAt(0);
    EXPECT_EQ(f->getUnitAt(1), p->vertexPool.getUnitAt(1)) << "corners are the copy's own vertices";
    copy.move(1.0, 0.0, 0.0);
    EXPECT_EQ(src.getUnitAt(0)->vertexPool.getUnitAt(0)->x, 3.0);
    // Ids stay unique in the copy's pools.
    EXPECT_EQ(p->createVertex()->ID, 5);
    EXPECT_EQ(p->createPoly2d()->ID, 2);
    EXPECT_EQ(copy.deletePoly3d(p), 0);
    EXPECT_EQ(copy.deletePoly3d(nullptr), 1);
    EXPECT_EQ(copy.appendPoly3d(nullptr), 1);
}

// The debug dumps are read by people comparing scenes: the texts must stay as they are.
TEST(Object, WriteOutTexts)
{
    object o;
    poly3d* p = o.createPoly3d();
    p->createVertex(1, 2, 3);
    testing::internal::CaptureStdout();
    o.WriteOut();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Object with center:\nX(0),  Y(0),  Z(0)\nAnd polygons:\n\nPolygon: 1\n\n"
                        "\tPolygon with points (first is center) :\n\n\t\tPoint1: X(1),  Y(2),  Z(3)\n"
                        "\n\tAnd with fases:\n\n\n",
                        0),
              0u)
        << out;
}

} // namespace
