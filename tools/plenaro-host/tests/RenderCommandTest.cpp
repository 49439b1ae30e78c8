#include "shared/CommandArgs.h"
#include "commands/RenderCommand.h"
#include "support/PngFile.h"
#include "support/WritingTo.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using Png = PngFile;

// The framing must put the whole tree in the picture: the box covers the centre and stays off the borders.
TEST(RenderCommand, FramesTheWholeTreeInTheShownPicture)
{
    const std::string out = std::filesystem::temp_directory_path() / ("render-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(runRender({.in = std::string(PLENARO_EXAMPLES_DIR) + "/box.xml", .out = out, .width = 160, .height = 120}, writingTo(std::cout)), 0);
    Png png(out);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 160);
    EXPECT_EQ(png.height(), 120);
    EXPECT_NE(png.at(80, 60), 0x00FFFFFFu) << "a face covers the centre";
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(png.at(x, 0), 0x00FFFFFFu) << "top row stays clear at " << x;
        EXPECT_EQ(png.at(x, 119), 0x00FFFFFFu) << "bottom row stays clear at " << x;
    }
    std::filesystem::remove(out);
}

// Sizes come from the command line: anything but two sides from 1 to 16384 is refused.
TEST(RenderCommand, RefusesBadSizes)
{
    int w = 0, h = 0;
    args::size("320x200", w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    for (const char* bad : {"", "320", "x200", "0x10", "10x0", "16385x10", "-5x10", "10x10x10", "axb", "99999999999x1"})
        EXPECT_THROW(args::size(bad, w, h), std::runtime_error) << bad;
}

// A file with nothing to draw is an error for the user, not an empty picture.
TEST(RenderCommand, NothingToDrawIsAnError)
{
    EXPECT_THROW(runRender({.in = "/nonexistent/tree.xml", .out = "/tmp/never.png", .width = 10, .height = 10}, writingTo(std::cout)), std::runtime_error);
}

} // namespace
