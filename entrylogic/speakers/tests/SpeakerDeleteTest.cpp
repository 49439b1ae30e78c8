/*
 * Drives the delete action of the speaker presenters and checks what the user is asked, what the
 * host is told and what is left in the model. A test adds groups through the fixture, sets
 * `host.answer` to stand for the user's reply, calls `deleteSelected` on a presenter, then reads
 * `host.questions`, `host.names` and `speakers()`. Model and host are shared by the passes of a
 * loop, so the looping tests that add groups empty them between cases.
 */
#include "support/SpeakerEntryFixture.h"

#include <modelcore/PatchConf.h>

#include <string>
#include <vector>

namespace entry_test {
namespace {

// Compared character for character, including the blank before each line break. The long form is
// expected when another group follows the input level of the one being deleted, the short form
// otherwise.
const std::string longArray = "You are about to delete a speaker array. \nOther speaker arrays have their input level "
                              "linked to the \nspeaker array which you are about to delete. \n\nDo you want to continue?";
const std::string shortArray = "You are about to delete a speaker array. \n\nDo you want to continue?";
const std::string longStack = "You are about to delete a speaker Stack. \nOther speaker Stacks have their input level "
                              "linked to the \nspeaker Stack which you are about to delete. \n\nDo you want to continue?";
const std::string shortStack = "You are about to delete a speaker Stack. \n\nDo you want to continue?";

// Slot names in the order in which a completed deletion is expected to announce them; a cancelled
// one must produce none of them.
const std::vector<std::string> refreshes{
    "venueViewCallBacks.setNeedUpdateSlot",
    "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSlot",
    "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1",
    "venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot1",
    "patchConfCallBacks.updatePatchConfSelSlot1",
    "analysisCallBacks.polarPatternCallBacks.refreshFrameSlot1",
};

// Both questions in each wording, by class.
TEST_F(SpeakerEntryTest, DeleteQuestionsAreWordedByClass)
{
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        // The cast is to a reference, so a presenter outside the family throws `std::bad_cast` and
        // fails the test instead of yielding a null pointer.
        auto& view = dynamic_cast<SpeakerEntryFamily&>(*presenterOf(c.viewTarget));
        EXPECT_EQ(view.deleteQuestion(true), c.stackWording ? longStack : longArray);
        EXPECT_EQ(view.deleteQuestion(false), c.stackWording ? shortStack : shortArray);
    }
}

// The three sets of texts without a selection; the host receives the message as RethrowableE and
// is asked nothing, whether or not the flag asks for confirmation.
TEST_F(SpeakerEntryTest, DeleteWithoutSelectionRefusesWithTheClassTexts)
{
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        const RefusalTexts& t = c.row->deletion->noSelection;
        // The spelling is part of the expected text: "Attempting" applies only to array-worded
        // classes with `attemptingDelete` set, and stack-worded classes ignore that flag.
        const std::string detail = c.stackWording
            ? "Atempting to delete a speaker Stack while no speaker Stack is selected."
            : std::string(c.attemptingDelete ? "Attempting" : "Atempting") +
                " to delete a speaker array while no speaker array is selected.";
        EXPECT_EQ(t.detail, detail);
        const std::string message = c.stackWording ? "No speaker Stack is selected." : "No speaker array is selected.";
        EXPECT_EQ(t.message, message);
        for (bool confirm : {true, false})
            EXPECT_EQ(refusal<RethrowableE>([&] { presenterOf(c.viewTarget)->deleteSelected(confirm); }), message);
    }
    // Checked once after the loops, so a question or firing from any class, with either flag
    // value, would show up here.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.names.empty());
}

// `linkToSelected` chooses between the group about to be deleted and a bystander as the follower's
// link target; `longQuestion` is the expected outcome.
struct FollowerCase {
    const char* name;
    std::string followerClass;
    int choice;
    bool linkToSelected;
    bool longQuestion;
};

// Only a group of the presenter's class that takes its input level from the selected group (choice
// 3) makes the question warn.
TEST_F(SpeakerEntryTest, DeleteWarnsOfInputLevelFollowersOfItsClass)
{
    // The first row meets all three conditions for the warning. Each later row breaks exactly one
    // of them: the choice, the link target or the follower's class.
    const std::vector<FollowerCase> cases{
        {"follower", "Q4NCSpeakerArray", 3, true, true},
        {"choice 0", "Q4NCSpeakerArray", 0, true, false},
        {"choice 1", "Q4NCSpeakerArray", 1, true, false},
        {"choice 2", "Q4NCSpeakerArray", 2, true, false},
        {"linked elsewhere", "Q4NCSpeakerArray", 3, false, false},
        {"other class", "Q4NMSpeakerArray", 3, true, false},
    };
    for (const FollowerCase& k : cases) {
        SCOPED_TRACE(k.name);
        SpeakerGroup* other = addGroup("Q4NCSpeakerArray", "other");
        SpeakerGroup* follower = addGroup(k.followerClass, "follower");
        // Added last so that it is the selected group, the one `deleteSelected` acts on.
        SpeakerGroup* a = addGroup("Q4NCSpeakerArray", "A");
        follower->patchConf->setInputLevelChoice(k.choice);
        follower->patchConf->setInputLevelLink(k.linkToSelected ? a : other);
        // Emptied after the setup, because `host.names` is compared as a whole below and may hold
        // only what the deletion fired.
        host.clear();
        // 0 answers Cancel, 1 answers OK.
        host.answer = 0;
        presenterOf("Q4NCSpeakerArray")->deleteSelected(true);
        ASSERT_EQ(host.questions.size(), 1u);
        EXPECT_EQ(host.questions[0], k.longQuestion ? longArray : shortArray);
        // Cancel: nothing deleted and nothing refreshed.
        EXPECT_EQ(speakers().size(), 3);
        EXPECT_EQ(speakers().selected, a);
        EXPECT_EQ(host.names, std::vector<std::string>{"showOkCancelMessageSlot"});
        speakers().clearAll();
        host.questions.clear();
    }
}

TEST_F(SpeakerEntryTest, StackPresenterAsksInStackWording)
{
    // B is added last and so is selected, while A takes its level from B. Confirming therefore
    // asks the long question, removes B and leaves A selected.
    SpeakerGroup* a = addGroup("Q4NStack", "A");
    SpeakerGroup* b = addGroup("Q4NStack", "B");
    a->patchConf->setInputLevelChoice(3);
    a->patchConf->setInputLevelLink(b);
    host.answer = 1;
    presenterOf("Q4NStack")->deleteSelected(true);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], longStack);
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected, a);
}

// A host without the question slot counts as Cancel.
TEST_F(SpeakerEntryTest, DeleteWithoutQuestionSlotDeletesNothing)
{
    // Two groups are present, so a deletion that went ahead would show as a size of 1.
    addGroup("Q4NCSpeakerArray");
    addGroup("Q4NCSpeakerArray");
    callBacks->showOkCancelMessageSlot = nullptr;
    presenterOf("Q4NCSpeakerArray")->deleteSelected(true);
    EXPECT_EQ(speakers().size(), 2);
    EXPECT_TRUE(host.names.empty());
}

// Both indices count from zero, but `nextSelected` refers to the list after the removal. Deleting
// index 2 of three selects 1; deleting index 0 selects the new 0, which was index 1 before.
struct RemovalCase {
    const char* name;
    int groups;
    int selectedIndex;
    int nextSelected; // -1: none
};

// OK, or no question at all: the group goes, the one before it (else the new first) is selected, and
// the host is told in the model's order.
TEST_F(SpeakerEntryTest, DeleteSelectsTheNeighbourBefore)
{
    const std::vector<RemovalCase> cases{
        {"first of three", 3, 0, 0}, {"third of three", 3, 2, 1}, {"middle", 3, 1, 0}, {"only", 1, 0, -1}};
    for (bool confirm : {true, false})
        for (const RemovalCase& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (confirm ? " confirmed" : " unasked"));
            std::vector<SpeakerGroup*> groups;
            // Index 1 gets a different class, so in the "middle" case the selected group is not of
            // the presenter's own class.
            for (int i = 0; i < k.groups; ++i)
                groups.push_back(addGroup(i == 1 ? "Q4NMSpeakerArray" : "Q4NCSpeakerArray"));
            speakers().select(k.selectedIndex);
            // Fetched before the deletion and used afterwards only as a value to look up; don't
            // read through it once the group has been deleted.
            SpeakerGroup* doomed = groups[static_cast<std::size_t>(k.selectedIndex)];
            host.clear();
            host.questions.clear();
            host.answer = 1;
            // The presenter deletes whatever class is selected.
            presenterOf("Q4NCSpeakerArray")->deleteSelected(confirm);
            // The answer is OK in both passes, but without confirmation it must never be
            // requested.
            EXPECT_EQ(host.questions.size(), confirm ? 1u : 0u);
            ASSERT_EQ(speakers().size(), k.groups - 1);
            EXPECT_EQ(speakers().getIndexOf(doomed), -1);
            EXPECT_EQ(speakers().getSelectedIndex(), k.nextSelected);
            EXPECT_TRUE(endsWithAnnouncement(host.names, refreshes));
            speakers().clearAll();
        }
}

} // namespace
} // namespace entry_test
