#include "support/AnalysisFixture.h"

#include <entrylogic/SPLGraphEntryView.h>

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/NormalSplDist.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

class SplGraphTest : public AnalysisTest {
protected:
    SPLGraphEntryView& v() { return analyses().splGraphEntryView; }
    AudienceArea& area(int i = 0) { return *venue->audAreas->at(i); }
    bool hasNormalResult(int slot = 0) { return area().currentSPL[static_cast<std::size_t>(slot)].texture != nullptr; }
};

// Showing the graph that is already shown would redraw for nothing; any other is switched to and
// refreshed once more after the model's own refresh.
TEST_F(SplGraphTest, ShowOperationsActOnlyWhenTheShownGraphChanges)
{
    loadSample();
    struct Case {
        const char* name;
        int code;
        void (SPLGraphEntryView::*show)();
    };
    const Case cases[] = {{"normal", 1, &SPLGraphEntryView::showNormalGraph},
                          {"animation", 2, &SPLGraphEntryView::showAnimatedGraph},
                          {"average", 3, &SPLGraphEntryView::showAverageGraph}};
    for (const Case& c : cases) {
        spl().visibleGraph = c.code;
        forget();
        (v().*c.show)();
        EXPECT_EQ(splRefreshes(), 0) << c.name;
        spl().visibleGraph = c.code == 1 ? 3 : 1;
        (v().*c.show)();
        EXPECT_EQ(spl().getVisibleGraph(), c.code) << c.name;
        EXPECT_EQ(splRefreshes(), 2) << c.name;
    }
}

// The colour-scale setters call the model (which refreshes the graphs) only for a new row.
TEST_F(SplGraphTest, AmplitudeSettersRefreshOnlyOnAChange)
{
    loadSample();
    spl().visibleGraph = 1;
    struct Case {
        const char* name;
        void (SPLGraphEntryView::*set)(int);
        int (SplDistributions::*get)() const;
    };
    const Case cases[] = {{"max", &SPLGraphEntryView::setMaxDbIndex, &SplDistributions::getMaxAmpl},
                          {"min", &SPLGraphEntryView::setMinDbIndex, &SplDistributions::getMinAmpl}};
    for (const Case& c : cases) {
        const int current = (spl().*c.get)();
        forget();
        (v().*c.set)(current);
        EXPECT_EQ(splRefreshes(), 0) << c.name;
        (v().*c.set)(current + 1);
        EXPECT_EQ((spl().*c.get)(), current + 1) << c.name;
        EXPECT_GE(splRefreshes(), 1) << c.name;
    }
}

// Each of the distributions' settings reaches the model; a frame that is shown already fires no
// track-bar update, another frame does.
TEST_F(SplGraphTest, DistributionSettersReachTheModel)
{
    loadSample();
    struct Case {
        const char* name;
        std::function<void(int)> set;
        std::function<int()> get;
        int value;
    };
    const std::vector<Case> cases = {
        {"slot 2", [&](int i) { v().setFreqIndex(2, i); }, [&] { return spl().normal->getCenterFreq(2); }, 11},
        {"smoothing", [&](int i) { v().setSmoothingIndex(i); }, [&] { return spl().normal->getSmoothing(); }, 2},
        {"anim min", [&](int i) { v().setMinFreqIndex(i); }, [&] { return spl().animation->getMinFreq(); }, 5},
        {"anim max", [&](int i) { v().setMaxFreqIndex(i); }, [&] { return spl().animation->getMaxFreq(); }, 20},
        {"anim step", [&](int i) { v().setFreqDistIndex(i); }, [&] { return spl().animation->getFreqDist(); }, 2},
        {"band min", [&](int i) { v().setMinAvrFreq(i); }, [&] { return spl().average->getMinFreq(); }, 4},
        {"band max", [&](int i) { v().setMaxAvrFreq(i); }, [&] { return spl().average->getMaxFreq(); }, 22},
        {"curve", [&](int i) { v().setAvrCCurve(i); }, [&] { return spl().average->getWeightingCurve(); }, -2},
    };
    for (const Case& c : cases) {
        c.set(c.get());
        c.set(c.value);
        EXPECT_EQ(c.get(), c.value) << c.name;
    }
    const std::string trackBar = "analysisCallBacks.splGraphCallBacks.updateTrackBarPosSlot1";
    forget();
    v().goToFrame(spl().animation->getVisibleFrame());
    EXPECT_EQ(fired(trackBar), 0);
    v().goToFrame(spl().animation->getVisibleFrame() + 1);
    EXPECT_EQ(fired(trackBar), 1);
}

// The model keeps four slots and checks none: a slot outside them must change nothing.
TEST_F(SplGraphTest, FrequencySlotsOutsideTheFourChangeNothing)
{
    loadSample();
    const std::vector<int> before = spl().normal->centreFreqIndexes;
    for (int slot : {-1, 4, 1000}) {
        EXPECT_EQ(thrown([&] { v().setFreqIndex(slot, 3); }), "") << slot;
        EXPECT_EQ(spl().normal->centreFreqIndexes, before) << slot;
    }
}

// The areas show one of four slots: another number is refused and the shown slot stays; the slot
// shown already fires nothing.
TEST_F(SplGraphTest, ShowFreqRefusesSlotsOutsideTheFour)
{
    loadSample();
    AudienceArea::visibleFreqIndex = 1;
    for (int slot : {-1, 4}) {
        EXPECT_EQ(thrown([&] { v().showFreq(slot); }), "RethrowableE: The index is out of bounds.") << slot;
        EXPECT_EQ(AudienceArea::visibleFreqIndex, 1);
    }
    forget();
    v().showFreq(1);
    EXPECT_EQ(fired(splRefresh), 0);
    EXPECT_EQ(splRefreshes(), 0);
    v().showFreq(3);
    EXPECT_EQ(AudienceArea::visibleFreqIndex, 3);
    EXPECT_EQ(fired(splRefresh), 1);
    EXPECT_EQ(splRefreshes(), 1);
    AudienceArea::visibleFreqIndex = 0;
}

// A calculation shows its result and resets the views but leaves the shown graph as it was: the
// average stays on screen.
TEST_F(SplGraphTest, ShowGraphCalculatesWithoutSwitchingTheShownGraph)
{
    loadSample();
    spl().visibleGraph = 3;
    v().showGraph();
    EXPECT_TRUE(hasNormalResult());
    EXPECT_EQ(spl().getVisibleGraph(), 3);
    EXPECT_EQ(fired(progressShown), 1);
    EXPECT_EQ(fired(progressHidden), 1);
    EXPECT_TRUE(viewsReset());
    EXPECT_EQ(splRefreshes(), 1);
}

// With nothing to calculate the venue views are still reset and the graphs refreshed. No setter
// takes a resolution of 0 any more; the model's member is written to reach the case.
TEST_F(SplGraphTest, ShowGraphWithNothingToCalculateStillResetsAndRefreshes)
{
    loadSample();
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {{"resolution 0", [&] { spl().resolution = 0.0; }},
                          {"no audience area", [&] {
                              venue->audAreas->select(0);
                              venue->audAreas->remove();
                          }}};
    for (const Case& c : cases) {
        loadSample();
        c.prepare();
        forget();
        v().showGraph();
        EXPECT_TRUE(venue->audAreas->size() == 0 || !hasNormalResult()) << c.name;
        EXPECT_EQ(fired(progressShown), 0) << c.name;
        EXPECT_TRUE(viewsReset()) << c.name;
        EXPECT_EQ(splRefreshes(), 1) << c.name;
    }
}

// A slot holding row 0 takes no part: only the others get a result.
TEST_F(SplGraphTest, SlotHoldingZeroIsSkipped)
{
    loadSample();
    v().setFreqIndex(1, 0);
    v().showGraph();
    EXPECT_TRUE(hasNormalResult(0));
    EXPECT_FALSE(hasNormalResult(1));
    EXPECT_TRUE(hasNormalResult(2));
}

// The animation and the band average are calculated and the views reset, but the graph is not
// refreshed by the presenter.
TEST_F(SplGraphTest, AnimationAndAverageCalculateWithoutTheFinalRefresh)
{
    loadSample();
    struct Case {
        const char* name;
        void (SPLGraphEntryView::*calc)();
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"animation", &SPLGraphEntryView::calcAnim, [&] { return spl().animation->getAnimationSize() > 0; }},
        {"average", &SPLGraphEntryView::calculateAverageSpl, [&] { return area().currentAvrSPL.texture != nullptr; }},
    };
    v().setMinFreqIndex(14);
    v().setMaxFreqIndex(15);
    for (const Case& c : cases) {
        forget();
        (v().*c.calc)();
        EXPECT_TRUE(c.done()) << c.name;
        EXPECT_TRUE(viewsReset()) << c.name;
        EXPECT_EQ(splRefreshes(), 0) << c.name;
    }
}

// Each clear asks its own question first; Cancel keeps the result and refreshes nothing, OK clears
// and refreshes once.
TEST_F(SplGraphTest, ClearsAskFirst)
{
    loadSample();
    v().setMinFreqIndex(14);
    v().setMaxFreqIndex(15);
    struct Case {
        const char* name;
        void (SPLGraphEntryView::*clear)();
        const char* text;
        std::function<bool()> hasResult;
    };
    const Case cases[] = {
        {"normal", &SPLGraphEntryView::clearGraph, "You are about to clear the SPL graphs. \n\nDo you want to continue?",
         [&] { return hasNormalResult(); }},
        {"animation", &SPLGraphEntryView::clearAnimation,
         "You are about to clear the SPL graph animation. \n\nDo you want to continue?",
         [&] { return spl().animation->getAnimationSize() > 0; }},
        {"average", &SPLGraphEntryView::clearAverageSpl,
         "You are about to clear the average SPL graph. \n\nDo you want to continue?",
         [&] { return area().currentAvrSPL.texture != nullptr; }},
    };
    v().showGraph();
    v().calcAnim();
    v().calculateAverageSpl();
    for (const Case& c : cases) {
        ASSERT_TRUE(c.hasResult()) << c.name;
        forget();
        rec.answer = 0;
        (v().*c.clear)();
        EXPECT_EQ(rec.questions, std::vector<std::string>{c.text}) << c.name;
        EXPECT_TRUE(c.hasResult()) << c.name;
        EXPECT_EQ(splRefreshes(), 0) << c.name;
        rec.answer = 1;
        (v().*c.clear)();
        EXPECT_FALSE(c.hasResult()) << c.name;
        EXPECT_EQ(splRefreshes(), 1) << c.name;
    }
}

// A resolution is a distance that is not negative; a bad text is refused and changes nothing.
TEST_F(SplGraphTest, ResolutionIsConvertedAndRefusedWhenItIsNoDistance)
{
    loadSample();
    v().setResolution("2");
    EXPECT_EQ(spl().getResolution(), 2.0);
    for (const char* text : {"-1", "abc", ""}) {
        EXPECT_EQ(thrown([&] { v().setResolution(text); }).rfind("RethrowableE: ", 0), 0u) << text;
        EXPECT_EQ(spl().getResolution(), 2.0) << text;
    }
}

// A scale row outside its table or a resolution of 0 is refused with the model's message and changes
// nothing: each used to be taken, saved, and the saved project refused by its own reader.
TEST_F(SplGraphTest, SettingsNoProjectFileHoldsAreRefused)
{
    loadSample();
    const int maxBefore = spl().getMaxAmpl();
    const int minBefore = spl().getMinAmpl();
    const double resolutionBefore = spl().getResolution();
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { v().setMaxDbIndex(-1); }, "RethrowableE: The maximum amplitude must name a row from 0 to 8, not -1."},
        {[&] { v().setMaxDbIndex(9); }, "RethrowableE: The maximum amplitude must name a row from 0 to 8, not 9."},
        {[&] { v().setMinDbIndex(13); }, "RethrowableE: The minimum amplitude must name a row from 0 to 12, not 13."},
        {[&] { v().setResolution("0"); }, "RethrowableE: The resolution must be a positive distance."},
    };
    for (const auto& [call, refusal] : cases) {
        forget();
        EXPECT_EQ(thrown(call), refusal);
        EXPECT_EQ(splRefreshes(), 0) << refusal;
    }
    EXPECT_EQ(spl().getMaxAmpl(), maxBefore);
    EXPECT_EQ(spl().getMinAmpl(), minBefore);
    EXPECT_EQ(spl().getResolution(), resolutionBefore);
    const std::string path = ::testing::TempDir() + "spl-settings-refused.prj";
    msv().saveProject(path);
    EXPECT_EQ(thrown([&] { msv().loadProject(path); }), "");
    std::remove(path.c_str());
}

// A short list counts the missing flags as false, a long one is cut to the venue's list; nothing
// beyond the host's vector is read.
TEST_F(SplGraphTest, ListsTakeMissingFlagsAsFalse)
{
    new2DWithArray();
    ASSERT_EQ(venue->audAreas->size(), 3);
    struct Case {
        const char* name;
        std::vector<bool> given;
        std::vector<bool> areas;
    };
    const Case cases[] = {{"short", {true}, {true, false, false}},
                          {"empty", {}, {false, false, false}},
                          {"long", {false, true, true, true, true}, {false, true, true}}};
    for (const Case& c : cases) {
        v().setPlaneList(c.given);
        EXPECT_EQ(spl().getAreasList(), c.areas) << c.name;
    }
    const auto groups = static_cast<std::size_t>(venue->speakers->size());
    v().setSpeakerList({});
    EXPECT_EQ(spl().getSpkGroupList(), std::vector<bool>(groups, false));
    v().setSpeakerList(std::vector<bool>(groups + 3, true));
    EXPECT_EQ(spl().getSpkGroupList(), std::vector<bool>(groups, true));
}

// The getter of the other kind of project leaves every output as the host passed it.
TEST_F(SplGraphTest, GettersOfTheOtherKindTouchNothing)
{
    loadSample();
    std::string res = "x";
    int i1 = -7, i2 = -7, i3 = -7, i4 = -7, i5 = -7, i6 = -7, i7 = -7, i8 = -7, i9 = -7, i10 = -7;
    std::vector<int> f{9}, avr{9}, order{9};
    v().getSpl2DParams(res, i1, i2, f, i3, i4, i5, i6, i7, i8, i9, i10, avr, order);
    EXPECT_EQ(res, "x");
    for (int i : {i1, i2, i3, i4, i5, i6, i7, i8, i9, i10})
        EXPECT_EQ(i, -7);
    EXPECT_EQ(f, std::vector<int>{9});
    EXPECT_EQ(order, std::vector<int>{9});

    new2DWithArray();
    std::vector<bool> b1{true}, b2{true}, b3{true};
    i1 = -7;
    v().getSpl3DParams(b1, b2, b3, res, i1, i2, f, i3, i4, i5, i6, i7, i8, i9, i10);
    EXPECT_EQ(res, "x");
    EXPECT_EQ(b1, std::vector<bool>{true});
    EXPECT_EQ(b2, std::vector<bool>{true});
    EXPECT_EQ(f, std::vector<int>{9});
    EXPECT_EQ(i1, -7);
}

// The window reads twelve frequency entries, the four slots first; the normal graph's plane order
// comes as a copy that stays valid after the distribution is replaced.
TEST_F(SplGraphTest, TwoDParametersCarryTwelveFrequenciesAndThePlaneOrder)
{
    new2DWithArray();
    v().reorderPlanesSpl(2, 0, 1);
    std::string res;
    int maxA = 0, minA = 0, slot = 0, smooth = 0, am = 0, aM = 0, as = 0, bm = 0, bM = 0, curve = 0;
    std::vector<int> f(20, 7), avr, order;
    v().getSpl2DParams(res, maxA, minA, f, slot, smooth, am, aM, as, bm, bM, curve, avr, order);
    EXPECT_EQ(f, (std::vector<int>{14, 17, 20, 23, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(avr, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(maxA, spl().getMaxAmpl());
    EXPECT_EQ(minA, spl().getMinAmpl());
    EXPECT_EQ(res, NumVal2Str::convDist2Str(spl().getResolution()));
    v().reorderPlanesAverageSpl(0);
    v().getSpl2DParams(res, maxA, minA, f, slot, smooth, am, aM, as, bm, bM, curve, avr, order);
    EXPECT_EQ(avr, (std::vector<int>{1, 2, 0}));
    msv().new2DProject();
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
}

// In 3D the reorders have no 2D graph to act on: nothing happens, nothing is refreshed.
TEST_F(SplGraphTest, ReordersDoNothingInThreeD)
{
    loadSample();
    forget();
    EXPECT_EQ(thrown([&] { v().reorderPlanesSpl(2, 1, 0); }), "");
    EXPECT_EQ(thrown([&] { v().reorderPlanesAverageSpl(1); }), "");
    EXPECT_EQ(splRefreshes(), 0);
}

// Only an area that can be calculated gets a true flag: a rectangle always, a polygon from three
// points.
TEST_F(SplGraphTest, ThreeDParametersFlagTheAreasThatCanBeCalculated)
{
    loadSample();
    venue->audAreas->addComplex();
    AudienceArea& polygon = area(1);
    while (polygon.pointsSize() < 2)
        polygon.addPoint();
    std::vector<bool> inList, calculable, groups;
    std::string res;
    int i[11] = {};
    std::vector<int> f;
    auto read = [&] {
        v().getSpl3DParams(inList, calculable, groups, res, i[0], i[1], f, i[2], i[3], i[4], i[5], i[6], i[7], i[8],
                           i[9]);
    };
    read();
    EXPECT_EQ(calculable, (std::vector<bool>{true, false}));
    EXPECT_EQ(f.size(), 12u);
    EXPECT_EQ(groups, std::vector<bool>{true});
    polygon.addPoint();
    read();
    EXPECT_EQ(calculable, (std::vector<bool>{true, true}));
}

// The host plays an animation itself: the five player buttons do nothing and throw nothing.
TEST_F(SplGraphTest, PlayerButtonsDoNothing)
{
    loadSample();
    v().calcAnim();
    const int frame = spl().animation->getVisibleFrame();
    forget();
    for (auto f : {&SPLGraphEntryView::animRew, &SPLGraphEntryView::animStop, &SPLGraphEntryView::animPlay,
                   &SPLGraphEntryView::animPause, &SPLGraphEntryView::animFwd})
        EXPECT_EQ(thrown([&] { (v().*f)(); }), "");
    EXPECT_TRUE(rec.names.empty());
    EXPECT_EQ(spl().animation->getVisibleFrame(), frame);
}

// The default resolution comes from the areas' extent, one of the model's three steps, and the
// window is told to show it.
TEST_F(SplGraphTest, DefaultResolutionFollowsTheAreas)
{
    loadSample();
    v().setResolution("3");
    forget();
    v().setDefaultResolution();
    const double r = spl().getResolution();
    EXPECT_TRUE(r == 1.0 || r == 2.0 || r == 4.0) << r;
    EXPECT_EQ(fired(splRefresh), 1);
}

// Before any animation the frame label is empty and the window shows "---".
TEST_F(SplGraphTest, TrackBarLabelBeforeAnyAnimation)
{
    loadSample();
    int frame = -1, count = -1;
    std::string label = "x";
    v().updateTrackBarPos(frame, label);
    v().updateFrameCount(count);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(label, "---");
    EXPECT_EQ(count, 0);
}

// The host's Cancel arrives only from inside a progress slot, while the calculation runs in the
// host's call: the calculation then ends quietly, the result cleared and the window hidden.
TEST_F(SplGraphTest, CancelFromTheProgressWindowEndsQuietly)
{
    loadSample();
    v().showGraph();
    ASSERT_TRUE(hasNormalResult());
    forget();
    rec.cancelAt = 0;
    EXPECT_EQ(thrown([&] { v().showGraph(); }), "");
    EXPECT_GE(rec.cancels, 1);
    EXPECT_FALSE(hasNormalResult());
    EXPECT_TRUE(spl().normal->lastLevels.empty());
    EXPECT_EQ(fired(progressShown), 1);
    EXPECT_EQ(fired(progressHidden), 1);
    EXPECT_TRUE(viewsReset());
    // The next calculation runs again: the flag is the engine's to clear.
    rec.cancelAt = -1;
    v().showGraph();
    EXPECT_TRUE(hasNormalResult());
}

} // namespace
} // namespace entry_test
