/*
 * Drives the splay angle operations of the presenters: selecting a cabinet, stepping its angle up
 * or down, and listing the angles as texts. Each call acts on the venue's selected group, so a
 * test adds a group first and then calls the presenter of the same class. What a step changes
 * depends on the cabinet: the top one of a flown array moves the group's tilt, the others move
 * their row in a splay table. The recorder counts the callbacks, so it is cleared after the setup
 * and before the call under test.
 */
#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>

#include <basetools/NumVal2Str.h>

#include <map>
#include <string>
#include <vector>

namespace entry_test {
namespace {

const std::string listSel = "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1";
const std::string splayList = "venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot1";

// The group must be a ground stack or a flown array; each has its own setCabinetsNo, which is
// reached only through the cast.
void setMain(SpeakerGroup* g, int n)
{
    if (auto* s = dynamic_cast<GroundStack*>(g))
        s->setCabinetsNo(n);
    else
        dynamic_cast<FlownSpeakerArray*>(g)->setCabinetsNo(n);
}

class SplayTest : public SpeakerEntryTest {
protected:
    // Manual design is the default because cabinets below a flown array's top step only in that
    // mode. The recorder is cleared again at the end, since the two setters run after addGroup's
    // own clear and may fire slots.
    SpeakerGroup* group(const std::string& cls, int cabinets, bool manual = true)
    {
        SpeakerGroup* g = addGroup(cls);
        setMain(g, cabinets);
        g->setManualDesign(manual);
        host.clear();
        return g;
    }
    // Each call starts from an empty list and from sentinels. A caller passes a pointer only for
    // the values it wants, and a null pointer drops the value.
    std::vector<std::string> list(const std::string& cls, int* selected = nullptr, std::string* tilt = nullptr)
    {
        std::vector<std::string> out;
        int sel = -99999;
        std::string t = "?";
        panelOf(cls).getSplayAngleList(presenterOf(cls), out, sel, t);
        if (selected != nullptr)
            *selected = sel;
        if (tilt != nullptr)
            *tilt = t;
        return out;
    }
};

TEST_F(SplayTest, SelectionOutsideTheGroupIsRefusedOrClamped)
{
    // The texts are compared character for character, so the spelling belongs to the expectation
    // and differs between the classes.
    const std::map<std::string, std::string> refused{
        {"Q4NCSpeakerArray", "The selected cabinet dose not exist."},
        {"Q4NDMixedSpeakerArray", "The selected cabinet does not exist."},
        {"Q4NBDMixedSpeakerArray", "The selected cabinet does not exist."},
        {"Q4NCDSpeakerArray", "The selected cabinet does not exist."},
        {"Q4NCDStack", "The selected cabinet does not exist."},
        {"Q4NCDMixedSpeakerArray", "The selected cabinet dose not exist."},
        {"Q4NStack", "The selected cabinet dose not exist."},
    };
    for (const auto& [cls, text] : refused) {
        SCOPED_TRACE(cls);
        SpeakerGroup* g = group(cls, 2);
        const PanelCalls& c = panelOf(cls);
        // A valid selection comes first, so that the check after the two refusals can show it is
        // still 1 and was not moved or cleared.
        c.selectSplayAng(presenterOf(cls), 1);
        EXPECT_EQ(g->getSelectedCabinetIndex(), 1);
        // Valid indices run from 0 to cabinetsSize() - 1, so the size itself is the first one past
        // the end. It is read from the group and not assumed to be 2.
        EXPECT_EQ(refusal<RethrowableE>([&] { c.selectSplayAng(presenterOf(cls), g->cabinetsSize()); }), text);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.selectSplayAng(presenterOf(cls), -1); }), text);
        EXPECT_EQ(g->getSelectedCabinetIndex(), 1);
        speakers().clearAll();
    }
    // These two classes clamp in place of refusing: with three cabinets -4 selects 0 and 9 selects
    // 2, and no slot fires.
    for (const std::string cls : {"Q4NMDSpeakerArray", "Q4NDSpeakerArray"}) {
        SCOPED_TRACE(cls);
        SpeakerGroup* g = group(cls, 3);
        panelOf(cls).selectSplayAng(presenterOf(cls), -4);
        EXPECT_EQ(g->getSelectedCabinetIndex(), 0);
        panelOf(cls).selectSplayAng(presenterOf(cls), 9);
        EXPECT_EQ(g->getSelectedCabinetIndex(), 2);
        EXPECT_TRUE(host.names.empty());
        speakers().clearAll();
    }
}

// A flown array's top cabinet steps the tilt, the shown one (its sign reversed) in the button's
// direction, in either design mode and without limit.
TEST_F(SplayTest, TheTopCabinetOfAFlownArrayStepsTheTilt)
{
    for (const bool manual : {true, false}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        SpeakerGroup* g = group("Q4NCSpeakerArray", 3, manual);
        const PanelCalls& c = panelOf("Q4NCSpeakerArray");
        c.selectSplayAng(presenterOf("Q4NCSpeakerArray"), 0);
        g->setTilt(-2.0);
        host.clear();
        // One step is 0.25 degrees of shown tilt: up takes the model from -2.0 to -2.25, and the
        // panel then shows 2.25.
        c.incSplayAng(presenterOf("Q4NCSpeakerArray"));
        EXPECT_NEAR(g->getTilt(), -2.25, 1e-9);
        EXPECT_EQ(host.count(listSel), 1);
        EXPECT_EQ(host.count(splayList), 1);
        std::string tilt;
        list("Q4NCSpeakerArray", nullptr, &tilt);
        EXPECT_EQ(tilt, NumVal2Str::convAng2Str(2.25));
        g->setTilt(-2.0);
        host.clear();
        c.decSplayAng(presenterOf("Q4NCSpeakerArray"));
        EXPECT_NEAR(g->getTilt(), -1.75, 1e-9);
        // Stepping down fires the list selection slot twice where stepping up fires it once, while
        // the splay list slot fires once both ways.
        EXPECT_EQ(host.count(listSel), 2);
        EXPECT_EQ(host.count(splayList), 1);
        // Fifty steps from -1.75 must add up to -14.25, so a limit anywhere on the way would fail
        // the check below.
        for (int i = 0; i < 50; ++i)
            c.incSplayAng(presenterOf("Q4NCSpeakerArray"));
        EXPECT_NEAR(g->getTilt(), -1.75 - 50 * 0.25, 1e-9);
        speakers().clearAll();
    }
}

TEST_F(SplayTest, OtherCabinetsStepWithinTheirTableInManualDesign)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerGroup* g = group("Q4NCSpeakerArray", 3);
    // Row 7 is the end of this cabinet's table: a step up leaves the row and fires no splay list
    // slot, and a step down gives row 6.
    g->cabinetAt(2)->setSplayAngleIndex(7);
    c.selectSplayAng(presenterOf("Q4NCSpeakerArray"), 2);
    host.clear();
    c.incSplayAng(presenterOf("Q4NCSpeakerArray"));
    EXPECT_EQ(g->cabinetAt(2)->getSplayAngleIndex(), 7);
    EXPECT_EQ(host.count(splayList), 0);
    c.decSplayAng(presenterOf("Q4NCSpeakerArray"));
    EXPECT_EQ(list("Q4NCSpeakerArray").back(), "6");
    // The recorder was last cleared before the step up, so this count covers both steps and
    // confirms that only the one that moved announced a new list.
    EXPECT_EQ(host.count(splayList), 1);
    EXPECT_GE(host.count(listSel), 1);
    // In automatic design nothing moves.
    g->setManualDesign(false);
    // Read after the change of mode, so that whatever automatic design does to the row is not
    // taken for the effect of the step.
    const int row = g->cabinetAt(2)->getSplayAngleIndex();
    c.decSplayAng(presenterOf("Q4NCSpeakerArray"));
    EXPECT_EQ(g->cabinetAt(2)->getSplayAngleIndex(), row);

    // A stack's top cabinet steps its own splay; the tilt stays.
    SpeakerGroup* stack = group("Q4NCStack", 3);
    // From row 0 a step up must give row 1. The tilt is kept for comparison, because the same call
    // on a flown array's top cabinet would move it.
    stack->cabinetAt(0)->setSplayAngleIndex(0);
    const double tilt = stack->getTilt();
    panelOf("Q4NCStack").selectSplayAng(presenterOf("Q4NCStack"), 0);
    panelOf("Q4NCStack").incSplayAng(presenterOf("Q4NCStack"));
    EXPECT_EQ(stack->cabinetAt(0)->getSplayAngleIndex(), 1);
    EXPECT_EQ(list("Q4NCStack").front(), "1");
    EXPECT_DOUBLE_EQ(stack->getTilt(), tilt);
}

// A step with no cabinet selected: the class's texts; nothing changes and no callback fires.
TEST_F(SplayTest, AStepWithoutSelectedCabinetGetsTheClassTexts)
{
    // Holds only the classes whose text differs from the common one; a class not found here is
    // expected to use the fallback below.
    const std::map<std::string, std::string> stepMessage{
        {"Q4NMDSpeakerArray", "No speaker array module is selected."},
        {"Q4NDSpeakerArray", "No speaker array module is selected."},
        {"Q4NDMixedSpeakerArray", "No speaker array module is selected."},
        {"Q4NBDMixedSpeakerArray", "No speaker array module is selected."},
        {"Q4NStack", "No speaker Stack moduole is selected."},
        {"Q4NBStack", "No speaker Stack moduole is selected."},
    };
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        SpeakerGroup* g = addGroup(c.viewTarget);
        // Clears the selection directly in the model, because a negative index passed to
        // selectSplayAng would be refused or clamped and never leave the group without a cabinet.
        g->selCabinet = nullptr;
        const auto found = stepMessage.find(c.viewTarget);
        const std::string expected =
            found != stepMessage.end() ? found->second : "No speaker array moduole is selected.";
        const double tilt = g->getTilt();
        EXPECT_EQ(refusal<RethrowableE>([&] { c.incSplayAng(presenterOf(c.viewTarget)); }), expected);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.decSplayAng(presenterOf(c.viewTarget)); }), expected);
        EXPECT_NEAR(g->getTilt(), tilt, 1e-9);
        EXPECT_TRUE(host.names.empty());
        speakers().clearAll();
    }
}

TEST_F(SplayTest, TheListAppendsEachCabinetsTextByTheClassRule)
{
    SpeakerGroup* q4nb = group("Q4NBSpeakerArray", 3);
    // Rows are table positions, not angles: in this class's table rows 0, 2 and 4 read "0.5", "2"
    // and "4.5".
    const int rows[] = {0, 2, 4};
    for (int i = 0; i < 3; ++i)
        q4nb->cabinetAt(i)->setSplayAngleIndex(rows[i]);
    // Without a selected cabinet the list is still written in full, and the selected index is
    // given as -1.
    q4nb->selCabinet = nullptr;
    int selected = 0;
    std::string tilt;
    EXPECT_EQ(list("Q4NBSpeakerArray", &selected, &tilt), (std::vector<std::string>{"0.5", "2", "4.5"}));
    EXPECT_EQ(selected, -1);
    q4nb->selectCabinet(2);
    list("Q4NBSpeakerArray", &selected);
    EXPECT_EQ(selected, 2);

    SpeakerGroup* q4nc = group("Q4NCSpeakerArray", 4);
    // The two entries are the caller's; four cabinets are appended after them, which makes six.
    std::vector<std::string> appended{"one", "two"};
    panelOf("Q4NCSpeakerArray").getSplayAngleList(presenterOf("Q4NCSpeakerArray"), appended, selected, tilt);
    ASSERT_EQ(appended.size(), 6u);
    EXPECT_EQ(appended[0], "one");
    // A row the table does not store is shown empty rather than read past the table.
    q4nc->cabinetAt(1)->setSplayAngleIndex(40);
    EXPECT_EQ(list("Q4NCSpeakerArray")[1], "");

    SpeakerGroup* q4nmd = group("Q4NMDSpeakerArray", 3);
    for (int i = 0; i < 3; ++i)
        q4nmd->cabinetAt(i)->setSplayAngleIndex(0);
    q4nmd->setTilt(-5.0);
    // In this class the top cabinet's entry includes the tilt: 20 for row 0 plus the shown tilt of
    // 5 gives 25, while the cabinets below keep their plain 20.
    EXPECT_EQ(list("Q4NMDSpeakerArray", nullptr, &tilt),
              (std::vector<std::string>{NumVal2Str::convAng2Str(25.0), "20", "20"}));
    EXPECT_EQ(tilt, NumVal2Str::convAng2Str(5.0));

    // The mixed and stacked types: each cabinet's own label in the table of its placement.
    for (const std::string cls : {"Q4NCDMixedSpeakerArray", "Q4NMDMixedStack", "Q4NStack"}) {
        SCOPED_TRACE(cls);
        SpeakerGroup* g = addGroup(cls);
        // The expected texts come from the cabinets themselves, so this part checks the order and
        // completeness of the list for whatever cabinets a new group has.
        std::vector<std::string> expected;
        for (int i = 0; i < g->cabinetsSize(); ++i)
            expected.push_back(g->cabinetAt(i)->getSplayAngleLit(-1));
        EXPECT_EQ(list(cls), expected);
    }
    // Without a selection, or with another type's group, nothing is written.
    addGroup("Q4NMSpeakerArray");
    std::vector<std::string> untouched{"kept"};
    selected = 7;
    tilt = "kept";
    // The same three variables go through both calls, the first with another type's group selected
    // and the second with no group at all, so the checks at the end cover both cases.
    panelOf("Q4NCSpeakerArray").getSplayAngleList(presenterOf("Q4NCSpeakerArray"), untouched, selected, tilt);
    speakers().clearAll();
    panelOf("Q4NStack").getSplayAngleList(presenterOf("Q4NStack"), untouched, selected, tilt);
    EXPECT_EQ(untouched, std::vector<std::string>{"kept"});
    EXPECT_EQ(selected, 7);
    EXPECT_EQ(tilt, "kept");
}

} // namespace
} // namespace entry_test
