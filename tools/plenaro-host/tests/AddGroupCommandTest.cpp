// The host's add-group command: every class it is given made as a user adds it, with the counts,
// place and angles asked for and saved; a class or a count the system does not take refused before
// anything is written; option values read strictly.

#include "support/HostScene.h"

#include "commands/AddGroupCommand.h"
#include "shared/CommandLine.h"
#include "support/WritingTo.h"

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

class AddGroupCommand : public HostScene {
protected:
    AddGroupCommand() : HostScene("plenaro-add-group-") {}

    std::string project() { return std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj"; }
    std::string out() { return (dir / "added.prj").string(); }

    // The saved project opened again, and its last group.
    SpeakerGroup* reopened()
    {
        system = std::make_unique<HostSystem>();
        system->openProject(out());
        return venue->speakers->size() > 0 ? venue->speakers->at(venue->speakers->size() - 1) : nullptr;
    }
};

// One class with the counts asked for and what the saved group must have.
struct ClassRow {
    const char* className;
    std::optional<int> cabinets;
    std::optional<int> down;
    int wantMain;
    int wantDown;
    const char* patchConfClass;
};

class AddGroupClasses : public AddGroupCommand, public ::testing::WithParamInterface<ClassRow> {};

// Every class comes out as the user would add it (its own configuration, its runs), placed and
// turned as asked, in the saved project next to the groups it had.
TEST_P(AddGroupClasses, MakesTheClassWithItsCountsAndPlace)
{
    const ClassRow& r = GetParam();
    AddGroupRequest request{project(), r.className, out()};
    request.cabinets = r.cabinets;
    request.down = r.down;
    request.at = std::array<double, 3>{-4.0, 6.5, 9.0};
    request.rotation = -20.0;
    request.tilt = -3.5;
    request.manual = true;
    std::ostringstream report;
    runAddGroup(request, writingTo(report));
    EXPECT_NE(report.str().find("added group 2: " + std::string(r.className)), std::string::npos) << report.str();

    SpeakerGroup* g = reopened();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(venue->speakers->size(), 2);
    EXPECT_EQ(g->getClassType(), r.className);
    ASSERT_NE(g->patchConf, nullptr);
    EXPECT_EQ(g->patchConf->getClassType(), r.patchConfClass);
    EXPECT_EQ(g->mainRunCabinets(), r.wantMain);
    EXPECT_EQ(g->downRunCabinets(), r.wantDown);
    EXPECT_NEAR(g->getX(), -4.0, 1e-9);
    EXPECT_NEAR(g->getY(), 6.5, 1e-9);
    EXPECT_NEAR(g->getTopZ(), 9.0, 1e-9);
    EXPECT_NEAR(g->getRotation(), -20.0, 1e-6);
    EXPECT_NEAR(g->getTilt(), -3.5, 1e-6);
    EXPECT_TRUE(g->getManualDesign());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, AddGroupClasses,
    ::testing::Values(ClassRow{"Q4NMDMixedSpeakerArray", 10, 2, 10, 2, "Q4NMDMixedArrayPatchConf"},
                      ClassRow{"Q4NDMixedSpeakerArray", 16, 3, 16, 3, "Q4NDMixedArrayPatchConf"},
                      ClassRow{"Q4NCDMixedSpeakerArray", 15, 0, 15, 0, "Q4NCDMixedArrayPatchConf"},
                      ClassRow{"Q4NBDMixedSpeakerArray", std::nullopt, std::nullopt, 12, 1, "Q4NBDMixedArrayPatchConf"},
                      ClassRow{"Q4NCSpeakerArray", 9, std::nullopt, 9, 0, "Q4NCArrayPatchConf"},
                      ClassRow{"Q4NMDSpeakerArray", 4, std::nullopt, 4, 0, "Q4NMDArrayPatchConf"}),
    [](const auto& info) { return std::string(info.param.className); });

// A class the system does not make, or a count the class does not take, is refused naming it and what
// would be taken (the factory's classes, the class's range), and no file is written.
TEST_F(AddGroupCommand, RefusalsNameWhatWouldBeTakenAndWriteNothing)
{
    struct Row {
        const char* name;
        const char* className;
        std::optional<int> cabinets;
        std::optional<int> down;
        std::string message;
    };
    const std::string classes =
        "Q4NBDMixedSpeakerArray, Q4NBSpeakerArray, Q4NBStack, Q4NCDMixedSpeakerArray, Q4NCDMixedStack, "
        "Q4NCDSpeakerArray, Q4NCDStack, Q4NCSpeakerArray, Q4NCStack, Q4NDMixedSpeakerArray, Q4NDSpeakerArray, "
        "Q4NMDMixedSpeakerArray, Q4NMDMixedStack, Q4NMDSpeakerArray, Q4NMDStack, Q4NMSpeakerArray, Q4NMStack, "
        "Q4NSpeakerArray, Q4NStack";
    for (const Row& r :
         {Row{"UnknownClass", "Q4NC", std::nullopt, std::nullopt,
              "\"Q4NC\" is no speaker-group class the system makes; it makes " + classes},
          Row{"TooManyCabinets", "Q4NCSpeakerArray", 20, std::nullopt,
              "a Q4NCSpeakerArray takes no 20 cabinets: the number of cabinets must be an integer between 1 and 16"},
          Row{"MainRunTooLong", "Q4NCDMixedSpeakerArray", 16, std::nullopt,
              "a Q4NCDMixedSpeakerArray takes no main run of 16 cabinets: the number of main-run cabinets must be an "
              "integer between 1 and 15"},
          Row{"NoMainRun", "Q4NMDMixedSpeakerArray", 0, std::nullopt,
              "a Q4NMDMixedSpeakerArray takes no main run of 0 cabinets: the number of main-run cabinets must be an "
              "integer between 1 and 16"},
          Row{"DownRunTooLong", "Q4NBDMixedSpeakerArray", 8, 4,
              "a Q4NBDMixedSpeakerArray takes no down run of 4 cabinets: the number of down-run cabinets must be an "
              "integer between 0 and 3"},
          Row{"StackDownRunOfItsOwnCount", "Q4NCDMixedStack", std::nullopt, 2,
              "a Q4NCDMixedStack takes no down run of 2 cabinets: the number of down-run cabinets must be 1"},
          Row{"ClampingStackTooHigh", "Q4NMDStack", 9, std::nullopt,
              "a Q4NMDStack takes no 9 cabinets: the number of cabinets must be an integer between 1 and 3"},
          Row{"StackOfOneType", "Q4NCStack", std::nullopt, 1, "a Q4NCStack has no down run"},
          Row{"NoDownRun", "Q4NCSpeakerArray", std::nullopt, 1, "a Q4NCSpeakerArray has no down run"}}) {
        SCOPED_TRACE(r.name);
        AddGroupRequest request{project(), r.className, out()};
        request.cabinets = r.cabinets;
        request.down = r.down;
        std::ostringstream report;
        try {
            runAddGroup(request, writingTo(report));
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), r.message);
        }
        EXPECT_FALSE(std::filesystem::exists(out()));
        EXPECT_EQ(report.str(), "");
    }
}

// Option values are read whole: anything else is a wrong command line naming the option.
TEST(AddGroupOptions, ValuesAreReadWhole)
{
    EXPECT_EQ(countOption("--cabinets", "12"), 12);
    EXPECT_EQ(angleOption("--tilt", "-3.25"), -3.25);
    EXPECT_EQ(pointOption("--at", "1,-2.5,3e1"), (std::array<double, 3>{1.0, -2.5, 30.0}));
    struct Bad {
        const char* option;
        const char* text;
    };
    for (const Bad& b : {Bad{"--cabinets", "12x"}, Bad{"--cabinets", "-1"}, Bad{"--cabinets", ""},
                         Bad{"--down", "1.5"}, Bad{"--tilt", "abc"}, Bad{"--tilt", "5000"}, Bad{"--rotation", "nan"},
                         Bad{"--at", "1,2"}, Bad{"--at", "1,2,3,4"}, Bad{"--at", "1,,3"}, Bad{"--at", "0,0,200000"}}) {
        SCOPED_TRACE(std::string(b.option) + " " + b.text);
        try {
            if (std::string(b.option) == "--at")
                pointOption(b.option, b.text);
            else if (std::string(b.option) == "--tilt" || std::string(b.option) == "--rotation")
                angleOption(b.option, b.text);
            else
                countOption(b.option, b.text);
            ADD_FAILURE() << "taken";
        } catch (const CommandLineError& e) {
            EXPECT_NE(std::string(e.what()).find(b.option), std::string::npos) << e.what();
        }
    }
}

} // namespace
