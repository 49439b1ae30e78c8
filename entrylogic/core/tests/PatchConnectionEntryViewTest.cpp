/*
 * Drives the patch table presenter against whichever patch configuration the fixture has selected,
 * then reads the result back from that configuration. Refusals are compared by their text, and
 * requests to the window by the callback names in the recorder. Feeds travel as one flat
 * zero-based number, six channels to a controller, so 8 is channel 2 of controller 1, and -7
 * stands for no feed. The recorder keeps filling until it is cleared, so a test that checks
 * callbacks has to clear it between its setup and the call it examines.
 */
#include "support/PatchWindowFixture.h"

#include <entrylogic/PatchConnectionEntryView.h>

#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>

#include <string>
#include <vector>

namespace entry_test {
namespace {

class PatchTableTest : public PatchWindowTest {
protected:
    PatchConnectionEntryView presenter;

    // A predefined configuration becomes user-defined with its first change.
    PatchConf& userDefined(const std::string& groupClass)
    {
        // The reference stays useful only while this configuration exists, so tests fetch a new
        // one after empty().
        PatchConf& conf = add(groupClass);
        conf.setIsModified();
        // Adding and marking notify the window too; without this clear their callbacks would mix
        // with those of the call under test.
        recorder.clear();
        return conf;
    }

    // Every feed of the configuration, group by group.
    static std::vector<int> feeds(PatchConf& conf)
    {
        // The result is flat with three entries per group, so group 2, section 0 is at index 6.
        // Comparing two such lists shows a change in any feed, and also a change in the number of
        // groups.
        std::vector<int> all;
        for (int g = 0; g < conf.getAmpsModsGrpsNo(); ++g)
            for (int s = 0; s < 3; ++s)
                all.push_back(feed(conf, g, s));
        return all;
    }
};

TEST_F(PatchTableTest, ShowPatchTableWin)
{
    // With nothing selected this call neither throws nor records a callback, while
    // showPatchTableWin refuses in the same state.
    presenter.showConnectionWin();
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_EQ(refusalOf([&] { presenter.showPatchTableWin(); }), "No patch configuration is selected.");
    add("Q4NCSpeakerArray");
    EXPECT_EQ(refusalOf([&] { presenter.showPatchTableWin(); }),
              "The connections can not be changed for a predefined patch configuration.");
    // The recorder has not been cleared in this test, so the exact list also proves that neither
    // refusal asked for the connection window.
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"patchConfCallBacks.updatePatchConfSelSlot1",
                                                        "patchConfCallBacks.updatePatchConfSelSlot2"}));
    userDefined("Q4NCSpeakerArray");
    EXPECT_EQ(refusalOf([&] { presenter.showPatchTableWin(); }), "");
    // userDefined emptied the recorder, so this single entry comes from showPatchTableWin itself.
    EXPECT_EQ(recorder.names,
              std::vector<std::string>{"patchConfCallBacks.patchConnectionCallBacks.updateConnectionWinSlot"});
}

// setConnection: the number split first, the checks in order (ours for group and section last),
// each refusal before any change; a connection made marks the configuration and asks for repaints.
TEST_F(PatchTableTest, SetConnectionChecksInOrder)
{
    // An empty refusal means the connection must be accepted; any other text must match exactly
    // and leave the configuration as it was.
    struct Case {
        const char* name;
        int controllers;
        bool withController;
        int number, group, section;
        const char* refusal;
    };
    // Several rows break two rules at once to pin the order. Number 13 is channel 1 of controller
    // 2, counted from zero, so three controllers accept it and two do not; with group 99 added the
    // controller text still wins. The class has seven groups, 0 to 6, which makes 7 the first bad
    // one.
    const Case cases[] = {
        {"thirteen on three controllers", 3, true, 13, 2, 0, ""},
        {"thirteen on two controllers", 2, true, 13, 2, 0, "Controller no out of boundaries."},
        {"the controller before the group", 2, true, 13, 99, 9, "Controller no out of boundaries."},
        {"a negative number", 3, true, -1, 0, 0, "Channel number out of boundaries."},
        {"no feed cannot be set", 3, true, -7, 0, 0, "Channel number out of boundaries."},
        {"no selected controller", 3, false, 0, 0, 0, "No controller is selected."},
        {"no controller before the channel", 3, false, -1, 0, 0, "No controller is selected."},
        {"a group past the last", 3, true, 1, 7, 0, "Cabinet group out of boundaries."},
        {"a negative group", 3, true, 1, -1, 0, "Cabinet group out of boundaries."},
        {"a section past high", 3, true, 1, 0, 3, "Section number out of boundaries."},
        {"a negative section", 3, true, 1, 0, -1, "Section number out of boundaries."},
        {"the last channel", 1, true, 5, 5, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty();
        PatchConf& conf = add("Q4NDMixedSpeakerArray");
        // The class starts with two controllers, so the count is set for each row, and the
        // assertion after it stops the test if the setting did not take.
        conf.setCtrlNo(c.controllers);
        ASSERT_EQ(conf.getCtrlNo(), c.controllers);
        if (!c.withController)
            conf.selectedController = nullptr;
        // Both snapshots are taken after the setup, so whatever setCtrlNo did to them is not
        // blamed on setConnection.
        const std::vector<int> before = feeds(conf);
        const bool modified = conf.modified;
        recorder.clear();
        EXPECT_EQ(refusalOf([&] { presenter.setConnection(c.number, c.group, c.section); }), c.refusal);
        if (*c.refusal != '\0') {
            EXPECT_EQ(feeds(conf), before);
            EXPECT_EQ(conf.modified, modified);
            EXPECT_TRUE(recorder.names.empty());
            continue;
        }
        // The feed reads back as the flat number that was passed in, 13 rather than channel 1.
        EXPECT_EQ(feed(conf, c.group, c.section), c.number);
        EXPECT_FALSE(conf.getAutoConnections());
        EXPECT_TRUE(conf.modified);
        EXPECT_EQ(recorder.count("patchDiagramCallBacks.cnavasRefreshSlot"), 1);
        // At least one update is required but the number is left open, unlike the diagram refresh
        // above, which must come exactly once.
        EXPECT_GE(recorder.count("patchConfCallBacks.updatePatchConfSelSlot1"), 1);
    }
    empty();
    // All three arguments are bad as well, so this text shows that the missing selection is found
    // first.
    EXPECT_EQ(refusalOf([&] { presenter.setConnection(-1, -1, -1); }), "No speaker array is selected.");
}

// The default filters go to the channels whose kind of section changed, not to one that feeds nothing now.
TEST_F(PatchTableTest, SetDefChannelFilterParams)
{
    // No group is selected yet; the call must simply return, as an exception would fail the test.
    presenter.setDefChannelFilterParams();
    PatchConf& conf = userDefined("Q4NDSpeakerArray");
    ASSERT_EQ(conf.getChannelConnSectType(0, 2), 'h');
    ASSERT_EQ(conf.getChannelConnSectType(0, 3), '0');
    const char before3 = conf.getChannelSectTypeParams(0, 3);
    // The high section of each group moves from channel 2 to channel 3. If one group were left
    // behind, channel 2 would still feed high sections and would not become '0'.
    for (int g = 0; g < conf.getAmpsModsGrpsNo(); ++g)
        presenter.setConnection(3, g, 2);
    ASSERT_EQ(conf.getChannelConnSectType(0, 3), 'h');
    ASSERT_EQ(conf.getChannelConnSectType(0, 2), '0');
    // Making connections leaves the filter parameters alone; they follow only when
    // setDefChannelFilterParams is called below.
    EXPECT_EQ(conf.getChannelSectTypeParams(0, 3), before3);
    const char params2 = conf.getChannelSectTypeParams(0, 2);
    presenter.setDefChannelFilterParams();
    EXPECT_EQ(conf.getChannelSectTypeParams(0, 3), 'h');
    EXPECT_EQ(conf.getChannelSectTypeParams(0, 2), params2);
}

// Both forms of the table on every class: appended, -7 where no channel feeds, the two-way
// configurations' seven-output form without mid, the down cabinets by the group's class.
TEST_F(PatchTableTest, ConnectionTablesOfEveryClass)
{
    // The lists hold one flat channel number per cabinet group, as the shorter form of
    // getConnections reports them.
    struct Case {
        const char* group;
        int cabinets, controllers, groupSize, down;
        std::vector<int> low, mid, high;
    };
    const std::vector<int> threeWayLow = {0, 0, 0, 0, 0, 0};
    // List length follows from cabinets and group size: 13 cabinets in fours give four entries. In
    // the mixed rows with a down count of 1, twelve or five cabinets go in pairs and the last
    // group is the down cabinet, fed by 6, 7 and 8, the first three channels of the second
    // controller.
    const Case cases[] = {
        {"Q4NSpeakerArray", 12, 1, 2, 0, threeWayLow, {2, 2, 2, 2, 1, 1}, {5, 5, 5, 4, 4, 3}},
        {"Q4NCSpeakerArray", 12, 1, 2, 0, threeWayLow, {2, 2, 2, 2, 1, 1}, {5, 5, 5, 4, 4, 3}},
        {"Q4NMSpeakerArray", 12, 1, 4, 0, {2, 2, 1}, {5, 4, 3}, {5, 4, 3}},
        {"Q4NDSpeakerArray", 3, 1, 2, 0, {0, 0}, {1, 1}, {2, 2}},
        {"Q4NMDSpeakerArray", 2, 1, 4, 0, {0}, {1}, {1}},
        {"Q4NMDMixedSpeakerArray", 13, 1, 4, 0, {2, 2, 2, 1}, {5, 5, 4, 3}, {5, 5, 4, 3}},
        {"Q4NDMixedSpeakerArray", 13, 2, 2, 1, {0, 0, 0, 0, 0, 0, 6}, {2, 2, 2, 2, 1, 1, 7}, {5, 5, 5, 4, 4, 3, 8}},
        {"Q4NCDSpeakerArray", 2, 1, 2, 0, {0}, {1}, {2}},
        {"Q4NCDMixedSpeakerArray", 13, 2, 2, 1, {0, 0, 0, 0, 0, 0, 6}, {2, 2, 2, 2, 1, 1, 7}, {5, 5, 5, 4, 4, 3, 8}},
        {"Q4NStack", 6, 1, 2, 0, {0, 0, 0}, {2, 1, 1}, {4, 4, 3}},
        {"Q4NMStack", 6, 1, 4, 0, {2, 1}, {4, 3}, {-7, -7}},
        {"Q4NCStack", 6, 1, 2, 0, {0, 0, 0}, {2, 1, 1}, {4, 4, 3}},
        {"Q4NMDStack", 2, 1, 4, 0, {1}, {2}, {2}},
        {"Q4NMDMixedStack", 6, 1, 4, 0, {2, 1}, {4, 3}, {4, 3}},
        {"Q4NBSpeakerArray", 12, 1, 2, 0, threeWayLow, {2, 2, 2, 2, 1, 1}, {5, 5, 5, 4, 4, 3}},
        {"Q4NBDMixedSpeakerArray", 13, 2, 2, 1, {0, 0, 0, 0, 0, 0, 6}, {2, 2, 2, 2, 1, 1, 7}, {5, 5, 5, 4, 4, 3, 8}},
        {"Q4NCDStack", 2, 1, 2, 0, {0}, {1}, {2}},
        {"Q4NCDMixedStack", 6, 2, 2, 1, {0, 0, 0, 6}, {2, 1, 1, 7}, {4, 4, 3, 8}},
        {"Q4NBStack", 6, 1, 2, 0, {0, 0, 0}, {2, 1, 1}, {4, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        empty();
        PatchConf& conf = add(c.group);
        // The output lists are handed over already holding 42, so an expected list must start with
        // it; a getter that cleared its lists first would fail.
        auto prefixed = [](const std::vector<int>& v) {
            std::vector<int> p{42};
            p.insert(p.end(), v.begin(), v.end());
            return p;
        };
        int cabinets = -99, controllers = -99, groupSize = -99, down = -99;
        std::vector<int> low{42}, mid{42}, high{42};
        presenter.getConnections(cabinets, controllers, groupSize, low, mid, high);
        EXPECT_EQ(std::vector<int>({cabinets, controllers, groupSize}),
                  std::vector<int>({c.cabinets, c.controllers, c.groupSize}));
        EXPECT_EQ(low, prefixed(c.low));
        EXPECT_EQ(mid, prefixed(c.mid));
        EXPECT_EQ(high, prefixed(c.high));

        cabinets = controllers = groupSize = -99;
        low = mid = high = {42};
        // The down count comes before the group size here. Both are plain ints, so swapping them
        // would compile without a word; the comparison below keeps the same order to catch it.
        presenter.getConnections(cabinets, controllers, down, groupSize, low, mid, high);
        EXPECT_EQ(std::vector<int>({cabinets, controllers, down, groupSize}),
                  std::vector<int>({c.cabinets, c.controllers, c.down, c.groupSize}));
        EXPECT_EQ(low, prefixed(c.low));
        // With two channels this form adds nothing to mid and puts into high what the shorter form
        // gave as mid. A row with mid {4, 3} then yields mid {42} and high {42, 4, 3}.
        if (conf.getChannelCount() == 2) {
            EXPECT_EQ(mid, std::vector<int>{42});
            EXPECT_EQ(high, prefixed(c.mid));
        } else {
            EXPECT_EQ(mid, prefixed(c.mid));
            EXPECT_EQ(high, prefixed(c.high));
        }
    }
    // The down count follows the group: a Q4NCD run of three, a down run of two.
    empty();
    add("Q4NCDMixedSpeakerArray");
    // The cast to a reference throws std::bad_cast if the selected group is of another class, so a
    // wrong selection cannot go unnoticed.
    dynamic_cast<Q4NCDMixedSpeakerArray&>(*venue->speakers->selected).setQ4NCDNo(3);
    int cabinets = 0, controllers = 0, down = 0, groupSize = 0;
    std::vector<int> low, mid, high;
    presenter.getConnections(cabinets, controllers, down, groupSize, low, mid, high);
    EXPECT_EQ(down, 3);
    // The new group becomes the selected one without emptying first. The lists keep growing from
    // the previous call, which does no harm as only the down count is checked.
    add("Q4NDMixedSpeakerArray");
    dynamic_cast<Q4NDMixedSpeakerArray&>(*venue->speakers->selected).setDownCabinetsNo(2);
    presenter.getConnections(cabinets, controllers, down, groupSize, low, mid, high);
    EXPECT_EQ(down, 2);
}

TEST_F(PatchTableTest, Conflicts)
{
    const std::string heading = "Following conflicts have been detected:\n";
    // Both values are set to something the call would overwrite, so finding them unchanged proves
    // that it left them alone.
    bool found = true;
    std::string text = "?";
    presenter.getConflicts(found, text);
    EXPECT_TRUE(found);
    EXPECT_EQ(text, "?");

    PatchConf& one = userDefined("Q4NCSpeakerArray");
    presenter.getConflicts(found, text);
    EXPECT_FALSE(found);
    // Without conflicts the text is still the heading, not an empty string, so callers must go by
    // the flag.
    EXPECT_EQ(text, heading);
    // Channel 0 feeds the low sections and now also the high section of group 5; channel 1 feeds
    // mid sections and now the high one of group 0. Each thus serves two kinds, which
    // getChannelConnSectType reports as 'a'.
    presenter.setConnection(0, 5, 2);
    presenter.setConnection(1, 0, 2);
    ASSERT_EQ(one.getChannelConnSectType(0, 0), 'a');
    presenter.getConflicts(found, text);
    EXPECT_TRUE(found);
    // Channels are counted from one in the text, so 0 and 1 appear as 1 and 2. With a single
    // controller, no controller is named.
    EXPECT_EQ(text, heading + "  - channel 1 is connected to more than one type of section\n" +
                        "  - channel 2 is connected to more than one type of section\n");

    empty();
    PatchConf& two = userDefined("Q4NDMixedSpeakerArray");
    ASSERT_EQ(two.getCtrlNo(), 2);
    // Number 8 already feeds the high section of the down group, and now its low section too. It
    // splits into controller 1 and channel 2, which the text shows as channel 3 from controller 2.
    presenter.setConnection(8, 6, 0);
    ASSERT_EQ(two.getChannelConnSectType(1, 2), 'a');
    presenter.getConflicts(found, text);
    EXPECT_TRUE(found);
    EXPECT_EQ(text, heading + "  - channel 3 from controller 2 is connected to more than one type of section\n");
}

TEST_F(PatchTableTest, SetSinglePatchAlwaysRebuilds)
{
    presenter.setSinglePatch(true);
    PatchConf& conf = userDefined("Q4NCSpeakerArray");
    // Six groups of two cabinets give 18 feeds here; single patch gives twelve groups and 36
    // feeds.
    const std::vector<int> paired = feeds(conf);
    presenter.setSinglePatch(true);
    EXPECT_TRUE(conf.singlePatchMode);
    EXPECT_EQ(conf.getGroupSize(), 1);
    EXPECT_EQ(conf.getAmpsModsGrpsNo(), 12);
    const std::vector<int> single = feeds(conf);
    presenter.setConnection(3, 0, 0);
    // Without a real difference at this point, the comparison after the next call would pass even
    // if nothing were rebuilt.
    ASSERT_NE(feeds(conf), single);
    presenter.setSinglePatch(true);
    EXPECT_EQ(feeds(conf), single) << "the flag already set still rebuilds the default connections";
    presenter.setSinglePatch(false);
    EXPECT_EQ(conf.getAmpsModsGrpsNo(), 6);
    EXPECT_EQ(feeds(conf), paired);
}

} // namespace
} // namespace entry_test
