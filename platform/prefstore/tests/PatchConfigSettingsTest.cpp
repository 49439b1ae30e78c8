#include <prefstore/AtomicFile.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/PrefStoreE.h>

#include <FileFaults.h>
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <basetools/XmlGuards.h>

#include <libxml/parser.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

using namespace prefstore::test;
namespace fs = std::filesystem;

const char* const preDefFile = "Q4NCArrayPatchConfPreDef.xml";
const char* const channelFile = "Q4NCPatchConfChannelDef.xml";

const char* const preDefBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Factory configurations of the test -->
<PreDefPatchConfigurations>
  <PreDefPatchConfiguration ModNo="8" Type="N" Curvature="H">
    <Controllers ControllerNo="1">
      <Controller controllerIndex="0"/>
    </Controllers>
    <AmplifierChannelConnections AutoConnections="1" SinglePatchMode="0"/>
  </PreDefPatchConfiguration>
  <PreDefPatchConfiguration ModNo="8" Type="B" Curvature="H">
    <Controllers ControllerNo="2">
      <Controller controllerIndex="0"/>
      <Controller controllerIndex="1"/>
    </Controllers>
    <AmplifierChannelConnections AutoConnections="1" SinglePatchMode="0"/>
  </PreDefPatchConfiguration>
  <PreDefPatchConfiguration ModNo="-1" Type="N" Curvature="U">
    <Controllers ControllerNo="3"/>
    <AmplifierChannelConnections AutoConnections="1" SinglePatchMode="0"/>
  </PreDefPatchConfiguration>
</PreDefPatchConfigurations>
)";

const char* const channelBody = R"(<ChannelDefinitions>
  <ChannelDefinition ModNo="8" Type="N" Curvature="H" Section="l">
    <ControllerChannel enabled="1" gain="0" cutOffFreqIndex="0" gainTrim="-1.5">
      <LPFilter enabled="1" gain="0" cutOffFreqIndex="171"/>
    </ControllerChannel>
  </ChannelDefinition>
  <ChannelDefinition ModNo="8" Type="N" Curvature="H" Section="m">
    <ControllerChannel enabled="1" gain="0" cutOffFreqIndex="0">
      <LPFilter enabled="1" gain="0" cutOffFreqIndex="296"/>
    </ControllerChannel>
  </ChannelDefinition>
</ChannelDefinitions>
)";

std::string attributeOf(const xmlNode* node, const char* name)
{
    return XmlString(xmlGetProp(node, BAD_CAST name)).str();
}

// The names of the children in order; a text node shows as "#text".
std::vector<std::string> childNames(const xmlNode* node)
{
    std::vector<std::string> names;
    for (const xmlNode* child = node->children; child; child = child->next)
        names.push_back(child->type == XML_ELEMENT_NODE ? reinterpret_cast<const char*>(child->name)
                                                        : "#text");
    return names;
}

// A full configuration node as the model builds it, with a marker to tell entries apart.
xmlNode* fullNode(int cabinets)
{
    xmlNode* node = xmlNewNode(nullptr, BAD_CAST "PatchConfiguration");
    xmlSetProp(node, BAD_CAST "MjorVersion", BAD_CAST "1");
    xmlSetProp(node, BAD_CAST "CabinetNumber", BAD_CAST std::to_string(cabinets).c_str());
    xmlNode* controllers = xmlNewChild(node, nullptr, BAD_CAST "Controllers", nullptr);
    xmlSetProp(controllers, BAD_CAST "ControllerNo", BAD_CAST "1");
    xmlNode* controller = xmlNewChild(controllers, nullptr, BAD_CAST "Controller", nullptr);
    xmlSetProp(controller, BAD_CAST "controllerIndex", BAD_CAST "0");
    xmlNode* connections = xmlNewChild(node, nullptr, BAD_CAST "AmplifierChannelConnections", nullptr);
    xmlSetProp(connections, BAD_CAST "AutoConnections", BAD_CAST "0");
    xmlNode* connection = xmlNewChild(connections, nullptr, BAD_CAST "Connection", nullptr);
    xmlSetProp(connection, BAD_CAST "AmpIndex", BAD_CAST "2");
    return node;
}

int cabinetsOf(const xmlNode* node) { return node ? std::stoi(attributeOf(node, "CabinetNumber")) : -1; }

class PatchConfigSettingsTest : public ::testing::Test {
protected:
    TestFolder folder;
    fs::path config = folder.path() / "config";
    fs::path data = folder.path() / "data";
    fs::path patchConfs = data / "patchconfs";
    std::string q4ncArray = "Q4NCArrayPatchConf";
    std::string q4ncStack = "Q4NCStackPatchConf";

    void SetUp() override
    {
        writeBytes(patchConfs / preDefFile, preDefBody);
        writeBytes(patchConfs / channelFile, channelBody);
    }
    fs::path libraryFile() const { return config / "userpatchconfs.xml"; }
};

// The fallback ladder depends on null for every key the file lacks and on the one entry for
// keys it holds; the node's children must be exactly the controller and connection set.
TEST_F(PatchConfigSettingsTest, PredefinedLookupFindsOnlyItsOwnKeys)
{
    struct Case {
        const char* name;
        const char* file;
        int modNo;
        char type;
        char curvature;
        const char* controllerNo; // null: no configuration
    };
    const std::vector<Case> cases = {
        {"hit normal", preDefFile, 8, 'N', 'H', "1"},
        {"hit boost", preDefFile, 8, 'B', 'H', "2"},
        {"hit negative module", preDefFile, -1, 'N', 'U', "3"},
        {"other module", preDefFile, 10, 'N', 'H', nullptr},
        {"other type", preDefFile, 8, 'C', 'H', nullptr},
        {"other curvature", preDefFile, 8, 'N', 'L', nullptr},
        {"letters are case-sensitive", preDefFile, 8, 'n', 'H', nullptr},
        {"missing file", "Q4NArrayPatchConfPreDef.xml", 8, 'N', 'H', nullptr},
    };
    PatchConfigSettings store(config, data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xmlNode* node = store.getPreDefSetting(c.file, c.modNo, c.type, c.curvature);
        if (!c.controllerNo) {
            EXPECT_EQ(node, nullptr);
            continue;
        }
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(childNames(node),
                  std::vector<std::string>({"Controllers", "AmplifierChannelConnections"}));
        EXPECT_EQ(attributeOf(node->children, "ControllerNo"), c.controllerNo);
    }
    EXPECT_NE(store.lastError().find("Q4NArrayPatchConfPreDef.xml"), std::string::npos);
}

// Same keys, same configuration: the node is the cached one and stays valid between calls.
TEST_F(PatchConfigSettingsTest, SameKeysGiveTheSameNode)
{
    PatchConfigSettings store(config, data);
    xmlNode* first = store.getPreDefSetting(preDefFile, 8, 'N', 'H');
    store.getChannelDef(channelFile, 8, 'N', 'H', 'l');
    store.getPreDefSetting(preDefFile, 8, 'B', 'H');
    EXPECT_EQ(store.getPreDefSetting(preDefFile, 8, 'N', 'H'), first);
    EXPECT_EQ(childNames(first->children), std::vector<std::string>({"Controller"}));
}

// A damaged factory file must give a clear error naming it, never a crash or a silent "none",
// and a mended file must be read again without a restart.
TEST_F(PatchConfigSettingsTest, UnreadableDataFileThrowsAClearError)
{
    auto entry = [](const std::string& attributes, const std::string& body = "") {
        return "<PreDefPatchConfigurations><PreDefPatchConfiguration " + attributes + ">" + body
            + "</PreDefPatchConfiguration></PreDefPatchConfigurations>";
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"cut short", "<PreDefPatchConfigurations><PreDefPatchConfiguration ModNo=\"8\""},
        {"binary", std::string("\x00\x01\xFF\xFE", 4)},
        {"wrong root", "<ChannelDefinitions/>"},
        {"no module number", entry("Type=\"N\" Curvature=\"H\"")},
        {"module number with text", entry("ModNo=\"8x\" Type=\"N\" Curvature=\"H\"")},
        {"module number too big", entry("ModNo=\"99999999999\" Type=\"N\" Curvature=\"H\"")},
        {"two letters", entry("ModNo=\"8\" Type=\"NB\" Curvature=\"H\"")},
        {"empty letter", entry("ModNo=\"8\" Type=\"\" Curvature=\"H\"")},
        {"stray text", entry("ModNo=\"8\" Type=\"N\" Curvature=\"H\"", "<Controllers/>junk")},
        {"unknown element", "<PreDefPatchConfigurations><PreDefPatchConfigration ModNo=\"8\" "
                            "Type=\"N\" Curvature=\"H\"/></PreDefPatchConfigurations>"},
        {"duplicate keys", "<PreDefPatchConfigurations>"
                           "<PreDefPatchConfiguration ModNo=\"8\" Type=\"N\" Curvature=\"H\"/>"
                           "<PreDefPatchConfiguration ModNo=\"8\" Type=\"N\" Curvature=\"H\"/>"
                           "</PreDefPatchConfigurations>"},
        {"entity bomb", "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                        "<PreDefPatchConfigurations>&b;</PreDefPatchConfigurations>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(patchConfs / preDefFile, c.bytes);
        PatchConfigSettings store(config, data);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                store.getPreDefSetting(preDefFile, 8, 'N', 'H');
                ADD_FAILURE() << "no error";
            } catch (const PrefStoreE& e) {
                EXPECT_NE(std::string(e.what()).find(preDefFile), std::string::npos) << e.what();
            }
        }
        EXPECT_NE(store.lastError().find(preDefFile), std::string::npos);
        writeBytes(patchConfs / preDefFile, preDefBody);
        EXPECT_NE(store.getPreDefSetting(preDefFile, 8, 'N', 'H'), nullptr);
    }
}

// File names come with the request; none may reach outside the folder of the data files.
TEST_F(PatchConfigSettingsTest, FileNamesNeverLeaveTheDataFolder)
{
    writeBytes(data / "outside.xml", preDefBody);
    PatchConfigSettings store(config, data);
    for (const std::string& name : {std::string("../outside.xml"), std::string("sub/x.xml"),
                                    std::string(""), std::string("."), std::string(".."),
                                    (data / "outside.xml").string(), std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(store.getPreDefSetting(name, 8, 'N', 'H'), PrefStoreE);
        EXPECT_THROW(store.getChannelDef(name, 8, 'N', 'H', 'l'), PrefStoreE);
    }
}

// Channel::loadFromXml reads the attributes of the node itself, so the answer must be the channel
// element, chosen by all four keys.
TEST_F(PatchConfigSettingsTest, ChannelDefinitionIsTheChannelElement)
{
    PatchConfigSettings store(config, data);
    xmlNode* lf = store.getChannelDef(channelFile, 8, 'N', 'H', 'l');
    ASSERT_NE(lf, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(lf->name), "ControllerChannel");
    EXPECT_EQ(attributeOf(lf, "gainTrim"), "-1.5");
    EXPECT_EQ(childNames(lf), std::vector<std::string>({"LPFilter"}));
    xmlNode* mf = store.getChannelDef(channelFile, 8, 'N', 'H', 'm');
    ASSERT_NE(mf, nullptr);
    EXPECT_EQ(attributeOf(mf->children, "cutOffFreqIndex"), "296");

    EXPECT_EQ(store.getChannelDef(channelFile, 8, 'N', 'H', 'h'), nullptr);
    EXPECT_EQ(store.getChannelDef(channelFile, 8, 'N', 'H', 'u'), nullptr);
    EXPECT_EQ(store.getChannelDef(channelFile, 8, 'N', 'L', 'l'), nullptr);
    EXPECT_EQ(store.getChannelDef("DefaultPatchConfChannelDef.xml", 8, 'N', 'H', 'l'), nullptr);
}

// A channel definition without its one channel element would hand the channel a wrong node.
TEST_F(PatchConfigSettingsTest, ChannelDefinitionNeedsExactlyOneChannel)
{
    for (const char* body : {"", "<ControllerChannel/><ControllerChannel/>"}) {
        SCOPED_TRACE(body);
        writeBytes(patchConfs / channelFile,
                   std::string("<ChannelDefinitions><ChannelDefinition ModNo=\"8\" Type=\"N\" "
                               "Curvature=\"H\" Section=\"l\">")
                       + body + "</ChannelDefinition></ChannelDefinitions>");
        PatchConfigSettings store(config, data);
        EXPECT_THROW(store.getChannelDef(channelFile, 8, 'N', 'H', 'l'), PrefStoreE);
    }
}

// A predefined file asked for as channel definitions (or the reverse) is a mistake to report.
TEST_F(PatchConfigSettingsTest, FileOfTheOtherKindIsRefused)
{
    PatchConfigSettings store(config, data);
    EXPECT_THROW(store.getChannelDef(preDefFile, 8, 'N', 'H', 'l'), PrefStoreE);
    EXPECT_THROW(store.getPreDefSetting(channelFile, 8, 'N', 'H'), PrefStoreE);
}

// A huge file must be refused before it is read into memory.
TEST_F(PatchConfigSettingsTest, OversizedFileIsRefusedUnread)
{
    const fs::path file = patchConfs / preDefFile;
    int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(prefstore::maxFileBytes + 1)), 0);
    ::close(fd);
    PatchConfigSettings store(config, data);
    EXPECT_THROW(store.getPreDefSetting(preDefFile, 8, 'N', 'H'), PrefStoreE);
}

// A configuration saved for Q4NC arrays is offered to Q4NC arrays only, never to another class.
TEST_F(PatchConfigSettingsTest, UserConfigsAreKeptPerClassName)
{
    PatchConfigSettings store(config, data);
    store.saveUserDefSetting("Main", q4ncArray, fullNode(12));
    store.saveUserDefSetting("Main", q4ncStack, fullNode(4));
    std::string other = "Q4NArrayPatchConf";
    EXPECT_EQ(store.getUserDefSettingsList(q4ncArray), std::vector<std::string>({"Main"}));
    EXPECT_EQ(store.getUserDefSettingsList(q4ncStack), std::vector<std::string>({"Main"}));
    EXPECT_TRUE(store.getUserDefSettingsList(other).empty());
    EXPECT_EQ(cabinetsOf(store.getUserDefSetting("Main", q4ncArray)), 12);
    EXPECT_EQ(cabinetsOf(store.getUserDefSetting("Main", q4ncStack)), 4);
    EXPECT_EQ(store.getUserDefSetting("Main", other), nullptr);
    EXPECT_EQ(store.getUserDefSetting("main", q4ncArray), nullptr);
}

// Saving under a name the class holds replaces that entry in its place; there is never a second
// entry of the same name.
TEST_F(PatchConfigSettingsTest, SavingUnderAnExistingNameReplacesTheEntry)
{
    PatchConfigSettings store(config, data);
    store.saveUserDefSetting("A", q4ncArray, fullNode(1));
    store.saveUserDefSetting("B", q4ncArray, fullNode(2));
    store.saveUserDefSetting("A", q4ncArray, fullNode(3));
    EXPECT_EQ(store.getUserDefSettingsList(q4ncArray), std::vector<std::string>({"A", "B"}));
    EXPECT_EQ(cabinetsOf(store.getUserDefSetting("A", q4ncArray)), 3);
    PatchConfigSettings reloaded(config, data);
    EXPECT_EQ(reloaded.getUserDefSettingsList(q4ncArray), std::vector<std::string>({"A", "B"}));
    EXPECT_EQ(cabinetsOf(reloaded.getUserDefSetting("A", q4ncArray)), 3);
}

// The library must come back from disk as saved, its nodes walkable child by child without the
// indentation of the file.
TEST_F(PatchConfigSettingsTest, UserConfigsReloadFromDiskInANewObject)
{
    {
        PatchConfigSettings store(config, data);
        store.saveUserDefSetting("Festival", q4ncArray, fullNode(8));
        store.saveUserDefSetting("Club", q4ncArray, fullNode(6));
    }
    PatchConfigSettings reloaded(config, data);
    EXPECT_EQ(reloaded.getUserDefSettingsList(q4ncArray), std::vector<std::string>({"Festival", "Club"}));
    xmlNode* node = reloaded.getUserDefSetting("Festival", q4ncArray);
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(node->name), "PatchConfiguration");
    EXPECT_EQ(cabinetsOf(node), 8);
    EXPECT_EQ(childNames(node), std::vector<std::string>({"Controllers", "AmplifierChannelConnections"}));
    EXPECT_EQ(childNames(node->children->next), std::vector<std::string>({"Connection"}));
    EXPECT_EQ(attributeOf(node->children->next->children, "AmpIndex"), "2");
}

// Names are the user's text: every one must come back exactly, and none may become a path.
TEST_F(PatchConfigSettingsTest, NamesWithSpecialCharactersRoundTrip)
{
    const std::vector<std::string> names = {
        "say \"hello\" & 'bye'",
        "<PatchConfiguration/>",
        "a &amp; b &#x41;",
        "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB5",
        "  padded  ",
        "two\nlines\tand tab\r",
        "",
        "../../etc/passwd",
        "/tmp/evil.xml",
        "latin1 \xE9t\xE9",
        std::string("nul\0inside", 10),
        "bell\x07",
        "]]> -->",
    };
    std::string classType = "Class \"with\" <odd> & \xFF name";
    {
        PatchConfigSettings store(config, data);
        for (std::size_t i = 0; i < names.size(); ++i)
            store.saveUserDefSetting(names[i], classType, fullNode(static_cast<int>(i)));
    }
    PatchConfigSettings reloaded(config, data);
    EXPECT_EQ(reloaded.getUserDefSettingsList(classType), names);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(cabinetsOf(reloaded.getUserDefSetting(names[i], classType)), static_cast<int>(i)) << i;
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(config))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>({"userpatchconfs.xml"}));
    EXPECT_FALSE(fs::exists("/tmp/evil.xml"));
}

// A save that cannot complete must leave the previous library file byte for byte, and the
// library in memory as the file says.
TEST_F(PatchConfigSettingsTest, FailedSaveLeavesOldFile)
{
    PatchConfigSettings store(config, data);
    store.saveUserDefSetting("A", q4ncArray, fullNode(1));
    const std::string before = readBytes(libraryFile());

    {
        // A file-size limit makes the write fail as a full disk would, even for root.
        const filefaults::ScopedFileSizeLimit limit(16);
        EXPECT_THROW(store.saveUserDefSetting("B", q4ncArray, fullNode(2)), PrefStoreE);
        EXPECT_THROW(store.saveUserDefSetting("A", q4ncArray, fullNode(3)), PrefStoreE);
    }
    EXPECT_EQ(readBytes(libraryFile()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(config), fs::directory_iterator()), 1);
    EXPECT_EQ(store.getUserDefSettingsList(q4ncArray), std::vector<std::string>({"A"}));
    EXPECT_EQ(cabinetsOf(store.getUserDefSetting("A", q4ncArray)), 1);

    store.saveUserDefSetting("B", q4ncArray, fullNode(2));
    EXPECT_EQ(PatchConfigSettings(config, data).getUserDefSettingsList(q4ncArray),
              std::vector<std::string>({"A", "B"}));
}

// A damaged library must be reported and left for the user to mend, never overwritten.
TEST_F(PatchConfigSettingsTest, UnreadableUserLibraryIsRefusedAndLeftUntouched)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"not XML", "garbage"},
        {"wrong root", "<UserPatchConfiguration/>"},
        {"entry without name", "<UserPatchConfigurations><UserPatchConfiguration ClassType=\"X\">"
                               "<PatchConfiguration/></UserPatchConfiguration></UserPatchConfigurations>"},
        {"entry without configuration", "<UserPatchConfigurations><UserPatchConfiguration "
                                        "ClassType=\"X\" Name=\"a\"/></UserPatchConfigurations>"},
        {"duplicate entry", "<UserPatchConfigurations>"
                            "<UserPatchConfiguration ClassType=\"X\" Name=\"a\"><P/></UserPatchConfiguration>"
                            "<UserPatchConfiguration ClassType=\"X\" Name=\"a\"><P/></UserPatchConfiguration>"
                            "</UserPatchConfigurations>"},
        {"both name forms", "<UserPatchConfigurations><UserPatchConfiguration ClassType=\"X\" "
                            "Name=\"a\" NameHex=\"61\"><P/></UserPatchConfiguration>"
                            "</UserPatchConfigurations>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(libraryFile(), c.bytes);
        PatchConfigSettings store(config, data);
        EXPECT_THROW(store.getUserDefSettingsList(q4ncArray), PrefStoreE);
        EXPECT_THROW(store.getUserDefSetting("a", q4ncArray), PrefStoreE);
        EXPECT_THROW(store.saveUserDefSetting("a", q4ncArray, fullNode(1)), PrefStoreE);
        EXPECT_EQ(readBytes(libraryFile()), c.bytes);
        EXPECT_NE(store.lastError().find(libraryFile().string()), std::string::npos);
    }
}

// Guards against a pipe named as the user library or a factory data file hanging the program: each
// is refused unread with an error naming it, and the pipe is left as it is.
TEST_F(PatchConfigSettingsTest, PipeAsLibraryOrDataFileIsRefusedUnread)
{
    fs::create_directories(config);
    for (const fs::path& pipe : {libraryFile(), patchConfs / preDefFile}) {
        SCOPED_TRACE(pipe.string());
        fs::remove(pipe);
        filefaults::makeFifo(pipe.string());
        const filefaults::FifoWatchdog watchdog(pipe.string());
        PatchConfigSettings store(config, data);
        try {
            if (pipe == libraryFile())
                store.getUserDefSettingsList(q4ncArray);
            else
                store.getPreDefSetting(preDefFile, 8, 'N', 'H');
            ADD_FAILURE() << "read";
        } catch (const PrefStoreE& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + pipe.string() + "\" is not a regular file."),
                      std::string::npos)
                << e.what();
        }
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
}

// Saving nothing must not pass as a successful save.
TEST_F(PatchConfigSettingsTest, SavingNothingIsRefused)
{
    PatchConfigSettings store(config, data);
    EXPECT_THROW(store.saveUserDefSetting("A", q4ncArray, nullptr), PrefStoreE);
    EXPECT_TRUE(store.getUserDefSettingsList(q4ncArray).empty());
}

// Handing back one of the store's own nodes must not free what the store still holds.
TEST_F(PatchConfigSettingsTest, StoresOwnNodeCannotBeSavedAgain)
{
    PatchConfigSettings store(config, data);
    store.saveUserDefSetting("A", q4ncArray, fullNode(1));
    EXPECT_THROW(store.saveUserDefSetting("A", q4ncArray, store.getUserDefSetting("A", q4ncArray)),
                 PrefStoreE);
    xmlNode* factory = store.getPreDefSetting(preDefFile, 8, 'N', 'H');
    EXPECT_THROW(store.saveUserDefSetting("B", q4ncArray, factory), PrefStoreE);
    EXPECT_EQ(cabinetsOf(store.getUserDefSetting("A", q4ncArray)), 1);
    EXPECT_EQ(store.getPreDefSetting(preDefFile, 8, 'N', 'H'), factory);
    EXPECT_EQ(childNames(factory), std::vector<std::string>({"Controllers", "AmplifierChannelConnections"}));
}

// A node that still belongs to another document is taken out of it and freed by the store, so
// the caller's document can be freed afterwards without a double free.
TEST_F(PatchConfigSettingsTest, SavedNodeFromAnotherDocumentIsTakenOver)
{
    const char text[] =
        "<Doc><PatchConfiguration CabinetNumber=\"5\"><Controllers/></PatchConfiguration></Doc>";
    xmlDoc* doc = xmlReadMemory(text, sizeof text - 1, "caller.xml", nullptr, 0);
    ASSERT_NE(doc, nullptr);
    PatchConfigSettings store(config, data);
    store.saveUserDefSetting("Taken", q4ncArray, xmlDocGetRootElement(doc)->children);
    EXPECT_EQ(xmlDocGetRootElement(doc)->children, nullptr);
    xmlFreeDoc(doc);
    EXPECT_EQ(cabinetsOf(store.getUserDefSetting("Taken", q4ncArray)), 5);
}

} // namespace
