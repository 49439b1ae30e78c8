/*
 * Checks the relay's contract with the host: member order, silent empty slots, the order of
 * cascades, progress arithmetic and the passing of messages. Slots are plain function pointers, so
 * the handlers used here leave their traces in file-level variables that the tests read back. The
 * fixture installs a new relay as the global before each of its tests and removes it afterwards;
 * one test stands outside the fixture because it needs the global to be null. Expected firings are
 * compared as whole ordered lists, so an extra, missing or swapped call fails.
 */
#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Names of the fired slots in call order, shared by all recorders. The fixture clears it per test;
// a test that checks several calls clears it between them.
std::vector<std::string> fired;

// A slot handler takes no arguments, so the name to record is a template argument, giving each
// name its own function.
template <const char* Name>
void record() { fired.emplace_back(Name); }

// Defines a named character array and a slot pointer to the matching recorder. The array is needed
// because a string literal cannot be a template argument, while an array with static storage can.
#define RECORDER(name) \
    constexpr char name##Name[] = #name; \
    CallBackSlot name = &record<name##Name>;

RECORDER(aSel1) RECORDER(aList) RECORDER(aSel2) RECORDER(aPoint)
RECORDER(sSel1) RECORDER(sSplay1) RECORDER(sSel2) RECORDER(sList) RECORDER(sSplay2)
RECORDER(splRefresh1) RECORDER(splRefresh2) RECORDER(splCount1) RECORDER(splCount2)
RECORDER(sfrRefresh1) RECORDER(sfrRefresh2)
RECORDER(ppRefresh1) RECORDER(ppRefresh2) RECORDER(ppCount1) RECORDER(ppCount2)
RECORDER(metoRefresh1) RECORDER(metoRefresh2)
RECORDER(rigFrame1) RECORDER(rigFrame2) RECORDER(rigDrawing)
RECORDER(pcSel1) RECORDER(pcSel2) RECORDER(mainWin)

int lastProgress = -1;
// Keeps the last percentage. Tests set the variable to -1 beforehand, a value none of them expects
// from a report, to tell "not called" from 0.
void progress(int p) { lastProgress = p; }

std::string lastMessage;
// Returns 7 rather than 1, so a relay that reduced the answer to a plain yes or no would be
// noticed.
int answerYes(std::string text)
{
    lastMessage = text;
    return 7;
}

// Installs a fresh relay as the global one for the duration of a test.
class RelayTest : public ::testing::Test {
protected:
    // The global points at the same object the tests call, so cascades land in the slots filled on
    // this relay.
    void SetUp() override
    {
        relay = std::make_unique<CallBacks>();
        callBacks = relay.get();
        fired.clear();
    }
    // Runs before the fixture, and with it the relay, is destroyed, so the global never points at
    // a deleted object. It also leaves the null that the test without a global depends on.
    void TearDown() override { callBacks = nullptr; }

    // Gives a recorder to each slot that updateAll fires, directly or through a cascade. Others,
    // such as the memory frames and the vertical SPL graph, stay null, so firing them would leave
    // no trace in the list.
    void fillEverySlot()
    {
        auto& aud = relay->venueEntryCallBacks.audAreaCallBacks;
        aud.updateAudAreaSelSlot1 = aSel1;
        aud.updateAudAreaListSlot = aList;
        aud.updateAudAreaSelSlot2 = aSel2;
        aud.updateAudAreaPointSelSlot = aPoint;
        auto& spk = relay->venueEntryCallBacks.speakerCallBacks;
        spk.updateSpkArrayListSelSlot1 = sSel1;
        spk.updateSplayAngleListSlot1 = sSplay1;
        spk.updateSpkArrayListSelSlot2 = sSel2;
        spk.updateSpkArrayListSlot = sList;
        spk.updateSplayAngleListSlot2 = sSplay2;
        auto& an = relay->analysisCallBacks;
        an.splGraphCallBacks.refreshFrameSlot1 = splRefresh1;
        an.splGraphCallBacks.refreshFrameSlot2 = splRefresh2;
        an.splGraphCallBacks.updateFrameCountSlot1 = splCount1;
        an.splGraphCallBacks.updateFrameCountSlot2 = splCount2;
        an.sfrGraphCallBacks.refreshFrameSlot1 = sfrRefresh1;
        an.sfrGraphCallBacks.refreshFrameSlot2 = sfrRefresh2;
        an.polarPatternCallBacks.refreshFrameSlot1 = ppRefresh1;
        an.polarPatternCallBacks.refreshFrameSlot2 = ppRefresh2;
        an.polarPatternCallBacks.updateFrameCountSlot1 = ppCount1;
        an.polarPatternCallBacks.updateFrameCountSlot2 = ppCount2;
        an.metoDataCallBacks.refreshFrameSlot1 = metoRefresh1;
        an.metoDataCallBacks.refreshFrameSlot2 = metoRefresh2;
        relay->riggingInfoCallBacks.updateFrameSlot1 = rigFrame1;
        relay->riggingInfoCallBacks.updateFrameSlot2 = rigFrame2;
        relay->riggingInfoCallBacks.riggingInfoDrawingSlot = rigDrawing;
        relay->patchConfCallBacks.updatePatchConfSelSlot1 = pcSel1;
        relay->patchConfCallBacks.updatePatchConfSelSlot2 = pcSel2;
        relay->refreshMainWinSlot = mainWin;
    }

    std::unique_ptr<CallBacks> relay;
};

// True when each argument lies at a higher address than the one before it. The arguments are taken
// by reference so that the addresses are those of the real members, and equal addresses count as a
// failure. Only order is checked, not the distance between members.
template <typename... Members>
bool declaredInOrder(const Members&... members)
{
    const std::uintptr_t addresses[] = {reinterpret_cast<std::uintptr_t>(&members)...};
    for (std::size_t i = 1; i < sizeof...(members); ++i)
        if (addresses[i] <= addresses[i - 1])
            return false;
    return true;
}

// The host writes slots straight into the objects, so a reordered member would call the wrong handler.
TEST_F(RelayTest, MembersKeepTheHostsOrder)
{
    CallBacks& c = *relay;
    EXPECT_TRUE(declaredInOrder(c.venueEntryCallBacks, c.patchConfCallBacks, c.analysisCallBacks,
        c.riggingInfoCallBacks, c.patchDiagramCallBacks, c.venueViewCallBacks, c.changeTo2DSlot, c.changeTo3DSlot,
        c.showOkCancelMessageSlot, c.showWarningMessageSlot, c.refreshMainWinSlot, c.refreshStartUpInputFormSlot));
    auto& s = c.venueEntryCallBacks.speakerCallBacks;
    EXPECT_TRUE(declaredInOrder(s.updateSpkArrayListSelSlot1, s.updateSplayAngleListSlot1, s.updateSpkArrayListSelSlot2,
        s.updateSpkArrayListSlot, s.updateSplayAngleListSlot2, s.updateSpkArrayMechParamsSlot));
    auto& a = c.analysisCallBacks;
    EXPECT_TRUE(declaredInOrder(a.memoryCallBacks, a.sfrGraphCallBacks, a.splGraphCallBacks, a.vsplGraphCallBacks,
        a.polarPatternCallBacks, a.metoDataCallBacks, a.showAnalysisProgressWinSlot, a.hideAnalysisProgressWinSlot,
        a.progressSlot, a.minorDivNo, a.majorDivNo, a.activeMinorDiv, a.activeMajorDiv));
    // One graph frame is enough: the three graph classes add no members to the base that declares
    // these slots.
    auto& g = a.vsplGraphCallBacks;
    EXPECT_TRUE(declaredInOrder(g.refreshFrameSlot1, g.refreshFrameSlot2, g.updateFrameCountSlot1,
        g.updateTrackBarPosSlot1, g.updateFrameCountSlot2, g.updateTrackBarPosSlot2));
    auto& v = c.venueViewCallBacks;
    EXPECT_TRUE(declaredInOrder(v.setNeedUpdateSlot, v.resetViewsSlot, v.showColorScaleSlot, v.hideColorScaleSlot));
    // A virtual function would put a hidden pointer into this holder and shift its slots, while
    // the other holders are expected to have one.
    static_assert(!std::is_polymorphic_v<VenueViewCallBacks>);
    static_assert(std::has_virtual_destructor_v<AnalysisCallBacks>);
    // Fixes the counters at four bytes, because a host writing by position depends on their width
    // as well as on their order.
    static_assert(sizeof(AnalysisCallBacks::minorDivNo) == 4);
}

// A host that fills no slot must be able to run the whole system: every firing is skipped.
TEST_F(RelayTest, EmptySlotsDoNothing)
{
    // The global is set here, so this also runs the cascades into holders whose slots are empty.
    relay->updateAll();
    relay->changeTo2D();
    relay->changeTo3D();
    relay->refreshStartUpInputForm();
    relay->venueEntryCallBacks.speakerCallBacks.updateSpkArrayMechParams();
    relay->patchConfCallBacks.showPatchSaveWin();
    relay->patchConfCallBacks.controllerCallBacks.updateGainTrim();
    relay->patchConfCallBacks.patchConnectionCallBacks.updateConnectionWin();
    relay->analysisCallBacks.memoryCallBacks.updateFrame();
    relay->analysisCallBacks.sfrGraphCallBacks.drawMarkRect();
    relay->analysisCallBacks.vsplGraphCallBacks.updateTrackBarPos();
    relay->analysisCallBacks.showAnalysisProgressWin();
    // Returns at the empty progress slot, before the counts, still 0, are looked at.
    relay->analysisCallBacks.setDivisionProgress(0.5);
    relay->patchDiagramCallBacks.cnavasRefresh();
    relay->venueViewCallBacks.resetViews();
    // Without a slot the answer has to be 0, so nothing is confirmed on the host's behalf.
    EXPECT_EQ(relay->showOkCancelMessage("Delete?"), 0);
    EXPECT_EQ(relay->showWarningMessage("Careful"), 0);
    EXPECT_TRUE(fired.empty());
}

// Firing through a relay object before the global is set must not dereference null.
TEST(RelayWithoutGlobal, CascadesSkipTheMissingRelay)
{
    // Uses plain TEST, not the fixture, so this relay exists while the global stays null.
    CallBacks local;
    local.venueEntryCallBacks.audAreaCallBacks.updateAudAreaListSlot = aList;
    fired.clear();
    local.venueEntryCallBacks.audAreaCallBacks.updateAudAreaList();
    // Its own two slots are empty and the rigging cascade is skipped, so it adds nothing to the
    // list.
    local.venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
    EXPECT_EQ(fired, std::vector<std::string>{"aList"});
}

// The cascades reach the other screens in the order the host relies on.
TEST_F(RelayTest, CascadesFireInOrder)
{
    fillEverySlot();
    relay->venueEntryCallBacks.speakerCallBacks.updateSpkArrayList();
    EXPECT_EQ(fired, (std::vector<std::string>{"sList", "splRefresh1", "splRefresh2", "sfrRefresh1", "sfrRefresh2"}));
    fired.clear();
    relay->venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
    // The rigging frames come before the selection slots, the reverse of the list updates, where
    // the own slot fires first.
    EXPECT_EQ(fired, (std::vector<std::string>{"rigFrame1", "rigFrame2", "sSel1", "sSel2"}));
    fired.clear();
    relay->venueEntryCallBacks.audAreaCallBacks.updateAudAreaList();
    EXPECT_EQ(fired, (std::vector<std::string>{"aList", "splRefresh1", "splRefresh2"}));
}

// updateAll refreshes every screen; its cascades make some frames refresh more than once.
TEST_F(RelayTest, UpdateAllRefreshesEveryScreen)
{
    fillEverySlot();
    relay->updateAll();
    // Each row follows one or more calls in updateAll. The SPL refresh pair appears three times:
    // after aList, after sList, and from the direct call after the polar-pattern counts.
    const std::vector<std::string> expected{"mainWin",
        "aList", "splRefresh1", "splRefresh2", "aSel1", "aSel2", "aPoint",
        "sList", "splRefresh1", "splRefresh2", "sfrRefresh1", "sfrRefresh2",
        "rigFrame1", "rigFrame2", "sSel1", "sSel2", "sSplay1", "sSplay2",
        "pcSel1", "pcSel2", "metoRefresh1", "metoRefresh2",
        "ppRefresh1", "ppRefresh2", "ppCount1", "ppCount2",
        "splRefresh1", "splRefresh2", "splCount1", "splCount2",
        "sfrRefresh1", "sfrRefresh2", "rigDrawing", "rigFrame1", "rigFrame2"};
    EXPECT_EQ(fired, expected);
}

// An active division outside the announced counts is ignored, keeping both old values.
TEST_F(RelayTest, ActiveDivisionStaysWithinCounts)
{
    auto& a = relay->analysisCallBacks;
    a.setMajorDivNo(3);
    a.setMinorDivNo(2);
    // The highest pair that counts of 3 and 2 allow, and both values differ from the initial 0, so
    // a wrongly accepted case below would show.
    a.setActiveDiv(2, 1);
    struct Case { const char* name; int major; int minor; };
    // Each case breaks a single bound and keeps the other index valid, so a missing check cannot
    // hide behind another one.
    for (Case c : {Case{"major past end", 3, 0}, Case{"minor past end", 0, 2}, Case{"negative major", -1, 0},
             Case{"negative minor", 0, -1}}) {
        a.setActiveDiv(c.major, c.minor);
        EXPECT_EQ(a.activeMajorDiv, 2) << c.name;
        EXPECT_EQ(a.activeMinorDiv, 1) << c.name;
    }
    // Lowering the count to 1 makes the stored major index 2 out of range, yet it is kept, since
    // only setActiveDiv compares indices with counts.
    a.setMajorDivNo(1);
    EXPECT_EQ(a.activeMajorDiv, 2) << "new counts leave the active division alone";
}

// The percentage is truncated toward zero, not rounded: 300/7 shows as 42.
TEST_F(RelayTest, ProgressTruncatesThePercentage)
{
    auto& a = relay->analysisCallBacks;
    a.progressSlot = progress;
    struct Case { const char* name; int major; int minor; int activeMajor; int activeMinor; double fraction; int percent; };
    // The first case is (2 + 1) / 7 = 42.86 percent, cut to 42. The third is (1 * 4 + 3 + 0.5) / 8
    // = 93.75 percent, where rounding would give 94. The last finishes the final division and must
    // reach exactly 100.
    const Case cases[] = {
        {"worked example", 7, 1, 2, 0, 1.0, 42},
        {"start", 4, 5, 0, 0, 0.0, 0},
        {"within minor divisions", 2, 4, 1, 3, 0.5, 93},
        {"last division done", 2, 2, 1, 1, 1.0, 100},
    };
    for (const Case& c : cases) {
        // The counts go first because setActiveDiv tests against them. In the first case the
        // reverse order would ignore active division 2, and the result would be 14 instead of 42.
        a.setMajorDivNo(c.major);
        a.setMinorDivNo(c.minor);
        a.setActiveDiv(c.activeMajor, c.activeMinor);
        // Reset for each case, so a report that never arrives cannot pass on the value left by the
        // previous one.
        lastProgress = -1;
        a.setDivisionProgress(c.fraction);
        EXPECT_EQ(lastProgress, c.percent) << c.name;
    }
}

// Counts never announced would divide by zero; the host must not receive a garbage percentage.
TEST_F(RelayTest, ProgressWithoutDivisionsReportsNothing)
{
    auto& a = relay->analysisCallBacks;
    // The slot is filled so that the check on the counts, not the one for an empty slot, is what
    // stops the report.
    a.progressSlot = progress;
    lastProgress = -1;
    a.setDivisionProgress(1.0);
    EXPECT_EQ(lastProgress, -1);
}

// Questions reach the host with their text, and its answer comes back unchanged.
TEST_F(RelayTest, QuestionsPassTextAndAnswer)
{
    relay->showOkCancelMessageSlot = answerYes;
    EXPECT_EQ(relay->showOkCancelMessage("Remove the array?"), 7);
    EXPECT_EQ(lastMessage, "Remove the array?");
    // The warning has its own slot, so it is filled and checked separately, with a different text
    // to show that lastMessage was really replaced.
    relay->showWarningMessageSlot = answerYes;
    EXPECT_EQ(relay->showWarningMessage("Unsafe rigging"), 7);
    EXPECT_EQ(lastMessage, "Unsafe rigging");
}

} // namespace
