#include "support/AnalysisFixture.h"

#include <entrylogic/ProjectProprietiesEntryView.h>

#include <glyphdraw/VenueSubView.h>

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/SpotFreqResponse.h>

#include <acoucalc/DataProc.h>
#include <basetools/SiToImperialConst.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace entry_test {
namespace {

using Pair = std::pair<std::string, std::string>;

class StatusBarTest : public AnalysisTest {
protected:
    struct Bar {
        bool si = false;
        std::string level = "x";
        int safety = -7;
        Pair labels{"l1", "l2"};
        Pair positions{"p1", "p2"};
    };
    Bar bar()
    {
        Bar b;
        msv().getStatusBarParams(b.si, b.level, b.safety, b.labels, b.positions);
        return b;
    }
    PatchConf* currentConf() { return venue->patchConfs->at(venue->patchConfs->getSelectedIndex()); }
};

// The level shows the current configuration's input: none without a configuration, "at limit" for
// the limit choice whatever the level, else the level in dBu.
TEST_F(StatusBarTest, InputLevelFollowsTheCurrentConfiguration)
{
    loadSample();
    PatchConf* conf = currentConf();
    ASSERT_NE(conf, nullptr);
    conf->setInputLevelChoice(2);
    EXPECT_EQ(bar().level, "at limit");
    conf->setInputLevelChoice(1);
    conf->setUserDefinedInputLevel(4.0);
    EXPECT_EQ(bar().level, NumVal2Str::convDbValue2String(conf->getCtrlInputLevel()) + " dBu");
    unselect();
    venue->patchConfs->selected = nullptr;
    EXPECT_EQ(bar().level, "");
    EXPECT_EQ(bar().si, SiToImperialConst::siUnits);
}

// The safety level is the highest of the groups', 0 without groups.
TEST_F(StatusBarTest, SafetyIsTheHighestOfTheGroups)
{
    loadSample();
    ASSERT_NE(venue->speakers->add("Q4NCSpeakerArray"), nullptr);
    int highest = 0;
    for (int i = 0; i < venue->speakers->size(); ++i)
        highest = std::max(highest, venue->speakers->at(i)->getSafetyLavel());
    EXPECT_EQ(bar().safety, highest);
    venue->speakers->clearAll();
    EXPECT_EQ(bar().safety, 0);
}

// Before the pointer was over an orthographic view the labels are empty and the positions are the
// host's; over each view its two world axes are shown.
TEST_F(StatusBarTest, AxisLabelsAndPositionsByTheHoveredView)
{
    loadSample();
    Bar before = bar();
    EXPECT_EQ(before.labels, Pair("", ""));
    EXPECT_EQ(before.positions, Pair("p1", "p2"));
    struct Case {
        const char* name;
        char view;
        VenueSubView* sub;
        Pair labels;
        int first, second;
    };
    const Case cases[] = {{"side", 1, VenueMainView::sideView, {"X: ", "Z: "}, 0, 2},
                          {"stage", 2, VenueMainView::stageView, {"Y: ", "Z: "}, 1, 2},
                          {"top", 3, VenueMainView::topView, {"X: ", "Y: "}, 0, 1}};
    for (const Case& c : cases) {
        view().hoverView = c.view;
        view().hoverX = 3.0;
        view().hoverY = 7.0;
        double w[3] = {3.0, 7.0, 0.0};
        c.sub->transPointToWorld(&w[0], &w[1], &w[2]);
        Bar b = bar();
        EXPECT_EQ(b.labels, c.labels) << c.name;
        EXPECT_EQ(b.positions, Pair(NumVal2Str::convDist2Str(w[c.first]), NumVal2Str::convDist2Str(w[c.second])))
            << c.name;
    }
    view().hoverView = 4;
    Bar b = bar();
    EXPECT_EQ(b.labels, Pair("", ""));
    EXPECT_EQ(b.positions, Pair("p1", "p2"));
}

// The start-up form reads each rectangle's sizes and place; a polygon has none, so its entries stay
// empty; no areas give five empty vectors.
TEST_F(StatusBarTest, StartUpFormReadsTheRectangles)
{
    msv().new2DProject();
    std::vector<std::string> len{"x"}, h, x, z;
    std::vector<bool> seated;
    msv().getStartUpInputFormParams(len, h, x, z, seated);
    const int n = venue->audAreas->size();
    ASSERT_GT(n, 0);
    ASSERT_EQ(len.size(), static_cast<std::size_t>(n));
    for (auto* v : {&h, &x, &z})
        EXPECT_EQ(v->size(), len.size());
    auto* first = dynamic_cast<SimpleAudArea*>(venue->audAreas->at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(len[0], NumVal2Str::convDist2Str(first->getLength()));
    EXPECT_EQ(h[0], NumVal2Str::convDist2Str(first->getHeight()));
    EXPECT_EQ(x[0], NumVal2Str::convDist2Str(first->getX()));
    EXPECT_EQ(z[0], NumVal2Str::convDist2Str(first->getZ()));
    int type = 0;
    double offset = 0.0;
    first->getEarHightPlaneOffset(type, offset);
    EXPECT_EQ(seated[0], type == 1);

    venue->audAreas->addComplex();
    msv().getStartUpInputFormParams(len, h, x, z, seated);
    EXPECT_EQ(len.back(), "");
    EXPECT_FALSE(seated.back());

    venue->audAreas->clearAll();
    msv().getStartUpInputFormParams(len, h, x, z, seated);
    EXPECT_TRUE(len.empty() && h.empty() && x.empty() && z.empty() && seated.empty());
}

class ProjectPropertiesTest : public AnalysisTest {
protected:
    ProjectProprietiesEntryView& v() { return msv().projectProprietiesEntryView; }
    void TearDown() override
    {
        AudienceArea::standingEarHeight = 1.8;
        AudienceArea::sittingEarHeight = 1.4;
        AnalysisTest::TearDown();
    }
};

// An ear height equal to the stored one redraws nothing and asks no repaint; another is stored and
// the views repaint; a text that is no distance is refused.
TEST_F(ProjectPropertiesTest, EarHeightsRedrawOnlyOnAChange)
{
    loadSample();
    struct Case {
        const char* name;
        void (ProjectProprietiesEntryView::*set)(std::string);
        double& height;
    };
    const Case cases[] = {{"standing", &ProjectProprietiesEntryView::setStandingEarHeight,
                           AudienceArea::standingEarHeight},
                          {"sitting", &ProjectProprietiesEntryView::setSittingEarHight, AudienceArea::sittingEarHeight}};
    for (const Case& c : cases) {
        forget();
        (v().*c.set)(NumVal2Str::convDist2Str(c.height));
        EXPECT_EQ(repaints(), 0) << c.name;
        (v().*c.set)("1.25");
        EXPECT_EQ(c.height, 1.25) << c.name;
        EXPECT_GE(repaints(), 1) << c.name;
        for (const char* bad : {"-1", "abc"}) {
            EXPECT_EQ(thrown([&] { (v().*c.set)(bad); }).rfind("RethrowableE: ", 0), 0u) << c.name << bad;
            EXPECT_EQ(c.height, 1.25) << c.name;
        }
    }
    bool si = !SiToImperialConst::siUnits;
    std::string standing, sitting;
    v().getWinParams(si, standing, sitting);
    EXPECT_EQ(si, SiToImperialConst::siUnits);
    EXPECT_EQ(standing, NumVal2Str::convDist2Str(1.25));
    EXPECT_EQ(sitting, NumVal2Str::convDist2Str(1.25));
}

// The units are the main screen view's: the current ones change nothing.
TEST_F(ProjectPropertiesTest, UnitsAreTheMainScreenViews)
{
    loadSample();
    const bool si = SiToImperialConst::siUnits;
    v().useSiUnits(si);
    EXPECT_TRUE(rec.names.empty());
    v().useSiUnits(!si);
    EXPECT_EQ(SiToImperialConst::siUnits, !si);
    v().useSiUnits(si);
}

class AnalysisAggregateTest : public AnalysisTest {};

// The host reaches the six presenters as members in this order.
TEST_F(AnalysisAggregateTest, MembersAreInTheHostsOrder)
{
    AnalysisEntryView& a = analyses();
    const std::vector<const void*> order = {&a.meteoDataEntryView, &a.polarPatternEntryView, &a.splGraphEntryView,
                                            &a.verticalSplEntryView, &a.sfrGraphEntryView, &a.memoryEntryView};
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

// Cancel sets the engine's flag; without an engine it does nothing.
TEST_F(AnalysisAggregateTest, AbortSetsTheEnginesFlag)
{
    ASSERT_NE(dataProc, nullptr);
    dataProc->abortRequested = false;
    analyses().abortAnalysis();
    EXPECT_TRUE(dataProc->abortRequested);
    dataProc->abortRequested = false;
    DataProc* engine = dataProc;
    dataProc = nullptr;
    analyses().abortAnalysis();
    dataProc = engine;
    EXPECT_FALSE(dataProc->abortRequested);
}

// The planes toggle between shown and hidden.
TEST_F(AnalysisAggregateTest, AudienceAreaPlanesToggle)
{
    loadSample();
    const bool shown = venue->audAreas->getVisible();
    analyses().hideShowAudAreaPlanes();
    EXPECT_EQ(venue->audAreas->getVisible(), !shown);
    analyses().hideShowAudAreaPlanes();
    EXPECT_EQ(venue->audAreas->getVisible(), shown);
}

// Every calculation runs inside the host's call, so the Cancel can come only from a progress slot:
// each then ends quietly, the result it had before cleared, its progress window hidden again and
// nothing refused.
TEST_F(AnalysisAggregateTest, EveryCalculationEndsQuietlyOnACancelFromTheProgressSlot)
{
    loadSample();
    AnalysisEntryView& a = analyses();
    a.splGraphEntryView.setMinFreqIndex(14);
    a.splGraphEntryView.setMaxFreqIndex(16);
    a.verticalSplEntryView.setMinFreq(14);
    a.verticalSplEntryView.setMaxFreq(15);
    a.polarPatternEntryView.setMinFreqIndex(14);
    a.polarPatternEntryView.setMaxFreqIndex(16);
    a.sfrGraphEntryView.setDefaultAnalysisPoints();
    SpeakerGroup& g = group();
    struct Case {
        const char* name;
        std::function<void()> calculate;
        std::function<bool()> hasResult;
    };
    const Case cases[] = {
        {"SPL", [&] { a.splGraphEntryView.showGraph(); }, [&] { return !spl().normal->lastLevels.empty(); }},
        {"SPL animation", [&] { a.splGraphEntryView.calcAnim(); },
         [&] { return spl().animation->getAnimationSize() > 0; }},
        {"SPL band average", [&] { a.splGraphEntryView.calculateAverageSpl(); },
         [&] { return !spl().average->lastLevels.empty(); }},
        {"vertical SPL", [&] { a.verticalSplEntryView.calculateNormalGraph(); },
         [&] { return !g.normalVerticalSplDist->lastLevels.empty(); }},
        {"vertical SPL animation", [&] { a.verticalSplEntryView.calculateAnimatedGraph(); },
         // Its frame count is kept after a cancel; the frames themselves go.
         [&] { return !g.animatedVerticalSplDist->frames.empty(); }},
        {"vertical polar pattern", [&] { a.polarPatternEntryView.showVerticalGraph(); },
         [&] { return g.polarPattern->hasData(); }},
        {"horizontal polar animation", [&] { a.polarPatternEntryView.calcHorizontalAnim(); },
         [&] { return g.polarPattern->getAnimationSize() > 0; }},
        {"spot response", [&] { a.sfrGraphEntryView.drawGraph(); },
         [&] { return venue->spotFreqResponse->hasData(); }},
    };
    for (const Case& c : cases) {
        rec.cancelAt = -1;
        c.calculate();
        ASSERT_TRUE(c.hasResult()) << c.name;
        forget();
        rec.cancelAt = 0;
        rec.cancels = 0;
        EXPECT_EQ(thrown(c.calculate), "") << c.name;
        EXPECT_GE(rec.cancels, 1) << c.name;
        EXPECT_FALSE(c.hasResult()) << c.name;
        EXPECT_EQ(fired(progressShown), 1) << c.name;
        EXPECT_EQ(fired(progressHidden), 1) << c.name;
    }
    rec.cancelAt = -1;
    // Nothing is left over: the next calculation runs to its end.
    a.splGraphEntryView.showGraph();
    EXPECT_FALSE(spl().normal->lastLevels.empty());
}

} // namespace
} // namespace entry_test
