#include "ChartgenTestSupport.h"
#include "GraphXmlSupport.h"

#include <chartgen/AverageSpl2DGraph.h>
#include <chartgen/GraphTexture.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using chartgen_test::pixelFromTop;
using chartgen_test::sameColour;
using Levels = AverageSpl2DGraph::AreaLevels;

// n steps of which [from, to) have a level, falling 1 dB a step from `start`.
Levels ramp(int n, int from, int to, double start)
{
    Levels l(static_cast<std::size_t>(n), {false, 0.0});
    for (int j = from; j < to; ++j)
        l[static_cast<std::size_t>(j)] = {true, start - (j - from)};
    return l;
}

AverageSpl2DGraph graphOver100m()
{
    AverageSpl2DGraph g;
    g.setCanvasSize(1200, 300, 90);
    g.setMinDist(0.0);
    g.setMaxDist(100.0);
    g.setMinAmpl(60.0);
    g.setMaxAmpl(120.0);
    return g;
}

XmlDocPtr newDoc() { return chartgen_test::newDoc("AverageSplDist"); }
std::string saved(const AverageSpl2DGraph& g) { return chartgen_test::saved(g, "AverageSplDist"); }
using chartgen_test::parse;

// The memory presenter shows one result at a time; the colour scale the manager reports must be the
// one that result was made with, and a memory that holds nothing reports none.
TEST(AverageSpl2DGraph, ShownResultGivesItsColourScaleRows)
{
    AverageSpl2DGraph g = graphOver100m();
    EXPECT_EQ(g.getShownGraphMinAmp(), -1);
    g.setCurrentAverageSpl(ramp(100, 0, 60, 100.0), {}, {}, 5, 1);
    g.copyCurrentToMemory2();
    g.setCurrentAverageSpl(ramp(100, 10, 20, 100.0), {}, {}, 3, 0);
    EXPECT_EQ(g.getShownGraphMinAmp(), 3);
    EXPECT_EQ(g.getShownGraphMaxAmp(), 0);
    g.showMem(1);
    EXPECT_EQ(g.shownMemory(), 1);
    EXPECT_EQ(g.getShownGraphMinAmp(), 5);
    EXPECT_EQ(g.getShownGraphMaxAmp(), 1);
    g.showMem(3);
    g.showMem(-1);
    EXPECT_EQ(g.shownMemory(), 1);
    g.showMem(0);
    EXPECT_EQ(g.getShownGraphMinAmp(), -1);
    g.clearMemory(1);
    EXPECT_FALSE(g.memoryHasData(1));
    g.showCurrent();
    EXPECT_EQ(g.getShownGraphMinAmp(), 3);
    g.unsetCurrentAverageSpl();
    EXPECT_EQ(g.getShownGraphMinAmp(), -1);
    EXPECT_FALSE(g.hasPicture());
}

struct OrderCase {
    const char* name;
    int area, position;
    std::array<int, 3> order;
};

const OrderCase orderCases[] = {
    {"FirstOnTop", 0, -1, {1, 2, 0}},
    {"LastToTheBottom", 2, 0, {2, 0, 1}},
    {"MiddleStays", 1, 1, {0, 1, 2}},
    {"NoSuchArea", 3, -1, {0, 1, 2}},
    {"NoSuchPlace", 0, 3, {0, 1, 2}},
};

class AverageSpl2DOrder : public ::testing::TestWithParam<OrderCase> {};

// The host brings a chosen area's curve to the front; a wrong number must leave the order whole.
TEST_P(AverageSpl2DOrder, MovesOneCurveAndKeepsTheOthers)
{
    AverageSpl2DGraph g;
    g.reorderPlaneGraphs(GetParam().area, GetParam().position);
    EXPECT_EQ(g.drawingOrder(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Cases, AverageSpl2DOrder, ::testing::ValuesIn(orderCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AverageSpl2DPicture : public chartgen_test::SceneTest {};

// The picture must put each level where the distance axis says, in the area's colour, with margins
// that stand for 3 m either side (so the distribution can hang it over the section), and give
// nothing to show when the shown result has no level.
TEST_F(AverageSpl2DPicture, CurvesStandOverTheirDistancesInTheAreaColours)
{
    AverageSpl2DGraph g = graphOver100m();
    EXPECT_EQ(g.createTextures(), nullptr);
    g.setAreaColor(0, 0x0000FF);
    g.setAreaColor(2, 0xFF0000);
    g.setCurrentAverageSpl(ramp(100, 0, 60, 110.0), {}, ramp(100, 70, 90, 80.0), 4, 0);
    const int before = sceneTextures();
    std::unique_ptr<GraphTexture> t(g.createTextures());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(sceneTextures(), before + 1);
    ASSERT_NE(t->texture, nullptr);
    EXPECT_EQ(t->texture->width, 1200);
    EXPECT_EQ(t->texture->height, 300);
    // 3 m of 106 over 1200 pixels.
    EXPECT_EQ(t->leftMargin, 34);
    EXPECT_EQ(t->rightMargin, 34);
    auto near = [&](double metres, double dB, unsigned colour) {
        const int x = g.xOfDistance(metres), y = g.yOfLevel(dB);
        for (int dy = -1; dy <= 1; ++dy)
            if (sameColour(pixelFromTop(*t->texture, x, y + dy), colour, 40))
                return true;
        return false;
    };
    EXPECT_TRUE(near(10.5, 100.0, 0x0000FF));
    EXPECT_TRUE(near(80.5, 70.0, 0xFF0000));
    // Nothing of either curve where neither area has a point.
    const int x = g.xOfDistance(65.5);
    for (int y = 0; y < t->texture->height; ++y) {
        EXPECT_FALSE(sameColour(pixelFromTop(*t->texture, x, y), 0x0000FF, 40)) << y;
        EXPECT_FALSE(sameColour(pixelFromTop(*t->texture, x, y), 0xFF0000, 40)) << y;
    }
    t.reset();
    EXPECT_EQ(sceneTextures(), before);
}

// A band average below the scale drawn along the plot's bottom edge read as its lowest level (a curve
// of 101 to 108 dB as a line at 110). Beyond the scale a curve stops at the edge, and arrowheads on
// the edge point out of the plot.
TEST_F(AverageSpl2DPicture, LevelsBeyondTheScaleReadAsBeyondIt)
{
    AverageSpl2DGraph g = graphOver100m();
    g.setAreaColor(0, 0x0000FF);
    g.setAreaColor(2, 0xFF0000);
    // Area 1 falls through the floor of 60 dB at 30 m; area 3 lies above the ceiling of 120 dB.
    g.setCurrentAverageSpl(ramp(100, 0, 60, 90.0), {}, ramp(100, 70, 90, 150.0), 4, 0);
    std::unique_ptr<GraphTexture> t(g.createTextures());
    ASSERT_NE(t, nullptr);
    const int bottom = g.yOfLevel(60.0), top = g.yOfLevel(120.0);
    struct Edge {
        const char* name;
        unsigned colour;
        double from, to;
        int row, inward;
    };
    for (const Edge& e : {Edge{"below", 0x0000FF, 31.5, 59.5, bottom, -1}, Edge{"above", 0xFF0000, 70.5, 89.5, top, 1}}) {
        SCOPED_TRACE(e.name);
        int onEdge = 0, inside = 0;
        for (int x = g.xOfDistance(e.from); x <= g.xOfDistance(e.to); ++x) {
            onEdge += sameColour(pixelFromTop(*t->texture, x, e.row), e.colour, 40);
            inside += sameColour(pixelFromTop(*t->texture, x, e.row + 2 * e.inward), e.colour, 40);
        }
        const int span = g.xOfDistance(e.to) - g.xOfDistance(e.from);
        EXPECT_LT(onEdge * 4, span) << "a line along the edge";
        EXPECT_GT(inside, 0) << "no arrowheads";
    }
    // Within the scale area 1 runs down to the floor.
    EXPECT_TRUE(sameColour(pixelFromTop(*t->texture, g.xOfDistance(10.5), g.yOfLevel(80.0)), 0x0000FF, 40) ||
                sameColour(pixelFromTop(*t->texture, g.xOfDistance(10.5), g.yOfLevel(80.0) + 1), 0x0000FF, 40));
}

// Where two curves cross, the one the host brought to the front is drawn over the other.
TEST_F(AverageSpl2DPicture, CurveBroughtToTheFrontIsDrawnOver)
{
    AverageSpl2DGraph g = graphOver100m();
    g.setAreaColor(0, 0x0000FF);
    g.setAreaColor(1, 0x00A000);
    g.setCurrentAverageSpl(ramp(100, 0, 100, 110.0), ramp(100, 0, 100, 110.0), {}, 4, 0);
    auto colourAt = [&] {
        std::unique_ptr<GraphTexture> t(g.createTextures());
        return pixelFromTop(*t->texture, g.xOfDistance(40.5), g.yOfLevel(70.0));
    };
    EXPECT_TRUE(sameColour(colourAt(), 0x00A000, 40));
    g.reorderPlaneGraphs(0, -1);
    EXPECT_TRUE(sameColour(colourAt(), 0x0000FF, 40));
}

// A section without span has no distance axis to draw on: no picture rather than a division by 0.
TEST_F(AverageSpl2DPicture, NoSpanNoPicture)
{
    AverageSpl2DGraph g = graphOver100m();
    g.setMaxDist(0.0);
    g.setCurrentAverageSpl(ramp(10, 0, 10, 100.0), {}, {}, 4, 0);
    EXPECT_FALSE(g.hasPicture());
    EXPECT_EQ(g.createTextures(), nullptr);
    EXPECT_EQ(g.marginPixels(), 0);
}

AverageSpl2DGraph fullGraph()
{
    AverageSpl2DGraph g = graphOver100m();
    g.setAmplDistance(2.5);
    g.setDistDistance(4.0);
    g.setCovInfo(12.25, 80.0, 0, 2);
    g.setInputLevel(-3.5);
    g.setAreaColor(1, 0x123456);
    g.setCurrentAverageSpl(ramp(100, 0, 60, 101.0 / 3.0), ramp(100, 50, 51, 90.0), {}, 4, 0);
    g.copyCurrentToMemory1();
    g.setCurrentAverageSpl(ramp(100, 5, 9, 87.125), {}, ramp(100, 0, 100, 70.0), 3, 1);
    g.copyCurrentToMemory3();
    g.showMem(2);
    g.reorderPlaneGraphs(1, 0);
    return g;
}

// A saved band average that reads back different shows the user other levels after reopening.
TEST(AverageSpl2DGraphXml, RoundTripKeepsEverything)
{
    const AverageSpl2DGraph g = fullGraph();
    XmlDocPtr doc = newDoc();
    g.writeToXmlNode(xmlDocGetRootElement(doc.get()));
    AverageSpl2DGraph r;
    r.readFromXmlNode(xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(saved(r), saved(g));
    EXPECT_EQ(r.shownMemory(), 2);
    EXPECT_EQ(r.getShownGraphMinAmp(), 3);
    EXPECT_TRUE(r.memoryHasData(0));
    EXPECT_FALSE(r.memoryHasData(1));
    EXPECT_EQ(r.drawingOrder(), (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(r.getCovStopArea(), 2);
    EXPECT_DOUBLE_EQ(r.getCovStart(), 12.25);
    EXPECT_DOUBLE_EQ(r.getInputLevel(), -3.5);
    ASSERT_EQ(r.currentLevels(0).size(), 100u);
    EXPECT_TRUE(r.currentLevels(0)[5].first);
    EXPECT_EQ(r.currentLevels(0)[5].second, 87.125);
    EXPECT_FALSE(r.currentLevels(0)[9].first);
    // Read from the graph's element itself too.
    AverageSpl2DGraph direct;
    direct.readFromXmlNode(xmlFirstElementChild(xmlDocGetRootElement(doc.get())));
    EXPECT_EQ(saved(direct), saved(g));
}

struct BadCase {
    const char* name;
    // Replaces `from` in the saved text of fullGraph().
    const char* from;
    const char* to;
    bool missingOrUnreadable;
};

const BadCase badCases[] = {
    {"MissingWidth", "Width=", "Wide=", true},
    {"ZeroHeight", "Height=\"300\"", "Height=\"0\"", false},
    {"OrderNamesAnAreaTwice", "Order=\"1,0,2\"", "Order=\"1,1,2\"", false},
    {"OrderTooShort", "Order=\"1,0,2\"", "Order=\"1,0\"", false},
    {"UnknownShownResult", "Shown=\"C\"", "Shown=\"D\"", false},
    {"UnknownResult", "Name=\"A\"", "Name=\"E\"", false},
    {"ResultTwice", "Name=\"A\"", "Name=\"C\"", false},
    {"AreaBeyondThree", "Index=\"2\"", "Index=\"3\"", false},
    {"LevelNotANumber", "87.125", "87.x", true},
    {"NoGridSpacing", "AmplDistance=\"2.5\"", "AmplDistance=\"0\"", false},
};

class AverageSpl2DBad : public ::testing::TestWithParam<BadCase> {};

// A damaged project file is refused with the kind of error the readers expect, naming the element,
// and leaves the graph as it was.
TEST_P(AverageSpl2DBad, IsRefusedAndChangesNothing)
{
    std::string text = saved(fullGraph());
    const auto at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    XmlDocPtr doc = parse(text);
    ASSERT_NE(doc, nullptr);
    AverageSpl2DGraph g = graphOver100m();
    g.setCurrentAverageSpl(ramp(100, 0, 1, 99.0), {}, {}, 2, 2);
    const std::string before = saved(g);
    try {
        g.readFromXmlNode(xmlDocGetRootElement(doc.get()));
        FAIL() << "accepted";
    } catch (const XmlPropE& e) {
        EXPECT_TRUE(GetParam().missingOrUnreadable) << e.what();
    } catch (const ProjectLoadE& e) {
        EXPECT_FALSE(GetParam().missingOrUnreadable) << e.what();
        EXPECT_NE(std::string(e.what()).find("AverageSpl2DGraph"), std::string::npos) << e.what();
    }
    EXPECT_EQ(saved(g), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AverageSpl2DBad, ::testing::ValuesIn(badCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
