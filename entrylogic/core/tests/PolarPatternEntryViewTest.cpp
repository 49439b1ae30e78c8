/*
 * Checks the polar pattern presenter against the pattern of the selected speaker group, in the 2D
 * and the other mode. Setters and commands go through the presenter, and the results are read from
 * the pattern, its drawn graph or the presenter's getters. Exceptions are compared as text with
 * their "RethrowableE: " prefix, and an empty text means that nothing was thrown. The clear
 * commands ask a question first, so the recorder's answer has to be set before they are called.
 */
#include "support/AnalysisFixture.h"

#include <entrylogic/PolarPatternEntryView.h>

#include <modelcore/PolarPattern.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <chartgen/PolarPatternGraph.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

const std::string noSelection = "RethrowableE: No speaker array is selected.";

class PolarPatternTest : public AnalysisTest {
protected:
    PolarPatternEntryView& v() { return analyses().polarPatternEntryView; }
    // Goes through the selected group on each call, so it needs a selection; the tests without one
    // do not use it.
    PolarPattern& pattern() { return *group().polarPattern; }
};

// Every operation of the window needs a selected group; the refusal comes wrapped, and before the
// 2D refusals of the horizontal graph.
TEST_F(PolarPatternTest, EveryOperationRefusesWithoutASelectionFirst)
{
    // The 2D mode alone would make the horizontal graph calls refuse, so getting the selection
    // text for them proves which check runs first.
    new2DWithArray();
    unselect();
    // The distance "abc" is not a number, yet the selection text is expected for it too, so the
    // selection is checked before the text is converted.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"showNormalGraph", [&] { v().showNormalGraph(); }},
        {"showAnimatedGraph", [&] { v().showAnimatedGraph(); }},
        {"setCalcDist", [&] { v().setCalcDist("abc"); }},
        {"setMaxDbIndex", [&] { v().setMaxDbIndex(1); }},
        {"setMinDbIndex", [&] { v().setMinDbIndex(1); }},
        {"setAmplDistIndex", [&] { v().setAmplDistIndex(1); }},
        {"setAngleDistIndex", [&] { v().setAngleDistIndex(1); }},
        {"setFreq1Index", [&] { v().setFreq1Index(1); }},
        {"setFreq4Index", [&] { v().setFreq4Index(1); }},
        {"setSmoothingIndex", [&] { v().setSmoothingIndex(1); }},
        {"showVerticalGraph", [&] { v().showVerticalGraph(); }},
        {"showHorizontalGraph", [&] { v().showHorizontalGraph(); }},
        {"clearVerticalGraph", [&] { v().clearVerticalGraph(); }},
        {"clearHorizontalGraph", [&] { v().clearHorizontalGraph(); }},
        {"setMaxFreqIndex", [&] { v().setMaxFreqIndex(1); }},
        {"setMinFreqIndex", [&] { v().setMinFreqIndex(1); }},
        {"setFreqDistIndex", [&] { v().setFreqDistIndex(1); }},
        {"setNormalize", [&] { v().setNormalize(true); }},
        {"goToFrame", [&] { v().goToFrame(1); }},
        {"calcVerticalAnim", [&] { v().calcVerticalAnim(); }},
        {"calcHorizontalAnim", [&] { v().calcHorizontalAnim(); }},
        {"clearAnimations", [&] { v().clearAnimations(); }},
    };
    for (const auto& [name, call] : cases)
        EXPECT_EQ(thrown(call), noSelection) << name;
    // The clear commands must refuse before they ask, or the user would confirm something that
    // cannot be done.
    EXPECT_TRUE(rec.questions.empty());
    // The five player controls are the exception: without a selection they return quietly instead
    // of refusing.
    for (auto f : {&PolarPatternEntryView::animRew, &PolarPatternEntryView::animStop,
                   &PolarPatternEntryView::animPlay, &PolarPatternEntryView::animPause, &PolarPatternEntryView::animFwd})
        EXPECT_EQ(thrown([&] { (v().*f)(); }), "");
}

// Without a selection the getters leave the host's values as they were.
TEST_F(PolarPatternTest, GettersTouchNothingWithoutASelection)
{
    loadSampleUnselected();
    std::string dist = "x", label = "y";
    // Each output starts with a value that the checks below look for again, so a getter that wrote
    // a default such as 0 would be caught. The two flags start with opposite values for the same
    // reason.
    int a = -7, b = -7, c = -7, d = -7, e = -7, f = -7, g = -7, frame = -7, count = -7;
    bool n = true, shown = false;
    std::vector<int> freqs{9};
    v().getPolarPatternParams(dist, a, b, c, d, n, shown, freqs, e, f, g, frame);
    v().getTrackBarPos(count, label);
    v().getFrameCount(count);
    EXPECT_EQ(dist, "x");
    EXPECT_EQ(label, "y");
    for (int i : {a, b, c, d, e, f, g, frame, count})
        EXPECT_EQ(i, -7);
    EXPECT_TRUE(n);
    EXPECT_FALSE(shown);
    EXPECT_EQ(freqs, std::vector<int>{9});
}

// Only the amplitude and spacing setters refresh the graphs, and only on a change; the others store.
// A refresh is seen in the drawn graph taking up the pattern's settings: the maximum row is changed
// behind the presenter's back first, so only a refresh brings it into the graph.
TEST_F(PolarPatternTest, OnlyTheLookSettersRefreshAndOnlyOnAChange)
{
    loadSample();
    // The graph has to be drawn first, since its maximum is what later shows whether a refresh
    // took place.
    v().showVerticalGraph();
    PolarPattern& p = pattern();
    const PolarPatternGraph& graph = *p.verticalGraph;
    // The setter and getter are wrapped to work on int, so one loop can serve indexes and the
    // normalize flag alike.
    struct Case {
        const char* name;
        std::function<void(int)> set;
        std::function<int()> get;
        int value;
        bool refreshes;
    };
    // Each value must differ from the one in force, or the second set would be no change and the
    // refreshing rows would fail. The setter for slot 1 is read back from index 0. The maximum dB
    // setter is missing because its index serves as the marker.
    const std::vector<Case> cases = {
        {"min dB", [&](int i) { v().setMinDbIndex(i); }, [&] { return p.getAmpMin(); }, 6, true},
        {"ampl lines", [&](int i) { v().setAmplDistIndex(i); }, [&] { return p.getAmpLinesDist(); }, 1, true},
        {"angle lines", [&](int i) { v().setAngleDistIndex(i); }, [&] { return p.getAngLinesDist(); }, 2, true},
        {"smoothing", [&](int i) { v().setSmoothingIndex(i); }, [&] { return p.getSmoothing(); }, 2, false},
        {"max freq", [&](int i) { v().setMaxFreqIndex(i); }, [&] { return p.getMaxFreq(); }, 20, false},
        {"min freq", [&](int i) { v().setMinFreqIndex(i); }, [&] { return p.getMinFreq(); }, 5, false},
        {"freq step", [&](int i) { v().setFreqDistIndex(i); }, [&] { return p.getFreqDist(); }, 2, false},
        {"slot 1", [&](int i) { v().setFreq1Index(i); }, [&] { return p.getCenterFreq(0); }, 9, false},
        {"normalize", [&](int i) { v().setNormalize(i != 0); }, [&] { return int(p.getNormalize()); }, 1, false},
    };
    for (const Case& c : cases) {
        // Puts row 3 into the graph, then moves the index to row 1 without a refresh, so that
        // pattern and graph disagree. Setting the current value again must leave row 3 showing;
        // the new value brings in row 1 only where the setter refreshes.
        p.ampMaxIndex = 3;
        p.refreshGraphs();
        const double shown = graph.getMaxAmpl();
        p.ampMaxIndex = 1;
        // If both rows held the same value, a refresh could not be told from none.
        ASSERT_NE(PPMaxDbTable[1].value, shown);
        c.set(c.get());
        EXPECT_EQ(graph.getMaxAmpl(), shown) << c.name << " unchanged";
        c.set(c.value);
        EXPECT_EQ(c.get(), c.value) << c.name;
        EXPECT_EQ(graph.getMaxAmpl(), c.refreshes ? PPMaxDbTable[1].value : shown) << c.name;
    }
    // Brings the graph in line with row 1 left by the loop, so the step to row 4 is a real change
    // and its refresh is visible.
    p.refreshGraphs();
    v().setMaxDbIndex(4);
    EXPECT_EQ(graph.getMaxAmpl(), PPMaxDbTable[4].value);
    v().setCalcDist("20");
    EXPECT_EQ(p.getCalcDistance(), 20.0);
    // A search limited to position 0 tests for the prefix, so the rest of the message is left
    // open. The refused distance must not replace the 20 stored before.
    EXPECT_EQ(thrown([&] { v().setCalcDist("-3"); }).rfind("RethrowableE: ", 0), 0u);
    EXPECT_EQ(p.getCalcDistance(), 20.0);
}

// Each frequency setter names one slot.
TEST_F(PolarPatternTest, FrequencySettersChangeTheirSlotOnly)
{
    loadSample();
    v().setFreq3Index(11);
    // Slot 3 is index 2 of the array; 14, 17 and 23 are the starting values of the other slots and
    // must survive.
    EXPECT_EQ(std::vector<int>(pattern().centreFreqIndexes, pattern().centreFreqIndexes + 4),
              (std::vector<int>{14, 17, 11, 23}));
    v().setFreq1Index(5);
    v().setFreq2Index(6);
    v().setFreq4Index(8);
    std::string dist;
    int a, b, c, d, e, f, g, h;
    bool n, shown;
    // Ten entries go in and four are expected back, so the getter replaces the list instead of
    // appending to it.
    std::vector<int> freqs(10, 1);
    v().getPolarPatternParams(dist, a, b, c, d, n, shown, freqs, e, f, g, h);
    EXPECT_EQ(freqs, (std::vector<int>{5, 6, 11, 8}));
    // No graph has been drawn in this test, so the flag tells which kind of graph is chosen, not
    // that one holds data.
    EXPECT_TRUE(shown);
    // The distance comes back as formatted text, so the expected value is built with the same
    // conversion rather than written out.
    EXPECT_EQ(dist, NumVal2Str::convDist2Str(pattern().getCalcDistance()));
}

// The 2D refusals of the horizontal graph; the horizontal animation is no such refusal.
TEST_F(PolarPatternTest, HorizontalGraphsAreRefusedInTwoD)
{
    new2DWithArray();
    EXPECT_EQ(thrown([&] { v().showHorizontalGraph(); }),
              "RethrowableE: Horizontal graphs can not be drawn in the 2D mode.");
    // Clearing has a longer text than drawing, so the two refusals are compared separately.
    EXPECT_EQ(thrown([&] { v().clearHorizontalGraph(); }),
              "RethrowableE: Horizontal graphs can not be drawn or cleared in the 2D mode.");
    // The refusal has to come before the confirmation question, so none may be recorded.
    EXPECT_TRUE(rec.questions.empty());
    v().setMinFreqIndex(14);
    v().setMaxFreqIndex(15);
    EXPECT_EQ(thrown([&] { v().calcHorizontalAnim(); }), "");
}

// The normal graphs are drawn in the call; the clears ask with their texts and Cancel keeps them.
TEST_F(PolarPatternTest, DrawAndClearTheGraphs)
{
    loadSample();
    v().showVerticalGraph();
    v().showHorizontalGraph();
    ASSERT_TRUE(pattern().hasData());
    // An answer of 0 stands for Cancel and 1 for going on; it holds for the following questions
    // until it is changed.
    rec.answer = 0;
    v().clearVerticalGraph();
    v().clearHorizontalGraph();
    v().clearAnimations();
    EXPECT_TRUE(pattern().hasData());
    // The exact list also shows that each clear asks once, in the order of the calls, and that the
    // animation has a question of its own.
    EXPECT_EQ(rec.questions, (std::vector<std::string>{
                                 "You are about to clear the vertical polar graph. \n\nDo you want to continue?",
                                 "You are about to clear the horizontal polar graph. \n\nDo you want to continue?",
                                 "You are about to clear the polar graph animation. \n\nDo you want to continue?"}));
    rec.answer = 1;
    v().clearVerticalGraph();
    v().clearHorizontalGraph();
    EXPECT_FALSE(pattern().hasData());
}

// The animation is switched to only when the normal graphs are shown, and back; the track bar shows
// the frame's frequency label, "---" without a frame.
TEST_F(PolarPatternTest, AnimationShowsAndTracksItsFrames)
{
    loadSample();
    int frame = -1, count = -1;
    std::string label;
    v().getTrackBarPos(frame, label);
    EXPECT_EQ(label, "---");
    // The range must be in place before the calculation, because the setters only store it and do
    // not compute frames.
    v().setMinFreqIndex(14);
    v().setMaxFreqIndex(15);
    v().calcVerticalAnim();
    v().getFrameCount(count);
    // Stops the test here if there is no second frame, since goToFrame(1) below relies on one.
    ASSERT_GT(count, 1);
    v().showAnimatedGraph();
    EXPECT_FALSE(pattern().normalGraphISVisible());
    // The second call must not switch back to the normal graphs; it is no toggle.
    v().showAnimatedGraph();
    EXPECT_FALSE(pattern().normalGraphISVisible());
    v().goToFrame(1);
    v().getTrackBarPos(frame, label);
    EXPECT_EQ(frame, 1);
    // The label is looked up by the frequency index of the current frame, not by the frame number
    // 1.
    EXPECT_EQ(label, Plenaro36CenterFreqTable[pattern().getCurrentFrameFreq()].label);
    v().showNormalGraph();
    EXPECT_TRUE(pattern().normalGraphISVisible());
    rec.answer = 1;
    v().clearAnimations();
    // The count is read again through the getter and must be written as 0, unlike without a
    // selection, where it stays untouched.
    v().getFrameCount(count);
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace entry_test
