#include "support/PatchConfTestSupport.h"
#include "support/VenueFixture.h"

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using patchconftest::ProbePatchConf;
using venue_test::SchemaCheck;

class PatchConfProject : public venue_test::VenueScene {
protected:
    void SetUp() override
    {
        VenueScene::SetUp();
        withoutDefaultGroups();
        patchconftest::registerProbes(*venue->patchConfs);
    }

    PatchConfs& confs() { return *venue->patchConfs; }
    ProbePatchConf& probe(int i) { return dynamic_cast<ProbePatchConf&>(*confs().at(i)); }

    // Two configurations that between them use every element and attribute the controllers write.
    void addConfigurations()
    {
        auto& a = dynamic_cast<ProbePatchConf&>(*confs().add("ProbePatchConfA"));
        a.setCtrlNo(3);
        Channel& ch = *a.controllers[1]->channels[2];
        ch.enabled = true;
        ch.gain = -3.25;
        ch.gainTrim = 0.5;
        ch.lpFilter.enabled = true;
        ch.lpFilter.cutOffFreqIndex = 250;
        ch.hpFilter.enabled = true;
        ch.hpFilter.cutOffFreqIndex = 80;
        ch.psFilters[3].enabled = true;
        ch.psFilters[3].gain = 4.5;
        ch.psFilters[3].qIndex = 7;
        ch.timeDelay.enabled = true;
        ch.timeDelay.delay = 0.0015;
        a.crateAndConnectAmps();
        a.setChannel2AmpConnection(1, 2, 4);
        auto& b = dynamic_cast<ProbePatchConf&>(*confs().add("ProbePatchConfB"));
        b.inputLevelChoice = 1;
        b.userDefinedInputLevel = -7.5;
        b.crateAndConnectAmps();
        b.makeDefaultCtrlConnection();
    }
};

// Every file the model writes with patch configurations must pass the schema check that opening
// makes, or the user could not open what was saved.
TEST_F(PatchConfProject, SavedConfigurationsPassTheSchemaCheck)
{
    SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    addConfigurations();
    const std::string file = path("confs.prj");
    venue->saveProjectToFile(file);
    EXPECT_EQ(schema.problems(file), "");
    const std::string text = readText(file);
    EXPECT_NE(text.find("<ControllerChannel enabled=\"1\" gain=\"-3.25\""), std::string::npos);
    EXPECT_NE(text.find("Type=\"ProbePatchConfB\""), std::string::npos);
}

// The schema must refuse the indexes the readers refuse, so that opening reports them before the
// model reads anything; each case breaks one attribute of a file the model wrote.
TEST_F(PatchConfProject, SchemaRefusesWhatTheReadersRefuse)
{
    SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    addConfigurations();
    const std::string good = path("good.prj");
    venue->saveProjectToFile(good);
    const std::string text = readText(good);
    struct Case {
        const char* name;
        std::string from;
        std::string to;
    };
    const Case cases[] = {
        {"ChannelIndexSix", "channelIndex=\"5\"", "channelIndex=\"6\""},
        {"FilterIndexFive", "filterIndex=\"4\"", "filterIndex=\"5\""},
        {"FilterIndexPadded", "filterIndex=\"4\"", "filterIndex=\"04\""},
        {"TypeMissing", " Type=\"ProbePatchConfA\"", ""},
        {"IsReferenceMissing", "IsReference=\"0\"", ""},
        {"ControllerNoMissing", "ControllerNo=\"3\"", ""},
        {"ConnectionChannelNine", "ChannelIndex=\"2\"", "ChannelIndex=\"9\""},
        {"GainNotFinite", "gain=\"-3.25\"", "gain=\"nan\""},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        const std::size_t at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        bad.replace(at, c.from.size(), c.to);
        const std::string file = path(std::string(c.name) + ".prj");
        writeText(file, bad);
        EXPECT_NE(schema.problems(file), "") << c.name;
    }
}

// Reopening brings back the configurations of the same classes in the same order with their
// controllers and connections, and saving again gives the same bytes.
TEST_F(PatchConfProject, ReopenedProjectKeepsItsConfigurations)
{
    addConfigurations();
    const std::string first = path("first.prj");
    venue->saveProjectToFile(first);
    // Opening replaces whatever the collection held.
    confs().add("ProbePatchConfB");
    venue->loadProjectFormFile(first);
    ASSERT_EQ(confs().size(), 2);
    EXPECT_EQ(confs().at(0)->getClassType(), "ProbePatchConfA");
    EXPECT_EQ(confs().at(1)->getClassType(), "ProbePatchConfB");
    ProbePatchConf& a = probe(0);
    EXPECT_EQ(a.getCtrlNo(), 3);
    const Channel& ch = *a.controllers[1]->channels[2];
    EXPECT_TRUE(ch.enabled);
    EXPECT_EQ(ch.gain, -3.25);
    EXPECT_EQ(ch.psFilters[3].qIndex, 7);
    EXPECT_EQ(ch.timeDelay.delay, 0.0015);
    EXPECT_EQ(a.amplifiers[4].channel, a.controllers[1]->channels[2]);
    EXPECT_EQ(probe(1).getUserDefinedInputLevel(), -7.5);
    EXPECT_TRUE(probe(1).getAutoConnections());

    const std::string second = path("second.prj");
    venue->saveProjectToFile(second);
    EXPECT_EQ(readText(first), readText(second));
}

// A file whose configuration names no known class, or asks for a controller count the model can
// not have, must fail the whole load naming the element and the attribute, leaving the default
// project and no configuration of the file.
TEST_F(PatchConfProject, BadConfigurationFailsTheLoad)
{
    addConfigurations();
    const std::string good = path("good.prj");
    venue->saveProjectToFile(good);
    const std::string text = readText(good);
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        const char* expected;
    };
    const Case cases[] = {
        {"UnknownType", "Type=\"ProbePatchConfB\"", "Type=\"Q4NZArrayPatchConf\"", "\"Type\" attribute"},
        {"ControllerCountZero", "ControllerNo=\"3\"", "ControllerNo=\"0\"", "\"ControllerNo\" attribute"},
        {"ControllerIndexAbsent", "controllerIndex=\"2\"", "controllerIndex=\"5\"", "\"controllerIndex\" attribute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = text;
        const std::size_t at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, c.from.size(), c.to);
        const std::string file = path(std::string(c.name) + ".prj");
        writeText(file, bad);
        venue->loadProjectFormFile(good);
        try {
            venue->loadProjectFormFile(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        // The default project again: only its array's configuration, none of the file's.
        ASSERT_EQ(confs().size(), 1);
        EXPECT_EQ(confs().at(0)->getClassType(), "Q4NBArrayPatchConf");
        EXPECT_EQ(venue->projectName, "Unnamed");
    }
}

} // namespace
