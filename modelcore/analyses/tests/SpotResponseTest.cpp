// The spot frequency response with the real engine: the calculation over the enabled points with
// the band average's band, cancel, the group list, its project element with the graph, and the
// physics of one source and of two at different distances.

#include "support/FlatSourceScene.h"

#include <modelcore/AverageSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>

#include <acoucalc/AirAcoustics.h>

#include <basetools/FrequencyTables.h>
#include <basetools/XmlGuards.h>

#include <chartgen/SpotFreqResponseGraph.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace spl_test {
namespace {

class Spot : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->changeTo3DProject();
        placeSource(0.0, 15.0, 4.0);
        sfr().clearAllData();
        sfr().init(false);
    }
    void TearDown() override
    {
        if (second != nullptr)
            second->lfSection->patchElement = nullptr;
        FlatSourceScene::TearDown();
    }
    SpotFreqResponse& sfr() { return *venue->spotFreqResponse; }
    const SpotFreqResponseGraph::Curve& curve(int i) { return sfr().sfrGraph->currentCurve(i); }
    // Every curve of the graph, current and in the three memories: whether it is set and its values.
    std::vector<std::pair<bool, std::vector<std::pair<double, double>>>> curves()
    {
        std::vector<std::pair<bool, std::vector<std::pair<double, double>>>> all;
        for (int m = -1; m < 3; ++m)
            for (int point = 0; point < 6; ++point) {
                const auto& c = m < 0 ? curve(point) : sfr().sfrGraph->memoryCurve(m, point);
                all.emplace_back(c.set, c.values);
            }
        return all;
    }
    void unlockedAt(int i, double x, double y, double z)
    {
        sfr().setAnalysePointEnabled(i, true);
        sfr().setAnalysePointLocked(i, false);
        sfr().setAnalysePointX(i, x);
        sfr().setAnalysePointY(i, y);
        sfr().setAnalysePointZ(i, z);
    }
    SectionedCabinet* second = nullptr;
};

// Construction and reset defaults: smoothing 0 new, 1 after clearAllData, which also starts a new graph.
TEST_F(Spot, ConstructionAndResetDefaults)
{
    SpotFreqResponse fresh;
    EXPECT_EQ(fresh.getSmoothing(), 0);
    EXPECT_EQ(fresh.getAmplDistance(), 1);
    EXPECT_EQ(fresh.getMinAmpl(), 4);
    EXPECT_EQ(fresh.getMaxAmpl(), 0);
    EXPECT_EQ(fresh.getMinAvrFreq(), 5);
    EXPECT_EQ(fresh.getMaxAvrFreq(), 30);
    EXPECT_TRUE(fresh.getAvrCurve());
    EXPECT_FALSE(fresh.hasData());
    unlockedAt(0, 10.0, 15.0, 1.5);
    sfr().drawGraph();
    ASSERT_TRUE(sfr().hasData());
    sfr().clearAllData();
    EXPECT_EQ(sfr().getSmoothing(), 1);
    EXPECT_FALSE(sfr().hasData());
    EXPECT_TRUE(sfr().spkArraysIndexList.empty());
    // Kept as the reset is meant: the points move, their markers wait for the next update.
    EXPECT_EQ(sfr().getAnalysePointX(0), 0.0);
    EXPECT_TRUE(sfr().getAnalysePointEnabled(0));
}

// Setters ignore rows outside their tables, and memories outside 0..2 are neither filled nor
// cleared (they would index past the graph's memories).
TEST_F(Spot, OutOfRangeRowsChangeNothing)
{
    sfr().setSmoothing(SmoothingTableLength);
    sfr().setMinAmpl(-1);
    sfr().setMaxAmpl(99);
    sfr().setAmplDistance(42);
    sfr().setMinAvrFreq(-3);
    EXPECT_EQ(sfr().getSmoothing(), 1);
    EXPECT_EQ(sfr().getMinAmpl(), 4);
    EXPECT_EQ(sfr().getMaxAmpl(), 0);
    EXPECT_EQ(sfr().getAmplDistance(), 1);
    EXPECT_EQ(sfr().getMinAvrFreq(), 5);

    unlockedAt(0, 10.0, 15.0, 1.5);
    sfr().drawGraph();
    sfr().storeGraphInMem(1);
    unlockedAt(2, 20.0, 15.0, 1.5);
    sfr().drawGraph();
    const auto before = curves();
    ASSERT_TRUE(sfr().sfrGraph->memoryCurve(1, 0).set);
    ASSERT_TRUE(curve(2).set);
    for (int m : {3, -1, 99}) {
        sfr().storeGraphInMem(m);
        sfr().clearMem(m);
    }
    EXPECT_EQ(curves(), before);
    for (int m : {0, 2})
        for (int point = 0; point < 6; ++point)
            EXPECT_FALSE(sfr().sfrGraph->memoryCurve(m, point).set) << m << " " << point;
}

// No group selected: nothing at all happens. Selected: a disabled point's curve is cleared and its
// average kept; the band and weighting are the band average's.
TEST_F(Spot, DrawGraphFollowsGroupsPointsAndTheBandAverage)
{
    array->setInSFRGraphList(false);
    unlockedAt(0, 10.0, 15.0, 4.0);
    Progress::reset();
    sfr().drawGraph();
    EXPECT_EQ(Progress::shown, 0);
    EXPECT_FALSE(sfr().hasData());

    array->setInSFRGraphList(true);
    unlockedAt(2, 20.0, 15.0, 4.0);
    AverageSplDist& average = *venue->splDistributions->average;
    average.setMinFreq(14);
    average.setMaxFreq(20);
    sfr().drawGraph();
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    EXPECT_EQ(sfr().frequencyData.avrMinFreq, ISO3CenterFreqTable[14].value);
    EXPECT_EQ(sfr().frequencyData.avrMaxFreq, ISO3CenterFreqTable[20].value);
    EXPECT_EQ(sfr().frequencyData.weightingCurve, average.getWeightingCurve());
    // A flat source: the band average is the level at the point.
    EXPECT_NEAR(sfr().getAvrSpl(0), levelAt(10.0, 15.0, 4.0), 0.1);
    EXPECT_NEAR(sfr().getAvrSpl(2), levelAt(20.0, 15.0, 4.0), 0.1);
    ASSERT_TRUE(curve(2).set);
    EXPECT_FALSE(curve(1).set);

    const double kept = sfr().getAvrSpl(2);
    sfr().unsetAnalysePoint(2);
    sfr().drawGraph();
    EXPECT_FALSE(curve(2).set);
    EXPECT_EQ(sfr().getAvrSpl(2), kept);
    sfr().clearCurrent();
    EXPECT_EQ(sfr().getAvrSpl(0), 0.0);
    EXPECT_FALSE(sfr().hasData());
}

// A cancel clears all six curves and closes the window; the averages of points done before it are new.
TEST_F(Spot, CancelClearsEveryCurve)
{
    unlockedAt(0, 10.0, 15.0, 4.0);
    unlockedAt(1, 30.0, 15.0, 4.0);
    sfr().drawGraph();
    ASSERT_TRUE(curve(1).set);
    Progress::reset();
    Progress::onProgress = [] {
        if (callBacks->analysisCallBacks.activeMinorDiv == 1)
            dataProc->abortRequested = true;
    };
    EXPECT_NO_THROW(sfr().drawGraph());
    for (int i = 0; i < SpotFreqResponse::pointsNo; ++i)
        EXPECT_FALSE(curve(i).set) << i;
    EXPECT_FALSE(Progress::open());
}

// A selection vector shorter than the groups leaves the rest as they chose; nothing is read past it.
TEST_F(Spot, ShortSelectionKeepsTheRest)
{
    std::vector<bool> none;
    sfr().setSpkArrayList(none);
    EXPECT_TRUE(array->getInSFRGraphList());
    EXPECT_EQ(sfr().spkArraysIndexList, std::vector<int>{0});
    std::vector<bool> off{false, true, true};
    sfr().setSpkArrayList(off);
    EXPECT_FALSE(array->getInSFRGraphList());
    EXPECT_TRUE(sfr().spkArraysIndexList.empty());
}

// The element: "SpkArrayIndexList" of the selection, the averages rounded to six digits on the first
// save and byte-identical after, and the curves with their memories in the graph's element.
TEST_F(Spot, ElementKeepsSelectionAveragesAndCurves)
{
    unlockedAt(0, 10.0, 15.0, 4.0);
    sfr().drawGraph();
    sfr().storeGraphInMem(2);
    sfr().spkArraysIndexList = {0, 2, 5};
    XmlNodePtr node(sfr().createXmlNode());
    ASSERT_NE(node, nullptr);
    XmlString list(xmlGetProp(node.get(), reinterpret_cast<const xmlChar*>("SpkArrayIndexList")));
    EXPECT_EQ(list.str(), "0,2,5");
    sfr().spkArraysIndexList.clear();
    XmlNodePtr empty(sfr().createXmlNode());
    EXPECT_EQ(XmlString(xmlGetProp(empty.get(), reinterpret_cast<const xmlChar*>("SpkArrayIndexList"))).str(), "");

    const std::vector<std::pair<double, double>> values = curve(0).values;
    const double average = sfr().getAvrSpl(0);
    sfr().clearAllData();
    sfr().init(false);
    sfr().loadFromXml(empty.get());
    EXPECT_EQ(curve(0).values, values);
    EXPECT_TRUE(sfr().sfrGraph->memoryCurve(2, 0).set);
    EXPECT_NEAR(sfr().getAvrSpl(0), average, 1e-3 * std::abs(average));
    EXPECT_TRUE(sfr().getAnalysePointEnabled(0));
    auto text = [](xmlNode* n) {
        XmlNodePtr copy(xmlCopyNode(n, 1));
        XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
        xmlDocSetRootElement(doc.get(), copy.release());
        xmlChar* out = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc.get(), &out, &size);
        return XmlString(out).str();
    };
    XmlNodePtr resaved(sfr().createXmlNode());
    EXPECT_EQ(text(resaved.get()), text(empty.get()));
}

// Fewer than six point elements: the others keep what init gave them.
TEST_F(Spot, MissingPointElementsKeepTheirInit)
{
    unlockedAt(0, 10.0, 15.0, 4.0);
    unlockedAt(4, 12.0, 15.0, 4.0);
    XmlNodePtr node(sfr().createXmlNode());
    // Keep the first point's element only.
    xmlNode* first = xmlFirstElement(node.get());
    while (xmlNode* next = xmlNextElement(first)) {
        xmlUnlinkNode(next);
        xmlFreeNode(next);
    }
    sfr().clearAllData();
    sfr().init(false);
    sfr().loadFromXml(node.get());
    EXPECT_TRUE(sfr().getAnalysePointEnabled(0));
    EXPECT_FALSE(sfr().getAnalysePointEnabled(4));
    EXPECT_EQ(sfr().getAnalysePointX(4), 0.0);
}

// Physics ---------------------------------------------------------------------------------------

// One flat source: the response is flat within 0.1 dB at the level the single-frequency SPL gives.
TEST_F(Spot, FlatSourceGivesAFlatResponse)
{
    unlockedAt(0, 12.0, 18.0, 1.5);
    sfr().setSmoothing(0);
    sfr().drawGraph();
    ASSERT_FALSE(curve(0).values.empty());
    EXPECT_NEAR(curve(0).values.front().first, 50.0, 2.0);
    EXPECT_NEAR(curve(0).values.back().first, 20000.0, 400.0);
    for (const auto& [f, level] : curve(0).values)
        ASSERT_NEAR(level, levelAt(12.0, 18.0, 1.5), 0.1) << f;
}

// Two sources whose paths to the point differ by delta: the first notch at c / (2 delta) within a
// grid row at the finest smoothing, shallower at a third of an octave.
TEST_F(Spot, PathDifferenceNotchesAtHalfAWave)
{
    giveArrayReferences(1, 1);
    second = static_cast<SectionedCabinet*>(array->cabinets.back());
    static_cast<TestRef*>(second->acousticalSrcRefs[0])->file = dataFile;
    second->lfSection->patchElement = &amplifier;
    const double delta = 0.2;
    // Both on the line to the point, the second delta farther.
    second->acousticalSrcRefs[0]->moveto(-delta, 15.0, 4.0);
    unlockedAt(0, 10.0, 15.0, 4.0);
    const double notch = airacoustics::speedOfSound(venue->meteoData.getTemperature()) / (2.0 * delta);

    auto response = [&](int smoothingRow) {
        sfr().setSmoothing(smoothingRow);
        sfr().drawGraph();
        return curve(0).values;
    };
    auto deepest = [&](const std::vector<std::pair<double, double>>& v) {
        // The quietest value below 1.5 times the expected notch, and its depth under the curve's top.
        std::size_t at = 0;
        double top = -1e9;
        for (std::size_t k = 0; k < v.size(); ++k) {
            top = std::max(top, v[k].second);
            if (v[k].first < 1.5 * notch && v[k].second < v[at].second)
                at = k;
        }
        return std::pair{v[at].first, top - v[at].second};
    };
    const auto [fine, fineDepth] = deepest(response(0));
    EXPECT_LT(std::abs(std::log2(fine / notch)), 1.0 / 36.0 + 1e-9);
    const auto [third, thirdDepth] = deepest(response(3));
    EXPECT_GT(fineDepth, 20.0);
    EXPECT_LT(thirdDepth, fineDepth - 5.0);
    (void)third;
}

} // namespace
} // namespace spl_test
