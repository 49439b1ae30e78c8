#include "support/Q4NCPatchConfFixture.h"

#include <VenueFixture.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>

#include <basetools/RecoverableException.h>
#include <prefstore/PatchConfigSettings.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using group_test::Fired;
using q4ncconf_test::Q4NCConfScene;

class UserDefPatchConf : public Q4NCConfScene {
protected:
    std::string type = "Q4NCArrayPatchConf";

    // Two controllers and amplifier 0 fed by channel 2 of the second: a configuration of the
    // user's own, marked modified.
    void customise()
    {
        conf->setCtrlNo(2);
        conf->setChannel2AmpConnection(1, 2, 0);
    }

    bool firstAmpFedBySecondController() const
    {
        return conf->controllers[1] != nullptr && conf->amplifiers[0].channel == conf->controllers[1]->channels[2];
    }

    // The configuration's project element, input level and all: what a save of the project keeps.
    std::string state() const
    {
        xmlNode* node = conf->createXmlNode();
        std::string s = text(node);
        xmlFreeNode(node);
        return s + "|" + conf->userConfName + "|" + std::to_string(conf->defaultConfiguration) +
               std::to_string(conf->modified) + std::to_string(conf->getCtrlNo());
    }

    // Puts the element text into the library under name, as if saved by an earlier session.
    void plant(const std::string& name, const std::string& element)
    {
        xmlDoc* doc = parse(element);
        ASSERT_NE(doc, nullptr) << element;
        xmlNode* copy = xmlCopyNode(xmlDocGetRootElement(doc), 1);
        xmlFreeDoc(doc);
        store->saveUserDefSetting(name, type, copy);
    }

    std::string library() const { return store->userLibraryFile().string(); }
};

// Entries kept only in memory, or kept but not written at once, are lost when the program ends;
// a fresh store on the same folder must give back what was saved, and the configuration must be
// rebuilt from it.
TEST_F(UserDefPatchConf, SavedConfigurationSurvivesRestart)
{
    cabinets(4);
    customise();
    Fired::reset();
    conf->saveUserDefinedConf("Mine");
    EXPECT_EQ(conf->userConfName, "Mine");
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_FALSE(conf->modified);
    EXPECT_EQ(conf->getPtchConfName(), "  Mine");
    // Saving changes no connection, so only the selection is refreshed.
    EXPECT_EQ(Fired::patchConfSel, 1);
    EXPECT_EQ(Fired::patchCanvas, 0);
    EXPECT_TRUE(firstAmpFedBySecondController());

    PatchConfigSettings reopened(path("config"), std::string(PLENARO_TEST_DATA_DIR));
    patchConfigSettings = &reopened;
    EXPECT_EQ(reopened.getUserDefSettingsList(type), std::vector<std::string>{"Mine"});
    std::string stack = "Q4NCStackPatchConf";
    EXPECT_TRUE(reopened.getUserDefSettingsList(stack).empty());
    conf->reloadDefaultConf();
    ASSERT_TRUE(conf->isDefaultConfiguration());
    ASSERT_EQ(conf->getCtrlNo(), 1);
    Fired::reset();
    conf->setUserDefinedConf("Mine");
    patchConfigSettings = store;
    EXPECT_EQ(conf->getCtrlNo(), 2);
    EXPECT_TRUE(firstAmpFedBySecondController());
    EXPECT_EQ(conf->userConfName, "Mine");
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_FALSE(conf->modified);
    // Restoring the connections refreshes on its own as well; at least the final refresh comes.
    EXPECT_GE(Fired::patchConfSel, 1);
    EXPECT_GE(Fired::patchCanvas, 1);
}

// The library file must be one the project schema accepts, the saved element in its
// user-defined form included.
TEST_F(UserDefPatchConf, LibraryFileMatchesTheSchema)
{
    cabinets(5);
    customise();
    conf->saveUserDefinedConf("Mine");
    conf->reloadDefaultConf();
    conf->saveUserDefinedConf("Factory & \"default\"");
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    EXPECT_EQ(schema.problems(library()), "");
}

// A second save under a taken name must replace the entry, not add a second one of that name
// that a later lookup might or might not find.
TEST_F(UserDefPatchConf, SavingUnderAnExistingNameReplacesIt)
{
    cabinets(4);
    conf->saveUserDefinedConf("Other");
    conf->saveUserDefinedConf("Mine");
    customise();
    conf->saveUserDefinedConf("Mine");
    PatchConfigSettings reopened(path("config"), std::string(PLENARO_TEST_DATA_DIR));
    EXPECT_EQ(reopened.getUserDefSettingsList(type), (std::vector<std::string>{"Other", "Mine"}));
    const std::string saved = text(reopened.getUserDefSetting("Mine", type));
    EXPECT_NE(saved.find("ControllerNo=\"2\""), std::string::npos) << saved;
}

// The full node is the configuration's content alone: an input level or a reference in it would
// be applied to whatever group later takes the entry.
TEST_F(UserDefPatchConf, FullNodeHoldsTheContentOnly)
{
    cabinets(8);
    conf->setUserDefinedInputLevel(-3.0);
    conf->setInputLevelChoice(1);
    xmlNode* node = conf->createFullXmlNode();
    const std::string full = text(node);
    xmlFreeNode(node);
    EXPECT_EQ(full.rfind(R"(<PatchConfiguration MjorVersion="1" MinorVersion="0" CabinetNumber="8" IsReference="0">)", 0),
              0u)
        << full;
    EXPECT_EQ(full.find("InputLevel"), std::string::npos) << full;
    EXPECT_EQ(full.find("DefaultConfig"), std::string::npos) << full;
    EXPECT_LT(full.find("<Controllers"), full.find("<AmplifierChannelConnections"));

    conf->speakerGroup = nullptr;
    conf->standByCabinetNo = 3;
    node = conf->createFullXmlNode();
    const std::string standBy = text(node);
    xmlFreeNode(node);
    conf->speakerGroup = array;
    EXPECT_NE(standBy.find("CabinetNumber=\"3\""), std::string::npos) << standBy;
}

// An entry saved from a group of 12 cabinets holds amplifier indexes up to 17; applied to a group
// of 4 (6 amplifiers) they would be written past the end, so the entry is refused untouched.
TEST_F(UserDefPatchConf, EntryOfAnotherSizeIsRefusedWithNothingChanged)
{
    cabinets(12);
    conf->setChannel2AmpConnection(0, 5, 17);
    conf->saveUserDefinedConf("Big");

    auto* small = static_cast<group_test::TestArray*>(venue->speakers->add("TestArray"));
    auto* other = static_cast<Q4NCArrayPatchConf*>(venue->patchConfs->add("Q4NCArrayPatchConf"));
    bind(*small, *other);
    small->addCabinets(4);
    other->crateAndConnectAmps();
    other->reloadDefaultConf();
    conf = other;
    customise();
    conf->saveUserDefinedConf("Small");
    const std::string before = state();
    Fired::reset();
    try {
        conf->setUserDefinedConf("Big");
        FAIL() << "applied";
    } catch (const PatchConfigE& e) {
        EXPECT_STREQ(e.what(), "The user defined patch configuration 'Big' can not be applied: The \"PatchConfiguration\" "
                               "element has a bad \"CabinetNumber\" attribute: it was saved for 12 cabinets; this "
                               "speaker array has 4.");
    }
    EXPECT_EQ(state(), before);
    EXPECT_EQ(Fired::patchConfSel, 0);
    EXPECT_EQ(Fired::patchCanvas, 0);
}

// One library entry of a 4-cabinet group with one bad value, and the attribute the refusal names.
struct BadEntry {
    const char* name;
    const char* element;
    const char* named;
};

class BadLibraryEntry : public UserDefPatchConf, public ::testing::WithParamInterface<BadEntry> {};

// The library is a file on disk: a value naming no amplifier, channel or controller must refuse
// the entry before anything of it is applied, never write out of bounds or apply half of it.
TEST_P(BadLibraryEntry, IsRefusedWithNothingChanged)
{
    cabinets(4);
    customise();
    conf->saveUserDefinedConf("Before");
    plant("Bad", GetParam().element);
    const std::string before = state();
    Fired::reset();
    try {
        conf->setUserDefinedConf("Bad");
        FAIL() << "applied";
    } catch (const PatchConfigE& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("The user defined patch configuration 'Bad' can not be applied: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(firstAmpFedBySecondController());
    EXPECT_EQ(Fired::patchConfSel, 0);
    EXPECT_EQ(Fired::patchCanvas, 0);
}

#define ENTRY(attrs, body) "<PatchConfiguration MjorVersion=\"1\" MinorVersion=\"0\" " attrs ">" body "</PatchConfiguration>"
#define ONE_CTRL "<Controllers ControllerNo=\"1\"/>"
#define MANUAL(conns) "<AmplifierChannelConnections AutoConnections=\"0\">" conns "</AmplifierChannelConnections>"

INSTANTIATE_TEST_SUITE_P(
    UserDefPatchConf, BadLibraryEntry,
    ::testing::Values(
        BadEntry{"AmpIndexPastTheEnd",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL MANUAL("<Connection AmpIndex=\"6\" ControllerIndex=\"0\" ChannelIndex=\"0\"/>")),
                 "\"AmpIndex\""},
        BadEntry{"NegativeAmpIndex",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL MANUAL("<Connection AmpIndex=\"-1\" ControllerIndex=\"0\" ChannelIndex=\"0\"/>")),
                 "\"AmpIndex\""},
        // In single patch mode four cabinets have 12 amplifiers.
        BadEntry{"AmpIndexPastTheSinglePatchEnd",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL "<AmplifierChannelConnections AutoConnections=\"0\" SinglePatchMode=\"1\"><Connection "
                                "AmpIndex=\"12\" ControllerIndex=\"0\" ChannelIndex=\"0\"/></AmplifierChannelConnections>"),
                 "\"AmpIndex\""},
        BadEntry{"ChannelIndexPastFive",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL MANUAL("<Connection AmpIndex=\"0\" ControllerIndex=\"0\" ChannelIndex=\"6\"/>")),
                 "\"ChannelIndex\""},
        BadEntry{"ConnectionToAnAbsentController",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL MANUAL("<Connection AmpIndex=\"0\" ControllerIndex=\"1\" ChannelIndex=\"0\"/>")),
                 "\"ControllerIndex\""},
        BadEntry{"ConnectionToNoController",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL MANUAL("<Connection AmpIndex=\"0\" ControllerIndex=\"7\" ChannelIndex=\"0\"/>")),
                 "\"ControllerIndex\""},
        BadEntry{"UnreadableAmpIndex",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL MANUAL("<Connection AmpIndex=\"2x\" ControllerIndex=\"0\" ChannelIndex=\"0\"/>")),
                 "\"AmpIndex\""},
        BadEntry{"ControllerOutsideTheCount",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       "<Controllers ControllerNo=\"1\"><Controller controllerIndex=\"2\"/></Controllers>"),
                 "\"controllerIndex\""},
        BadEntry{"ControllerChannelPastFive",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       "<Controllers ControllerNo=\"1\"><Controller controllerIndex=\"0\"><ControllerChannel "
                       "channelIndex=\"9\"/></Controller></Controllers>"),
                 "\"channelIndex\""},
        BadEntry{"NoControllers", ENTRY("CabinetNumber=\"4\" IsReference=\"0\"", "<Controllers ControllerNo=\"0\"/>"),
                 "\"ControllerNo\""},
        BadEntry{"HugeControllerCount",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"", "<Controllers ControllerNo=\"2147483647\"/>"),
                 "\"ControllerNo\""},
        BadEntry{"MissingCabinetNumber", ENTRY("IsReference=\"0\"", ONE_CTRL), "\"CabinetNumber\""},
        BadEntry{"UnreadableCabinetNumber", ENTRY("CabinetNumber=\"four\" IsReference=\"0\"", ONE_CTRL),
                 "\"CabinetNumber\""},
        BadEntry{"BadAutoConnections",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       ONE_CTRL "<AmplifierChannelConnections AutoConnections=\"2\"/>"),
                 "\"AutoConnections\""},
        // Connections first would apply before a bad controller is met.
        BadEntry{"ConnectionsBeforeControllers",
                 ENTRY("CabinetNumber=\"4\" IsReference=\"0\"",
                       MANUAL("<Connection AmpIndex=\"0\" ControllerIndex=\"0\" ChannelIndex=\"0\"/>") ONE_CTRL),
                 "\"Controllers\""},
        BadEntry{"NotAPatchConfiguration", "<Something CabinetNumber=\"4\"/>", "\"Something\""}),
    [](const ::testing::TestParamInfo<BadEntry>& info) { return std::string(info.param.name); });

#undef ENTRY
#undef ONE_CTRL
#undef MANUAL

// A failed forced factory load must leave a saved configuration a user configuration; marked
// predefined, the next project save would keep a factory reference and lose the user's settings.
TEST_F(UserDefPatchConf, FailedForcedFactoryLoadKeepsTheSavedConfiguration)
{
    cabinets(4);
    customise();
    conf->saveUserDefinedConf("Mine");
    store->lacks = [](const q4ncconf_test::Asked&) { return true; };
    EXPECT_THROW(conf->loadDefaultConfIfNecesary(true), PatchConfigE);
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_EQ(conf->getPtchConfName(), "  Mine");
    EXPECT_TRUE(firstAmpFedBySecondController());
    xmlNode* node = conf->createXmlNode();
    const std::string element = text(node);
    xmlFreeNode(node);
    EXPECT_NE(element.find("DefaultConfig=\"0\""), std::string::npos) << element;
    EXPECT_NE(element.find("UserDefConfigName=\"Mine\""), std::string::npos) << element;
    EXPECT_NE(element.find("ControllerNo=\"2\""), std::string::npos) << element;
}

// A name the library does not hold is no failure: the controllers stay, and the configuration
// shows under that name as a clean user-defined one.
TEST_F(UserDefPatchConf, UnknownNameOnlyRenames)
{
    cabinets(4);
    customise();
    Fired::reset();
    conf->setUserDefinedConf("Nobody");
    EXPECT_EQ(conf->userConfName, "Nobody");
    EXPECT_FALSE(conf->isDefaultConfiguration());
    EXPECT_FALSE(conf->modified);
    EXPECT_TRUE(firstAmpFedBySecondController());
    EXPECT_EQ(Fired::patchConfSel, 1);
    EXPECT_EQ(Fired::patchCanvas, 1);
}

// Names are the user's text: each must come back exactly after a restart, and none may reach the
// file system as a path.
TEST_F(UserDefPatchConf, SpecialNamesComeBackExactly)
{
    cabinets(4);
    const std::vector<std::string> names = {"Left & \"main\"",  "../../outside", "a/b\\c", "  spaced  ", "<tag/>",
                                            "B\xc3\xbchne",     "\xff\xfe raw",  "tab\there", std::string(600, 'n')};
    for (const std::string& n : names)
        conf->saveUserDefinedConf(n);
    PatchConfigSettings reopened(path("config"), std::string(PLENARO_TEST_DATA_DIR));
    EXPECT_EQ(reopened.getUserDefSettingsList(type), names);
    patchConfigSettings = &reopened;
    for (const std::string& n : names) {
        conf->reloadDefaultConf();
        EXPECT_NO_THROW(conf->setUserDefinedConf(n));
        EXPECT_EQ(conf->userConfName, n);
        EXPECT_FALSE(conf->isDefaultConfiguration());
    }
    patchConfigSettings = store;
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(path("config")))
        files.insert(e.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>{store->userLibraryFile().filename().string()});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path("config")).parent_path() / "outside"));
}

// An empty name would show as a blank entry nobody can pick; a save without a group or store has
// nothing to count or nowhere to go. Each is refused before the configuration changes.
TEST_F(UserDefPatchConf, SaveWithoutNameGroupOrStoreChangesNothing)
{
    cabinets(4);
    customise();
    const std::string before = state();
    EXPECT_THROW(conf->saveUserDefinedConf(""), PatchConfigE);
    EXPECT_THROW(conf->setUserDefinedConf(""), PatchConfigE);
    conf->speakerGroup = nullptr;
    EXPECT_THROW(conf->saveUserDefinedConf("Mine"), PatchConfigE);
    conf->speakerGroup = array;
    patchConfigSettings = nullptr;
    EXPECT_THROW(conf->saveUserDefinedConf("Mine"), PatchConfigE);
    EXPECT_THROW(conf->setUserDefinedConf("Mine"), PatchConfigE);
    patchConfigSettings = store;
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(store->getUserDefSettingsList(type).empty());
}

// A store that cannot be read must reach the caller, not pass for a name it lacks.
TEST_F(UserDefPatchConf, UnreadableLibraryReachesTheCaller)
{
    cabinets(4);
    customise();
    const std::string before = state();
    store->userFails = true;
    EXPECT_THROW(conf->setUserDefinedConf("Mine"), PatchConfigE);
    EXPECT_EQ(state(), before);
}

} // namespace
