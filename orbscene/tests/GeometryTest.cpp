#include <orbscene/AdvancedVektor.h>
#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

#include "support/GeometryAsserts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

namespace {

using orbscene_test::dir;
using orbscene_test::near;
using orbscene_test::P3;
using orbscene_test::pos;

constexpr double pi = std::numbers::pi;
constexpr double eps = 1e-12;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// A vektor from the origin that owns its ends.
std::unique_ptr<AdvancedVektor> from(P3 tail, P3 head)
{
    auto v = std::make_unique<AdvancedVektor>();
    v->start->moveto(tail[0], tail[1], tail[2]);
    v->end->moveto(head[0], head[1], head[2]);
    return v;
}

struct AngleCase {
    const char* name;
    P3 a;
    P3 b;
    double expected;
};

class VektorAngle : public testing::TestWithParam<AngleCase> {};

// Angles must stay within 0..pi, and undefined ones (zero length, NaN) count as pi, not NaN.
TEST_P(VektorAngle, IsClampedArcCosine)
{
    const AngleCase& c = GetParam();
    auto a = from({0, 0, 0}, c.a);
    auto b = from({0, 0, 0}, c.b);
    EXPECT_NEAR(a->angle(b.get()), c.expected, 1e-7);
    EXPECT_NEAR(a->angle(a.get(), b.get()), c.expected, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Cases, VektorAngle,
                         testing::Values(AngleCase{"EqualDirections", {1, 2, 3}, {2, 4, 6}, 0.0},
                                         AngleCase{"OppositeDirections", {1, 0, 0}, {-3, 0, 0}, pi},
                                         AngleCase{"Perpendicular", {1, 0, 0}, {0, 0, 5}, pi / 2},
                                         AngleCase{"QuarterTurnOfDiagonal", {1, 0, 0}, {1, 1, 0}, pi / 4},
                                         AngleCase{"ZeroLengthWithAnything", {0, 0, 0}, {1, 0, 0}, pi},
                                         AngleCase{"NaNCoordinate", {nan, 0, 0}, {1, 0, 0}, pi},
                                         AngleCase{"InfiniteCoordinate", {inf, 0, 0}, {1, 0, 0}, pi}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RotateCase {
    const char* name;
    P3 head;
    P3 angles;  // ax, ay, az
    P3 expected;
};

class VektorRotate : public testing::TestWithParam<RotateCase> {};

// The head turns about the world axes through the tail, z first, then x, then y.
TEST_P(VektorRotate, TurnsHeadZThenXThenY)
{
    const RotateCase& c = GetParam();
    vertex tail(0, 0, 0), head(c.head[0], c.head[1], c.head[2]);
    vektor v(&tail, &head);
    v.rotate(c.angles[0], c.angles[1], c.angles[2]);
    EXPECT_TRUE(near("head", pos(&head), c.expected, eps));
    EXPECT_TRUE(near("tail", pos(&tail), {0, 0, 0}, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VektorRotate,
    testing::Values(RotateCase{"AboutZ", {1, 0, 0}, {0, 0, pi / 2}, {0, 1, 0}},
                    RotateCase{"AboutX", {0, 1, 0}, {pi / 2, 0, 0}, {0, 0, 1}},
                    RotateCase{"AboutY", {0, 0, 1}, {0, pi / 2, 0}, {1, 0, 0}},
                    // z sends x to y, then x turns y to z, then y turns z back to x.
                    RotateCase{"ZThenXThenY", {1, 0, 0}, {pi / 2, pi / 2, pi / 2}, {1, 0, 0}},
                    RotateCase{"ZThenXOnly", {1, 0, 0}, {pi / 2, 0, pi / 2}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A vektor that does not start at the origin turns about its own tail.
TEST(VektorRotateOffset, TailStays)
{
    vertex tail(5, 5, 5), head(6, 5, 5);
    vektor v(&tail, &head);
    v.rotate(0, 0, pi / 2);
    EXPECT_TRUE(near("head", pos(&head), {5, 6, 5}, eps));
    EXPECT_TRUE(near("tail", pos(&tail), {5, 5, 5}, 0));
}

// Only the axis direction counts: its position must not shift the turned point.
TEST(VertexArbRotate, AxisPositionIsIgnored)
{
    struct Case {
        P3 tail, head;
    };
    for (Case c : {Case{{0, 0, 0}, {0, 0, 1}}, Case{{5, 5, 5}, {5, 5, 6}}}) {
        vertex a(c.tail[0], c.tail[1], c.tail[2]), b(c.head[0], c.head[1], c.head[2]);
        vektor axis(&a, &b);
        vertex p(1, 0, 0);
        p.arbRotate(pi / 2, &axis);
        EXPECT_TRUE(near("turned point", pos(&p), {0, 1, 0}, eps));
    }
}

// A vertex that is the axis's own head must turn about the axis as it was, not a moving one.
TEST(VertexArbRotate, AxisEndingAtThePointIsReadFirst)
{
    vertex o(0, 0, 0), p(0, 0, 1);
    vektor axis(&o, &p);
    p.arbRotate(pi / 3, &axis);
    EXPECT_TRUE(near("point on its own axis", pos(&p), {0, 0, 1}, eps));
}

// getPointT scales the direction only; adding the tail would misplace every converted point.
TEST(AdvancedVektorPoints, PointTIsScaledDirectionWithoutTail)
{
    auto v = from({1, 1, 1}, {3, 1, 1});
    std::unique_ptr<vertex> p(v->getPointT(0.5));
    EXPECT_TRUE(near("getPointT(0.5)", pos(p.get()), {1, 0, 0}, eps));
}

struct ProjectedCase {
    const char* name;
    P3 point;
    double t;
};

class ProjectedT : public testing::TestWithParam<ProjectedCase> {};

// The projection parameter must be signed: 0 at the tail, 1 at the head, negative behind.
TEST_P(ProjectedT, IsSignedAlongTheLine)
{
    auto v = from({1, 1, 1}, {3, 1, 1});
    const ProjectedCase& c = GetParam();
    EXPECT_NEAR(v->getProjectedT(c.point[0], c.point[1], c.point[2]), c.t, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectedT,
                         testing::Values(ProjectedCase{"Head", {3, 1, 1}, 1.0}, ProjectedCase{"Tail", {1, 1, 1}, 0.0},
                                         ProjectedCase{"BehindTail", {0, 1, 1}, -0.5},
                                         ProjectedCase{"BesideTheMiddle", {2, 7, -4}, 0.5},
                                         ProjectedCase{"BeyondHead", {5, 0, 1}, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A degenerate vektor has no line: projecting onto it must not produce NaN or infinity.
TEST(AdvancedVektorPoints, ZeroLengthVektorProjectsToItsTail)
{
    auto v = from({2, 2, 2}, {2, 2, 2});
    EXPECT_EQ(v->getProjectedT(5, 0, 0), 0.0);
    auto r = from({2, 2, 2}, {5, 0, 0});
    v->ProjectPoint(r.get());
    EXPECT_TRUE(near("projected head", pos(r->end), {2, 2, 2}, 0));
}

// ProjectPoint drops the head of a vektor that starts at this tail onto this line.
TEST(AdvancedVektorPoints, ProjectPointIsOrthogonal)
{
    auto v = from({1, 0, 0}, {3, 0, 0});
    auto r = from({1, 0, 0}, {2, 5, 7});
    v->ProjectPoint(r.get());
    EXPECT_TRUE(near("projected head", pos(r->end), {2, 0, 0}, eps));
}

// On a tie the tail is the closer end.
TEST(AdvancedVektorPoints, ClosestPointPrefersTailOnTie)
{
    auto v = from({0, 0, 0}, {2, 0, 0});
    vertex mid(1, 3, 0), nearHead(1.5, 0, 0), nearTail(0.2, 0, 0);
    EXPECT_EQ(v->ClosestPoint(&mid), v->start);
    EXPECT_EQ(v->ClosestPoint(&nearHead), v->end);
    EXPECT_EQ(v->ClosestPoint(&nearTail), v->start);
}

// The cross product is placed at the first vektor's tail.
TEST(AdvancedVektorProducts, CrossProductOfXAndYIsZ)
{
    auto x = from({0, 0, 0}, {1, 0, 0});
    auto y = from({0, 0, 0}, {0, 1, 0});
    AdvancedVektor z(x.get(), y.get());
    EXPECT_TRUE(z.ownsEnds);
    EXPECT_TRUE(near("tail", pos(z.start), {0, 0, 0}, 0));
    EXPECT_TRUE(near("head", pos(z.end), {0, 0, 1}, 0));

    auto xs = from({4, 5, 6}, {5, 5, 6});
    auto ys = from({-1, 0, 0}, {-1, 2, 0});
    AdvancedVektor zs;
    zs.CrossProduct(xs.get(), ys.get());
    EXPECT_TRUE(near("tail at first tail", pos(zs.start), {4, 5, 6}, 0));
    EXPECT_TRUE(near("head", pos(zs.end), {4, 5, 8}, 0));
    EXPECT_DOUBLE_EQ(zs.scalar(xs.get(), ys.get()), 0.0);
    EXPECT_DOUBLE_EQ(zs.scalar(static_cast<AdvancedVektor*>(xs.get()), static_cast<AdvancedVektor*>(xs.get())), 1.0);
}

// A cross product with itself as an argument reads both directions before writing.
TEST(AdvancedVektorProducts, CrossProductIntoAnArgument)
{
    auto x = from({0, 0, 0}, {1, 0, 0});
    auto y = from({0, 0, 0}, {0, 1, 0});
    y->CrossProduct(x.get(), y.get());
    EXPECT_TRUE(near("x cross y written into y", dir(*y), {0, 0, 1}, 0));
}

// The distance test overwrites its argument, as callers expect, and divides by this length.
TEST(AdvancedVektorProducts, DistanceToPointOfPointOnLine)
{
    auto line = from({0, 0, 0}, {2, 0, 0});
    auto p = from({0, 0, 0}, {3, 4, 0});
    EXPECT_NEAR(line->DistanceToPoint(p.get()), 4.0, eps);
    EXPECT_TRUE(near("overwritten argument", dir(*p), {0, 0, 8}, eps));
}

// Parallel moves go along the unit direction, and a direction of length 0 moves nothing
// (instead of turning every coordinate into NaN).
TEST(ParallelMoves, MoveAlongUnitDirection)
{
    auto d = from({7, 7, 7}, {7, 7, 9});
    vertex p(1, 1, 1);
    p.ParallelMove(d.get(), 3);
    EXPECT_TRUE(near("vertex", pos(&p), {1, 1, 4}, eps));
    auto v = from({0, 0, 0}, {1, 0, 0});
    v->ParallelMove(d.get(), -2);
    EXPECT_TRUE(near("tail", pos(v->start), {0, 0, -2}, eps));
    EXPECT_TRUE(near("head", pos(v->end), {1, 0, -2}, eps));

    auto zero = from({1, 1, 1}, {1, 1, 1});
    p.ParallelMove(zero.get(), 5);
    v->ParallelMove(zero.get(), 5);
    EXPECT_TRUE(near("vertex after zero direction", pos(&p), {1, 1, 4}, 0));
    EXPECT_TRUE(near("tail after zero direction", pos(v->start), {0, 0, -2}, 0));
}

// Turning about a vektor uses its line through its tail; the single form keeps the tail.
TEST(AxisTurns, RotateAroundVektorKeepsTailBothTurnsTail)
{
    auto axis = from({5, 0, 0}, {5, 0, 1});
    auto v = from({6, 0, 0}, {7, 0, 0});
    v->RotateAroundVektor(axis.get(), pi / 2);
    EXPECT_TRUE(near("tail kept", pos(v->start), {6, 0, 0}, 0));
    EXPECT_TRUE(near("head", pos(v->end), {5, 2, 0}, eps));

    auto w = from({6, 0, 0}, {7, 0, 0});
    w->RotateAroundVektorBoth(axis.get(), pi / 2);
    EXPECT_TRUE(near("tail", pos(w->start), {5, 1, 0}, eps));
    EXPECT_TRUE(near("head", pos(w->end), {5, 2, 0}, eps));
}

// The copying constructor must own fresh copies, not the originals.
TEST(AdvancedVektorOwnership, CopyOwnsItsEnds)
{
    vertex a(1, 2, 3), b(4, 5, 6);
    a.setHighlight(true);
    vektor borrowed(&a, &b);
    AdvancedVektor copy(&borrowed);
    EXPECT_TRUE(copy.ownsEnds);
    EXPECT_NE(copy.start, &a);
    EXPECT_NE(copy.end, &b);
    EXPECT_TRUE(near("tail", pos(copy.start), {1, 2, 3}, 0));
    EXPECT_TRUE(near("head", pos(copy.end), {4, 5, 6}, 0));
    EXPECT_FALSE(copy.start->getHighlight());

    AdvancedVektor lent(&a, &b);
    EXPECT_FALSE(lent.ownsEnds);
    EXPECT_EQ(lent.start, &a);
    AdvancedVektor fresh;
    EXPECT_TRUE(fresh.ownsEnds);
    EXPECT_EQ(fresh.length(), 0.0);
}

// Copying a vertex keeps its position and texture coordinates, drops highlight and identity.
TEST(VertexCopy, CopyDropsHighlightKeepsTextureCoordinates)
{
    vertex v(1, 2, 3);
    v.textureX = 0.25;
    v.textureY = 0.75;
    v.setHighlight(true);
    v.setID(9);
    v.setName("corner");
    v.setDataDouble(0, 2.0);
    vertex c(&v);
    EXPECT_FALSE(c.getHighlight());
    EXPECT_EQ(c.textureX, 0.25);
    EXPECT_EQ(c.textureY, 0.75);
    EXPECT_TRUE(near("copy", pos(&c), {1, 2, 3}, 0));
    EXPECT_EQ(c.getID(), 0);
    EXPECT_EQ(c.name, "none");
    EXPECT_TRUE(c.arbDataList.empty());
}

// operator+ must change neither operand; operator+= changes the left one only.
TEST(VertexArithmetic, PlusLeavesOperandsPlusAssignChangesLeft)
{
    vertex a(1, 2, 3), b(10, 20, 30);
    a.textureX = 0.5;
    a.setID(4);
    vertex s = a + b;
    EXPECT_TRUE(near("a", pos(&a), {1, 2, 3}, 0));
    EXPECT_TRUE(near("b", pos(&b), {10, 20, 30}, 0));
    EXPECT_TRUE(near("sum", pos(&s), {11, 22, 33}, 0));
    EXPECT_EQ(s.textureX, 0.0);
    EXPECT_EQ(s.getID(), 0);

    vertex r = (a += b);
    EXPECT_TRUE(near("a after +=", pos(&a), {11, 22, 33}, 0));
    EXPECT_TRUE(near("b after +=", pos(&b), {10, 20, 30}, 0));
    EXPECT_TRUE(near("result", pos(&r), {11, 22, 33}, 0));
    EXPECT_EQ(r.getID(), 4);
    EXPECT_EQ(r.textureX, 0.5);
}

// Ends are shared, not copied: a vektor whose two ends are one vertex moves it twice.
TEST(VektorMoves, SharedVertexMovesTwice)
{
    vertex shared(1, 1, 1);
    vektor v(&shared, &shared);
    v.move(1, 2, 3);
    EXPECT_TRUE(near("shared vertex", pos(&shared), {3, 5, 7}, 0));

    vertex t(1, 1, 1), h(2, 3, 4);
    vektor w(&t, &h);
    w.moveto(10, 0, 0);
    EXPECT_TRUE(near("tail", pos(&t), {10, 0, 0}, 0));
    EXPECT_TRUE(near("head keeps offset", pos(&h), {11, 2, 3}, 0));
    EXPECT_NEAR(w.length(), std::sqrt(14.0), eps);
}

// The debug dumps are read by people comparing runs: the literal texts must hold.
TEST(DebugDumps, VertexAndVektorTexts)
{
    vertex a(1, 2.5, -3), b(1, 2.5, 1);
    testing::internal::CaptureStdout();
    a.WriteOut();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "X(1),  Y(2.5),  Z(-3)\n");
    vektor v(&a, &b);
    testing::internal::CaptureStdout();
    v.WriteOut();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\t\t\tPoint0:\t\tX(1),  Y(2.5),  Z(-3)\n\t\t\tPoint1:\t\tX(1),  Y(2.5),  Z(1)\n\t\t\tLength: 4\n");
}

// Non-finite coordinates must flow through the geometry without crashing or trapping.
TEST(NonFinite, GeometryStaysDefined)
{
    auto v = from({0, 0, 0}, {nan, 1, inf});
    auto w = from({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(v->angle(w.get()), pi);
    double t = w->getProjectedT(nan, 0, 0);
    EXPECT_TRUE(std::isnan(t) || std::isfinite(t));
    vertex p(inf, 0, 0);
    p.arbRotate(nan, w.get());
    p.ParallelMove(v.get(), 1);
    v->rotate(nan, inf, 0);
    EXPECT_NE(w->ClosestPoint(&p), nullptr);
}

} // namespace
