#include <chartgen/ChartgenE.h>
#include <chartgen/GraphTexture.h>
#include <chartgen/Spl2dGraph.h>
#include <chartgen/SplColorScale.h>

#include "ChartgenTestSupport.h"

#include <acoucalc/DataProc.h>

#include <canvas/TColor.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using chartgen_test::pixelFromTop;
using chartgen_test::sameColour;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One area's curve from `start` to `end` at 1 m steps with levels given by `level(distance)`.
template <typename F>
Spl2dGraph::FuncDataElement curve(double start, double end, unsigned int colour, F level)
{
    Spl2dGraph::FuncDataElement e;
    e.startDist = start;
    e.endDist = end;
    e.color = colour;
    e.step = 1.0;
    for (double u : Spl2dGraph::pointOffsets(end - start, 1.0))
        e.values.push_back(level(start + u));
    return e;
}

Spl2dGraph::FuncDataElement flat(double start, double end, unsigned int colour, double dB)
{
    return curve(start, end, colour, [dB](double) { return dB; });
}

class Spl2dGraphTest : public chartgen_test::SceneTest {
protected:
    Spl2dGraphTest()
    {
        graph.setMinDist(0.0);
        graph.setMaxDist(100.0);
        graph.setMinAmpl(40.0);
        graph.setMaxAmpl(130.0);
        graph.setAmplDistance(5.0);
        graph.setFrequencies({"1 kHz"});
    }

    // Draws the graph into a texture that the test owns.
    const Texture& draw()
    {
        picture.reset(graph.createTextures(picture.release()));
        return *picture->texture;
    }

    // Whether a pixel of the colour lies in the column within `reach` rows of y.
    bool colourNear(const Texture& t, unsigned int colour, int x, int y, int reach = 1)
    {
        for (int dy = -reach; dy <= reach; ++dy)
            if (sameColour(pixelFromTop(t, x, y + dy), colour))
                return true;
        return false;
    }

    // Whether any pixel of the colour lies in the column within the panel's plot.
    bool colourInColumn(const Texture& t, unsigned int colour, int x, int panel = 0)
    {
        TRect r = graph.plotRect(panel);
        for (int y = r.Top; y < r.Bottom; ++y)
            if (sameColour(pixelFromTop(t, x, y), colour))
                return true;
        return false;
    }

    // Columns of the span in which the colour shows near the level's row.
    int columnsShowing(const Texture& t, unsigned int colour, double from, double to, double dB)
    {
        int count = 0;
        for (int x = graph.xOfDistance(from); x <= graph.xOfDistance(to); ++x)
            count += colourNear(t, colour, x, graph.yOfLevel(0, dB)) ? 1 : 0;
        return count;
    }

    Spl2dGraph graph;
    std::unique_ptr<GraphTexture> picture;
};

// A curve drawn at the wrong place would tell the user the wrong level at the wrong seat.
TEST_F(Spl2dGraphTest, CurvesAreDrawnAtTheirLevelOverTheirDistance)
{
    graph.setCurrentData(0, {flat(10.0, 50.0, clRed, 100.0), curve(60.0, 90.0, clBlue, [](double d) { return 40.0 + d; })});
    graph.refresh();
    ASSERT_TRUE(graph.hasData());
    const Texture& t = draw();
    for (double d : {12.0, 30.0, 48.0})
        EXPECT_TRUE(colourNear(t, clRed, graph.xOfDistance(d), graph.yOfLevel(0, 100.0))) << d << " m";
    for (double d : {62.0, 75.0, 88.0})
        EXPECT_TRUE(colourNear(t, clBlue, graph.xOfDistance(d), graph.yOfLevel(0, 40.0 + d))) << d << " m";
    // Nothing of either area where it has no levels.
    for (double d : {5.0, 55.0, 95.0}) {
        EXPECT_FALSE(colourInColumn(t, clRed, graph.xOfDistance(d))) << d << " m";
        EXPECT_FALSE(colourInColumn(t, clBlue, graph.xOfDistance(d))) << d << " m";
    }
    // The flat curve is nowhere else in its columns.
    TRect r = graph.plotRect(0);
    int x = graph.xOfDistance(30.0);
    int y = graph.yOfLevel(0, 100.0);
    for (int row = r.Top; row < r.Bottom; ++row)
        if (std::abs(row - y) > 2) {
            EXPECT_FALSE(sameColour(pixelFromTop(t, x, row), clRed)) << "row " << row;
        }
}

// A missing level (NaN, or the engine's level where no source reaches) must leave a gap, not a line
// to a made-up level or along the panel's bottom edge.
TEST_F(Spl2dGraphTest, MissingLevelsBreakTheCurve)
{
    for (double missing : {nan, DataProc::silentLevel}) {
        auto e = curve(0.0, 100.0, clRed, [missing](double d) { return d > 40.0 && d < 60.0 ? missing : 90.0; });
        graph.setCurrentData(0, {e});
        graph.refresh();
        const Texture& t = draw();
        EXPECT_TRUE(colourInColumn(t, clRed, graph.xOfDistance(20.0))) << missing;
        EXPECT_FALSE(colourInColumn(t, clRed, graph.xOfDistance(50.0))) << missing;
        EXPECT_TRUE(colourInColumn(t, clRed, graph.xOfDistance(80.0))) << missing;
    }
}

// A level beyond the scale drawn as a line along the panel's edge read as the edge's level (a curve
// of 88 to 108 dB as a line at 110 on a scale of 110 to 140 dB). Beyond the scale a curve stops at
// the edge, and arrowheads on the edge point out of the panel; nothing is drawn outside it.
TEST_F(Spl2dGraphTest, LevelsBeyondTheScaleReadAsBeyondIt)
{
    graph.setCurrentData(0, {flat(10.0, 40.0, clRed, 200.0), flat(60.0, 90.0, clBlue, 0.0),
                             curve(0.0, 40.0, clLime, [](double d) { return 60.0 - d; })});
    graph.refresh();
    const Texture& t = draw();
    const TRect r = graph.plotRect(0);
    const int s = 4;  // the arrowheads' half width for the current curves' pen of 2
    struct Beyond {
        const char* name;
        unsigned int colour;
        double from, to;
        int edge, inward;
    };
    for (const Beyond& b : {Beyond{"above", clRed, 10.0, 40.0, r.Top, 1}, Beyond{"below", clBlue, 60.0, 90.0, r.Bottom - 1, -1}}) {
        SCOPED_TRACE(b.name);
        const int x0 = graph.xOfDistance(b.from), x1 = graph.xOfDistance(b.to);
        int onEdge = 0, atBase = 0;
        for (int x = x0; x <= x1; ++x) {
            onEdge += sameColour(pixelFromTop(t, x, b.edge), b.colour);
            atBase += sameColour(pixelFromTop(t, x, b.edge + b.inward * s), b.colour);
        }
        EXPECT_LT(onEdge * 4, x1 - x0) << "a line along the edge";
        EXPECT_GT(atBase, onEdge) << "no arrowheads pointing out of the panel";
        EXPECT_TRUE(sameColour(pixelFromTop(t, x0, b.edge), b.colour)) << "no arrowhead where it leaves";
        for (int y = 0; y < t.height; ++y) {
            if (y >= r.Top && y < r.Bottom)
                continue;
            for (int x = x0; x <= x1; ++x)
                ASSERT_FALSE(sameColour(pixelFromTop(t, x, y), b.colour)) << "outside the panel at " << x << ", " << y;
        }
    }
    // A curve falling through the floor at 20 m runs down to it and stops there with an arrowhead.
    EXPECT_TRUE(colourNear(t, clLime, graph.xOfDistance(18.0), graph.yOfLevel(0, 42.0), 2));
    EXPECT_TRUE(colourNear(t, clLime, graph.xOfDistance(20.0), r.Bottom - 1, 1));
    int limeOnFloor = 0;
    for (int x = graph.xOfDistance(21.0); x <= graph.xOfDistance(40.0); ++x)
        limeOnFloor += sameColour(pixelFromTop(t, x, r.Bottom - 1), clLime);
    EXPECT_LT(limeOnFloor * 4, graph.xOfDistance(40.0) - graph.xOfDistance(21.0));
}

// The 2D quad places the plot between the margins; margins that differ from the drawing misplace
// every curve along the section.
TEST_F(Spl2dGraphTest, MarginsMatchThePlot)
{
    graph.setCurrentData(0, {flat(0.0, 100.0, clRed, 90.0)});
    graph.refresh();
    const Texture& t = draw();
    TRect r = graph.plotRect(0);
    EXPECT_EQ(t.width, Spl2dGraph::pictureWidth);
    EXPECT_EQ(t.height, graph.pictureHeight());
    EXPECT_EQ(picture->leftMargin, r.Left);
    EXPECT_EQ(t.width - picture->rightMargin, r.Right);
    EXPECT_EQ(graph.xOfDistance(0.0), r.Left);
    EXPECT_EQ(graph.xOfDistance(100.0), r.Right - 1);
    EXPECT_TRUE(colourNear(t, clRed, r.Left + 1, graph.yOfLevel(0, 90.0)));
    EXPECT_TRUE(colourNear(t, clRed, r.Right - 1, graph.yOfLevel(0, 90.0)));
}

// The strip beside the level axis is the key to the area textures: it must use their colours, level
// for level, or the 2D and 3D results would read differently.
TEST_F(Spl2dGraphTest, LevelStripUsesTheColourScaleOfTheTextures)
{
    graph.setCurrentData(0, {flat(0.0, 100.0, clRed, 90.0)});
    graph.refresh();
    const Texture& t = draw();
    TRect r = graph.plotRect(0);
    const int x = r.Left - 7;
    for (int y : {r.Top, r.Top + 30, r.Top + 60, r.Bottom - 1}) {
        double relative = 1.0 - (y - r.Top + 0.5) / Spl2dGraph::panelHeight;
        EXPECT_TRUE(sameColour(pixelFromTop(t, x, y), SplColorScale::splToColor(relative))) << "row " << y;
    }
}

// Four frequencies are four panels, each with its own curves.
TEST_F(Spl2dGraphTest, EachFrequencyHasItsOwnPanel)
{
    graph.setFrequencies({"125 Hz", "500 Hz", "2 kHz", "8 kHz"});
    for (int s = 0; s < 4; ++s)
        graph.setCurrentData(s, {flat(20.0, 80.0, clRed, 60.0 + 10.0 * s)});
    graph.refresh();
    ASSERT_EQ(graph.panelsNo(), 4);
    const Texture& t = draw();
    for (int s = 0; s < 4; ++s) {
        TRect r = graph.plotRect(s);
        EXPECT_GE(r.Top, s == 0 ? 0 : graph.plotRect(s - 1).Bottom);
        EXPECT_TRUE(colourNear(t, clRed, graph.xOfDistance(50.0), graph.yOfLevel(s, 60.0 + 10.0 * s))) << "panel " << s;
    }
    EXPECT_THROW(graph.setCurrentData(4, {}), ChartgenE);
    EXPECT_THROW(graph.setCurrentData(-1, {}), ChartgenE);
    EXPECT_THROW(graph.setFrequencies({"a", "b", "c", "d", "e"}), ChartgenE);
}

struct OffsetCase {
    const char* name;
    double length;
    double step;
    std::vector<double> offsets;
};

const OffsetCase offsetCases[] = {
    {"StepNotWhole", 30.0, 4.0, {0, 2, 6, 10, 14, 18, 22, 26, 30}},
    {"StepWhole", 10.0, 2.0, {0, 1, 3, 5, 7, 9, 10}},
    {"ShorterThanHalfAStep", 1.0, 4.0, {0, 1}},
    {"NoLength", 0.0, 1.0, {0, 0}},
    {"NegativeLength", -1.0, 1.0, {}},
    {"NoStep", 10.0, 0.0, {}},
    {"NotANumber", nan, 1.0, {}},
    {"TooManyPoints", 1e7, 1.0, {}},
};

class Spl2dGraphOffsets : public ::testing::TestWithParam<OffsetCase> {};

// The levels are drawn where the calculation laid its points (start, midpoints, end); the two must
// follow one rule or every curve is drawn shifted by half a step.
TEST_P(Spl2dGraphOffsets, LevelsLieWhereThePointsWereLaid)
{
    const OffsetCase& c = GetParam();
    EXPECT_EQ(Spl2dGraph::pointOffsets(c.length, c.step), c.offsets);
}

INSTANTIATE_TEST_SUITE_P(Cases, Spl2dGraphOffsets, ::testing::ValuesIn(offsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A frequency slot that is not in use gets no empty panel: the used slots are stacked from the top
// with their own labels.
TEST_F(Spl2dGraphTest, UnusedSlotsGetNoPanel)
{
    graph.setFrequencies({"500 Hz", "---", "2 kHz", "---"});
    graph.setCurrentData(0, {flat(20.0, 80.0, clRed, 70.0)});
    graph.setCurrentData(1, {Spl2dGraph::FuncDataElement{}});
    graph.setCurrentData(2, {flat(20.0, 80.0, clBlue, 90.0)});
    graph.refresh();
    ASSERT_EQ(graph.panelsNo(), 2);
    const Texture& t = draw();
    EXPECT_EQ(t.height, graph.pictureHeight());
    EXPECT_TRUE(colourNear(t, clRed, graph.xOfDistance(50.0), graph.yOfLevel(0, 70.0)));
    EXPECT_TRUE(colourNear(t, clBlue, graph.xOfDistance(50.0), graph.yOfLevel(1, 90.0)));
    EXPECT_FALSE(colourNear(t, clBlue, graph.xOfDistance(50.0), graph.yOfLevel(0, 90.0)));
}

// A memory must appear only while it is shown, and hiding it must not lose it.
TEST_F(Spl2dGraphTest, MemoriesShowAndHide)
{
    graph.setCurrentData(0, {flat(10.0, 90.0, clRed, 110.0)});
    graph.refresh();
    graph.copyCurrentToMemory2();
    graph.setCurrentData(0, {flat(10.0, 90.0, clRed, 70.0)});
    graph.refresh();

    EXPECT_EQ(columnsShowing(draw(), clRed, 20.0, 80.0, 110.0), 0);
    graph.showMemory(1, true);
    int shown = columnsShowing(draw(), clRed, 20.0, 80.0, 110.0);
    // Dashed: plainly there, but not every column.
    int all = graph.xOfDistance(80.0) - graph.xOfDistance(20.0) + 1;
    EXPECT_GT(shown, all / 4);
    EXPECT_LT(shown, all);
    // The current curve is still drawn whole.
    EXPECT_EQ(columnsShowing(draw(), clRed, 20.0, 80.0, 70.0), all);
    graph.showMemory(1, false);
    EXPECT_EQ(columnsShowing(draw(), clRed, 20.0, 80.0, 110.0), 0);
    EXPECT_TRUE(graph.memoryHasData(1));
    graph.showMemory(1, true);
    graph.clearMemory(1);
    EXPECT_FALSE(graph.memoryHasData(1));
    EXPECT_EQ(columnsShowing(draw(), clRed, 20.0, 80.0, 110.0), 0);
    // Numbers that name no memory change nothing.
    graph.showMemory(3, true);
    graph.showMemory(-1, true);
    graph.clearMemory(7);
    EXPECT_FALSE(graph.isMemoryShown(3));
}

// The distribution clears its texture when there is nothing to draw; a wrong answer leaves a stale
// graph up or hides a shown memory.
TEST_F(Spl2dGraphTest, HasDataMeansSomethingToDraw)
{
    EXPECT_FALSE(graph.hasData());
    graph.setCurrentData(0, {flat(0.0, 10.0, clRed, 80.0)});
    graph.refresh();
    EXPECT_TRUE(graph.hasData());
    graph.copyCurrentToMemory1();
    graph.clearCurrent();
    EXPECT_FALSE(graph.hasData());
    graph.showMemory(0, true);
    EXPECT_TRUE(graph.hasData());
    graph.clearMemory(0);
    EXPECT_FALSE(graph.hasData());
    // Curves of levels that are all missing draw nothing.
    graph.setCurrentData(0, {curve(0.0, 10.0, clRed, [](double) { return nan; }), Spl2dGraph::FuncDataElement{}});
    graph.refresh();
    EXPECT_FALSE(graph.hasData());
}

// Faces name the graph's texture by id, and an animation frame passes its own texture object in:
// a redraw must keep both, and must not grow the scene's texture list.
TEST_F(Spl2dGraphTest, RedrawKeepsTheTextureAndItsId)
{
    graph.setCurrentData(0, {flat(0.0, 50.0, clRed, 80.0)});
    graph.refresh();
    GraphTexture* first = graph.createTextures(nullptr);
    ASSERT_NE(first, nullptr);
    Texture* texture = first->texture;
    int id = texture->ID;
    EXPECT_TRUE(sceneHolds(texture));
    int count = sceneTextures();
    graph.setFrequencies({"1", "2", "3", "4"});
    graph.setCurrentData(3, {flat(0.0, 50.0, clBlue, 80.0)});
    graph.refresh();
    EXPECT_EQ(graph.createTextures(first), first);
    EXPECT_EQ(first->texture, texture);
    EXPECT_EQ(texture->ID, id);
    EXPECT_EQ(texture->height, graph.pictureHeight());
    EXPECT_EQ(sceneTextures(), count);
    delete first;
    EXPECT_EQ(sceneTextures(), count - 1);
}

// Drawing needs the scene's texture list; without a scene it is an error, not a crash.
TEST_F(Spl2dGraphTest, NoSceneIsAnError)
{
    orbscene = nullptr;
    EXPECT_THROW(graph.createTextures(nullptr), ChartgenE);
}

// Values the graph cannot draw are refused when they are set.
TEST_F(Spl2dGraphTest, SettersRefuseValuesThatCannotBeDrawn)
{
    EXPECT_THROW(graph.setMinDist(nan), ChartgenE);
    EXPECT_THROW(graph.setMaxAmpl(std::numeric_limits<double>::infinity()), ChartgenE);
    EXPECT_THROW(graph.setAmplDistance(0.0), ChartgenE);
    EXPECT_THROW(graph.setAmplDistance(-5.0), ChartgenE);
    EXPECT_DOUBLE_EQ(graph.getMaxAmpl(), 130.0);
    EXPECT_DOUBLE_EQ(graph.getAmplDistance(), 5.0);
}

// Limits that span nothing, or a spacing far finer than the panel, must still draw and end.
TEST_F(Spl2dGraphTest, DegenerateRangesStillDraw)
{
    graph.setMinDist(50.0);
    graph.setMaxDist(50.0);
    graph.setMinAmpl(90.0);
    graph.setMaxAmpl(90.0);
    graph.setAmplDistance(1e-9);
    graph.setCurrentData(0, {flat(50.0, 50.0, clRed, 90.0)});
    graph.refresh();
    const Texture& t = draw();
    EXPECT_EQ(t.width, Spl2dGraph::pictureWidth);
}

} // namespace

namespace {

// Where two planes' curves cross, the plane drawn last must be the one the user brought forward;
// an order that is no arrangement of the three planes must not lose a plane's curve.
TEST_F(Spl2dGraphTest, PlaneOrderDecidesWhichCurveLiesOnTop)
{
    graph.setCurrentData(0, {flat(10.0, 50.0, clRed, 100.0), flat(10.0, 50.0, clBlue, 100.0),
                             flat(10.0, 50.0, clGreen, 100.0)});
    graph.refresh();
    const int x = graph.xOfDistance(30.0), y = graph.yOfLevel(0, 100.0);
    struct Case {
        const char* name;
        int a, b, c;
        unsigned int top;
    };
    const Case cases[] = {
        {"natural order", 0, 1, 2, clGreen},  {"first plane last", 1, 2, 0, clRed},
        {"second plane last", 2, 0, 1, clBlue}, {"repeated plane ignored", 1, 1, 2, clBlue},
        {"plane 3 ignored", 0, 1, 3, clBlue},
    };
    for (const Case& k : cases) {
        graph.setPlaneOrder(k.a, k.b, k.c);
        const Texture& t = draw();
        EXPECT_TRUE(sameColour(pixelFromTop(t, x, y), k.top)) << k.name;
    }
    EXPECT_EQ(graph.getPlaneOrder(), (std::array<int, 3>{2, 0, 1}));
}

} // namespace
