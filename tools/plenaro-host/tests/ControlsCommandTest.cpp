#include "commands/ControlsCommand.h"
#include "shared/TreeFrame.h"
#include "support/WritingTo.h"

#include <qbcomponents/Controls.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kBox = std::string(PLENARO_EXAMPLES_DIR) + "/box.xml";

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The virtual X server the runner started, without the desktop's services.
        setenv("GDK_BACKEND", "x11", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
    }
};
[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new Environment);

struct Shot {
    GdkPixbuf* pixbuf = nullptr;
    explicit Shot(const std::string& path) : pixbuf(gdk_pixbuf_new_from_file(path.c_str(), nullptr)) {}
    ~Shot()
    {
        if (pixbuf != nullptr)
            g_object_unref(pixbuf);
    }
    int width() const { return gdk_pixbuf_get_width(pixbuf); }
    int height() const { return gdk_pixbuf_get_height(pixbuf); }
    std::uint32_t at(int x, int y) const
    {
        const guchar* p = gdk_pixbuf_read_pixels(pixbuf) + static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(pixbuf) +
                          static_cast<std::ptrdiff_t>(x) * gdk_pixbuf_get_n_channels(pixbuf);
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
};

std::string tempPng(const char* name)
{
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png");
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(ControlsOptions options)
{
    std::ostringstream out, err;
    const int status = runControls(options, writingTo(out, err));
    EXPECT_EQ(qbc::TControl::LiveCount(), 0) << "every control goes with the window";
    return {status, out.str(), err.str()};
}

// The frame render draws for a tree at that size, 0x00RRGGBB, top row first.
std::vector<std::uint32_t> renderedFrame(int width, int height)
{
    TreeFrame tree(kBox, width, height);
    tree.draw();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = tree.window().shownPixel(x, y);
            pixels.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
        }
    return pixels;
}

// The bottom panel of the screenshot (the window's last `height` rows) is the frame, exactly.
void expectFrameAtTheBottom(const Shot& shot, int width, int height)
{
    ASSERT_EQ(shot.width(), width);
    ASSERT_GT(shot.height(), height);
    const auto frame = renderedFrame(width, height);
    const int top = shot.height() - height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(shot.at(x, top + y), frame[static_cast<std::size_t>(y) * width + x]) << x << "," << y;
}

// The screenshot shows the header in the active-caption colour with its title, and below the
// panels the frame of the sample tree exactly as render draws it.
TEST(ControlsCommand, ScreenshotShowsTheToolBoxAndTheFrame)
{
    ControlsOptions options;
    options.in = kBox;
    options.screenshot = tempPng("controls");
    const Outcome r = run(options);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("submitted"), std::string::npos) << "nothing was submitted";
    EXPECT_NE(r.out.find("wrote " + options.screenshot + " (640x"), std::string::npos) << r.out;
    Shot shot(options.screenshot);
    ASSERT_NE(shot.pixbuf, nullptr);
    EXPECT_EQ(shot.at(600, 2), 0x0A246Au) << "the header";
    expectFrameAtTheBottom(shot, 640, 480);
    std::filesystem::remove(options.screenshot);
}

// A size typed with Enter draws the frame again at that size, and the window follows it.
TEST(ControlsCommand, TypedSizeRedrawsTheFrameAtThatSize)
{
    ControlsOptions options;
    options.in = kBox;
    options.type = true;
    options.text = "320x200";
    options.screenshot = tempPng("controls-typed");
    const Outcome r = run(options);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("submitted: 320x200\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("error box"), std::string::npos) << r.out;
    Shot shot(options.screenshot);
    ASSERT_NE(shot.pixbuf, nullptr);
    expectFrameAtTheBottom(shot, 320, 200);
    std::filesystem::remove(options.screenshot);
}

// A bad size ends in the error box with the host's message; the frame stays as it was.
TEST(ControlsCommand, BadSizeShowsTheHostsMessage)
{
    ControlsOptions options;
    options.in = kBox;
    options.type = true;
    options.text = "99999x1";
    options.screenshot = tempPng("controls-bad");
    const Outcome r = run(options);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("submitted: 99999x1\nerror box: the size \"99999x1\" is not WIDTHxHEIGHT with sides from 1 to 16384\n"),
              std::string::npos)
        << r.out;
    Shot shot(options.screenshot);
    ASSERT_NE(shot.pixbuf, nullptr);
    EXPECT_EQ(shot.width(), 640);
    std::filesystem::remove(options.screenshot);
}

// Extended, the big panel (two lines) stands where the small one (one line) would: the window is
// taller by the difference.
TEST(ControlsCommand, ExtendedShowsTheBigPanel)
{
    int heights[2] = {0, 0};
    for (bool extended : {false, true}) {
        ControlsOptions options;
        options.in = kBox;
        options.extended = extended;
        options.screenshot = tempPng(extended ? "controls-ext" : "controls-ret");
        const Outcome r = run(options);
        ASSERT_EQ(r.status, 0) << r.err;
        Shot shot(options.screenshot);
        ASSERT_NE(shot.pixbuf, nullptr);
        heights[extended] = shot.height();
        std::filesystem::remove(options.screenshot);
    }
    EXPECT_GT(heights[1], heights[0]);
}

struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
};

// The command line: one optional tree, the options in any order; anything else is a wrong
// command line.
TEST(ControlsCommand, ReadsItsCommandLine)
{
    const ControlsOptions plain = parseControlsArgs({"controls"});
    EXPECT_EQ(plain.in, std::string(PLENARO_EXAMPLES_DIR) + "/box.xml");
    EXPECT_EQ(plain.width, 640);
    EXPECT_EQ(plain.height, 480);
    EXPECT_FALSE(plain.extended);
    EXPECT_FALSE(plain.type);
    EXPECT_TRUE(plain.screenshot.empty());
    const ControlsOptions full =
        parseControlsArgs({"controls", "--type", "", "t.xml", "--size", "20x30", "--extended", "--screenshot", "s.png"});
    EXPECT_EQ(full.in, "t.xml");
    EXPECT_EQ(full.width, 20);
    EXPECT_EQ(full.height, 30);
    EXPECT_TRUE(full.extended);
    EXPECT_TRUE(full.type);
    EXPECT_EQ(full.text, "");
    EXPECT_EQ(full.screenshot, "s.png");
    const ArgsCase bad[] = {
        {"size without value", {"--size"}},
        {"bad size", {"--size", "10"}},
        {"zero side", {"--size", "0x10"}},
        {"type without value", {"--type"}},
        {"empty screenshot", {"--screenshot", ""}},
        {"unknown option", {"--colour"}},
        {"two trees", {"a.xml", "b.xml"}},
    };
    for (const ArgsCase& c : bad) {
        std::vector<std::string> words{"controls"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        EXPECT_THROW(parseControlsArgs(words), CommandLineError) << c.name;
    }
}

} // namespace
