#include "support/MixedPatchConfFixture.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NBDMixedArrayPatchConf.h>
#include <modelcore/Q4NCDMixedArrayPatchConf.h>
#include <modelcore/Q4NCDMixedStackPatchConf.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NDMixedArrayPatchConf.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/Q4NMDMixedStackPatchConf.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using mixedconf_test::MixedScene;
using q4ncconf_test::Asked;

// What tells the four three-rack mixed configurations apart.
struct ThreeRackCase {
    const char* name;
    std::string mainFile;
    std::string ctrl1File;
    double inputLevel;
    // The runs the group can have: the largest main run, the smallest and largest down run.
    int maxMain;
    int minDown;
    int maxDown;
    std::string curvatures;
    // Shown name of a predefined configuration of 5 + 1 cabinets at splay 0, type 'B'.
    std::string shown;
};

const std::vector<ThreeRackCase> threeRack = {
    // The arrays: their real runs, 0 to 3 down cabinets.
    {"Q4NDMixedArrayPatchConf", "Q4NArrayPatchConfPreDef.xml", "Q4NDArrayPatchConfPreDefCtrl1.xml", 15.0, 16, 0, 3,
     "CS", "  6Q4N/Q4ND HF BOOST"},
    {"Q4NBDMixedArrayPatchConf", "Q4NBArrayPatchConfPreDef.xml", "Q4NDArrayPatchConfPreDefCtrl1.xml", 15.0, 16, 0, 3,
     "CS", "  6Orrowin/Q4ND HF BOOST"},
    {"Q4NCDMixedArrayPatchConf", "Q4NCArrayPatchConfPreDef.xml", "Q4NCDArrayPatchConfPreDefCtrl1.xml", 10.0, 15, 0,
     3, "LH", "  6Q4NC/4Q4NCD HF Boost LC"},
    // The stack's, on the real Q4NC/Q4NCD stack.
    {"Q4NCDMixedStackPatchConf", "Q4NCArrayPatchConfPreDef.xml", "Q4NCDArrayPatchConfPreDefCtrl1.xml", 10.0, 5, 1,
     1, "LH", "  6Q4NC/4Q4NCD HF Boost LC"},
};

class MixedThreeRack : public MixedScene, public ::testing::WithParamInterface<ThreeRackCase> {
public:
    ThreeRackPatchConf& racks() { return *static_cast<ThreeRackPatchConf*>(conf); }
};

std::string threeRackName(const ::testing::TestParamInfo<ThreeRackCase>& info) { return info.param.name; }

// A mixed configuration needs its second controller for the down run from the start, with its
// delay following the first one's; a single controller would leave the down cabinets unfed.
TEST_P(MixedThreeRack, NewConfigurationHasTwoLinkedControllers)
{
    const ThreeRackCase& k = GetParam();
    conf = make(k.name, *mixed);
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->getClassType(), k.name);
    EXPECT_EQ(conf->preDefFileName, k.mainFile);
    EXPECT_EQ(conf->defaultInputLevel, k.inputLevel);
    EXPECT_EQ(conf->getCtrlNo(), 2);
    EXPECT_EQ(conf->getSelectedController(), conf->controllers[1]);
    EXPECT_EQ(conf->controllers[0]->getLinkedController(), conf->controllers[1]);
    EXPECT_TRUE(conf->controllers[0]->getLinkDelayTracking());
    EXPECT_TRUE(conf->isDefaultConfiguration());
    EXPECT_EQ(conf->getGroupSize(), 2);
    EXPECT_EQ(conf->getChannelCount(), 3);
}

// The down run must get a group of its own after the main run's pairs, or controller 1's tuning
// drives main-run cabinets.
TEST_P(MixedThreeRack, DownRunHasTheLastGroup)
{
    build(GetParam().name, 5, 1);
    ThreeRackPatchConf& c = racks();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 4);
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[0], cabinet(0));
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[1], nullptr);
    EXPECT_EQ(c.ampsCabinetsGroups[2].cabinets[1], cabinet(4));
    EXPECT_EQ(c.ampsCabinetsGroups[3].cabinets[0], cabinet(5));
    EXPECT_EQ(c.ampsCabinetsGroups[3].cabinets[1], nullptr);
    EXPECT_EQ(cabinet(5)->hfSection->patchElement, c.ampsCabinetsGroups[3].amps[2]);
    // The mixed rule: the down group from controller 1, the rest six-channel from the group above it.
    EXPECT_EQ(feed(3, 0), std::make_pair(1, 0));
    EXPECT_EQ(feed(3, 1), std::make_pair(1, 1));
    EXPECT_EQ(feed(3, 2), std::make_pair(1, 2));
    EXPECT_EQ(feed(2, 1), std::make_pair(0, 1));
    EXPECT_EQ(feed(1, 1), std::make_pair(0, 1));
    EXPECT_EQ(feed(0, 1), std::make_pair(0, 2));
    EXPECT_EQ(feed(2, 2), std::make_pair(0, 3));
    EXPECT_EQ(feed(1, 2), std::make_pair(0, 4));
    EXPECT_EQ(feed(0, 2), std::make_pair(0, 4));
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(feed(g, 0), std::make_pair(0, 0)) << g;
    EXPECT_TRUE(conf->getAutoConnections());
}

// Both runs load from their own files, the main run by its own length, the down run always as
// module 4 into controller 1; the views hear of each load and of the whole.
TEST_P(MixedThreeRack, BothRunsLoadFromTheirFiles)
{
    const ThreeRackCase& k = GetParam();
    build(k.name, std::min(5, k.maxMain), 1, 0);
    const int main = std::min(5, k.maxMain);
    store->asked.clear();
    conf->reloadDefaultConf();
    ASSERT_EQ(store->asked.size(), 2u);
    EXPECT_EQ(store->asked[0].file, k.mainFile);
    EXPECT_EQ(store->asked[0].modNo, main % 2 == 0 ? std::max(main, 4) : std::max(main + 1, 4));
    EXPECT_EQ(store->asked[1].file, k.ctrl1File);
    EXPECT_EQ(store->asked[1].modNo, 4);
    EXPECT_TRUE(conf->isDefaultConfiguration());
    EXPECT_FALSE(conf->modified);
    // Controller 1's channels carry the down run's tuning, delayed to meet the main run.
    Channel* downLf = conf->controllers[1]->channels[0];
    EXPECT_TRUE(downLf->lpFilter.enabled);
    EXPECT_GT(downLf->timeDelay.delay, 0.0);
    EXPECT_EQ(conf->controllers[0]->channels[0]->timeDelay.delay, 0.0);
    EXPECT_EQ(conf->getChannelSectTypeParams(1, 2), 'h');
    EXPECT_EQ(conf->getChannelConnSectType(1, 2), 'h');
}

// The factory data is made for groups of up to 16 cabinets (the single arrays' longest).
constexpr int longestFactoryGroup = 16;

// The shipped data must answer every key each mixed type can ask for, at the first question of
// each run, for every length up to the data's longest (a longer mixed array's predefined load fails
// with the type's message), 0 to 3 down cabinets, splay, type and curvature.
TEST_P(MixedThreeRack, EveryPredefinedKeyIsAnswered)
{
    const ThreeRackCase& k = GetParam();
    build(k.name, 1, k.minDown);
    ASSERT_NE(conf, nullptr);
    for (int down = k.minDown; down <= k.maxDown; ++down)
        for (int main = 1; main <= std::min(k.maxMain, longestFactoryGroup - down); ++main)
            for (int splay : {0, 7}) {
                runs(main, down, splay);
                for (char type : {'N', 'B', 'C'})
                    for (char curvature : "A" + k.curvatures) {
                        choose(*conf, type, curvature);
                        store->asked.clear();
                        ASSERT_NO_THROW(conf->reloadDefaultConf()) << main << "+" << down << type << curvature;
                        ASSERT_EQ(store->asked.size(), 2u) << main << "+" << down << type << curvature;
                        EXPECT_EQ(conf->loadedDefConf.type, type);
                    }
            }
}

// Every channel the automatic connection feeds finds its factory definition, for every length up to
// the data's longest; a missing one would leave it with whatever it had.
TEST_P(MixedThreeRack, EveryChannelDefinitionIsAnswered)
{
    const ThreeRackCase& k = GetParam();
    build(k.name, 1, 1);
    ASSERT_NE(conf, nullptr);
    for (int main = 1; main <= std::min(k.maxMain, longestFactoryGroup - 1); ++main)
        for (int splay : {0, 7}) {
            runs(main, 1, splay);
            for (int controller = 0; controller < 2; ++controller)
                for (int ch = 0; ch < 6; ++ch) {
                    if (conf->getChannelConnSectType(controller, ch) == '0')
                        continue;
                    store->defs.clear();
                    conf->setDefChannelHLFParams(controller, ch);
                    ASSERT_FALSE(store->defs.empty());
                    EXPECT_TRUE(store->defs.back().answered)
                        << main << " " << controller << ch << store->defs.back().file << store->defs.back().modNo
                        << store->defs.back().curvature << store->defs.back().section;
                }
        }
}

// The set must carry every controller and read back the count it stored, or a saved project
// loses the down run's controller or gains one.
TEST_P(MixedThreeRack, ControllerSetRoundTrips)
{
    build(GetParam().name, 4, std::min(2, GetParam().maxDown));
    conf->setCtrlNo(3);
    conf->controllers[2]->channels[4]->gain = -6.5;
    conf->setChannel2AmpConnection(2, 4, 0, 2);
    EXPECT_EQ(feed(0, 2), std::make_pair(2, 4));
    conf->setIsModified();
    xmlNode* node = conf->createXmlNode();
    const std::string saved = text(node);
    xmlFreeNode(node);
    EXPECT_NE(saved.find("ControllerNo=\"2\""), std::string::npos);
    EXPECT_NE(saved.find("controllerIndex=\"2\""), std::string::npos);
    EXPECT_NE(saved.find("DelayTracking=\"1\""), std::string::npos) << saved;

    ArrayPatchConf* reread = reader(GetParam().name);
    ASSERT_NE(reread, nullptr);
    reread->crateAndConnectAmps();
    xmlDoc* doc = parse(saved);
    reread->loadFromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(reread->getCtrlNo(), 3);
    EXPECT_EQ(reread->controllers[2]->channels[4]->gain, -6.5);
    int c = -1, ch = -1;
    reread->getChannel2AmpConnection(c, ch, 0, 2);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(ch, 4);
    EXPECT_TRUE(reread->modified);
    xmlNode* again = reread->createXmlNode();
    EXPECT_EQ(text(again), saved);
    xmlFreeNode(again);
}

// A predefined reference reads back as the same predefined configuration, with its name.
TEST_P(MixedThreeRack, PredefinedReferenceRoundTrips)
{
    const ThreeRackCase& k = GetParam();
    build(k.name, 5, 1);
    conf->setDefaultConfType('B');
    EXPECT_EQ(conf->getPtchConfName(), k.shown);
    xmlNode* node = conf->createXmlNode();
    const std::string saved = text(node);
    xmlFreeNode(node);
    ArrayPatchConf* reread = reader(k.name);
    ASSERT_NE(reread, nullptr);
    reread->crateAndConnectAmps();
    xmlDoc* doc = parse(saved);
    reread->loadFromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(reread->getPtchConfName(), k.shown);
    EXPECT_TRUE(reread->isDefaultConfiguration());
    xmlNode* again = reread->createXmlNode();
    EXPECT_EQ(text(again), saved);
    xmlFreeNode(again);
}

// A file that names an amplifier, channel or controller the configuration lacks must fail the
// load with a message naming it, never write past the tables.
TEST_P(MixedThreeRack, BadIndexesFailTheLoad)
{
    build(GetParam().name, 3, 1);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"<Connection AmpIndex=\"99\" ControllerIndex=\"0\" ChannelIndex=\"1\"/>", "AmpIndex"},
        {"<Connection AmpIndex=\"1\" ControllerIndex=\"0\" ChannelIndex=\"6\"/>", "ChannelIndex"},
        {"<Connection AmpIndex=\"1\" ControllerIndex=\"2\" ChannelIndex=\"1\"/>", "ControllerIndex"},
        {"<Connection AmpIndex=\"x\" ControllerIndex=\"0\" ChannelIndex=\"1\"/>", "AmpIndex"},
    };
    for (const auto& [connection, attribute] : rows) {
        const std::string element = "<PatchConfiguration IsReference=\"0\"><Controllers ControllerNo=\"1\"/>"
                                    "<AmplifierChannelConnections AutoConnections=\"0\">" +
                                    connection + "</AmplifierChannelConnections></PatchConfiguration>";
        xmlDoc* doc = parse(element);
        try {
            conf->loadFromXml(xmlDocGetRootElement(doc));
            ADD_FAILURE() << connection << " was taken";
        } catch (const ProjectLoadE& e) {
            EXPECT_NE(std::string(e.what()).find(attribute), std::string::npos) << e.what();
        }
        xmlFreeDoc(doc);
    }
    xmlDoc* doc = parse("<PatchConfiguration IsReference=\"0\"><Controllers ControllerNo=\"1\">"
                        "<Controller controllerIndex=\"2\"/></Controllers></PatchConfiguration>");
    EXPECT_THROW(conf->loadFromXml(xmlDocGetRootElement(doc)), ProjectLoadE);
    xmlFreeDoc(doc);
    EXPECT_EQ(conf->getCtrlNo(), 2);
}

// A user's configuration with all three controllers comes back whole on another group of the same
// runs; one saved for another main run is refused with nothing changed.
TEST_P(MixedThreeRack, UserDefinedConfigurationRoundTrips)
{
    const ThreeRackCase& k = GetParam();
    build(k.name, 4, 1);
    conf->setCtrlNo(3);
    conf->setChannel2AmpConnection(2, 5, 0, 0);
    conf->controllers[2]->channels[5]->gain = -3.5;
    conf->saveUserDefinedConf("Three");
    xmlNode* full = conf->createFullXmlNode();
    const std::string saved = text(full);
    xmlFreeNode(full);
    EXPECT_NE(saved.find("ControllerNo=\"2\""), std::string::npos);

    // Another group of the same runs: a second array of the class, or a second test group.
    ArrayPatchConf* applied = nullptr;
    std::function<void(int)> setMainRun;
    if (const std::string arrayClass = mixedconf_test::arrayClassOf(k.name); !arrayClass.empty()) {
        auto* other = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add(arrayClass));
        ASSERT_NE(other, nullptr);
        other->setManualDesign(true);
        other->setCabinetsNo(4);
        other->setDownCabinetsNo(1);
        applied = other->ownPatchConf;
        setMainRun = [other](int n) { other->setCabinetsNo(n); };
    } else {
        auto* other = static_cast<mixedconf_test::TestMixedArray*>(venue->speakers->add("TestMixedArray"));
        ASSERT_NE(other, nullptr);
        other->addCabinets(5);
        applied = make(k.name, *other);
        setMainRun = [other](int n) { other->addCabinets(n + other->down - other->cabinetsSize()); };
    }
    ASSERT_NE(applied, nullptr);
    applied->crateAndConnectAmps();
    applied->reloadDefaultConf();
    applied->setUserDefinedConf("Three");
    EXPECT_EQ(applied->getCtrlNo(), 3);
    EXPECT_EQ(applied->controllers[2]->channels[5]->gain, -3.5);
    full = applied->createFullXmlNode();
    EXPECT_EQ(text(full), saved);
    xmlFreeNode(full);

    setMainRun(6);
    applied->crateAndConnectAmps();
    applied->reloadDefaultConf();
    const int controllersBefore = applied->getCtrlNo();
    EXPECT_THROW(applied->setUserDefinedConf("Three"), PatchConfigE);
    EXPECT_TRUE(applied->isDefaultConfiguration());
    EXPECT_EQ(applied->getCtrlNo(), controllersBefore);
}

INSTANTIATE_TEST_SUITE_P(Mixed, MixedThreeRack, ::testing::ValuesIn(threeRack), threeRackName);

// One row per grouping of the runs: the cabinets of each group, -1 for an empty place.
struct GroupingCase {
    const char* name;
    int main;
    int down;
    std::vector<std::array<int, 2>> groups;
};

class MixedGrouping : public MixedScene, public ::testing::WithParamInterface<GroupingCase> {};

// Every cabinet must have a group and no group may be empty, also for the counts the presenters
// never pass (no down cabinet, three).
TEST_P(MixedGrouping, EveryCabinetHasOneGroup)
{
    const GroupingCase& k = GetParam();
    build("Q4NBDMixedArrayPatchConf", k.main, k.down);
    auto& c = *static_cast<ThreeRackPatchConf*>(conf);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), static_cast<int>(k.groups.size()));
    for (std::size_t g = 0; g < k.groups.size(); ++g)
        for (int place = 0; place < 2; ++place) {
            const int i = k.groups[g][static_cast<std::size_t>(place)];
            EXPECT_EQ(c.ampsCabinetsGroups[g].cabinets[place], i < 0 ? nullptr : cabinet(i)) << g << place;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MixedGrouping,
    ::testing::Values(GroupingCase{"FivePlusOne", 5, 1, {{0, -1}, {1, 2}, {3, 4}, {5, -1}}},
                      GroupingCase{"FourPlusTwo", 4, 2, {{0, 1}, {2, 3}, {5, 4}}},
                      GroupingCase{"OnePlusOne", 1, 1, {{0, -1}, {1, -1}}},
                      GroupingCase{"NoDownRun", 4, 0, {{0, 1}, {2, 3}}},
                      GroupingCase{"ThreeDown", 3, 3, {{0, 1}, {2, 3}, {5, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nine groups: the first goes to the small rack, the last six to the others, two have no place
// but are still connected.
TEST_F(MixedScene, FifteenPlusOneFillsTheRacksFromBothEnds)
{
    build("Q4NDMixedArrayPatchConf", 15, 1);
    auto& c = *static_cast<ThreeRackPatchConf*>(conf);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 9);
    EXPECT_EQ(c.ampRacks[2][0][2], c.ampsCabinetsGroups[0].amps[0]);
    EXPECT_EQ(c.ampRacks[1][0][0], c.ampsCabinetsGroups[8].amps[0]);
    EXPECT_EQ(c.ampRacks[0][0][1], c.ampsCabinetsGroups[3].amps[0]);
    std::set<Amplifier*> placed;
    for (auto& rack : c.ampRacks)
        for (int row = 0; row < 2; ++row)
            for (int slot = 0; slot < rack.slotCount; ++slot)
                placed.insert(rack[row][slot]);
    for (int g : {1, 2})
        for (Amplifier* a : c.ampsCabinetsGroups[g].amps)
            EXPECT_EQ(placed.count(a), 0u) << g;
    EXPECT_EQ(feed(8, 0), std::make_pair(1, 0));
    EXPECT_EQ(feed(1, 2), std::make_pair(0, 5));
}

// A group that tells no runs is all main run: no down group, nothing on controller 1.
TEST_F(MixedScene, GroupWithoutRunsIsAllMainRun)
{
    conf = make("Q4NDMixedArrayPatchConf", *array);
    ASSERT_NE(conf, nullptr);
    array->addCabinets(5);
    conf->crateAndConnectAmps();
    conf->reloadDefaultConf();
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), 3);
    for (int g = 0; g < 3; ++g)
        for (int way = 0; way < 3; ++way)
            EXPECT_EQ(feed(g, way).first, 0) << g << way;
    EXPECT_EQ(feed(2, 2), std::make_pair(0, 3));
}

// Delay tracking links the controllers and follows a restore that removes or adds controller 1,
// so no controller is left linked to a deleted one.
TEST_F(MixedScene, DelayTrackingLinksTheControllers)
{
    build("Q4NDMixedArrayPatchConf", 5, 1);
    auto& c = *static_cast<Q4NDMixedArrayPatchConf*>(conf);
    EXPECT_TRUE(c.getDelayTracking());
    c.setDelayTracking(false);
    EXPECT_FALSE(c.getDelayTracking());
    EXPECT_EQ(c.controllers[0]->getLinkedController(), nullptr);
    EXPECT_FALSE(c.controllers[0]->getLinkDelayTracking());
    c.setDelayTracking(true);
    EXPECT_EQ(c.controllers[0]->getLinkedController(), c.controllers[1]);

    xmlDoc* doc = parse("<S><Controllers ControllerNo=\"0\"/></S>");
    c.restoreCtrlAndConSetFromXmlNode(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(c.getCtrlNo(), 1);
    EXPECT_EQ(c.controllers[0]->getLinkedController(), nullptr);
    doc = parse("<S><Controllers ControllerNo=\"1\"/></S>");
    c.restoreCtrlAndConSetFromXmlNode(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(c.controllers[0]->getLinkedController(), c.controllers[1]);
    EXPECT_TRUE(c.getDelayTracking());

    // A project element without the attribute switches tracking off.
    c.setIsModified();
    xmlNode* node = c.createXmlNode();
    xmlUnsetProp(node, reinterpret_cast<const xmlChar*>("DelayTracking"));
    c.loadFromXml(node);
    xmlFreeNode(node);
    EXPECT_FALSE(c.getDelayTracking());
    EXPECT_EQ(c.controllers[0]->getLinkedController(), nullptr);
}

// A module number chosen for the main run must outlive the down run's load, which asks module 4.
TEST_F(MixedScene, ChosenMainRunModuleNumberOutlivesTheDownRun)
{
    build("Q4NDMixedArrayPatchConf", 5, 1);
    conf->setDefaultConfModNo(10);
    EXPECT_EQ(conf->loadedDefConf.modNo, 10);
    EXPECT_EQ(conf->requestedDefConf.modNo, 10);
    EXPECT_EQ(static_cast<Q4NDMixedArrayPatchConf*>(conf)->ctrl1LoadedDefaultConf.modNo, 4);
    store->asked.clear();
    conf->loadDefaultConfIfNecesary(false);
    EXPECT_TRUE(store->asked.empty());
    EXPECT_EQ(conf->loadedDefConf.modNo, 10);
}

// A failed load must not turn a user's configuration into a predefined reference; when the main
// run did load before the down run failed, the configuration is saved in full.
TEST_F(MixedScene, FailedLoadKeepsAUserConfiguration)
{
    build("Q4NDMixedArrayPatchConf", 5, 1);
    conf->copySelDefaultToUserDefined();
    conf->modified = false;
    store->lacks = [](const Asked& a) { return a.file == "Q4NDArrayPatchConfPreDefCtrl1.xml"; };
    EXPECT_THROW(conf->reloadDefaultConf(), PatchConfigE);
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_TRUE(conf->modified);
    xmlNode* node = conf->createXmlNode();
    EXPECT_NE(text(node).find("<Controllers"), std::string::npos);
    xmlFreeNode(node);

    conf->modified = false;
    store->lacks = [](const Asked&) { return true; };
    EXPECT_THROW(conf->reloadDefaultConf(), PatchConfigE);
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_FALSE(conf->modified);
}

// The alternative configuration drives everything from controller 0 with its own file and
// channel definitions; switching back restores the down run on controller 1.
TEST_F(MixedScene, AltConfigSwitchesTheConnection)
{
    build("Q4NCDMixedArrayPatchConf", 6, 1);
    auto& c = *static_cast<Q4NCDMixedArrayPatchConf*>(conf);
    EXPECT_EQ(c.altPreDefFileName, "Q4NC_DAltArrayPatchConfPreDef.xml");
    store->asked.clear();
    c.useAltConfig(true);
    ASSERT_EQ(store->asked.size(), 1u);
    EXPECT_EQ(store->asked[0].file, "Q4NC_DAltArrayPatchConfPreDef.xml");
    EXPECT_EQ(store->asked[0].modNo, 8);
    EXPECT_TRUE(c.usingAltConfig());
    EXPECT_FALSE(c.modified);
    EXPECT_EQ(c.getCtrlNo(), 2);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 4);
    EXPECT_EQ(feed(3, 0), std::make_pair(0, 0));
    EXPECT_EQ(feed(3, 1), std::make_pair(0, 1));
    EXPECT_EQ(feed(3, 2), std::make_pair(0, 3));
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(feed(g, 0), std::make_pair(0, 0));
        EXPECT_EQ(feed(g, 1), std::make_pair(0, 2));
    }
    EXPECT_EQ(feed(0, 2), std::make_pair(0, 5));
    EXPECT_EQ(feed(1, 2), std::make_pair(0, 4));
    EXPECT_EQ(feed(2, 2), std::make_pair(0, 4));
    EXPECT_EQ(c.getPtchConfName(), "  8Q4NC/Q4NC Q4NCD HF Norm LC");
    store->defs.clear();
    c.setDefChannelHLFParams(0, 1);
    ASSERT_EQ(store->defs.size(), 1u);
    EXPECT_EQ(store->defs[0].file, "Q4NCDMixedPatchConfChannelDef.xml");
    EXPECT_TRUE(store->defs[0].answered);
    // Saved and read back, the switch is on again.
    xmlNode* node = c.createXmlNode();
    const std::string saved = text(node);
    xmlFreeNode(node);
    EXPECT_NE(saved.find("AltConfig=\"1\""), std::string::npos);
    ArrayPatchConf* reread = reader("Q4NCDMixedArrayPatchConf");
    ASSERT_NE(reread, nullptr);
    reread->crateAndConnectAmps();
    xmlDoc* doc = parse(saved);
    reread->loadFromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_TRUE(static_cast<Q4NCDMixedArrayPatchConf*>(reread)->usingAltConfig());
    EXPECT_EQ(reread->getPtchConfName(), c.getPtchConfName());

    // The single-patch switch of the presenter remakes the connection of the state in use.
    c.makeDefaultCtrlConnection();
    EXPECT_EQ(feed(3, 2), std::make_pair(0, 3));
    // The alternative set keeps the controllers the configuration has.
    doc = parse("<S><Controllers ControllerNo=\"2\"/></S>");
    c.restoreCtrlAndConSetFromXmlNode(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(c.getCtrlNo(), 2);

    c.useAltConfig(false);
    EXPECT_EQ(feed(3, 2), std::make_pair(1, 2));
    EXPECT_EQ(c.getPtchConfName(), "  6Q4NC/4Q4NCD HF Norm LC");
    store->defs.clear();
    c.setDefChannelHLFParams(0, 1);
    EXPECT_EQ(store->defs[0].file, "Q4NCDMixedAltConfChannelDef.xml");

    // "AltConfig" other than 1 is off.
    node = c.createXmlNode();
    xmlSetProp(node, reinterpret_cast<const xmlChar*>("AltConfig"), reinterpret_cast<const xmlChar*>("2"));
    c.useAltConfig(true);
    c.loadFromXml(node);
    xmlFreeNode(node);
    EXPECT_FALSE(c.usingAltConfig());
}

// A switch whose layout cannot be loaded is no switch: the configuration and the choice read back
// what is loaded, so that nobody is told of a layout the controllers do not have.
TEST_F(MixedScene, FailedAltLoadKeepsTheLayoutInUse)
{
    build("Q4NCDMixedArrayPatchConf", 6, 1);
    auto& c = *static_cast<Q4NCDMixedArrayPatchConf*>(conf);
    const std::string shown = c.getPtchConfName();
    store->lacks = [](const Asked& a) { return a.file == "Q4NC_DAltArrayPatchConfPreDef.xml"; };
    EXPECT_THROW(c.useAltConfig(true), PatchConfigE);
    EXPECT_FALSE(c.usingAltConfig());
    EXPECT_EQ(c.getPtchConfName(), shown);
    EXPECT_EQ(feed(3, 2), std::make_pair(1, 2));

    store->lacks = nullptr;
    c.useAltConfig(true);
    store->lacks = [](const Asked&) { return true; };
    EXPECT_THROW(c.useAltConfig(false), PatchConfigE);
    EXPECT_TRUE(c.usingAltConfig());
    EXPECT_EQ(feed(3, 2), std::make_pair(0, 3));
}

// Two groups in the alternative configuration: the upper one is both second- and third-last.
TEST_F(MixedScene, AltConfigWithTwoGroups)
{
    build("Q4NCDMixedStackPatchConf", 2, 1);
    auto& c = *static_cast<Q4NCDMixedStackPatchConf*>(conf);
    c.useAltConfig(true);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 2);
    EXPECT_EQ(feed(1, 1), std::make_pair(0, 1));
    EXPECT_EQ(feed(1, 2), std::make_pair(0, 3));
    EXPECT_EQ(feed(0, 1), std::make_pair(0, 2));
    EXPECT_EQ(feed(0, 2), std::make_pair(0, 4));
}

// The Q4NCD part asks with its own selection: type 'N' whatever the array's type, module 4.
TEST_F(MixedScene, Q4NCDPartAsksItsOwnSelection)
{
    build("Q4NCDMixedStackPatchConf", 5, 1);
    store->asked.clear();
    conf->requestedDefConf.type = 'C';
    conf->reloadDefaultConf();
    ASSERT_EQ(store->asked.size(), 2u);
    EXPECT_EQ(store->asked[0].type, 'C');
    EXPECT_EQ(store->asked[1].type, 'N');
    EXPECT_EQ(store->asked[1].modNo, 4);
}

// Saved entries are made for the main run's length (both runs for the Q4NC/Q4NCD types).
TEST_F(MixedScene, FullNodeCountsTheRunsOfItsType)
{
    const std::vector<std::tuple<const char*, int, int, std::string>> rows = {
        {"Q4NDMixedArrayPatchConf", 10, 2, "CabinetNumber=\"10\""},
        {"Q4NBDMixedArrayPatchConf", 6, 2, "CabinetNumber=\"6\""},
        {"Q4NCDMixedArrayPatchConf", 5, 1, "CabinetNumber=\"6\""},
        {"Q4NMDMixedArrayPatchConf", 7, 1, "CabinetNumber=\"7\""},
        {"Q4NMDMixedStackPatchConf", 4, 1, "CabinetNumber=\"4\""},
        {"Q4NCDMixedStackPatchConf", 3, 1, "CabinetNumber=\"4\""}};
    for (const auto& [name, main, down, attribute] : rows) {
        build(name, main, down, 0, std::string(name).starts_with("Q4NMD"));
        xmlNode* node = conf->createFullXmlNode();
        EXPECT_NE(text(node).find(attribute), std::string::npos) << name << text(node);
        xmlFreeNode(node);
    }
}

// What tells the two one-rack mixed configurations apart.
struct OneRackMixedCase {
    const char* name;
    std::string file;
    int groups;
    int maxMain;
};

const std::vector<OneRackMixedCase> oneRack = {
    {"Q4NMDMixedArrayPatchConf", "Q4NMDMixedArrayPatchConfPreDef.xml", 16, 16},
    {"Q4NMDMixedStackPatchConf", "Q4NMDMixedStackPatchConfPreDef.xml", 4, 5},
};

class MixedOneRack : public MixedScene, public ::testing::WithParamInterface<OneRackMixedCase> {};

// The shipped data answers every main-run length, splay, type and curvature at the first question,
// and the name tells the main run's length.
TEST_P(MixedOneRack, EveryPredefinedKeyIsAnswered)
{
    const OneRackMixedCase& k = GetParam();
    build(k.name, 1, 1, 0, true);
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->getCtrlNo(), 1);
    EXPECT_EQ(conf->getChannelCount(), 2);
    EXPECT_EQ(conf->defaultInputLevel, 8.0);
    for (int main = 1; main <= k.maxMain; ++main)
        for (int splay : {0, 7}) {
            runs(main, 1, splay, true);
            for (char type : {'N', 'B', 'C'})
                for (char curvature : {'A', 'L', 'H'}) {
                    choose(*conf, type, curvature);
                    store->asked.clear();
                    ASSERT_NO_THROW(conf->reloadDefaultConf()) << main << type << curvature;
                    ASSERT_EQ(store->asked.size(), 1u) << main << type << curvature;
                    EXPECT_EQ(store->asked[0].file, k.file);
                    EXPECT_EQ(store->asked[0].modNo, conf->findPatchConfModNo(main));
                }
        }
    conf->requestedDefConf.autoCurvature = true;
    runs(4, 1, 0, true);
    EXPECT_EQ(conf->getPtchConfName(), "  4Q4NM Q4NMD LOCRV");
}

// The down cabinet's delay is the presenter's alone: kept, never saved.
TEST_P(MixedOneRack, NmdDelayLivesWithTheConfigurationOnly)
{
    build(GetParam().name, 3, 1, 0, true);
    auto& c = *static_cast<Q4NMDMixedPatchConf*>(conf);
    EXPECT_EQ(c.getNMDDelay(), 0.0);
    c.setNMDDelay(2.5);
    EXPECT_EQ(c.getNMDDelay(), 2.5);
    xmlNode* node = c.createXmlNode();
    const std::string saved = text(node);
    xmlFreeNode(node);
    EXPECT_EQ(saved.find("Delay"), std::string::npos) << saved;
    auto* reread = static_cast<Q4NMDMixedPatchConf*>(reader(GetParam().name));
    ASSERT_NE(reread, nullptr);
    xmlDoc* doc = parse(saved);
    reread->loadFromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    EXPECT_EQ(reread->getNMDDelay(), 0.0);
    EXPECT_EQ(reread->getPtchConfName(), c.getPtchConfName());
}

INSTANTIATE_TEST_SUITE_P(Mixed, MixedOneRack, ::testing::ValuesIn(oneRack),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per automatic connection of the one-rack mixed types: LF and HF channel by group.
struct OneRackConnectionCase {
    const char* name;
    const char* cls;
    int main;
    bool single;
    std::vector<std::pair<int, int>> channels;
};

class MixedOneRackConnection : public MixedScene, public ::testing::WithParamInterface<OneRackConnectionCase> {};

// Main and down cabinets count alike; five of them share LF 1 and HF 2 in either mode.
TEST_P(MixedOneRackConnection, FeedsTheChannelsTheTuningIsMadeFor)
{
    const OneRackConnectionCase& k = GetParam();
    build(k.cls, k.main, 1, 0, true);
    conf->singlePatchMode = k.single;
    conf->crateAndConnectAmps();
    conf->makeDefaultCtrlConnection();
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), static_cast<int>(k.channels.size()));
    for (int g = 0; g < conf->getAmpsModsGrpsNo(); ++g) {
        EXPECT_EQ(feed(g, 0).second, k.channels[static_cast<std::size_t>(g)].first) << g;
        EXPECT_EQ(feed(g, 1).second, k.channels[static_cast<std::size_t>(g)].second) << g;
    }
    EXPECT_TRUE(conf->getAutoConnections());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixedOneRackConnection,
    ::testing::Values(
        OneRackConnectionCase{"ArrayFive", "Q4NMDMixedArrayPatchConf", 4, false, {{1, 2}, {1, 2}}},
        OneRackConnectionCase{"ArrayFour", "Q4NMDMixedArrayPatchConf", 3, false, {{1, 2}}},
        OneRackConnectionCase{"ArraySix", "Q4NMDMixedArrayPatchConf", 5, false, {{2, 4}, {1, 3}}},
        OneRackConnectionCase{
            "ArraySingleFive", "Q4NMDMixedArrayPatchConf", 4, true, {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}},
        OneRackConnectionCase{"ArraySingleSix",
                              "Q4NMDMixedArrayPatchConf",
                              5,
                              true,
                              {{2, 4}, {2, 4}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}},
        // Four groups at most: the stack's table holds no more.
        OneRackConnectionCase{
            "StackSingleSixCapped", "Q4NMDMixedStackPatchConf", 5, true, {{1, 3}, {1, 3}, {1, 3}, {1, 3}}},
        OneRackConnectionCase{"StackFive", "Q4NMDMixedStackPatchConf", 4, false, {{1, 2}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two small Q4NM/Q4NMD arrays share one rack, each in a group of its own with its own channels; when
// the first goes, the second gets the rack alone.
TEST_F(MixedScene, PairedArraysShareTheRackAndHandItOver)
{
    build("Q4NMDMixedArrayPatchConf", 2, 1, 0, true);
    auto* first = dynamic_cast<PairedFlownSpeakerArray*>(real);
    ASSERT_NE(first, nullptr);
    auto* second = first->addPartner();
    ASSERT_NE(second, nullptr);
    second->setCabinetsNo(1);
    ASSERT_EQ(second->cabinetsSize(), 2);
    auto& c = *static_cast<OneRackPatchConf*>(conf);
    EXPECT_EQ(c.speakerGroup, first);
    EXPECT_EQ(c.secondSpeakerGroup, second);
    c.crateAndConnectAmps();
    c.makeDefaultCtrlConnection();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[i], dynamic_cast<SectionedCabinet*>(first->cabinetAt(i))) << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(c.ampsCabinetsGroups[1].cabinets[i], dynamic_cast<SectionedCabinet*>(second->cabinetAt(i))) << i;
    EXPECT_EQ(feed(0, 0), std::make_pair(0, 1));
    EXPECT_EQ(feed(0, 1), std::make_pair(0, 2));
    EXPECT_EQ(feed(1, 0), std::make_pair(0, 4));
    EXPECT_EQ(feed(1, 1), std::make_pair(0, 5));

    venue->speakers->select(venue->speakers->getIndexOf(first));
    venue->speakers->remove();
    real = nullptr;
    EXPECT_EQ(c.speakerGroup, second);
    EXPECT_EQ(c.secondSpeakerGroup, nullptr);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 1);
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[0], dynamic_cast<SectionedCabinet*>(second->cabinetAt(0)));
    EXPECT_EQ(feed(0, 0), std::make_pair(0, 1));
    EXPECT_EQ(feed(0, 1), std::make_pair(0, 2));
}

// Two small Q4NM/Q4NMD stacks share one rack, each in a group of its own with its own channels; when
// the first goes, the second gets the rack alone (a rack left to a deleted stack feeds nothing).
TEST_F(MixedScene, PairedStacksShareTheRackAndHandItOver)
{
    build("Q4NMDMixedStackPatchConf", 2, 1, 0, true);
    GroundStack* first = realStack;
    ASSERT_NE(first, nullptr);
    GroundStack* second = first->addPartner();
    ASSERT_NE(second, nullptr);
    second->setCabinetsNo(1);
    ASSERT_EQ(second->cabinetsSize(), 2);
    auto& c = *static_cast<OneRackPatchConf*>(conf);
    EXPECT_EQ(c.speakerGroup, first);
    EXPECT_EQ(c.secondSpeakerGroup, second);
    c.crateAndConnectAmps();
    c.makeDefaultCtrlConnection();
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[i], dynamic_cast<SectionedCabinet*>(first->cabinetAt(i))) << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(c.ampsCabinetsGroups[1].cabinets[i], dynamic_cast<SectionedCabinet*>(second->cabinetAt(i))) << i;
    const auto firstFeed = std::make_pair(feed(0, 0), feed(0, 1));
    const auto secondFeed = std::make_pair(feed(1, 0), feed(1, 1));
    EXPECT_NE(firstFeed, secondFeed) << "each stack on channels of its own";

    venue->speakers->select(venue->speakers->getIndexOf(first));
    venue->speakers->remove();
    realStack = nullptr;
    EXPECT_EQ(c.speakerGroup, second);
    EXPECT_EQ(c.secondSpeakerGroup, nullptr);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 1);
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[0], dynamic_cast<SectionedCabinet*>(second->cabinetAt(0)));
    EXPECT_EQ(c.ampsCabinetsGroups[0].cabinets[1], dynamic_cast<SectionedCabinet*>(second->cabinetAt(1)));
    EXPECT_EQ(std::make_pair(feed(0, 0), feed(0, 1)), firstFeed) << "alone, the stack takes the first channels";
}

// The stack links only a cabinet with both sections to its amplifiers; its outputs still show it. No
// real stack has a cabinet of one section: the test group stands in.
TEST_F(MixedScene, StackLinksOnlyTwoWayCabinets)
{
    onTestGroup = true;
    build("Q4NMDMixedStackPatchConf", 2, 1, 0, true);
    auto* hfOnly = new mixedconf_test::TwoWayCabinet(false);
    mixed->tiltFrame->appendSub(hfOnly);
    mixed->cabinets.push_back(hfOnly);
    hfOnly->setCabinetIndex(3);
    hfOnly->init();
    mixed->down = 2;
    conf->crateAndConnectAmps();
    auto& c = *static_cast<OneRackPatchConf*>(conf);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 1);
    EXPECT_EQ(hfOnly->hfSection->patchElement, nullptr);
    EXPECT_EQ(c.ampsCabinetsGroups[0].amps[1]->fourthLoad, hfOnly->hfSection);
    EXPECT_EQ(cabinet(0)->hfSection->patchElement, c.ampsCabinetsGroups[0].amps[1]);
}

// The mixed array tells its channels' sections by its two amplifiers and takes its one neutral
// definition for its length.
TEST_F(MixedScene, Q4NMDMixedArraySectionsAndDefinitions)
{
    build("Q4NMDMixedArrayPatchConf", 6, 1, 0, true);
    ASSERT_EQ(conf->getAmpsModsGrpsNo(), 2);
    EXPECT_EQ(conf->getChannelConnSectType(0, 1), 'l');
    EXPECT_EQ(conf->getChannelConnSectType(0, 3), 'h');
    EXPECT_EQ(conf->getChannelConnSectType(0, 0), '0');
    conf->setChannel2AmpConnection(0, 1, 0, 1);
    EXPECT_EQ(conf->getChannelConnSectType(0, 1), 'a');
    store->defs.clear();
    conf->setDefChannelHLFParams(0, 3);
    ASSERT_EQ(store->defs.size(), 1u);
    EXPECT_EQ(store->defs[0].file, "Q4NMDMixedPatchConfChannelDef_2.xml");
    EXPECT_EQ(store->defs[0].modNo, 8);
    EXPECT_EQ(store->defs[0].curvature, 'C');
    EXPECT_EQ(store->defs[0].section, 'N');
    EXPECT_TRUE(store->defs[0].answered);
    EXPECT_TRUE(conf->controllers[0]->channels[3]->hpFilter.enabled);
    EXPECT_FALSE(conf->controllers[0]->channels[3]->lpFilter.enabled);
}

// A Q4NC/Q4NCD array longer than the factory data (here 15 + 2) judges its curvature unknown, which
// no factory configuration has: the automatic curvature falls back to the curvature loaded before,
// so the array keeps a predefined configuration.
TEST_F(MixedScene, LongestQ4NCDMixedArrayFallsBackToItsCurvature)
{
    build("Q4NCDMixedArrayPatchConf", 15, 1);
    EXPECT_EQ(conf->findDefCurvature(), 'L');
    real->setDownCabinetsNo(2);
    EXPECT_EQ(conf->findDefCurvature(), 'U');
    choose(*conf, 'N', 'A');
    store->asked.clear();
    ASSERT_NO_THROW(conf->reloadDefaultConf());
    ASSERT_GE(store->asked.size(), 2u);
    EXPECT_EQ(store->asked[0], (Asked{"Q4NCArrayPatchConfPreDef.xml", 16, 'N', 'U'}));
    EXPECT_EQ(store->asked[1], (Asked{"Q4NCArrayPatchConfPreDef.xml", 16, 'N', 'L'}));
    EXPECT_EQ(conf->loadedDefConf.curvature, 'L');
    EXPECT_TRUE(conf->isDefaultConfiguration());
}

// A channel definition the files lack leaves the channel of a mixed three-rack type as it is.
TEST_F(MixedScene, MissingDefinitionLeavesTheChannel)
{
    // Seventeen cabinets ask for module 18, which no file holds.
    build("Q4NDMixedArrayPatchConf", 16, 1);
    Channel* ch = conf->controllers[1]->channels[0];
    ch->gain = -9.0;
    store->defs.clear();
    conf->setDefChannelHLFParams(1, 0);
    ASSERT_EQ(store->defs.size(), 1u);
    EXPECT_EQ(store->defs[0].modNo, 18);
    EXPECT_FALSE(store->defs[0].answered);
    EXPECT_EQ(ch->gain, -9.0);
}

} // namespace

namespace {

// The elements of the mixed types must make a project the schema accepts: three controllers,
// delay tracking and the alternative switch included, or the saved project no longer opens.
TEST_F(MixedScene, SavedProjectMatchesTheSchema)
{
    build("Q4NCDMixedArrayPatchConf", 5, 1);
    static_cast<Q4NCDMixedArrayPatchConf*>(conf)->useAltConfig(true);
    auto* otherArray = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add("Q4NDMixedSpeakerArray"));
    ASSERT_NE(otherArray, nullptr);
    otherArray->setManualDesign(true);
    otherArray->setCabinetsNo(3);
    ArrayPatchConf* other = otherArray->ownPatchConf;
    ASSERT_NE(other, nullptr);
    other->crateAndConnectAmps();
    other->reloadDefaultConf();
    other->setCtrlNo(3);
    other->setChannel2AmpConnection(2, 1, 0, 0);
    other->setIsModified();
    const std::string file = path("mixed.prj");
    venue->saveProjectToFile(file);
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    EXPECT_EQ(schema.problems(file), "");
    const std::string saved = readText(file);
    EXPECT_NE(saved.find("AltConfig=\"1\""), std::string::npos);
    EXPECT_NE(saved.find("controllerIndex=\"2\""), std::string::npos);
}

} // namespace

namespace {

// Two mixed configurations whose levels follow each other's group must not recurse without end:
// the round ends at the asking configuration's own default level.
TEST_F(MixedScene, InputLevelLinkCycleEndsAtTheDefault)
{
    build("Q4NDMixedArrayPatchConf", 3, 1);
    ArrayPatchConf* first = conf;
    SpeakerGroup* firstGroup = real;
    auto* secondArray = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add("Q4NCDMixedSpeakerArray"));
    ASSERT_NE(secondArray, nullptr);
    secondArray->setManualDesign(true);
    secondArray->setCabinetsNo(2);
    ArrayPatchConf* second = secondArray->ownPatchConf;
    ASSERT_NE(second, nullptr);
    first->inputLevelChoice = 3;
    first->setInputLevelLink(secondArray);
    second->inputLevelChoice = 3;
    second->setInputLevelLink(firstGroup);
    EXPECT_EQ(first->getCtrlInputLevel(), 15.0);
    EXPECT_EQ(second->getCtrlInputLevel(), 10.0);
    EXPECT_EQ(first->getCtrlInputLevelAsChGain(), 35.75);
}

} // namespace

namespace {

// An Orrowin array's four HF sections are all driven: the further ones of each Orrowin cabinet by
// its group's HF amplifier; a Q4ND down cabinet has none to feed.
TEST_F(MixedScene, OrrowinCabinetsFeedAllTheirHfSections)
{
    build("Q4NBDMixedArrayPatchConf", 4, 2);
    std::vector<Q4NBCabinet*> orrowin;
    for (int i = 0; i < 4; ++i)
        orrowin.push_back(dynamic_cast<Q4NBCabinet*>(group().cabinetAt(i)));
    ASSERT_EQ(std::count(orrowin.begin(), orrowin.end(), nullptr), 0);
    ASSERT_NE(dynamic_cast<Q4NDCabinet*>(group().cabinetAt(5)), nullptr);
    auto& c = *static_cast<ThreeRackPatchConf*>(conf);
    ASSERT_EQ(c.getAmpsModsGrpsNo(), 3);
    for (int i = 0; i < 4; ++i) {
        Amplifier* hf = c.ampsCabinetsGroups[i / 2].amps[2];
        EXPECT_EQ(orrowin[static_cast<std::size_t>(i)]->hfSection->patchElement, hf) << i;
        for (const auto& s : orrowin[static_cast<std::size_t>(i)]->furtherHfSections())
            EXPECT_EQ(s->patchElement, hf) << i;
    }
    EXPECT_EQ(cabinet(5)->hfSection->patchElement, c.ampsCabinetsGroups[2].amps[2]);
    EXPECT_EQ(feed(2, 2), std::make_pair(1, 2));
}

} // namespace
