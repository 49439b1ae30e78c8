#include "support/ControllerTestSupport.h"
#include "support/PatchConfTestSupport.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using patchconftest::Fired;
using patchconftest::ParsedXml;
using patchconftest::ProbeA;

class PatchConfBase : public ::testing::Test {
protected:
    std::unique_ptr<CallBacks> relay = std::make_unique<CallBacks>();

    void SetUp() override
    {
        patchconftest::installCounters(*relay);
        callBacks = relay.get();
        Fired::reset();
    }
    void TearDown() override { callBacks = nullptr; }

    // A configuration with n controllers and its modified marks and counters cleared.
    static std::unique_ptr<ProbeA> withControllers(int n)
    {
        auto conf = std::make_unique<ProbeA>();
        conf->setCtrlNo(n);
        conf->modified = false;
        conf->patchDiagramChanged = false;
        Fired::reset();
        return conf;
    }

    static int slotOf(const PatchConf& conf, const Controller* c)
    {
        for (int i = 0; i < 3; ++i)
            if (c != nullptr && conf.controllers[i] == c)
                return i;
        return -1;
    }
};

// A new configuration must hold controller 1 selected and the listed initial values, with the
// patch views refreshed once; a missing controller 1 would crash every channel lookup.
TEST_F(PatchConfBase, NewConfigurationHoldsOneSelectedController)
{
    controllertest::TestPatchConf conf;
    EXPECT_EQ(conf.getCtrlNo(), 1);
    ASSERT_NE(conf.controllers[0], nullptr);
    EXPECT_EQ(conf.controllers[0]->index, 0);
    EXPECT_EQ(conf.controllers[1], nullptr);
    EXPECT_EQ(conf.controllers[2], nullptr);
    EXPECT_EQ(conf.getSelectedController(), conf.controllers[0]);
    EXPECT_TRUE(conf.modified);
    EXPECT_TRUE(conf.patchDiagramChanged);
    EXPECT_EQ(Fired::patchConfSel, 1);
    EXPECT_EQ(Fired::canvasRefresh, 1);
    EXPECT_EQ(Fired::warnings, 0);
    EXPECT_EQ(conf.firstFreqIndex, 0);
    EXPECT_EQ(conf.lastFreqIndex, 0);
    EXPECT_TRUE(conf.amplifiers.empty());
    EXPECT_EQ(conf.getAmpsModsGrpsNo(), 0);
    EXPECT_EQ(conf.getChannelCount(), 3);
    EXPECT_FALSE(conf.isDefaultConfiguration());
    EXPECT_FALSE(conf.singlePatchMode);
    EXPECT_FALSE(conf.getAutoConnections());
    EXPECT_TRUE(conf.userConfName.empty());
    EXPECT_EQ(conf.getInputLevelChoice(), 0);
    EXPECT_EQ(conf.getUserDefinedInputLevel(), 0.0);
    EXPECT_EQ(conf.getInputLevelLink(), nullptr);
    for (const DefConfChoice* c : {&conf.loadedDefConf, &conf.requestedDefConf}) {
        EXPECT_TRUE(c->autoModNo);
        EXPECT_EQ(c->modNo, -1);
        EXPECT_EQ(c->cabinetsNo, -1);
        EXPECT_TRUE(c->autoCurvature);
        EXPECT_EQ(c->curvature, 'C');
        EXPECT_EQ(c->type, 'N');
    }
}

// The controller count follows the request for 1 to 3 and nothing else; fewer controllers warn
// once; every request marks the configuration and refreshes the patch views, whatever it did.
TEST_F(PatchConfBase, SetCtrlNoMakesTheAskedControllers)
{
    struct Case {
        const char* name;
        int from;
        int to;
        int count;
        int selectedSlot;
        int warnings;
    };
    const Case cases[] = {
        {"TwoFromOne", 1, 2, 2, 1, 0},   {"OneFromTwo", 2, 1, 1, 0, 1},   {"ThreeFromTwo", 2, 3, 3, 2, 0},
        {"ThreeFromOne", 1, 3, 3, 2, 0}, {"OneFromThree", 3, 1, 1, 0, 1}, {"TwoFromThree", 3, 2, 2, 1, 1},
        {"ThreeAgain", 3, 3, 3, 2, 0},   {"FourIgnored", 3, 4, 3, 2, 0},  {"ZeroIgnoredWarns", 2, 0, 2, 1, 1},
        {"MinusOneWarns", 1, -1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto conf = withControllers(c.from);
        conf->setCtrlNo(c.to);
        EXPECT_EQ(conf->getCtrlNo(), c.count);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(conf->controllers[i] != nullptr, i < c.count) << "slot " << i;
            if (conf->controllers[i] != nullptr) {
                EXPECT_EQ(conf->controllers[i]->index, i);
            }
        }
        EXPECT_EQ(slotOf(*conf, conf->getSelectedController()), c.selectedSlot);
        EXPECT_EQ(Fired::warnings, c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(Fired::lastWarning, "Don't forget to review the Patch Table.");
        }
        EXPECT_TRUE(conf->modified);
        EXPECT_TRUE(conf->patchDiagramChanged);
        EXPECT_EQ(Fired::patchConfSel, 1);
        EXPECT_EQ(Fired::canvasRefresh, 1);
    }
}

// Removing the selected controller must move the selection to a controller that exists (the last
// one left) and tell the controller window; a stale pointer is a use after free under ASan.
TEST_F(PatchConfBase, SelectionNeverOutlivesItsController)
{
    struct Case {
        const char* name;
        int from;
        int selectIndex;
        int to;
        int selectedSlot;
        int controllerWin;
    };
    const Case cases[] = {
        {"ThirdRemovedByTwo", 3, 2, 2, 1, 1},  {"ThirdRemovedByOne", 3, 2, 1, 0, 1},
        {"SecondRemovedByOne", 3, 1, 1, 0, 1}, {"SecondOfTwoRemoved", 2, 1, 1, 0, 1},
        {"FirstKeptByOne", 3, 0, 1, 0, 0},     {"SecondKeptByTwo", 3, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto conf = withControllers(c.from);
        conf->selectController(c.selectIndex);
        Fired::reset();
        conf->setCtrlNo(c.to);
        Controller* selected = conf->getSelectedController();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(slotOf(*conf, selected), c.selectedSlot);
        // Reading through the selection must touch live memory only.
        EXPECT_EQ(selected->index, c.selectedSlot);
        EXPECT_EQ(selected->channels.size(), 6u);
        EXPECT_EQ(selected->channels[5]->channelIndex, 5);
        EXPECT_EQ(Fired::controllerWin, c.controllerWin);
    }
}

// A removed controller must leave no amplifier fed by one of its channels and no controller
// linked to it; both would point into freed memory.
TEST_F(PatchConfBase, RemovedControllerLeavesNoLinksBehind)
{
    auto conf = withControllers(3);
    conf->crateAndConnectAmps();
    Controller* first = conf->controllers[0];
    Controller* second = conf->controllers[1];
    conf->amplifiers[0].channel = first->channels[0];
    conf->amplifiers[1].channel = second->channels[1];
    conf->amplifiers[2].channel = second->channels[5];
    conf->amplifiers[3].channel = conf->controllers[2]->channels[2];
    conf->amplifiers[4].channel = first->channels[4];
    first->setLinkedController(second);
    conf->controllers[2]->setLinkedController(first);

    conf->setCtrlNo(1);
    EXPECT_EQ(Fired::warnings, 1);
    EXPECT_EQ(conf->amplifiers[0].channel, first->channels[0]);
    EXPECT_EQ(conf->amplifiers[1].channel, nullptr);
    EXPECT_EQ(conf->amplifiers[2].channel, nullptr);
    EXPECT_EQ(conf->amplifiers[3].channel, nullptr);
    EXPECT_EQ(conf->amplifiers[4].channel, first->channels[4]);
    EXPECT_EQ(conf->amplifiers[5].channel, nullptr);
    EXPECT_EQ(first->getLinkedController(), nullptr);
}

// Choosing a controller outside the present ones must change nothing and fire nothing; a present
// one becomes the selection and the controller window is told.
TEST_F(PatchConfBase, SelectControllerTakesOnlyPresentOnes)
{
    auto conf = withControllers(2);
    Controller* before = conf->getSelectedController();
    for (int i : {-1, conf->getCtrlNo(), 3, 7}) {
        conf->selectController(i);
        EXPECT_EQ(conf->getSelectedController(), before) << i;
    }
    EXPECT_EQ(Fired::controllerWin, 0);
    conf->selectController(0);
    EXPECT_EQ(conf->getSelectedController(), conf->controllers[0]);
    EXPECT_EQ(Fired::controllerWin, 1);
}

// Every channel of every present controller must be computed on the asked rows, so the analyses
// never read a transfer function of another range.
TEST_F(PatchConfBase, CalcTransFuncCoversEveryPresentChannel)
{
    auto conf = withControllers(3);
    for (Controller* c : conf->controllers)
        for (Channel* ch : c->channels)
            ch->enabled = true;
    conf->controllers[1]->channels[3]->enabled = false;
    conf->calcTransFunc(100, 139);
    EXPECT_EQ(conf->firstFreqIndex, 100);
    EXPECT_EQ(conf->lastFreqIndex, 139);
    for (Controller* c : conf->controllers)
        for (Channel* ch : c->channels)
            ASSERT_EQ(ch->transFunc.size(), 40u) << "controller " << c->index << " channel " << ch->channelIndex;
    // All filters off and no gain: a flat response, except for the switched-off channel.
    EXPECT_NEAR(std::abs(conf->controllers[2]->channels[0]->transFunc[7]), 1.0, 1e-12);
    EXPECT_EQ(std::abs(conf->controllers[1]->channels[3]->transFunc[7]), 0.0);
    // A reversed range has no points rather than invented ones.
    conf->calcTransFunc(50, 10);
    EXPECT_TRUE(conf->controllers[0]->channels[0]->transFunc.empty());
}

// Each predefined-configuration setter must write its fields of the request, load with the listed
// force, and refresh the patch views exactly where it is said to.
TEST_F(PatchConfBase, DefaultConfSettersWriteTheRequest)
{
    struct Case {
        const char* name;
        bool userDefined;
        std::function<void(PatchConf&)> call;
        std::function<void(const DefConfChoice&)> check;
        bool force;
        int refreshes;
    };
    const Case cases[] = {
        {"Reload", false, [](PatchConf& p) { p.reloadDefaultConf(); },
         [](const DefConfChoice& r) { EXPECT_TRUE(r.autoModNo); }, true, 1},
        {"SetDefaultWithModule", false, [](PatchConf& p) { p.setDefaultConf('X', 3); },
         [](const DefConfChoice& r) {
             EXPECT_EQ(r.type, 'X');
             EXPECT_EQ(r.modNo, 3);
             EXPECT_FALSE(r.autoModNo);
         },
         true, 0},
        {"SetDefaultAutomaticModule", false, [](PatchConf& p) { p.setDefaultConf('Y', 0); },
         [](const DefConfChoice& r) {
             EXPECT_EQ(r.modNo, 0);
             EXPECT_TRUE(r.autoModNo);
         },
         true, 0},
        {"TypeOfPredefined", false, [](PatchConf& p) { p.setDefaultConfType('T'); },
         [](const DefConfChoice& r) { EXPECT_EQ(r.type, 'T'); }, false, 1},
        {"TypeOfUserDefined", true, [](PatchConf& p) { p.setDefaultConfType('T'); },
         [](const DefConfChoice& r) { EXPECT_EQ(r.type, 'T'); }, true, 1},
        {"ModuleNumber", false, [](PatchConf& p) { p.setDefaultConfModNo(4); },
         [](const DefConfChoice& r) {
             EXPECT_EQ(r.modNo, 4);
             EXPECT_FALSE(r.autoModNo);
         },
         false, 1},
        {"AutomaticModuleNumber", false, [](PatchConf& p) { p.setDefaultConfModNo(-1); },
         [](const DefConfChoice& r) { EXPECT_TRUE(r.autoModNo); }, false, 1},
        {"AutomaticCurvature", false, [](PatchConf& p) { p.setDefaultConfCurvature('A'); },
         [](const DefConfChoice& r) {
             EXPECT_EQ(r.curvature, 'A');
             EXPECT_TRUE(r.autoCurvature);
         },
         false, 1},
        {"FixedCurvature", false, [](PatchConf& p) { p.setDefaultConfCurvature('B'); },
         [](const DefConfChoice& r) {
             EXPECT_EQ(r.curvature, 'B');
             EXPECT_FALSE(r.autoCurvature);
         },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto conf = withControllers(1);
        conf->requestedDefConf.autoModNo = false;
        conf->requestedDefConf.autoCurvature = !conf->requestedDefConf.autoCurvature;
        conf->defaultConfiguration = !c.userDefined;
        Fired::reset();
        c.call(*conf);
        c.check(conf->requestedDefConf);
        EXPECT_EQ(conf->defaultLoads, 1);
        EXPECT_EQ(conf->lastForce, c.force);
        EXPECT_EQ(Fired::patchConfSel, c.refreshes);
        EXPECT_EQ(Fired::canvasRefresh, c.refreshes);
    }
}

// A predefined configuration that can not be loaded must reach the caller unchanged, and the patch
// views must not be refreshed as if it had worked.
TEST_F(PatchConfBase, FailedDefaultLoadPassesThroughWithoutRefresh)
{
    const std::function<void(PatchConf&)> calls[] = {
        [](PatchConf& p) { p.reloadDefaultConf(); },
        [](PatchConf& p) { p.setDefaultConf('N', 2); },
        [](PatchConf& p) { p.setDefaultConfType('N'); },
        [](PatchConf& p) { p.setDefaultConfModNo(2); },
        [](PatchConf& p) { p.setDefaultConfCurvature('A'); },
    };
    int i = 0;
    for (const auto& call : calls) {
        SCOPED_TRACE(i++);
        auto conf = withControllers(1);
        conf->failDefaultLoad = true;
        try {
            call(*conf);
            ADD_FAILURE() << "no exception";
        } catch (const PatchConfigE& e) {
            EXPECT_STREQ(e.what(), "The requested factory default patch configuraion could not be loaded. Please "
                                   "try a different one.");
        }
        EXPECT_EQ(Fired::patchConfSel, 0);
        EXPECT_EQ(Fired::canvasRefresh, 0);
    }
}

// The configuration shown to the user: a predefined one by its loaded choice, a user-defined one by
// its name with type 0 and curvature 'S'.
TEST_F(PatchConfBase, GetConfigurationTellsPredefinedFromUserDefined)
{
    auto conf = withControllers(1);
    conf->loadedDefConf = DefConfChoice{false, 5, 12, false, 'B', 'L'};
    conf->defaultConfiguration = true;
    conf->modified = true;
    conf->userConfName = "Left hang";
    bool isDefault = false, isModified = true, autoCurvature = true;
    std::string name = "x";
    char type = 0, curvature = 0;
    int modNo = 0;
    conf->getConfiguration(isDefault, name, isModified, type, modNo, autoCurvature, curvature);
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(name, "");
    EXPECT_FALSE(isModified);
    EXPECT_EQ(type, 'L');
    EXPECT_EQ(modNo, 5);
    EXPECT_FALSE(autoCurvature);
    EXPECT_EQ(curvature, 'B');

    conf->defaultConfiguration = false;
    conf->getConfiguration(isDefault, name, isModified, type, modNo, autoCurvature, curvature);
    EXPECT_FALSE(isDefault);
    EXPECT_EQ(name, "Left hang");
    EXPECT_TRUE(isModified);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(modNo, 0);
    EXPECT_TRUE(autoCurvature);
    EXPECT_EQ(curvature, 'S');
}

// Any settings change makes the configuration user-defined; the selection view is told only when
// the configuration was unmodified, so a drag of a filter fires once, not per step.
TEST_F(PatchConfBase, SetIsModifiedFiresOnlyOnTheFirstChange)
{
    auto conf = withControllers(1);
    conf->defaultConfiguration = true;
    conf->controllers[0]->channels[2]->setEnabled(true);
    EXPECT_FALSE(conf->defaultConfiguration);
    EXPECT_TRUE(conf->modified);
    EXPECT_EQ(Fired::patchConfSel, 1);
    conf->defaultConfiguration = true;
    conf->setIsModified();
    EXPECT_FALSE(conf->defaultConfiguration);
    EXPECT_EQ(Fired::patchConfSel, 1);
}

// Turning the predefined configuration into a user-defined one names it "Unnamed" and refreshes.
TEST_F(PatchConfBase, CopyToUserDefinedNamesItUnnamed)
{
    auto conf = withControllers(1);
    conf->copySelDefaultToUserDefined();
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_TRUE(conf->modified);
    EXPECT_EQ(conf->userConfName, "Unnamed");
    EXPECT_EQ(Fired::patchConfSel, 1);
    EXPECT_EQ(Fired::canvasRefresh, 1);
}

// Input levels outside their ranges (and NaN) must be ignored without a refresh; the edges count
// as inside.
TEST_F(PatchConfBase, InputLevelSettersKeepTheirRanges)
{
    struct Level {
        double value;
        bool taken;
    };
    const Level levels[] = {{20.0, true},
                            {-100.0, true},
                            {-3.5, true},
                            {20.01, false},
                            {-100.01, false},
                            {std::numeric_limits<double>::quiet_NaN(), false},
                            {std::numeric_limits<double>::infinity(), false}};
    for (const Level& l : levels) {
        auto conf = withControllers(1);
        conf->userDefinedInputLevel = 1.25;
        conf->setUserDefinedInputLevel(l.value);
        EXPECT_EQ(conf->getUserDefinedInputLevel(), l.taken ? l.value : 1.25) << l.value;
        EXPECT_EQ(Fired::patchConfSel, l.taken ? 1 : 0) << l.value;
    }
    for (int choice = -1; choice <= 4; ++choice) {
        auto conf = withControllers(1);
        conf->inputLevelChoice = 2;
        conf->setInputLevelChoice(choice);
        const bool taken = choice >= 0 && choice <= 3;
        EXPECT_EQ(conf->getInputLevelChoice(), taken ? choice : 2) << choice;
        EXPECT_EQ(Fired::patchConfSel, taken ? 1 : 0) << choice;
    }
}

// A stored controller set restores the count and each controller's channels from the element its
// "controllerIndex" names.
TEST_F(PatchConfBase, StoredControllerSetRestoresCountAndChannels)
{
    auto source = withControllers(3);
    source->controllers[2]->channels[4]->gain = -4.5;
    source->controllers[1]->channels[0]->enabled = true;
    xmlNode* host = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("PatchConfiguration"));
    source->storeCtrlAndConSetInXmlNode(host);

    auto target = withControllers(1);
    target->restoreControllersFromXml(host->children, 0, false, 3, false);
    xmlFreeNode(host);
    EXPECT_EQ(target->getCtrlNo(), 3);
    EXPECT_EQ(target->controllers[2]->channels[4]->gain, -4.5);
    EXPECT_TRUE(target->controllers[1]->channels[0]->enabled);
}

// Counts and indexes from a file are checked before anything changes: a bad one fails the load
// with ProjectLoadE naming the element and the attribute, never a null controller dereferenced.
TEST_F(PatchConfBase, BadControllerSetIsRefusedUntouched)
{
    struct Case {
        const char* name;
        const char* xml;
        int countOffset;
        int indexLimit;
        bool skipOthers;
        const char* element;
        const char* attribute;
    };
    const Case cases[] = {
        {"CountMissing", "<Controllers><Controller controllerIndex=\"0\"/></Controllers>", 0, 3, false,
         "Controllers", "ControllerNo"},
        {"CountNotANumber", "<Controllers ControllerNo=\"two\"/>", 0, 3, false, "Controllers", "ControllerNo"},
        {"CountZero", "<Controllers ControllerNo=\"0\"/>", 0, 3, false, "Controllers", "ControllerNo"},
        {"CountFour", "<Controllers ControllerNo=\"4\"/>", 0, 3, false, "Controllers", "ControllerNo"},
        {"CountThreePlusOne", "<Controllers ControllerNo=\"3\"/>", 1, 3, false, "Controllers", "ControllerNo"},
        {"CountHuge", "<Controllers ControllerNo=\"2147483647\"/>", 1, 3, false, "Controllers", "ControllerNo"},
        {"IndexMissing", "<Controllers ControllerNo=\"2\"><Controller/></Controllers>", 0, 3, false, "Controller",
         "controllerIndex"},
        {"IndexNotPresent", "<Controllers ControllerNo=\"2\"><Controller controllerIndex=\"2\"/></Controllers>", 0,
         3, false, "Controller", "controllerIndex"},
        {"IndexOfNoController", "<Controllers ControllerNo=\"3\"><Controller controllerIndex=\"5\"/></Controllers>",
         0, 3, false, "Controller", "controllerIndex"},
        {"IndexNegative", "<Controllers ControllerNo=\"3\"><Controller controllerIndex=\"-1\"/></Controllers>", 0, 3,
         false, "Controller", "controllerIndex"},
        {"IndexOneOfOne", "<Controllers ControllerNo=\"1\"><Controller controllerIndex=\"1\"/></Controllers>", 0, 2,
         true, "Controller", "controllerIndex"},
        {"IndexUnreadableEvenSkipped",
         "<Controllers ControllerNo=\"2\"><Controller controllerIndex=\"x\"/></Controllers>", 0, 2, true, "Controller",
         "controllerIndex"},
        {"BadChannelInSecond",
         "<Controllers ControllerNo=\"2\"><Controller controllerIndex=\"0\"><ControllerChannel channelIndex=\"0\" "
         "gain=\"-9\"/></Controller><Controller controllerIndex=\"1\"><ControllerChannel "
         "channelIndex=\"6\"/></Controller></Controllers>",
         0, 3, false, "ControllerChannel", "channelIndex"},
        {"BadFilterInChannel",
         "<Controllers ControllerNo=\"3\"><Controller controllerIndex=\"0\"><ControllerChannel channelIndex=\"1\">"
         "<PSFilter filterIndex=\"5\"/></ControllerChannel></Controller></Controllers>",
         0, 3, false, "PSFilter", "filterIndex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto conf = withControllers(2);
        conf->controllers[0]->channels[0]->gain = 1.5;
        ParsedXml doc(c.xml);
        ASSERT_NE(doc.root(), nullptr);
        try {
            conf->restoreControllersFromXml(doc.root(), c.countOffset, false, c.indexLimit, c.skipOthers);
            ADD_FAILURE() << "accepted";
        } catch (const ProjectLoadE& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(std::string("\"") + c.element + "\" element"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("\"") + c.attribute + "\" attribute"), std::string::npos) << text;
        }
        EXPECT_EQ(conf->getCtrlNo(), 2);
        EXPECT_EQ(conf->controllers[0]->channels[0]->gain, 1.5);
        EXPECT_EQ(Fired::warnings, 0);
        EXPECT_FALSE(conf->modified);
    }
}

// Indexes outside the loaded ones are passed over when the configuration kind says so, and the
// count can be kept as it is.
TEST_F(PatchConfBase, ControllerSetSkipsIndexesItDoesNotServe)
{
    auto conf = withControllers(1);
    ParsedXml doc("<Controllers ControllerNo=\"1\"><Controller controllerIndex=\"0\"><ControllerChannel "
                  "channelIndex=\"3\" gain=\"2.5\"/></Controller><Controller controllerIndex=\"2\"><ControllerChannel "
                  "channelIndex=\"3\" gain=\"-7\"/></Controller><Controller controllerIndex=\"9\"/></Controllers>");
    conf->restoreControllersFromXml(doc.root(), 1, false, 2, true);
    EXPECT_EQ(conf->getCtrlNo(), 2);
    EXPECT_EQ(conf->controllers[0]->channels[3]->gain, 2.5);
    EXPECT_EQ(conf->controllers[1]->channels[3]->gain, 0.0);

    auto kept = withControllers(3);
    ParsedXml other("<Controllers ControllerNo=\"7\"><Controller controllerIndex=\"2\"><ControllerChannel "
                    "channelIndex=\"1\" gain=\"-1\"/></Controller></Controllers>");
    kept->restoreControllersFromXml(other.root(), 1, true, 3, false);
    EXPECT_EQ(kept->getCtrlNo(), 3);
    EXPECT_EQ(kept->controllers[2]->channels[1]->gain, -1.0);
}

} // namespace
