#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/engine.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "support/EngineScene.h"
#include "support/GlScene.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using orbscene_test::shownIs;
using orbscene_test::WindowEngine;

namespace {

// A fresh engine has no context, no printing bitmap, black borders and itself as its viewports' owner.
TEST(Engine, StartsWithoutContexts)
{
    engine e;
    EXPECT_EQ(e.displayIOList.owner, &e);
    EXPECT_EQ(e.visualList.owner, nullptr);
    EXPECT_EQ(e.borderGrey, 0.0f);
    EXPECT_EQ(e.hWnd, nullptr);
    EXPECT_EQ(e.hDC, nullptr);
    EXPECT_EQ(e.hRC, EGL_NO_CONTEXT);
    EXPECT_EQ(e.hPrintRC, EGL_NO_CONTEXT);
    EXPECT_EQ(e.hMemDC, nullptr);
    EXPECT_EQ(e.hDIB, nullptr);
    EXPECT_EQ(e.dibBits, nullptr);
    EXPECT_EQ(e.dibInfo, nullptr);
    EXPECT_EQ(e.hPalette, nullptr);
}

// killWGL on an engine that never had a context, or twice, does nothing and returns 0.
TEST(Engine, KillWithoutContextDoesNothing)
{
    engine e;
    EXPECT_EQ(e.killWGL(), 0);
    HostWindow w(16, 16);
    ASSERT_EQ(e.initWGL(&w, 32), 0);
    EXPECT_EQ(e.killWGL(), 0);
    EXPECT_EQ(e.hRC, EGL_NO_CONTEXT);
    EXPECT_EQ(e.hDC, nullptr);
    EXPECT_EQ(e.killWGL(), 0);
    e.gSwapBuffers(); // nothing to show
    EXPECT_TRUE(w.shownFrame().empty());
}

// A camera dump with no cameras is the heading alone.
TEST(Engine, WriteOutWithoutCamerasWritesTheHeading)
{
    engine e;
    testing::internal::CaptureStdout();
    EXPECT_EQ(e.WriteOut(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Visuals in engine\n\n");
}

// Each camera is dumped under its position counted from 1.
TEST(Engine, WriteOutNumbersTheCameras)
{
    engine e;
    e.visualList.createVisual();
    e.visualList.createVisual();
    testing::internal::CaptureStdout();
    EXPECT_EQ(e.WriteOut(), 2);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Visuals in engine\n\nVisual1 :\n\tVisual With:\n \t\tEye:\n", 0), 0u) << out;
    EXPECT_NE(out.find("Visual2 :\n\tVisual With:\n"), std::string::npos);
}

// A venue sub-view adopted into the camera list must be destroyed whole with the engine.
TEST(Engine, DestructorDeletesCamerasThroughTheirVirtualDestructor)
{
    bool destroyed = false;
    struct SubView : visual {
        explicit SubView(bool* flag) : flag(flag) {}
        ~SubView() override { *flag = true; }
        bool* flag;
    };
    {
        engine e;
        ASSERT_EQ(e.visualList.appendUnit(new SubView(&destroyed)), 0);
        e.displayIOList.createDisplayIO();
    }
    EXPECT_TRUE(destroyed);
}

// Destroying an engine must release its contexts and bitmap, not leave them behind in the host.
TEST(Engine, DestructorReleasesTheContexts)
{
    HostWindow w(16, 16);
    EGLContext window = EGL_NO_CONTEXT;
    EGLContext printing = EGL_NO_CONTEXT;
    {
        engine e;
        ASSERT_EQ(e.initWGL(&w, 32), 0);
        ASSERT_NE(e.createPrintingContext(nullptr, 8, 8), 0);
        window = e.hRC;
        printing = e.hPrintRC;
        EXPECT_EQ(eglGetCurrentContext(), printing);
    }
    EXPECT_NE(eglGetCurrentContext(), window);
    EXPECT_NE(eglGetCurrentContext(), printing);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

struct WindowCase {
    std::string name;
    bool window;
    int width;
    int height;
};

// Rows are named in test output by their name alone.
std::ostream& operator<<(std::ostream& os, const WindowCase& c)
{
    return os << c.name;
}

class RefusedWindow : public testing::TestWithParam<WindowCase> {};

// A window the context cannot draw for is refused with 1, leaves nothing behind and the engine usable.
TEST_P(RefusedWindow, InitReturnsOneAndLeavesTheEngineUsable)
{
    const WindowCase& c = GetParam();
    engine e;
    HostWindow bad(c.width, c.height);
    const EGLContext before = eglGetCurrentContext();
    EXPECT_EQ(e.initWGL(c.window ? &bad : nullptr, 32), 1);
    EXPECT_EQ(e.hRC, EGL_NO_CONTEXT);
    EXPECT_EQ(e.hDC, nullptr);
    EXPECT_EQ(e.hWnd, nullptr);
    EXPECT_EQ(eglGetCurrentContext(), before);

    HostWindow good(40, 30);
    ASSERT_EQ(e.initWGL(&good, 32), 0);
    DisplayIO* d = orbscene_test::viewport(e, 0, 0, 40, 30, 0);
    d->draw2d();
    e.gSwapBuffers();
    EXPECT_EQ(good.shownWidth(), 40);
    EXPECT_TRUE(shownIs(good, 20, 15, 255, 255, 255));
    e.killWGL();
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedWindow,
                         testing::Values(WindowCase{"NoWindow", false, 10, 10}, WindowCase{"ZeroSize", true, 0, 0},
                                         WindowCase{"ZeroWidth", true, 0, 50},
                                         WindowCase{"NegativeHeight", true, 50, -3},
                                         WindowCase{"JustTooWide", true, 16385, 16},
                                         WindowCase{"Absurd", true, 100000, 100000}),
                         [](const testing::TestParamInfo<WindowCase>& i) { return i.param.name; });

// The shown frame has the window's size with its top row first, as a window shows it.
TEST(Engine, SwapShowsTheFrameTopRowFirst)
{
    WindowEngine we(30, 20);
    ASSERT_TRUE(we.ok());
    we.eng.borderGrey = 0.0f;
    DisplayIO* bottom = orbscene_test::viewport(we.eng, 0, 0, 30, 5, 0);
    bottom->setBorders(0, 0, 0, 5); // a black strip along the bottom
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    bottom->draw2d();
    we.eng.gSwapBuffers();
    ASSERT_EQ(we.window.shownWidth(), 30);
    ASSERT_EQ(we.window.shownHeight(), 20);
    ASSERT_EQ(we.window.shownFrame().size(), 30u * 20u * 4u);
    EXPECT_TRUE(shownIs(we.window, 10, 19, 0, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 10, 15, 0, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 10, 14, 255, 0, 0));
    EXPECT_TRUE(shownIs(we.window, 10, 0, 255, 0, 0));
}

// After the host resizes its window the framebuffer follows: the frame drawn before keeps the old size.
TEST(Engine, FramebufferFollowsAResizedWindow)
{
    WindowEngine we(64, 32);
    ASSERT_TRUE(we.ok());
    we.window.resize(40, 50);
    we.eng.gSwapBuffers();
    EXPECT_EQ(we.window.shownWidth(), 64);
    EXPECT_EQ(we.eng.hDC->width(), 40);
    EXPECT_EQ(we.eng.hDC->height(), 50);
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 40, 50, 0);
    d->draw2d();
    we.eng.gSwapBuffers();
    EXPECT_EQ(we.window.shownWidth(), 40);
    EXPECT_EQ(we.window.shownHeight(), 50);
    EXPECT_TRUE(shownIs(we.window, 39, 49, 255, 255, 255));
    // A size the framebuffer cannot have leaves it as it is.
    we.window.resize(0, 10);
    we.eng.gSwapBuffers();
    EXPECT_EQ(we.eng.hDC->width(), 40);
}

// A scene with a moving red face, a static blue face and a textured green face, drawn by a
// perspective and an orthographic view side by side in grey borders, as the venue view does.
class Printing : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        ASSERT_TRUE(we.ok());
        we.eng.borderGrey = 0.5f;
        scene.setRootEntity(&root);
        AdvancedObject* m = root.createObject();
        orbscene_test::flatSquare(*m->createPoly3d(), 1, -2, 0, 3, 1, 0, 0);
        scene.storeTree();
        object* s = scene.createObject();
        orbscene_test::flatSquare(*s->createPoly3d(), -4, -2, 0, 3, 0, 0, 1);
        Texture* t = scene.textureList.createTexture();
        t->setTextureDataParms(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                t->setPixel(x, y, 0, static_cast<char>(255), 0, static_cast<char>(255));
        t->generate();
        object* textured = scene.createObject();
        poly2d* f = orbscene_test::flatSquare(*textured->createPoly3d(), -1, 2, 0, 2, 1, 1, 1);
        f->textured = true;
        f->textureId = t->ID;
        const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            f->setTextureXY(i, uv[i][0], uv[i][1]);

        DisplayIO* persp = orbscene_test::viewport(we.eng, 0, 0, kWidth / 2, kHeight, 0);
        persp->setBorders(1, 1, 1, 1);
        DisplayIO* ortho = orbscene_test::viewport(we.eng, kWidth / 2, 0, kWidth / 2, kHeight, 1);
        ortho->setBorders(1, 1, 1, 1);
        ortho->setOrthoSqureSize(12);
        views = {orbscene_test::camera(we.eng, scene, persp, 9), orbscene_test::camera(we.eng, scene, ortho, 100)};
    }

    void drawWindowFrame()
    {
        for (visual* v : views)
            orbscene_test::drawView(*v);
        we.eng.gSwapBuffers();
    }

    // The printing library's sequence for one venue picture of width x height.
    void printPicture(int width, int height)
    {
        ASSERT_NE(we.eng.createPrintingContext(nullptr, width, height), 0);
        for (Texture* t : scene.textureList.units)
            t->generate();
        for (visual* v : views) {
            v->recreateDiplayLists();
            orbscene_test::drawView(*v);
            v->recreateDiplayLists();
        }
        glFinish();
        ASSERT_NE(we.eng.unselectPrintingContext(), 0);
    }

    // Pixels where the printed picture (BGRA, rows bottom-up) differs from the shown frame (RGBA, top-down).
    int differencesFromWindow() const
    {
        const auto* dib = static_cast<const std::uint8_t*>(we.eng.dibBits);
        int n = 0;
        for (int row = 0; row < kHeight; ++row)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t* p = dib + (static_cast<std::size_t>(row) * kWidth + x) * 4;
                auto s = we.window.shownPixel(x, kHeight - 1 - row);
                n += std::abs(p[2] - s[0]) > 2 || std::abs(p[1] - s[1]) > 2 || std::abs(p[0] - s[2]) > 2;
            }
        return n;
    }

    WindowEngine we{kWidth, kHeight};
    Entity root;
    world scene;
    std::vector<visual*> views;
};

// The shown scene must have its faces where the cameras put them, so the comparisons below mean something.
TEST_F(Printing, WindowShowsTheScene)
{
    drawWindowFrame();
    // Perspective view: inner 78 x 118, the faces 10 units from the eye.
    EXPECT_TRUE(shownIs(we.window, 0, 60, 128, 128, 128, 1));
    EXPECT_TRUE(shownIs(we.window, 80, 60, 128, 128, 128, 1));
    // Orthographic view, 12 units across 80 pixels: x points left, y down.
    const int cx = 120;
    const int cy = 60;
    EXPECT_TRUE(shownIs(we.window, cx - 17, cy - 3, 255, 0, 0));  // moving face x 1..4, y -2..1
    EXPECT_TRUE(shownIs(we.window, cx + 17, cy - 3, 0, 0, 255));  // static face x -4..-1
    EXPECT_TRUE(shownIs(we.window, cx, cy + 20, 0, 255, 0));      // textured face y 2..4
    EXPECT_TRUE(shownIs(we.window, cx, cy - 20, 255, 255, 255));
}

// The printed picture equals the window's, the header describes it as the printing library reads
// it, and the window draws exactly as before once printing is over.
TEST_F(Printing, PrintedPictureEqualsTheWindowAndTheWindowIsUnchangedAfterwards)
{
    drawWindowFrame();
    const std::vector<std::uint8_t> before = we.window.shownFrame();

    printPicture(kWidth, kHeight);
    ASSERT_NE(we.eng.dibInfo, nullptr);
    const DibInfoHeader& h = we.eng.dibInfo->bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, kWidth);
    EXPECT_EQ(h.biHeight, kHeight);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 32);
    EXPECT_EQ(h.biCompression, BI_RGB);
    ASSERT_NE(we.eng.dibBits, nullptr);
    EXPECT_EQ(differencesFromWindow(), 0);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hRC);
    we.eng.killPrintingContext();

    drawWindowFrame();
    EXPECT_EQ(orbscene_test::differingPixels(before, we.window.shownFrame()), 0);
    EXPECT_EQ(we.window.shownFrame(), before);
}

// After unselecting, the window draws again while dibBits keeps the printed picture; killing frees it.
TEST_F(Printing, PictureOutlivesUnselectUntilKill)
{
    printPicture(kWidth, kHeight);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hRC);
    // Something else in the window: one white viewport over everything.
    DisplayIO* blank = orbscene_test::viewport(we.eng, 0, 0, kWidth, kHeight, 0);
    blank->draw2d();
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 103, 57, 255, 255, 255));
    // The moving face in the printed orthographic view, row 57 from the top is row 62 from the bottom.
    const auto* dib = static_cast<const std::uint8_t*>(we.eng.dibBits);
    const std::uint8_t* p = dib + (static_cast<std::size_t>(kHeight - 1 - 57) * kWidth + 103) * 4;
    EXPECT_EQ(p[2], 255); // red
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[3], 255);

    we.eng.killPrintingContext();
    EXPECT_EQ(we.eng.hPrintRC, EGL_NO_CONTEXT);
    EXPECT_EQ(we.eng.hMemDC, nullptr);
    EXPECT_EQ(we.eng.hDIB, nullptr);
    EXPECT_EQ(we.eng.dibBits, nullptr);
    EXPECT_EQ(we.eng.dibInfo, nullptr);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hRC);
}

// A page of another size than the window prints at its own size, with the views laid out for it.
TEST_F(Printing, PageOfItsOwnSize)
{
    ASSERT_NE(we.eng.createPrintingContext(nullptr, 300, 200), 0);
    views[1]->display->resize(0, 0, 300, 200);
    orbscene_test::drawView(*views[1]);
    ASSERT_NE(we.eng.unselectPrintingContext(), 0);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biWidth, 300);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biHeight, 200);
    EXPECT_EQ(we.eng.hDIB->size(), 300u * 200u * 4u);
    // Border pixel at the bottom-left, grey 128 in every channel.
    const auto* dib = static_cast<const std::uint8_t*>(we.eng.dibBits);
    EXPECT_NEAR(dib[0], 128, 1);
    EXPECT_NEAR(dib[(199 * 300 + 299) * 4 + 2], 128, 1);
    EXPECT_EQ(dib[(100 * 300 + 150) * 4 + 1], 255); // white inside
}

// Selecting the printing context again at a new size gives a new bitmap of that size; a size
// that cannot be had is refused and the old bitmap stays.
TEST_F(Printing, SelectGivesANewBitmapOfTheNewSize)
{
    EXPECT_EQ(we.eng.selectPrintingContext(10, 10), 1); // no printing context yet
    ASSERT_NE(we.eng.createPrintingContext(nullptr, 40, 30), 0);
    ASSERT_NE(we.eng.unselectPrintingContext(), 0);
    ASSERT_EQ(we.eng.selectPrintingContext(64, 48), 0);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hPrintRC);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biWidth, 64);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biHeight, 48);
    EXPECT_EQ(we.eng.hMemDC->width(), 64);
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 64, 48, 0);
    d->draw2d();
    void* bits = we.eng.dibBits;
    EXPECT_EQ(we.eng.selectPrintingContext(100000, 48), 1);
    EXPECT_EQ(we.eng.dibBits, bits);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biWidth, 64);
    ASSERT_NE(we.eng.unselectPrintingContext(), 0);
    const auto* dib = static_cast<const std::uint8_t*>(we.eng.dibBits);
    EXPECT_EQ(dib[(47 * 64 + 63) * 4], 255);
}

// The printing context shares nothing with the window context: lists built for the window do not exist in it.
TEST_F(Printing, PrintingContextSharesNothingWithTheWindow)
{
    drawWindowFrame();
    object* s = scene.objectList.getUnitAt(0);
    ASSERT_NE(s->opaqueList, 0u);
    ASSERT_TRUE(glIsList(s->opaqueList));
    ASSERT_NE(we.eng.createPrintingContext(nullptr, 32, 32), 0);
    EXPECT_NE(we.eng.hPrintRC, we.eng.hRC);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hPrintRC);
    EXPECT_FALSE(glIsList(s->opaqueList));
    we.eng.killPrintingContext();
    EXPECT_TRUE(glIsList(s->opaqueList));
}

// Without recreating the lists the printed picture would lack the scenery; the static objects are
// rebuilt as well as the moving ones.
TEST_F(Printing, RecreatedListsIncludeTheStaticObjects)
{
    drawWindowFrame();
    views[1]->recreateDiplayLists();
    for (object* o : scene.objectList.units)
        EXPECT_TRUE(o->needsGenerate(views[1]->ID));
    for (AdvancedObject* o : scene.flatObjects().units)
        EXPECT_TRUE(o->needsGenerate(views[0]->ID));
}

// Swapping shows the window's frame even while the printing context is current, and keeps it current.
TEST_F(Printing, SwapShowsTheWindowWhilePrinting)
{
    drawWindowFrame();
    for (visual* v : views)
        orbscene_test::drawView(*v);
    ASSERT_NE(we.eng.createPrintingContext(nullptr, 32, 32), 0);
    we.eng.gSwapBuffers();
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hPrintRC);
    EXPECT_TRUE(shownIs(we.window, 103, 57, 255, 0, 0));
}

struct PageCase {
    std::string name;
    int width;
    int height;
};

// Rows are named in test output by their name alone.
std::ostream& operator<<(std::ostream& os, const PageCase& c)
{
    return os << c.name;
}

class RefusedPage : public testing::TestWithParam<PageCase> {};

// A printing bitmap that cannot be had fails with 0, leaves nothing behind and the window
// context current and drawing; a sound size afterwards works.
TEST_P(RefusedPage, CreateFailsCleanly)
{
    WindowEngine we(32, 32);
    ASSERT_TRUE(we.ok());
    EXPECT_EQ(we.eng.createPrintingContext(nullptr, GetParam().width, GetParam().height), 0);
    EXPECT_EQ(we.eng.hPrintRC, EGL_NO_CONTEXT);
    EXPECT_EQ(we.eng.hMemDC, nullptr);
    EXPECT_EQ(we.eng.hDIB, nullptr);
    EXPECT_EQ(we.eng.dibBits, nullptr);
    EXPECT_EQ(we.eng.dibInfo, nullptr);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hRC);
    DisplayIO* d = orbscene_test::viewport(we.eng, 0, 0, 32, 32, 0);
    d->draw2d();
    we.eng.gSwapBuffers();
    EXPECT_TRUE(shownIs(we.window, 16, 16, 255, 255, 255));

    ASSERT_NE(we.eng.createPrintingContext(nullptr, 20, 10), 0);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biWidth, 20);
    we.eng.killPrintingContext();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusedPage,
                         testing::Values(PageCase{"ZeroWidth", 0, 10}, PageCase{"ZeroHeight", 10, 0},
                                         PageCase{"Negative", -1, 5}, PageCase{"JustTooWide", 16385, 1},
                                         PageCase{"Absurd", 100000, 100000},
                                         PageCase{"Overflowing", 2000000000, 2000000000}),
                         [](const testing::TestParamInfo<PageCase>& i) { return i.param.name; });

// A second printing context replaces the first instead of leaking it.
TEST(Engine, SecondPrintingContextReplacesTheFirst)
{
    WindowEngine we(16, 16);
    ASSERT_TRUE(we.ok());
    ASSERT_NE(we.eng.createPrintingContext(nullptr, 8, 8), 0);
    ASSERT_NE(we.eng.createPrintingContext(nullptr, 12, 6), 0);
    EXPECT_EQ(we.eng.dibInfo->bmiHeader.biWidth, 12);
    EXPECT_EQ(we.eng.hMemDC->width(), 12);
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hPrintRC);
    we.eng.killPrintingContext();
    we.eng.killPrintingContext(); // nothing left to release
    EXPECT_EQ(eglGetCurrentContext(), we.eng.hRC);
}

// Printing works without a window context; unselecting then leaves no context current.
TEST(Engine, PrintingWithoutWindowContext)
{
    engine e;
    ASSERT_NE(e.createPrintingContext(nullptr, 8, 4), 0);
    e.borderGrey = 0.0f;
    DisplayIO* d = orbscene_test::viewport(e, 0, 0, 8, 4, 0);
    d->setBorders(1, 0, 0, 0);
    d->draw2d();
    EXPECT_NE(e.unselectPrintingContext(), 0);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    const auto* dib = static_cast<const std::uint8_t*>(e.dibBits);
    EXPECT_EQ(dib[0], 0);        // the black left border
    EXPECT_EQ(dib[4 * 4], 255); // white beside it
    e.killPrintingContext();
    EXPECT_EQ(e.dibBits, nullptr);
}

// A second initWGL keeps the context, so lists built for the first window still draw in the second.
TEST(Engine, SecondInitKeepsTheContextForTheNewWindow)
{
    Entity root;
    world scene;
    scene.setRootEntity(&root);
    orbscene_test::flatSquare(*root.createObject()->createPoly3d(), -50, -50, 0, 100, 1, 0, 0);
    scene.storeTree();
    WindowEngine we(40, 40);
    ASSERT_TRUE(we.ok());
    visual* v = orbscene_test::camera(we.eng, scene, orbscene_test::viewport(we.eng, 0, 0, 40, 40, 1), 100);
    orbscene_test::drawView(*v);
    const EGLContext first = we.eng.hRC;
    AdvancedObject* o = scene.flatObjects().getUnitAt(0);
    const unsigned list = o->opaqueList;

    EXPECT_EQ(we.eng.initWGL(nullptr, 32), 1);
    HostWindow second(60, 30);
    ASSERT_EQ(we.eng.initWGL(&second, 32), 0);
    EXPECT_EQ(we.eng.hRC, first);
    EXPECT_EQ(we.eng.hWnd, &second);
    EXPECT_EQ(we.eng.hDC->width(), 60);
    EXPECT_EQ(eglGetCurrentContext(), first);
    HostWindow absurd(100000, 10);
    EXPECT_EQ(we.eng.initWGL(&absurd, 32), 1);
    EXPECT_EQ(we.eng.hWnd, &second);
    EXPECT_EQ(we.eng.hDC->width(), 60);

    v->display->resize(0, 0, 60, 30);
    orbscene_test::drawView(*v);
    we.eng.gSwapBuffers();
    EXPECT_EQ(o->opaqueList, list);
    EXPECT_EQ(second.shownWidth(), 60);
    EXPECT_TRUE(shownIs(second, 30, 15, 255, 0, 0));
    EXPECT_TRUE(we.window.shownFrame().empty());
}

} // namespace
