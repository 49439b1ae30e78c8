/*
 * Checks what happens when a user types a cabinet count: which check refuses it, with which exact
 * text, whether the list callback goes out, and which counts the group holds afterwards. A table
 * of CountCase rows drives one parameterised test, which prepares a group on the model, enters the
 * text through the presenter calls of panelOf and compares the result. The remaining tests cover
 * texts that are no integer, the place of the selection guard, replication to geometry followers,
 * and the read-outs. Presenters act on the selected group and the fixture's host records
 * callbacks, so tests reselect the intended group and clear the record before they measure.
 */
#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/OneRackPatchConf.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace entry_test {
namespace {

// Callback name looked up in the host's record, to tell refusals that refresh the list from silent
// ones.
const std::string listSel = "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1";

// Refusals are compared character by character, so these must match the presenters' wording to the
// letter. A1 and A2 differ by a single t, and the expectations below depend on which of the two a
// class uses.
const std::string A1 = "Atempting to set an invalid number of cabinets in a speaker array.";
const std::string A2 = "Attempting to set an invalid number of cabinets in a speaker array.";
const std::string A3 = "Atempting to set an invalid number of cabinets in a speaker Stack.";
const std::string A4 = "Atempting to set an invalid number of Q4NCDs in this speaker array.";
const std::string LOW =
    "Too many cabinets! | An array using the low cost Q4NM frame can only support up to 12 cabinets.";
// Already holds both halves, detail and message, so it is compared as it stands and not passed
// through pair.
const std::string noArray = "Atempting to set proprieties of a speaker array while no speaker array is selected. | "
                            "No speaker array is selected.";

// Stands for "the count from before the entry" in the main and down columns; -1 cannot be mistaken
// for a real count.
constexpr int keep = -1;

// Joins the halves in the form in which refusal returns them, so the separator has to stay the
// same.
std::string pair(const std::string& detail, const std::string& message) { return detail + " | " + message; }

// The main run, and the other run of a mixed group.
int mainRun(SpeakerGroup* g) { return g->mainRunCabinets(); }
int downRun(SpeakerGroup* g) { return g->downRunCabinets(); }
// The setup writes to the model directly and so goes past the presenter checks under test.
void setMain(SpeakerGroup* g, int n) { g->setCabinetsNo(n); }
void setDown(SpeakerGroup* g, int n) { g->setDownCabinetsNo(n); }
// The group must be a LiftingBarFlownArray, as the cast gives null for another type; the tests use
// it on Q4NMSpeakerArray and Q4NMDMixedSpeakerArray.
void lowCostFrame(SpeakerGroup* g) { dynamic_cast<LiftingBarFlownArray*>(g)->setGridType('l'); }

// Selects the presenter call that receives the text. A row may name down or ncd only for a class
// whose PanelCalls has that entry.
enum class Entry { cabinets, down, ncd };

// One row of the table: a starting state, one typed entry and the expected outcome. The fields are
// filled by position, so a new field has to go into every row.
struct CountCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::string modelClass;
    // The group's state before the entry; its configuration shared with a second group when paired.
    std::function<void(SpeakerGroup*)> before;
    bool paired;
    Entry entry;
    std::string text;
    // "" when accepted; else "detail | message".
    std::string refusal;
    // Looked at only when a refusal is expected: true asks for exactly one list callback, false
    // for none.
    bool callback;
    // The runs afterwards (a refused entry keeps them).
    int main;
    // Groups without a second run expect 0 here, as in the Q4NC case that accepts 16.
    int down;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountCaseTest : public SpeakerEntryTest, public ::testing::WithParamInterface<CountCase> {};

// The setup runs in a fixed order: the model state first, then the pairing, then the counts to
// compare with, then a cleared callback record. Only after that is the text entered.
TEST_P(CountCaseTest, EntryIsCheckedInTheTypesOrder)
{
    const CountCase& c = GetParam();
    const PanelCalls& calls = panelOf(c.modelClass);
    SpeakerGroup* group = addGroup(c.modelClass);
    ASSERT_NE(group, nullptr);
    // Runs before the pairing, so the configuration is shared by a group that already has its
    // reduced count, such as 3 in the paired Q4NM cases.
    if (c.before)
        c.before(group);
    if (c.paired) {
        // Only the last flag is set: the copy shares the patch configuration and is linked in no
        // other way.
        calls.duplicate(presenterOf(c.modelClass), false, false, false, true);
        auto* one = dynamic_cast<OneRackPatchConf*>(group->patchConf);
        // Without a second group in the configuration the case would go on to test the unpaired
        // limits under a paired name, so it stops here.
        ASSERT_TRUE(one != nullptr && one->secondSpeakerGroup != nullptr);
        // Duplicating leaves the copy selected, and the entry goes to the selected group, so the
        // original has to be selected again.
        speakers().select(speakers().getIndexOf(group));
    }
    // Read after the setup, so keep means the prepared count: in Q4nmPaired5 the main run is set
    // to 3, the entry 5 is refused, and 3 is expected.
    const int mainBefore = mainRun(group), downBefore = downRun(group);
    // Adding, duplicating and selecting may have recorded callbacks of their own; the count below
    // must see those of the entry alone.
    host.clear();
    const auto call = [&] {
        SpeakerEntryViewBase* view = presenterOf(c.modelClass);
        switch (c.entry) {
        case Entry::cabinets: calls.setNoCab(view, c.text); break;
        case Entry::down: calls.setNoDownCab(view, c.text); break;
        case Entry::ncd: calls.setNoNCD(view, c.text); break;
        }
    };
    // An accepted entry is checked by its counts alone; its callbacks are not looked at, so the
    // callback column means nothing in such a row.
    if (c.refusal.empty()) {
        EXPECT_NO_THROW(call());
    } else {
        EXPECT_EQ(refusal<UserInputE>(call), c.refusal);
        EXPECT_EQ(host.count(listSel), c.callback ? 1 : 0);
    }
    // Both runs are compared whichever one was entered, so an entry that spills over into the
    // other run fails too.
    EXPECT_EQ(mainRun(group), c.main == keep ? mainBefore : c.main);
    EXPECT_EQ(downRun(group), c.down == keep ? downBefore : c.down);
}

// The rows sit on the edges of the limits and show which check comes first. In
// Q4NMDMixedSpeakerArray, 16 gets the range text although 16 + 1 would break the total as well,
// while 15 beside two down cabinets passes the range and fails as 17 in total. The total check
// also differs by class: it sends the callback for Q4NMDMixedSpeakerArray, but not for the Q4ND,
// Q4NBD and Q4NCD mixed arrays.
std::vector<CountCase> countCases()
{
    // Makes a setup step that gives the group n down cabinets; n is captured by value because the
    // step runs long after this call has returned.
    const auto down = [](int n) { return [n](SpeakerGroup* g) { setDown(g, n); }; };
    return {
        {"Q4ncZero", "Q4NCSpeakerArray", nullptr, false, Entry::cabinets, "0",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16"), true, keep, keep},
        {"Q4ncSeventeen", "Q4NCSpeakerArray", nullptr, false, Entry::cabinets, "17",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16"), true, keep, keep},
        {"Q4ncSixteen", "Q4NCSpeakerArray", nullptr, false, Entry::cabinets, "16", "", false, 16, 0},
        {"Q4nmLowCostFrame13", "Q4NMSpeakerArray", lowCostFrame, false, Entry::cabinets, "13", LOW, true, 12, 0},
        {"Q4nmLowCostFrame12", "Q4NMSpeakerArray", lowCostFrame, false, Entry::cabinets, "12", "", false, 12, 0},
        {"Q4nmOwnGrid13", "Q4NMSpeakerArray", nullptr, false, Entry::cabinets, "13", "", false, 13, 0},
        {"Q4nmOwnGrid17", "Q4NMSpeakerArray", nullptr, false, Entry::cabinets, "17",
         pair(A1, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 16"), true, keep, keep},
        {"Q4nmPaired5", "Q4NMSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::cabinets, "5",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 4"), true, keep, keep},
        {"Q4nmPaired4", "Q4NMSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::cabinets, "4", "",
         false, 4, 0},
        {"Q4nmdMixedTotal", "Q4NMDMixedSpeakerArray", down(2), false, Entry::cabinets, "15",
         pair(A2, "Invalid number of cabinets. The total number of cabinets in this array cannot exceed 16."), true, keep, keep},
        {"Q4nmdMixedRangeUnpaired", "Q4NMDMixedSpeakerArray", nullptr, false, Entry::cabinets, "16",
         pair(A2, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 15"), true, keep, keep},
        {"Q4nmdMixedRangePaired", "Q4NMDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true,
         Entry::cabinets, "16",
         pair(A1, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 15"), true, keep, keep},
        {"Q4nmdMixedLowCost12", "Q4NMDMixedSpeakerArray", lowCostFrame, false, Entry::cabinets, "12", LOW, true, 12, 1},
        {"Q4nmdMixedLowCost11", "Q4NMDMixedSpeakerArray", lowCostFrame, false, Entry::cabinets, "11", "", false, 11, 1},
        // The frame carries the down cabinets too: 11 + 2 would be 13 on a frame rated for 12.
        {"Q4nmdMixedDownOnLowCost", "Q4NMDMixedSpeakerArray",
         [](SpeakerGroup* g) {
             lowCostFrame(g);
             // With the one down cabinet present this makes 12, just what the frame carries, so
             // the refusal can only come from the second down cabinet.
             setMain(g, 11);
         },
         false, Entry::down, "2", LOW, true, 11, 1},
        {"Q4nmdMixedDownOnLowCostWithin", "Q4NMDMixedSpeakerArray",
         [](SpeakerGroup* g) {
             lowCostFrame(g);
             // The accepted side of the same edge: 10 + 2 fills the frame's 12 exactly.
             setMain(g, 10);
         },
         false, Entry::down, "2", "", false, 10, 2},
        {"Q4nmdMixedDownUnpaired", "Q4NMDMixedSpeakerArray", nullptr, false, Entry::down, "3",
         pair(A2, "Invalid number of cabinets. The number of down fill cabinets must be either 1 or 2"), true, keep, keep},
        {"Q4nmdMixedDownPaired", "Q4NMDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::down,
         "3", pair(A2, "Invalid number of cabinets. The number of cabinets must be either 1 or 2"), true, keep, keep},
        {"Q4nmdMixedDownTotal", "Q4NMDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 15); }, false, Entry::down,
         "2", pair(A2, "Invalid number of cabinets. The total number of cabinets in this array cannot exceed 16."), true,
         15, 1},
        {"Q4ndMixedTotalWithoutCallback", "Q4NDMixedSpeakerArray", down(2), false, Entry::cabinets, "15",
         "The total size of an array cannot exceed 16 cabinets. | Total number of cabinets cannot exceed 16", false, keep, keep},
        {"Q4nbdMixedDownTotal", "Q4NBDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 15); }, false, Entry::down,
         "2", "The total size of this array cannot exceed 16 cabinets. | Total number of cabinets cannot exceed 16.",
         false, 15, 1},
        // The total comes before the range here: 0 passes it and the range refuses.
        {"Q4ndMixedDownRange", "Q4NDMixedSpeakerArray", nullptr, false, Entry::down, "0",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 2."), true, keep, keep},
        {"Q4ncdMixedTotal", "Q4NCDMixedSpeakerArray", down(2), false, Entry::cabinets, "15",
         "Too many cabinets. | This array can hold no more than 16 cabinets in total.", false, keep, keep},
        {"Q4ncdMixedNcd3", "Q4NCDMixedSpeakerArray", down(2), false, Entry::ncd, "3",
         pair(A4, "Invalid number of Q4NCDs. The number of Q4NCDs must be either 1 or 2."), true, keep, keep},
        {"Q4ncdMixedNcdTotal", "Q4NCDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 15); }, false, Entry::ncd,
         "2", "Too many cabinets. | This array can hold no more than 16 cabinets in total.", false, keep, keep},
        {"Q4ncdMixedStackNcd2", "Q4NCDMixedStack", nullptr, false, Entry::ncd, "2",
         pair(A4, "Invalid number of Q4NCDs. The number of Q4NCDs must be 1."), true, keep, keep},
        {"Q4ncdMixedStackTotal", "Q4NCDMixedStack", nullptr, false, Entry::cabinets, "6",
         pair(A1, "Invalid number of cabinets. The number of Q4NCs must be an integer between 1 and 5."), true, keep, keep},
        {"Q4nmdStackRange", "Q4NMDStack", nullptr, false, Entry::cabinets, "4",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3."), true, keep, keep},
        {"Q4nmdStackNoInteger", "Q4NMDStack", nullptr, false, Entry::cabinets, "abc",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3."), false, keep, keep},
        {"Q4nmdMixedStackRange", "Q4NMDMixedStack", [](SpeakerGroup* g) { setMain(g, 4); }, false, Entry::cabinets, "6",
         pair(A2, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 5"), true, keep, keep},
        {"Q4nmdMixedStackPairedDown2", "Q4NMDMixedStack", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::down,
         "2", pair(A2, "Invalid number of cabinets. The number of cabinets must be 1."), true, keep, keep},
        // Kept as it is: the presenter lets 2 pass, which the stack ignores (it takes one down cabinet).
        {"Q4nmdMixedStackUnpairedDown2", "Q4NMDMixedStack", [](SpeakerGroup* g) { setMain(g, 4); }, false, Entry::down,
         "2", "", false, 4, 1},
        {"Q4nStackSeven", "Q4NStack", nullptr, false, Entry::cabinets, "7",
         pair(A3, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6."), true, keep, keep},
        {"Q4ncStackSeven", "Q4NCStack", nullptr, false, Entry::cabinets, "7",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 6"), true, keep, keep},
        {"Q4nmStackSeven", "Q4NMStack", nullptr, false, Entry::cabinets, "7",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6."), true, keep, keep},
        {"Q4ndFive", "Q4NDSpeakerArray", nullptr, false, Entry::cabinets, "5",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 4"), true, keep, keep},
        {"Q4nmdSeven", "Q4NMDSpeakerArray", nullptr, false, Entry::cabinets, "7",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6"), true, keep, keep},
    };
}


// A text that is no integer: the class's parse texts, before any check, without a callback.
TEST_F(SpeakerEntryTest, TextThatIsNoIntegerGetsTheClassParseTexts)
{
    // Shared endings of the expected texts. They are not interchangeable even where the range
    // agrees: M6s ends in a full stop, while the text for Q4NMDSpeakerArray, also 1 to 6, has
    // none.
    const std::string M16 = "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16";
    const std::string M4 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 4";
    const std::string M15 = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 15";
    // Q4NCDMixedSpeakerArray and Q4NCDMixedStack name no range in their main-run parse text.
    const std::string M0 = "Invalid number of cabinets.";
    const std::string M6s = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6.";
    const std::string M3s = "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3.";
    // Keyed by view target and read with at, so a class missing here makes the test fail instead
    // of being skipped.
    const std::map<std::string, std::string> parse{
        {"Q4NCSpeakerArray", pair(A1, M16)},
        {"Q4NMSpeakerArray", pair(A1, M16)},
        {"Q4NSpeakerArray", pair(A1, M16)},
        {"Q4NMDSpeakerArray",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6")},
        {"Q4NDSpeakerArray", pair(A1, M4)},
        {"Q4NMDMixedSpeakerArray", pair(A2, M15)},
        {"Q4NDMixedSpeakerArray", pair(A2, M15)},
        {"Q4NCDSpeakerArray", pair(A1, M4)},
        {"Q4NCDMixedSpeakerArray", pair(A1, M0)},
        {"Q4NBSpeakerArray", pair(A1, M16)},
        {"Q4NBDMixedSpeakerArray", pair(A2, M15)},
        {"Q4NStack", pair(A3, M6s)},
        {"Q4NMStack", pair(A2, M6s)},
        {"Q4NCStack", pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 6")},
        {"Q4NMDStack", pair(A2, M3s)},
        {"Q4NMDMixedStack",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 5")},
        {"Q4NCDStack", pair(A1, M3s)},
        {"Q4NCDMixedStack", pair(A1, M0)},
        {"Q4NBStack", pair(A3, M6s)},
    };
    // Holds just the classes with a second count. Being listed is itself an expectation, compared
    // with the entries each class offers at the end of the loop.
    const std::map<std::string, std::string> parseDown{
        {"Q4NMDMixedSpeakerArray",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be either 1 or 2")},
        {"Q4NDMixedSpeakerArray",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 2.")},
        {"Q4NBDMixedSpeakerArray",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 2.")},
        {"Q4NMDMixedStack", pair(A2, "Invalid number of cabinets. The number of cabinets must be either 1 or 2")},
        {"Q4NCDMixedSpeakerArray", pair(A4, "Invalid number of Q4NCDs. The number of Q4NCDs must be either 1 or 2.")},
        {"Q4NCDMixedStack", pair(A4, "Invalid number of Q4NCDs. The number of Q4NCDs must be 1.")},
    };
    // Fails when a class is added to or dropped from the table, as a reminder that the maps above
    // need the same change.
    ASSERT_EQ(panelClasses().size(), 19u);
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        // With a group of the right class present, the selection guard has nothing to object to
        // and the text is the only reason left to refuse.
        addGroup(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        EXPECT_EQ(refusal<UserInputE>([&] { c.setNoCab(view, "abc"); }), parse.at(c.viewTarget));
        if (c.setNoDownCab) {
            // A digit after a letter does not make the text a number: "x2" must be refused and not
            // read as 2.
            EXPECT_EQ(refusal<UserInputE>([&] { c.setNoDownCab(view, "x2"); }), parseDown.at(c.viewTarget));
        }
        if (c.setNoNCD) {
            EXPECT_EQ(refusal<UserInputE>([&] { c.setNoNCD(view, ""); }), parseDown.at(c.viewTarget));
        }
        // Ties the map to the presenters in both directions: a class with a second count must have
        // a text, and a class without one must not.
        EXPECT_EQ(bool(c.setNoDownCab) || bool(c.setNoNCD), parseDown.count(c.viewTarget) == 1);
        // No callback of any name may be on record, not only the list one. The loop does not clear
        // the record itself, so this covers the classes before as well.
        EXPECT_TRUE(host.names.empty());
        // Takes the group away so that the next class starts from an empty project.
        speakers().clearAll();
    }
}

// The guard runs where the type's order puts it: a range check before it refuses first.
TEST_F(SpeakerEntryTest, TheGuardRunsWhereTheTypesOrderPutsIt)
{
    // Nothing is selected at first. Q4NC checks its range before the guard and Q4NM after it, so
    // the same text, "20", gets a range refusal from one and a missing-selection refusal from the
    // other.
    const PanelCalls& q4nc = panelOf("Q4NCSpeakerArray");
    const PanelCalls& q4nm = panelOf("Q4NMSpeakerArray");
    EXPECT_EQ(refusal<UserInputE>([&] { q4nc.setNoCab(presenterOf("Q4NCSpeakerArray"), "20"); }),
              pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16"));
    // The range refusal sends the list callback even though no group exists.
    EXPECT_EQ(host.count(listSel), 1);
    host.clear();
    // 5 passes the range of 1 to 16, so this time the guard is the one to refuse.
    EXPECT_EQ(refusal<UserInputE>([&] { q4nc.setNoCab(presenterOf("Q4NCSpeakerArray"), "5"); }), noArray);
    EXPECT_EQ(refusal<UserInputE>([&] { q4nm.setNoCab(presenterOf("Q4NMSpeakerArray"), "20"); }), noArray);
    // Covers both guard refusals above: neither sends a callback.
    EXPECT_TRUE(host.names.empty());
    // Now a group is selected, but of the other class, which brings out the guard's second text.
    addGroup("Q4NMSpeakerArray");
    EXPECT_EQ(refusal<UserInputE>([&] { q4nc.setNoCab(presenterOf("Q4NCSpeakerArray"), "5"); }),
              "Atempting to set proprieties of a speaker array while the wrong type of speaker array is selected. | "
              "The wrong type of speaker array is selected.");
    // The Q4NM group still has the 12 cabinets it was added with; the refused 5 did not reach it.
    EXPECT_EQ(speakers().selected->getCabinetsNo(), 12);
}

// The present count changes nothing; a new one reaches the followers of the group's geometry.
TEST_F(SpeakerEntryTest, NewCountIsReplicatedAndThePresentOneChangesNothing)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerGroup* master = addGroup("Q4NCSpeakerArray", "Main");
    // Only the second flag is set, which makes the copy a follower of the master's geometry.
    c.duplicate(presenterOf("Q4NCSpeakerArray"), false, true, false, false);
    SpeakerGroup* follower = speakers().selected;
    // Shows that the duplicate really became the selection; otherwise master and follower would be
    // one group and the checks below would prove nothing.
    ASSERT_NE(follower, master);
    speakers().select(speakers().getIndexOf(master));
    host.clear();
    // A new Q4NC array already has 12 cabinets, so this entry repeats the present count and must
    // not record a single callback.
    c.setNoCab(presenterOf("Q4NCSpeakerArray"), "12");
    EXPECT_TRUE(host.names.empty());
    // A different count, entered on the master alone, has to appear on both groups.
    c.setNoCab(presenterOf("Q4NCSpeakerArray"), "16");
    EXPECT_EQ(master->getCabinetsNo(), 16);
    EXPECT_EQ(follower->getCabinetsNo(), 16);
}

// A follower hanging from the low-cost frame takes no more than the frame's 12 cabinets from its
// master, whatever the master's rigging.
TEST_F(SpeakerEntryTest, ReplicationKeepsAFollowerOnTheLowCostFrameWithinItsRating)
{
    // The list holds plain literals; each pass makes its own string from one, so cls is a copy.
    for (const std::string cls : {"Q4NMSpeakerArray", "Q4NMDMixedSpeakerArray"}) {
        SCOPED_TRACE(cls);
        const PanelCalls& c = panelOf(cls);
        SpeakerGroup* master = addGroup(cls, "Main");
        c.duplicate(presenterOf(cls), false, true, false, false);
        SpeakerGroup* follower = speakers().selected;
        // Put on the follower only, after duplicating, so master and follower differ in rigging
        // and the master may go beyond 12.
        lowCostFrame(follower);
        speakers().select(speakers().getIndexOf(master));
        // Allowed for both classes: 15 alone for the plain array, 15 + 1 = 16 for the mixed one.
        c.setNoCab(presenterOf(cls), "15");
        EXPECT_EQ(mainRun(master), 15);
        // The plain follower ends with 12 + 0 and the mixed one with 11 + 1, so the frame's limit
        // counts both runs.
        EXPECT_EQ(mainRun(follower) + downRun(follower), 12);
        // The shortening must come out of the main run; the down run stays as long as the
        // master's.
        EXPECT_EQ(downRun(follower), downRun(master));
        // Each cabinet keeps its own type's splay row: the down cabinets take the master's down rows.
        if (downRun(master) > 0) {
            // Compares the last cabinet of each group, not equal indexes: with 12 and 16 cabinets
            // these are 11 and 15. Copying rows by index would give the follower's down cabinet
            // the row of one of the master's main cabinets.
            EXPECT_EQ(follower->cabinetAt(follower->cabinetsSize() - 1)->getSplayAngleIndex(),
                      master->cabinetAt(master->cabinetsSize() - 1)->getSplayAngleIndex());
        }
        speakers().clearAll();
    }
}

// The run read-outs and the attenuation switch read the selected group of their class only; the
// switch reaches the model and the followers at every call.
TEST_F(SpeakerEntryTest, RunReadOutsAndAttenuationReadOnlyTheirClass)
{
    for (const PanelCalls& c : panelClasses()) {
        // Only classes with two runs fill this entry; the others have no run read-out to test.
        if (!c.getCabinetsNo)
            continue;
        SCOPED_TRACE(c.viewTarget);
        SpeakerGroup* group = addGroup(c.viewTarget);
        // Start values that no read-out can produce, so a value left untouched can be told from a
        // count of 0.
        int main = -1, down = -1;
        c.getCabinetsNo(presenterOf(c.viewTarget), main);
        c.getDownCabinetsNo(presenterOf(c.viewTarget), down);
        EXPECT_EQ(main, mainRun(group));
        EXPECT_EQ(down, downRun(group));
        // Adds and thereby selects a group of a class other than the one being read; the choice
        // between two types guarantees that they differ.
        addGroup(c.viewTarget == "Q4NCSpeakerArray" ? "Q4NMSpeakerArray" : "Q4NCSpeakerArray");
        main = down = -1;
        c.getCabinetsNo(presenterOf(c.viewTarget), main);
        c.getDownCabinetsNo(presenterOf(c.viewTarget), down);
        // With a foreign group selected the read-outs must leave the caller's values alone,
        // without throwing and without writing 0.
        EXPECT_EQ(main, -1);
        EXPECT_EQ(down, -1);
        speakers().clearAll();
    }
    // Counts the classes that pass the filter, so that the loop cannot succeed by testing nothing.
    int attenuating = 0;
    for (const PanelCalls& c : panelClasses()) {
        if (!c.setAutoAttenuation)
            continue;
        SCOPED_TRACE(c.viewTarget);
        ++attenuating;
        SpeakerGroup* master = addGroup(c.viewTarget, "Main");
        c.duplicate(presenterOf(c.viewTarget), false, true, false, false);
        SpeakerGroup* follower = speakers().selected;
        speakers().select(speakers().getIndexOf(master));
        bool on = true;
        c.getAutoAttenuation(presenterOf(c.viewTarget), on);
        EXPECT_TRUE(on);
        // The second round sets the value that is already there. Unlike a repeated cabinet count,
        // it must still send the list callback.
        for (int i = 0; i < 2; ++i) {
            host.clear();
            c.setAutoAttenuation(presenterOf(c.viewTarget), false);
            c.getAutoAttenuation(presenterOf(c.viewTarget), on);
            EXPECT_FALSE(on);
            // The follower takes the master's geometry, its attenuation with it, at every call.
            EXPECT_GT(host.count(listSel), 0) << "call " << i;
        }
        // The follower was never switched directly, so a false read here has come over from the
        // master.
        speakers().select(speakers().getIndexOf(follower));
        // The assignment gives back on itself, so it is reset to true just before the call and the
        // false expected next must be written by the read-out.
        c.getAutoAttenuation(presenterOf(c.viewTarget), on = true);
        EXPECT_FALSE(on);
        addGroup("Q4NCSpeakerArray");
        // Goes out while the newly added Q4NC array is selected; the master, selected again below,
        // must still read false.
        c.setAutoAttenuation(presenterOf(c.viewTarget), true);
        speakers().select(speakers().getIndexOf(master));
        c.getAutoAttenuation(presenterOf(c.viewTarget), on);
        EXPECT_FALSE(on);
        speakers().clearAll();
    }
    // If a renamed method made the entry disappear from a class, this count would drop and the
    // test would fail.
    EXPECT_EQ(attenuating, 2);
}

// Uses the case names as test names, so a failure points to its row, and GoogleTest rejects two
// rows with the same name.
INSTANTIATE_TEST_SUITE_P(Counts, CountCaseTest, ::testing::ValuesIn(countCases()),
                         [](const ::testing::TestParamInfo<CountCase>& i) { return i.param.name; });

} // namespace
} // namespace entry_test
