#include "PatchConfFixture.h"

#include <modelcore/PatchConf.h>

namespace entry_test {
namespace {

const char* const predefinedQuestion = "By choosing a predefined configuration, the changes made to the patch "
                                       "configuration will be lost. \n\nWould you like to continue?";

// Two groups of a class, the follower taking the master's input level: a replication shows as the
// follower taking the master's choice again.
class ReplicationTest : public PatchConfTest {
protected:
    void link(const char* groupClass)
    {
        follower = addGroup(groupClass);
        master = addGroup(groupClass);
        venue->speakers->linkGrps.inputLinks.link(follower, master);
        ASSERT_EQ(venue->speakers->selected, master);
    }
    // The follower shows a choice the master does not have, until the master is replicated.
    void mark()
    {
        follower->patchConf->setInputLevelChoice(master->patchConf->getInputLevelChoice() == 0 ? 3 : 0);
        talk.clearAll();
    }
    bool replicated() const
    {
        return follower->patchConf->getInputLevelChoice() == master->patchConf->getInputLevelChoice();
    }

    SpeakerGroup* master = nullptr;
    SpeakerGroup* follower = nullptr;
};

// The choice in use changes nothing at all; code 3 makes the configuration in use an "Unnamed"
// user-defined one, and a second code 3 is again the choice in use.
TEST_F(PatchConfTest, ChoiceInUseChangesNothing)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        const Conf before = confState();
        ASSERT_TRUE(before.predefined);
        const int inUse = before.kind == 'N' ? 0 : before.kind == 'B' ? 1 : 2;
        view.choosePatchConf(inUse);
        EXPECT_EQ(talk.names, std::vector<std::string>{});

        view.choosePatchConf(3);
        const Conf made = confState();
        EXPECT_FALSE(made.predefined);
        EXPECT_TRUE(made.modified);
        EXPECT_EQ(made.name, "Unnamed");
        EXPECT_TRUE(talk.questions.empty());
        talk.clearAll();
        view.choosePatchConf(3);
        EXPECT_EQ(talk.names, std::vector<std::string>{});
    }
}

// A user-defined configuration that was saved loses nothing and is left without a question; a modified
// one asks first, and Cancel only shows the panel again.
TEST_F(PatchConfTest, PredefinedKindAsksOnlyForAModifiedConfiguration)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        current()->saveUserDefinedConf("Hall");
        talk.clearAll();
        EXPECT_EQ(refusalOf([&] { view.choosePatchConf(1); }), "");
        EXPECT_TRUE(talk.questions.empty());
        EXPECT_TRUE(confState().predefined);
        EXPECT_EQ(confState().kind, 'B');

        view.choosePatchConf(3);
        talk.clearAll();
        talk.answer = 0;
        view.choosePatchConf(0);
        EXPECT_EQ(talk.questions, std::vector<std::string>{predefinedQuestion});
        EXPECT_EQ(refreshes(), 1);
        EXPECT_FALSE(confState().predefined);
        EXPECT_TRUE(confState().modified);

        talk.clearAll();
        talk.answer = 1;
        EXPECT_EQ(refusalOf([&] { view.choosePatchConf(2); }), "");
        EXPECT_EQ(talk.questions.size(), 1u);
        EXPECT_TRUE(confState().predefined);
        EXPECT_EQ(confState().kind, 'C');
    }
}

// Without the host's question slot the question counts as Cancel.
TEST_F(PatchConfTest, NoQuestionSlotMeansCancel)
{
    addGroup("Q4NCSpeakerArray");
    PatchConfFamilyEntryView& view = *presenterFor("Q4NCArrayPatchConf");
    view.choosePatchConf(3);
    callBacks->showOkCancelMessageSlot = nullptr;
    talk.clearAll();
    view.choosePatchConf(1);
    EXPECT_FALSE(confState().predefined);
    EXPECT_EQ(refreshes(), 1);
}

// Every change reaches the linked groups; a call that changes nothing, a Cancel and a refusal do not.
TEST_F(ReplicationTest, ChangesReachTheLinkedGroups)
{
    for (const auto& [groupClass, confClass] :
         {std::pair{"Q4NCSpeakerArray", "Q4NCArrayPatchConf"}, std::pair{"Q4NStack", "Q4NStackPatchConf"}}) {
        SCOPED_TRACE(confClass);
        link(groupClass);
        PatchConfFamilyEntryView& view = *presenterFor(confClass);
        struct Case {
            const char* name;
            std::function<void()> call;
            bool replicates;
        };
        const Case cases[] = {
            {"kind in use", [&] { view.choosePatchConf(0); }, false},
            {"unknown kind", [&] { view.choosePatchConf(7); }, false},
            {"new kind", [&] { view.choosePatchConf(1); }, true},
            {"module count", [&] { view.choosePatchConfModNo(4); }, true},
            {"module count refused", [&] { view.choosePatchConfModNo(7); }, false},
            {"curvature",
             [&] {
                 try {
                     view.chooseCurveConf(2);
                 } catch (const std::exception&) {
                     // A curvature without a configuration in the data: replicated or not, the same.
                 }
             },
             false},
            {"controllers in use", [&] { view.setControllerNo(current()->getCtrlNo()); }, false},
            {"user-defined", [&] { view.choosePatchConf(3); }, true},
            {"controllers", [&] { view.setControllerNo(current()->getCtrlNo() == 1 ? 2 : 1); }, true},
            {"Cancelled", [&] { view.choosePatchConf(2); }, false},
            {"input level choice",
             [&] { view.setInputLevelChoice(master->patchConf->getInputLevelChoice() == 1 ? 2 : 1); }, true},
            {"input level", [&] { view.setUserDefinedInputLevel("-7.5"); }, true},
            {"same input level", [&] { view.setUserDefinedInputLevel("-7.5"); }, false},
        };
        talk.answer = 0;
        for (const Case& c : cases) {
            mark();
            refusalOf(c.call);
            EXPECT_EQ(replicated(), c.replicates) << c.name;
        }
    }
}

// A configuration the data cannot load is the model's refusal: it reaches the host as the operation's
// own, and the linked groups keep what they had.
TEST_F(ReplicationTest, AFailedLoadIsNotReplicated)
{
    link("Q4NStack");
    PatchConfFamilyEntryView& view = *presenterFor("Q4NStackPatchConf");
    mark();
    const std::string refusal = refusalOf([&] { view.choosePatchConfModNo(16); });
    EXPECT_EQ(refusal, "The requested factory default patch configuraion could not be loaded. Please try a different one.");
    EXPECT_FALSE(replicated());
}

} // namespace
} // namespace entry_test
