#include "support/SystemFixture.h"

#include <modelcore/AudAreas.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <prefstore/Settings.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace entry_test {
namespace {

namespace fs = std::filesystem;

const char* const notAProject = "This is not a Plenaro project file.";

class ProjectCommandsTest : public SystemInFolderTest {
protected:
    ProjectCommandsTest() : SystemInFolderTest("entrylogic-projects-") {}

    std::string write(const std::string& name, const std::string& text)
    {
        const fs::path p = folder / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    // The message of what loadProject threw; empty when it opened the file.
    std::string loadMessage(const std::string& path)
    {
        try {
            msv().loadProject(path);
        } catch (const RethrowableE& e) {
            return e.what();
        }
        return {};
    }
};

// Every file that is not a project of this system, and a schema that cannot be used, are refused
// with the one message before the venue is called: the open project stays as it was, and libxml2
// says nothing on the console.
TEST_F(ProjectCommandsTest, RefusedFilesLeaveTheOpenProject)
{
    msv().changeTo3D();
    const std::string valid = (folder / "valid.prj").string();
    msv().saveProject(valid);
    venue->projectName = "kept";
    const int areas = venue->audAreas->size();
    view().showTopView();
    const std::string realWorkingDir = settings->workingDir;

    struct Case {
        const char* name;
        std::function<std::string()> project;
        // A working directory whose schema is broken or missing, when set.
        std::function<std::string()> workingDir;
    };
    const Case cases[] = {
        {"not XML", [&] { return write("text.prj", "this is no XML at all <"); }, nullptr},
        {"breaks the schema", [&] { return write("other.prj", "<?xml version=\"1.0\"?><Other a=\"1\"/>"); }, nullptr},
        {"missing file", [&] { return (folder / "no-such.prj").string(); }, nullptr},
        {"a folder", [&] { return folder.string(); }, nullptr},
        {"a pipe, which is never read",
         [&] {
             const std::string p = (folder / "pipe.prj").string();
             ::mkfifo(p.c_str(), 0600);
             return p;
         },
         nullptr},
        {"missing schema", [&] { return valid; }, [&] { return (folder / "nowhere").string(); }},
        {"unreadable schema", [&] { return valid; },
         [&] {
             fs::create_directories(folder / "bad" / "Data" / "xsds");
             write("bad/Data/xsds/PlenaroPrj.xsd", "<xs:schema broken");
             return (folder / "bad").string();
         }},
        {"a schema that is no schema", [&] { return valid; },
         [&] {
             fs::create_directories(folder / "odd" / "Data" / "xsds");
             write("odd/Data/xsds/PlenaroPrj.xsd", "<?xml version=\"1.0\"?><notASchema/>");
             return (folder / "odd").string();
         }},
    };
    for (const Case& c : cases) {
        settings->workingDir = c.workingDir ? c.workingDir() : realWorkingDir;
        const std::string path = c.project();
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(loadMessage(path), notAProject) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(venue->projectName, "kept") << c.name;
        EXPECT_FALSE(venue->is2D) << c.name;
        EXPECT_EQ(venue->audAreas->size(), areas) << c.name;
        EXPECT_EQ(VenueMainView::viewArrangement, VenueMainView::topViewOnly) << c.name;
    }
    settings->workingDir = realWorkingDir;
}

// What the system saves it opens again, through the schema check, and the views suit the kind of
// the project opened: the side view alone for a 2D project, the four views for a 3D one.
TEST_F(ProjectCommandsTest, SavedProjectsOpenInTheirArrangement)
{
    struct Case {
        const char* name;
        bool threeD;
        VenueMainView::ViewArrangements opened;
    };
    const Case cases[] = {
        {"2D", false, VenueMainView::sideViewOnly},
        {"3D", true, VenueMainView::fourViews},
    };
    for (const Case& c : cases) {
        msv().new2DProject();
        EXPECT_EQ(VenueMainView::viewArrangement, VenueMainView::sideViewOnly) << c.name;
        if (c.threeD) {
            msv().changeTo3D();
            EXPECT_EQ(VenueMainView::viewArrangement, VenueMainView::fourViews) << c.name;
        }
        const std::string path = (folder / (std::string(c.name) + ".prj")).string();
        msv().saveProject(path);
        view().showStageView();
        EXPECT_EQ(loadMessage(path), "") << c.name;
        EXPECT_EQ(venue->is2D, !c.threeD) << c.name;
        EXPECT_EQ(venue->audAreas->size(), 3) << c.name;
        EXPECT_EQ(VenueMainView::viewArrangement, c.opened) << c.name;
    }
}

// The sample project of the examples folder opens.
TEST_F(ProjectCommandsTest, OpensTheSampleProject)
{
    EXPECT_EQ(loadMessage(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj"), "");
    EXPECT_EQ(venue->projectName, "q4nc-array");
}

// new3DProject is part of the interface and changes nothing.
TEST_F(ProjectCommandsTest, New3DProjectChangesNothing)
{
    msv().new2DProject();
    venue->projectName = "mine";
    view().showStageView();
    msv().new3DProject();
    EXPECT_TRUE(venue->is2D);
    EXPECT_EQ(venue->projectName, "mine");
    EXPECT_EQ(venue->audAreas->size(), 3);
    EXPECT_EQ(VenueMainView::viewArrangement, VenueMainView::stageViewOnly);
}

// A failed save is the writer's failure, passed on as it was thrown.
TEST_F(ProjectCommandsTest, SaveFailurePassesUnchanged)
{
    EXPECT_THROW(msv().saveProject((folder / "no-such-folder" / "x.prj").string()), RecoverableException);
}

} // namespace
} // namespace entry_test
