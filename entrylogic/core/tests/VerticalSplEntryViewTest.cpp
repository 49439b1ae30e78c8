#include "support/AnalysisFixture.h"

#include <entrylogic/SPLGraphEntryView.h>
#include <entrylogic/VerticalSplEntryView.h>

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

class VerticalSplTest : public AnalysisTest {
protected:
    VerticalSplEntryView& v() { return analyses().verticalSplEntryView; }
    NormalVerticalSplDist& normal(int g = 0) { return *venue->speakers->at(g)->normalVerticalSplDist; }
    AnimatedVerticalSplDist& animated(int g = 0) { return *venue->speakers->at(g)->animatedVerticalSplDist; }
    bool hasNormalResult(int g = 0) { return normal(g).currentPlanes[0].texture != nullptr; }
};

// Without a selected group the guarded operations refuse with the bare UserInputE (not wrapped, as
// the host expects of this window), before anything changes.
TEST_F(VerticalSplTest, GuardedOperationsRefuseUnwrappedWithoutASelection)
{
    loadSampleUnselected();
    const int maxBefore = spl().getMaxAmpl();
    const double resBefore = spl().getResolution();
    const std::string refusal = "UserInputE: No speaker array is selected.";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"showNormalGraph", [&] { v().showNormalGraph(); }},
        {"showAnimatedGraph", [&] { v().showAnimatedGraph(); }},
        {"setMaxAmplIndex", [&] { v().setMaxAmplIndex(maxBefore + 1); }},
        {"getMaxAmplIndex", [&] { v().getMaxAmplIndex(); }},
        {"setMinAmplIndex", [&] { v().setMinAmplIndex(1); }},
        {"getMinAmplIndex", [&] { v().getMinAmplIndex(); }},
        {"setResolution", [&] { v().setResolution("abc"); }},
        {"getResolution", [&] { v().getResolution(); }},
        {"setSmoothingIndex", [&] { v().setSmoothingIndex(2); }},
        {"getSmoothingIndex", [&] { v().getSmoothingIndex(); }},
    };
    for (const auto& [name, call] : cases)
        EXPECT_EQ(thrown(call), refusal) << name;
    EXPECT_EQ(spl().getMaxAmpl(), maxBefore);
    EXPECT_EQ(spl().getResolution(), resBefore);
}

// The operations without the guard have no plane to act on without a selection: they change
// nothing, read neutral values and ask nothing.
TEST_F(VerticalSplTest, UnguardedOperationsChangeNothingWithoutASelection)
{
    loadSampleUnselected();
    const std::vector<int> slots = normal().centreFreqIndexes;
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"setFreqIndex", [&] { v().setFreqIndex(0, 3); }},
        {"calculateNormalGraph", [&] { v().calculateNormalGraph(); }},
        {"showFreq", [&] { v().showFreq(2); }},
        {"clearNormalGraph", [&] { v().clearNormalGraph(); }},
        {"setMinFreq", [&] { v().setMinFreq(3); }},
        {"setMaxFreq", [&] { v().setMaxFreq(3); }},
        {"setFreqDist", [&] { v().setFreqDist(3); }},
        {"goToFrame", [&] { v().goToFrame(2); }},
        {"calculateAnimatedGraph", [&] { v().calculateAnimatedGraph(); }},
        {"clearAnimatedGraph", [&] { v().clearAnimatedGraph(); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_EQ(thrown(call), "") << name;
    EXPECT_EQ(normal().centreFreqIndexes, slots);
    EXPECT_EQ(normal().getVisibleFreq(), 0);
    EXPECT_EQ(fired(progressShown), 0);
    EXPECT_TRUE(rec.questions.empty());
    EXPECT_EQ(v().getFreqIndices(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(v().getVisibleFrame(), 0);
    EXPECT_EQ(v().getVisibleFrameFreq(), "");
    EXPECT_EQ(v().getFrameCount(), 0);
}

// The colour scale and the resolution are the venue's: what is set here the SPL window reads.
TEST_F(VerticalSplTest, AmplitudesAndResolutionAreSharedWithTheSplWindow)
{
    loadSample();
    v().setMaxAmplIndex(2);
    v().setMinAmplIndex(6);
    v().setResolution("3");
    std::vector<bool> b1, b2, b3;
    std::string res;
    int maxA = 0, minA = 0, i[9] = {};
    std::vector<int> f;
    analyses().splGraphEntryView.getSpl3DParams(b1, b2, b3, res, maxA, minA, f, i[0], i[1], i[2], i[3], i[4], i[5],
                                                i[6], i[7]);
    EXPECT_EQ(maxA, 2);
    EXPECT_EQ(minA, 6);
    EXPECT_EQ(spl().getResolution(), 3.0);
    EXPECT_EQ(v().getResolution(), NumVal2Str::convDist2Str(3.0));
    EXPECT_EQ(v().getMaxAmplIndex(), 2);
    EXPECT_EQ(v().getMinAmplIndex(), 6);
    // A bad text is the conversion's refusal, wrapped.
    EXPECT_EQ(thrown([&] { v().setResolution("-1"); }).rfind("RethrowableE: ", 0), 0u);
    EXPECT_EQ(spl().getResolution(), 3.0);
}

// With a group selected, a scale row outside its table is refused as the missing selection is (the
// bare UserInputE) and a resolution of 0 with the conversions' wrapper; nothing changes, and the
// project still opens after it is saved.
TEST_F(VerticalSplTest, SettingsNoProjectFileHoldsAreRefused)
{
    loadSample();
    const int maxBefore = spl().getMaxAmpl();
    const int minBefore = spl().getMinAmpl();
    const double resolutionBefore = spl().getResolution();
    EXPECT_EQ(thrown([&] { v().setMaxAmplIndex(9); }), "UserInputE: The maximum amplitude must name a row from 0 to 8, not 9.");
    EXPECT_EQ(thrown([&] { v().setMinAmplIndex(-1); }),
              "UserInputE: The minimum amplitude must name a row from 0 to 12, not -1.");
    EXPECT_EQ(thrown([&] { v().setResolution("0"); }), "RethrowableE: The resolution must be a positive distance.");
    EXPECT_EQ(spl().getMaxAmpl(), maxBefore);
    EXPECT_EQ(spl().getMinAmpl(), minBefore);
    EXPECT_EQ(spl().getResolution(), resolutionBefore);
    const std::string path = ::testing::TempDir() + "vertical-settings-refused.prj";
    msv().saveProject(path);
    EXPECT_EQ(thrown([&] { msv().loadProject(path); }), "");
    std::remove(path.c_str());
}

// Four slots, always; slots outside them change nothing.
TEST_F(VerticalSplTest, FrequencySlotsAreFourAndChecked)
{
    loadSample();
    v().setFreqIndex(3, 11);
    EXPECT_EQ(v().getFreqIndices(), (std::vector<int>{14, 17, 20, 11}));
    const std::vector<int> before = normal().centreFreqIndexes;
    for (int slot : {-1, 4, 99}) {
        v().setFreqIndex(slot, 5);
        v().showFreq(slot);
        EXPECT_EQ(normal().centreFreqIndexes, before) << slot;
        EXPECT_EQ(normal().getVisibleFreq(), 0) << slot;
    }
    v().showFreq(2);
    EXPECT_EQ(normal().getVisibleFreq(), 2);
}

// The selected group's plane is calculated and shown; the clears ask with their own texts and
// Cancel keeps the result.
TEST_F(VerticalSplTest, CalculateAndClearTheSelectedGroupsPlanes)
{
    loadSample();
    v().calculateNormalGraph();
    ASSERT_TRUE(hasNormalResult());
    rec.answer = 0;
    v().clearNormalGraph();
    EXPECT_TRUE(hasNormalResult());
    rec.answer = 1;
    v().clearNormalGraph();
    EXPECT_FALSE(hasNormalResult());

    v().setMinFreq(14);
    v().setMaxFreq(15);
    v().setFreqDist(v().getFreqDist());
    EXPECT_EQ(v().getMinFreq(), 14);
    EXPECT_EQ(v().getMaxFreq(), 15);
    v().calculateAnimatedGraph();
    const int frames = v().getFrameCount();
    ASSERT_GT(frames, 1);
    v().goToFrame(1);
    EXPECT_EQ(v().getVisibleFrame(), 1);
    EXPECT_FALSE(v().getVisibleFrameFreq().empty());
    rec.answer = 0;
    v().clearAnimatedGraph();
    EXPECT_EQ(animated().frames.size(), static_cast<std::size_t>(frames));
    rec.answer = 1;
    v().clearAnimatedGraph();
    EXPECT_TRUE(animated().frames.empty());
    EXPECT_EQ(rec.questions,
              (std::vector<std::string>{
                  "You are about to clear this speakers vertical SPL graph.\n\nDo you want to continue?",
                  "You are about to clear this speakers vertical SPL graph.\n\nDo you want to continue?",
                  "You are about to clear this speakers animated vertical SPL graph.\n\nDo you want to continue?",
                  "You are about to clear this speakers animated vertical SPL graph.\n\nDo you want to continue?"}));
}

// The setters pass every value on, the current one too (no comparison here).
TEST_F(VerticalSplTest, SettersDoNotCompare)
{
    loadSample();
    forget();
    v().setMaxAmplIndex(spl().getMaxAmpl());
    EXPECT_GE(splRefreshes(), 1);
    v().setSmoothingIndex(2);
    EXPECT_EQ(v().getSmoothingIndex(), 2);
}

// Selecting another group makes every call act on that group's planes.
TEST_F(VerticalSplTest, SelectingAnotherGroupSwitchesThePlanes)
{
    loadSample();
    ASSERT_NE(venue->speakers->add("Q4NCSpeakerArray"), nullptr);
    venue->speakers->select(1);
    v().setFreqIndex(0, 5);
    venue->speakers->select(0);
    EXPECT_EQ(v().getFreqIndices()[0], 14);
    venue->speakers->select(1);
    EXPECT_EQ(v().getFreqIndices()[0], 5);
}

} // namespace
} // namespace entry_test

namespace entry_test {
namespace {

// Switching graphs: the normal one takes the animated plane off the scene, the animated one hides
// the normal plane.
TEST_F(VerticalSplTest, SwitchingGraphsTakesTheOtherPlaneOff)
{
    loadSample();
    v().calculateNormalGraph();
    v().setMinFreq(14);
    v().setMaxFreq(15);
    v().calculateAnimatedGraph();
    v().showAnimatedGraph();
    EXPECT_NE(animated().planeObject, nullptr);
    EXPECT_EQ(normal().planeObject, nullptr);
    v().showNormalGraph();
    EXPECT_NE(normal().planeObject, nullptr);
    EXPECT_EQ(animated().planeObject, nullptr);
}

} // namespace
} // namespace entry_test
