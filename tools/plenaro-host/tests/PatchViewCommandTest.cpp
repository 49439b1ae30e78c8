// The host's patch commands: every patch configuration of a sample drawn as the patch window draws
// it, read back from the PNG files slot by slot against the configuration's racks; the glyph files;
// command lines read strictly.

#include "support/HostScene.h"
#include "support/PngFile.h"

#include <DiagramLayout.h>

#include "commands/AddGroupCommand.h"
#include "shared/CommandLine.h"
#include "commands/PatchGlyphsCommand.h"
#include "commands/PatchViewCommand.h"
#include "support/WritingTo.h"

#include <glyphdraw/AmplifierGlyphs.h>
#include <glyphdraw/PatchConnViews.h>

#include <modelcore/Amplifier.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t skyBlue = 0xA6CAF0;
constexpr std::uint32_t grey = 0x808080;
constexpr std::uint32_t navy = 0x000080;
// The views draw in their own coordinates from (10, 20) of the picture.
constexpr int originX = 10;
constexpr int originY = 20;

std::string sample(const std::string& name) { return std::string(PLENARO_EXAMPLES_DIR) + "/" + name; }

class PatchViewCommand : public HostScene {
protected:
    PatchViewCommand() : HostScene("plenaro-patch-view-") {}

    std::string out() { return (dir / "pictures").string(); }
    std::string file(const std::string& name) { return (dir / "pictures" / name).string(); }

    std::string run(std::vector<std::string> args)
    {
        args.insert(args.begin(), "patch-view");
        std::ostringstream text;
        EXPECT_EQ(runPatchView(parsePatchViewArgs(args), writingTo(text)), 0);
        return text.str();
    }

    // The project opened again by the test, to compare the pictures with its configurations.
    PatchConf* reopenedConf(const std::string& project, int index)
    {
        system = std::make_unique<HostSystem>();
        system->openProject(project);
        return index < venue->patchConfs->size() ? venue->patchConfs->at(index) : nullptr;
    }
};

// Where a slot's glyph lands in the picture.
int slotX(const DiagramSlot& s) { return originX + s.x; }
int slotY(const DiagramSlot& s) { return originY + s.y; }

// The ground of a slot's glyph: red, sky blue or white by its amplifier's state; white when empty.
std::uint32_t groundOf(const DiagramSlot& s)
{
    if (s.amplifier == nullptr)
        return white;
    return s.amplifier->groupParity == 0 ? red : s.amplifier->groupParity == 1 ? skyBlue : white;
}

// An arrow stands beside a slot that asks for one and holds an amplifier of a drawn state.
bool arrowed(const DiagramSlot& s)
{
    return s.arrow && s.amplifier != nullptr && s.amplifier->groupParity >= 0 && s.amplifier->groupParity <= 2;
}

std::string slotWords(const DiagramSlot& s)
{
    return "rack " + std::to_string(s.rack + 1) + " slot " + std::to_string(s.slot + 1) + " row " +
           std::to_string(s.row + 1);
}

// Navy pixels down one column of a picture: the table's horizontal grid lines it crosses.
int navyRows(const PngFile& png, int x)
{
    int n = 0;
    for (int y = 0; y < png.height(); ++y)
        n += png.at(x, y) == navy ? 1 : 0;
    return n;
}

// Navy pixels along one row of a picture: the table's vertical grid lines it crosses.
int navyColumns(const PngFile& png, int y)
{
    int n = 0;
    for (int x = 0; x < png.width(); ++x)
        n += png.at(x, y) == navy ? 1 : 0;
    return n;
}

struct SampleRow {
    const char* project;
    const char* classType;
    int groups;
    // Glyphs the diagram draws: 18 for two three-way racks, 24 with the third, 8 for one two-way rack.
    int glyphs;
};

class PatchViewSamples : public PatchViewCommand, public ::testing::WithParamInterface<SampleRow> {};

// Every slot of the layout shows its amplifier's ground at its place, an arrow's grey base beside
// exactly the slots the report lists, and the rest of the picture stays white; the report's counts
// are the configuration's. Guards a diagram drawn off its places, with the wrong glyphs, or a report
// that tells other slots than the picture shows.
TEST_P(PatchViewSamples, DiagramShowsEverySlotOfTheRacksAndTheReportNamesThem)
{
    const SampleRow& r = GetParam();
    const std::string text = run({sample(r.project), out()});
    const PngFile png(file("1-diagram.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), patchDiagramWidth);
    EXPECT_EQ(png.height(), patchDiagramHeight);

    PatchConf* conf = reopenedConf(sample(r.project), 0);
    ASSERT_NE(conf, nullptr);
    ASSERT_EQ(conf->getClassType(), r.classType);
    EXPECT_EQ(conf->getAmpsModsGrpsNo(), r.groups);
    const std::vector<DiagramSlot> slots = patch_test::expectedDiagram(*conf);
    ASSERT_EQ(static_cast<int>(slots.size()), r.glyphs);

    std::string arrowList;
    for (const DiagramSlot& s : slots) {
        const int x = slotX(s), y = slotY(s);
        SCOPED_TRACE(slotWords(s));
        EXPECT_EQ(png.at(x, y), grey) << "the glyph's frame";
        EXPECT_EQ(png.at(x + 1, y + 1), groundOf(s)) << "the glyph's ground";
        EXPECT_EQ(png.at(x + 1, y + 35), groundOf(s));
        // The arrow's base touches the glyph: left of it for the left-hand row, right of it otherwise.
        const int beside = s.row == 0 ? x - 1 : x + 101;
        EXPECT_EQ(png.at(beside, y + 18), arrowed(s) ? grey : white) << "the arrow's base";
        if (arrowed(s))
            arrowList += (arrowList.empty() ? " " : ", ") + slotWords(s);
    }
    EXPECT_EQ(png.at(patchDiagramWidth - 1, patchDiagramHeight - 1), white);
    if (r.glyphs == 18) {
        EXPECT_EQ(png.at(originX + 67 + 1, originY + 225 + 1), white) << "no third rack for six groups or fewer";
    }

    EXPECT_NE(text.find("1. " + std::string(r.classType) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("amplifier-cabinet groups: " + std::to_string(r.groups) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("glyphs drawn: " + std::to_string(r.glyphs) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("arrowed slots:" + (arrowList.empty() ? std::string(" none") : arrowList) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("wrote " + file("1-diagram.png") + " (575x365)\n"), std::string::npos) << text;
}

// The table has a navy line over the header, one under it and one under every group's row, and
// writes the first band's header in blue in its first row; the picture, at least the patch window's
// size, holds every column's edge, and the report gives its size. Guards rows lost or added for the
// groups, and a three-way table's last column cut by the picture's edge.
TEST_P(PatchViewSamples, TableHasARowPerAmplifierCabinetGroup)
{
    const SampleRow& r = GetParam();
    const std::string text = run({sample(r.project), out()});
    const PngFile png(file("1-table.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_GE(png.width(), patchTableWidth);
    EXPECT_GE(png.height(), patchTableHeight);
    EXPECT_EQ(png.at(originX, originY), navy);
    EXPECT_EQ(navyRows(png, originX + 1), r.groups + 2);
    // The cabinet column and two or three bands: four or five edges.
    EXPECT_EQ(navyColumns(png, originY + 1), r.glyphs == 8 ? 4 : 5);
    bool blue = false;
    for (int x = originX; x < patchTableWidth && !blue; ++x)
        for (int y = originY + 1; y < originY + 16 && !blue; ++y)
            blue = png.at(x, y) == 0x0000FF;
    EXPECT_TRUE(blue) << "the LF header";
    EXPECT_NE(text.find("wrote " + file("1-table.png") + " (" + std::to_string(png.width()) + "x" +
                        std::to_string(png.height()) + ")\n"),
              std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(Samples, PatchViewSamples,
                         ::testing::Values(SampleRow{"q4nc-array.prj", "Q4NCArrayPatchConf", 6, 18},
                                           SampleRow{"q4nb-array.prj", "Q4NBArrayPatchConf", 8, 24},
                                           SampleRow{"q4ncd-mixed-array.prj", "Q4NCDMixedArrayPatchConf", 7, 24},
                                           SampleRow{"q4nm-array.prj", "Q4NMArrayPatchConf", 2, 8},
                                           SampleRow{"q4nmd-mixed-array.prj", "Q4NMDMixedArrayPatchConf", 3, 8}),
                         [](const auto& info) {
                             std::string name = info.param.classType;
                             return name;
                         });

// Each configuration of a project with two gets its own number and files, and names the group it
// serves by the group's number; --diagram writes no table. Guards configurations numbered from 0,
// drawn over each other's files, or the kinds not kept apart.
TEST_F(PatchViewCommand, NumbersEveryConfigurationFromOneInJson)
{
    const std::string two = (dir / "two.prj").string();
    {
        std::ostringstream ignored;
        runAddGroup(AddGroupRequest{sample("q4nc-array.prj"), "Q4NMSpeakerArray", two}, writingTo(ignored));
    }
    const std::string json = run({two, out(), "--diagram", "--json"});
    EXPECT_NE(json.find("{\"index\": 1, \"classType\": \"Q4NCArrayPatchConf\", \"speakerGroups\": [1], "
                        "\"ampsModsGrpsNo\": 6, \"glyphs\": 18, \"arrowSlots\": [{\"rack\": 1, \"slot\": 1, "
                        "\"row\": 1}, "),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"index\": 2, \"classType\": \"Q4NMArrayPatchConf\", \"speakerGroups\": [2], "),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"diagramPng\": \"" + file("2-diagram.png") + "\", \"tablePng\": null}"),
              std::string::npos)
        << json;
    EXPECT_EQ(readPng(file("1-diagram.png")).width, patchDiagramWidth);
    EXPECT_EQ(readPng(file("2-diagram.png")).width, patchDiagramWidth);
    EXPECT_FALSE(std::filesystem::exists(file("1-table.png")));
    EXPECT_FALSE(std::filesystem::exists(file("2-table.png")));
}

// --size gives the picture its size and --table draws no diagram, so the report has no glyphs.
// Guards the size given to one kind only or the diagram's numbers made up without a drawing.
TEST_F(PatchViewCommand, SizeAndKindAsAsked)
{
    const std::string json = run({sample("q4nc-array.prj"), out(), "--table", "--size", "300x120", "--json"});
    const Picture table = readPng(file("1-table.png"));
    EXPECT_EQ(table.width, 300);
    EXPECT_EQ(table.height, 120);
    EXPECT_FALSE(std::filesystem::exists(file("1-diagram.png")));
    EXPECT_NE(json.find("\"glyphs\": null, \"arrowSlots\": null, \"diagramPng\": null, \"tablePng\": \"" +
                        file("1-table.png") + "\"}"),
              std::string::npos)
        << json;

    run({sample("q4nc-array.prj"), out(), "--diagram", "--size", "700x400"});
    const Picture diagram = readPng(file("1-diagram.png"));
    EXPECT_EQ(diagram.width, 700);
    EXPECT_EQ(diagram.height, 400);
}

// A path that names a file is no folder to write into: the command fails before drawing.
TEST_F(PatchViewCommand, OutputFolderThatIsAFileIsRefused)
{
    const std::string taken = (dir / "taken").string();
    std::ofstream(taken) << "x";
    std::ostringstream text;
    EXPECT_THROW(runPatchView(parsePatchViewArgs({"patch-view", sample("q4nc-array.prj"), taken}), writingTo(text)),
                 std::runtime_error);
    EXPECT_THROW(runPatchGlyphs(taken, writingTo(text)), std::runtime_error);
    EXPECT_EQ(text.str(), "");
}

struct ArgsRow {
    std::vector<std::string> args;
    // Empty: accepted.
    const char* error;
};

// Wrong command lines are refused with what is wrong before any file is read; good ones give the
// request they spell. Guards options taken for files, both kinds asked at once, or a bad size passed on.
TEST(PatchViewArgs, ReadsTheCommandLineStrictly)
{
    const ArgsRow rows[] = {
        {{"patch-view", "a.prj"}, "patch-view takes a project file and the folder"},
        {{"patch-view", "a.prj", "out", "more"}, "patch-view takes a project file and the folder"},
        {{"patch-view", "a.prj", "out", "--table", "--diagram"}, "patch-view takes --table or --diagram, not both"},
        {{"patch-view", "a.prj", "out", "--size"}, "--size needs a value"},
        {{"patch-view", "a.prj", "out", "--size", "0x10"}, "the size \"0x10\" is not WIDTHxHEIGHT"},
        {{"patch-view", "a.prj", "out", "--size", "20"}, "the size \"20\" is not WIDTHxHEIGHT"},
        {{"patch-view", "a.prj", "out", "--png"}, "patch-view does not take \"--png\""},
        {{"patch-glyphs"}, "patch-glyphs takes the folder to write the glyphs into"},
        {{"patch-glyphs", "a", "b"}, "patch-glyphs takes the folder to write the glyphs into"},
        {{"patch-glyphs", "out", "--json"}, "patch-glyphs does not take \"--json\""},
    };
    for (const ArgsRow& r : rows) {
        std::string joined;
        for (const std::string& a : r.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        try {
            if (r.args[0] == "patch-view")
                parsePatchViewArgs(r.args);
            else
                parsePatchGlyphsArgs(r.args);
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& e) {
            EXPECT_NE(std::string(e.what()).find(r.error), std::string::npos) << e.what();
        }
    }

    const PatchViewRequest both = parsePatchViewArgs({"patch-view", "a.prj", "out"});
    EXPECT_TRUE(both.diagram && both.table && !both.json && !both.size);
    const PatchViewRequest table = parsePatchViewArgs({"patch-view", "--json", "a.prj", "--table", "out", "--size", "64x48"});
    EXPECT_EQ(table.projectFile, "a.prj");
    EXPECT_EQ(table.outDir, "out");
    EXPECT_TRUE(table.table && !table.diagram && table.json);
    ASSERT_TRUE(table.size);
    EXPECT_EQ(*table.size, std::make_pair(64, 48));
    const PatchViewRequest diagram = parsePatchViewArgs({"patch-view", "a.prj", "out", "--diagram"});
    EXPECT_TRUE(diagram.diagram && !diagram.table);
    EXPECT_EQ(parsePatchGlyphsArgs({"patch-glyphs", "out"}), "out");
}

class PatchGlyphsCommand : public HostScene {
protected:
    PatchGlyphsCommand() : HostScene("plenaro-patch-glyphs-") {}
};

// The ten files are named after the members and show each glyph: the amplifiers' grey frame and
// ground, the panel's black divider, the arrows' grey base on the side they point away from.
// Guards members written under each other's names or pictures of the wrong colour or size.
TEST_F(PatchGlyphsCommand, WritesTheTenGlyphsNamedAfterTheirMembers)
{
    std::ostringstream text;
    EXPECT_EQ(runPatchGlyphs((dir / "glyphs").string(), writingTo(text)), 0);
    const std::uint32_t grounds[6] = {red, red, skyBlue, skyBlue, white, white};
    for (int i = 0; i < AmplifierGlyphs::count; ++i) {
        const std::string name = AmplifierGlyphs::memberNames[i];
        SCOPED_TRACE(name);
        const std::string path = (dir / "glyphs" / (name + ".png")).string();
        const PngFile png(path);
        ASSERT_TRUE(png.ok());
        const bool amplifier = i < 6;
        EXPECT_EQ(png.width(), amplifier ? 101 : 11);
        EXPECT_EQ(png.height(), amplifier ? 37 : 36);
        EXPECT_NE(text.str().find("wrote " + path + (amplifier ? " (101x37)" : " (11x36)")), std::string::npos);
        if (amplifier) {
            EXPECT_EQ(png.at(0, 0), grey);
            EXPECT_EQ(png.at(1, 1), grounds[i]);
            EXPECT_EQ(png.at(50, 16), 0x000000u);
            EXPECT_EQ(png.at(50, 10), white);
        } else {
            const bool pointsRight = i % 2 == 1;
            EXPECT_EQ(png.at(pointsRight ? 0 : 10, 18), grey);
            EXPECT_EQ(png.at(pointsRight ? 10 : 0, 0), white);
        }
    }
}

} // namespace
