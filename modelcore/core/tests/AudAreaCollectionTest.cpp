#include "support/AudAreaFixture.h"

#include <modelcore/GridAndStage.h>

#include <orbscene/poly2d.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using audarea_test::AudAreaScene;
using venue_test::Relay;

using AudAreaCollection = AudAreaScene;

// A new area must become the selection and be announced, or the host's list shows a stale state.
TEST_F(AudAreaCollection, AddedAreaIsSelectedAndAnnounced)
{
    areas().addSimple();
    areas().addComplex();
    ASSERT_EQ(areas().size(), 2);
    EXPECT_EQ(areas().getSelectedIndex(), 1);
    EXPECT_EQ(areas().selected->whichType(), 1);
    EXPECT_EQ(Relay::areaList, 2);
    EXPECT_GE(Relay::areaSel, 2);
    EXPECT_GE(Relay::resetViews, 2) << "every addition is a geometry change";
    // The polygon got its first corner from init().
    EXPECT_EQ(areas().selected->pointsSize(), 1);
}

// addSimple(x, z, length, height) must place the rectangle at Y 0 with width 30 and no turn.
TEST_F(AudAreaCollection, PlacedRectangleHasSectionDefaults)
{
    areas().addSimple(60, 2, 20, 4);
    SimpleAudArea* a = rect(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getWidth(), 30.0);
    EXPECT_EQ(a->getRotAngle(), 0.0);
    const std::array<std::array<double, 3>, 4> expected{{{60, 0, 2}, {60, 30, 2}, {80, 30, 6}, {80, 0, 6}}};
    for (int i = 0; i < 4; ++i) {
        vertex* v = a->body->vertexPool.getUnitAt(i);
        EXPECT_NEAR(v->x, expected[i][0], 1e-9) << "corner " << i;
        EXPECT_NEAR(v->y, expected[i][1], 1e-9) << "corner " << i;
        EXPECT_NEAR(v->z, expected[i][2], 1e-9) << "corner " << i;
    }
}

// Removing must leave a sensible selection (the area before, else the new first, else none) and a
// removal without selection must change and announce nothing.
TEST_F(AudAreaCollection, RemovalSelectsNeighbour)
{
    struct Case {
        const char* name;
        int areas;
        int selectBefore;
        int selectedAfter;
        int sizeAfter;
    };
    const Case cases[] = {
        {"first of three", 3, 0, 0, 2},
        {"middle of three", 3, 1, 0, 2},
        {"last of three", 3, 2, 1, 2},
        {"the only one", 1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas().clearAll();
        for (int i = 0; i < c.areas; ++i)
            areas().addSimple(i * 10.0, 0, 10, 0);
        areas().select(c.selectBefore);
        Entity* survivor = c.areas > 1 ? areas().at(c.selectBefore == 0 ? 1 : 0) : nullptr;
        Relay::reset();
        areas().remove();
        EXPECT_EQ(areas().size(), c.sizeAfter);
        EXPECT_EQ(areas().getSelectedIndex(), c.selectedAfter);
        if (c.selectBefore == 0 && survivor != nullptr) {
            EXPECT_EQ(areas().selected, survivor) << "the new first area";
        }
        EXPECT_EQ(Relay::areaList, 1);
        EXPECT_GE(Relay::areaSel, 1);
    }
    Relay::reset();
    areas().remove();
    EXPECT_EQ(Relay::areaCallbacks(), 0);
    EXPECT_EQ(Relay::needUpdate, 0);
}

// An index out of range must keep the selection, but the host is still told to refresh it.
TEST_F(AudAreaCollection, SelectOutOfRangeKeepsSelection)
{
    for (int i = 0; i < 3; ++i)
        areas().addSimple();
    areas().select(1);
    Relay::reset();
    for (int bad : {7, 3, -1}) {
        areas().select(bad);
        EXPECT_EQ(areas().getSelectedIndex(), 1);
    }
    EXPECT_EQ(Relay::areaSel, 3);
    EXPECT_EQ(areas().at(3), nullptr);
    EXPECT_EQ(areas().at(-1), nullptr);
}

// The extent must cover exactly the enabled areas; with none enabled it is zero in all six values.
TEST_F(AudAreaCollection, ExtentCountsEnabledAreasOnly)
{
    areas().addSimple(0, 0, 60, 0);
    areas().addSimple(60, 8, 20, 6);
    double b[6];
    areas().getPlanesBoudaries(b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ((std::array<double, 6>{b[0], b[1], b[2], b[3], b[4], b[5]}),
              (std::array<double, 6>{0, 80, 0, 30, 0, 14}));
    areas().at(1)->setEnabled(false);
    areas().getPlanesBoudaries(b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ((std::array<double, 6>{b[0], b[1], b[2], b[3], b[4], b[5]}),
              (std::array<double, 6>{0, 60, 0, 30, 0, 0}));
    areas().at(0)->setEnabled(false);
    areas().getPlanesBoudaries(b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ((std::array<double, 6>{b[0], b[1], b[2], b[3], b[4], b[5]}), (std::array<double, 6>{}));
}

// A geometry change must reach the floor grid, whose extent follows the areas.
TEST_F(AudAreaCollection, GeometryChangeResizesGrid)
{
    areas().addSimple(-12, 0, 70, 0);
    EXPECT_LE(venue->gridAndStage->getVenueXStart(), -12.0);
    EXPECT_GE(venue->gridAndStage->getVenueXStart() + venue->gridAndStage->getVenueXSize(), 58.0);
    rect(0)->setWidth(45);
    EXPECT_GE(venue->gridAndStage->getVenueYStart() + venue->gridAndStage->getVenueYSize(), 45.0);
}

// clearAll must empty the collection, drop the selection, show the areas again and fire none of
// the area-list callbacks.
TEST_F(AudAreaCollection, ClearAllEmptiesQuietly)
{
    areas().addSimple();
    areas().addComplex();
    areas().hideEverything();
    EXPECT_FALSE(areas().getVisible());
    Relay::reset();
    areas().clearAll();
    EXPECT_EQ(areas().size(), 0);
    EXPECT_EQ(areas().selected, nullptr);
    EXPECT_TRUE(areas().getVisible());
    EXPECT_EQ(Relay::areaCallbacks(), 0);
    EXPECT_TRUE(venue->earPlanes.empty()) << "destroyed areas must take their planes with them";
}

// Hiding the collection must hide every area's scene object and showing must bring them back.
TEST_F(AudAreaCollection, HideAndShowReachEveryArea)
{
    areas().addSimple();
    areas().addSimple();
    areas().hideEverything();
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(areas().at(i)->sceneObject->isVisible());
    areas().showEverything();
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(areas().at(i)->sceneObject->isVisible());
}

// Highlighting must follow the selected area (and a polygon's selected corner) on and off.
TEST_F(AudAreaCollection, HighlightingFollowsSelection)
{
    areas().addSimple();
    areas().addComplex();
    ComplexAudArea* p = poly(1);
    areas().setHighlighting(true);
    EXPECT_TRUE(p->face->getHighlight());
    EXPECT_TRUE(p->selectedPoint()->getHighlight());
    EXPECT_FALSE(areas().at(0)->face->getHighlight());
    areas().select(0);
    EXPECT_TRUE(areas().at(0)->face->getHighlight());
    EXPECT_FALSE(p->face->getHighlight()) << "unselecting drops the highlight";
    EXPECT_FALSE(p->selectedPoint()->getHighlight());
    areas().setHighlighting(false);
    EXPECT_FALSE(areas().at(0)->face->getHighlight());
}

// The transparency must reach every area's face.
TEST_F(AudAreaCollection, TransparencyReachesEveryArea)
{
    areas().addSimple();
    areas().addComplex();
    areas().setAreaTransparency(0.4);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(areas().at(i)->face->transparent);
        EXPECT_FLOAT_EQ(areas().at(i)->face->alpha, 0.4f);
    }
    areas().setAreaTransparency(1.0);
    EXPECT_FALSE(areas().at(0)->face->transparent);
}

} // namespace
