// Band-averaged SPL distributions of both project kinds, with the real acoustic engine and one flat
// omnidirectional source: the band's settings, the 2D rays and canvas, the engine calls, the
// physics of the band and its weighting, cancel and failure, memories and the project element.

#include "support/FlatSourceScene.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>

#include <basetools/FrequencyTables.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <chartgen/AverageSpl2DGraph.h>
#include <chartgen/GraphTexture.h>

#include <cmath>
#include <string>

namespace spl_test {
namespace {

struct CodeCase {
    const char* name;
    int given;
    int stored;
};

const CodeCase codeCases[] = {
    {"FlatStays", -3, -3},
    {"ThreeHundredIsFortyFour", 300, 44},
    {"TwoFiftyFiveIsMinusOne", 255, -1},
    {"OneTwentyEightIsMinusOneTwentyEight", 128, -128},
    {"MinusTwoFiftySevenIsMinusOne", -257, -1},
};

class BandCode : public ::testing::TestWithParam<CodeCase> {};

// The code is a signed 8-bit value: the host's setter keeps the low 8 bits, so a value out of range
// becomes another code rather than running past the weighting curves.
TEST_P(BandCode, KeepsTheLowEightBits)
{
    AverageSplDist3D band(nullptr);
    band.setWeightingCurve(GetParam().given);
    EXPECT_EQ(band.getWeightingCurve(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Codes, BandCode, ::testing::ValuesIn(codeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new band starts flat over 25 Hz .. 8 kHz; the edges take third-octave rows only (row 0 is no
// frequency and would reach the engine as 0 Hz).
TEST(BandSettings, DefaultsAndEdgeRows)
{
    AverageSplDist3D band(nullptr);
    EXPECT_EQ(band.getWeightingCurve(), DataProc::weightingFlat);
    EXPECT_EQ(band.getMinFreq(), 1);
    EXPECT_EQ(band.getMaxFreq(), 26);
    band.setMinFreq(5);
    band.setMaxFreq(11);
    for (int bad : {0, -1, ISO3FreqsTableLength}) {
        band.setMinFreq(bad);
        band.setMaxFreq(bad);
    }
    EXPECT_EQ(band.getMinFreq(), 5);
    EXPECT_EQ(band.getMaxFreq(), 11);
}

struct CanvasCase {
    const char* name;
    double span, venueX;
    bool made;
    int width, height, textDpi;
};

// -1: not checked.
const CanvasCase canvasCases[] = {
    {"HundredInHundred", 100.0, 100.0, true, 1200, 300, 90},
    {"TenMetres", 10.0, 100.0, true, 300, -1, -1},
    {"FortyMetres", 40.0, 100.0, true, 1960, -1, -1},
    {"FortyOneMetres", 41.0, 100.0, true, 1200, -1, -1},
    {"AtLeastTwelveMetresHigh", 10.0, 10.0, true, 300, 225, 150},
    {"NoSpan", 0.0, 100.0, false, 0, 0, 0},
    {"NoVenue", 100.0, 0.0, false, 0, 0, 0},
};

class BandCanvas : public ::testing::TestWithParam<CanvasCase> {};

// The picture's size follows the span and the venue; either of them 0 must give no canvas at all
// rather than a division by zero.
TEST_P(BandCanvas, FollowsSpanAndVenue)
{
    int w = 0, h = 0, dpi = 0;
    const CanvasCase& c = GetParam();
    EXPECT_EQ(AverageSplDist2D::canvasSize(c.span, c.venueX, w, h, dpi), c.made);
    if (!c.made)
        return;
    EXPECT_EQ(w, c.width);
    if (c.height >= 0) {
        EXPECT_EQ(h, c.height);
    }
    if (c.textDpi >= 0) {
        EXPECT_EQ(dpi, c.textDpi);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BandCanvas, ::testing::ValuesIn(canvasCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2D project (the scene's own) with the flat source 4 m above the floor area (x 0 .. 60).
class Band2D : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(venue->is2D);
        ASSERT_NE(band(), nullptr);
    }
    AverageSplDist2D* band() { return dynamic_cast<AverageSplDist2D*>(manager().average); }
    AverageSpl2DGraph& graph() { return band()->averageGraph; }
};

// The rays: one per metre from the graph's start, met with the area's own ear plane. An area of
// x 0 .. 60 under a section of 0 .. 100 gets 100 steps of which the first 60 have a level, each
// the source's level where the ray meets the floor.
TEST_F(Band2D, RaysAtEveryMetreFromTheGraphStart)
{
    addArea(0.0, 0.0, 100.0, 0.0, 0x00ff00u);
    band()->calculate();
    ASSERT_EQ(band()->planes.planes.size(), 2u);
    EXPECT_EQ(band()->planes.planes[0].firstStepIndex, 0);
    EXPECT_DOUBLE_EQ(band()->minGraphObjX, 0.0);
    EXPECT_DOUBLE_EQ(band()->maxGraphObjX, 100.0);
    const AverageSpl2DGraph::AreaLevels& row = graph().currentLevels(0);
    ASSERT_EQ(row.size(), 100u);
    for (std::size_t j = 0; j < row.size(); ++j) {
        EXPECT_EQ(row[j].first, j < 60) << j;
        if (row[j].first) {
            EXPECT_NEAR(row[j].second, levelAt(j + 0.5, 2.0, 0.0), 0.01) << j;
        }
    }
    EXPECT_EQ(graph().currentLevels(1).size(), 100u);
    EXPECT_TRUE(graph().currentLevels(1)[99].first);
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
}

// One engine call per area for the whole band (its points once), on every core with the results of
// one; a call per frequency row would multiply the points.
TEST_F(Band2D, OneEngineCallPerAreaOnAllCoresAsOnOne)
{
    addArea(0.0, 0.0, 100.0, 0.0, 0x00ff00u);
    band()->setMinFreq(14);
    band()->setMaxFreq(20);
    countPoints();
    band()->calculate();
    EXPECT_EQ(points.load(), 60 + 100);
    const auto one = graph().currentLevels(1);
    dataProc->setThreadCount(0);
    band()->calculate();
    EXPECT_EQ(graph().currentLevels(1), one);
}

// A 2D project keeps results for its areas 0 to 2: an area further down the list takes no part and
// nothing is written past the third row.
TEST_F(Band2D, AreaBeyondTheThirdIsLeftOut)
{
    for (int i = 0; i < 3; ++i)
        addArea(10.0 * i, 0.0, 20.0, 0.0, 0x00ff00u);
    ASSERT_EQ(areas().size(), 4);
    countPoints();
    band()->calculate();
    ASSERT_EQ(band()->lastLevels.size(), 3u);
    for (const SplLevels& l : band()->lastLevels)
        EXPECT_LT(l.areaIndex, 3);
    EXPECT_EQ(points.load(), 60 + 20 + 20);
    EXPECT_EQ(callBacks->analysisCallBacks.majorDivNo, 3);
}

// The coverage marks come from the venue's first group: where its coverage starts and stops along
// the section (the points the venue view marks in red), on the areas those points lie on, also for
// a group away from x 0 or turned to face the other way; without a group the defaults, and no
// input level. Guards marks taken as if the group stood at x 0 facing along x.
TEST_F(Band2D, CoverageOfTheFirstGroup)
{
    struct Case {
        double x, rotation, start, stop;
    };
    array->setY(15.0);
    array->setCovStart(10.0);
    array->setCovStop(40.0);
    conf->inputLevelChoice = 1;
    conf->userDefinedInputLevel = 6.5;
    for (const Case& c : {Case{5.0, 0.0, 15.0, 45.0}, Case{50.0, 180.0, 40.0, 10.0}}) {
        SCOPED_TRACE(c.x);
        array->setX(c.x);
        array->setRotation(c.rotation);
        band()->refresh();
        EXPECT_NEAR(graph().getCovStart(), c.start, 1e-9);
        EXPECT_NEAR(graph().getCovStop(), c.stop, 1e-9);
        ASSERT_TRUE(array->covStartValid && array->covStopValid);
        EXPECT_NEAR(graph().getCovStart(), array->covStartX, 1e-9);
        EXPECT_NEAR(graph().getCovStop(), array->covStopX, 1e-9);
        EXPECT_EQ(graph().getCovStartArea(), 0);
        EXPECT_EQ(graph().getCovStopArea(), 0);
        EXPECT_DOUBLE_EQ(graph().getInputLevel(), 6.5);
    }

    array->patchConf = nullptr;
    venue->speakers->clearAll();
    array = nullptr;
    band()->refresh();
    EXPECT_DOUBLE_EQ(graph().getCovStart(), 5.0);
    EXPECT_DOUBLE_EQ(graph().getCovStop(), 90.0);
    EXPECT_EQ(graph().getCovStartArea(), -1);
    EXPECT_EQ(graph().getCovStopArea(), -1);
    EXPECT_DOUBLE_EQ(graph().getInputLevel(), 0.0);
}

// The picture is made by the refresh after the calculation and hangs below the section; memories
// take only the numbers 0 to 2.
TEST_F(Band2D, PictureAfterRefreshAndMemoriesOfExistingNumbers)
{
    band()->calculate();
    EXPECT_EQ(band()->graphTexture, nullptr);
    manager().showAverageGraph();
    ASSERT_NE(band()->graphTexture, nullptr);
    EXPECT_NE(SplDistribution2DBase::avrSplAObj, nullptr);
    band()->showMem(3);
    band()->showMem(-1);
    band()->storeGraphInMemory(3);
    EXPECT_EQ(graph().shownMemory(), -1);
    for (int m = 0; m < 3; ++m)
        EXPECT_FALSE(graph().memoryHasData(m));
    band()->storeGraphInMemory(1);
    EXPECT_TRUE(graph().memoryHasData(1));
    band()->showMem(1);
    EXPECT_EQ(graph().shownMemory(), 1);
    EXPECT_EQ(manager().getShownGraphMinAmpl(), manager().getMinAmpl());
    band()->clearMemory(1);
    EXPECT_FALSE(graph().memoryHasData(1));
    EXPECT_EQ(manager().getShownGraphMinAmpl(), -1);
}

struct RefusalCase {
    const char* name;
    bool threeD;
    bool cancel;
};

const RefusalCase refusalCases[] = {
    {"Cancel2D", false, true},
    {"Failure2D", false, false},
    {"Cancel3D", true, true},
    {"Failure3D", true, false},
};

class BandStopped : public FlatSourceScene, public ::testing::WithParamInterface<RefusalCase> {};

// A cancel during the second of three areas, or a failure there, must leave no current band
// average anywhere, close the window, and report only the failure, with its message.
TEST_P(BandStopped, LeavesNoCurrentResult)
{
    if (GetParam().threeD)
        venue->changeTo3DProject();
    addArea(60.0, 0.0, 20.0, 0.0, 0x00ff00u);
    addArea(80.0, 0.0, 20.0, 0.0, 0x00ff00u);
    ASSERT_EQ(areas().size(), 3);
    AverageSplDist& band = *manager().average;
    if (GetParam().cancel) {
        Progress::cancelAtPlane(1);
        EXPECT_NO_THROW(band.calculate());
    } else {
        // The source's data file goes when the second area starts.
        const std::string missing = path("missing.dat");
        auto* ref = static_cast<TestRef*>(source());
        Progress::onProgress = [ref, missing] {
            if (callBacks->analysisCallBacks.activeMajorDiv == 1)
                ref->file = missing;
        };
        try {
            band.calculate();
            FAIL() << "no failure";
        } catch (const RethrowableE& e) {
            EXPECT_NE(std::string(e.what()).find("missing.dat"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(band.lastLevels.empty());
    if (auto* twoD = dynamic_cast<AverageSplDist2D*>(&band)) {
        EXPECT_FALSE(twoD->averageGraph.hasCurrent());
        EXPECT_EQ(twoD->graphTexture, nullptr);
    }
    for (int i = 0; i < areas().size(); ++i)
        EXPECT_FALSE(areas().at(i)->currentAvrSPL.isSet()) << i;
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandStopped, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The power weight of the A curve (IEC 61672) at f.
double aWeight(double f)
{
    const double f2 = f * f;
    const double ra = 12194.0 * 12194.0 * f2 * f2 /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                       (f2 + 12194.0 * 12194.0));
    return ra * ra * std::pow(10.0, 0.2);
}

// A 3D project with the flat source 4 m above the floor and the band's 5 m grid for every analysis.
class Band3D : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->changeTo3DProject();
        manager().setResolution(5.0);
        manager().average->refreshSpkGroupsIndexList();
        manager().normal->refreshSpkGroupsIndexList();
    }
    AverageSplDist& band() { return *manager().average; }
    const SplLevels& bandLevels()
    {
        band().calculate();
        EXPECT_EQ(band().lastLevels.size(), 1u);
        return band().lastLevels.at(0);
    }
};

// A flat band of a flat source is its level at any one frequency; the A curve takes off the band's
// power mean of the A weights. A default band average (code -3) must read flat, not C-weighted.
TEST_F(Band3D, FlatBandIsTheToneAndTheACurveItsMeanWeight)
{
    manager().normal->centreFreqIndexes = {8, 0, 0, 0};
    manager().normal->calculate();
    ASSERT_EQ(manager().normal->lastLevels.size(), 1u);
    const SplLevels tone = manager().normal->lastLevels[0];
    ASSERT_GT(tone.points, 0);

    band().setMinFreq(5);
    band().setMaxFreq(11);
    const SplLevels flat = bandLevels();
    EXPECT_EQ(flat.points, tone.points);
    EXPECT_NEAR(flat.minDb, tone.minDb, 0.1);
    EXPECT_NEAR(flat.maxDb, tone.maxDb, 0.1);
    EXPECT_NEAR(flat.meanDb, tone.meanDb, 0.1);

    // 62.5 .. 250 Hz is two octaves: 73 grid rows, the two edge rows half inside the band.
    int first = 0, last = 0;
    dataProc->getFreqIndexes(62.5, 250.0, first, last);
    ASSERT_EQ(last - first + 1, 73);
    double sum = 0.0, shares = 0.0;
    for (int row = first; row <= last; ++row) {
        const double share = row == first || row == last ? 0.5 : 1.0;
        sum += share * aWeight(Plenaro36CenterFreqTable[row].value);
        shares += share;
    }
    band().setWeightingCurve(DataProc::weightingA);
    const SplLevels a = bandLevels();
    EXPECT_NEAR(a.maxDb - flat.maxDb, 10.0 * std::log10(sum / shares), 0.1);
    EXPECT_NEAR(a.minDb - flat.minDb, 10.0 * std::log10(sum / shares), 0.1);
}

// The 3D band lays its own 5 m grid whatever the resolution of the other analyses, and the areas keep
// the result with its colour scale; memories copy it.
TEST_F(Band3D, FiveMetreGridOnTheAreas)
{
    manager().setResolution(1.0);
    const SplLevels l = bandLevels();
    // 60 x 30 m at 5 m: 14 x 8 points (half a step beyond either side).
    EXPECT_EQ(l.points, 14 * 8);
    AudienceArea* area = areas().at(0);
    ASSERT_TRUE(area->currentAvrSPL.isSet());
    EXPECT_EQ(area->currentAvrSPL.minAmpIndex, manager().getMinAmpl());
    band().storeGraphInMemory(2);
    EXPECT_TRUE(area->memoryAvrSPL3.isSet());
    band().storeGraphInMemory(3);
    band().clearMemory(2);
    EXPECT_FALSE(area->memoryAvrSPL3.isSet());
    band().clearCurrent();
    EXPECT_FALSE(area->currentAvrSPL.isSet());
}

// The element: "WeightingCurve" only in 3D; in 2D the four bounds and the graph's element too. The
// band's edges are not saved. A file without "WeightingCurve" keeps the code and, in 2D, still gives
// the bounds.
TEST_F(Band2D, ElementHoldsTheCodeTheBoundsAndTheGraph)
{
    band()->calculate();
    band()->setWeightingCurve(DataProc::weightingC);
    band()->setMinFreq(7);
    XmlNodePtr node(band()->createXmlNode());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(xmlIsElement(node.get(), "AverageSplDist"));
    EXPECT_EQ(xmlGetIntProp(node.get(), "WeightingCurve"), -1);
    EXPECT_DOUBLE_EQ(xmlGetFloatProp(node.get(), "MaxGraphObjX"), 60.0);
    EXPECT_EQ(XmlString(xmlGetProp(node.get(), reinterpret_cast<const xmlChar*>("MinFreq"))).c_str(), nullptr);
    ASSERT_NE(xmlFirstElement(node.get(), "AverageSpl2DGraph"), nullptr);

    AverageSplDist2D copy(&manager());
    copy.loadFromXml(node.get());
    EXPECT_EQ(copy.getWeightingCurve(), -1);
    EXPECT_EQ(copy.getMinFreq(), 1);
    EXPECT_TRUE(copy.averageGraph.hasCurrent());
    EXPECT_EQ(copy.averageGraph.currentLevels(0), graph().currentLevels(0));

    xmlUnsetProp(node.get(), reinterpret_cast<const xmlChar*>("WeightingCurve"));
    AverageSplDist2D old(&manager());
    old.loadFromXml(node.get());
    EXPECT_EQ(old.getWeightingCurve(), DataProc::weightingFlat);
    EXPECT_DOUBLE_EQ(old.maxGraphObjX, 60.0);

    AverageSplDist3D threeD(&manager());
    XmlNodePtr plain(threeD.createXmlNode());
    EXPECT_EQ(plain->properties->next, nullptr);
    EXPECT_EQ(plain->children, nullptr);
}

} // namespace
} // namespace spl_test
