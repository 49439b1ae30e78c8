#include "support/Q4NCPatchConfFixture.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using q4ncconf_test::Asked;
using q4ncconf_test::Q4NCConfScene;

const std::string preDef = "Q4NCArrayPatchConfPreDef.xml";

class Q4NCArrayPatchConfPreDef : public Q4NCConfScene {};

// The shipped data must answer every predefined configuration a Q4NC array can ask for (every
// count, last splay index, type and curvature, also chosen by hand) at the first question, or
// the user meets "could not be loaded" or a silent fallback.
TEST_F(Q4NCArrayPatchConfPreDef, EveryPredefinedKeyIsAnswered)
{
    for (int n = 1; n <= 16; ++n) {
        array->addCabinets(1);
        conf->crateAndConnectAmps();
        for (int splay = 0; splay < 8; ++splay) {
            array->cabinetAt(n - 1)->setSplayAngleIndex(splay);
            for (char type : {'N', 'B', 'C'})
                for (char curvature : {'A', 'L', 'H'}) {
                    choose(*conf, type, curvature);
                    store->asked.clear();
                    ASSERT_NO_THROW(conf->reloadDefaultConf()) << n << type << curvature;
                    ASSERT_EQ(store->asked.size(), 1u) << n << " " << splay << type << curvature;
                    EXPECT_EQ(conf->loadedDefConf.type, type);
                    EXPECT_TRUE(conf->isDefaultConfiguration());
                    EXPECT_FALSE(conf->modified);
                }
        }
    }
}

// The channel definitions must answer every key setDefChannelHLFParams can ask for: a missing
// one would leave the channel with whatever it had.
TEST_F(Q4NCArrayPatchConfPreDef, EveryChannelDefinitionKeyIsAnswered)
{
    for (int modNo = 4; modNo <= 16; modNo += 2)
        for (char curvature : {'L', 'H'})
            for (char section : {'l', 'm', 'h', 'a', '0'})
                EXPECT_NE(store->getChannelDef("Q4NCPatchConfChannelDef.xml", modNo, 'N', curvature, section), nullptr)
                    << modNo << curvature << section;
}

// Loading the factory configuration must leave channels whose filters the presenter recognises
// as the sections they feed; otherwise every channel is listed as a conflict.
TEST_F(Q4NCArrayPatchConfPreDef, FactoryConfigurationFitsTheSectionsItFeeds)
{
    cabinets(8, 7);
    EXPECT_EQ(store->asked.back(), (Asked{preDef, 8, 'N', 'H'}));
    EXPECT_EQ(conf->getCtrlNo(), 1);
    EXPECT_EQ(conf->getAmpsModsGrpsNo(), 4);
    EXPECT_TRUE(conf->getAutoConnections());
    for (int ch = 0; ch < 6; ++ch) {
        const char fed = conf->getChannelConnSectType(0, ch);
        if (fed != '0') {
            EXPECT_EQ(conf->getChannelSectTypeParams(0, ch), fed) << ch;
        }
    }
    EXPECT_EQ(conf->getPtchConfName(), "  8Q4NC HF Norm HC");
    EXPECT_LT(conf->controllers[0]->channels[3]->gain, conf->controllers[0]->channels[5]->gain);
    conf->setDefaultConfType('B');
    EXPECT_EQ(conf->getPtchConfName(), "  8Q4NC HF Boost HC");
    conf->setDefaultConfCurvature('L');
    EXPECT_EQ(conf->getPtchConfName(), "  8Q4NC HF Boost LC");
}

// A non-forced request that changes nothing must not reload (the user's view would flicker and
// the store be asked for nothing); a new count without a new module number only reconnects.
TEST_F(Q4NCArrayPatchConfPreDef, UnchangedSelectionAsksNothing)
{
    cabinets(5);
    store->asked.clear();
    group_test::Fired::reset();
    conf->loadDefaultConfIfNecesary(false);
    EXPECT_TRUE(store->asked.empty());
    EXPECT_EQ(group_test::Fired::patchConfSel, 0);
    array->addCabinets(1);
    conf->crateAndConnectAmps();
    conf->loadDefaultConfIfNecesary(false);
    EXPECT_TRUE(store->asked.empty());
    EXPECT_EQ(conf->loadedDefConf.cabinetsNo, 6);
    int c = -1, ch = -1;
    conf->getChannel2AmpConnection(c, ch, 2, 2);
    EXPECT_EQ(ch, 3);
    conf->loadDefaultConfIfNecesary(true);
    EXPECT_EQ(store->asked.size(), 1u);
}

// One row per fallback case: what the store lacks, and the questions in their order.
struct LadderCase {
    const char* name;
    char startType;
    std::function<void(PatchConf&)> change;
    std::function<bool(const Asked&)> lacks;
    std::vector<Asked> asked;
    bool throws;
};

class Q4NCLadder : public Q4NCConfScene, public ::testing::WithParamInterface<LadderCase> {};

// The fallbacks hold on to what the user changed and give way in the stated order; at most four
// questions, then the error.
TEST_P(Q4NCLadder, FallbacksAskInOrder)
{
    const LadderCase& c = GetParam();
    cabinets(6, 7);
    conf->setDefaultConfType(c.startType);
    store->asked.clear();
    store->lacks = c.lacks;
    if (c.throws) {
        EXPECT_THROW(c.change(*conf), PatchConfigE);
    } else {
        EXPECT_NO_THROW(c.change(*conf));
    }
    EXPECT_EQ(store->asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Q4NCLadder,
    ::testing::Values(
        LadderCase{"NewModuleNumber", 'B', [](PatchConf& p) { p.setDefaultConfModNo(10); },
                   [](const Asked& a) { return a.modNo == 10 && a.type == 'B'; },
                   {{preDef, 10, 'B', 'H'}, {preDef, 10, 'B', 'H'}, {preDef, 10, 'N', 'H'}}, false},
        LadderCase{"NewModuleNumberNowhere", 'B', [](PatchConf& p) { p.setDefaultConfModNo(10); },
                   [](const Asked& a) { return a.modNo == 10; },
                   {{preDef, 10, 'B', 'H'}, {preDef, 10, 'B', 'H'}, {preDef, 10, 'N', 'H'}, {preDef, 10, 'N', 'H'}},
                   true},
        LadderCase{"NewType", 'B', [](PatchConf& p) { p.setDefaultConfType('C'); },
                   [](const Asked& a) { return a.type == 'C'; }, {{preDef, 6, 'C', 'H'}, {preDef, 6, 'B', 'H'}}, false},
        LadderCase{"NewCurvature", 'N', [](PatchConf& p) { p.setDefaultConfCurvature('L'); },
                   [](const Asked& a) { return a.curvature == 'L'; }, {{preDef, 6, 'N', 'L'}, {preDef, 6, 'N', 'H'}},
                   false},
        LadderCase{"ForcedUnchanged", 'N', [](PatchConf& p) { p.reloadDefaultConf(); },
                   [](const Asked&) { return true; }, {{preDef, 6, 'N', 'H'}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A type the store lacks brings the type in force back, and the load ends consistent.
TEST_F(Q4NCArrayPatchConfPreDef, MissingTypeFallsBackToTheTypeInForce)
{
    cabinets(6);
    store->lacks = [](const Asked& a) { return a.type == 'C'; };
    conf->setDefaultConfType('C');
    EXPECT_EQ(conf->loadedDefConf.type, 'N');
    EXPECT_EQ(conf->requestedDefConf.type, 'N');
    EXPECT_TRUE(conf->isDefaultConfiguration());
}

// A failed forced load must leave a user's own configuration a user configuration: marked
// predefined, the next save would keep only a factory reference and lose the user's settings.
TEST_F(Q4NCArrayPatchConfPreDef, FailedForcedLoadKeepsUserConfiguration)
{
    cabinets(4);
    conf->controllers[0]->channels[2]->gain = -4.5;
    conf->setIsModified();
    ASSERT_FALSE(conf->isDefaultConfiguration());
    store->lacks = [](const Asked&) { return true; };
    EXPECT_THROW(conf->reloadDefaultConf(), PatchConfigE);
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_TRUE(conf->modified);
    EXPECT_DOUBLE_EQ(conf->controllers[0]->channels[2]->gain, -4.5);
    xmlNode* saved = conf->createXmlNode();
    const std::string written = text(saved);
    xmlFreeNode(saved);
    EXPECT_NE(written.find("IsReference=\"0\""), std::string::npos);
    EXPECT_NE(written.find("gain=\"-4.5\""), std::string::npos);
    try {
        store->asked.clear();
        conf->reloadDefaultConf();
        FAIL() << "no configuration should load";
    } catch (const PatchConfigE& e) {
        EXPECT_STREQ(e.what(),
                     "The requested factory default patch configuraion could not be loaded. Please try a different one.");
    }
}

// Setting a channel to its factory values must ask the definition file with the array's keys and
// load what it answers into that channel alone.
TEST_F(Q4NCArrayPatchConfPreDef, DefaultChannelParametersComeFromTheDefinitionFile)
{
    cabinets(12, 0);
    Channel& ch = *conf->controllers[0]->channels[3];
    ch.hpFilter.enabled = false;
    ch.lpFilter.enabled = true;
    ch.lpFilter.cutOffFreqIndex = 10;
    conf->setDefChannelHLFParams(0, 3);
    EXPECT_EQ(conf->getChannelSectTypeParams(0, 3), 'h');
    EXPECT_FALSE(ch.lpFilter.enabled);
    conf->setDefChannelHLFParams(1, 0);
    conf->setDefChannelHLFParams(0, 9);
}

} // namespace
