#include "support/HostScene.h"

#include "reports/ProjectReport.h"

#include <PatchConfTestSupport.h>

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// A strict reader of JSON text: true when the whole text is one JSON value.
class JsonCheck {
public:
    explicit JsonCheck(const std::string& text) : s(text) {}
    bool valid()
    {
        return value() && (skip(), pos == s.size());
    }

private:
    const std::string& s;
    std::size_t pos = 0;

    void skip()
    {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
            ++pos;
    }
    bool eat(char c)
    {
        skip();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool literal(const char* word)
    {
        const std::string w = word;
        if (s.compare(pos, w.size(), w) != 0)
            return false;
        pos += w.size();
        return true;
    }
    bool string()
    {
        if (!eat('"'))
            return false;
        while (pos < s.size() && s[pos] != '"') {
            if (static_cast<unsigned char>(s[pos]) < 0x20)
                return false;
            pos += s[pos] == '\\' ? 2 : 1;
        }
        return pos++ < s.size();
    }
    bool numberText()
    {
        const std::size_t start = pos;
        if (pos < s.size() && s[pos] == '-')
            ++pos;
        while (pos < s.size() && (std::isdigit(static_cast<unsigned char>(s[pos])) || s[pos] == '.' ||
                                  s[pos] == 'e' || s[pos] == 'E' || s[pos] == '+' || s[pos] == '-'))
            ++pos;
        return pos > start && std::isdigit(static_cast<unsigned char>(s[pos - 1]));
    }
    bool value()
    {
        skip();
        if (pos >= s.size())
            return false;
        const char c = s[pos];
        if (c == '{') {
            ++pos;
            if (eat('}'))
                return true;
            do {
                if (!string() || !eat(':') || !value())
                    return false;
            } while (eat(','));
            return eat('}');
        }
        if (c == '[') {
            ++pos;
            if (eat(']'))
                return true;
            do {
                if (!value())
                    return false;
            } while (eat(','));
            return eat(']');
        }
        if (c == '"')
            return string();
        if (c == 't')
            return literal("true");
        if (c == 'f')
            return literal("false");
        if (c == 'n')
            return literal("null");
        return numberText();
    }
};

// The host's project commands around a venue whose configuration factory knows the probe classes
// (no configuration class of an array type has joined the model yet).
class ProjectReport : public HostScene {
protected:
    ProjectReport() : HostScene("plenaro-report-") {}

    void SetUp() override
    {
        HostScene::SetUp();
        system = std::make_unique<HostSystem>();
        patchconftest::registerProbes(*venue->patchConfs);
        system->newProject(false);
        // The tests build their own configurations: the new project's default array goes, and with
        // it its place in the spot response's list (removing a group leaves that list as it was).
        while (venue->speakers->size() > 0) {
            venue->speakers->select(0);
            venue->speakers->remove();
        }
        venue->spotFreqResponse->refreshSpkArraysIndexList();
    }

    // A project with one configuration, written by the model and opened again as `info FILE` does.
    void writeAndOpenOneConfiguration()
    {
        auto& conf = dynamic_cast<patchconftest::ProbePatchConf&>(*venue->patchConfs->add("ProbePatchConfA"));
        conf.setCtrlNo(2);
        conf.inputLevelChoice = 1;
        conf.userDefinedInputLevel = -6.5;
        Channel& ch = *conf.controllers[1]->channels[3];
        ch.enabled = true;
        ch.gain = -2.5;
        ch.gainTrim = 1.5;
        ch.lpFilter.enabled = true;
        ch.lpFilter.cutOffFreqIndex = 240;
        ch.hpFilter.cutOffFreqIndex = 0;
        ch.psFilters[2].enabled = true;
        ch.psFilters[2].gain = 4.5;
        ch.psFilters[2].cutOffFreqIndex = 258;
        ch.psFilters[2].qIndex = 7;
        ch.timeDelay.enabled = true;
        ch.timeDelay.delay = 0.0015;
        conf.crateAndConnectAmps();
        conf.setChannel2AmpConnection(1, 3, 2);
        const std::string file = (dir / "one.prj").string();
        system->saveProject(file);
        system->newProject(true);
        system->openProject(file);
        ASSERT_EQ(venue->patchConfs->size(), 1);
    }
};

// `info FILE` must list each configuration with its state, input level, amplifiers and every
// controller channel with its filter settings, as the model holds them after opening the file.
TEST_F(ProjectReport, InfoListsControllersChannelsAndFilters)
{
    writeAndOpenOneConfiguration();
    std::ostringstream out;
    printProject(*venue, out);
    const std::string text = out.str();
    const char* const expected[] = {
        "speaker groups: 0\npatch configurations: 1\n",
        "  1. ProbePatchConfA \"\", user-defined \"\", modified\n",
        "     speaker groups: none\n",
        "     input level: choice 1, user-defined -6.5 dB, controllers driven at -6.5 dB\n",
        "     controllers: 2 (selected 2), amplifiers 6 in 2 groups (1 fed), connections by hand, single patch mode "
        "off\n     amplifier racks: 0\n     connections:\n       controller 2 channel 4 -> group 1 HF\n"
        "       not fed: group 1 LF, group 1 MF, group 2 LF, group 2 MF, group 2 HF\n",
        "     controller 1:\n       channel 1: off, gain 0 dB, trim 0 dB; LP off 10 Hz; HP off 10 Hz; PS1 off 10 Hz 0 dB "
        "Q 0.4;",
        "     controller 2:\n",
        "       channel 4: on, gain -2.5 dB, trim +1.5 dB; LP on 1 kHz; HP off 10 Hz; PS1 off 10 Hz 0 dB Q 0.4; PS2 off "
        "10 Hz 0 dB Q 0.4; PS3 on 1.41 kHz +4.5 dB Q 1.4; PS4 off 10 Hz 0 dB Q 0.4; PS5 off 10 Hz 0 dB Q 0.4; delay "
        "on 0.0015 s\n",
    };
    for (const char* line : expected)
        EXPECT_NE(text.find(line), std::string::npos) << "missing:\n" << line << "\nin:\n" << text;
    EXPECT_EQ(text.find("controller 3:"), std::string::npos);
}

// `info FILE --json` must stay one valid JSON object and carry the same content under the model's
// member names.
TEST_F(ProjectReport, JsonListsTheSameConfiguration)
{
    writeAndOpenOneConfiguration();
    std::ostringstream out;
    printProjectJson(*venue, out);
    const std::string text = out.str();
    EXPECT_TRUE(JsonCheck(text).valid()) << text;
    const char* const expected[] = {
        "\"patchConfs\": [\n    {\"classType\": \"ProbePatchConfA\"",
        "\"predefined\": false, \"modified\": true",
        "\"inputLevelChoice\": 1, \"userDefinedInputLevel\": -6.5",
        // The cabinet group counts from 1, as the other references do.
        "\"amplifiers\": [{\"controller\": -1, \"channel\": -1, \"groupParity\": 0, \"group\": 1, \"way\": 0}, "
        "{\"controller\": -1, \"channel\": -1, \"groupParity\": 0, \"group\": 1, \"way\": 1}, {\"controller\": 1, "
        "\"channel\": 3, \"groupParity\": 0, \"group\": 1, \"way\": 2}",
        "\"ampRacks\": []",
        "\"selectedController\": 1",
        "{\"channelIndex\": 3, \"enabled\": true, \"gain\": -2.5, \"gainTrim\": 1.5, \"lpFilter\": {\"enabled\": true, "
        "\"gain\": 0, \"cutOffFreqIndex\": 240, \"cutOffFreq\": 1000}",
        "{\"enabled\": true, \"gain\": 4.5, \"cutOffFreqIndex\": 258, \"cutOffFreq\": 1414.213562373095",
        "\"filterIndex\": 2, \"qIndex\": 7, \"q\": 1.4}",
        "\"timeDelay\": {\"enabled\": true, \"gain\": 0, \"cutOffFreqIndex\": 0, \"cutOffFreq\": 9.843133202303695, "
        "\"delay\": 0.0015}}",
    };
    for (const char* fragment : expected)
        EXPECT_NE(text.find(fragment), std::string::npos) << "missing:\n" << fragment << "\nin:\n" << text;
}

// The sample project's array configuration must show where each amplifier sits in the racks (slot by
// slot, both rows) and what feeds it, as the patch views would, in text and in JSON.
TEST_F(ProjectReport, InfoShowsRacksAndConnectionsOfTheSample)
{
    system->openProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
    ASSERT_EQ(venue->patchConfs->size(), 1);
    std::ostringstream out;
    printProject(*venue, out);
    const std::string text = out.str();
    // Twelve cabinets: six groups, the last (bottom) group first into the rack of four slots.
    const char* const expected[] = {
        "     amplifier racks: 3\n       rack 1, 5 slots:\n         slot 1: row 1 group 1 MF, row 2 group 1 HF\n",
        "         slot 5: row 1 group 3 LF, row 2 group 4 HF\n       rack 2, 4 slots:\n"
        "         slot 1: row 1 group 6 LF, row 2 group 6 MF\n         slot 2: row 1 group 6 HF, row 2 group 5 LF\n",
        "       rack 3, 3 slots:\n         slot 1: row 1 empty, row 2 empty\n",
        "     connections:\n       controller 1 channel 1 -> group 1 LF, group 2 LF, group 3 LF, group 4 LF, group 5 "
        "LF, group 6 LF\n       controller 1 channel 2 -> group 5 MF, group 6 MF\n",
        "       controller 1 channel 4 -> group 6 HF\n       controller 1 channel 5 -> group 4 HF, group 5 HF\n"
        "       controller 1 channel 6 -> group 1 HF, group 2 HF, group 3 HF\n     controller 1:\n",
    };
    for (const char* fragment : expected)
        EXPECT_NE(text.find(fragment), std::string::npos) << "missing:\n" << fragment << "\nin:\n" << text;
    EXPECT_EQ(text.find("not fed"), std::string::npos) << text;
    EXPECT_NE(text.find("speaker groups: 1\n  1. Q4NCSpeakerArray \"Main centre\" at ("), std::string::npos) << text;
    EXPECT_NE(text.find(" deg, 12 cabinets, patch configuration 1\n"), std::string::npos) << text;

    std::ostringstream json;
    printProjectJson(*venue, json);
    EXPECT_TRUE(JsonCheck(json.str()).valid()) << json.str();
    const char* const jsonExpected[] = {
        "{\"controller\": 0, \"channel\": 3, \"groupParity\": 1, \"group\": 6, \"way\": 2}]",
        // The one array, numbered from 1, served by configuration 1, which lists it by that number.
        "\"speakerGroups\": [\n    {\"index\": 1, \"classType\": \"Q4NCSpeakerArray\", \"name\": \"Main centre\", \"x\": ",
        "\"cabinetsSize\": 12, \"patchConfIndex\": 1}\n  ],",
        "\"speakerGroups\": [1], \"inputLevelChoice\"",
        "\"ampRacks\": [{\"slotCount\": 5, \"cells\": [[1, 0, 3, 7, 6], [2, 5, 4, 8, 11]]}, {\"slotCount\": 4, "
        "\"cells\": [[15, 17, 13, 9], [16, 12, 14, 10]]}, {\"slotCount\": 3, \"cells\": [[null, null, null], [null, "
        "null, null]]}]",
    };
    for (const char* fragment : jsonExpected)
        EXPECT_NE(json.str().find(fragment), std::string::npos) << "missing:\n" << fragment << "\nin:\n" << json.str();
}

// A project without configurations still lists the section, and its JSON holds an empty list.
TEST_F(ProjectReport, EmptyProjectListsNoConfiguration)
{
    std::ostringstream text;
    printProject(*venue, text);
    EXPECT_NE(text.str().find("patch configurations: 0\n"), std::string::npos);
    std::ostringstream json;
    printProjectJson(*venue, json);
    EXPECT_TRUE(JsonCheck(json.str()).valid()) << json.str();
    EXPECT_NE(json.str().find("\"patchConfs\": []\n}"), std::string::npos) << json.str();
}

} // namespace
