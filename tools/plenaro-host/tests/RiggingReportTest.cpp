// The host's rigging report: every flown array of the opened project recalculated and printed, a
// code the calculator can not take reported by the array's name, and infinite factors kept out of
// the JSON.

#include "support/HostScene.h"

#include "commands/AddGroupCommand.h"
#include "reports/RiggingReport.h"
#include "support/WritingTo.h"

#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class RiggingReport : public HostScene {
protected:
    RiggingReport() : HostScene("plenaro-rigging-") {}
    Q4NCSpeakerArray* array = nullptr;

    void SetUp() override
    {
        HostScene::SetUp();
        system = std::make_unique<HostSystem>();
        system->openProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
        ASSERT_EQ(venue->speakers->size(), 1);
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->at(0));
        ASSERT_NE(array, nullptr);
    }
};

// The report must show the results of a fresh calculation, not whatever the arrays last held.
TEST_F(RiggingReport, RecalculationReplacesStaleResults)
{
    array->safetyLavel = 0;
    array->arrayMass = 0.0f;
    array->nearestHole = 0;
    const MechVerdicts verdicts = recalculateRigging(*venue);
    EXPECT_EQ(array->getSafetyLavel(), 1);
    EXPECT_GT(array->getArrayMass(), 0.0f);
    EXPECT_GE(array->getNearestHole(), 1);
    std::ostringstream out;
    printRigging(*venue, verdicts, out);
    EXPECT_NE(out.str().find("safety level: 1 (safe)"), std::string::npos) << out.str();
}

// A group added as add-group adds it to the sample, and what the report must say of it: its level, the
// lines of the text in their order and the keys of the JSON's failed checks. Before, an unsafe group
// read "safety level: 3 (unsafe)" with nothing on why, its codes as letters ("grid n at f") and a
// position flag the model never sets.
struct JudgedGroup {
    const char* name;
    int cabinets;
    double tilt;
    bool manual;
    // A lifting bar set on the group after it is made: its position and pick points (0: none set).
    char barPosition;
    int barPickPoints;
    int level;
    std::vector<std::string> says;
    std::vector<std::string> failingKeys;
};

class RiggingJudgement : public RiggingReport, public ::testing::WithParamInterface<JudgedGroup> {};

// The report names what failed against which limit and what a negative pick-point load means; a safe
// group's text says nothing of checks.
TEST_P(RiggingJudgement, SaysWhichCheckFailedAgainstWhichLimit)
{
    const JudgedGroup& g = GetParam();
    const std::string file = (dir / "judged.prj").string();
    AddGroupRequest request{std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj", "Q4NCSpeakerArray", file};
    request.cabinets = g.cabinets;
    request.tilt = g.tilt;
    request.manual = g.manual;
    // add-group starts the system of its own.
    system.reset();
    std::ostringstream made;
    runAddGroup(request, writingTo(made));
    system = std::make_unique<HostSystem>();
    system->openProject(file);
    if (g.barPosition != 0) {
        auto* a = dynamic_cast<SpeakerArray*>(venue->speakers->at(1));
        ASSERT_NE(a, nullptr);
        a->usingLiftingBar = true;
        a->liftingBarPosition = g.barPosition;
        a->liftingBarPickPointsNo = g.barPickPoints;
    }
    const MechVerdicts verdicts = recalculateRigging(*venue);
    std::ostringstream text, json;
    printRigging(*venue, verdicts, text);
    printRiggingJson(*venue, verdicts, json);
    const std::string t = text.str();
    const std::string added = t.substr(t.find("  2. Q4NCSpeakerArray"));
    EXPECT_EQ(venue->speakers->at(1)->getSafetyLavel(), g.level);
    std::size_t at = 0;
    for (const std::string& line : g.says) {
        const std::size_t found = added.find(line, at);
        EXPECT_NE(found, std::string::npos) << "no \"" << line << "\" after " << at << " in\n" << added;
        at = found == std::string::npos ? at : found + line.size();
    }
    EXPECT_EQ(added.find("position OK"), std::string::npos) << added;
    EXPECT_EQ(g.level == 1, added.find(" is below ") == std::string::npos) << added;
    const std::string j = json.str();
    const std::string second = j.substr(j.find("{\"index\": 2"));
    const std::string checks = second.substr(second.find("\"failingChecks\": ["));
    std::vector<std::string> keys;
    for (std::size_t k = checks.find("{\"key\": \""); k != std::string::npos; k = checks.find("{\"key\": \"", k + 1)) {
        const std::size_t from = k + 9;
        keys.push_back(checks.substr(from, checks.find('"', from) - from));
    }
    EXPECT_EQ(keys, g.failingKeys) << checks;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RiggingJudgement,
    ::testing::Values(
        JudgedGroup{"Safe", 8, -5.0, false, 0, 0, 1,
                    {"8 cabinets, tilt -3.031452581 deg\n", "     grid: Q4NC grid, cabinet position front, no lifting bar\n",
                     "     centre of gravity: x ", " m\n     safety level: 1 (safe)\n     lifting-bar hole: none\n"},
                    {}},
        // The case: a negative pick-point load beside a large safety factor, and a weakest
        // front joint at the tilt that the links shown are not.
        // A rear bar on two pick points, whose holes the level does not judge, and one factor under 7.
        JudgedGroup{"Caution", 16, -4.0, true, 'r', 2, 2,
                    {"16 cabinets, tilt -4 deg\n",
                     "     grid: Q4NC grid, cabinet position front, lifting bar position rear, 2 pick points\n",
                     "     safety level: 2 (caution)\n       rear links: safety factor 6.99",
                     " is below 7 (unsafe below 5, caution below 7)\n"},
                    {"minRearSF"}},
        JudgedGroup{"NegativePickPointLoad", 16, -30.0, true, 0, 0, 3,
                    {"16 cabinets, tilt -30 deg\n", "grid pick points: front -2390.9",
                     "     safety level: 3 (unsafe)\n       front links: safety factor 4.6",
                     " at element 2 of the chain is below 5 (unsafe below 5, caution below 7)\n",
                     "         The level judges the chain at its tilt, whose weakest front joint this is;",
                     "       rear links: safety factor 3.385813 at element 2 of the chain is below 5",
                     "       front pick point: load -2390.9", " kgf is below 0\n",
                     "The centre of gravity lies beyond the rear pick point", "more\n         than the array's 973 kg.",
                     "A hoist only lifts: the array tips about the rear pick point until it hangs\n         from it alone.",
                     "not these\n         loads.\n     lifting-bar hole: none\n"},
                    {"minFrontSF", "minRearSF", "frontPickPointLoad"}}),
    [](const ::testing::TestParamInfo<JudgedGroup>& info) { return std::string(info.param.name); });

// A code the calculator has no element for is a failure that names the array, never a report of
// stale results as if they were current.
TEST_F(RiggingReport, UnknownGridCodeFailsNamingTheArray)
{
    array->gridType = 'l';
    try {
        recalculateRigging(*venue);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("\"Main centre\""), std::string::npos) << text;
        EXPECT_NE(text.find("grid l at f"), std::string::npos) << text;
    }
}

// JSON has no infinity: a joint that carries nothing (an infinite factor) must come out as null, or
// the whole report is unreadable to a JSON reader.
TEST_F(RiggingReport, InfiniteFactorIsNullInJson)
{
    const MechVerdicts verdicts = recalculateRigging(*venue);
    array->cabFrontLinksSF = std::numeric_limits<float>::infinity();
    std::ostringstream json;
    printRiggingJson(*venue, verdicts, json);
    EXPECT_NE(json.str().find("\"frontLinksSF\": null"), std::string::npos) << json.str();
    EXPECT_EQ(json.str().find("inf"), std::string::npos) << json.str();
    std::ostringstream text;
    printRigging(*venue, verdicts, text);
    EXPECT_NE(text.str().find("(SF inf)"), std::string::npos) << text.str();
}

// Every report counts a group's cabinets by one rule: a mixed array or stack as its two runs, any other
// group (a stack of one type too, which has a down run's interface but no down run) as one count; the
// reports kept two tests for it that could drift apart.
TEST_F(RiggingReport, OnlyMixedGroupsCountTwoRuns)
{
    struct Case {
        const char* className;
        bool mixed;
    };
    for (const Case c : {Case{"Q4NCSpeakerArray", false}, Case{"Q4NMDMixedSpeakerArray", true},
                         Case{"Q4NMStack", false}, Case{"Q4NMDMixedStack", true}}) {
        SCOPED_TRACE(c.className);
        SpeakerGroup* g = venue->speakers->add(c.className);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->hasDownRun(), c.mixed);
        EXPECT_EQ(cabinetsCount(*g), c.mixed ? std::to_string(g->mainRunCabinets()) + " + " +
                                                   std::to_string(g->downRunCabinets())
                                             : std::to_string(g->cabinetsSize()));
    }
}

} // namespace
