#include "support/VenueScene.h"
#include "support/VenueViews.h"

#include <RecordedScene.h>

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <modelcore/GridAndStage.h>
#include <modelcore/SplDistributions.h>

#include <basetools/GraphTables.h>
#include <chartgen/SplColorScale.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/vertex.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

namespace {

using glyph_test::PrintTo;
using glyph_test::VenueViews;

struct Vec {
    double x, y, z;
};

Vec worldOf(VenueSubView& v, double x, double y, double z)
{
    v.transPointToWorld(&x, &y, &z);
    return {x, y, z};
}

Vec eyeAxisOf(VenueSubView& v)
{
    return {v.zAxis.end->x - v.zAxis.start->x, v.zAxis.end->y - v.zAxis.start->y, v.zAxis.end->z - v.zAxis.start->z};
}

void expectNear(Vec a, Vec b, double tolerance, const char* what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct InitCase {
    const char* name;
    int type;
    double distance, theta, phi;
    Vec poi;
    int projectionMode;
    double orthoSquareSize;
};

class Init : public ::testing::TestWithParam<InitCase> {};

// Each type starts with its camera: a wrong angle shows the venue from behind, a wrong projection
// mode a top view in perspective. The camera stands `distance` from the point of interest, on its
// eye axis.
TEST_P(Init, SetsTheViewportAndCameraOfTheType)
{
    const InitCase& c = GetParam();
    VenueViews views(false);
    VenueSubView view;
    view.init(c.type);
    ASSERT_NE(view.display, nullptr);
    EXPECT_EQ(view.getType(), c.type);
    EXPECT_EQ(view.getDistance(), c.distance);
    EXPECT_EQ(view.getTheta(), c.theta);
    EXPECT_EQ(view.getPhi(), c.phi);
    EXPECT_EQ(view.getPointOfIntX(), c.poi.x);
    EXPECT_EQ(view.getPointOfIntY(), c.poi.y);
    EXPECT_EQ(view.getPointOfIntZ(), c.poi.z);
    const DisplayIO& d = *view.display;
    EXPECT_EQ(d.projectionMode, c.projectionMode);
    EXPECT_EQ(d.orthoSquareSize, c.orthoSquareSize);
    EXPECT_FALSE(d.culling);
    EXPECT_EQ(d.fieldOfView, 45);
    EXPECT_EQ(d.farPlane, 10000);
    EXPECT_EQ(d.width, 100);
    EXPECT_EQ(d.height, 100);
    EXPECT_EQ(d.borderLeft + d.borderRight + d.borderTop + d.borderBottom, 4);
    expectNear(worldOf(view, 0, 0, -c.distance), c.poi, 1e-6, "point of interest on the eye axis");
    EXPECT_EQ(view.getZoomFactor(), c.type >= 1 && c.type <= 3 ? 110.0 : c.distance);
}

INSTANTIATE_TEST_SUITE_P(Types, Init,
                         ::testing::Values(InitCase{"Isometric", 0, 100, 70, -160, {0, 25, 0}, 0, 100},
                                           InitCase{"Side", 1, 5000, 90, -90, {50, 25, 10}, 1, 110},
                                           InitCase{"Stage", 2, 5000, 90, 180, {50, 25, 10}, 1, 110},
                                           InitCase{"Top", 3, 5000, 0, -90, {50, 25, 10}, 1, 110},
                                           InitCase{"ColourScale", 4, 1000, 90, -90, {50, 25, 10}, 2, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A type the system does not know keeps the constructor's camera and the viewport's own mode, and
// nothing applies to it.
TEST(VenueSubView, UnknownTypeKeepsTheDefaultsAndDrawsNothing)
{
    VenueViews views(false);
    VenueSubView view;
    view.init(7);
    ASSERT_NE(view.display, nullptr);
    EXPECT_EQ(view.getType(), 7);
    EXPECT_EQ(view.display->projectionMode, 0);
    EXPECT_EQ(view.getDistance(), 100);
    EXPECT_EQ(view.getTheta(), 90);
    EXPECT_EQ(view.getPhi(), 0);
    view.rotate(10, 10);
    view.zoom(10);
    view.setTheta(3);
    EXPECT_EQ(view.getTheta(), 90);
    EXPECT_EQ(view.getDistance(), 100);
    view.drawFrame();
    EXPECT_EQ(view.getColorBarPixels(), nullptr);
}

// The top view looks straight down, the side and stage views horizontally.
TEST(VenueSubView, TopLooksDownSideAndStageLookAcross)
{
    VenueViews views;
    expectNear(eyeAxisOf(*VenueMainView::topView), {0, 0, 1}, 1e-9, "top view's eye above");
    EXPECT_NEAR(eyeAxisOf(*VenueMainView::sideView).z, 0.0, 1e-9);
    EXPECT_NEAR(eyeAxisOf(*VenueMainView::stageView).z, 0.0, 1e-9);
    const Vec side = eyeAxisOf(*VenueMainView::sideView), stage = eyeAxisOf(*VenueMainView::stageView);
    EXPECT_NEAR(side.x * stage.x + side.y * stage.y, 0.0, 1e-9) << "side and stage at right angles";
}

// Turning adds to the angles and rebuilds the camera from them, as positionCamera would.
TEST(VenueSubView, RotateAddsToTheAnglesAndRebuildsTheCamera)
{
    VenueViews views;
    VenueSubView& side = *VenueMainView::sideView;
    side.rotate(10, -5);
    EXPECT_EQ(side.getPhi(), -80);
    EXPECT_EQ(side.getTheta(), 85);
    VenueSubView reference;
    reference.init(1);
    reference.setPhi(-80);
    reference.setTheta(85);
    reference.positionCamera();
    expectNear(eyeAxisOf(side), eyeAxisOf(reference), 1e-9, "eye axis");
    expectNear(worldOf(side, 1, 2, 3), worldOf(reference, 1, 2, 3), 1e-6, "frame");
}

struct ZoomCase {
    const char* name;
    int type;
    double step;
    double zoomFactorAfter;
};

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

// Zooming shrinks the orthographic square or moves the perspective camera closer; a step that
// would take the square to nothing or below is refused, as the square is the picture's width.
TEST_P(Zoom, ChangesTheZoomFactorOfItsType)
{
    const ZoomCase& c = GetParam();
    VenueViews views;
    VenueMainView main;
    VenueSubView& view = *main.at(c.type);
    const Vec originBefore = worldOf(view, 0, 0, 0);
    const Vec eye = eyeAxisOf(view);
    view.zoom(c.step);
    EXPECT_DOUBLE_EQ(view.getZoomFactor(), c.zoomFactorAfter);
    if (c.type == 0)
        expectNear(worldOf(view, 0, 0, 0),
                   {originBefore.x - c.step * eye.x, originBefore.y - c.step * eye.y, originBefore.z - c.step * eye.z},
                   1e-9, "camera moved along its eye axis");
    else
        expectNear(worldOf(view, 0, 0, 0), originBefore, 1e-12, "camera stays");
}

INSTANTIATE_TEST_SUITE_P(Cases, Zoom,
                         ::testing::Values(ZoomCase{"Orthographic", 1, 10, 100}, ZoomCase{"Perspective", 0, 10, 90},
                                           ZoomCase{"ColourScaleIgnores", 4, 10, 1000},
                                           ZoomCase{"OrthographicToZeroRefused", 3, 110, 110},
                                           ZoomCase{"OrthographicBelowZeroRefused", 2, 500, 110},
                                           ZoomCase{"OrthographicNaNRefused", 2, std::nan(""), 110}),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour-scale strip has no camera to turn: its setters and rotate change nothing.
TEST(VenueSubView, ColourScaleIgnoresCameraOperations)
{
    VenueViews views;
    VenueSubView& strip = *VenueMainView::colorScaleView;
    const Vec origin = worldOf(strip, 0, 0, 0);
    strip.setTheta(45);
    strip.setPhi(45);
    strip.setPointOfIntX(1);
    strip.rotate(10, 10);
    strip.move(5, 5);
    double f = 3;
    strip.setZoomFactor(f);
    EXPECT_EQ(strip.getTheta(), 90);
    EXPECT_EQ(strip.getPhi(), -90);
    EXPECT_EQ(strip.getPointOfIntX(), 50);
    EXPECT_EQ(strip.getZoomFactor(), 1000);
    expectNear(worldOf(strip, 0, 0, 0), origin, 0, "camera unchanged");
}

// The presenter sets zoom factors after re-centring the venue: the square size for orthographic
// views (never one that is no size), the distance for the perspective view.
TEST(VenueSubView, ZoomFactorIsTheSquareSizeOrTheDistance)
{
    VenueViews views;
    VenueSubView& top = *VenueMainView::topView;
    double f = 250;
    top.setZoomFactor(f);
    EXPECT_EQ(top.display->orthoSquareSize, 250);
    double zero = 0;
    top.setZoomFactor(zero);
    EXPECT_EQ(top.getZoomFactor(), 250);
    top.getZoomFactor() = 80;
    EXPECT_EQ(top.display->orthoSquareSize, 80);
    VenueSubView& iso = *VenueMainView::isometricView;
    double d = 42;
    iso.setZoomFactor(d);
    EXPECT_EQ(iso.getDistance(), 42);
    EXPECT_EQ(&iso.getZoomFactor(), &iso.getZoomFactor());
}

// Panning moves the camera in its plane and takes the point of interest along.
TEST(VenueSubView, MoveTakesThePointOfInterestAlong)
{
    VenueViews views;
    VenueSubView& top = *VenueMainView::topView;
    top.move(3, 4);
    const Vec poi{top.getPointOfIntX(), top.getPointOfIntY(), top.getPointOfIntZ()};
    expectNear(poi, worldOf(top, 0, 0, -top.getDistance()), 1e-9, "on the eye axis");
    EXPECT_NEAR(std::hypot(poi.x - 50, poi.y - 25), 5.0, 1e-9);
    EXPECT_NEAR(poi.z, 10, 1e-9);
    top.positionCamera();
    expectNear(worldOf(top, 0, 0, -top.getDistance()), poi, 1e-6, "rebuilt around the new point");
}

// The mouse is over a view when it is on the visible viewport, its edges included.
TEST(VenueSubView, IsInAreaOnTheViewportEdgesAndOnlyWhileVisible)
{
    VenueViews views;
    VenueSubView& side = *VenueMainView::sideView;
    side.setSize(100, 50, 200, 100);
    side.visible = true;
    struct Point {
        int x, y;
        bool in;
    };
    for (const Point& p : {Point{100, 50, true}, Point{300, 150, true}, Point{200, 100, true}, Point{301, 150, false},
                           Point{300, 151, false}, Point{99, 50, false}, Point{100, 49, false}})
        EXPECT_EQ(side.isItInArea(p.x, p.y), p.in) << p.x << "," << p.y;
    side.visible = false;
    EXPECT_FALSE(side.isItInArea(200, 100));
    int x = 150, y = 60;
    side.transformToLocalCoord(&x, &y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 10);
}

// View-plane coordinates are metres of the orthographic square, 0 at the viewport's centre and
// growing to the left and down as the camera's axes run.
TEST(VenueSubView, ViewPlaneCoordinatesScaleWithTheSquareSize)
{
    VenueViews views;
    VenueSubView& side = *VenueMainView::sideView;
    side.setSize(100, 50, 200, 100);
    double vx = 1, vy = 1;
    side.getViewOrbsceneCoord(200, 100, vx, vy);
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
    side.getViewOrbsceneCoord(210, 100, vx, vy);
    EXPECT_DOUBLE_EQ(vx, -5.5);
    side.getViewOrbsceneCoord(200, 90, vx, vy);
    EXPECT_DOUBLE_EQ(vy, 5.5);
}

// A view that was never initialised has no viewport: every operation on it does nothing. Until
// its owner says otherwise it draws at screen resolution and is not shown.
TEST(VenueSubView, WithoutViewportEveryOperationIsHarmless)
{
    VenueSubView view;
    EXPECT_EQ(view.resolution, 96);
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(view.getType(), -1);
    view.setSize(0, 0, 10, 10);
    view.zoom(5);
    view.rotate(1, 1);
    view.visible = true;
    EXPECT_FALSE(view.isItInArea(0, 0));
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(view.getIntersectionWithPlanAtXY(1, 1, &x, &y, &z), 1);
    EXPECT_EQ(x, 7);
    view.drawFrame();
    EXPECT_EQ(view.getColorBarPixels(), nullptr);
}

// With the OpenGL context and a venue ------------------------------------------------------------

using VenueViewScene = glyph_test::VenueScene;

// Analysis points are placed where the ray under the mouse meets the audience's ear-height plane.
TEST_F(VenueViewScene, PickingFindsTheEarPlaneUnderThePoint)
{
    VenueSubView& top = *VenueMainView::topView;
    top.setSize(0, 0, 400, 300);
    top.setPointOfIntX(35);
    top.setPointOfIntY(0);
    top.positionCamera();
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(top.getIntersectionWithPlanAtXY(200, 150, &x, &y, &z), 0);
    EXPECT_NEAR(x, 35, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    // The new area's ear plane stands at the sitting ear height over its flat floor.
    EXPECT_NEAR(z, AudienceArea::sittingEarHeight, 1e-6);
    // 40 pixels left of the centre: 40 × 110 / 400 metres along the camera's x axis.
    ASSERT_EQ(top.getIntersectionWithPlanAtXY(160, 150, &x, &y, &z), 0);
    EXPECT_NEAR(std::hypot(x - 35, y), 11.0, 1e-6);
}

// Over empty space the caller's values must survive: it keeps its old analysis point.
TEST_F(VenueViewScene, PickingOverEmptySpaceWritesNothing)
{
    VenueSubView& top = *VenueMainView::topView;
    top.setSize(0, 0, 400, 300);
    top.setPointOfIntX(500);
    top.positionCamera();
    double x = 7, y = 8, z = 9;
    EXPECT_EQ(top.getIntersectionWithPlanAtXY(200, 150, &x, &y, &z), 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(z, 9);
    EXPECT_EQ(top.getIntersectionWithPlanAtXY(200, 150, nullptr, &y, &z), 1);
}

// The perspective view picks along rays parallel to its eye axis, spaced by the orthographic
// square size, not along the rays of its picture; kept as the presenter expects it.
TEST_F(VenueViewScene, PerspectiveViewPicksAlongParallelRays)
{
    VenueSubView& iso = *VenueMainView::isometricView;
    iso.setSize(0, 0, 400, 300);
    iso.setPointOfIntX(35);
    iso.setPointOfIntY(0);
    iso.positionCamera();
    double x0, y0, z0, x1, y1, z1;
    ASSERT_EQ(iso.getIntersectionWithPlanAtXY(200, 150, &x0, &y0, &z0), 0);
    ASSERT_EQ(iso.getIntersectionWithPlanAtXY(240, 150, &x1, &y1, &z1), 0);
    EXPECT_NEAR(z0, AudienceArea::sittingEarHeight, 1e-6);
    // The camera's x axis is level: 40 px of a 400-px viewport with the square's 100 m is 10 m.
    EXPECT_NEAR(std::hypot(x1 - x0, y1 - y0), 10.0, 1e-6);
}

// The colour bar: 20 × 480 pixels at (5, 10) in a 500-pixel view at 96 dpi, the scale's lowest
// colour in its lowest row, its highest colour at the top, white around it.
TEST_F(VenueViewScene, ColourBarStandsWhereAndAsTheScaleSays)
{
    VenueSubView& strip = *VenueMainView::colorScaleView;
    strip.setSize(0, 0, 60, 500);
    strip.resolution = 96;
    // Blending left on by a transparent face must not make the bar see-through.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    strip.drawFrame();
    EXPECT_EQ(strip.getColorBarColumns(), 20);
    EXPECT_EQ(strip.getColorBarRows(), 480);
    auto expected = [](double v) {
        double r, g, b;
        SplColorScale::splToRGB(v, r, g, b);
        return std::array<unsigned char, 4>{static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                            static_cast<unsigned char>(b), 0};
    };
    auto rgb = [&](int x, int y) {
        auto p = pixel(x, y);
        p[3] = 0;
        return p;
    };
    EXPECT_EQ(rgb(5, 10), expected(0.0));
    EXPECT_EQ(rgb(24, 10), expected(0.0));
    EXPECT_EQ(rgb(24, 489), expected(479.0 / 480.0));
    EXPECT_EQ(rgb(14, 250), expected(240.0 / 480.0));
    const std::array<unsigned char, 4> white{255, 255, 255, 0};
    EXPECT_EQ(rgb(4, 10), white);
    EXPECT_EQ(rgb(25, 250), white);
    EXPECT_EQ(rgb(14, 9), white);
    EXPECT_EQ(rgb(14, 490), white);
}

// Eleven dB labels stand right of the bar, one every tenth of it from the bottom (y 11, 59, …,
// 491 in a 500-pixel view), black, and nothing between them.
TEST_F(VenueViewScene, ColourBarLabelsStandEveryTenthOfTheBar)
{
    VenueSubView& strip = *VenueMainView::colorScaleView;
    strip.setSize(0, 0, 60, 500);
    strip.drawFrame();
    auto darkInRow = [&](int y) {
        for (int x = 30; x < 59; ++x) {
            const auto p = pixel(x, y);
            if (p[0] < 128 && p[1] < 128 && p[2] < 128)
                return true;
        }
        return false;
    };
    for (int i = 0; i <= 10; ++i) {
        EXPECT_TRUE(darkInRow(11 + 48 * i)) << "label " << i;
        if (i < 10) {
            EXPECT_FALSE(darkInRow(11 + 48 * i + 24)) << "between labels " << i << " and " << i + 1;
        }
    }
}

// The printer's resolution makes a wider bar: the array is made again in the bar's new size.
TEST_F(VenueViewScene, ColourBarAtAPrintersResolutionIsWider)
{
    VenueSubView& strip = *VenueMainView::colorScaleView;
    strip.setSize(0, 0, 165, 500);
    strip.drawFrame();
    EXPECT_EQ(strip.getColorBarColumns(), 20);
    strip.resolution = 300;
    strip.drawFrame();
    EXPECT_EQ(strip.getColorBarColumns(), 62);
    EXPECT_EQ(strip.getColorBarRows(), 437);
    const auto p = pixel(15 + 61, 31);
    EXPECT_LT(p[0] + p[1] + p[2], 3 * 250) << "the bar's last column is coloured";
    strip.resolution = 96;
}

// A strip too low for the bar shows only its white background and allocates nothing.
TEST_F(VenueViewScene, ColourBarInATooLowViewportDrawsNothing)
{
    VenueSubView& strip = *VenueMainView::colorScaleView;
    strip.setSize(0, 0, 60, 15);
    strip.drawFrame();
    EXPECT_EQ(strip.getColorBarPixels(), nullptr);
    EXPECT_EQ(strip.getColorBarRows(), 0);
    for (int y = 1; y < 14; ++y) {
        const auto p = pixel(10, y);
        EXPECT_EQ(p[0] + p[1] + p[2], 3 * 255) << y;
    }
    strip.resolution = 0;
    strip.setSize(0, 0, 60, 500);
    strip.drawFrame();
    EXPECT_EQ(strip.getColorBarPixels(), nullptr);
}

// The side view draws its teal arrows in its lower-left corner; the isometric view has none.
TEST_F(VenueViewScene, OrthographicViewsDrawTheirAxisArrows)
{
    // The arrows' lines run on whole pixel coordinates, between two rows or columns; either may
    // take them.
    auto tealNear = [&](int x, int y, bool alongX) {
        for (int d = -1; d <= 0; ++d) {
            const auto p = alongX ? pixel(x, y + d) : pixel(x + d, y);
            if (p[0] == 0 && std::abs(p[1] - 178) <= 1 && std::abs(p[2] - 178) <= 1)
                return true;
        }
        return false;
    };
    VenueSubView& side = *VenueMainView::sideView;
    side.setSize(100, 100, 300, 200);
    side.drawFrame();
    EXPECT_TRUE(tealNear(130, 110, true)) << "horizontal arrow from (10, 10) to (50, 10)";
    EXPECT_TRUE(tealNear(110, 130, false)) << "vertical arrow from (10, 10) to (10, 50)";
    VenueSubView& iso = *VenueMainView::isometricView;
    iso.setSize(100, 100, 300, 200);
    iso.drawFrame();
    EXPECT_FALSE(tealNear(130, 110, true));
    EXPECT_FALSE(tealNear(110, 130, false));
}

struct LabelCase {
    const char* name;
    int type;
    bool alongX, alongY, axisNames;
};

class GridLabelsScene : public glyph_test::VenueScene, public ::testing::WithParamInterface<LabelCase> {};

// The grid's labels belong to the one scene all views share; each view shows its own set just
// before it renders, or the top view would carry the side view's labels.
TEST_P(GridLabelsScene, EachViewShowsItsOwnGridLabels)
{
    const LabelCase& c = GetParam();
    VenueMainView main;
    VenueSubView& v = *main.at(c.type);
    v.setSize(0, 0, 200, 200);
    v.drawFrame();
    EXPECT_EQ(venue->gridAndStage->xLabelsVisible, c.alongX);
    EXPECT_EQ(venue->gridAndStage->yLabelsVisible, c.alongY);
    EXPECT_EQ(venue->gridAndStage->axisNamesVisible, c.axisNames);
}

INSTANTIATE_TEST_SUITE_P(Types, GridLabelsScene,
                         ::testing::Values(LabelCase{"Isometric", 0, true, true, true},
                                           LabelCase{"Side", 1, true, false, false},
                                           LabelCase{"Stage", 2, false, true, false},
                                           LabelCase{"Top", 3, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The top view over the area shows the floor: something other than white inside its viewport.
TEST_F(VenueViewScene, TopViewRendersTheScene)
{
    VenueSubView& top = *VenueMainView::topView;
    top.setSize(0, 0, 400, 300);
    top.setPointOfIntX(35);
    top.setPointOfIntY(0);
    top.positionCamera();
    top.drawFrame();
    int coloured = 0;
    for (int y = 20; y < 280; y += 10)
        for (int x = 60; x < 390; x += 10) {
            const auto p = pixel(x, y);
            coloured += !(p[0] == 255 && p[1] == 255 && p[2] == 255);
        }
    EXPECT_GT(coloured, 50);
}

// Fitting the isometric view -------------------------------------------------------------------

struct Box {
    double lo[3], hi[3];
    // Corner i: bit 0 takes the high x, bit 1 the high y, bit 2 the high z.
    Vec corner(int i) const
    {
        return {(i & 1) != 0 ? hi[0] : lo[0], (i & 2) != 0 ? hi[1] : lo[1], (i & 4) != 0 ? hi[2] : lo[2]};
    }
};

// Where a world point falls in the perspective view as GL last drew it: its camera-frame
// coordinates through the projection matrix that drawFrame left, in normalised device coordinates
// (-1 … 1 across and up the viewport).
struct Projected {
    double across, up, depth;
};

Projected projectThroughLastFrame(VenueSubView& v, double x, double y, double z)
{
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    v.transPointFromWorld(&x, &y, &z);
    // The eye stands one unit beyond the camera's origin on its z axis; the x axis points left
    // and the y axis down the picture.
    const double depth = 1.0 - z;
    return {-x * m[0] / depth, -y * m[5] / depth, depth};
}

// The tangent of half of 45 degrees.
const double halfField = std::tan(22.5 * std::numbers::pi / 180.0);

struct FieldCase {
    const char* name;
    int width, height;
    // Tangent of half the field across and up the viewport.
    double across, up;
};

class IsometricField : public glyph_test::VenueScene, public ::testing::WithParamInterface<FieldCase> {};

// The perspective's 45 degrees span the narrower side: a portrait quadrant (of a printed page) kept
// its 45 degrees up and so showed a sliver across, cutting the venue at both sides.
TEST_P(IsometricField, SpansTheNarrowerSideOfItsViewport)
{
    const FieldCase& c = GetParam();
    VenueSubView& iso = *VenueMainView::isometricView;
    iso.setSize(0, 0, c.width, c.height);
    iso.drawFrame();
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    // GL keeps the matrix in single precision.
    EXPECT_NEAR(1.0 / m[0], c.across, 1e-6);
    EXPECT_NEAR(1.0 / m[5], c.up, 1e-6);
    EXPECT_NEAR(VenueSubView::verticalFieldFor(c.width, c.height), 2.0 * std::atan(c.up) * 180.0 / std::numbers::pi,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(Shapes, IsometricField,
                         ::testing::Values(FieldCase{"WindowQuadrant", 400, 300, halfField * 400 / 300, halfField},
                                           FieldCase{"Square", 300, 300, halfField, halfField},
                                           FieldCase{"PortraitQuadrant", 300, 560, halfField, halfField * 560 / 300},
                                           FieldCase{"PrintedQuadrant", 912, 1602, halfField, halfField * 1602 / 912}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rectangle without area keeps the field it was given.
TEST(VenueSubView, VerticalFieldOfAnEmptyViewportIsTheFieldItself)
{
    EXPECT_EQ(VenueSubView::verticalFieldFor(0, 300), 45.0);
    EXPECT_EQ(VenueSubView::verticalFieldFor(300, 0), 45.0);
    EXPECT_EQ(VenueSubView::verticalFieldFor(-5, 10), 45.0);
}

struct FitCase {
    const char* name;
    Box box;
    // Degrees added to phi and theta before the fit (the user's turn).
    double turnPhi, turnTheta;
    // Whether the box has a size to fill the field with.
    bool fills = true;
};

class IsometricFit : public glyph_test::VenueScene, public ::testing::WithParamInterface<FitCase> {};

// A fitted isometric view looks at the box's centre at the angles it had, and every corner of
// the box lies inside its picture in a viewport of any shape (the window's quadrant, a portrait
// page's); across the narrower side of a square viewport the box takes most of the field, so
// the venue is not shown as a speck either.
TEST_P(IsometricFit, HoldsTheWholeBoxInViewportsOfEveryShape)
{
    const FitCase& c = GetParam();
    VenueSubView& iso = *VenueMainView::isometricView;
    iso.rotate(c.turnPhi, c.turnTheta);
    const double phi = iso.getPhi(), theta = iso.getTheta();
    const Box& b = c.box;
    iso.fitToBox(b.lo[0], b.hi[0], b.lo[1], b.hi[1], b.lo[2], b.hi[2]);
    EXPECT_EQ(iso.getPhi(), phi);
    EXPECT_EQ(iso.getTheta(), theta);
    EXPECT_NEAR(iso.getPointOfIntX(), (b.lo[0] + b.hi[0]) / 2, 1e-9);
    EXPECT_NEAR(iso.getPointOfIntY(), (b.lo[1] + b.hi[1]) / 2, 1e-9);
    EXPECT_NEAR(iso.getPointOfIntZ(), (b.lo[2] + b.hi[2]) / 2, 1e-9);
    expectNear(worldOf(iso, 0, 0, -iso.getDistance()),
               {iso.getPointOfIntX(), iso.getPointOfIntY(), iso.getPointOfIntZ()}, 1e-6,
               "the camera built around the centre");
    const int shapes[3][2] = {{400, 300}, {300, 300}, {300, 560}};
    for (const auto& shape : shapes) {
        iso.setSize(0, 0, shape[0], shape[1]);
        iso.drawFrame();
        double widest = 0.0;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec at = b.corner(corner);
            const Projected p = projectThroughLastFrame(iso, at.x, at.y, at.z);
            EXPECT_GT(p.depth, 1.0) << "corner " << corner << " beyond the near plane";
            EXPECT_LE(std::abs(p.across), 0.95) << shape[0] << "x" << shape[1] << " corner " << corner;
            EXPECT_LE(std::abs(p.up), 0.95) << shape[0] << "x" << shape[1] << " corner " << corner;
            widest = std::max({widest, std::abs(p.across), std::abs(p.up)});
        }
        if (c.fills && shape[0] == shape[1]) {
            EXPECT_GT(widest, 0.6) << "the box fills the square's field";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, IsometricFit,
    ::testing::Values(FitCase{"TheTestVenue", {{-2, -22, -2}, {68, 22, 28}}, 0, 0},
                      FitCase{"WideAndFlat", {{0, -60, 0}, {30, 60, 1}}, 0, 0},
                      FitCase{"LongAndDeep", {{0, -5, 0}, {200, 5, 3}}, 0, 0},
                      FitCase{"TallTower", {{-3, -3, 0}, {3, 3, 80}}, 0, 0},
                      FitCase{"FarFromTheOrigin", {{950, 480, 10}, {1010, 520, 20}}, 0, 0},
                      FitCase{"TurnedByTheUser", {{-2, -22, -2}, {68, 22, 28}}, 75, -30},
                      FitCase{"APoint", {{1, 2, 3}, {1, 2, 3}}, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedFitCase {
    const char* name;
    int type;
    Box box;
};

class RefusedFit : public ::testing::TestWithParam<RefusedFitCase> {};

// A box that is no box (not finite, turned inside out) leaves the camera as it was, and so does
// any view but the perspective one: the orthographic views are fitted by their square.
TEST_P(RefusedFit, LeavesTheCameraAsItWas)
{
    const RefusedFitCase& c = GetParam();
    VenueViews views;
    VenueSubView& view = *(c.type == 0 ? VenueMainView::isometricView : VenueMainView::topView);
    const double distance = view.getDistance(), x = view.getPointOfIntX(), y = view.getPointOfIntY();
    const Vec eye = eyeAxisOf(view);
    view.fitToBox(c.box.lo[0], c.box.hi[0], c.box.lo[1], c.box.hi[1], c.box.lo[2], c.box.hi[2]);
    EXPECT_EQ(view.getDistance(), distance);
    EXPECT_EQ(view.getPointOfIntX(), x);
    EXPECT_EQ(view.getPointOfIntY(), y);
    expectNear(eyeAxisOf(view), eye, 0.0, "eye axis");
}

const double infinite = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFit,
    ::testing::Values(RefusedFitCase{"NotANumber", 0, {{std::nan(""), 0, 0}, {1, 1, 1}}},
                      RefusedFitCase{"Infinite", 0, {{0, 0, 0}, {1, infinite, 1}}},
                      RefusedFitCase{"InsideOut", 0, {{0, 5, 0}, {1, 1, 1}}},
                      RefusedFitCase{"TheTopView", 3, {{0, 0, 0}, {10, 10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
