#include <prefstore/AtomicFile.h>
#include <prefstore/Locations.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/PrefStoreE.h>
#include <prefstore/Settings.h>

#include <FileFaults.h>
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace prefstore::test;
namespace fs = std::filesystem;

class SettingsTest : public StoreFoldersTest {
protected:
    std::string dataText(const std::string& rest) const { return data.string() + rest; }
};

// Callers build file names by appending to these strings, so each must be exactly the folder
// or file meant, without doubled or trailing separators.
TEST_F(SettingsTest, DefaultsFollowTheDataAndConfigurationFolders)
{
    Settings s(true, config, data);
    EXPECT_EQ(s.workingDir, (config / "work").string());
    EXPECT_EQ(s.iconDir, dataText("/icons"));
    EXPECT_EQ(s.tempDir, s.workingDir + "/TmpDir");
    EXPECT_EQ(s.detailProgram, "");
    EXPECT_EQ(s.dataDir, data.string());
    EXPECT_EQ(s.schemaDir, dataText("/xsds"));
    EXPECT_EQ(s.patchConfDir, dataText("/patchconfs"));
    EXPECT_EQ(s.q4ncDataFile, dataText("/acoustics/Q4NC.dat"));
    EXPECT_EQ(s.q4nbDataFile5, dataText("/acoustics/Q4NB_5.dat"));
    EXPECT_EQ(s.q4ncIconFile, s.iconDir + "/Q4NCIcon.xml");
    EXPECT_EQ(s.q4nbIconFile, s.iconDir + "/Q4NBIcon.xml");
    int a1, a2, a3, a4, a5;
    s.getMainWinAtribs(a1, a2, a3, a4, a5);
    EXPECT_EQ(std::vector<int>({a1, a2, a3, a4, a5}), std::vector<int>({0, 0, 1024, 768, 0}));
    EXPECT_EQ(s.lastError(), "");
    EXPECT_EQ(s.configFolder(), config);
}

// Cabinets, presenters and the printer read these strings by declaration position; a member
// moved or inserted would hand them the wrong path.
TEST_F(SettingsTest, StringsKeepTheirDeclarationPositions)
{
    struct Row {
        int position;
        std::string Settings::* member;
        const char* role;
    };
    const std::vector<Row> rows = {
        {0, &Settings::workingDir, "working directory"},
        {1, &Settings::iconDir, "3D icon directory"},
        {2, &Settings::tempDir, "temporary directory"},
        {3, &Settings::detailProgram, "detail program"},
        {4, &Settings::dataDir, "data directory"},
        {5, &Settings::schemaDir, "schema directory"},
        {6, &Settings::q4nDataFile, "Q4N data file"},
        {7, &Settings::q4nIconFile, "Q4N icon file"},
        {8, &Settings::q4nmDataFile, "Q4NM data file"},
        {9, &Settings::q4nmIconFile, "Q4NM icon file"},
        {10, &Settings::q4ncDataFile, "Q4NC data file"},
        {11, &Settings::q4ncIconFile, "Q4NC icon file"},
        {12, &Settings::q4ndDataFile, "Q4ND data file"},
        {13, &Settings::q4ndIconFile, "Q4ND icon file"},
        {14, &Settings::q4nmdDataFile, "Q4NMD data file"},
        {15, &Settings::q4nmdIconFile, "Q4NMD icon file"},
        {16, &Settings::q4ncdDataFile, "Q4NCD data file"},
        {17, &Settings::q4ncdIconFile, "Q4NCD icon file"},
        {18, &Settings::q4nbIconFile, "Q4NB icon file"},
        {19, &Settings::q4nbDataFile1, "Q4NB data file, indexes 0 and 1"},
        {20, &Settings::q4nbDataFile2, "Q4NB data file 2"},
        {21, &Settings::q4nbDataFile3, "Q4NB data file 3"},
        {22, &Settings::q4nbDataFile4, "Q4NB data file 4"},
        {23, &Settings::q4nbDataFile5, "Q4NB data file 5"},
        {24, &Settings::patchConfDir, "patch configuration folder"},
    };
    ASSERT_EQ(static_cast<int>(rows.size()), Settings::stringCount);
    Settings s(true, config, data);
    const char* first = reinterpret_cast<const char*>(&s.workingDir);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.role);
        EXPECT_EQ(&s.stringAt(row.position), &(s.*row.member));
        // The strings lie one after the other in declaration order, as position readers assume.
        EXPECT_EQ(reinterpret_cast<const char*>(&(s.*row.member)),
                  first + row.position * sizeof(std::string));
    }
    const Settings& constant = s;
    EXPECT_EQ(&constant.stringAt(16), &s.q4ncdDataFile);
}

// A caller's wrong position must give a clear error, not memory beside the strings.
TEST_F(SettingsTest, StringAtRefusesPositionsOutsideTheStrings)
{
    Settings s(true, config, data);
    for (int position : {-1, Settings::stringCount, INT_MAX, INT_MIN})
        EXPECT_THROW(s.stringAt(position), std::out_of_range) << position;
}

// The project schema is looked up as workingDir + "/Data/xsds/..." and print spooling writes into
// workingDir + "/TmpDir" without creating it; both must be there after start-up.
TEST_F(SettingsTest, WorkingFolderLeadsToDataAndTmpDir)
{
    writeBytes(data / "xsds" / "PlenaroPrj.xsd", "<schema/>");
    Settings s(true, config, data);
    EXPECT_EQ(readBytes(s.workingDir + "/Data/xsds/PlenaroPrj.xsd"), "<schema/>");
    EXPECT_TRUE(fs::is_directory(s.workingDir + "/TmpDir"));

    // Another data folder later takes the place of the first.
    fs::path other = folder.path() / "other-data";
    writeBytes(other / "xsds" / "PlenaroPrj.xsd", "<other/>");
    Settings moved(true, config, other);
    EXPECT_EQ(readBytes(moved.workingDir + "/Data/xsds/PlenaroPrj.xsd"), "<other/>");
    EXPECT_EQ(moved.lastError(), "");
}

// A real "Data" folder that the user placed in the working folder must not be deleted.
TEST_F(SettingsTest, RealDataFolderInWorkingFolderIsLeftAlone)
{
    writeBytes(config / "work" / "Data" / "mine.txt", "keep");
    Settings s(true, config, data);
    EXPECT_EQ(readBytes(config / "work" / "Data" / "mine.txt"), "keep");
}

// Tests and installations move the folders through the environment; an explicit argument
// still wins, and invalid values fall back to the next choice (Locations.h).
TEST_F(SettingsTest, EnvironmentChoosesFoldersUnlessTheCallerDoes)
{
    const fs::path envConfig = folder.path() / "env-config";
    const fs::path envData = folder.path() / "env-data";
    {
        EnvironmentGuard c("PLENARO_CONFIG_DIR", envConfig.string() + "/");
        EnvironmentGuard d("PLENARO_DATA_DIR", envData.string());
        Settings fromEnvironment(true);
        EXPECT_EQ(fromEnvironment.configFolder(), envConfig);
        EXPECT_EQ(fromEnvironment.dataDir, envData.string());
        PatchConfigSettings store;
        EXPECT_EQ(store.patchConfFolder(), envData / "patchconfs");
        EXPECT_EQ(store.userLibraryFile(), envConfig / "userpatchconfs.xml");

        Settings chosen(true, config, data);
        EXPECT_EQ(chosen.configFolder(), config);
        EXPECT_EQ(chosen.dataDir, data.string());
    }
    {
        EnvironmentGuard c("PLENARO_CONFIG_DIR", std::nullopt);
        EnvironmentGuard d("PLENARO_DATA_DIR", std::nullopt);
        EnvironmentGuard home("HOME", folder.path().string());
        {
            EnvironmentGuard xdg("XDG_CONFIG_HOME", (folder.path() / "xdg").string());
            EXPECT_EQ(prefstore::configFolder(), folder.path() / "xdg" / "plenaro");
        }
        {
            EnvironmentGuard xdg("XDG_CONFIG_HOME", "relative/is/ignored");
            EXPECT_EQ(prefstore::configFolder(), folder.path() / ".config" / "plenaro");
        }
        EXPECT_EQ(prefstore::dataFolder(), fs::absolute(PLENARO_TEST_DATA_DIR).lexically_normal());
    }
}

// Values the user set must survive a restart, whatever characters a path holds.
TEST_F(SettingsTest, SavedSettingsReloadInANewObject)
{
    const std::string oddPath = "/tmp/a \"quoted\" <dir> & 'more'/\xC3\xA9t\xC3\xA9/\nline\ttab\r";
    const std::string rawBytes = std::string("/opt/\xFF\xFE latin\x01-bytes") + '\0' + "end";
    {
        Settings s(false, config, data);
        s.tempDir = oddPath;
        s.detailProgram = rawBytes;
        s.setMainWinAtribs(-10, 20, 800, 600, 2);
    }
    Settings reloaded(false, config, data);
    EXPECT_EQ(reloaded.tempDir, oddPath);
    EXPECT_EQ(reloaded.detailProgram, rawBytes);
    int a1, a2, a3, a4, a5;
    reloaded.getMainWinAtribs(a1, a2, a3, a4, a5);
    EXPECT_EQ(std::vector<int>({a1, a2, a3, a4, a5}), std::vector<int>({-10, 20, 800, 600, 2}));
    EXPECT_EQ(reloaded.lastError(), "");
}

// The first start has no file and must run on the defaults without complaint.
TEST_F(SettingsTest, MissingSettingsFileGivesDefaults)
{
    Settings s(true, config, data);
    s.detailProgram = "/bin/changed";
    EXPECT_EQ(s.load(), Settings::LoadResult::NoFile);
    EXPECT_EQ(s.detailProgram, "");
    EXPECT_EQ(s.lastError(), "");
}

// A damaged settings file must neither stop the program nor be overwritten behind the user's back.
TEST_F(SettingsTest, UnreadableSettingsFileGivesDefaultsAndStaysUntouched)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not XML", "temp=/tmp\n"},
        {"cut short", "<PlenaroSettings><DetailProgram Path=\"/bin/x\"/>"},
        {"wrong root", "<Settings><DetailProgram Path=\"/bin/x\"/></Settings>"},
        {"placement no number", "<PlenaroSettings><MainWindow Left=\"1\" Top=\"2\" Width=\"wide\" "
                                "Height=\"4\" State=\"5\"/></PlenaroSettings>"},
        {"placement too big", "<PlenaroSettings><MainWindow Left=\"1\" Top=\"2\" Width=\"99999999999\" "
                              "Height=\"4\" State=\"5\"/></PlenaroSettings>"},
        {"path missing", "<PlenaroSettings><DetailProgram/></PlenaroSettings>"},
        {"broken hex", "<PlenaroSettings><DetailProgram PathHex=\"4g\"/></PlenaroSettings>"},
        {"doctype", "<!DOCTYPE PlenaroSettings [<!ENTITY e \"x\">]><PlenaroSettings/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = config / "settings.xml";
        writeBytes(file, c.bytes);
        Settings s(false, config, data);
        EXPECT_EQ(s.detailProgram, "");
        int a1, a2, a3, a4, a5;
        s.getMainWinAtribs(a1, a2, a3, a4, a5);
        EXPECT_EQ(a3, 1024);
        EXPECT_NE(s.lastError().find(file.string()), std::string::npos) << s.lastError();
        EXPECT_EQ(s.load(), Settings::LoadResult::Unreadable);
        EXPECT_EQ(readBytes(file), c.bytes);
    }
}

// Guards against a pipe named as the settings file blocking the program's start for good: it is
// refused unread, the program runs on the defaults, and the pipe is never written over.
TEST_F(SettingsTest, PipeAsSettingsFileGivesDefaults)
{
    const fs::path file = config / "settings.xml";
    fs::create_directories(config);
    filefaults::makeFifo(file.string());
    const filefaults::FifoWatchdog watchdog(file.string());
    Settings s(false, config, data);
    EXPECT_EQ(s.detailProgram, "");
    EXPECT_NE(s.lastError().find("\"" + file.string() + "\" is not a regular file."), std::string::npos)
        << s.lastError();
    EXPECT_EQ(s.load(), Settings::LoadResult::Unreadable);
    EXPECT_THROW(s.save(), PrefStoreE);
    EXPECT_TRUE(fs::is_fifo(file));
}

// Saving over a file that could not be read keeps the user's bytes beside the new file.
TEST_F(SettingsTest, SavingOverAnUnreadableFileKeepsItAside)
{
    const fs::path file = config / "settings.xml";
    writeBytes(file, "<PlenaroSettings>broken");
    {
        Settings s(false, config, data);
        s.detailProgram = "/bin/detail";
        s.save();
    }
    EXPECT_EQ(readBytes(config / "settings.xml.unreadable"), "<PlenaroSettings>broken");
    Settings reloaded(false, config, data);
    EXPECT_EQ(reloaded.detailProgram, "/bin/detail");
    EXPECT_EQ(reloaded.lastError(), "");
}

// A save that cannot complete must leave the previous file byte for byte and say so.
TEST_F(SettingsTest, FailedSaveLeavesOldFile)
{
    Settings s(false, config, data);
    s.detailProgram = "/bin/first";
    s.save();
    const fs::path file = s.settingsFile();
    const std::string before = readBytes(file);

    // A file-size limit makes the write fail as a full disk would, even for root.
    s.detailProgram = "/bin/second";
    {
        const filefaults::ScopedFileSizeLimit limit(16);
        EXPECT_THROW(s.save(), PrefStoreE);
        EXPECT_THROW(s.setMainWinAtribs(1, 2, 3, 4, 5), PrefStoreE);
    }
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(config), fs::directory_iterator()), 2) << "file and work/";

    s.save();
    EXPECT_EQ(Settings(false, config, data).detailProgram, "/bin/second");
}

// Starting on the defaults must not read (or be disturbed by) what was saved.
TEST_F(SettingsTest, DefaultsOnlyIgnoresTheSavedFile)
{
    {
        Settings s(false, config, data);
        s.detailProgram = "/bin/saved";
        s.save();
    }
    EXPECT_EQ(Settings(true, config, data).detailProgram, "");
    EXPECT_EQ(Settings(false, config, data).detailProgram, "/bin/saved");
}

// A file written by a later version with more elements still gives the values this one knows.
TEST_F(SettingsTest, UnknownElementsOfANewerFileAreSkipped)
{
    writeBytes(config / "settings.xml",
               "<PlenaroSettings Version=\"2\"><Colour Value=\"blue\"/>"
               "<DetailProgram Path=\"/bin/new\"/></PlenaroSettings>");
    Settings s(false, config, data);
    EXPECT_EQ(s.detailProgram, "/bin/new");
    EXPECT_EQ(s.lastError(), "");
}

// An empty temporary folder in the file would make "/" + name + ".tmp" a file in the root folder.
TEST_F(SettingsTest, EmptyTemporaryDirectoryKeepsTheDefault)
{
    writeBytes(config / "settings.xml",
               "<PlenaroSettings><TemporaryDirectory Path=\"\"/></PlenaroSettings>");
    Settings s(false, config, data);
    EXPECT_EQ(s.tempDir, s.workingDir + "/TmpDir");
}

// The globals exist for the presenter core to fill; the library leaves them empty.
TEST(SettingsGlobals, StartNull)
{
    EXPECT_EQ(settings, nullptr);
    EXPECT_EQ(patchConfigSettings, nullptr);
}

} // namespace
