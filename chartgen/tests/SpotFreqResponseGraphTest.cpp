// The spot-frequency-response graph: curves in the point colours on a logarithmic axis, memories
// while shown, zoom, printing onto bitmaps of any size, and its project-file element.

#include <chartgen/SpotFreqResponseGraph.h>

#include <acoucalc/SpotFrequencyData.h>

#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <canvas/CanvasLog.h>
#include <canvas/TBitmap.h>
#include <canvas/TColor.h>

#include <LinePattern.h>

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A response at every third-octave step from 50 Hz to 20 kHz, level(f).
SpotFrequencyData response(double (*level)(double))
{
    SpotFrequencyData d;
    for (double f = 50.0; f <= 20000.0 * 1.0001; f *= std::pow(2.0, 1.0 / 36.0))
        d.responseCurve.push_back({f, level(f)});
    return d;
}

std::array<int, 3> rgb(TBitmap& b, int x, int y)
{
    const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(y)) + 4 * x;
    return {p[2], p[1], p[0]};
}

bool near(const std::array<int, 3>& px, unsigned int c, int tolerance)
{
    const int want[3] = {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(px[static_cast<std::size_t>(i)] - want[i]) > tolerance)
            return false;
    return true;
}

// Whether a pixel of colour c lies within 1 pixel of (x, y).
bool colourNear(TBitmap& b, double x, double y, unsigned int c, int tolerance = 0)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int i = static_cast<int>(std::lround(x)) + dx, j = static_cast<int>(std::lround(y)) + dy;
            if (i >= 0 && j >= 0 && i < b.Width() && j < b.Height() && near(rgb(b, i, j), c, tolerance))
                return true;
        }
    return false;
}

class SfrGraph : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        for (bool& v : SpotFreqResponseGraph::memoryVisible)
            v = false;
    }
    // The graph printed on a w x h bitmap, every call it made.
    std::vector<CanvasOp> printed(TBitmap& b, int w, int h)
    {
        b.SetPixelFormat(pf32bit);
        b.SetSize(w, h);
        b.Canvas->StartRecording();
        g.drawOnPrnBmp(&b);
        return b.Canvas->StopRecording();
    }
    SpotFreqResponseGraph g;
};

// Each point's curve is drawn in its colour where the axes put its values; a point beyond 0..5 is
// ignored; guards against one colour for all points or a linear frequency axis.
TEST_F(SfrGraph, CurvesInPointColoursOnALogAxis)
{
    SpotFrequencyData flat = response([](double) { return 100.0; });
    SpotFrequencyData slope = response([](double f) { return 90.0 + 5.0 * std::log2(f / 50.0); });
    g.setCurrentPointData(0, flat);
    g.setCurrentPointData(4, slope);
    g.setCurrentPointData(6, flat);
    EXPECT_TRUE(g.currentCurve(0).set);
    EXPECT_FALSE(g.currentCurve(1).set);
    g.setCanvasSize(1200, 600);
    g.refresh();
    TBitmap& b = g.getBitmap();
    ASSERT_EQ(b.Width(), 1200);
    EXPECT_TRUE(colourNear(b, g.xOfFreq(1000.0, 1200, 600), g.yOfLevel(100.0, 1200, 600), GraphsColorTable[0]));
    const double f = 50.0 * std::pow(2.0, 5.0);
    EXPECT_TRUE(colourNear(b, g.xOfFreq(f, 1200, 600), g.yOfLevel(115.0, 1200, 600), GraphsColorTable[4]));
    // One octave is one width step whatever the decade.
    EXPECT_NEAR(g.xOfFreq(200.0, 1200, 600) - g.xOfFreq(100.0, 1200, 600),
                g.xOfFreq(8000.0, 1200, 600) - g.xOfFreq(4000.0, 1200, 600), 1e-9);
}

// A memory's curves are drawn only while its flag is set; clearing a point or all leaves memories.
TEST_F(SfrGraph, MemoriesDrawnOnlyWhileVisible)
{
    SpotFrequencyData flat = response([](double) { return 112.0; });
    g.setCurrentPointData(2, flat);
    g.copyCurrentToMemmory1();
    g.clearCurrent();
    EXPECT_TRUE(g.hasData());
    EXPECT_TRUE(g.memoryCurve(0, 2).set);
    const double x = g.xOfFreq(700.0, 800, 400), y = g.yOfLevel(112.0, 800, 400);
    g.refresh();
    EXPECT_TRUE(near(rgb(g.getBitmap(), static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))), 0xFFFFFF, 0));
    SpotFreqResponseGraph::memoryVisible[0] = true;
    g.refresh();
    bool drawn = false;
    for (double f = 600.0; f < 900.0; f *= 1.01)
        drawn = drawn || !near(rgb(g.getBitmap(), static_cast<int>(std::lround(g.xOfFreq(f, 800, 400))), static_cast<int>(std::lround(y))), 0xFFFFFF, 5);
    EXPECT_TRUE(drawn);
    g.clearMemory1();
    EXPECT_FALSE(g.hasData());
}

struct PrintSize {
    const char* name;
    int w, h;
};

class SfrGraphPrint : public SfrGraph, public ::testing::WithParamInterface<PrintSize> {};

const PrintSize printSizes[] = {{"Empty", 0, 0}, {"OnePixel", 1, 1}, {"Narrow", 7, 300}, {"Flat", 900, 3}, {"Page", 1200, 600}};

// Printing draws at the bitmap's own size, whatever it is, without touching the graph's canvas; on a
// usable size the curve is where the axes put it.
TEST_P(SfrGraphPrint, DrawsAtTheBitmapsSize)
{
    SpotFrequencyData flat = response([](double) { return 100.0; });
    g.setCurrentPointData(1, flat);
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(GetParam().w, GetParam().h);
    g.drawOnPrnBmp(&b);
    g.drawOnPrnBmp(nullptr);
    EXPECT_EQ(b.Width(), GetParam().w);
    EXPECT_EQ(b.Height(), GetParam().h);
    EXPECT_EQ(g.getWidth(), 800);
    if (GetParam().w >= 600) {
        EXPECT_TRUE(colourNear(b, g.xOfFreq(1000.0, b.Width(), b.Height()), g.yOfLevel(100.0, b.Width(), b.Height()),
                               GraphsColorTable[1]));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SfrGraphPrint, ::testing::ValuesIn(printSizes),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
    const char* name;
    int w, h, dpi;
    double minDb, maxDb;
};

class SfrGraphLabels : public SfrGraph, public ::testing::WithParamInterface<LabelCase> {};

const LabelCase labelCases[] = {
    {"PrintedPage", 2264, 2700, 285, 80.0, 140.0},
    {"PrintedPageOddLevels", 2264, 2700, 285, 83.0, 137.0},
    {"Window", 1200, 600, 96, 80.0, 140.0},
    {"SmallWindow", 500, 260, 96, 60.0, 120.0},
};

// The lowest level label reaches down beside the first frequency label in the corner of the
// plot; on a printed page "80" and "50" were written over each other. No label of the graph
// meets another or a line, at any size the graph is printed or shown.
TEST_P(SfrGraphLabels, LabelsStandApart)
{
    const LabelCase& c = GetParam();
    // Every point, so that the legend holds all six.
    std::vector<SpotFrequencyData> slopes;
    for (int i = 0; i < SpotFreqResponseGraph::pointsNo; ++i)
        slopes.push_back(response([](double f) { return 120.0 - 4.0 * std::log2(f / 50.0); }));
    for (int i = 0; i < SpotFreqResponseGraph::pointsNo; ++i) {
        for (SpotFreqPointData& p : slopes[static_cast<std::size_t>(i)].responseCurve)
            p.level -= 3.0 * i;
        g.setCurrentPointData(i, slopes[static_cast<std::size_t>(i)]);
    }
    g.setMinDefAmpl(c.minDb);
    g.setMaxDefAmpl(c.maxDb);
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(c.w, c.h);
    // The font as the print widget sets it: its point size at the page's resolution.
    const int points = b.Canvas->Font->Size();
    b.Canvas->Font->PixelsPerInch = c.dpi;
    b.Canvas->Font->SetSize(points);
    CanvasLogging logging;
    g.drawOnPrnBmp(&b);
    int logs = 0;
    for (const std::shared_ptr<const CanvasLog>& log : logging.logs()) {
        if (log->width != c.w || log->height != c.h)
            continue;
        ++logs;
        EXPECT_EQ(textLayoutFaults(*log), std::vector<std::string>{});
        // The first frequency label is still written; the last keeps a gap to the picture's right
        // edge, which on the page is the page's frame; every point has its legend entry.
        bool first = false;
        std::set<std::string> texts;
        for (const PlacedText& t : placedTexts(*log)) {
            first = first || t.text == "50";
            texts.insert(t.text);
            if (t.text == "20k") {
                EXPECT_LE(t.box.Right, c.w - 3) << "\"20k\" touches the right edge";
            }
        }
        EXPECT_TRUE(first);
        EXPECT_TRUE(texts.count("20k"));
        for (int i = 1; i <= SpotFreqResponseGraph::pointsNo; ++i)
            EXPECT_TRUE(texts.count("Point " + std::to_string(i))) << i;
    }
    EXPECT_EQ(logs, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SfrGraphLabels, ::testing::ValuesIn(labelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a grey page the points' colours printed as like greys (points 1 and 2 as one) and every curve
// was solid: no curve could be matched to its point, and a blue marker vanished on the blue area.
// Every point's curve has dashes of its own, the legend shows each point's line before its name, and
// two points whose greys lie within 40 levels differ in it.
TEST_F(SfrGraph, EveryPointsLineStaysApartInGrey)
{
    std::vector<SpotFrequencyData> flats;
    for (int i = 0; i < SpotFreqResponseGraph::pointsNo; ++i)
        flats.push_back(response([](double) { return 0.0; }));
    for (int i = 0; i < SpotFreqResponseGraph::pointsNo; ++i) {
        for (SpotFreqPointData& p : flats[static_cast<std::size_t>(i)].responseCurve)
            p.level = 130.0 - 8.0 * i;
        g.setCurrentPointData(i, flats[static_cast<std::size_t>(i)]);
    }
    const int w = 1200, h = 600;
    TBitmap b;
    const std::vector<CanvasOp> ops = printed(b, w, h);
    std::vector<std::vector<int>> legend;
    for (int i = 0; i < SpotFreqResponseGraph::pointsNo; ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        const TColor colour = GraphsColorTable[i];
        // Far enough from the white paper to show as a line in grey, and the point's marker in the
        // venue apart from an area of the default blue.
        EXPECT_LE(ColorToGrey(colour), 255 - 40);
        EXPECT_GE(std::abs(ColorToGrey(colour) - ColorToGrey(clBlue)), 40);
        const CanvasOp* name = nullptr;
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::TextOut && op.text == "Point " + std::to_string(i + 1))
                name = &op;
        ASSERT_NE(name, nullptr);
        const int th = b.Canvas->TextHeight("0");
        const std::vector<int> sample = linePatternOnRow(ops, colour, name->points[0].Y + th / 2, 0, name->points[0].X);
        ASSERT_FALSE(sample.empty()) << "no sample of the line in the legend";
        // The curve across the plot, at its level's row: dashed as its sample, with the pen's width.
        const int row = static_cast<int>(std::lround(g.yOfLevel(130.0 - 8.0 * i, w, h)));
        const std::vector<int> curve = linePatternOnRow(ops, colour, row, 0, w);
        ASSERT_FALSE(curve.empty());
        EXPECT_EQ(curve.size() > 1, sample.size() > 1) << "the curve and its legend differ";
        const int penWidth = std::max(1, h / 300);
        if (GraphsDashTable[i].count > 0) {
            EXPECT_EQ(curve[0], GraphsDashTable[i].lengths[0] * penWidth) << "the first dash";
        }
        legend.push_back(sample);
    }
    for (int i = 0; i < SpotFreqResponseGraph::pointsNo; ++i)
        for (int j = i + 1; j < SpotFreqResponseGraph::pointsNo; ++j)
            if (std::abs(ColorToGrey(GraphsColorTable[i]) - ColorToGrey(GraphsColorTable[j])) < 40) {
                EXPECT_NE(legend[static_cast<std::size_t>(i)], legend[static_cast<std::size_t>(j)])
                    << "points " << i + 1 << " and " << j + 1 << " print alike";
            }
}

// A level below the visible region drawn along its bottom edge read as the bottom's level. Beyond the
// region a curve stops at its edge, with arrowheads on the edge pointing out of it.
TEST_F(SfrGraph, LevelsBeyondTheRegionReadAsBeyondIt)
{
    SpotFrequencyData low = response([](double f) { return f < 1000.0 ? 100.0 : 60.0; });
    SpotFrequencyData high = response([](double) { return 170.0; });
    g.setCurrentPointData(0, low);
    g.setCurrentPointData(1, high);
    const int w = 1200, h = 600;
    TBitmap b;
    const std::vector<CanvasOp> ops = printed(b, w, h);
    const int bottom = static_cast<int>(std::lround(g.yOfLevel(g.getMinAmpl(), w, h)));
    const int top = static_cast<int>(std::lround(g.yOfLevel(g.getMaxAmpl(), w, h)));
    struct Edge {
        TColor colour;
        int row;
        int inward;
    };
    for (const Edge& e : {Edge{GraphsColorTable[0], bottom, -1}, Edge{GraphsColorTable[1], top, 1}}) {
        EXPECT_TRUE(linePatternOnRow(ops, e.colour, e.row, static_cast<int>(g.xOfFreq(2000.0, w, h)), w).empty())
            << "a line along the edge";
        int arrowheads = 0;
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::Polygon && op.brushColor == e.colour && op.points.size() == 3) {
                ++arrowheads;
                EXPECT_EQ(op.points[2].Y, e.row) << "the tip stands on the edge";
                EXPECT_EQ((op.points[0].Y - e.row) * e.inward, std::max(3, 2 * std::max(1, h / 300)));
            }
        EXPECT_GT(arrowheads, 3);
    }
    // The falling curve runs down to the bottom edge, where the first arrowhead stands.
    EXPECT_TRUE(colourNear(b, g.xOfFreq(900.0, w, h), g.yOfLevel(100.0, w, h), GraphsColorTable[0]));
}

// Zoom steps stay inside the default region, dezoom returns to it, a pixel rectangle becomes its
// values and a degenerate one is ignored.
TEST_F(SfrGraph, ZoomKeepsAUsableRegion)
{
    g.setMinDefAmpl(80.0);
    g.setMaxDefAmpl(140.0);
    EXPECT_EQ(g.getMinAmpl(), 80.0);
    EXPECT_EQ(g.getMaxAmpl(), 140.0);
    g.zoomIn();
    EXPECT_NEAR(g.getMaxFreq() / g.getMinFreq(), std::sqrt(400.0), 1e-6);
    EXPECT_NEAR(g.getMaxAmpl() - g.getMinAmpl(), 30.0, 1e-9);
    g.zoomOut();
    g.zoomOut();
    EXPECT_GE(g.getMinFreq(), 50.0 - 1e-9);
    EXPECT_LE(g.getMaxFreq(), 20000.0 + 1e-6);
    EXPECT_GE(g.getMinAmpl(), 80.0 - 1e-9);
    g.dezoom();
    EXPECT_EQ(g.getMinFreq(), 50.0);
    EXPECT_EQ(g.getMaxFreq(), 20000.0);

    const int x1 = static_cast<int>(std::lround(g.xOfFreq(100.0, 800, 400)));
    const int x2 = static_cast<int>(std::lround(g.xOfFreq(1000.0, 800, 400)));
    const int y1 = static_cast<int>(std::lround(g.yOfLevel(130.0, 800, 400)));
    const int y2 = static_cast<int>(std::lround(g.yOfLevel(100.0, 800, 400)));
    g.setGraphEdgesByPixels(x2, y2, x1, y1);
    EXPECT_NEAR(std::log(g.getMinFreq() / 100.0), 0.0, 0.02);
    EXPECT_NEAR(std::log(g.getMaxFreq() / 1000.0), 0.0, 0.02);
    EXPECT_NEAR(g.getMaxAmpl(), 130.0, 0.3);
    EXPECT_NEAR(g.getMinAmpl(), 100.0, 0.3);
    const double before = g.getMinFreq();
    g.setGraphEdgesByPixels(x1, y1, x1 + 1, y2);
    g.setGraphEdgesByValues(1000.0, 100.0, 0.0, 1.0);
    g.setMinFreq(-5.0);
    EXPECT_EQ(g.getMinFreq(), before);
}

// Project file ---------------------------------------------------------------------------------

// Curves, memories and axes come back, and the reloaded graph writes the same element.
TEST_F(SfrGraph, CurvesMemoriesAndAxesSurviveTheElement)
{
    SpotFrequencyData a = response([](double f) { return 96.0 + std::sin(f / 300.0); });
    g.setCurrentPointData(0, a);
    g.copyCurrentToMemmory2();
    g.setCurrentPointData(5, a);
    g.setGraphEdgesByValues(100.0, 5000.0, 90.0, 120.0);
    XmlNodePtr node(g.createXmlNode());
    SpotFreqResponseGraph copy;
    copy.loadFromXml(node.get());
    EXPECT_EQ(copy.currentCurve(0).values, g.currentCurve(0).values);
    EXPECT_EQ(copy.currentCurve(5).values, g.currentCurve(5).values);
    EXPECT_EQ(copy.memoryCurve(1, 0).values, g.currentCurve(0).values);
    EXPECT_FALSE(copy.memoryCurve(1, 5).set);
    EXPECT_EQ(copy.getMinFreq(), 100.0);
    EXPECT_EQ(copy.getMaxAmpl(), 120.0);
    XmlNodePtr again(copy.createXmlNode());
    XmlDocPtr d1(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))), d2(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlDocSetRootElement(d1.get(), node.release());
    xmlDocSetRootElement(d2.get(), again.release());
    xmlChar *t1 = nullptr, *t2 = nullptr;
    int n1 = 0, n2 = 0;
    xmlDocDumpMemory(d1.get(), &t1, &n1);
    xmlDocDumpMemory(d2.get(), &t2, &n2);
    const XmlString o1(t1), o2(t2);
    EXPECT_EQ(std::string(o1.c_str()), std::string(o2.c_str()));
}

struct BadSfrContent {
    const char* name;
    bool onCurve;
    const char* attribute;
    const char* value;
    bool propError;
};

const BadSfrContent badSfr[] = {
    {"PointSix", true, "Point", "6", false},
    {"MoreLevelsThanFrequencies", true, "Levels", "1,2,3", false},
    {"LevelNoNumber", true, "Levels", "loud", true},
    {"ReversedAxis", false, "MinFreq", "30000", false},
    {"MissingSpacing", false, "AmplDistance", nullptr, true},
};

class SfrGraphBad : public SfrGraph, public ::testing::WithParamInterface<BadSfrContent> {};

// Damaged content throws and the graph keeps what it had.
TEST_P(SfrGraphBad, RefusedAndGraphUnchanged)
{
    SpotFrequencyData a = response([](double) { return 99.0; });
    g.setCurrentPointData(3, a);
    XmlNodePtr node(g.createXmlNode());
    const BadSfrContent& c = GetParam();
    xmlNode* target = c.onCurve ? xmlFirstElement(node.get()) : node.get();
    if (c.value == nullptr)
        xmlUnsetProp(target, reinterpret_cast<const xmlChar*>(c.attribute));
    else
        xmlSetProp(target, reinterpret_cast<const xmlChar*>(c.attribute), reinterpret_cast<const xmlChar*>(c.value));
    SpotFreqResponseGraph other;
    other.setCurrentPointData(1, a);
    if (c.propError)
        EXPECT_THROW(other.loadFromXml(node.get()), XmlPropE);
    else
        EXPECT_THROW(other.loadFromXml(node.get()), ProjectLoadE);
    EXPECT_TRUE(other.currentCurve(1).set);
    EXPECT_FALSE(other.currentCurve(3).set);
    EXPECT_EQ(other.getMinFreq(), 50.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SfrGraphBad, ::testing::ValuesIn(badSfr),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
