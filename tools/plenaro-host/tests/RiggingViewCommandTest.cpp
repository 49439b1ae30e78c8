// The host's rigging-view command: every group of a sample drawn as the rigging window draws it,
// read back from the PNG files; the registries listed; command lines read strictly.

#include "support/HostScene.h"
#include "support/PngFile.h"

#include "shared/CommandLine.h"
#include "commands/RiggingViewCommand.h"
#include "commands/RiggingViewSet.h"
#include "support/WritingTo.h"

#include <basetools/SiToImperialConst.h>
#include <glyphdraw/RiggingViewBase.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>
#include <canvas/CanvasLog.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The palette's wood and grid colours and the centre-of-gravity red, as the canvas writes them.
constexpr std::uint32_t wood = 0xFFF9EF;
constexpr std::uint32_t gridBlue = 0xA5C9EF;
constexpr std::uint32_t red = 0xFF0000;

std::string sample(const std::string& name) { return std::string(PLENARO_EXAMPLES_DIR) + "/" + name; }

class RiggingViewCommand : public HostScene {
protected:
    RiggingViewCommand() : HostScene("plenaro-rigging-view-") {}

    std::string out() { return (dir / "pictures").string(); }
    std::string file(const std::string& name) { return (dir / "pictures" / name).string(); }

    std::string run(std::vector<std::string> args)
    {
        args.insert(args.begin(), "rigging-view");
        std::ostringstream text;
        EXPECT_EQ(runRiggingView(parseRiggingViewArgs(args), writingTo(text)), 0);
        return text.str();
    }
};

int count(const PngFile& png, std::uint32_t colour)
{
    int n = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            n += png.at(x, y) == colour;
    return n;
}

// Both pictures of a flown array at the size asked: the cabinets and the grid in each, the red
// centre-of-gravity line in the side view only; the unit setting as it was afterwards.
TEST_F(RiggingViewCommand, DrawsBothViewsOfEveryGroupAtTheSizeAsked)
{
    const bool units = SiToImperialConst::siUnits;
    const std::string text = run({sample("q4nc-array.prj"), out(), "--size", "500x400", "--imperial"});
    EXPECT_NE(text.find("speaker groups: 1\n  1. Q4NCSpeakerArray \"Main centre\"\n"
                        "     side view Q4NCRiggingArrayView: wrote " +
                        file("1-side.png") + " (500x400)\n     grid view Q4NCRiggingGridView: wrote " +
                        file("1-grid.png") + " (500x400)\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(SiToImperialConst::siUnits, units);
    const PngFile side(file("1-side.png"));
    const PngFile grid(file("1-grid.png"));
    ASSERT_TRUE(side.ok());
    ASSERT_TRUE(grid.ok());
    EXPECT_EQ(side.width(), 500);
    EXPECT_EQ(side.height(), 400);
    EXPECT_EQ(grid.width(), 500);
    EXPECT_EQ(grid.height(), 400);
    EXPECT_GT(count(side, wood), 0);
    EXPECT_GT(count(side, gridBlue), 0);
    EXPECT_GT(count(side, red), 0);
    EXPECT_GT(count(grid, wood), 0);
    EXPECT_GT(count(grid, gridBlue), 0);
}

// Feet on the ruler change the side view's labels, not its drawing of the array; the grid view
// has no ruler.
TEST_F(RiggingViewCommand, ImperialChangesOnlyTheRuler)
{
    run({sample("q4nm-array.prj"), (dir / "m").string()});
    run({sample("q4nm-array.prj"), (dir / "ft").string(), "--imperial"});
    const PngFile metricSide((dir / "m" / "1-side.png").string());
    const PngFile feetSide((dir / "ft" / "1-side.png").string());
    const PngFile metricGrid((dir / "m" / "1-grid.png").string());
    const PngFile feetGrid((dir / "ft" / "1-grid.png").string());
    ASSERT_TRUE(metricSide.ok() && feetSide.ok() && metricGrid.ok() && feetGrid.ok());
    int differing = 0;
    for (int y = 0; y < metricSide.height(); ++y)
        for (int x = 0; x < metricSide.width(); ++x)
            differing += metricSide.at(x, y) != feetSide.at(x, y);
    EXPECT_GT(differing, 0);
    EXPECT_EQ(count(metricSide, wood), count(feetSide, wood));
    for (int y = 0; y < metricGrid.height(); ++y)
        for (int x = 0; x < metricGrid.width(); ++x)
            ASSERT_EQ(metricGrid.at(x, y), feetGrid.at(x, y)) << x << "," << y;
}

TEST_F(RiggingViewCommand, JsonNamesEveryGroupWithItsViewsAndFiles)
{
    const std::string text = run({sample("q4nmd-mixed-array.prj"), out(), "--json", "--dpi", "150"});
    EXPECT_NE(text.find("\"groups\": [\n    {\"index\": 1, \"name\": "), std::string::npos) << text;
    EXPECT_NE(text.find("\"classType\": \"Q4NMDMixedSpeakerArray\", \"sideView\": \"Q4NMDMixedRiggingArrayView\", "
                        "\"gridView\": \"Q4NMDMixedRiggingGridView\", \"sidePng\": \"" +
                        file("1-side.png") + "\", \"gridPng\": \"" + file("1-grid.png") + "\"}"),
              std::string::npos)
        << text;
}

// A group whose class has no views (the ground stacks until theirs are registered) ends the
// command naming it, as a failure, not a picture.
// A ground stack's two pictures: the cabinets in both, the red topple zones and the centre of gravity
// in the side view, the red holes of the grid detail in the grid view.
TEST_F(RiggingViewCommand, DrawsBothViewsOfAStack)
{
    const std::string text = run({sample("q4nc-stack.prj"), out()});
    EXPECT_NE(text.find("  1. Q4NCStack \"Right stack\"\n     side view Q4NCRiggingStackView: wrote " + file("1-side.png") +
                        " (800x600)\n     grid view Q4NCStackRiggingGridView: wrote " + file("1-grid.png") +
                        " (800x600)\n"),
              std::string::npos)
        << text;
    const PngFile side(file("1-side.png"));
    const PngFile grid(file("1-grid.png"));
    ASSERT_TRUE(side.ok());
    ASSERT_TRUE(grid.ok());
    EXPECT_GT(count(side, wood), 0);
    EXPECT_GT(count(side, red), 0);
    EXPECT_GT(count(grid, wood), 0);
    EXPECT_GT(count(grid, red), 0);
}

// Every group of the sample of all nineteen types, both pictures: no bar, grid, cabinet or hole
// runs past the bitmap's edge (the mounting-holes grids' front blocks did on the grid views, and
// the stacks' angle details hung below the bottom), nor touches it where a page draws its frame.
TEST_F(RiggingViewCommand, NoShapeOfAnyPictureLeavesItsBitmap)
{
    std::vector<std::shared_ptr<const CanvasLog>> logs;
    {
        CanvasLogging logging;
        run({sample("all-groups.prj"), out()});
        logs = logging.logs();
    }
    int shapes = 0;
    for (const auto& log : logs)
        for (const LoggedOp& logged : log->ops) {
            const CanvasOp& op = logged.op;
            if (op.kind != CanvasOp::Polygon && op.kind != CanvasOp::Ellipse)
                continue;
            ++shapes;
            for (const TPoint& p : op.points)
                ASSERT_TRUE(p.X >= 2 && p.X <= log->width - 2 && p.Y >= 2 && p.Y <= log->height - 2)
                    << "on the " << log->width << "x" << log->height << " bitmap: " << describe(op);
        }
    EXPECT_GT(shapes, 19 * 2 * 5);
}

// The side views' rulers labelled values beyond their ends ("-2.00" pushed against "-1.00" on the
// rigging page of the six-cabinet stack of "all-groups") and a two-cabinet stack's ruler carried
// one label, whose spacing cannot be read. For every group of every sample, in metres and in feet,
// on the window's bitmap and on bitmaps of a page's shape: at least two labels, each naming a
// value inside the ruler's span, none running into the next.
TEST_F(RiggingViewCommand, EveryRulerLabelsTwoValuesApartInsideItsSpan)
{
    struct Size {
        int width, height, dpi;
    };
    const std::vector<Size> sizes = {{800, 600, 0}, {380, 1300, 130}, {190, 650, 65}, {1140, 3900, 390}};
    int rulers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLENARO_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".prj")
            continue;
        system = std::make_unique<HostSystem>();
        system->openProject(entry.path().string());
        for (const Size& size : sizes) {
            RiggingViewSet views(size.width, size.height, size.dpi);
            TCanvas* canvas = views.sideContext.bitmap->Canvas;
            for (int i = 0; i < venue->speakers->size(); ++i) {
                SpeakerGroup& group = *venue->speakers->at(i);
                const auto side = views.sideViews.find(group.getClassType());
                ASSERT_NE(side, views.sideViews.end()) << group.getClassType();
                RiggingArrayViewBase& view = *side->second;
                for (bool metric : {true, false}) {
                    SCOPED_TRACE(entry.path().filename().string() + ", group " + std::to_string(i + 1) + ", " +
                                 std::to_string(size.width) + "x" + std::to_string(size.height) +
                                 (metric ? ", metres" : ", feet"));
                    std::vector<CanvasOp> ops;
                    {
                        const SiUnitsFor units(metric);
                        canvas->StartRecording();
                        RiggingViewSet::drawOne(view, views.sideContext, group);
                        ops = canvas->StopRecording();
                    }
                    ++rulers;
                    const double band = view.topRuler.getMinConstraints().y;
                    const double left = view.topRuler.getBounds().minX, right = view.topRuler.getBounds().maxX;
                    std::vector<CanvasOp> labels;
                    for (const CanvasOp& op : ops)
                        if (op.kind == CanvasOp::TextOut && op.points[0].Y < band)
                            labels.push_back(op);
                    EXPECT_GE(labels.size(), 2u);
                    // The labels name the value to a hundredth of the unit.
                    const double metresEach = metric ? 1.0 : 1.0 / SiToImperialConst::distance;
                    const int space = canvas->TextWidth(" ");
                    for (std::size_t k = 0; k < labels.size(); ++k) {
                        const double metres = std::stod(labels[k].text) * metresEach;
                        EXPECT_GE(metres, left - 0.005 * metresEach) << labels[k].text;
                        EXPECT_LE(metres, right + 0.005 * metresEach) << labels[k].text;
                        if (k + 1 < labels.size()) {
                            EXPECT_GE(labels[k + 1].points[0].X,
                                      labels[k].points[0].X + canvas->TextWidth(labels[k].text) + space - 1)
                                << labels[k].text << " " << labels[k + 1].text;
                        }
                    }
                }
            }
        }
        system.reset();
    }
    EXPECT_GT(rulers, 19 * 4 * 2);
}

TEST(RiggingViewArgs, CommandLinesAreReadStrictly)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> wrong = {
        {{"rigging-view", "a.prj"}, "rigging-view takes a project file and the folder"},
        {{"rigging-view", "a.prj", "out", "more"}, "rigging-view takes a project file and the folder"},
        {{"rigging-view", "--list", "a.prj"}, "rigging-view --list takes nothing else"},
        {{"rigging-view", "--list", "--json"}, "rigging-view --list takes nothing else"},
        {{"rigging-view", "a.prj", "out", "--size", "800"}, "is not WIDTHxHEIGHT"},
        {{"rigging-view", "a.prj", "out", "--size", "16384x16384"}, "pixels"},
        {{"rigging-view", "a.prj", "out", "--size"}, "--size needs a value"},
        {{"rigging-view", "a.prj", "out", "--dpi", "12"}, "--dpi takes a whole number from 24 to 600"},
        {{"rigging-view", "a.prj", "out", "--force", "ten"}, "--force takes a whole number of newtons"},
        {{"rigging-view", "a.prj", "out", "--group", "1"}, "rigging-view does not take \"--group\""},
    };
    for (const Case& c : wrong) {
        SCOPED_TRACE(c.message);
        try {
            parseRiggingViewArgs(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    const RiggingViewRequest r =
        parseRiggingViewArgs({"rigging-view", "a.prj", "out", "--size", "640x480", "--dpi", "300", "--force", "-120"});
    EXPECT_EQ(r.width, 640);
    EXPECT_EQ(r.height, 480);
    EXPECT_EQ(r.dpi, 300);
    ASSERT_TRUE(r.force.has_value());
    EXPECT_EQ(*r.force, -120);
    EXPECT_FALSE(r.imperial);
    EXPECT_TRUE(parseRiggingViewArgs({"rigging-view", "--list"}).list);
}

} // namespace
