// The venue's speaker-group collection: adding, attaching, removing and selecting groups, and the
// box around them.

#include "support/SpeakersFixture.h"

#include <string>
#include <vector>

namespace {

using namespace speakers_test;

using SpeakersCollection = SpeakersScene;

using Events = std::vector<std::string>;

// A new group must be initialised before it is selected (selection reaches its patch
// configuration and views), the previous one unselected before the new one exists, and the
// scene stored so that the new group is drawn; the lists are told last.
TEST_F(SpeakersCollection, AddUnselectsCreatesInitialisesThenSelects)
{
    speakers().setHighlighting(true);
    addGroups(1);
    events.clear();
    SpeakerGroup* g2 = speakers().add("TestGroup");
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(speakers().size(), 2);
    EXPECT_EQ(speakers().selected, g2);
    EXPECT_EQ(speakers().getSelectedIndex(), 1);
    EXPECT_EQ(only("unhighlight "), Events{"unhighlight g1"});
    const Events order = {"unhighlight g1", "new g2", "init g2", "highlight g2", "hideScale"};
    std::vector<std::string> seen;
    for (const std::string& e : events)
        if (std::find(order.begin(), order.end(), e) != order.end())
            seen.push_back(e);
    EXPECT_EQ(seen, order);
    EXPECT_TRUE(endsWith(listChangeCallbacks));
    EXPECT_TRUE(drawn(group(1)->body));
    EXPECT_TRUE(drawn(group(0)->body));
}

// A class the factory does not know must change nothing: no group, the old selection still
// shown, no callback.
TEST_F(SpeakersCollection, UnknownClassAddsNothing)
{
    speakers().setHighlighting(true);
    addGroups(2);
    events.clear();
    struct Case {
        const char* name;
        std::string className;
    };
    const std::vector<Case> cases = {
        {"unknown", "NoSuchArray"}, {"empty", ""}, {"other letter case", "testgroup"}};
    for (const Case& c : cases) {
        EXPECT_EQ(speakers().add(c.className), nullptr) << c.name;
        EXPECT_EQ(speakers().create(c.className), nullptr) << c.name;
    }
    EXPECT_EQ(speakers().attach(nullptr), nullptr);
    EXPECT_EQ(speakers().size(), 2);
    EXPECT_EQ(selectedLabel(), "g2");
    EXPECT_TRUE(events.empty()) << events.front();
}

// `create` must hand out a bare object the caller owns; `attach` must then take it in as add
// does its own, and refuse a group that already has an owner, which would otherwise be freed twice.
TEST_F(SpeakersCollection, CreateThenAttachTakesTheGroupIn)
{
    addGroups(1);
    events.clear();
    SpeakerGroup* copy = speakers().create("TestGroup");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(events, Events{"new g2"});
    EXPECT_EQ(copy->parent, nullptr);
    EXPECT_EQ(speakers().size(), 1);
    EXPECT_EQ(selectedLabel(), "g1");

    EXPECT_EQ(speakers().attach(copy), copy);
    EXPECT_EQ(speakers().size(), 2);
    EXPECT_EQ(speakers().selected, copy);
    EXPECT_EQ(only("init "), Events{"init g2"});
    EXPECT_TRUE(endsWith(listChangeCallbacks));
    EXPECT_TRUE(drawn(group(1)->body));

    events.clear();
    EXPECT_EQ(speakers().attach(copy), nullptr);
    EXPECT_EQ(speakers().attach(speakers().at(0)), nullptr);
    Entity elsewhere;
    auto* owned = new TestGroup();
    elsewhere.appendSub(owned);
    EXPECT_EQ(speakers().attach(owned), nullptr);
    EXPECT_EQ(speakers().size(), 2);
    EXPECT_EQ(selectedLabel(), "g2");
    EXPECT_EQ(only("init "), Events{});
}

// Removing the selected group must leave a live selection (the group before it, else the new
// first, else none), show it as selected, and take the removed group out of the drawn scene.
TEST_F(SpeakersCollection, RemovalSelectsTheNeighbourAndLeavesTheScene)
{
    struct Case {
        const char* name;
        int groups;
        int select;
        std::string left;
        std::string selectedAfter;
    };
    const std::vector<Case> cases = {
        {"first of three", 3, 0, "g2 g3", "g2"},
        {"middle of three", 3, 1, "g1 g3", "g1"},
        {"last of three", 3, 2, "g1 g2", "g2"},
        {"only one", 1, 0, "", "none"},
    };
    for (const Case& c : cases) {
        speakers().clearAll();
        TestGroup::made = 0;
        addGroups(c.groups);
        speakers().setHighlighting(true);
        speakers().select(c.select);
        const AdvancedObject* body = group(c.select)->body;
        events.clear();
        speakers().remove();
        EXPECT_EQ(labels(), c.left) << c.name;
        EXPECT_EQ(selectedLabel(), c.selectedAfter) << c.name;
        EXPECT_EQ(speakers().getSelectedIndex(), speakers().getIndexOf(speakers().selected)) << c.name;
        if (c.selectedAfter != "none") {
            EXPECT_EQ(only("highlight "), Events{"highlight " + c.selectedAfter}) << c.name;
        }
        EXPECT_FALSE(drawn(body)) << c.name;
        EXPECT_TRUE(endsWith({"needUpdate", "list", "listSel", "splay", "patchSel", "polar"})) << c.name;
        speakers().setHighlighting(false);
    }
}

// Without a selection, remove must neither delete a group nor tell anyone anything.
TEST_F(SpeakersCollection, RemoveWithoutSelectionDoesNothing)
{
    addGroups(2);
    speakers().selected = nullptr;
    events.clear();
    speakers().remove();
    EXPECT_EQ(labels(), "g1 g2");
    EXPECT_TRUE(events.empty());
}

// clearAll must free every group (last first), keep no selection and fire nothing: the venue
// calls it while it resets the project.
TEST_F(SpeakersCollection, ClearAllFreesEveryGroupSilently)
{
    addGroups(3);
    speakers().linkGrps.inputLinks.link(speakers().at(1), speakers().at(0));
    const AdvancedObject* body = group(2)->body;
    events.clear();
    speakers().clearAll();
    EXPECT_EQ(speakers().size(), 0);
    EXPECT_EQ(speakers().selected, nullptr);
    EXPECT_EQ(speakers().getSelectedIndex(), -1);
    EXPECT_EQ(events, (Events{"delete g3", "delete g2", "delete g1"}));
    EXPECT_TRUE(speakers().linkGrps.inputLinks.groups.empty());
    EXPECT_FALSE(drawn(body));
}

// An index out of range must keep the recorded selection and show it as selected again; the
// selection callbacks fire either way.
TEST_F(SpeakersCollection, SelectOutOfRangeKeepsTheSelection)
{
    addGroups(3);
    speakers().select(1);
    speakers().setHighlighting(true);
    const Events callbacks = {"needUpdate", "diagram", "rigging", "listSel", "splay", "patchSel", "polar"};
    for (int i : {-1, 3, 100}) {
        events.clear();
        speakers().select(i);
        EXPECT_EQ(selectedLabel(), "g2") << i;
        EXPECT_EQ(only("unhighlight "), Events{"unhighlight g2"}) << i;
        EXPECT_EQ(only("highlight "), Events{"highlight g2"}) << i;
        EXPECT_TRUE(endsWith(callbacks)) << i;
    }
    events.clear();
    speakers().select(0);
    EXPECT_EQ(selectedLabel(), "g1");
    EXPECT_EQ(only("unhighlight "), Events{"unhighlight g2"});
    EXPECT_EQ(only("highlight "), Events{"highlight g1"});
    EXPECT_TRUE(endsWith(callbacks));
}

// Highlighting acts on the selected group only, and on nothing without a selection.
TEST_F(SpeakersCollection, HighlightingFollowsTheSelectedGroup)
{
    addGroups(2);
    speakers().select(0);
    events.clear();
    speakers().setHighlighting(true);
    EXPECT_TRUE(speakers().getHighlighting());
    speakers().setHighlighting(false);
    EXPECT_FALSE(speakers().getHighlighting());
    EXPECT_EQ(events, (Events{"highlight g1", "unhighlight g1"}));
    speakers().selected = nullptr;
    events.clear();
    speakers().setHighlighting(true);
    EXPECT_TRUE(events.empty());
}

// refresh must reach every group, in collection order.
TEST_F(SpeakersCollection, RefreshReachesEveryGroupInOrder)
{
    addGroups(3);
    events.clear();
    speakers().refresh();
    EXPECT_EQ(only("refresh "), (Events{"refresh g1", "refresh g2", "refresh g3"}));
}

// The box must be the union of the groups' boxes widened by half a metre on each side, and all
// zero without groups (a stale box would frame groups that are gone).
TEST_F(SpeakersCollection, BoundariesAreTheUnionWidenedByHalfAMetre)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> boxes;
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {"no group", {}, {0, 0, 0, 0, 0, 0}},
        {"one group", {{1, 2, -3, 4, 5, 6}}, {0.5, 2.5, -3.5, 4.5, 4.5, 6.5}},
        {"three groups",
         {{1, 2, -3, 4, 5, 6}, {-10, 0, 0, 1, 7, 8}, {0, 20, -1, 9, -2, 0}},
         {-10.5, 20.5, -3.5, 9.5, -2.5, 8.5}},
    };
    for (const Case& c : cases) {
        speakers().clearAll();
        for (const auto& box : c.boxes) {
            addGroups(1);
            std::copy(box.begin(), box.end(), group(speakers().size() - 1)->box);
        }
        // A previous, larger box must not survive into this one.
        speakers().spkXMin = speakers().spkXMax = 99.0;
        std::vector<double> got(6);
        speakers().getSpkBoudaries(got[0], got[1], got[2], got[3], got[4], got[5]);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

} // namespace
