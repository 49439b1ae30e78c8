#include "support/VenueViews.h"

#include <RecordedScene.h>

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <orbscene/DisplayIO.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using glyph_test::PrintTo;
using glyph_test::VenueViews;

struct Rect {
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
};

Rect rectOf(VenueSubView* v)
{
    return {v->display->x, v->display->y, v->display->width, v->display->height};
}

// Where the views were before the arrangement, so that those it leaves alone can be told apart.
constexpr Rect before{1, 2, 3, 4};

struct ArrangementCase {
    const char* name;
    int arrangement;
    bool colorScale;
    int width, height;
    // Isometric, side, stage, top, colour scale.
    Rect rects[5];
    bool visible[5];
};

class Arrangements : public ::testing::TestWithParam<ArrangementCase> {};

// The arrangement decides which views the user sees and where: a quadrant off by a pixel leaves a
// gap, a view left visible catches the mouse in an area it does not show.
TEST_P(Arrangements, LayTheSubViewsOutInTheWindow)
{
    const ArrangementCase& c = GetParam();
    VenueViews views;
    VenueSubView* all[5] = {VenueMainView::isometricView, VenueMainView::sideView, VenueMainView::stageView,
                            VenueMainView::topView, VenueMainView::colorScaleView};
    for (VenueSubView* v : all) {
        v->setSize(before.x, before.y, before.width, before.height);
        v->visible = true;
    }
    VenueMainView::viewArrangement = static_cast<VenueMainView::ViewArrangements>(c.arrangement);
    VenueMainView::colorScaleShowing = c.colorScale;
    VenueMainView main;
    main.resizeViews(c.width, c.height, 0, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rectOf(all[i]), c.rects[i]) << "view " << i;
        EXPECT_EQ(all[i]->visible, c.visible[i]) << "view " << i;
    }
    EXPECT_TRUE(VenueMainView::needUpdate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arrangements,
    ::testing::Values(
        ArrangementCase{"FourViews800x600",
                        0,
                        false,
                        800,
                        600,
                        {{400, 0, 400, 300}, {0, 300, 400, 300}, {400, 300, 400, 300}, {0, 0, 400, 300}, before},
                        {true, true, true, true, false}},
        ArrangementCase{"FourViewsWithTheStrip",
                        0,
                        true,
                        800,
                        600,
                        {{430, 0, 370, 300}, {60, 300, 370, 300}, {430, 300, 370, 300}, {60, 0, 370, 300}, {0, 0, 60, 600}},
                        {true, true, true, true, true}},
        ArrangementCase{"FourViewsOddSizeLeavesTheLastRowAndColumn",
                        0,
                        false,
                        801,
                        601,
                        {{400, 0, 400, 300}, {0, 300, 400, 300}, {400, 300, 400, 300}, {0, 0, 400, 300}, before},
                        {true, true, true, true, false}},
        ArrangementCase{"OddSizeWithTheStrip",
                        0,
                        true,
                        801,
                        601,
                        {{430, 0, 370, 300}, {60, 300, 370, 300}, {430, 300, 370, 300}, {60, 0, 370, 300}, {0, 0, 60, 601}},
                        {true, true, true, true, true}},
        ArrangementCase{"IsometricOnly", 1, false, 800, 600, {{0, 0, 800, 600}, before, before, before, before},
                        {true, false, false, false, false}},
        ArrangementCase{"SideOnly", 2, false, 800, 600, {before, {0, 0, 800, 600}, before, before, before},
                        {false, true, false, false, false}},
        ArrangementCase{"StageOnly", 3, false, 800, 600, {before, before, {0, 0, 800, 600}, before, before},
                        {false, false, true, false, false}},
        ArrangementCase{"TopOnlyWithTheStrip", 4, true, 800, 600,
                        {before, before, before, {60, 0, 740, 600}, {0, 0, 60, 600}}, {false, false, false, true, true}},
        ArrangementCase{"UnknownArrangementMovesNoCameraView", 9, true, 800, 600,
                        {before, before, before, before, {0, 0, 60, 600}}, {true, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sub-views are shared: while the printed page exists, arranging the screen arranges the page
// last, and the page's rectangle is what the views keep (until the screen arranges again).
TEST(VenueMainView, TheInstanceArrangedLastWins)
{
    VenueViews views;
    VenueMainView screen;
    VenueMainView page;
    page.resizeViews(2000, 1000, 0, 0);
    screen.resizeViews(800, 600, 0, 0);
    EXPECT_EQ(rectOf(VenueMainView::sideView), (Rect{0, 500, 1000, 500}));
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(page.width, 2000);
    screen.resizeAndArrange();
    EXPECT_EQ(rectOf(VenueMainView::sideView), (Rect{0, 300, 400, 300}));
}

// Instances join the list when made and leave it when destroyed, so no arrangement reaches a
// destroyed page.
TEST(VenueMainView, InstancesAreListedWhileTheyLive)
{
    VenueViews views;
    const std::size_t before = VenueMainView::venueViewList.size();
    {
        VenueMainView a;
        VenueMainView b;
        ASSERT_EQ(VenueMainView::venueViewList.size(), before + 2);
        EXPECT_EQ(VenueMainView::venueViewList[before], &a);
        EXPECT_EQ(VenueMainView::venueViewList[before + 1], &b);
    }
    EXPECT_EQ(VenueMainView::venueViewList.size(), before);
}

// A new instance has the strip width of the screen and an empty area until it is resized.
TEST(VenueMainView, NewInstanceHasAnEmptyAreaAndTheScreensStrip)
{
    VenueMainView v;
    EXPECT_EQ(v.width, 0);
    EXPECT_EQ(v.height, 0);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.colorScaleWidth, 60);
}

// The mouse handling walks at(i) for i below size(): each index is the view of that type, and
// indexes outside the list give nothing.
TEST(VenueMainView, AtGivesTheSubViewOfEachTypeAndNothingOutside)
{
    VenueViews views;
    VenueMainView v;
    ASSERT_EQ(v.size(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(v.at(i), nullptr);
        EXPECT_EQ(v.at(i)->getType(), i);
    }
    EXPECT_EQ(v.at(-1), nullptr);
    EXPECT_EQ(v.at(v.size()), nullptr);
}

// The refresh timer counts from 0 again after every external update request.
TEST(VenueMainView, ExternalUpdateRestartsTheCounter)
{
    VenueViews views;
    VenueMainView::extUpdateCounter = 7;
    VenueMainView::setNeedExtUpdate();
    EXPECT_EQ(VenueMainView::extUpdateCounter, 0);
    EXPECT_TRUE(VenueMainView::needExtUpdate);
    VenueMainView::setNeedUpdate();
    EXPECT_TRUE(VenueMainView::needUpdate);
}

// The host's window can be resized before the venue view has made its sub-views (or after it
// lost some): only those that exist are arranged, none is reached through a null pointer.
TEST(VenueMainView, ArrangingBeforeTheSubViewsExistArrangesThoseThatDo)
{
    VenueViews views(false);
    VenueMainView v;
    VenueMainView::colorScaleShowing = true;
    v.resizeViews(800, 600, 0, 0);
    EXPECT_TRUE(VenueMainView::needUpdate);
    VenueSubView side;
    side.init(1);
    VenueMainView::sideView = &side;
    for (int arrangement : {0, 1, 2}) {
        VenueMainView::viewArrangement = static_cast<VenueMainView::ViewArrangements>(arrangement);
        v.resizeAndArrange();
    }
    EXPECT_EQ(rectOf(&side), (Rect{60, 0, 740, 600}));
    EXPECT_TRUE(side.visible);
    VenueMainView::viewArrangement = VenueMainView::isometricViewOnly;
    v.resizeAndArrange();
    EXPECT_FALSE(side.visible);
    VenueMainView::sideView = nullptr;
}

} // namespace
