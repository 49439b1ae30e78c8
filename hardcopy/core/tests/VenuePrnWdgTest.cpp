#include "VenuePrnWdg.h"

#include <VenueScene.h>
#include <PrintSupport.h>

#include <hardcopy/PageGeometry.h>

#include <glyphdraw/VenueSubView.h>

#include <orbscene/DisplayIO.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>
#include <orbscene/engine.h>

#include <canvas/TBitmap.h>

#include <glcontext/HostWindow.h>

#include <gtest/gtest.h>

#include <EGL/egl.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using hardcopy::test::makeWhitePage;
using hardcopy::test::pixelAt;

struct Rect {
    int x, y, width, height;
    bool operator==(const Rect&) const = default;
};

Rect rectOf(VenueSubView* v)
{
    return {v->display->x, v->display->y, v->display->width, v->display->height};
}

// The page resolution, for one scope.
class PageDpi {
public:
    explicit PageDpi(int dpi) : kept(pageDpi) { pageDpi = dpi; }
    ~PageDpi() { pageDpi = kept; }
    PageDpi(const PageDpi&) = delete;
    PageDpi& operator=(const PageDpi&) = delete;

private:
    int kept;
};

// The 3D venue of the drawing library's tests with the screen's venue view arranged in its
// 800 x 600 window.
class VenuePrint : public glyph_test::VenueScene {
protected:
    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        screen = std::make_unique<VenueMainView>();
        screen->resizeViews(windowWidth, windowHeight, 0, 0);
        VenueMainView::needUpdate = false;
    }

    void TearDown() override
    {
        if (withWindow)
            orbscene->renderEngine->killWGL();
        gl.makeCurrent();
        screen.reset();
        VenueScene::TearDown();
    }

    std::vector<VenueSubView*> subViews()
    {
        return {VenueMainView::isometricView, VenueMainView::sideView, VenueMainView::stageView, VenueMainView::topView,
                VenueMainView::colorScaleView};
    }

    // The scene engine's window context on a host window of w x h, as the presenter makes it.
    void openWindow(int w, int h)
    {
        window = std::make_unique<HostWindow>(w, h);
        ASSERT_EQ(orbscene->renderEngine->initWGL(window.get(), 32), 0);
        withWindow = true;
    }

    // A widget on `page` at (left, top) of w x h, drawn.
    void print(TBitmap& page, int left, int top, int w, int h)
    {
        VenuePrnWdg wdg;
        wdg.targetBitmap = &page;
        wdg.setLeft(left);
        wdg.setTop(top);
        wdg.setWidth(w);
        wdg.setHeight(h);
        wdg.draw();
        stripWidth = wdg.colorScaleWidth;
    }

    std::unique_ptr<VenueMainView> screen;
    std::unique_ptr<HostWindow> window;
    bool withWindow = false;
    int stripWidth = 0;
};

struct PictureCase {
    const char* name;
    int dpi;
    int width, height, left, top;
    VenueMainView::ViewArrangements arrangement;
    bool strip;
    int expectedStrip;
};

class VenuePicture : public VenuePrint, public ::testing::WithParamInterface<PictureCase> {};

// The printed venue is what the screen would show of the same sub-views at the page's size and
// resolution, the side, stage and top views fitted to the venue for the page's quadrants: rendered
// at the widget's size (no scaling), copied at its own left and top with the strip at 53 pixels
// per 96 dpi; the rest of the page, and the screen's own view settings, are left as they were,
// and the screen is told to lay its views out again before it next draws.
TEST_P(VenuePicture, EqualsTheSameViewsDrawnInTheWindowContext)
{
    const PictureCase& c = GetParam();
    openWindow(c.width, c.height);
    VenueMainView::viewArrangement = c.arrangement;
    VenueMainView::colorScaleShowing = c.strip;
    screen->resizeViews(windowWidth, windowHeight, 0, 0);
    VenueMainView::needUpdate = false;
    const std::vector<VenueSubView*> views = subViews();
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->resolution = 90 + static_cast<int>(i);
    std::vector<bool> shownOnScreen;
    for (VenueSubView* v : views)
        shownOnScreen.push_back(v->visible);
    struct Camera {
        double x, y, z, size;
        bool operator==(const Camera&) const = default;
    };
    auto cameraOf = [](VenueSubView* v) {
        return Camera{v->getPointOfIntX(), v->getPointOfIntY(), v->getPointOfIntZ(), v->getZoomFactor()};
    };
    std::vector<Camera> onScreen;
    for (VenueSubView* v : views)
        onScreen.push_back(cameraOf(v));

    TBitmap page;
    makeWhitePage(page, c.left + c.width + 3, c.top + c.height + 3, c.dpi);
    const PageDpi resolution(c.dpi);
    page.Canvas->StartRecording();
    print(page, c.left, c.top, c.width, c.height);
    EXPECT_TRUE(page.Canvas->StopRecording().empty()) << "no title, rows or frame";
    EXPECT_EQ(stripWidth, c.expectedStrip);
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i]->resolution, 90 + static_cast<int>(i)) << "view " << i;
        EXPECT_EQ(cameraOf(views[i]), onScreen[i]) << "view " << i;
    }
    EXPECT_TRUE(VenueMainView::needResizeAndArrange);
    EXPECT_TRUE(VenueMainView::needUpdate);
    EXPECT_EQ(eglGetCurrentContext(), orbscene->renderEngine->hRC);
    if (!c.strip) {
        EXPECT_EQ(VenueMainView::colorScaleView->getColorBarPixels(), nullptr) << "a hidden view is not drawn";
    }
    ASSERT_EQ(VenueMainView::venueViewList, std::vector<VenueMainView*>{screen.get()});

    // The same views in the window context, as the screen draws them, with the scene's textures
    // (the labels among them) made there as the screen's context has them.
    for (Texture* t : orbscene->sceneRoot->textureList.units)
        t->generate();
    VenueMainView same;
    same.colorScaleWidth = c.expectedStrip;
    same.resizeViews(c.width, c.height, 0, 0);
    for (VenueSubView* v : {VenueMainView::sideView, VenueMainView::stageView, VenueMainView::topView})
        if (v->visible) {
            VenueMainView::fitOrthographicViews(static_cast<double>(v->display->width) / v->display->height);
            break;
        }
    for (VenueSubView* v : views) {
        if (!v->visible)
            continue;
        v->resolution = c.dpi;
        v->recreateDiplayLists();
        v->drawFrame();
    }
    orbscene->renderEngine->gSwapBuffers();
    ASSERT_EQ(window->shownWidth(), c.width);
    ASSERT_EQ(window->shownHeight(), c.height);
    int differing = 0;
    for (int y = 0; y < c.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(page.ScanLine(c.top + y));
        for (int x = 0; x < c.width; ++x) {
            const std::uint8_t* p = row + 3 * (c.left + x);
            const auto s = window->shownPixel(x, y);
            differing += std::abs(p[2] - s[0]) > 2 || std::abs(p[1] - s[1]) > 2 || std::abs(p[0] - s[2]) > 2;
        }
    }
    // The two contexts have the same depth buffer, but each makes its own textures and display
    // lists: a few pixels may differ, nothing more.
    EXPECT_LE(differing, c.width * c.height / 1000);
    if (c.left > 0) {
        EXPECT_EQ(pixelAt(page, c.left - 1, c.top), clWhite);
    }
    if (c.top > 0) {
        EXPECT_EQ(pixelAt(page, c.left, c.top - 1), clWhite);
    }
    EXPECT_EQ(pixelAt(page, c.left + c.width, c.top + c.height - 1), clWhite);
    EXPECT_EQ(pixelAt(page, c.left + c.width - 1, c.top + c.height), clWhite);
    // The screen's arrangement had these views shown; the print showed the same ones.
    for (std::size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i]->visible, shownOnScreen[i]) << "view " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VenuePicture,
    ::testing::Values(PictureCase{"A4At600DpiFourViewsWithTheStrip", 285, 2283, 2900, 7, 61, VenueMainView::fourViews,
                                  true, 157},
                      PictureCase{"LowResolutionIsometricAlone", 136, 400, 300, 20, 30, VenueMainView::isometricViewOnly,
                                  false, 75},
                      PictureCase{"LowResolutionTopViewWithTheStripAtTheCorner", 136, 420, 310, 0, 0, VenueMainView::topViewOnly,
                                  true, 75},
                      // A portrait page's quadrant: the perspective keeps its field across it and
                      // widens it upwards, as in a window of that shape.
                      PictureCase{"TallIsometricAlone", 136, 300, 560, 9, 4, VenueMainView::isometricViewOnly, false,
                                  75}),
    [](const auto& info) { return std::string(info.param.name); });

// A sub-view the arrangement hides is neither drawn nor touched: its resolution stays and its
// colour bar is never made.
TEST_F(VenuePrint, HiddenSubViewsAreNeitherDrawnNorChanged)
{
    VenueMainView::viewArrangement = VenueMainView::sideViewOnly;
    VenueMainView::colorScaleShowing = false;
    for (VenueSubView* v : subViews())
        v->resolution = 123;
    TBitmap page;
    makeWhitePage(page, 300, 200, 285);
    const PageDpi resolution(285);
    print(page, 0, 0, 300, 200);
    for (VenueSubView* v : subViews()) {
        EXPECT_EQ(v->resolution, 123);
        EXPECT_EQ(v->visible, v == VenueMainView::sideView);
    }
    EXPECT_EQ(VenueMainView::colorScaleView->getColorBarPixels(), nullptr);
}

// The print widget stays alive with its print-out; a later resize of the window must lay the
// screen's sub-views out in the window, not in the page's rectangle.
TEST_F(VenuePrint, ScreenViewsFillTheWindowAfterAPrint)
{
    TBitmap page;
    makeWhitePage(page, 300, 200, 285);
    const PageDpi resolution(285);
    VenuePrnWdg wdg;
    EXPECT_EQ(VenueMainView::venueViewList, std::vector<VenueMainView*>{screen.get()});
    wdg.targetBitmap = &page;
    wdg.setWidth(300);
    wdg.setHeight(200);
    wdg.draw();
    EXPECT_EQ(rectOf(VenueMainView::topView), (Rect{0, 0, 150, 100}));
    screen->resizeViews(1024, 768, 0, 0);
    EXPECT_EQ(rectOf(VenueMainView::topView), (Rect{0, 0, 512, 384}));
    EXPECT_EQ(rectOf(VenueMainView::isometricView), (Rect{512, 0, 512, 384}));
    EXPECT_EQ(rectOf(VenueMainView::sideView), (Rect{0, 384, 512, 384}));
}

// The sub-views of the scene that the printing context may draw: `missing` of them taken out of
// the scene engine and forgotten, as when the screen's venue view was never made.
void takeOut(const std::vector<VenueSubView*>& missing)
{
    VenueSubView** statics[5] = {&VenueMainView::isometricView, &VenueMainView::sideView, &VenueMainView::stageView,
                                 &VenueMainView::topView, &VenueMainView::colorScaleView};
    for (VenueSubView* v : missing) {
        for (VenueSubView** s : statics)
            if (*s == v)
                *s = nullptr;
        orbscene->renderEngine->visualList.deleteVisual(v);
    }
}

struct NothingToDrawCase {
    const char* name;
    VenueMainView::ViewArrangements arrangement;
    // The types of the sub-views taken out.
    std::vector<int> missing;
};

class NothingToDraw : public VenuePrint, public ::testing::WithParamInterface<NothingToDrawCase> {};

// With no sub-view to draw (the screen's venue view never made, or the one the arrangement shows
// missing) the printing bitmap holds nothing: copied, it made the venue's rectangle black.
TEST_P(NothingToDraw, LeavesTheRectangleWhite)
{
    const NothingToDrawCase& c = GetParam();
    openWindow(64, 64);
    VenueMainView::viewArrangement = c.arrangement;
    VenueMainView::colorScaleShowing = false;
    const std::vector<VenueSubView*> all = subViews();
    std::vector<VenueSubView*> missing;
    for (int type : c.missing)
        missing.push_back(all[static_cast<std::size_t>(type)]);
    takeOut(missing);
    TBitmap page;
    makeWhitePage(page, 90, 70, 136);
    const PageDpi resolution(136);
    print(page, 7, 5, 80, 60);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
            ASSERT_EQ(pixelAt(page, x, y), clWhite) << x << "," << y;
    EXPECT_EQ(eglGetCurrentContext(), orbscene->renderEngine->hRC);
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingToDraw,
                         ::testing::Values(NothingToDrawCase{"NoVenueView", VenueMainView::fourViews, {0, 1, 2, 3, 4}},
                                           NothingToDrawCase{"TheShownViewMissing", VenueMainView::stageViewOnly, {2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four views in a rectangle of odd width and height leave its last column and its top row to no
// sub-view; the copy must not bring the printing bitmap's empty pixels (black) onto the page there.
TEST_F(VenuePrint, AnOddRectangleIsWhiteWhereNoSubViewLies)
{
    openWindow(64, 64);
    VenueMainView::viewArrangement = VenueMainView::fourViews;
    VenueMainView::colorScaleShowing = false;
    TBitmap page;
    makeWhitePage(page, 220, 160, 136);
    const PageDpi resolution(136);
    const int left = 6, top = 3, w = 201, h = 151;
    print(page, left, top, w, h);
    ASSERT_EQ(rectOf(VenueMainView::stageView), (Rect{100, 75, 100, 75}));
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(pixelAt(page, left + w - 1, top + y), clWhite) << "the last column, row " << y;
    for (int x = 0; x < w; ++x)
        ASSERT_EQ(pixelAt(page, left + x, top), clWhite) << "the top row, column " << x;
    // The quadrants' mid-grey frames stand right beside them.
    EXPECT_NE(pixelAt(page, left + w - 2, top + 1), clWhite);
    EXPECT_NE(pixelAt(page, left + 1, top + 1), clWhite);
}

struct RefusedCase {
    const char* name;
    int width, height;
};

class RefusedRectangle : public VenuePrint, public ::testing::WithParamInterface<RefusedCase> {};

// A rectangle without width or height (a 3D column as wide as the page) or one the printing context
// cannot be made for draws no venue: the page stays as it was, the screen's arrangement and context
// are untouched and nothing asks the screen to re-arrange.
TEST_P(RefusedRectangle, DrawsNoVenueAndLeavesThePage)
{
    const RefusedCase& c = GetParam();
    openWindow(64, 64);
    const Rect before = rectOf(VenueMainView::topView);
    TBitmap page;
    makeWhitePage(page, 60, 40, 285);
    const PageDpi resolution(285);
    print(page, 5, 5, c.width, c.height);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(pixelAt(page, x, y), clWhite);
    EXPECT_EQ(rectOf(VenueMainView::topView), before);
    EXPECT_FALSE(VenueMainView::needResizeAndArrange);
    EXPECT_EQ(eglGetCurrentContext(), orbscene->renderEngine->hRC);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRectangle,
                         ::testing::Values(RefusedCase{"NoWidth", 0, 30}, RefusedCase{"NoHeight", 30, 0},
                                           RefusedCase{"NegativeWidth", -12, 30},
                                           RefusedCase{"TooWideForTheContext", 100000, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
