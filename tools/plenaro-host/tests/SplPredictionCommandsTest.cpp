// The acoustic prediction commands beside spl as the user runs them: the band average (spl --band),
// the vertical plane (vspl) and the animations (spl-anim, vspl-anim), on the sample project and a new
// 2D project, their pictures and reports, and their wrong command lines; polar and sfr on a project without
// speaker groups.

#include "support/HostScene.h"
#include "support/PngFile.h"

#include "shared/CommandLine.h"
#include "commands/PolarCommand.h"
#include "commands/SfrCommand.h"
#include "commands/SplAnimationCommand.h"
#include "commands/SplCommand.h"
#include "commands/VerticalSplCommand.h"
#include "support/WritingTo.h"

#include <modelcore/AudAreas.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

const std::string sample = std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj";

class PredictionCommands : public HostScene {
protected:
    PredictionCommands() : HostScene("plenaro-prediction-") {}

    std::string out(const std::string& name) const { return (dir / name).string(); }

    // A new 2D project as `new` saves it, with its default areas and flown array.
    std::string new2D(const std::function<void()>& change = {})
    {
        const std::string file = out("new-2D.prj");
        system = std::make_unique<HostSystem>();
        system->newProject(false);
        if (change)
            change();
        system->saveProject(file);
        system.reset();
        return file;
    }

    std::string spl(const std::vector<std::string>& args)
    {
        std::ostringstream text;
        EXPECT_EQ(runSpl(parseSplArgs(args), writingTo(text)), 0);
        return text.str();
    }
    std::string vspl(const std::vector<std::string>& args)
    {
        std::ostringstream text;
        EXPECT_EQ(runVspl(parseVsplArgs(args), writingTo(text)), 0);
        return text.str();
    }
    std::string anim(const std::vector<std::string>& args)
    {
        std::ostringstream text;
        EXPECT_EQ(runAnimation(parseAnimationArgs(args), writingTo(text)), 0);
        return text.str();
    }
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The band average of the sample: its band, weighting and fitted scale reported, the area's texture
// written, and the JSON with the band's edges, code and name.
TEST_F(PredictionCommands, BandAverageOfTheSample)
{
    const std::string text = spl({"spl", sample, "--band", "500", "2000", "--weighting", "A", "--out", out("band")});
    EXPECT_TRUE(has(text, "kind: 3D\nband: 500 Hz .. 2 kHz, A-weighted\nresolution: 5 m\ncolour scale: ")) << text;
    EXPECT_TRUE(has(text, "(fitted to the levels")) << text;
    EXPECT_TRUE(has(text, "texture: " + out("band") + "/area-1.png")) << text;
    EXPECT_GT(readPng(out("band") + "/area-1.png").colours, 20u);
    const std::string json = spl({"spl", sample, "--band", "500", "2000", "--weighting", "A", "--json"});
    EXPECT_TRUE(has(json, "\"band\": {\"minFrequency\": 500, \"maxFrequency\": 2000, \"minLabel\": \"500 Hz\", \"maxLabel\": \"2 kHz\"},"
                          "\n  \"weightingCurve\": -2, \"weighting\": \"A\"")) << json;
    EXPECT_TRUE(has(json, "\"areas\": [\n    {\"index\": 1, \"name\": \"New area\", \"points\": ")) << json;
}

// A 2D project's band average is the one band-average graph, with no area textures.
TEST_F(PredictionCommands, BandAverageOfANewTwoDProject)
{
    const std::string file = new2D();
    const std::string text = spl({"spl", file, "--band", "125", "8000", "--out", out("band2d")});
    EXPECT_TRUE(has(text, "kind: 2D\nband: 125 Hz .. 8 kHz, flat\nresolution: 1 m\n")) << text;
    EXPECT_TRUE(has(text, "areas: 3\n")) << text;
    EXPECT_TRUE(has(text, "graph: " + out("band2d") + "/spl-2d-average.png")) << text;
    const Picture graph = readPng(out("band2d") + "/spl-2d-average.png");
    EXPECT_GE(graph.width, 300);
    EXPECT_GT(graph.colours, 10u);
    EXPECT_FALSE(std::filesystem::exists(out("band2d") + "/area-1.png"));
}

// The sample's array on its vertical plane at the default four frequencies: each slot's plane and
// levels, its texture, and the venue from the side showing the plane.
TEST_F(PredictionCommands, VerticalPlaneOfTheSample)
{
    const std::string text = vspl({"vspl", sample, "--out", out("vspl")});
    EXPECT_TRUE(has(text, "group: 1. Q4NCSpeakerArray \"Main centre\" at ")) << text;
    EXPECT_TRUE(has(text, "slots: 4\n  1. 500 Hz: ")) << text;
    EXPECT_TRUE(has(text, "  4. 4 kHz: ")) << text;
    for (int s = 1; s <= 4; ++s)
        EXPECT_GT(readPng(out("vspl") + "/vspl-" + std::to_string(s) + ".png").colours, 20u) << s;
    const Picture scene = readPng(out("vspl") + "/vspl-scene.png");
    EXPECT_EQ(scene.width, 640);
    EXPECT_GT(scene.colours, 20u);
    {
        // Framed around the scene's objects, the side view shows the plane across its middle; a
        // frame taken around objects the scene no longer lists shows background there.
        const PngFile side(out("vspl") + "/vspl-scene.png");
        ASSERT_TRUE(side.ok());
        int background = 0;
        for (int y = side.height() / 2 - 20; y < side.height() / 2 + 20; ++y)
            for (int x = side.width() / 2 - 100; x < side.width() / 2 + 100; ++x)
                background += side.at(x, y) == 0xFFFFFFu ? 1 : 0;
        EXPECT_LT(background, 400) << "of the 8000 pixels around the middle";
    }

    const std::string json = vspl({"vspl", sample, "--group", "1", "--freq", "1000,125", "--json"});
    EXPECT_TRUE(has(json, "\"group\": {\"index\": 1, \"classType\": \"Q4NCSpeakerArray\", \"name\": \"Main centre\"")) << json;
    EXPECT_TRUE(has(json, "\"slots\": [\n    {\"slot\": 1, \"frequency\": 1000, \"label\": \"1 kHz\", \"nx\": ")) << json;
    EXPECT_TRUE(has(json, "{\"slot\": 2, \"frequency\": 125, \"label\": \"125 Hz\"")) << json;
    EXPECT_FALSE(has(json, "\"slot\": 3")) << json;
    EXPECT_TRUE(has(json, "\"maxAt\": {\"u\": ")) << json;
}

// A new 2D project's default array has its plane too.
TEST_F(PredictionCommands, VerticalPlaneOfANewTwoDProject)
{
    const std::string text = vspl({"vspl", new2D(), "--freq", "1000", "--out", out("vspl2d")});
    EXPECT_TRUE(has(text, "slots: 1\n  1. 1 kHz: ")) << text;
    EXPECT_TRUE(std::filesystem::exists(out("vspl2d") + "/vspl-1.png"));
    EXPECT_FALSE(std::filesystem::exists(out("vspl2d") + "/vspl-2.png"));
}

struct FailureCase {
    const char* name;
    // Edits the new project before it is saved (null: the sample).
    void (*change)();
    std::vector<std::string> args;
    const char* message;
};

const FailureCase failureCases[] = {
    {"GroupBeyondTheList", nullptr, {"vspl", "", "--group", "5"}, "there is no speaker group 5 (the project has 1)"},
    {"NoAudienceArea", [] { venue->audAreas->clearAll(); }, {"vspl", ""}, "the project has no audience area"},
    {"NoSpeakerGroup", [] { venue->speakers->clearAll(); }, {"vspl-anim", "", "--from", "500", "--to", "1000"},
     "the project has no speaker group"},
    {"PolarWithoutSpeakerGroup", [] { venue->speakers->clearAll(); }, {"polar", ""},
     "the project has no speaker group"},
    {"SpotResponseWithoutSpeakerGroup", [] { venue->speakers->clearAll(); }, {"sfr", ""},
     "the project has no speaker group"},
};

class PredictionFailure : public PredictionCommands, public ::testing::WithParamInterface<FailureCase> {};

// A project the command can not work on fails as work (status 1), with what is missing.
TEST_P(PredictionFailure, SaysWhatIsMissing)
{
    std::vector<std::string> args = GetParam().args;
    args[1] = GetParam().change == nullptr ? sample : new2D(GetParam().change);
    std::ostringstream text;
    try {
        if (args[0] == "vspl")
            runVspl(parseVsplArgs(args), writingTo(text));
        else if (args[0] == "polar")
            runPolar(parsePolarArgs(args), writingTo(text));
        else if (args[0] == "sfr")
            runSfr(parseSfrArgs(args), writingTo(text));
        else
            runAnimation(parseAnimationArgs(args), writingTo(text));
        FAIL() << "accepted";
    } catch (const CommandLineError& e) {
        FAIL() << "a wrong command line: " << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(has(e.what(), GetParam().message)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PredictionFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample's frames from 1 to 2 kHz, three an octave: each frame's texture per area, shown and
// written; the limits the wrong way round give no frame, which is no failure.
TEST_F(PredictionCommands, AnimationOfTheSample)
{
    const std::string json = anim({"spl-anim", sample, "--from", "1000", "--to", "2000", "--out", out("anim"), "--json"});
    EXPECT_TRUE(has(json, "\"frameCount\": 4,\n  \"frames\": [\n    {\"frame\": 1, \"gridRow\": 202, ")) << json;
    EXPECT_TRUE(has(json, "{\"frame\": 4, \"gridRow\": 238, ")) << json;
    EXPECT_TRUE(has(json, "\"areas\": [{\"index\": 1, \"minDb\": ")) << json;
    for (int k = 1; k <= 4; ++k)
        EXPECT_GT(readPng(out("anim") + "/frame-00" + std::to_string(k) + "-1.png").colours, 10u) << k;
    const std::string none = anim({"spl-anim", sample, "--from", "2000", "--to", "1000", "--json"});
    EXPECT_TRUE(has(none, "\"frameCount\": 0,\n  \"frames\": []")) << none;
}

// A new 2D project's frames are graphs; the plane's frames are its textures.
TEST_F(PredictionCommands, AnimationsOfANewTwoDProjectAndOfThePlane)
{
    const std::string file = new2D();
    const std::string text = anim({"spl-anim", file, "--from", "500", "--to", "2000", "--per-octave", "1",
                                   "--out", out("anim2d")});
    EXPECT_TRUE(has(text, "kind: 2D\nframes: 3, 500 Hz .. 2 kHz, 1 per octave\n")) << text;
    EXPECT_EQ(readPng(out("anim2d") + "/frame-003.png").width, 1024);
    EXPECT_FALSE(std::filesystem::exists(out("anim2d") + "/frame-004.png"));

    const std::string plane = anim({"vspl-anim", sample, "--from", "500", "--to", "1000", "--per-octave", "12",
                                    "--out", out("vanim")});
    EXPECT_TRUE(has(plane, "group: 1. Q4NCSpeakerArray \"Main centre\"\nframes: 13, 500 Hz .. 1 kHz, 12 per octave\n"))
        << plane;
    EXPECT_TRUE(has(plane, "    plane of group 1: min ")) << plane;
    EXPECT_GT(readPng(out("vanim") + "/frame-013.png").colours, 10u);
}

struct BadArgs {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

const BadArgs badArgs[] = {
    {"BandNeedsTwoValues", {"spl", "a.prj", "--band", "500"}, "--band needs 2 values"},
    {"BandEdgeBeyondTheTable", {"spl", "a.prj", "--band", "5", "1000"}, "no third-octave centre frequency near 5 Hz"},
    {"BandEdgeNotANumber", {"spl", "a.prj", "--band", "500", "2k"}, "--band takes a frequency in Hz, not \"2k\""},
    {"UnknownWeighting", {"spl", "a.prj", "--band", "500", "2000", "--weighting", "B"},
     "--weighting takes flat, A or C, not \"B\""},
    {"WeightingWithoutBand", {"spl", "a.prj", "--weighting", "A"}, "--weighting weights a band"},
    {"FrequencyAndBand", {"spl", "a.prj", "--freq", "1000", "--band", "500", "2000"}, "spl takes --freq or --band"},
    {"FiveFrequencies", {"vspl", "a.prj", "--freq", "500,1000,2000,4000,8000"}, "--freq takes up to four frequencies"},
    {"FrequencyInTheList", {"vspl", "a.prj", "--freq", "500,x"}, "--freq takes a frequency in Hz, not \"x\""},
    {"GroupZero", {"vspl", "a.prj", "--group", "0"}, "--group takes a whole number from 1"},
    {"VsplWithoutFile", {"vspl", "--json"}, "vspl needs a project file"},
    {"AnimationWithoutTo", {"spl-anim", "a.prj", "--from", "500"}, "spl-anim needs --from HZ and --to HZ"},
    {"StepNotInTheTable", {"spl-anim", "a.prj", "--from", "500", "--to", "1000", "--per-octave", "6"},
     "--per-octave takes 12, 3 or 1 frames an octave, not \"6\""},
    {"AnimationOfAreasHasNoGroup", {"spl-anim", "a.prj", "--from", "500", "--to", "1000", "--group", "1"},
     "unknown option \"--group\""},
    {"PlaneAnimationFromBeyondTheTable", {"vspl-anim", "a.prj", "--from", "30000", "--to", "1000"},
     "no third-octave centre frequency near 30000 Hz"},
};

class PredictionArgs : public ::testing::TestWithParam<BadArgs> {};

// A wrong command line is refused with what is wrong before any project is opened (exit status 2).
TEST_P(PredictionArgs, BadCommandLineIsRefused)
{
    const std::vector<std::string>& args = GetParam().args;
    try {
        if (args[0] == "spl")
            parseSplArgs(args);
        else if (args[0] == "vspl")
            parseVsplArgs(args);
        else
            parseAnimationArgs(args);
        FAIL() << "accepted";
    } catch (const CommandLineError& e) {
        EXPECT_TRUE(has(e.what(), GetParam().message)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PredictionArgs, ::testing::ValuesIn(badArgs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
