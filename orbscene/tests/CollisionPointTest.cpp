#include <orbscene/CollisionPoint.h>
#include <orbscene/poly2d.h>

#include "support/GeometryAsserts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using orbscene_test::near;
using orbscene_test::P3;
using orbscene_test::pos;
using orbscene_test::VertexSet;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Horizontal square faces, corners counter-clockwise from above, first corner at (x0, y0).
class Faces {
public:
    poly2d* square(double x0, double y0, double side, double z)
    {
        auto f = std::make_unique<poly2d>();
        for (P3 p : {P3{x0, y0, z}, P3{x0 + side, y0, z}, P3{x0 + side, y0 + side, z}, P3{x0, y0 + side, z}})
            f->attachVertex(vs.add(p));
        f->CalculateGradient();
        faces.push_back(std::move(f));
        return faces.back().get();
    }

    VertexSet vs;
    std::vector<std::unique_ptr<poly2d>> faces;
};

struct SegmentCase {
    const char* name;
    P3 from;
    P3 to;
    int code;
    P3 hit;  // checked for codes 0 and 1
};

class SegmentAgainstSquare : public testing::TestWithParam<SegmentCase> {};

// One square from (0,0) to (2,2) in the plane z = 0: crossings strictly inside the segment,
// edges inside the outline within 0.001 rad, corners other than the first outside.
TEST_P(SegmentAgainstSquare, ReportsCodeAndHit)
{
    const SegmentCase& c = GetParam();
    Faces fs;
    std::vector<poly2d*> list{fs.square(0, 0, 2, 0)};
    CollisionPoint cp;
    cp.StartPoint(c.from[0], c.from[1], c.from[2]);
    int code = cp.Collision(c.to[0], c.to[1], c.to[2], list);
    EXPECT_EQ(code, c.code);
    if (code == 0 || code == 1) {
        EXPECT_EQ(cp.hitFace, list[0]);
        EXPECT_TRUE(near("hit point", pos(&cp.hitPoint), c.hit, 1e-9));
        EXPECT_GT(cp.t, 0.0);
        EXPECT_LT(cp.t, 1.0);
    } else {
        EXPECT_EQ(cp.t, 2.0);
        EXPECT_EQ(cp.hitFace, nullptr);
    }
}

const double justInside = 2 + std::tan(0.0004);   // 0.0004 rad beyond the edge, seen from its corners
const double justOutside = 2 + std::tan(0.0006);  // 0.0006 rad beyond: more than half the tolerance

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentAgainstSquare,
    testing::Values(SegmentCase{"CrossesInside", {1, 1, 1}, {1, 1, -1}, 0, {1, 1, 0}},
                    SegmentCase{"CrossesInsideUpwards", {0.5, 1.5, -3}, {0.5, 1.5, 1}, 0, {0.5, 1.5, 0}},
                    SegmentCase{"LiesInPlane", {0.5, 1, 0}, {1.5, 1, 0}, 2, {}},
                    SegmentCase{"ParallelAbove", {0, 0, 1}, {2, 2, 1}, 2, {}},
                    SegmentCase{"EndsOnPlane", {1, 1, 1}, {1, 1, 0}, 2, {}},
                    SegmentCase{"StartsOnPlane", {1, 1, 0}, {1, 1, -1}, 2, {}},
                    SegmentCase{"StopsShortOfPlane", {1, 1, 2}, {1, 1, 1}, 2, {}},
                    SegmentCase{"BesideFaceThroughPlane", {5, 5, 1}, {5, 5, -1}, 1, {5, 5, 0}},
                    SegmentCase{"OnAnEdge", {2, 1, 1}, {2, 1, -1}, 0, {2, 1, 0}},
                    SegmentCase{"JustBeyondEdgeWithinTolerance", {justInside, 1, 1}, {justInside, 1, -1}, 0,
                                {justInside, 1, 0}},
                    SegmentCase{"BeyondEdgeOutsideTolerance", {justOutside, 1, 1}, {justOutside, 1, -1}, 1,
                                {justOutside, 1, 0}},
                    SegmentCase{"AtCornerOtherThanFirst", {2, 2, 1}, {2, 2, -1}, 1, {2, 2, 0}},
                    SegmentCase{"AtFirstCorner", {0, 0, 1}, {0, 0, -1}, 0, {0, 0, 0}},
                    SegmentCase{"NaNStart", {nan, 1, 1}, {1, 1, -1}, 2, {}},
                    SegmentCase{"InfiniteStart", {1, 1, inf}, {1, 1, -1}, 2, {}},
                    SegmentCase{"InfiniteEnd", {1, 1, 1}, {inf, 1, -inf}, 2, {}},
                    SegmentCase{"ZeroLength", {1, 1, 1}, {1, 1, 1}, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing to test against is a miss.
TEST(CollisionLists, EmptyListMisses)
{
    CollisionPoint cp;
    std::vector<poly2d*> none;
    cp.StartPoint(0, 0, 1);
    EXPECT_EQ(cp.Collision(0, 0, -1, none), 2);
    EXPECT_EQ(cp.t, 2.0);
}

// The crossing nearest to the tail wins; on a tie the face that comes first in the list.
TEST(CollisionLists, NearestThenFirstInList)
{
    Faces fs;
    poly2d* top = fs.square(0, 0, 2, 0);
    poly2d* bottom = fs.square(0, 0, 2, -1);
    poly2d* twin = fs.square(0, 0, 2, 0);
    CollisionPoint cp;

    std::vector<poly2d*> list{bottom, top};
    cp.StartPoint(1, 1, 1);
    EXPECT_EQ(cp.Collision(1, 1, -3, list), 0);
    EXPECT_EQ(cp.hitFace, top);
    EXPECT_DOUBLE_EQ(cp.t, 0.25);
    EXPECT_DOUBLE_EQ(cp.distanceToIntersect(), 1.0);

    std::vector<poly2d*> tie{twin, top};
    cp.StartPoint(1, 1, 1);
    EXPECT_EQ(cp.Collision(1, 1, -3, tie), 0);
    EXPECT_EQ(cp.hitFace, twin);
    std::vector<poly2d*> tieReversed{top, twin};
    cp.StartPoint(1, 1, 1);
    EXPECT_EQ(cp.Collision(1, 1, -3, tieReversed), 0);
    EXPECT_EQ(cp.hitFace, top);
}

// A crossing inside an outline beats a nearer crossing of a plane only.
TEST(CollisionLists, InsideOutlineBeatsNearerPlane)
{
    Faces fs;
    poly2d* nearOffside = fs.square(5, 5, 1, 0);
    poly2d* far = fs.square(0, 0, 2, -2);
    std::vector<poly2d*> list{nearOffside, far};
    CollisionPoint cp;
    cp.StartPoint(1, 1, 1);
    EXPECT_EQ(cp.Collision(1, 1, -3, list), 0);
    EXPECT_EQ(cp.hitFace, far);
    EXPECT_TRUE(near("hit", pos(&cp.hitPoint), {1, 1, -2}, 1e-12));

    // With both outlines missed the nearest plane is reported.
    poly2d* farOffside = fs.square(5, 5, 1, -2);
    std::vector<poly2d*> planesOnly{farOffside, nearOffside};
    cp.StartPoint(1, 1, 1);
    EXPECT_EQ(cp.Collision(1, 1, -3, planesOnly), 1);
    EXPECT_EQ(cp.hitFace, nearOffside);
    EXPECT_TRUE(near("plane point", pos(&cp.hitPoint), {1, 1, 0}, 1e-12));
    EXPECT_DOUBLE_EQ(cp.distanceToIntersect(), 1.0);
}

// A polyline is walked point by point: each test starts where the previous one ended.
TEST(CollisionWalk, EachSegmentStartsAtThePreviousEnd)
{
    Faces fs;
    std::vector<poly2d*> list{fs.square(0, 0, 2, 0)};
    CollisionPoint cp;
    cp.StartPoint(1, 1, 1);
    EXPECT_EQ(cp.Collision(1, 1, 0.5, list), 2);
    EXPECT_TRUE(near("tail", pos(cp.start), {1, 1, 1}, 0));
    EXPECT_EQ(cp.Collision(1, 1, -1, list), 0);
    EXPECT_TRUE(near("tail moved to B", pos(cp.start), {1, 1, 0.5}, 0));
    EXPECT_TRUE(near("head at C", pos(cp.end), {1, 1, -1}, 0));
    EXPECT_NEAR(cp.t, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(cp.distanceToIntersect(), 0.5, 1e-12);
}

// After a miss t is 2 and the previous hit face is kept.
TEST(CollisionWalk, MissKeepsPreviousHitFace)
{
    Faces fs;
    poly2d* f = fs.square(0, 0, 2, 0);
    std::vector<poly2d*> list{f};
    CollisionPoint cp;
    cp.StartPoint(1, 1, 1);
    ASSERT_EQ(cp.Collision(1, 1, -1, list), 0);
    cp.StartPoint(1, 1, 5);
    EXPECT_EQ(cp.Collision(1, 1, 4, list), 2);
    EXPECT_EQ(cp.t, 2.0);
    EXPECT_EQ(cp.hitFace, f);
}

// A face marked stale gets its normal recomputed before it is intersected.
TEST(CollisionFaces, StaleNormalIsRecomputed)
{
    Faces fs;
    poly2d* f = fs.square(0, 0, 2, 0);
    // Stand the face up in the plane x = 1 without telling it.
    P3 upright[4] = {{1, 0, 0}, {1, 2, 0}, {1, 2, 2}, {1, 0, 2}};
    for (int i = 0; i < 4; ++i)
        f->units[i]->moveto(upright[i][0], upright[i][1], upright[i][2]);
    std::vector<poly2d*> list{f};
    CollisionPoint cp;
    cp.StartPoint(0, 1, 1);
    EXPECT_EQ(cp.Collision(2, 1, 1, list), 2) << "the old normal makes the segment parallel";
    f->gradientStale = true;
    cp.StartPoint(0, 1, 1);
    EXPECT_EQ(cp.Collision(2, 1, 1, list), 0);
    EXPECT_FALSE(f->gradientStale);
    EXPECT_TRUE(near("hit", pos(&cp.hitPoint), {1, 1, 1}, 1e-12));
}

// The single-face tests report -1 for no crossing; storeT records the plane parameter.
TEST(CollisionFaces, SingleFaceParameters)
{
    Faces fs;
    poly2d* f = fs.square(0, 0, 2, 0);
    CollisionPoint cp;
    cp.StartPoint(1, 1, 1);
    cp.end->moveto(5, 5, -1);
    EXPECT_DOUBLE_EQ(cp.getT(f), 0.5);
    EXPECT_EQ(cp.IntersectWithFace(f, true), -1.0);
    EXPECT_DOUBLE_EQ(cp.t, 0.5);
    EXPECT_TRUE(near("plane point", pos(&cp.hitPoint), {3, 3, 0}, 1e-12));

    cp.end->moveto(1, 1, 2);
    EXPECT_EQ(cp.getT(f), -1.0);
    EXPECT_EQ(cp.IntersectWithFace(f, true), -1.0);
    EXPECT_EQ(cp.t, -1.0);
    EXPECT_EQ(cp.getT(nullptr), -1.0);
    EXPECT_EQ(cp.IntersectWithFace(nullptr, false), -1.0);
    poly2d empty;
    EXPECT_EQ(cp.getT(&empty), -1.0);
}

// A segment over borrowed vertices moves those vertices.
TEST(CollisionConstruction, BorrowedAndOwnedSegments)
{
    CollisionPoint owned;
    EXPECT_TRUE(owned.ownsEnds);
    EXPECT_EQ(owned.t, 2.0);
    EXPECT_EQ(owned.hitFace, nullptr);
    EXPECT_TRUE(near("hit point", pos(&owned.hitPoint), {0, 0, 0}, 0));

    vertex a(0, 0, 0), b(0, 0, 0);
    CollisionPoint lent(&a, &b);
    EXPECT_FALSE(lent.ownsEnds);
    vertex from(3, 4, 5);
    lent.StartPoint(&from);
    EXPECT_TRUE(near("tail", pos(&a), {3, 4, 5}, 0));
    EXPECT_TRUE(near("head", pos(&b), {3, 4, 5}, 0));
    lent.StartPoint(nullptr);
    EXPECT_TRUE(near("unchanged", pos(&a), {3, 4, 5}, 0));
}

// The engine's face table borrows its faces.
TEST(CollisionTableTest, OwnsNoFace)
{
    VertexSet vs;
    auto f = std::make_unique<poly2d>();
    f->attachVertex(vs.add({0, 0, 0}));
    {
        CollisionTable table;
        table.faces.push_back(f.get());
        table.appendUnitAsIs(f.get());
        EXPECT_EQ(table.count, 1);
    }
    EXPECT_EQ(f->count, 1);
}

} // namespace
