#include "support/Q4NCPatchConfFixture.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/Section.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using q4ncconf_test::Q4NCConfScene;

class Q4NCArrayPatchConfAmps : public Q4NCConfScene {
protected:
    // Rack, row, slot of the amplifier record, or {-1, -1, -1} when it has no place.
    std::vector<int> placeOf(const Amplifier* a)
    {
        for (int r = 0; r < 3; ++r)
            for (int row = 0; row < 2; ++row)
                for (int s = 0; s < 5; ++s)
                    if (conf->ampRacks[r][row][s] == a)
                        return {r, row, s};
        return {-1, -1, -1};
    }
    int cabinetIndex(int group, int place)
    {
        const Cabinet* c = conf->ampsCabinetsGroups[group].cabinets[place];
        for (int i = 0; i < array->cabinetsSize(); ++i)
            if (array->cabinetAt(i) == c)
                return i;
        return -1;
    }
    int filledPlaces()
    {
        int n = 0;
        for (auto& rack : conf->ampRacks)
            for (int row = 0; row < 2; ++row)
                for (int s = 0; s < 5; ++s)
                    n += rack[row][s] != nullptr;
        return n;
    }
};

// The factory must make the class it is asked for, and a new configuration must be a predefined
// one with empty racks and nothing connected, or the first load would start from stale state.
TEST_F(Q4NCArrayPatchConfAmps, FactoryMakesAnEmptyPredefinedConfiguration)
{
    std::unique_ptr<PatchConf> made(PatchConfs::PatchConfFactory().create("Q4NCArrayPatchConf"));
    ASSERT_NE(dynamic_cast<Q4NCArrayPatchConf*>(made.get()), nullptr);
    EXPECT_EQ(made->getClassType(), "Q4NCArrayPatchConf");
    EXPECT_EQ(Q4NCArrayPatchConf::getCreateType(), "Q4NCArrayPatchConf");
    auto& fresh = static_cast<Q4NCArrayPatchConf&>(*made);
    EXPECT_EQ(fresh.getCtrlNo(), 1);
    EXPECT_TRUE(fresh.amplifiers.empty());
    EXPECT_TRUE(fresh.isDefaultConfiguration());
    EXPECT_TRUE(fresh.modified);
    EXPECT_EQ(fresh.inputLevelChoice, 2);
    EXPECT_DOUBLE_EQ(fresh.userDefinedInputLevel, 10.0);
    EXPECT_EQ(fresh.preDefFileName, "Q4NCArrayPatchConfPreDef.xml");
    EXPECT_EQ(fresh.speakerGroup, nullptr);
    const int slots[3] = {5, 4, 3};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(fresh.ampRacks[r].slotCount, slots[r]);
        for (int row = 0; row < 2; ++row)
            for (int s = 0; s < 5; ++s)
                EXPECT_EQ(fresh.ampRacks[r][row][s], nullptr);
    }
    EXPECT_EQ(fresh.getChannelCount(), 3);
    EXPECT_EQ(fresh.getGroupSize(), 2);
    fresh.singlePatchMode = true;
    EXPECT_EQ(fresh.getGroupSize(), 1);
    fresh.ampRacks[1].clear();
    EXPECT_EQ(fresh.ampRacks[1].slotCount, 4);
    EXPECT_EQ(PatchConfs::PatchConfFactory().create("Q4NCArrayPatchConfX"), nullptr);
}

// The module number and the curvature letter pick the factory data; a wrong rule loads the
// configuration of another array size or curvature.
TEST(Q4NCArrayPatchConfRules, ModuleNumberAndCurvatureFollowTheRules)
{
    const std::vector<std::pair<int, int>> modules = {{-1, 4}, {1, 4}, {3, 4}, {4, 4}, {5, 6}, {6, 6}, {15, 16}, {16, 16}};
    for (const auto& [n, expected] : modules)
        EXPECT_EQ(patchconfrules::evenAtLeastFour(n), expected) << n;
    const std::vector<std::pair<int, int>> skipped = {{1, 2}, {2, 2}, {9, 12}, {10, 12}, {11, 12}, {12, 12}, {13, 14}};
    for (const auto& [n, expected] : skipped)
        EXPECT_EQ(patchconfrules::evenTenSkipped(n), expected) << n;
    EXPECT_EQ(patchconfrules::highLowCurvature(nullptr), 'U');
}

// One row per boundary of the high/low curvature rule.
struct CurvatureCase {
    const char* name;
    int cabinets;
    int lastSplay;
    char expected;
};

class Q4NCCurvature : public Q4NCConfScene, public ::testing::WithParamInterface<CurvatureCase> {};

// The curvature letter follows the last cabinet's splay index with the count's own threshold.
TEST_P(Q4NCCurvature, LetterFollowsLastSplayIndex)
{
    const CurvatureCase& c = GetParam();
    array->addCabinets(c.cabinets);
    array->cabinetAt(c.cabinets - 1)->setSplayAngleIndex(c.lastSplay);
    EXPECT_EQ(conf->findDefCurvature(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Q4NCCurvature,
                         ::testing::Values(CurvatureCase{"Six5", 6, 5, 'L'}, CurvatureCase{"Six6", 6, 6, 'H'},
                                           CurvatureCase{"One6", 1, 6, 'H'}, CurvatureCase{"Seven6", 7, 6, 'L'},
                                           CurvatureCase{"Seven7", 7, 7, 'H'}, CurvatureCase{"Twelve7", 12, 7, 'H'},
                                           CurvatureCase{"Thirteen7", 13, 7, 'L'},
                                           CurvatureCase{"Sixteen7", 16, 7, 'L'},
                                           CurvatureCase{"Seventeen0", 17, 0, 'U'}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per cabinet layout: the groups' cabinets and where the groups' amplifiers sit.
struct AmpsCase {
    const char* name;
    int cabinets;
    bool single;
    int groups;
    // Per group: first and second cabinet (-1 none).
    std::vector<std::pair<int, int>> cabinetsOf;
    // Per group: the LF amplifier's rack place, {-1,-1,-1} for none.
    std::vector<std::vector<int>> lfPlace;
    int filled;
};

class Q4NCAmps : public Q4NCArrayPatchConfAmps, public ::testing::WithParamInterface<AmpsCase> {};

// Groups, records, cabinets and rack places must be those the patch drawing and the print-out
// show; a slip here wires the wrong cabinet to an amplifier.
TEST_P(Q4NCAmps, GroupsAndRacksFollowTheCabinets)
{
    const AmpsCase& c = GetParam();
    array->addCabinets(c.cabinets);
    conf->singlePatchMode = c.single;
    conf->crateAndConnectAmps();
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), c.groups);
    ASSERT_EQ(conf->amplifiers.size(), static_cast<std::size_t>(3 * c.groups));
    for (int g = 0; g < c.groups; ++g) {
        if (g < static_cast<int>(c.cabinetsOf.size())) {
            EXPECT_EQ(cabinetIndex(g, 0), c.cabinetsOf[g].first) << "group " << g;
            EXPECT_EQ(cabinetIndex(g, 1), c.cabinetsOf[g].second) << "group " << g;
        }
        if (g < static_cast<int>(c.lfPlace.size())) {
            EXPECT_EQ(placeOf(conf->ampsCabinetsGroups[g].amps[0]), c.lfPlace[g]) << "group " << g;
        }
        for (int way = 0; way < 3; ++way) {
            const Amplifier* a = conf->ampsCabinetsGroups[g].amps[way];
            ASSERT_EQ(a, &conf->amplifiers[static_cast<std::size_t>(3 * g + way)]);
            EXPECT_EQ(a->groupParity, g % 2);
            EXPECT_EQ(a->channel, nullptr);
        }
        auto* first = conf->ampsCabinetsGroups[g].cabinets[0];
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->lfSection->patchElement, conf->ampsCabinetsGroups[g].amps[0]);
        EXPECT_EQ(first->hfSection->patchElement, conf->ampsCabinetsGroups[g].amps[2]);
        EXPECT_EQ(conf->ampsCabinetsGroups[g].amps[1]->firstLoad, first->mfSection);
    }
    for (int g = c.groups; g < ThreeRackPatchConf::groupCount; ++g)
        EXPECT_EQ(conf->ampsCabinetsGroups[g].amps[0], nullptr);
    EXPECT_EQ(filledPlaces(), c.filled);
}

const std::vector<int> none = {-1, -1, -1};

INSTANTIATE_TEST_SUITE_P(
    Layouts, Q4NCAmps,
    ::testing::Values(
        AmpsCase{"OneCabinet", 1, false, 1, {{0, -1}}, {{1, 0, 0}}, 3},
        AmpsCase{"SevenCabinets", 7, false, 4, {{0, -1}, {1, 2}, {3, 4}, {5, 6}},
                 {{0, 0, 4}, {1, 0, 3}, {1, 1, 1}, {1, 0, 0}}, 12},
        AmpsCase{"SixteenCabinets", 16, false, 8, {{0, 1}, {2, 3}, {4, 5}},
                 {{2, 0, 1}, {2, 0, 2}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {1, 0, 3}, {1, 1, 1}, {1, 0, 0}}, 24},
        AmpsCase{"SixteenSinglePatch", 16, true, 16, {{0, -1}, {1, -1}},
                 {{2, 0, 2}, none, none, none, none, none, none, none, none, none, {0, 0, 1}}, 21}),
    [](const auto& info) { return std::string(info.param.name); });

// A rebuild after a change of the cabinets leaves no stale feed for the reload to inherit.
TEST_F(Q4NCArrayPatchConfAmps, RebuildDropsEveryChannelConnection)
{
    array->addCabinets(4);
    conf->crateAndConnectAmps();
    conf->makeDefaultCtrlConnection();
    array->addCabinets(2);
    conf->crateAndConnectAmps();
    for (const Amplifier& a : conf->amplifiers)
        EXPECT_EQ(a.channel, nullptr);
    EXPECT_EQ(conf->getAmpsModsGrpsNo(), 3);
}

// One row per group count: the controller-0 channel of each group's LF, MF and HF amplifier.
struct ConnectionCase {
    const char* name;
    int cabinets;
    std::vector<std::vector<int>> channels;
};

class Q4NCDefaultConnection : public Q4NCArrayPatchConfAmps, public ::testing::WithParamInterface<ConnectionCase> {};

// The automatic connection feeds the lowest groups from their own channels, so the factory
// shading of the near-field cabinets reaches them.
TEST_P(Q4NCDefaultConnection, ChannelsFollowTheSixChannelRule)
{
    const ConnectionCase& c = GetParam();
    array->addCabinets(c.cabinets);
    conf->crateAndConnectAmps();
    conf->autoConnections = false;
    conf->modified = false;
    conf->makeDefaultCtrlConnection();
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), static_cast<int>(c.channels.size()));
    for (int g = 0; g < conf->getAmpsModsGrpsNo(); ++g)
        for (int way = 0; way < 3; ++way) {
            int ctrl = -1, ch = -1;
            conf->getChannel2AmpConnection(ctrl, ch, g, way);
            EXPECT_EQ(ctrl, 0);
            EXPECT_EQ(ch, c.channels[g][way]) << "group " << g << " way " << way;
        }
    EXPECT_TRUE(conf->getAutoConnections());
    EXPECT_TRUE(conf->modified);
    EXPECT_TRUE(conf->patchDiagramChanged);
}

INSTANTIATE_TEST_SUITE_P(Counts, Q4NCDefaultConnection,
                         ::testing::Values(ConnectionCase{"One", 1, {{0, 1, 3}}},
                                           ConnectionCase{"Three", 5, {{0, 2, 4}, {0, 1, 4}, {0, 1, 3}}},
                                           ConnectionCase{"Eight", 16,
                                                          {{0, 2, 5}, {0, 2, 5}, {0, 2, 5}, {0, 2, 5}, {0, 2, 5},
                                                           {0, 2, 4}, {0, 1, 4}, {0, 1, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Connection edits are what the patch table shows; each must fire the views once, clear the
// automatic flag and leave the predefined mark alone, and an index naming nothing must not write.
TEST_F(Q4NCArrayPatchConfAmps, ConnectionEditsReadBackAndFireOnce)
{
    array->addCabinets(4);
    conf->crateAndConnectAmps();
    conf->setCtrlNo(2);
    conf->defaultConfiguration = true;
    group_test::Fired::reset();
    int c = -9, ch = -9;
    conf->setChannel2AmpConnection(0, 3, 1, 2);
    EXPECT_EQ(group_test::Fired::patchConfSel, 1);
    EXPECT_EQ(group_test::Fired::patchCanvas, 1);
    conf->getChannel2AmpConnection(c, ch, 1, 2);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(ch, 3);
    EXPECT_FALSE(conf->getAutoConnections());
    EXPECT_TRUE(conf->isDefaultConfiguration());
    conf->setChannel2AmpConnection(1, 5, 3 * 1 + 0);
    conf->getChannel2AmpConnection(c, ch, 1, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(ch, 5);
    conf->delChannel2AmpConnection(1, 2);
    conf->getChannel2AmpConnection(c, ch, 1, 2);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(ch, -1);
    // Controller 2 is no controller of this type: the amplifier is disconnected.
    conf->setChannel2AmpConnection(2, 1, 1, 0);
    conf->getChannel2AmpConnection(c, ch, 1, 0);
    EXPECT_EQ(c, -1);
    conf->getChannel2AmpConnection(c, ch, 0, 3);
    EXPECT_EQ(c, -1);
    group_test::Fired::reset();
    conf->setChannel2AmpConnection(0, 1, 16, 0);
    conf->setChannel2AmpConnection(0, 1, 99);
    conf->setChannel2AmpConnection(0, 1, -1, 0);
    EXPECT_EQ(group_test::Fired::patchConfSel, 3);
    conf->getChannel2AmpConnection(c, ch, 5, 0);
    EXPECT_EQ(group_test::Fired::patchConfSel, 3);
}

// The connection presenter lists conflicts by these letters; a wrong letter hides a miswired channel.
TEST_F(Q4NCArrayPatchConfAmps, SectionLettersFollowConnectionsAndFilters)
{
    array->addCabinets(6);
    conf->crateAndConnectAmps();
    conf->makeDefaultCtrlConnection();
    EXPECT_EQ(conf->getChannelConnSectType(0, 0), 'l');
    EXPECT_EQ(conf->getChannelConnSectType(0, 1), 'm');
    EXPECT_EQ(conf->getChannelConnSectType(0, 3), 'h');
    conf->setChannel2AmpConnection(0, 0, 0, 1);
    EXPECT_EQ(conf->getChannelConnSectType(0, 0), 'a');
    conf->setChannel2AmpConnection(0, 2, 0, 0);
    conf->setChannel2AmpConnection(0, 2, 1, 1);
    EXPECT_EQ(conf->getChannelConnSectType(0, 5), '0');
    Channel& ch = *conf->controllers[0]->channels[4];
    ch.lpFilter.enabled = true;
    ch.lpFilter.cutOffFreqIndex = 296;
    EXPECT_EQ(conf->getChannelSectTypeParams(0, 4), 'm');
    ch.lpFilter.enabled = false;
    ch.hpFilter.enabled = true;
    ch.hpFilter.cutOffFreqIndex = 296;
    EXPECT_EQ(conf->getChannelSectTypeParams(0, 4), 'h');
    ch.hpFilter.cutOffFreqIndex = 295;
    EXPECT_EQ(conf->getChannelSectTypeParams(0, 4), 'u');
    EXPECT_EQ(conf->getChannelSectTypeParams(1, 0), 'u');
}

// The channels add this gain to their own; a wrong level shifts every SPL map.
TEST_F(Q4NCArrayPatchConfAmps, InputLevelByChoice)
{
    struct Row {
        int choice;
        double user;
        double level;
        double gain;
    };
    for (const Row& r : std::vector<Row>{{0, 0.0, -20.75, 0.0}, {1, -3.0, -3.0, 17.75}, {2, 0.0, 10.0, 30.75}, {7, 0.0, 0.0, 0.0}}) {
        conf->inputLevelChoice = r.choice;
        conf->userDefinedInputLevel = r.user;
        EXPECT_DOUBLE_EQ(conf->getCtrlInputLevel(), r.level) << r.choice;
        EXPECT_DOUBLE_EQ(conf->getCtrlInputLevelAsChGain(), r.gain) << r.choice;
    }
}

// A file can leave choice 3 without a link or link two configurations to each other; the level
// must then be a number, not a crash or an endless recursion.
TEST_F(Q4NCArrayPatchConfAmps, LinkedLevelSurvivesMissingAndCircularLinks)
{
    conf->inputLevelChoice = 3;
    conf->inputLevelLink = nullptr;
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevel(), 10.0);
    auto* other = static_cast<group_test::TestArray*>(venue->speakers->add("TestArray"));
    auto* otherConf = static_cast<Q4NCArrayPatchConf*>(venue->patchConfs->add("Q4NCArrayPatchConf"));
    bind(*other, *otherConf);
    otherConf->inputLevelChoice = 1;
    otherConf->userDefinedInputLevel = -6.0;
    conf->inputLevelLink = other;
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevel(), -6.0);
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevelAsChGain(), 14.75);
    otherConf->inputLevelChoice = 3;
    otherConf->inputLevelLink = array;
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevel(), 10.0);
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevelAsChGain(), 30.75);
    conf->inputLevelLink = array;
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevel(), 10.0);
}

} // namespace
