#include "support/VenueFixture.h"

#include <FileFaults.h>

#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>

#include <basetools/RecoverableException.h>
#include <basetools/SiToImperialConst.h>

#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

using venue_test::Relay;
using venue_test::SchemaCheck;
using venue_test::VenueScene;

class VenueFile : public VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        withoutDefaultGroups();
    }

    void TearDown() override
    {
        SiToImperialConst::siUnits = true;
        VenueScene::TearDown();
    }

    // A texture of w x h pixels whose bytes run through every signed value.
    Texture* makeTexture(int w, int h)
    {
        Texture* t = orbscene->sceneRoot->textureList.createTexture();
        t->setTextureDataParms(w, h);
        for (int i = 0; i < w * h * 4; ++i)
            t->data[static_cast<std::size_t>(i)] = static_cast<char>(i * 7);
        return t;
    }

    // A 3D project with a polygonal area, an SPL result, notes and analysis points: every kind of
    // content the model writes so far.
    void buildRichProject()
    {
        AudienceArea::standingEarHeight = 1.75;
        for (int i = 0; i < areas().size(); ++i)
            areas().at(i)->redrawEarHightPlane();
        areas().at(1)->setEnabled(false);
        std::string name = "Balcony <\"left\"> & 'right' \xc3\xa9";
        areas().at(2)->setName(name);
        venue->changeTo3DProject();
        areas().addComplex();
        ComplexAudArea* poly = dynamic_cast<ComplexAudArea*>(areas().selected);
        poly->addPoint();
        poly->addPoint();
        poly->pointAt(0)->setX(1.0 / 3.0);
        poly->pointAt(1)->setX(12.345678901234);
        poly->pointAt(2)->setY(-7.25e-3);
        std::vector<point2d> pts{{0.0, 0.0}, {0.5, 0.125}, {1.0, 1.0}, {0.25, 0.75}};
        std::string label = "1 kHz";
        areas().at(0)->setCurrentSPL(1, makeTexture(3, 2), pts, label, 2, 1);
        venue->memories.setNote(1, "before the delay change");
        venue->spotFreqResponse->setAnalysePointX(2, 17.5);
        venue->spotFreqResponse->pointAvrSpl[2] = 94.37;
        SiToImperialConst::siUnits = false;
    }
};

// Every file the model writes must pass the schema check that opening makes, or the user could
// not open what was saved.
TEST_F(VenueFile, SavedProjectsPassTheSchemaCheck)
{
    SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    struct Case {
        const char* name;
        std::function<void(VenueFile&)> build;
    };
    const Case cases[] = {
        {"new 2D project", [](VenueFile&) {}},
        {"empty project", [](VenueFile& t) { t.areas().clearAll(); }},
        {"2D with a disabled area", [](VenueFile& t) { t.areas().at(1)->setEnabled(false); }},
        {"3D with polygon, result and notes", [](VenueFile& t) { t.buildRichProject(); }},
    };
    for (const Case& c : cases) {
        venue->newProject(true);
        c.build(*this);
        const std::string file = path("p.prj");
        venue->saveProjectToFile(file);
        EXPECT_EQ(schema.problems(file), "") << c.name;
    }
}

// A written file opened and saved again must give the same bytes; otherwise every save would
// drift the project (numbers rounded again, order changed).
TEST_F(VenueFile, ResaveGivesTheSameBytes)
{
    struct Case {
        const char* name;
        std::function<void(VenueFile&)> build;
    };
    const Case cases[] = {
        {"new 2D project", [](VenueFile&) {}},
        {"3D with polygon, result and notes", [](VenueFile& t) { t.buildRichProject(); }},
    };
    for (const Case& c : cases) {
        venue->newProject(true);
        c.build(*this);
        const std::string first = path("first.prj");
        const std::string second = path("second.prj");
        venue->saveProjectToFile(first);
        venue->newProject(true);
        venue->loadProjectFormFile(first);
        venue->saveProjectToFile(second);
        const std::string a = readText(first);
        EXPECT_FALSE(a.empty()) << c.name;
        EXPECT_EQ(a, readText(second)) << c.name;
    }
}

// Reopening must bring back what was saved: kind, units, areas with their geometry, colour and
// results, notes, analysis points; the project takes the file's name.
TEST_F(VenueFile, ReopenedProjectKeepsItsContent)
{
    buildRichProject();
    const std::string file = path("Main hall.v2.prj");
    venue->saveProjectToFile(file);
    EXPECT_EQ(venue->projectName, "Main hall.v2");

    SiToImperialConst::siUnits = true;
    AudienceArea::standingEarHeight = 1.8;
    venue->newProject(true);
    Relay::reset();
    venue->loadProjectFormFile(file);

    EXPECT_FALSE(venue->is2D);
    EXPECT_TRUE(venue->splDistributions->mode3D);
    EXPECT_FALSE(SiToImperialConst::siUnits);
    EXPECT_EQ(AudienceArea::standingEarHeight, 1.75);
    EXPECT_EQ(venue->projectName, "Main hall.v2");
    ASSERT_EQ(areas().size(), 3);
    EXPECT_EQ(areas().at(1)->getName(), "Balcony <\"left\"> & 'right' \xc3\xa9");
    EXPECT_EQ(areas().at(1)->getColor(), 0x00ff00u);
    auto* poly = dynamic_cast<ComplexAudArea*>(areas().at(2));
    ASSERT_NE(poly, nullptr);
    ASSERT_EQ(poly->pointsSize(), 3);
    EXPECT_EQ(poly->pointAt(0)->getX(), 1.0 / 3.0);
    EXPECT_EQ(poly->pointAt(1)->getX(), 12.345678901234);
    EXPECT_EQ(poly->pointAt(2)->getY(), -7.25e-3);
    const AudienceArea::SPLGraphTexture& result = areas().at(0)->currentSPL[1];
    ASSERT_TRUE(result.isSet());
    EXPECT_EQ(result.minAmpIndex, 2);
    EXPECT_EQ(result.maxAmpIndex, 1);
    ASSERT_EQ(result.texture->width, 3);
    EXPECT_EQ(result.texture->data[5], static_cast<char>(35));
    EXPECT_EQ(venue->memories.getNote(1), "before the delay change");
    EXPECT_TRUE(venue->spotFreqResponse->getAnalysePointEnabled(2));
    EXPECT_EQ(venue->spotFreqResponse->getAnalysePointX(2), 17.5);
    EXPECT_EQ(venue->spotFreqResponse->getAvrSpl(2), 94.37);
    EXPECT_EQ(Relay::changeTo3D, 1);
    EXPECT_EQ(Relay::updateAll, 1);
    EXPECT_GE(Relay::needUpdate, 1);
}

// The root element and its attributes come first in the file, as other tools of the maker's
// family read them.
TEST_F(VenueFile, FileStartsWithTheProjectRoot)
{
    const std::string file = path("root.prj");
    venue->saveProjectToFile(file);
    const std::string text = readText(file);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<PlenaroProject MajorVersion=\"1\" MinorVersion=\"0\" Is2D=\"1\" "
                         "SiUnits=\"1\">\n  <AudAreas",
                         0),
              0u)
        << text.substr(0, 200);
    const std::vector<std::string> order = {"<AudAreas", "<PatchConfs", "<Speakers", "<SpotFreqResponse",
                                            "<SplDistributions", "<Memories"};
    std::size_t at = 0;
    for (const std::string& element : order) {
        const std::size_t found = text.find("\n  " + element, at);
        ASSERT_NE(found, std::string::npos) << element;
        at = found;
    }
}

// The project is named after the file without folder and extension; both separators count, so
// Linux paths do not leave their folders in the name.
TEST_F(VenueFile, ProjectNameComesFromThePath)
{
    struct Case {
        const char* name;
        std::string folder; // made inside the test's folder first
        std::string file;   // inside the test's folder
        std::string projectName;
    };
    const Case cases[] = {
        {"slash folders", "u/home", "u/home/hall.prj", "hall"},
        {"backslashes in the name, two dots", "", "C:\\Projects\\Tour 2026\\arena.v2.prj", "arena.v2"},
        {"no dot", "", "plain", "plain"},
        {"dot in a folder only", "site.d", "site.d/plain", "plain"},
        {"mixed separators", "D:\\a", "D:\\a/b\\c.prj", "c"},
    };
    for (const Case& c : cases) {
        if (!c.folder.empty())
            std::filesystem::create_directories(path(c.folder));
        const std::string file = path(c.file);
        venue->saveProjectToFile(file);
        EXPECT_EQ(venue->projectName, c.projectName) << c.name;
        venue->projectName = "before";
        venue->loadProjectFormFile(file);
        EXPECT_EQ(venue->projectName, c.projectName) << c.name;
    }
}

// A root element of another name with the right children must still open: only the children
// are looked up.
TEST_F(VenueFile, RootOfAnotherNameOpens)
{
    const std::string file = path("renamed.prj");
    venue->saveProjectToFile(file);
    std::string text = readText(file);
    text.replace(text.find("<PlenaroProject"), 15, "<OtherProject");
    text.replace(text.rfind("</PlenaroProject>"), 17, "</OtherProject>");
    writeText(file, text);
    areas().clearAll();
    venue->loadProjectFormFile(file);
    EXPECT_EQ(areas().size(), 3);
}

// A file that can not be read must leave the sound state of a new 2D project (three default
// areas, 2D distributions, no name of the bad file), report why, and not announce a loaded project.
TEST_F(VenueFile, FailedLoadLeavesTheDefaultProject)
{
    const std::string good = path("good.prj");
    venue->saveProjectToFile(good);
    const std::string goodText = readText(good);
    auto edit = [&](const std::string& from, const std::string& to, bool last = false) {
        std::string t = goodText;
        const std::size_t at = last ? t.rfind(from) : t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            t.replace(at, from.size(), to);
        return t;
    };
    struct Case {
        const char* name;
        std::string text;   // written to the file; empty: the path names no file
        std::string reason; // part of the message
    };
    const std::vector<Case> cases = {
        {"bad area element halfway", edit("</SimpleAudArea>", "</SimpleAudArea><Bogus/>"),
         "The ComplexAudArea class can not load its data from a xml node with the specified name"},
        {"3D file with a bad area", edit("</SimpleAudArea>", "</SimpleAudArea><Bogus/>").replace(
                                         goodText.find("Is2D=\"1\""), 8, "Is2D=\"0\""),
         "The ComplexAudArea class"},
        {"missing file", "", "can not be opened"},
        {"not XML", "this is no project\n", "not a well-formed XML document"},
        {"cut off halfway", goodText.substr(0, goodText.size() / 2), "not a well-formed XML document"},
        {"no Memories element", edit("<Memories", "<Remembered"), "no \"Memories\" element"},
        {"no Is2D", edit(" Is2D=\"1\"", ""), "Is2D"},
        {"colour scale row out of the table", edit("MinAmplIndex=\"4\"", "MinAmplIndex=\"4000\""),
         "\"MinAmplIndex\" of element \"SplDistributions\""},
        {"analysis point group that does not exist", edit("SpkArrayIndexList=\"\"", "SpkArrayIndexList=\"3\""),
         "\"SpkArrayIndexList\" of element \"SpotFreqResponse\""},
        {"frequency slot outside the table", edit("IsoCenterFreq=\"14,17,20,23\"", "IsoCenterFreq=\"14,17,20,999\""),
         "\"IsoCenterFreq\" of element \"NormalSplDist\""},
        {"speaker group of an unknown type", edit("<Speakers>", "<Speakers><SpeakerGroup Type=\"NoSuchArray\"/>"),
         "unknown type \"NoSuchArray\""},
        {"patch configuration of an unknown type",
         edit("<PatchConfs/>", "<PatchConfs><PatchConfiguration Type=\"NoSuchConf\"/></PatchConfs>"),
         "unknown type \"NoSuchConf\""},
        {"link to a group that does not exist",
         edit("<LinkGroupList Kind=\"Input\"/>",
              "<LinkGroupList Kind=\"Input\"><LinkGroup MasterIdx=\"5\"/></LinkGroupList>"),
         "names no speaker group"},
    };
    for (const Case& c : cases) {
        const std::string file = path("bad.prj");
        std::filesystem::remove(file);
        if (!c.text.empty())
            writeText(file, c.text);
        venue->changeTo3DProject();
        areas().clearAll();
        venue->projectName = "previous";
        Relay::reset();
        try {
            venue->loadProjectFormFile(file);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const RethrowableE& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_TRUE(venue->is2D) << c.name;
        EXPECT_FALSE(venue->splDistributions->mode3D) << c.name;
        EXPECT_EQ(areas().size(), 3) << c.name;
        EXPECT_EQ(areas().getSelectedIndex(), 0) << c.name;
        EXPECT_EQ(venue->projectName, "Unnamed") << c.name;
        EXPECT_EQ(Relay::updateAll, 0) << c.name;
        // The defaults are usable: they save and open again.
        venue->saveProjectToFile(good);
        venue->loadProjectFormFile(good);
        EXPECT_EQ(areas().size(), 3) << c.name;
    }
}

// libxml2 refuses text beyond its limit (an SPL texture of more than about 1,600 x 1,600 pixels);
// such a file fails like any unreadable one, and the library prints nothing on the host's console.
TEST_F(VenueFile, OversizedTextFailsQuietly)
{
    const std::string file = path("huge.prj");
    venue->saveProjectToFile(file);
    std::string text = readText(file);
    std::string data;
    data.reserve(11'000'000);
    while (data.size() < 11'000'000)
        data += "1,";
    text.replace(text.find("<SPLGraphTexture/>"), 18,
                 "<SPLGraphTexture MaxAmpIndex=\"0\" MinAmpIndex=\"4\" TexturePoints=\"0,0,\" Width=\"1\" "
                 "Height=\"1\" Data=\"" + data + "\"/>");
    writeText(file, text);
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(venue->loadProjectFormFile(file), RethrowableE);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(areas().size(), 3);
}

// A path that is a folder or a pipe must be refused at once, never read or waited on.
TEST_F(VenueFile, FolderOrPipeIsRefused)
{
    const std::string folder = path("folder.prj");
    std::filesystem::create_directories(folder);
    EXPECT_THROW(venue->loadProjectFormFile(folder), RethrowableE);
    const std::string pipe = path("pipe.prj");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        const filefaults::FifoWatchdog watchdog(pipe);
        try {
            venue->loadProjectFormFile(pipe);
            ADD_FAILURE() << "loaded";
        } catch (const RethrowableE& e) {
            EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(areas().size(), 3);
}

// A save that can not be completed must say why, keep the old file byte for byte, leave no
// temporary file and keep the project's name (tests run as root, so read-only folders would not
// fail: the failures are made with paths no write can succeed on, or a file-size limit that fails
// the write as a full disk would).
TEST_F(VenueFile, FailedSaveLeavesTheOldFile)
{
    const std::string target = path("kept.prj");
    venue->saveProjectToFile(target);
    const std::string oldBytes = readText(target);
    areas().clearAll();
    venue->projectName = "current";

    struct Case {
        const char* name;
        std::function<std::string(VenueFile&)> prepare; // gives the path to save to
        std::string reason;
        bool sizeLimited = false;
    };
    const Case cases[] = {
        {"folder missing", [](VenueFile& t) { return t.path("missing") + "/sub/x.prj"; }, "No such file or directory"},
        {"the disk full while writing", [&](VenueFile&) { return target; }, "File too large", true},
        {"a folder as the target", [](VenueFile& t) {
             const std::string d = t.path("adir.prj");
             std::filesystem::create_directories(d + "/inside");
             return d;
         },
         "it is a folder, not a regular file"},
        {"a file where a folder should be", [&](VenueFile&) { return target + "/x.prj"; }, "Not a directory"},
    };
    for (const Case& c : cases) {
        const std::string to = c.prepare(*this);
        const auto before = folderEntries();
        std::optional<filefaults::ScopedFileSizeLimit> limit;
        if (c.sizeLimited)
            limit.emplace(64);
        try {
            venue->saveProjectToFile(to);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const RecoverableException& e) {
            limit.reset();
            const std::string message = e.what();
            EXPECT_NE(message.find("could not be saved"), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
        }
        EXPECT_EQ(readText(target), oldBytes) << c.name;
        EXPECT_EQ(folderEntries(), before) << c.name;
        EXPECT_EQ(venue->projectName, "current") << c.name;
    }
}

// Guards against a save opening a private project to every user (a resave keeps the file's mode; a
// new project is 0644 less the umask) and against "File name too long" for a valid 254-byte name.
TEST_F(VenueFile, SaveKeepsTheModeAndTakesLongNames)
{
    auto modeOf = [](const std::string& file) {
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
        return st.st_mode & 07777;
    };
    const std::string file = path("private.prj");
    const mode_t mask = ::umask(022);
    venue->saveProjectToFile(file);
    ::umask(mask);
    EXPECT_EQ(modeOf(file), 0644u);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    venue->saveProjectToFile(file);
    EXPECT_EQ(modeOf(file), 0600u);

    const std::string name = std::string(250, 'l') + ".prj";
    const std::string longFile = path(name);
    venue->saveProjectToFile(longFile);
    venue->saveProjectToFile(longFile);
    EXPECT_EQ(readText(longFile), readText(file));
    venue->loadProjectFormFile(longFile);
    EXPECT_EQ(venue->projectName, std::string(250, 'l'));
    EXPECT_EQ(folderEntries(), (std::set<std::string>{"private.prj", name}));
}

// The air data are not in the file: opening a project starts from the default climate.
TEST_F(VenueFile, OpeningResetsTheAirData)
{
    const std::string file = path("air.prj");
    venue->saveProjectToFile(file);
    MeteoData defaults;
    venue->meteoData.setTemperature(defaults.getTemperature() + 7.0);
    venue->meteoData.setEnabled(false);
    venue->loadProjectFormFile(file);
    EXPECT_EQ(venue->meteoData.getTemperature(), defaults.getTemperature());
    EXPECT_TRUE(venue->meteoData.getEnabled());
}

} // namespace
