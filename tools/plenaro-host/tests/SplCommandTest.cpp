#include "support/HostScene.h"
#include "support/PngFile.h"

#include "shared/CommandLine.h"
#include "commands/SplCommand.h"
#include "support/WritingTo.h"

#include <hookrelay/CallBacks.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// `spl` as the user runs it, with the settings store on the shipped data.
class SplCommand : public HostScene {
protected:
    SplCommand() : HostScene("plenaro-spl-") {}

    std::string run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        EXPECT_EQ(runSpl(parseSplArgs(args), writingTo(out)), 0);
        return out.str();
    }
};

// The sample's levels lie below its project's colour scale: on that scale its texture is one
// colour and shows nothing; the fitted scale must show the coverage, and the picture must be large
// enough to look at.
TEST_F(SplCommand, FittedScaleShowsTheCoverage)
{
    const std::string sample = std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj";
    const std::string fittedDir = (dir / "fitted").string(), projectDir = (dir / "project").string();
    const std::string fitted = run({"spl", sample, "--out", fittedDir});
    EXPECT_NE(fitted.find("colour scale: 70 .. 110 dB (fitted to the levels; the project's: 110 .. 140 dB)"),
              std::string::npos)
        << fitted;
    const std::string kept = run({"spl", sample, "--out", projectDir, "--scale", "project"});
    EXPECT_NE(kept.find("colour scale: 110 .. 140 dB\n"), std::string::npos) << kept;

    const Picture shown = readPng(fittedDir + "/area-1.png");
    EXPECT_GE(std::max(shown.width, shown.height), 480);
    EXPECT_GT(shown.colours, 50u);
    EXPECT_EQ(readPng(projectDir + "/area-1.png").colours, 1u);
}

// A new 2D project: the result is the one 2D graph as PNG, with a curve per area, and no area
// textures.
TEST_F(SplCommand, TwoDimensionalProjectWritesTheGraph)
{
    const std::string file = (dir / "new-2D.prj").string();
    system = std::make_unique<HostSystem>();
    system->newProject(false);
    system->saveProject(file);
    // The command opens the file in a system of its own.
    system.reset();
    const std::string out = (dir / "out").string();
    const std::string text = run({"spl", file, "--freq", "500", "--out", out});
    EXPECT_NE(text.find("kind: 2D\nfrequency: 500 Hz\n"), std::string::npos) << text;
    EXPECT_NE(text.find("graph: " + out + "/spl-2d-graph.png"), std::string::npos) << text;
    const Picture graph = readPng(out + "/spl-2d-graph.png");
    EXPECT_EQ(graph.width, 1024);
    EXPECT_GT(graph.colours, 10u);
    EXPECT_FALSE(std::filesystem::exists(out + "/area-1.png"));
}

// A value may follow its option after '=' wherever it may follow as the next word, with the same meaning.
TEST(SplCommandOptions, ValueAfterEqualsIsTheNextWordsValue)
{
    const SplRequest spaced = parseSplArgs({"spl", "a.prj", "--freq", "2000", "--out", "dir", "--scale", "project"});
    const SplRequest joined = parseSplArgs({"spl", "a.prj", "--freq=2000", "--out=dir", "--scale=project"});
    EXPECT_EQ(joined.frequency, spaced.frequency);
    EXPECT_EQ(joined.outDir, "dir");
    EXPECT_TRUE(joined.projectScale);
    // The value holds what follows the first '=' whole.
    EXPECT_EQ(parseSplArgs({"spl", "a.prj", "--out=a=b"}).outDir, "a=b");
}

// The 2D sample's levels at 2 kHz (88 to 108 dB) lie below the project's scale (110 to 140 dB): its
// graph drew them as a line at 110, which reads as 110 dB, and the band average likewise. Along the
// floor of either plot the areas' colours show only as the tips of arrowheads pointing down.
TEST_F(SplCommand, LevelsBelowTheScaleReadAsBelowIt)
{
    const std::string sample = std::string(PLENARO_EXAMPLES_DIR) + "/q4nb-array.prj";
    const std::string out = (dir / "below").string();
    run({"spl", sample, "--freq", "2000", "--scale", "project", "--out", out});
    run({"spl", sample, "--band", "2000", "2000", "--scale", "project", "--out", out});
    for (const char* picture : {"spl-2d-graph.png", "spl-2d-average.png"}) {
        SCOPED_TRACE(picture);
        const PngFile png(out + "/" + picture);
        ASSERT_TRUE(png.ok());
        // The plot's frame: the lowest row more than half black.
        int frame = -1;
        for (int y = png.height() - 1; y >= 0 && frame < 0; --y) {
            int black = 0;
            for (int x = 0; x < png.width(); ++x)
                black += png.at(x, y) == 0x000000u;
            if (2 * black > png.width())
                frame = y;
        }
        ASSERT_GT(frame, 4);
        // The areas' colours (blue, purple, lime) on the floor row and a few rows above it.
        auto areaPixels = [&](int y) {
            int n = 0;
            for (int x = 0; x < png.width(); ++x) {
                const std::uint32_t p = png.at(x, y);
                n += p == 0x0000FFu || p == 0x800080u || p == 0x00FF00u;
            }
            return n;
        };
        EXPECT_LT(4 * areaPixels(frame - 1), png.width()) << "a line along the floor";
        EXPECT_GT(areaPixels(frame - 3), 3 * areaPixels(frame - 1)) << "no arrowheads";
    }
}

struct BadArgs {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class SplCommandArgs : public ::testing::TestWithParam<BadArgs> {};

// A wrong command line is refused with what is wrong, before any project is opened, as a wrong
// command line (exit status 2), not as failed work.
TEST_P(SplCommandArgs, BadCommandLineIsRefused)
{
    try {
        parseSplArgs(GetParam().args);
        FAIL() << "accepted";
    } catch (const CommandLineError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplCommandArgs,
                         ::testing::Values(BadArgs{"NoFile", {"spl"}, "spl needs a project file"},
                                           BadArgs{"BadScale", {"spl", "a.prj", "--scale", "auto"},
                                                   "--scale takes fit or project, not \"auto\""},
                                           BadArgs{"ScaleWithoutValue", {"spl", "a.prj", "--scale"},
                                                   "--scale needs a value"},
                                           BadArgs{"BadFrequency", {"spl", "a.prj", "--freq", "1k"},
                                                   "--freq takes a frequency in Hz, not \"1k\""},
                                           BadArgs{"FrequencyBeyondTheTable", {"spl", "a.prj", "--freq", "5"},
                                                   "no third-octave centre frequency near 5 Hz"},
                                           BadArgs{"UnknownOption", {"spl", "a.prj", "--area", "1"},
                                                   "unknown option \"--area\""},
                                           BadArgs{"SecondFile", {"spl", "a.prj", "b.prj"}, "spl takes only a project file, not also \"b.prj\""},
                                           BadArgs{"FlagWithValue", {"spl", "a.prj", "--json=yes"},
                                                   "--json takes no value, not \"--json=yes\""},
                                           BadArgs{"BandEdgesInOneWord", {"spl", "a.prj", "--band=125", "500"},
                                                   "--band takes its 2 values as the words after it, not \"--band=125\""},
                                           BadArgs{"FrequencyAfterEqualsEmpty", {"spl", "a.prj", "--freq="},
                                                   "--freq takes a frequency in Hz, not \"\""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
