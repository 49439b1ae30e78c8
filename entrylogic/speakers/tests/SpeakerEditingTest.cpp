#include "support/SpeakerEntryFixture.h"

#include <entrylogic/VenueEntryView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/LinkGroup.h>
#include <modelcore/PatchConf.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

// A master with a geometry follower whose X has been moved off the master's: a replication puts it back.
class CommonEditingTest : public SpeakerEntryTest {
protected:
    void SetUp() override
    {
        SpeakerEntryTest::SetUp();
        follower = addGroup("Q4NCSpeakerArray", "follower");
        master = addGroup("Q4NCSpeakerArray", "master");
        speakers().linkGrps.geometryLinks.link(follower, master);
        follower->setX(master->getX() + 7.0);
        host.clear();
    }
    bool followerReplicated() const { return follower->getX() == master->getX(); }
    SpeakerEntryViewBase& view() { return *presenterOf("Q4NCSpeakerArray"); }

    SpeakerGroup* follower = nullptr;
    SpeakerGroup* master = nullptr;
};

struct SetterCase {
    const char* name;
    std::function<void(SpeakerEntryViewBase&, const std::string&)> set;
    std::function<double(SpeakerGroup*)> get;
    std::string newText;
    double newValue;
    bool replicates;
};

const std::vector<SetterCase>& setterCases()
{
    static const std::vector<SetterCase> cases{
        {"setX", [](auto& v, auto& t) { v.setX(t); }, [](SpeakerGroup* g) { return g->getX(); }, "3.5", 3.5, true},
        {"setY", [](auto& v, auto& t) { v.setY(t); }, [](SpeakerGroup* g) { return g->getY(); }, "-2.25", -2.25, false},
        {"setZ", [](auto& v, auto& t) { v.setZ(t); }, [](SpeakerGroup* g) { return g->getZ(); }, "9", 9.0, true},
        {"setRotationAng", [](auto& v, auto& t) { v.setRotationAng(t); },
         [](SpeakerGroup* g) { return g->getRotation(); }, "12", 12.0, true},
        {"setTiltAng", [](auto& v, auto& t) { v.setTiltAng(t); }, [](SpeakerGroup* g) { return g->getTilt(); }, "-4",
         -4.0, true},
        {"setCovStart", [](auto& v, auto& t) { v.setCovStart(t); },
         [](SpeakerGroup* g) { return g->getCovStart(); }, "6", 6.0, true},
        {"setCovStop", [](auto& v, auto& t) { v.setCovStop(t); }, [](SpeakerGroup* g) { return g->getCovStop(); },
         "31", 31.0, true},
    };
    return cases;
}

// A new value is set on the selected group; the linked groups follow only for the replicating setters.
TEST_F(CommonEditingTest, SettersChangeTheSelectedGroupAndReplicateByTheTable)
{
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.name);
        // A typed tilt stands on a group designed by hand; in automatic design the aim is the
        // design's (below).
        master->setManualDesign(std::string(c.name) == "setTiltAng");
        follower->setX(master->getX() + 7.0);
        c.set(view(), c.newText);
        // The angles are read back from the group's orientation, to the last bits.
        EXPECT_NEAR(c.get(master), c.newValue, 1e-9);
        EXPECT_EQ(followerReplicated(), c.replicates);
    }
}

// In automatic design the design follows a typed tilt as it follows a move: a flown array, which
// aims itself at the coverage stop, comes back to its aim; a stack that keeps its tilt takes the
// rows its design gives at the new one. Either way the group shows what a reopened project, which
// designs again, shows.
TEST_F(CommonEditingTest, ATypedTiltIsFollowedByTheAutomaticDesign)
{
    ASSERT_FALSE(master->getManualDesign());
    const double aim = master->getTilt();
    view().setTiltAng("-4");
    EXPECT_NEAR(master->getTilt(), aim, 1e-9);
    EXPECT_GT(std::fabs(aim + 4.0), 1.0);
    EXPECT_TRUE(followerReplicated());

    SpeakerGroup* stack = addGroup("Q4NCStack");
    ASSERT_FALSE(stack->getManualDesign());
    SpeakerEntryViewBase& stackView = *presenterOf("Q4NCStack");
    stackView.setTiltAng("-12");
    EXPECT_NEAR(stack->getTilt(), -12.0, 1e-9);
    std::vector<int> rows;
    for (Cabinet* c : stack->cabinets)
        rows.push_back(c->getSplayAngleIndex());
    stack->refresh();
    std::vector<int> redesigned;
    for (Cabinet* c : stack->cabinets)
        redesigned.push_back(c->getSplayAngleIndex());
    EXPECT_EQ(rows, redesigned);
}

// The present value, typed again, changes nothing, tells the host nothing and does not replicate.
TEST_F(CommonEditingTest, TheSameValueChangesNothing)
{
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.name);
        c.set(view(), c.newText);
        // The present value exactly as the group gives it.
        char present[32];
        std::snprintf(present, sizeof present, "%.17g", c.get(master));
        const double before = c.get(master);
        follower->setX(master->getX() + 7.0);
        host.clear();
        c.set(view(), present);
        EXPECT_EQ(c.get(master), before);
        EXPECT_FALSE(followerReplicated());
        EXPECT_TRUE(host.names.empty());
    }
    view().setName("master");
    EXPECT_TRUE(host.names.empty());
}

// A text that is no distance or angle ends the setter with the conversion's message; nothing moves.
TEST_F(CommonEditingTest, AnUnreadableTextChangesNothing)
{
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.name);
        const double before = c.get(master);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.set(view(), "abc"); }), "\"abc\" is not a number.");
        EXPECT_EQ(c.get(master), before);
        EXPECT_FALSE(followerReplicated());
    }
}

TEST_F(CommonEditingTest, SettersWithoutSelectionRefuse)
{
    speakers().select(-1);
    speakers().selected = nullptr;
    for (const SetterCase& c : setterCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.set(view(), c.newText); }), "No speaker array is selected.");
    }
    EXPECT_EQ(refusal<RethrowableE>([&] { view().setName("x"); }), "No speaker array is selected.");
    EXPECT_EQ(refusal<RethrowableE>([&] { views().setName("x"); }), "No speaker array is selected.");
}

// In a 2D project setY refuses first, even without a selection.
TEST_F(CommonEditingTest, SetYRefusesIn2DBeforeTheSelectionTest)
{
    const std::string twoD = "Unable to change the Y coordinate of a speaker array while the program is in 2D mode.";
    venue->is2D = true;
    const double y = master->getY();
    EXPECT_EQ(refusal<RethrowableE>([&] { view().setY("4"); }), twoD);
    EXPECT_EQ(master->getY(), y);
    speakers().selected = nullptr;
    EXPECT_EQ(refusal<RethrowableE>([&] { view().setY("4"); }), twoD);
}

// Names are compared as they are: an empty or repeated name is accepted; no replication.
TEST_F(CommonEditingTest, SetNameComparesTheTextExactly)
{
    for (const std::string name : {"master ", "", "follower"}) {
        view().setName(name);
        EXPECT_EQ(master->getName(), name);
    }
    views().setName("through the dispatcher");
    EXPECT_EQ(master->getName(), "through the dispatcher");
    EXPECT_FALSE(followerReplicated());
}

// Editing a follower: the master's geometry comes back at once.
TEST_F(CommonEditingTest, AFollowerTakesTheMastersGeometryAgain)
{
    speakers().select(speakers().getIndexOf(follower));
    view().setZ("11");
    EXPECT_EQ(follower->getZ(), master->getZ());
    EXPECT_TRUE(followerReplicated());
}

struct LinkageCase {
    const char* name;
    bool input, geometry, patchConf;
};

TEST_F(CommonEditingTest, GetParamLinkageTellsTheKindsOfLinks)
{
    bool input = true, geometry = false, patchConf = true;
    speakers().selected = nullptr;
    view().getParamLinkage(input, geometry, patchConf);
    EXPECT_TRUE(input && !geometry && patchConf);

    const std::vector<LinkageCase> cases{
        {"none", false, false, false}, {"input", true, false, false}, {"geometry", false, true, false},
        {"patch", false, false, true}, {"all", true, true, true}};
    for (const LinkageCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpeakerGroup* a = addGroup("Q4NMSpeakerArray");
        SpeakerGroup* b = addGroup("Q4NMSpeakerArray");
        if (c.input)
            speakers().linkGrps.inputLinks.link(a, b);
        if (c.geometry)
            speakers().linkGrps.geometryLinks.link(a, b);
        if (c.patchConf)
            speakers().linkGrps.patchConfLinks.link(a, b);
        input = !c.input, geometry = !c.geometry, patchConf = !c.patchConf;
        view().getParamLinkage(input, geometry, patchConf);
        EXPECT_EQ(input, c.input);
        EXPECT_EQ(geometry, c.geometry);
        EXPECT_EQ(patchConf, c.patchConf);
    }
}

// The origin moves by the three distances; an unreadable one moves nothing, and so does one that
// would take a group or an area beyond the distance range, where the saved project could not open.
TEST_F(CommonEditingTest, OffsetOriginByReadsAllThreeBeforeMoving)
{
    VenueEntryView& venueEntry = msv().venueEntryView;
    const double x = master->getX(), y = master->getY(), z = master->getZ();
    EXPECT_EQ(refusal<RethrowableE>([&] { venueEntry.offsetOriginBy("1", "2", "zz"); }), "\"zz\" is not a number.");
    EXPECT_EQ(master->getX(), x);
    EXPECT_EQ(master->getY(), y);
    EXPECT_EQ(master->getZ(), z);
    const double areaZ = venue->audAreas->at(0)->getZ();
    EXPECT_EQ(refusal<RethrowableE>([&] { venueEntry.offsetOriginBy("0", "0", "-99999"); }),
              "The origin can not move so far: the audience area \"New area\" would lie more than 100 km from it.");
    EXPECT_EQ(master->getZ(), z);
    EXPECT_EQ(follower->getZ(), z);
    EXPECT_EQ(venue->audAreas->at(0)->getZ(), areaZ);
    venueEntry.offsetOriginBy("1", "2", "3");
    EXPECT_NE(master->getX(), x);
    EXPECT_NEAR(std::abs(master->getX() - x), 1.0, 1e-9);
    EXPECT_NEAR(std::abs(master->getY() - y), 2.0, 1e-9);
    EXPECT_NEAR(std::abs(master->getZ() - z), 3.0, 1e-9);
}

// The dispatcher's list, selection and no-op operations --------------------------------------

TEST_F(SpeakerEntryTest, ListAndSelectionReadOuts)
{
    std::vector<std::string> names{"stale", "entries", "here"};
    views().getSpkArrayList(names);
    EXPECT_TRUE(names.empty());
    int index = 42;
    std::string name = "unchanged";
    views().getSpkArrayListSel(index, name);
    EXPECT_EQ(index, 42);
    EXPECT_EQ(name, "unchanged");

    addGroup("Q4NCSpeakerArray", "one");
    addGroup("Q4NStack", "two");
    views().getSpkArrayList(names);
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
    views().getSpkArrayListSel(index, name);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(name, "two");
    std::string type;
    views().getSelectedType(type);
    EXPECT_EQ(type, "Q4NStack");
}

TEST_F(SpeakerEntryTest, SelectIsANoOpOnTheSelectedIndex)
{
    addGroup("Q4NCSpeakerArray");
    addGroup("Q4NCSpeakerArray");
    views().select(1);
    EXPECT_TRUE(host.names.empty());
    views().select(0);
    EXPECT_EQ(speakers().getSelectedIndex(), 0);
    EXPECT_FALSE(host.names.empty());
}

TEST_F(SpeakerEntryTest, DispatcherDeleteLeavesTheLastGroup)
{
    EXPECT_EQ(refusal<RethrowableE>([&] { views().deleteSelected(); }), "No speaker array is selected.");
    addGroup("Q4NStack");
    host.answer = 1;
    views().deleteSelected();
    EXPECT_EQ(speakers().size(), 1);
    EXPECT_TRUE(host.names.empty());
    addGroup("Q4NStack");
    views().deleteSelected();
    EXPECT_EQ(speakers().size(), 1);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "You are about to delete a speaker Stack. \n\nDo you want to continue?");
}

TEST_F(SpeakerEntryTest, DuplicateSelectedOnTheDispatcherChangesNothing)
{
    addGroup("Q4NCSpeakerArray");
    views().duplicateSelected();
    EXPECT_EQ(speakers().size(), 1);
    EXPECT_TRUE(host.names.empty());
}

TEST_F(SpeakerEntryTest, HighlightingIsForwarded)
{
    addGroup("Q4NCSpeakerArray");
    views().setSpeakerHighligthing(true);
    EXPECT_TRUE(speakers().getHighlighting());
    views().setSpeakerHighligthing(false);
    EXPECT_FALSE(speakers().getHighlighting());
}

// A name no presenter serves, or no selection where one is needed, is refused before anything changes.
TEST_F(SpeakerEntryTest, UnregisteredNamesAndNoSelectionAreRefused)
{
    const std::string unknown = "Atempting to use a speaker array type that is not known: \"Q4NXArray\". | "
                                "There is no speaker array of the type \"Q4NXArray\".";
    EXPECT_EQ(refusal<UserInputE>([&] { views().add("Q4NXArray"); }), unknown);
    EXPECT_EQ(speakers().size(), 0);
    EXPECT_EQ(views().spkViews.size(), 19u);
    std::string type = "unchanged";
    EXPECT_EQ(refusal<UserInputE>([&] { views().getSelectedType(type); }),
              "Atempting to read the type of the selected speaker array while no speaker array is selected. | "
              "No speaker array is selected.");
    EXPECT_EQ(type, "unchanged");
    EXPECT_EQ(refusal<UserInputE>([&] { views().sawapType("Q4NStack"); }),
              "Atempting to change the type of a speaker array while no speaker array is selected. | "
              "No speaker array is selected.");
    addGroup("Q4NCSpeakerArray", "kept");
    EXPECT_EQ(refusal<UserInputE>([&] { views().sawapType("Q4NXArray"); }), unknown);
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected->getName(), "kept");
    EXPECT_TRUE(host.names.empty());
}

} // namespace
} // namespace entry_test
