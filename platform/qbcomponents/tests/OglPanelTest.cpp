// The OpenGL panel on a real window: what it paints, read back from the X server, and when.

#include "GtkFixture.h"

#include <qbcomponents/OglPanel.h>

#include <cstdint>
#include <vector>

namespace {

using qbctest::waitForFrame;

constexpr std::uint32_t kGround = 0x00FF00; // the form's colour

class OglPanelTest : public qbctest::GtkTest {
protected:
    void SetUp() override
    {
        GtkTest::SetUp();
        form->SetColor(clLime);
        panel = new TOglPanel(form);
        panel->SetParent(form);
        panel->SetBounds(20, 30, 80, 60);
        // The inherited face would show this colour and caption; neither may appear.
        panel->SetColor(clRed);
        panel->SetCaption("caption");
    }
    // A frame of w x h whose every pixel differs from its neighbours, alpha left at 0 (a window
    // shows no alpha).
    void makeFrame(int w, int h)
    {
        frame.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = frame.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                p[0] = static_cast<std::uint8_t>(x * 3);
                p[1] = static_cast<std::uint8_t>(y * 4);
                p[2] = static_cast<std::uint8_t>((x * 7 + y * 11) & 0xFF);
                p[3] = 0;
            }
        frameWidth = w;
        frameHeight = h;
        panel->SetFrameSource([this] { return TOglFrame{frame.data(), frameWidth, frameHeight}; });
    }
    std::uint32_t framePixel(int x, int y) const
    {
        const std::uint8_t* p = frame.data() + (static_cast<std::size_t>(y) * frameWidth + x) * 4;
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    void expectOnlyGround(const char* what)
    {
        qbctest::Pixels px(panel->Widget());
        ASSERT_EQ(px.width(), 80);
        for (int y = 0; y < px.height(); ++y)
            for (int x = 0; x < px.width(); ++x)
                ASSERT_EQ(px.at(x, y), kGround) << what << " at " << x << "," << y;
    }

    TOglPanel* panel = nullptr;
    std::vector<std::uint8_t> frame;
    int frameWidth = 0;
    int frameHeight = 0;
};

// Without an OnPaint handler the panel paints nothing at all, not even the frame of a source:
// the form's ground shows through.
TEST_F(OglPanelTest, WithoutAHandlerNothingIsDrawn)
{
    makeFrame(80, 60);
    showForm();
    expectOnlyGround("no handler");
}

// Invalidate, Repaint and Update never lead to OnPaint, nor do property changes; a paint request
// of the window system (an expose) does, with the panel as Sender.
TEST_F(OglPanelTest, OnlyTheWindowSystemRunsOnPaint)
{
    int paints = 0;
    panel->SetOnPaint([&](qbc::TObject* sender) {
        EXPECT_EQ(sender, panel);
        ++paints;
    });
    showForm();
    const int shown = paints;
    ASSERT_GE(shown, 1);
    panel->Invalidate();
    panel->Repaint();
    panel->Update();
    panel->SetColor(clBlue);
    panel->SetCaption("other");
    for (int i = 0; i < 3; ++i)
        waitForFrame(window());
    EXPECT_EQ(paints, shown);

    GdkEvent* e = gdk_event_new(GDK_EXPOSE);
    e->expose.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window())));
    e->expose.send_event = TRUE;
    e->expose.area = GdkRectangle{0, 0, 400, 300};
    e->expose.region = cairo_region_create_rectangle(&e->expose.area);
    gtk_main_do_event(e);
    gdk_event_free(e);
    EXPECT_EQ(paints, shown + 1);
}

// After OnPaint the source's frame appears pixel for pixel at the panel's top-left corner, its
// alpha ignored; the rest of the panel and everything outside it stay as they were.
TEST_F(OglPanelTest, TheSourcesFrameAppearsPixelForPixel)
{
    panel->SetOnPaint([](qbc::TObject*) {});
    makeFrame(64, 48);
    showForm();
    qbctest::Pixels px(panel->Widget());
    ASSERT_EQ(px.width(), 80);
    ASSERT_EQ(px.height(), 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const std::uint32_t want = x < 64 && y < 48 ? framePixel(x, y) : kGround;
            ASSERT_EQ(px.at(x, y), want) << x << "," << y;
        }
}

// A frame larger than the panel is cut at its edges.
TEST_F(OglPanelTest, ALargerFrameIsCutAtThePanel)
{
    panel->SetOnPaint([](qbc::TObject*) {});
    makeFrame(200, 150);
    showForm();
    qbctest::Pixels whole(window());
    EXPECT_EQ(whole.at(20 + 79, 30 + 59), framePixel(79, 59));
    EXPECT_EQ(whole.at(20 + 80, 30 + 30), kGround);
    EXPECT_EQ(whole.at(20 + 30, 30 + 60), kGround);
}

struct BadFrame {
    const char* name;
    bool data;
    int width, height;
};

// No source, or a frame that is no picture, shows nothing; OnPaint still runs.
TEST_F(OglPanelTest, NoFrameShowsNothing)
{
    int paints = 0;
    panel->SetOnPaint([&](qbc::TObject*) { ++paints; });
    showForm();
    expectOnlyGround("no source");
    static std::uint8_t pixel[4] = {1, 2, 3, 4};
    const BadFrame cases[] = {
        {"no pixels", false, 10, 10}, {"no width", true, 0, 1},          {"negative height", true, 1, -1},
        {"too wide", true, 16385, 1},  {"too high", true, 1, 16385},
    };
    for (const BadFrame& c : cases) {
        panel->SetFrameSource([&] { return TOglFrame{c.data ? pixel : nullptr, c.width, c.height}; });
        const int before = paints;
        gtk_widget_queue_draw(panel->Widget());
        waitForFrame(window());
        EXPECT_GT(paints, before) << c.name;
        expectOnlyGround(c.name);
    }
}

} // namespace
