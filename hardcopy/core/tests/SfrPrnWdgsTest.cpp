#include "SfrPrnWdgs.h"

#include <CalcSupport.h>

#include <hardcopy/PageGeometry.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpotFreqResponse.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/NumVal2Str.h>

#include <LinePattern.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using hardcopy::calc_test::CalcVenue;
using hardcopy::calc_test::hasFrame;
using hardcopy::calc_test::textsOf;
using hardcopy::calc_test::wordsOf;
using hardcopy::calc_test::Written;

std::string dist(double m) { return NumVal2Str::convDist2Str(m); }

class SfrBlocks : public CalcVenue {
protected:
    SpotFreqResponse& response() { return *venue->spotFreqResponse; }

    // Only the points listed are enabled; point i stands at (10 + i, -2 i, 1.2 + 0.1 i).
    void enablePoints(const std::vector<int>& enabled)
    {
        for (int i = 0; i < 6; ++i) {
            response().setAnalysePointX(i, 10.0 + i);
            response().setAnalysePointLocked(i, false);
            response().setAnalysePointY(i, -2.0 * i);
            response().setAnalysePointZ(i, 1.2 + 0.1 * i);
            response().setAnalysePointEnabled(i, std::find(enabled.begin(), enabled.end(), i) != enabled.end());
        }
    }

    // The legend bound, measured, placed at the bottom of the page as the page places it and drawn.
    std::vector<CanvasOp> printLegend(SfrLegendPrnWdg& legend)
    {
        legend.targetBitmap = &page;
        legend.setBoSpotFreqResponse(&response());
        legend.measure();
        legend.setTop(page.Height() - legend.getHeight());
        legend.setLeft(0);
        legend.setWidth(page.Width());
        page.Canvas->StartRecording();
        legend.draw();
        return page.Canvas->StopRecording();
    }

    std::vector<CanvasOp> ellipses(const std::vector<CanvasOp>& ops)
    {
        std::vector<CanvasOp> found;
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::Ellipse)
                found.push_back(op);
        return found;
    }
};

struct MarkerCase {
    const char* name;
    std::vector<int> enabled;
};

class LegendMarkers : public SfrBlocks, public ::testing::WithParamInterface<MarkerCase> {};

// Each enabled point gets one marker, in the order of the points, side by side right of the text
// column; its dot has the colour the venue shows the point in and its sample the dashes of the
// point's curve, so the reader can match the curves in colour and in grey.
TEST_P(LegendMarkers, OneMarkerPerEnabledPointInThePointsColour)
{
    const MarkerCase& c = GetParam();
    enablePoints(c.enabled);
    SfrLegendPrnWdg legend;
    const std::vector<CanvasOp> ops = printLegend(legend);
    ASSERT_EQ(legend.markers().size(), c.enabled.size());
    const std::vector<CanvasOp> dots = ellipses(ops);
    ASSERT_EQ(dots.size(), c.enabled.size());
    const int wi = tw(" Input level: -20.7 dBu 0");
    const int d = static_cast<int>(std::trunc(tw(" X: 1000 ") * 1.7));
    const int top = page.Height() - legend.getHeight();
    const int line = th(" X: 1000 ");
    for (std::size_t k = 0; k < c.enabled.size(); ++k) {
        const int i = c.enabled[k];
        const int left = wi + 2 + static_cast<int>(k) * d;
        EXPECT_EQ(legend.markers()[k].getColor(), GraphsColorTable[i]) << "marker " << k;
        EXPECT_EQ(dots[k].brushColor, GraphsColorTable[i]) << "marker " << k;
        // One row high, clear of the legend's top line.
        EXPECT_EQ(dots[k].points[0], (TPoint{left + 2, top + gap()})) << "marker " << k;
        EXPECT_EQ(dots[k].points[1], (TPoint{left + line + 1, top + gap() + line - 1})) << "marker " << k;
        // Under the coordinates a sample of the point's line, its dashes whole, inside the legend: the
        // dot's grey alone cannot tell points apart on a grey page.
        const int unit = std::max(1, line / 12), y = top + 2 + 2 * line + line / 2;
        const int length = longestDashPeriod() * unit;
        std::vector<int> dashes;
        for (int x = 0, j = 0; x < length && GraphsDashTable[i].count > 0; ++j) {
            const int piece = std::min(GraphsDashTable[i].lengths[j % GraphsDashTable[i].count] * unit, length - x);
            if (j % 2 == 0 || x + piece < length)
                dashes.push_back(piece);
            x += piece;
        }
        if (dashes.empty())
            dashes.push_back(length);
        EXPECT_EQ(linePatternOnRow(ops, GraphsColorTable[i], y, left + 2, left + d), dashes) << "marker " << k;
        EXPECT_LT(y, top + legend.getHeight());
    }
    // The markers' coordinates, after the legend's own two rows: X and Z of each point (2D).
    std::vector<std::string> expected = {"Smoothing:", SmoothingTable[response().getSmoothing()].label, "Input level:",
                                         ""};
    for (int i : c.enabled) {
        expected.insert(expected.end(), {"X:", dist(10.0 + i), "Z:", dist(1.2 + 0.1 * i)});
    }
    EXPECT_EQ(wordsOf(ops), expected);
    EXPECT_EQ(page.Canvas->Brush->Color, clWhite);
}

INSTANTIATE_TEST_SUITE_P(Cases, LegendMarkers,
                         ::testing::Values(MarkerCase{"NoPoint", {}}, MarkerCase{"PointsOneAndFour", {1, 4}},
                                           MarkerCase{"AllSix", {0, 1, 2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2D legend gives the smoothing and the input level of the selected configuration in dBu, and
// its markers X and Z; a 3D legend only the smoothing, its markers X, Y and Z. The legend is framed
// over the whole band; the markers are not.
TEST_F(SfrBlocks, LegendRowsFollowTheProjectKind)
{
    enablePoints({2});
    response().setSmoothing(3);
    PatchConf* conf = venue->patchConfs->add("Q4NCArrayPatchConf");
    ASSERT_NE(conf, nullptr);
    const std::string smoothing = SmoothingTable[3].label;
    {
        SfrLegendPrnWdg legend;
        const std::vector<CanvasOp> ops = printLegend(legend);
        const std::string level = NumVal2Str::convDbValue2String(conf->getCtrlInputLevel()) + " dBu";
        EXPECT_EQ(wordsOf(ops), (std::vector<std::string>{"Smoothing:", smoothing, "Input level:", level, "X:",
                                                           dist(12.0), "Z:", dist(1.4)}));
        const std::vector<Written> texts = textsOf(ops);
        const int top = page.Height() - legend.getHeight();
        // The labels keep clear of the frame on the page's left edge.
        EXPECT_EQ(texts[0], (Written{gap(), top + 2, "Smoothing:"}));
        EXPECT_EQ(texts[1].x, tw(" Smoothing: "));
        EXPECT_EQ(texts[2], (Written{gap(), top + 2 + th(" Smoothing: "), "Input level:"}));
        EXPECT_EQ(legend.getHeight(), 4 * th(" Smoothing: 1/12 oct. "));
        EXPECT_TRUE(hasFrame(ops, 0, top, page.Width(), legend.getHeight()));
        // The marker's rows stand right of its dot, one row high.
        const int markerLeft = tw(" Input level: -20.7 dBu 0") + 2;
        const int indent = static_cast<int>(std::trunc(th(" Smoothing: ") * 1.2));
        EXPECT_EQ(texts[4], (Written{markerLeft + indent, top + 2, "X:"}));
        EXPECT_EQ(texts[5].x, markerLeft + indent + tw("X: "));
    }
    venue->changeTo3DProject();
    enablePoints({2});
    SfrLegendPrnWdg legend;
    EXPECT_EQ(wordsOf(printLegend(legend)), (std::vector<std::string>{"Smoothing:", smoothing, "X:", dist(12.0), "Y:",
                                                                      dist(-4.0), "Z:", dist(1.4)}));
}

// Without a selected patch configuration a 2D legend has no input level to show: the row stays,
// empty, instead of reading a configuration that is not there.
TEST_F(SfrBlocks, LegendWithoutASelectedConfigurationPrintsAnEmptyInputLevel)
{
    enablePoints({});
    ASSERT_EQ(venue->patchConfs->selected, nullptr);
    SfrLegendPrnWdg legend;
    const std::vector<Written> texts = textsOf(printLegend(legend));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "Input level:");
    EXPECT_EQ(texts[3].text, "");
}

// Binding again makes exactly one marker per enabled point and sets every marker's colour and
// coordinates anew, so a shorter or longer list never shows a point of the last binding.
TEST_F(SfrBlocks, RebindingResizesAndRefillsTheMarkers)
{
    SfrLegendPrnWdg legend;
    legend.targetBitmap = &page;
    enablePoints({0, 1, 2, 3});
    legend.setBoSpotFreqResponse(&response());
    ASSERT_EQ(legend.markers().size(), 4u);
    enablePoints({5});
    legend.setBoSpotFreqResponse(&response());
    ASSERT_EQ(legend.markers().size(), 1u);
    EXPECT_EQ(legend.markers()[0].getColor(), GraphsColorTable[5]);
    enablePoints({1, 3, 4});
    const std::vector<CanvasOp> ops = printLegend(legend);
    ASSERT_EQ(legend.markers().size(), 3u);
    const std::vector<int> points = {1, 3, 4};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(legend.markers()[k].getColor(), GraphsColorTable[points[k]]);
    const std::vector<std::string> words = wordsOf(ops);
    EXPECT_EQ(std::count(words.begin(), words.end(), "X:"), 3);
    EXPECT_NE(std::find(words.begin(), words.end(), dist(14.0)), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), dist(15.0)), words.end());
}

// The page resolution the graph is drawn for, for one scope.
class PageDpi {
public:
    explicit PageDpi(int dpi) : kept(pageDpi) { pageDpi = dpi; }
    ~PageDpi() { pageDpi = kept; }
    PageDpi(const PageDpi&) = delete;
    PageDpi& operator=(const PageDpi&) = delete;

private:
    int kept;
};

// The graph is the renderer's own picture at the page's resolution, its texts the pixel height of
// their point size at pageDpi (not the screen's), copied one to one into the block's rectangle.
TEST_F(SfrBlocks, GraphIsDrawnAtThePageResolutionInTheBlock)
{
    enablePoints({0});
    std::vector<std::unique_ptr<TBitmap>> references;
    for (int dpi : {96, 285}) {
        const PageDpi resolution(dpi);
        hardcopy::test::makeWhitePage(page, 1000, 800, dpi);
        SfrPrnWdg graph;
        graph.targetBitmap = &page;
        graph.setLeft(1);
        graph.setTop(50);
        graph.setWidth(900);
        graph.setHeight(600);
        graph.draw();

        auto reference = std::make_unique<TBitmap>();
        reference->SetSize(900, 600);
        const int points = reference->Canvas->Font->Size();
        reference->Canvas->Font->PixelsPerInch = dpi;
        reference->Canvas->Font->SetSize(points);
        response().copyGraphToPrnBmp(reference.get());
        int differing = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 900; ++x)
                differing += hardcopy::test::pixelAt(page, 1 + x, 50 + y) != hardcopy::test::pixelAt(*reference, x, y);
        EXPECT_EQ(differing, 0) << dpi << " dpi";
        EXPECT_EQ(hardcopy::test::pixelAt(page, 0, 49), clWhite);
        EXPECT_EQ(hardcopy::test::pixelAt(page, 901, 650), clWhite);
        references.push_back(std::move(reference));
    }
    EXPECT_FALSE(hardcopy::test::samePixels(*references[0], *references[1]));
}

} // namespace
