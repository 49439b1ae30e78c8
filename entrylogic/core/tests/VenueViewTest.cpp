#include "support/SystemFixture.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

using Mode = MouseHandlerInterface::MouseMode;

// A camera's state as the navigation changes it.
struct Camera {
    double poiX, poiY, poiZ, theta, phi, zoom;
    // The same navigation done another way may differ in the last bits.
    bool operator==(const Camera& o) const
    {
        auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); };
        return near(poiX, o.poiX) && near(poiY, o.poiY) && near(poiZ, o.poiZ) && near(theta, o.theta) &&
            near(phi, o.phi) && near(zoom, o.zoom);
    }
};

Camera cameraOf(VenueSubView* v)
{
    return {v->getPointOfIntX(), v->getPointOfIntY(), v->getPointOfIntZ(), v->getTheta(), v->getPhi(),
            v->getZoomFactor()};
}

void restore(VenueSubView* v, const Camera& c)
{
    v->setPointOfIntX(c.poiX);
    v->setPointOfIntY(c.poiY);
    v->setPointOfIntZ(c.poiZ);
    v->setTheta(c.theta);
    v->setPhi(c.phi);
    double zoom = c.zoom;
    v->setZoomFactor(zoom);
    v->positionCamera();
}

std::array<int, 2> centreOf(VenueSubView* v)
{
    const DisplayIO* d = v->display;
    return {d->x + d->width / 2, d->y + d->height / 2};
}

class VenueViewTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        // A 3D venue with one flat area over x 5 ... 65 m, y -20 ... 20 m, and no speaker group.
        msv().new2DProject();
        msv().changeTo3D();
        venue->speakers->clearAll();
        venue->audAreas->clearAll();
        venue->audAreas->addSimple(5.0, 0.0, 60.0, 0.0);
        venue->audAreas->selected->setY(-20.0);
        venue->audAreas->selected->setWidth(40.0);
        orbscene->systemStoreEntityTree();
        VenueView::resetViews();
    }

    VenueSubView* sub(int i) { return view().at(i); }

    std::vector<Camera> cameras()
    {
        std::vector<Camera> all;
        for (int i = 0; i < 5; ++i)
            all.push_back(cameraOf(sub(i)));
        return all;
    }
};

// The delayed update waits for the fourth quiet tick, a normal one draws on the next tick and
// holds the counter there; every drawing tick ends with one swap.
TEST_F(VenueViewTest, RefreshDebounce)
{
    struct Case {
        const char* name;
        std::function<void()> request;
        std::vector<bool> swaps;
        std::vector<int> counters;
    };
    const Case cases[] = {
        {"external", [] { VenueMainView::setNeedExtUpdate(); }, {false, false, false, true, false, false},
         {1, 2, 3, 4, 4, 4}},
        {"normal at counter 2",
         [] {
             VenueMainView::extUpdateCounter = 2;
             VenueMainView::setNeedUpdate();
         },
         {true, false, true, false}, {2, 3, 4, 4}},
        {"both", [] { VenueMainView::setNeedExtUpdate(), VenueMainView::setNeedUpdate(); },
         {true, false, false, false, true, false}, {0, 1, 2, 3, 4, 4}},
        {"none", [] {}, {false, false}, {4, 4}},
    };
    for (const Case& c : cases) {
        msv().paintInterval();
        VenueMainView::needUpdate = false;
        VenueMainView::extUpdateCounter = 4;
        c.request();
        for (std::size_t tick = 0; tick < c.swaps.size(); ++tick) {
            markFrame();
            msv().paintInterval();
            EXPECT_EQ(swapped(), c.swaps[tick]) << c.name << " tick " << tick + 1;
            EXPECT_EQ(VenueMainView::extUpdateCounter, c.counters[tick]) << c.name << " tick " << tick + 1;
        }
    }
}

// A drawing tick draws every shown sub-view at screen resolution into the frame it shows once:
// the four views' grey borders meet in the middle of the window, and a hidden view keeps its own
// resolution.
TEST_F(VenueViewTest, DrawingTickShowsEveryVisibleView)
{
    view().show4Wiews();
    VenueSubView* strip = VenueMainView::colorScaleView;
    strip->resolution = 300;
    for (int i = 0; i < 4; ++i)
        sub(i)->resolution = 300;
    markFrame();
    msv().paintInterval();
    ASSERT_TRUE(swapped());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sub(i)->resolution, 96) << i;
    EXPECT_EQ(strip->resolution, 300);
    // Borders are drawn at grey 0.5 on each viewport's edge; a second swap would have shown the
    // cleared frame instead.
    const auto border = window.shownPixel(0, 0);
    EXPECT_NEAR(border[0], 128, 2);
    EXPECT_EQ(border[0], border[1]);
    const auto middle = window.shownPixel(windowWidth / 2, windowHeight / 2);
    EXPECT_NEAR(middle[0], 128, 2);
}

// The arrangement and the colour strip re-arrange every venue view, the printed one included.
TEST_F(VenueViewTest, ArrangementRearrangesEveryInstance)
{
    VenueMainView printed;
    printed.width = 200;
    printed.height = 100;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::array<bool, 5> visible;
    };
    const Case cases[] = {
        {"four views", [&] { view().show4Wiews(); }, {true, true, true, true, false}},
        {"isometric", [&] { view().showIsometricView(); }, {true, false, false, false, false}},
        {"side", [&] { view().showSideView(); }, {false, true, false, false, false}},
        {"stage", [&] { view().showStageView(); }, {false, false, true, false, false}},
        {"top", [&] { view().showTopView(); }, {false, false, false, true, false}},
        {"top and strip", [&] { VenueView::showColorScale(); }, {false, false, false, true, true}},
        {"strip hidden", [&] { VenueView::hideColorScale(); }, {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        c.act();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(sub(i)->visible, c.visible[i]) << c.name << " view " << i;
    }
    // The printed view was arranged last: its area decides the rectangles.
    EXPECT_EQ(sub(3)->display->width, 200);
    EXPECT_EQ(sub(3)->display->height, 100);
    // The relay's slots are the same operations.
    callBacks->venueViewCallBacks.showColorScale();
    EXPECT_TRUE(VenueMainView::colorScaleShowing);
    callBacks->venueViewCallBacks.hideColorScale();
    EXPECT_FALSE(VenueMainView::colorScaleShowing);
}

// resetViews fits a box that holds the origin: the side, top and stage views look at its centre
// with the largest extent plus 10. The isometric view, which looked beside the venue from a fixed
// distance, looks at the centre of that box with the grid around it, at the angles the user left
// it at; the strip stays as it was.
TEST_F(VenueViewTest, ResetViewsFitsTheVenue)
{
    struct Case {
        const char* name;
        bool empty;
        double centreX, centreY, zoom;
    };
    const Case cases[] = {
        {"one area", false, 32.5, 0.0, 65.0 + 10.0},
        {"empty venue", true, 0.0, 0.0, 0.0 + 10.0},
    };
    for (const Case& c : cases) {
        if (c.empty)
            venue->newProject(false);
        ASSERT_EQ(venue->audAreas->size(), c.empty ? 0 : 1) << c.name;
        ASSERT_EQ(venue->speakers->size(), 0) << c.name;
        sub(0)->rotate(20, -10);
        const Camera iso = cameraOf(sub(0));
        const Camera strip = cameraOf(sub(4));
        callBacks->venueViewCallBacks.resetViews();
        for (VenueSubView* v : {VenueMainView::sideView, VenueMainView::topView, VenueMainView::stageView}) {
            EXPECT_NEAR(v->getPointOfIntX(), c.centreX, 1e-9) << c.name;
            EXPECT_NEAR(v->getPointOfIntY(), c.centreY, 1e-9) << c.name;
            EXPECT_NEAR(v->getZoomFactor(), c.zoom, 1e-9) << c.name;
        }
        double area[6], grid[6];
        venue->audAreas->getPlanesBoudaries(area[0], area[1], area[2], area[3], area[4], area[5]);
        venue->gridAndStage->getDrawnBoundaries(grid[0], grid[1], grid[2], grid[3], grid[4], grid[5]);
        const double centre[3] = {
            (std::min({area[0], grid[0], 0.0}) + std::max({area[1], grid[1], 0.0})) / 2,
            (std::min({area[2], grid[2], 0.0}) + std::max({area[3], grid[3], 0.0})) / 2,
            (std::min({area[4], grid[4], 0.0}) + std::max({area[5], grid[5], 0.0})) / 2,
        };
        const Camera fitted = cameraOf(sub(0));
        EXPECT_NEAR(fitted.poiX, centre[0], 1e-9) << c.name;
        EXPECT_NEAR(fitted.poiY, centre[1], 1e-9) << c.name;
        EXPECT_NEAR(fitted.poiZ, centre[2], 1e-9) << c.name;
        EXPECT_EQ(fitted.theta, iso.theta) << c.name;
        EXPECT_EQ(fitted.phi, iso.phi) << c.name;
        EXPECT_GT(fitted.zoom, 0.0) << c.name;
        EXPECT_EQ(cameraOf(sub(4)), strip) << c.name;
    }
}

// The reset sized the views by the largest of the width, the depth and the height as the side
// view's shape shows it: the plan view of a venue deeper than it is wide for the window's shape
// (an area y -40 ... 40 m) showed only y -35 ... 35, the groups at the ends off the view. The
// depth counts as the plan view's shape shows it too: in every arrangement the venue's box lies
// inside each orthographic view the arrangement shows.
TEST_F(VenueViewTest, ResetViewsHoldsADeepVenueInEveryOrthographicView)
{
    venue->audAreas->selected->setY(-40.0);
    venue->audAreas->selected->setWidth(80.0);
    for (bool four : {false, true}) {
        SCOPED_TRACE(four ? "four views" : "one view");
        if (four)
            view().show4Wiews();
        VenueView::resetViews();
        const DisplayIO& side = *VenueMainView::sideView->display;
        const double aspect = static_cast<double>(side.width) / side.height;
        ASSERT_GT(aspect * 80.0, 65.0) << "the depth as the window shows it is the largest extent";
        for (VenueSubView* v : {VenueMainView::sideView, VenueMainView::topView, VenueMainView::stageView}) {
            EXPECT_NEAR(v->getZoomFactor(), aspect * 80.0 + 10.0, 1e-9);
            const DisplayIO& d = *v->display;
            if (!v->visible)
                continue;
            const double halfWidth = d.orthoSquareSize / 2.0, halfHeight = halfWidth * d.height / d.width;
            for (int corner = 0; corner < 8; ++corner) {
                double x = (corner & 1) != 0 ? 65.0 : 0.0;
                double y = (corner & 2) != 0 ? 40.0 : -40.0;
                double z = 0.0;
                v->transPointFromWorld(&x, &y, &z);
                EXPECT_LT(std::abs(x), halfWidth) << "view " << v->getType() << ", corner " << corner;
                EXPECT_LT(std::abs(y), halfHeight) << "view " << v->getType() << ", corner " << corner;
            }
        }
    }
}

// A drag navigates by the view where it began, by the mode, and asks for a repaint at every move.
TEST_F(VenueViewTest, DragsByViewAndMode)
{
    view().show4Wiews();
    VenueView::showColorScale();
    const int dx = 10, dy = 20;
    VenueSubView *iso = VenueMainView::isometricView, *side = VenueMainView::sideView,
                 *stage = VenueMainView::stageView, *top = VenueMainView::topView;
    struct Case {
        const char* name;
        int view;
        Mode mode;
        // The same navigation done on the sub-views directly.
        std::function<void()> expected;
        // Where the pointer ends, when not beside the press.
        int endView = -1;
    };
    const std::vector<Case> cases = {
        {"isometric rotate", 0, Mode::rotate, [&] { iso->rotate(-dx * 0.4, dy * 0.4); }},
        {"isometric zoom", 0, Mode::zoom, [&] { iso->zoom(dy * 0.2); }},
        {"isometric move", 0, Mode::move, [&] { iso->move(dx * 0.1, dy * 0.1); }},
        {"side rotate", 1, Mode::rotate, [] {}},
        {"side zoom", 1, Mode::zoom, [&] { side->zoom(dy * 0.2), stage->zoom(dy * 0.2), top->zoom(dy * 0.2); }},
        {"side move", 1, Mode::move,
         [&] { side->move(dx * 0.1, dy * 0.1), stage->move(0, dy * 0.1), top->move(dx * 0.1, 0); }},
        {"stage rotate", 2, Mode::rotate, [] {}},
        {"stage zoom", 2, Mode::zoom, [&] { side->zoom(dy * 0.2), stage->zoom(dy * 0.2), top->zoom(dy * 0.2); }},
        {"stage move", 2, Mode::move,
         [&] { stage->move(dx * 0.1, dy * 0.1), side->move(0, dy * 0.1), top->move(0, -dx * 0.1); }},
        {"top rotate", 3, Mode::rotate, [] {}},
        {"top zoom", 3, Mode::zoom, [&] { side->zoom(dy * 0.2), stage->zoom(dy * 0.2), top->zoom(dy * 0.2); }},
        {"top move", 3, Mode::move,
         [&] { top->move(dx * 0.1, dy * 0.1), side->move(dx * 0.1, 0), stage->move(-dy * 0.1, 0); }},
        {"colour scale move", 4, Mode::move, [] {}},
        {"colour scale zoom", 4, Mode::zoom, [] {}},
    };
    for (const Case& c : cases) {
        const std::vector<Camera> before = cameras();
        const auto [x, y] = centreOf(sub(c.view));
        view().mouseMove(x, y, c.mode);
        view().mouseDown(x, y, c.mode);
        EXPECT_EQ(view().pressedView, c.view) << c.name;
        VenueMainView::needUpdate = false;
        view().mouseMove(x + dx, y + dy, c.mode);
        EXPECT_TRUE(VenueMainView::needUpdate) << c.name;
        view().mouseUp(x + dx, y + dy, c.mode);
        const std::vector<Camera> after = cameras();
        for (int i = 0; i < 5; ++i)
            restore(sub(i), before[i]);
        c.expected();
        EXPECT_EQ(after, cameras()) << c.name;
        // Released: further moves navigate nothing.
        VenueMainView::needUpdate = false;
        view().mouseMove(x, y, c.mode);
        EXPECT_FALSE(VenueMainView::needUpdate) << c.name;
        EXPECT_EQ(cameras(), after) << c.name;
    }
    // A drag that leaves the side view for the top view keeps panning as the side view does.
    const std::vector<Camera> before = cameras();
    const auto [sx, sy] = centreOf(side);
    const auto [tx, ty] = centreOf(top);
    view().mouseMove(sx, sy, Mode::move);
    view().mouseDown(sx, sy, Mode::move);
    view().mouseMove(tx, ty, Mode::move);
    view().mouseUp(tx, ty, Mode::move);
    const std::vector<Camera> after = cameras();
    for (int i = 0; i < 5; ++i)
        restore(sub(i), before[i]);
    const double mx = tx - sx, my = ty - sy;
    side->move(mx * 0.1, my * 0.1), stage->move(0, my * 0.1), top->move(mx * 0.1, 0);
    EXPECT_EQ(after, cameras());
}

// The pointer's hover view and position: side, top and stage give their plane's position, the
// isometric view keeps the last one, the strip and the outside change nothing.
TEST_F(VenueViewTest, HoverTracking)
{
    view().show4Wiews();
    VenueView::showColorScale();
    struct Case {
        const char* name;
        int view; // -1: outside every view
        char hover;
        bool positionFromView;
    };
    const Case cases[] = {
        {"side", 1, 1, true},       {"isometric", 0, 4, false}, {"top", 3, 3, true},
        {"stage", 2, 2, true},      {"colour scale", 4, 2, false}, {"outside", -1, 2, false},
    };
    for (const Case& c : cases) {
        const double oldX = view().hoverX, oldY = view().hoverY;
        const auto [x, y] = c.view >= 0 ? centreOf(sub(c.view)) : std::array<int, 2>{-50, -50};
        view().mouseMove(x, y, Mode::rotate);
        EXPECT_EQ(view().hoverView, c.hover) << c.name;
        if (c.positionFromView) {
            double u = 0, v = 0;
            sub(c.view)->getViewOrbsceneCoord(x, y, u, v);
            EXPECT_EQ(view().hoverX, u) << c.name;
            EXPECT_EQ(view().hoverY, v) << c.name;
        } else {
            EXPECT_EQ(view().hoverX, oldX) << c.name;
            EXPECT_EQ(view().hoverY, oldY) << c.name;
        }
    }
}

// An armed press places the analysis point in the side, stage or top view only, by the project's
// kind and the point's lock, and ends the armed state; no drag begins while a point is armed.
TEST_F(VenueViewTest, ArmedPressesPlaceAnalysisPoints)
{
    view().show4Wiews();
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    struct Point {
        double x, y, z;
    };
    auto pointOf = [&](int i) {
        return Point{sfr.getAnalysePointX(i), sfr.getAnalysePointY(i), sfr.getAnalysePointZ(i)};
    };
    struct Case {
        const char* name;
        bool twoD;
        bool locked;
        int view;
        // Which coordinates the press sets.
        bool x, y, z;
        bool placed = true;
    };
    const Case cases[] = {
        {"isometric press places nothing", false, false, 0, false, false, false, false},
        {"3D top", false, false, 3, true, true, false},
        {"3D side", false, false, 1, true, false, true},
        {"3D stage", false, false, 2, false, true, true},
        {"3D top locked: dropped on the area", false, true, 3, true, true, false},
        {"2D side", true, false, 1, true, false, true},
        {"2D side locked", true, true, 1, true, false, false},
    };
    for (const Case& c : cases) {
        if (c.twoD != venue->is2D) {
            if (c.twoD)
                msv().new2DProject();
            view().show4Wiews();
        }
        const int index = 2;
        sfr.setAnalysePointEnabled(index, true);
        sfr.setAnalysePointX(index, 30.0);
        if (!c.twoD)
            sfr.setAnalysePointY(index, 1.0);
        sfr.setAnalysePointZ(index, 0.5);
        sfr.setAnalysePointLocked(index, c.locked);
        const Point before = pointOf(index);
        view().setSFRAnalysePoint(index);
        // Over the area in every view: the top view's centre lies over x 32.5 m, y 0.
        VenueView::resetViews();
        const auto [px, py] = centreOf(sub(c.view));
        view().mouseDown(px, py, Mode::rotate);
        EXPECT_FALSE(view().pressed) << c.name;
        EXPECT_EQ(view().analysisPointArmed, !c.placed) << c.name;
        const Point after = pointOf(index);
        double u = 0, v = 0, w = 0;
        sub(c.view)->getViewOrbsceneCoord(px, py, u, v);
        sub(c.view)->transPointToWorld(&u, &v, &w);
        if (c.locked && !c.twoD) {
            double hx = 0, hy = 0, hz = 0;
            ASSERT_EQ(sub(c.view)->getIntersectionWithPlanAtXY(px, py, &hx, &hy, &hz), 0) << c.name;
            u = hx, v = hy;
        }
        EXPECT_EQ(after.x, c.x ? u : before.x) << c.name;
        if (!c.twoD) {
            EXPECT_EQ(after.y, c.y ? v : before.y) << c.name;
        }
        if (!c.locked) {
            EXPECT_EQ(after.z, c.z ? w : before.z) << c.name;
        }
        view().mouseUp(px, py, Mode::rotate);
        view().analysisPointArmed = false;
    }
    // Disarmed again, a press begins a drag.
    const auto [px, py] = centreOf(sub(3));
    view().mouseDown(px, py, Mode::rotate);
    EXPECT_TRUE(view().pressed);
}

} // namespace
} // namespace entry_test
