#include "support/AudAreaFixture.h"

#include <basetools/RecoverableException.h>

#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using audarea_test::AudAreaScene;
using venue_test::Relay;

using AudAreaShapes = AudAreaScene;

using Point = std::array<double, 3>;

void expectCorners(poly3d* body, const std::vector<Point>& expected)
{
    ASSERT_EQ(body->vertexPool.count, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        vertex* v = body->vertexPool.getUnitAt(static_cast<int>(i));
        EXPECT_NEAR(v->x, expected[i][0], 1e-9) << "corner " << i;
        EXPECT_NEAR(v->y, expected[i][1], 1e-9) << "corner " << i;
        EXPECT_NEAR(v->z, expected[i][2], 1e-9) << "corner " << i;
    }
}

// A polygon with the given corners, the first one selected.
ComplexAudArea* polygonOf(AudAreas& areas, const std::vector<Point>& corners)
{
    areas.addComplex();
    auto* p = dynamic_cast<ComplexAudArea*>(areas.selected);
    for (std::size_t i = 1; i < corners.size(); ++i)
        p->addPoint();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        CAAPoint* c = p->pointAt(static_cast<int>(i));
        c->setX(corners[i][0]);
        c->setY(corners[i][1]);
        c->setZ(corners[i][2]);
    }
    p->selectPoint(0);
    return p;
}

// The named kinds must keep the numbers whichType() gives, which the presenters hand to the host
// as they stand: a renumbered kind would tell a rectangle for a polygon.
TEST_F(AudAreaShapes, KindsAreTheNumbersWhichTypeGives)
{
    areas().addSimple();
    areas().addComplex();
    EXPECT_EQ(areas().at(0)->kind(), AudienceArea::Kind::simple);
    EXPECT_EQ(areas().at(0)->whichType(), 0);
    EXPECT_EQ(areas().at(1)->kind(), AudienceArea::Kind::complex);
    EXPECT_EQ(areas().at(1)->whichType(), 1);
    EXPECT_EQ(static_cast<int>(AudienceArea::Kind::none), -1);
}

// A new rectangle lies from its corner (0, 0, 0) to (30, 30, 10) with the rise along its length.
TEST_F(AudAreaShapes, NewRectangleSpansDefaults)
{
    areas().addSimple();
    expectCorners(rect(0)->body, {{0, 0, 0}, {0, 30, 0}, {30, 30, 10}, {30, 0, 10}});
    EXPECT_EQ(rect(0)->face->count, 4);
}

// The rotation is absolute: setting 90 degrees twice turns the area once.
TEST_F(AudAreaShapes, RotationIsAbsolute)
{
    areas().addSimple();
    SimpleAudArea* a = rect(0);
    a->setRotAngle(90);
    a->setRotAngle(90);
    expectCorners(a->body, {{0, 0, 0}, {-30, 0, 0}, {-30, 30, 10}, {0, 30, 10}});
    a->setRotAngle(0);
    expectCorners(a->body, {{0, 0, 0}, {0, 30, 0}, {30, 30, 10}, {30, 0, 10}});
    a->setRotAngle(-90);
    a->setLength(10);
    expectCorners(a->body, {{0, 0, 0}, {30, 0, 0}, {30, -10, 10}, {0, -10, 10}});
}

// Moving and resizing must move the corners and the lifted ear plane with them.
TEST_F(AudAreaShapes, SettersMoveCornersAndEarPlane)
{
    areas().addSimple();
    SimpleAudArea* a = rect(0);
    a->setX(5);
    a->setY(-2);
    a->setZ(1);
    a->setHeight(4);
    a->setWidth(20);
    EXPECT_EQ(a->getX(), 5);
    EXPECT_EQ(a->getY(), -2);
    EXPECT_EQ(a->getZ(), 1);
    expectCorners(a->body, {{5, -2, 1}, {5, 18, 1}, {35, 18, 5}, {35, -2, 5}});
    expectCorners(a->earPlaneBody, {{5, -2, 2.4}, {5, 18, 2.4}, {35, 18, 6.4}, {35, -2, 6.4}});
    a->offsetBy(-5, 2, -1);
    expectCorners(a->body, {{0, 0, 0}, {0, 20, 0}, {30, 20, 4}, {30, 0, 4}});
    expectCorners(a->earPlaneBody, {{0, 0, 1.4}, {0, 20, 1.4}, {30, 20, 5.4}, {30, 0, 5.4}});
}

// Guards against a rectangle whose values each lie within the distance range while its corners do
// not: its graphs would save bounds that no project file may hold. A setter refuses such a value and
// changes nothing; up to the limit, the turned rectangle takes it, its scene corners within the range.
TEST_F(AudAreaShapes, SettersRefuseCornersBeyondTheDistanceRange)
{
    struct Case {
        const char* name;
        // On the new rectangle turned by 90 degrees: x from -30 to 0, y from 0 to 30, z from 0 to 10.
        std::function<void(SimpleAudArea&)> set;
        bool taken;
    };
    const Case cases[] = {
        {"x at the far limit", [](SimpleAudArea& a) { a.setX(100000); }, true},
        {"x at the near limit", [](SimpleAudArea& a) { a.setX(-99970); }, true},
        {"x beyond", [](SimpleAudArea& a) { a.setX(-99970.5); }, false},
        {"y at the limit", [](SimpleAudArea& a) { a.setY(99970); }, true},
        {"y beyond", [](SimpleAudArea& a) { a.setY(99970.5); }, false},
        {"z at the limit", [](SimpleAudArea& a) { a.setZ(99990); }, true},
        {"z beyond", [](SimpleAudArea& a) { a.setZ(99990.5); }, false},
        {"length along y at the limit", [](SimpleAudArea& a) { a.setLength(100000); }, true},
        {"length beyond", [](SimpleAudArea& a) { a.setLength(100000.5); }, false},
        {"width along x at the limit", [](SimpleAudArea& a) { a.setWidth(100000); }, true},
        {"width beyond", [](SimpleAudArea& a) { a.setWidth(100000.5); }, false},
        {"height at the limit", [](SimpleAudArea& a) { a.setHeight(100000); }, true},
        {"height beyond", [](SimpleAudArea& a) { a.setHeight(100000.5); }, false},
        // 100 km square: turned by 45 degrees its far corner lies 141 km out.
        {"turn of a 100 km square",
         [](SimpleAudArea& a) {
             a.setLength(100000);
             a.setWidth(100000);
             a.setRotAngle(0);
             a.setRotAngle(45);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        areas().addSimple();
        SimpleAudArea* a = rect(0);
        a->setRotAngle(90);
        if (c.taken) {
            c.set(*a);
            EXPECT_TRUE(a->cornersWithinDistanceLimit());
            continue;
        }
        try {
            c.set(*a);
            ADD_FAILURE() << "taken";
        } catch (const UserInputE& e) {
            EXPECT_EQ(std::string(e.what()), "The audience area \"" + a->getName() +
                                                 "\" would reach more than 100 km from the venue's origin.");
        }
        EXPECT_TRUE(a->cornersWithinDistanceLimit()) << "the refused value was kept";
    }
}

// A polygon starts with one selected corner at (10, 10, 10).
TEST_F(AudAreaShapes, NewPolygonHasOneCorner)
{
    areas().addComplex();
    ComplexAudArea* p = poly(0);
    expectCorners(p->body, {{10, 10, 10}});
    EXPECT_EQ(p->getSelectedPointIndex(), 0);
    EXPECT_EQ(p->face->count, 1);
}

// A new corner goes after the selected one, at the midpoint of the truncated coordinates of the
// selected corner and its successor (the first, when the last is selected).
TEST_F(AudAreaShapes, NewCornerAtTruncatedMidpoint)
{
    struct Case {
        const char* name;
        int selected;
        std::vector<Point> after;
        int newIndex;
    };
    const std::vector<Point> corners = {{0, 0, 0}, {10.7, 0, 0}, {10, 9.9, 0}};
    const Case cases[] = {
        {"first selected", 0, {{0, 0, 0}, {5, 0, 0}, {10.7, 0, 0}, {10, 9.9, 0}}, 1},
        {"middle selected", 1, {{0, 0, 0}, {10.7, 0, 0}, {10, 4.5, 0}, {10, 9.9, 0}}, 2},
        {"last selected", 2, {{0, 0, 0}, {10.7, 0, 0}, {10, 9.9, 0}, {5, 4.5, 0}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        ComplexAudArea* p = polygonOf(areas(), corners);
        p->selectPoint(c.selected);
        p->addPoint();
        expectCorners(p->body, c.after);
        EXPECT_EQ(p->getSelectedPointIndex(), c.newIndex);
        ASSERT_EQ(p->face->count, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p->face->getUnitAt(i), p->pointAt(i)) << "face order follows the corner order";
        expectCorners(p->earPlaneBody, {{c.after[0][0], c.after[0][1], 1.4},
                                        {c.after[1][0], c.after[1][1], 1.4},
                                        {c.after[2][0], c.after[2][1], 1.4},
                                        {c.after[3][0], c.after[3][1], 1.4}});
    }
}

// Removing keeps at least one corner and selects the corner before the removed one.
TEST_F(AudAreaShapes, RemovalKeepsOneCorner)
{
    areas().addComplex();
    ComplexAudArea* p = poly(0);
    Relay::reset();
    p->removePoint();
    EXPECT_EQ(p->pointsSize(), 1);
    EXPECT_EQ(Relay::areaCallbacks(), 0);
    areas().clearAll();
    p = polygonOf(areas(), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    p->selectPoint(2);
    p->removePoint();
    EXPECT_EQ(p->getSelectedPointIndex(), 1);
    p->selectPoint(0);
    p->removePoint();
    EXPECT_EQ(p->getSelectedPointIndex(), 0);
    expectCorners(p->body, {{1, 0, 0}});
    EXPECT_EQ(p->face->count, 1);
}

// Moving a polygon keeps a lifted ear plane the same height above every corner.
TEST_F(AudAreaShapes, OffsetPolygonKeepsPlaneHeight)
{
    ComplexAudArea* p = polygonOf(areas(), {{0, 0, 0}, {10, 0, 2}, {10, 10, 4}});
    p->setEarHightPlaneOffset(0, 0.5);
    p->offsetBy(3, -4, 5);
    expectCorners(p->body, {{3, -4, 5}, {13, -4, 7}, {13, 6, 9}});
    expectCorners(p->earPlaneBody, {{3, -4, 5.5}, {13, -4, 7.5}, {13, 6, 9.5}});
}

// Moving a corner redraws the ear plane and refreshes the selection frame.
TEST_F(AudAreaShapes, MovedCornerRedrawsEarPlane)
{
    ComplexAudArea* p = polygonOf(areas(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    Relay::reset();
    p->pointAt(1)->setZ(3);
    EXPECT_NEAR(p->earPlaneBody->vertexPool.getUnitAt(1)->z, 4.4, 1e-12);
    EXPECT_EQ(Relay::areaSel, 1);
    EXPECT_GE(Relay::resetViews, 1);
}

// An out-of-range selection keeps the old corner selected.
TEST_F(AudAreaShapes, OutOfRangeCornerSelectionKeepsOld)
{
    ComplexAudArea* p = polygonOf(areas(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    p->selectPoint(1);
    Relay::reset();
    p->selectPoint(9);
    EXPECT_EQ(p->getSelectedPointIndex(), 1);
    EXPECT_EQ(Relay::pointSel, 1);
    EXPECT_EQ(p->pointAt(3), nullptr);
}

} // namespace
