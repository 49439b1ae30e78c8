/*
 * Checks coordinate frames made of three axes: point conversion, moves, turns, aiming angles,
 * alignment to faces and other frames, copying, and the list that holds them. Tests build a frame,
 * apply operations in a fixed order and compare axis directions and tails with values worked out
 * by hand or with a second frame that got there another way. Two conversion wrappers and two frame
 * comparisons carry most of the checks. Parameterised suites feed one test body with different
 * angles, points or starting turns. Angles are radians except in the OpenGL alignment, and the
 * calls checked for a status return 0 on success and 1 on refusal.
 */
#include <orbscene/CoordSystem.h>
#include <orbscene/Rotater.h>
#include <orbscene/poly2d.h>

#include "support/GeometryAsserts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

namespace {

using orbscene_test::dir;
using orbscene_test::near;
using orbscene_test::P3;
using orbscene_test::pos;
using orbscene_test::VertexSet;

constexpr double pi = std::numbers::pi;
// Absolute tolerance for results that went through sines, cosines or dot products. Tests pass 0
// instead where stored values must come back bit for bit, and 1e-7 for angles near zero and for
// whole alignments.
constexpr double eps = 1e-9;

// The conversion overwrites its three arguments, so the point is taken by value and the caller's
// copy survives. EXPECT is needed here because a gtest ASSERT can only be used in a function
// returning void.
P3 toWorld(CoordSystem& cs, P3 p)
{
    EXPECT_EQ(cs.transPointToWorld(&p[0], &p[1], &p[2]), 0);
    return p;
}

P3 fromWorld(CoordSystem& cs, P3 p)
{
    EXPECT_EQ(cs.transPointFromWorld(&p[0], &p[1], &p[2]), 0);
    return p;
}

// Compares directions and tails of all three axes, so a frame whose axes were turned correctly but
// whose y or z tail lagged behind is still caught. It stops at the first mismatch and returns that
// message.
testing::AssertionResult sameFrame(CoordSystem& a, CoordSystem& b, double tol)
{
    // Here x and y are the same axis in a and in b, not the x and y axes. Pairs of pointers avoid
    // copying the axes.
    for (auto [x, y] : {std::pair{&a.xAxis, &b.xAxis}, std::pair{&a.yAxis, &b.yAxis}, std::pair{&a.zAxis, &b.zAxis}}) {
        auto r = near("axis direction", dir(*x), dir(*y), tol);
        if (!r)
            return r;
        r = near("axis tail", pos(x->start), pos(y->start), tol);
        if (!r)
            return r;
    }
    return testing::AssertionSuccess();
}

// The three tails must stay together and the axes unit and perpendicular.
testing::AssertionResult orthonormal(CoordSystem& cs, double tol)
{
    P3 ax[3] = {dir(cs.xAxis), dir(cs.yAxis), dir(cs.zAxis)};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // For i equal to j this is the squared length and must be 1; for two different axes it
            // must be 0.
            double d = ax[i][0] * ax[j][0] + ax[i][1] * ax[j][1] + ax[i][2] * ax[j][2];
            if (std::abs(d - (i == j ? 1.0 : 0.0)) > tol)
                return testing::AssertionFailure() << "axes " << i << "," << j << " dot " << d;
        }
    // The x tail needs no check of its own, because the centre is that very vertex.
    if (!near("y tail", pos(cs.yAxis.start), pos(cs.center), tol) ||
        !near("z tail", pos(cs.zAxis.start), pos(cs.center), tol))
        return testing::AssertionFailure() << "tails apart";
    return testing::AssertionSuccess();
}

// A new system is the world frame, and its origin is the x axis's tail, not a copy.
TEST(CoordSystemBasics, NewSystemIsWorldFrame)
{
    CoordSystem cs;
    // These two lines compare pointers, not positions. The y axis has a tail vertex of its own, so
    // a move has to update it separately.
    EXPECT_EQ(cs.center, cs.xAxis.start);
    EXPECT_NE(cs.yAxis.start, cs.xAxis.start);
    EXPECT_TRUE(near("to world", toWorld(cs, {1, 2, 3}), {1, 2, 3}, 0));
    EXPECT_TRUE(near("from world", fromWorld(cs, {1, 2, 3}), {1, 2, 3}, eps));
    EXPECT_TRUE(near("x", dir(cs.xAxis), {1, 0, 0}, 0));
    EXPECT_TRUE(near("y", dir(cs.yAxis), {0, 1, 0}, 0));
    EXPECT_TRUE(near("z", dir(cs.zAxis), {0, 0, 1}, 0));

    vertex p(4, 5, 6);
    CoordSystem at(&p);
    EXPECT_TRUE(near("origin", pos(at.center), {4, 5, 6}, 0));
    EXPECT_TRUE(near("z keeps direction", dir(at.zAxis), {0, 0, 1}, 0));
}

// Local and world coordinates must convert both ways in a moved and turned system.
TEST(CoordSystemConversions, MovedAndTurnedSystemRoundTrips)
{
    CoordSystem cs;
    cs.MoveTo(10, 0, 0);
    cs.RotateAroundZ(pi / 2);
    // The quarter turn sends local (1, 0, 0) to (0, 1, 0), and adding the origin (10, 0, 0) gives
    // (10, 1, 0).
    EXPECT_TRUE(near("to world", toWorld(cs, {1, 0, 0}), {10, 1, 0}, eps));
    EXPECT_TRUE(near("from world", fromWorld(cs, {10, 1, 0}), {1, 0, 0}, eps));
    EXPECT_TRUE(near("origin", fromWorld(cs, {10, 0, 0}), {0, 0, 0}, 0));
    // Local x now points along world y, so this point lies 3 units behind the origin. The sign
    // must survive; a plain distance would give +3.
    EXPECT_TRUE(near("behind x", fromWorld(cs, {10, -3, 0}), {-3, 0, 0}, eps));

    // After three unequal turns the axes are off the world axes, so swapped rows or a wrong turn
    // order can no longer cancel out by symmetry.
    cs.rotateThis(0.3, -1.1, 2.0);
    cs.Move(-2, 5, 1);
    for (P3 p : {P3{1, 2, 3}, P3{-4, 0.5, 7}, P3{0, 0, -9}})
        EXPECT_TRUE(near("round trip", fromWorld(cs, toWorld(cs, p)), p, eps));
}

// One row per coordinate; nullIndex 0, 1 or 2 picks the pointer to blank, and the name becomes the
// test's suffix.
struct NullCase {
    const char* name;
    int nullIndex;
};

class ConversionNulls : public testing::TestWithParam<NullCase> {};

// A null among the three coordinates must be refused before anything is written.
TEST_P(ConversionNulls, RefusedAndOthersUntouched)
{
    CoordSystem cs;
    // Off the world origin, a conversion that wrote early would show: 1 would become 6 towards the
    // world, or -4 from it.
    cs.MoveTo(5, 5, 5);
    for (bool toWorldDirection : {true, false}) {
        double v[3] = {1, 2, 3};
        // The values stay readable through v even after one of the pointers is replaced by null.
        double* p[3] = {&v[0], &v[1], &v[2]};
        p[GetParam().nullIndex] = nullptr;
        int r = toWorldDirection ? cs.transPointToWorld(p[0], p[1], p[2]) : cs.transPointFromWorld(p[0], p[1], p[2]);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(v[0], 1);
        EXPECT_EQ(v[1], 2);
        EXPECT_EQ(v[2], 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionNulls,
                         testing::Values(NullCase{"X", 0}, NullCase{"Y", 1}, NullCase{"Z", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves along own axes must follow the turned axes, not the world's.
TEST(CoordSystemMoves, OwnAxisMovesFollowTheTurn)
{
    CoordSystem cs;
    cs.RotateAroundZ(pi / 2);
    cs.ParallelMoveY(2);
    // Local y points along world -x after the quarter turn, so 2 units give (-2, 0, 0). The next
    // moves add 1 along world y, which is local x, and 3 along z.
    EXPECT_TRUE(near("origin", pos(cs.center), {-2, 0, 0}, eps));
    EXPECT_TRUE(orthonormal(cs, eps));
    cs.ParallelMoveX(1);
    cs.ParallelMoveZ(3);
    EXPECT_TRUE(near("origin", pos(cs.center), {-2, 1, 3}, eps));

    CoordSystem d;
    d.moveThis(1, 2, 3);
    EXPECT_TRUE(near("moveThis", pos(d.center), {1, 2, 3}, eps));
    CoordSystem other;
    other.RotateAroundZ(pi);
    d.moveOther(1, 0, 0, &other);
    // The other system's x points along world -x, so one unit along it takes the origin from (1,
    // 2, 3) to (0, 2, 3).
    EXPECT_TRUE(near("moveOther", pos(d.center), {0, 2, 3}, eps));
}

// A named change applied to a fresh system; an empty function leaves it as the world frame.
struct TurnCase {
    const char* name;
    std::function<void(CoordSystem&)> turn;
};

class SameTurn : public testing::TestWithParam<double> {};

// rotateThis(0, 0, a), RotateAroundZ(a) and Rotate(0, 0, a) of the world frame agree.
TEST_P(SameTurn, ZTurnsAgree)
{
    double a = GetParam();
    CoordSystem r1, r2, r3;
    r1.rotateThis(0, 0, a);
    r2.RotateAroundZ(a);
    r3.Rotate(0, 0, a);
    EXPECT_TRUE(sameFrame(r1, r2, eps));
    EXPECT_TRUE(sameFrame(r1, r3, eps));
    // Agreement alone would also hold if all three turned the wrong way, so one is checked against
    // the known direction.
    EXPECT_TRUE(near("x", dir(r1.xAxis), {std::cos(a), std::sin(a), 0}, eps));
}

INSTANTIATE_TEST_SUITE_P(Angles, SameTurn, testing::Values(0.0, 0.4, pi / 2, -2.5, pi));

// Turning about another system's axis moves the origin too.
TEST(CoordSystemTurns, AboutOtherTurnsOrigin)
{
    CoordSystem pivot;
    pivot.MoveTo(5, 0, 0);
    CoordSystem cs;
    cs.RotateAroundOther(pi, &pivot.zAxis);
    // The pivot axis passes through x = 5, and half a turn carries the origin from 5 units on one
    // side to 5 on the other, at x = 10.
    EXPECT_TRUE(near("origin", pos(cs.center), {10, 0, 0}, eps));
    EXPECT_TRUE(near("x", dir(cs.xAxis), {-1, 0, 0}, eps));
    EXPECT_TRUE(orthonormal(cs, eps));

    CoordSystem self;
    self.MoveTo(1, 1, 1);
    // The system serves as its own pivot, so the axes being turned about are also the ones being
    // changed. The origin lies on all of them and must stay put.
    self.rotateOther(0.2, 0.3, 0.4, &self);
    EXPECT_TRUE(orthonormal(self, eps));
    EXPECT_TRUE(near("origin on its own axes", pos(self.center), {1, 1, 1}, eps));
}

struct PhiThetaCase {
    const char* name;
    P3 point;
    double phi;
    double theta;
};

class PhiTheta : public testing::TestWithParam<PhiThetaCase> {};

// Aiming angles: phi in (-pi, pi] about z from x towards y, theta from the z axis.
TEST_P(PhiTheta, DefaultSystemAngles)
{
    const PhiThetaCase& c = GetParam();
    CoordSystem cs;
    // 9 is larger than any expected angle, so an output left unwritten fails.
    double phi = 9, theta = 9;
    EXPECT_EQ(cs.getPhiThetaToPoint(c.point[0], c.point[1], c.point[2], &phi, &theta), 0);
    EXPECT_NEAR(phi, c.phi, 1e-9);
    EXPECT_NEAR(theta, c.theta, 1e-9);
}

// On the z axis phi has no direction to follow and must be 0, also for the origin. Against x it is
// pi, not -pi. For (1, 1, 1) theta is the arccosine of 1/sqrt(3), about 0.955, and BelowDiagonal
// mirrors that to pi minus it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhiTheta,
    testing::Values(PhiThetaCase{"AlongX", {1, 0, 0}, 0, pi / 2}, PhiThetaCase{"AlongY", {0, 1, 0}, pi / 2, pi / 2},
                    PhiThetaCase{"AgainstY", {0, -1, 0}, -pi / 2, pi / 2},
                    PhiThetaCase{"Diagonal", {1, 1, 1}, pi / 4, 0.9553166181245093},
                    PhiThetaCase{"StraightDown", {0, 0, -1}, 0, pi}, PhiThetaCase{"AgainstX", {-1, 0, 0}, pi, pi / 2},
                    PhiThetaCase{"Origin", {0, 0, 0}, 0, 0}, PhiThetaCase{"StraightUp", {0, 0, 3}, 0, 0},
                    PhiThetaCase{"BelowDiagonal", {1, -1, -1}, -pi / 4, pi - 0.9553166181245093}),
    [](const auto& info) { return std::string(info.param.name); });

// A face-aligned system must not depend on where it was before.
class AlignToFace : public testing::TestWithParam<TurnCase> {};

TEST_P(AlignToFace, SameResultFromAnyStart)
{
    VertexSet vs;
    poly2d face;
    face.attachVertex(vs.add({1, 1, 0}));
    face.attachVertex(vs.add({3, 1, 0}));
    face.attachVertex(vs.add({3, 2, 0}));
    CoordSystem cs;
    GetParam().turn(cs);
    EXPECT_EQ(cs.alignToPoly2d(&face), 0);
    // The origin goes to the first corner and z along the first edge, from (1, 1, 0) to (3, 1, 0).
    // x is opposite to the cross product of the first two edges, which is (0, 0, 2), and y
    // completes the frame.
    EXPECT_TRUE(near("origin", pos(cs.center), {1, 1, 0}, eps));
    EXPECT_TRUE(near("x", dir(cs.xAxis), {0, 0, -1}, eps));
    EXPECT_TRUE(near("y", dir(cs.yAxis), {0, 1, 0}, eps));
    EXPECT_TRUE(near("z", dir(cs.zAxis), {1, 0, 0}, eps));
    EXPECT_TRUE(orthonormal(cs, eps));
}

// The starts include frames already half a turn away about x or z, where an alignment that works
// from the present axes meets opposite or parallel directions.
INSTANTIATE_TEST_SUITE_P(
    Starts, AlignToFace,
    testing::Values(TurnCase{"World", [](CoordSystem&) {}},
                    TurnCase{"MovedAway", [](CoordSystem& c) { c.MoveTo(-7, 3, 12); }},
                    TurnCase{"TurnedAboutZ", [](CoordSystem& c) { c.RotateAroundZ(2.0); }},
                    TurnCase{"UpsideDown", [](CoordSystem& c) { c.RotateAroundX(pi); }},
                    TurnCase{"Oblique", [](CoordSystem& c) { c.rotateThis(0.7, -1.2, 2.9); c.Move(1, 2, 3); }},
                    TurnCase{"HalfTurnAboutZ", [](CoordSystem& c) { c.RotateAroundZ(pi); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A face with fewer than three corners (or none at all) is refused and changes nothing.
TEST(AlignToFaceRefusal, TwoCornersOrNullRefused)
{
    VertexSet vs;
    poly2d face;
    face.attachVertex(vs.add({1, 1, 0}));
    face.attachVertex(vs.add({3, 1, 0}));
    CoordSystem cs, before;
    // Away from the face's first corner, so a move made before the corner count is checked would
    // show.
    cs.MoveTo(2, 2, 2);
    before.loadOther(&cs);
    EXPECT_EQ(cs.alignToPoly2d(&face), 1);
    EXPECT_EQ(cs.alignToPoly2d(nullptr), 1);
    EXPECT_TRUE(sameFrame(cs, before, 0));
}

class AlignToOther : public testing::TestWithParam<TurnCase> {};

// Any system aligned onto any other coincides with it, axes and origin.
TEST_P(AlignToOther, AxesAndOriginsCoincide)
{
    CoordSystem target;
    GetParam().turn(target);
    // Each lambda has a type of its own, and the braced list needs one common type, hence the
    // explicit wrapping.
    for (auto start : {std::function<void(CoordSystem&)>([](CoordSystem&) {}),
                       std::function<void(CoordSystem&)>([](CoordSystem& c) { c.rotateThis(2.1, 0.4, -0.9); c.MoveTo(3, -1, 2); }),
                       std::function<void(CoordSystem&)>([](CoordSystem& c) { c.RotateAroundY(pi); })}) {
        CoordSystem cs;
        start(cs);
        CoordSystem before;
        before.loadOther(&cs);
        double phi = 0, theta = 0, psi = 0;
        EXPECT_EQ(cs.getAlignmentToOther(&target, &phi, &theta, &psi), 0);
        EXPECT_TRUE(sameFrame(cs, before, 0)) << "getAlignmentToOther must not change the system";
        EXPECT_EQ(cs.alignToOther(&target), 0);
        EXPECT_TRUE(sameFrame(cs, target, 1e-7));

        // The reported angles are the turns alignToOther made.
        before.MoveTo(target.center->x, target.center->y, target.center->z);
        // The order matters: each turn uses the axes left by the one before. Frames are compared
        // rather than angles, because with theta 0 both z turns share an axis and only phi + psi
        // is determined.
        before.RotateAroundZ(phi);
        before.RotateAroundY(theta);
        before.RotateAroundZ(psi);
        EXPECT_TRUE(sameFrame(before, target, 1e-7));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AlignToOther,
    testing::Values(TurnCase{"World", [](CoordSystem&) {}},
                    TurnCase{"Moved", [](CoordSystem& c) { c.MoveTo(4, 5, -6); }},
                    TurnCase{"TurnedAboutZ", [](CoordSystem& c) { c.RotateAroundZ(-2.2); }},
                    TurnCase{"Tilted", [](CoordSystem& c) { c.RotateAroundY(0.6); c.RotateAroundX(-0.3); }},
                    TurnCase{"Oblique", [](CoordSystem& c) { c.rotateThis(1.3, 2.2, -0.4); c.Move(-1, 8, 2); }},
                    TurnCase{"ZDown", [](CoordSystem& c) { c.RotateAroundX(pi); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The OpenGL form reports the same turns in degrees about the target's z, y and z axes.
TEST(GLAlignment, DegreesAboutTargetAxes)
{
    CoordSystem target;
    target.rotateThis(0.5, -0.7, 1.9);
    CoordSystem cs;
    double phi = 0, theta = 0, psi = 0;
    cs.getAlignmentToOther(&target, &phi, &theta, &psi);
    Rotater r1, r2, r3;
    EXPECT_EQ(cs.getGLAlignmentToOther(&target, &r1, &r2, &r3), 0);
    // The factor is 180 / pi, so a phi of 0.5 would be reported as about 28.65 degrees.
    EXPECT_DOUBLE_EQ(r1.angle, phi * 57.29577951308232);
    EXPECT_DOUBLE_EQ(r2.angle, theta * 57.29577951308232);
    EXPECT_DOUBLE_EQ(r3.angle, psi * 57.29577951308232);
    // Tolerance 0 demands the target's axis components unchanged; the first and third turns share
    // its z axis.
    EXPECT_TRUE(near("r1 axis", {r1.x, r1.y, r1.z}, dir(target.zAxis), 0));
    EXPECT_TRUE(near("r2 axis", {r2.x, r2.y, r2.z}, dir(target.yAxis), 0));
    EXPECT_TRUE(near("r3 axis", {r3.x, r3.y, r3.z}, dir(target.zAxis), 0));
    EXPECT_EQ(cs.getGLAlignmentToOther(nullptr, &r1, &r2, &r3), 1);
    EXPECT_EQ(cs.getAlignmentToOther(nullptr, &phi, &theta, &psi), 1);
    EXPECT_EQ(cs.alignToOther(nullptr), 1);
}

// Angles between corresponding axes, and of all axes to one of the other's.
TEST(AxisAngles, ToSelfZeroToTurnedKnown)
{
    CoordSystem cs;
    cs.rotateThis(0.4, 0.1, -0.3);
    double a = 9, b = 9, c = 9;
    EXPECT_EQ(cs.getAnglesToOther(&cs, &a, &b, &c), 0);
    EXPECT_NEAR(a, 0, 1e-7);
    EXPECT_NEAR(b, 0, 1e-7);
    EXPECT_NEAR(c, 0, 1e-7);

    CoordSystem world, turned;
    turned.RotateAroundZ(pi / 2);
    EXPECT_EQ(turned.getAnglesToOther(&world, &a, &b, &c), 0);
    // Each system's x is compared with the other's x, y with y and z with z: a quarter turn about
    // z separates the first two pairs and leaves the third together.
    EXPECT_NEAR(a, pi / 2, eps);
    EXPECT_NEAR(b, pi / 2, eps);
    EXPECT_NEAR(c, 0, 1e-7);
    // From here a, b and c are the angles of the turned x, y and z axes to one single world axis.
    EXPECT_EQ(turned.getAnglesToOtherX(&world, &a, &b, &c), 0);
    EXPECT_NEAR(a, pi / 2, eps);  // turned x is world y
    EXPECT_NEAR(b, pi, eps);      // turned y is world -x
    EXPECT_NEAR(c, pi / 2, eps);
    EXPECT_EQ(turned.getAnglesToOtherY(&world, &a, &b, &c), 0);
    EXPECT_NEAR(a, 0, 1e-7);
    EXPECT_NEAR(b, pi / 2, eps);
    EXPECT_EQ(turned.getAnglesToOtherZ(&world, &a, &b, &c), 0);
    EXPECT_NEAR(c, 0, 1e-7);
    EXPECT_EQ(turned.getAnglesToOther(nullptr, &a, &b, &c), 1);
    EXPECT_EQ(turned.getAnglesToOtherX(nullptr, &a, &b, &c), 1);
}

// loadOther copies the frame, not the identity.
TEST(CoordSystemCopy, LoadOtherCopiesPositionsOnly)
{
    CoordSystem src;
    src.rotateThis(1, 2, 3);
    src.MoveTo(7, 8, 9);
    src.setName("tilt");
    src.setID(4);
    CoordSystem dst;
    dst.loadOther(&src);
    EXPECT_TRUE(sameFrame(dst, src, 0));
    EXPECT_EQ(dst.name, "none");
    EXPECT_EQ(dst.getID(), 0);
    // The reset starts from a turned and moved frame, so both parts have to be undone.
    dst.CoordSystemReset();
    CoordSystem world;
    EXPECT_TRUE(sameFrame(dst, world, 0));
}

// The list owns its systems, gives them no parent and deletes by id.
TEST(CoordSystemListTest, CreatesNumberedParentlessAndDeletesById)
{
    CoordSystemList list;
    CoordSystem* a = list.createCordSys();
    CoordSystem* b = list.createCordSys();
    EXPECT_EQ(a->getID(), 1);
    EXPECT_EQ(b->getID(), 2);
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_TRUE(near("at origin", pos(a->center), {0, 0, 0}, 0));
    CoordSystem foreign;
    foreign.setID(2);
    // The match is by id, not by address: this outside system carries id 2, so b is removed and
    // its pointer must not be used afterwards.
    EXPECT_EQ(list.deleteCordSys(&foreign), 0);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.getUnitAt(0), a);
    foreign.setID(5);
    EXPECT_EQ(list.deleteCordSys(&foreign), 1);
    EXPECT_EQ(list.deleteCordSys(nullptr), 1);
}

// Non-finite points must not crash the conversions or the aiming angles.
TEST(CoordSystemNonFinite, NoCrashOnNaNOrInfinity)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CoordSystem cs;
    for (P3 p : {P3{nan, 0, 0}, P3{inf, 1, 0}, P3{-inf, inf, nan}}) {
        // Conversions work in place, so each call gets a fresh copy of the non-finite point.
        P3 q = p;
        EXPECT_EQ(cs.transPointFromWorld(&q[0], &q[1], &q[2]), 0);
        q = p;
        EXPECT_EQ(cs.transPointToWorld(&q[0], &q[1], &q[2]), 0);
        double phi = 0, theta = 0;
        EXPECT_EQ(cs.getPhiThetaToPoint(p[0], p[1], p[2], &phi, &theta), 0);
    }
    CoordSystem target;
    target.MoveTo(nan, 0, 0);
    // Only the status is checked, since no meaningful frame exists at a NaN origin.
    EXPECT_EQ(cs.alignToOther(&target), 0);
}

} // namespace
