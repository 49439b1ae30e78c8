#include "support/Q4NCPatchConfFixture.h"

#include <Q4NCArrayScene.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/RethrowableE.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using q4ncconf_test::Q4NCConfScene;

class Q4NCArrayPatchConfXml : public Q4NCConfScene {
protected:
    // The configuration's element, read into a fresh configuration of the same array and written
    // again; both texts.
    std::pair<std::string, std::string> roundTrip(Q4NCArrayPatchConf*& reread)
    {
        xmlNode* first = conf->createXmlNode();
        const std::string before = text(first);
        xmlFreeNode(first);
        reread = static_cast<Q4NCArrayPatchConf*>(venue->patchConfs->add("Q4NCArrayPatchConf"));
        reread->speakerGroup = array;
        xmlDoc* doc = parse(before);
        reread->loadFromXml(xmlDocGetRootElement(doc));
        xmlFreeDoc(doc);
        xmlNode* second = reread->createXmlNode();
        const std::string after = text(second);
        xmlFreeNode(second);
        return {before, after};
    }

    // Loads the element text into the configuration.
    void load(const std::string& element)
    {
        xmlDoc* doc = parse(element);
        ASSERT_NE(doc, nullptr);
        try {
            conf->loadFromXml(xmlDocGetRootElement(doc));
        } catch (...) {
            xmlFreeDoc(doc);
            throw;
        }
        xmlFreeDoc(doc);
    }
};

// One row per state the element records, and how it is made.
struct ShapeCase {
    const char* name;
    std::function<void(Q4NCArrayPatchConf&)> make;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class Q4NCShapes : public Q4NCArrayPatchConfXml, public ::testing::WithParamInterface<ShapeCase> {};

// Each of the three states must be written in its own shape and read back to the same text, or a
// reopened project changes its controllers.
TEST_P(Q4NCShapes, ElementRoundTripsByteIdentical)
{
    const ShapeCase& c = GetParam();
    cabinets(10, 7);
    c.make(*conf);
    Q4NCArrayPatchConf* reread = nullptr;
    const auto [before, after] = roundTrip(reread);
    EXPECT_EQ(before, after);
    for (const std::string& p : c.present)
        EXPECT_NE(before.find(p), std::string::npos) << p << " in " << before;
    for (const std::string& a : c.absent)
        EXPECT_EQ(before.find(a), std::string::npos) << a << " in " << before;
    EXPECT_EQ(reread->isDefaultConfiguration(), conf->isDefaultConfiguration());
    EXPECT_EQ(reread->modified, conf->modified);
}

INSTANTIATE_TEST_SUITE_P(
    States, Q4NCShapes,
    ::testing::Values(
        ShapeCase{"Predefined",
                  [](Q4NCArrayPatchConf& p) {
                      p.setDefaultConfType('B');
                      p.setDefaultConfModNo(12);
                      p.setDefaultConfCurvature('L');
                  },
                  {"IsReference=\"1\"", "DefaultConfig=\"1\"", "DefaultConfigType=\"B\"", "DefaultConfigCabNo=\"12\"",
                   "DefaultConfigCurvature=\"L\""},
                  {"<Controllers", "UserDefConfigName"}},
        ShapeCase{"UserDefined",
                  [](Q4NCArrayPatchConf& p) {
                      p.controllers[0]->channels[1]->gain = -2.5;
                      p.setChannel2AmpConnection(0, 4, 2, 2);
                      p.defaultConfiguration = false;
                      p.modified = false;
                      p.userConfName = "Left & \"main\"";
                  },
                  {"IsReference=\"1\"", "DefaultConfig=\"0\"", "UserDefConfigName=\"Left &amp; &quot;main&quot;\"",
                   "AutoConnections=\"0\"", "<Connection AmpIndex=\"0\" ControllerIndex=\"0\" ChannelIndex=\"0\""},
                  {"DefaultConfigType"}},
        ShapeCase{"Modified",
                  [](Q4NCArrayPatchConf& p) {
                      p.setCtrlNo(2);
                      p.inputLevelChoice = 1;
                      p.userDefinedInputLevel = -7.5;
                      p.singlePatchMode = true;
                      p.crateAndConnectAmps();
                      p.makeDefaultCtrlConnection();
                      p.setChannel2AmpConnection(1, 5, 29);
                      p.setIsModified();
                  },
                  {"IsReference=\"0\"", "ControllerNo=\"2\"", "SinglePatchMode=\"1\"", "UserDefinedInputLevel=\"-7.5\"",
                   "AmpIndex=\"29\" ControllerIndex=\"1\" ChannelIndex=\"5\""},
                  {"DefaultConfig="}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per bad index of a stored set: the attribute that must be named.
struct BadCase {
    const char* name;
    const char* from;
    const char* to;
    const char* attribute;
};

class Q4NCBadSet : public Q4NCArrayPatchConfXml, public ::testing::WithParamInterface<BadCase> {};

// A project file is outside input: an index that names no amplifier, channel or controller must
// fail the load with an error naming the attribute, never write out of bounds.
TEST_P(Q4NCBadSet, BadIndexFailsWithProjectLoadE)
{
    const BadCase& c = GetParam();
    cabinets(4);
    conf->setChannel2AmpConnection(0, 2, 5);
    conf->setIsModified();
    xmlNode* node = conf->createXmlNode();
    std::string element = text(node);
    xmlFreeNode(node);
    const std::size_t at = element.find(c.from);
    ASSERT_NE(at, std::string::npos) << element;
    element.replace(at, std::string(c.from).size(), c.to);
    try {
        load(element);
        FAIL() << "loaded " << element;
    } catch (const ProjectLoadE& e) {
        EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.attribute + "\""), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, Q4NCBadSet,
    ::testing::Values(BadCase{"AmpIndexPastEnd", "AmpIndex=\"5\"", "AmpIndex=\"6\"", "AmpIndex"},
                      BadCase{"AmpIndexNegative", "AmpIndex=\"5\"", "AmpIndex=\"-1\"", "AmpIndex"},
                      BadCase{"AmpIndexText", "AmpIndex=\"5\"", "AmpIndex=\"five\"", "AmpIndex"},
                      BadCase{"AmpIndexMissing", "AmpIndex=\"5\"", "Amp=\"5\"", "AmpIndex"},
                      BadCase{"ChannelIndexSix", "ChannelIndex=\"2\"", "ChannelIndex=\"6\"", "ChannelIndex"},
                      BadCase{"ControllerIndexAbsent", "ControllerIndex=\"0\"", "ControllerIndex=\"1\"", "ControllerIndex"},
                      BadCase{"ControllerIndexNotServed", "ControllerIndex=\"0\"", "ControllerIndex=\"2\"", "ControllerIndex"},
                      BadCase{"ControllerIndexPastAny", "ControllerIndex=\"0\"", "ControllerIndex=\"3\"", "ControllerIndex"},
                      BadCase{"ControllerIndexNegative", "ControllerIndex=\"0\"", "ControllerIndex=\"-1\"", "ControllerIndex"},
                      BadCase{"ControllerNotPresent", "controllerIndex=\"0\"", "controllerIndex=\"1\"", "controllerIndex"},
                      BadCase{"ControllerIndexText", "controllerIndex=\"0\"", "controllerIndex=\"x\"", "controllerIndex"},
                      BadCase{"AutoConnectionsTwo", "AutoConnections=\"0\"", "AutoConnections=\"2\"", "AutoConnections"}),
    [](const auto& info) { return std::string(info.param.name); });

// A connection to a controller the configuration does not serve was dropped without a word, and the
// next save brought the amplifier back on its default feed: the file is refused instead, with the
// message the library's entries get.
TEST_F(Q4NCArrayPatchConfXml, ConnectionToAControllerNotServedIsRefused)
{
    cabinets(4);
    conf->setChannel2AmpConnection(0, 2, 5);
    conf->setIsModified();
    xmlNode* node = conf->createXmlNode();
    std::string element = text(node);
    xmlFreeNode(node);
    const std::string from = "AmpIndex=\"5\" ControllerIndex=\"0\"";
    const std::size_t at = element.find(from);
    ASSERT_NE(at, std::string::npos) << element;
    element.replace(at, from.size(), "AmpIndex=\"5\" ControllerIndex=\"3\"");
    try {
        load(element);
        FAIL() << "loaded " << element;
    } catch (const ProjectLoadE& e) {
        EXPECT_STREQ(e.what(),
                     "The \"Connection\" element has a bad \"ControllerIndex\" attribute: 3 names no controller of the 1 saved.");
    }
}

// The reader's optional and required attributes: a predefined reference without curvature or with
// cabinet number 0 is automatic; a link to a group of another class is no link; no "IsReference"
// fails.
TEST_F(Q4NCArrayPatchConfXml, ReferenceDefaultsAndRequiredAttributes)
{
    cabinets(6, 7);
    load(R"(<PatchConfiguration IsReference="1" InputLevelChoice="3" InputLevelLink="0" DefaultConfig="1"
             DefaultConfigType="C" DefaultConfigCabNo="-3"/>)");
    EXPECT_TRUE(conf->loadedDefConf.autoModNo);
    EXPECT_TRUE(conf->loadedDefConf.autoCurvature);
    EXPECT_EQ(conf->loadedDefConf.modNo, 6);
    EXPECT_EQ(conf->loadedDefConf.type, 'C');
    EXPECT_EQ(conf->inputLevelChoice, 3);
    EXPECT_EQ(conf->inputLevelLink, nullptr);
    EXPECT_DOUBLE_EQ(conf->getCtrlInputLevel(), 10.0);
    conf->inputLevelLink = array;
    load(R"(<PatchConfiguration IsReference="1" InputLevelLink="-1" DefaultConfig="1" DefaultConfigType="N"
             DefaultConfigCabNo="0"/>)");
    EXPECT_EQ(conf->inputLevelLink, array);
    EXPECT_THROW(load(R"(<PatchConfiguration InputLevelChoice="2"/>)"), XmlPropE);
    EXPECT_THROW(load(R"(<PatchConfiguration IsReference="1" DefaultConfig="1" DefaultConfigCabNo="4"/>)"), XmlPropE);
}

// A user-defined reference that carries no set and that the library cannot give becomes the
// factory configuration, with one warning, instead of failing the project.
TEST_F(Q4NCArrayPatchConfXml, UnavailableUserConfigurationFallsBackWithAWarning)
{
    cabinets(4);
    static int warnings;
    static std::string lastWarning;
    warnings = 0;
    callBacks->showWarningMessageSlot = [](std::string t) {
        ++warnings;
        lastWarning = t;
        return 1;
    };
    store->userFails = true;
    venue->is2D = false;
    array->setName("Main L");
    load(R"(<PatchConfiguration IsReference="1" DefaultConfig="0" UserDefConfigName="Mine"/>)");
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(lastWarning, "The user defined patch configuration 'Mine' could not be loaded. The 'Main L' speaker array "
                           "will have a factory predefined patch configuration.");
    EXPECT_TRUE(conf->isDefaultConfiguration());
    EXPECT_EQ(conf->loadedDefConf.type, 'N');
    EXPECT_FALSE(conf->modified);
}

// A restore with no children changes nothing; automatic connections ignore listed ones.
TEST_F(Q4NCArrayPatchConfXml, RestoreEdgeCases)
{
    cabinets(4);
    xmlDoc* doc = parse("<Set/>");
    EXPECT_FALSE(conf->restoreCtrlAndConSetFromXmlNode(xmlDocGetRootElement(doc)));
    xmlFreeDoc(doc);
    doc = parse(R"(<Set><AmplifierChannelConnections AutoConnections="1"><Connection AmpIndex="0" ControllerIndex="0"
                    ChannelIndex="5"/></AmplifierChannelConnections></Set>)");
    EXPECT_TRUE(conf->restoreCtrlAndConSetFromXmlNode(xmlDocGetRootElement(doc)));
    xmlFreeDoc(doc);
    int c = -1, ch = -1;
    conf->getChannel2AmpConnection(c, ch, 0, 0);
    EXPECT_EQ(ch, 0);
    EXPECT_TRUE(conf->getAutoConnections());
}

class Q4NCArrayProject : public q4nc_test::Q4NCArrayScene {
protected:
    std::string saveText(const std::string& name)
    {
        const std::string file = path(name);
        venue->saveProjectToFile(file);
        return readText(file);
    }
    Q4NCSpeakerArray* onlyArray() { return dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->at(0)); }
};

// The array's own configuration must be built for its cabinets and carry the factory settings for
// its size, or the first analysis runs unpatched cabinets.
TEST_F(Q4NCArrayProject, ArrayBuildsAndLoadsItsConfiguration)
{
    Q4NCArrayPatchConf* c = array->q4ncPatchConf();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->speakerGroup, array);
    array->setManualDesign(true);
    array->setCabinetsNo(7);
    EXPECT_EQ(c->getAmpsModsGrpsNo(), 4);
    EXPECT_EQ(c->amplifiers.size(), 12u);
    EXPECT_EQ(c->ampRacks[1][0][0], c->ampsCabinetsGroups[3].amps[0]);
    EXPECT_EQ(c->ampsCabinetsGroups[0].cabinets[0], array->cabinetAt(0));
    EXPECT_EQ(c->ampsCabinetsGroups[3].cabinets[1], array->cabinetAt(6));
    EXPECT_EQ(c->loadedDefConf.modNo, 8);
    EXPECT_TRUE(c->isDefaultConfiguration());
    EXPECT_FALSE(c->modified);
    EXPECT_TRUE(c->controllers[0]->channels[0]->lpFilter.enabled);
    EXPECT_EQ(c->getChannelSectTypeParams(0, 0), 'l');
    EXPECT_EQ(c->getChannelSectTypeParams(0, 5), 'h');
}

// Saving and reopening keeps the configuration: the resaved file is the same byte for byte and
// passes the schema check that opening makes.
TEST_F(Q4NCArrayProject, ProjectRoundTripIsByteIdentical)
{
    array->setManualDesign(true);
    array->setCabinetsNo(9);
    Q4NCArrayPatchConf* c = array->q4ncPatchConf();
    c->setDefaultConfType('C');
    c->setCtrlNo(2);
    c->controllers[1]->channels[3]->gain = 1.5;
    c->setChannel2AmpConnection(1, 3, 7);
    c->setIsModified();
    const std::string first = saveText("a.prj");
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    EXPECT_EQ(schema.problems(path("a.prj")), "");
    venue->loadProjectFormFile(path("a.prj"));
    ASSERT_NE(onlyArray(), nullptr);
    Q4NCArrayPatchConf* reread = onlyArray()->q4ncPatchConf();
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getCtrlNo(), 2);
    EXPECT_TRUE(reread->modified);
    EXPECT_EQ(saveText("b.prj"), first);
}

// A project whose indexes name nothing must fail to open with the attribute named, leaving an
// empty project rather than a half-read one.
TEST_F(Q4NCArrayProject, BadIndexesFailTheProjectLoad)
{
    array->setManualDesign(true);
    array->setCabinetsNo(4);
    array->ownPatchConf->setChannel2AmpConnection(0, 1, 2);
    array->ownPatchConf->setIsModified();
    const std::string good = saveText("good.prj");
    struct Row {
        const char* from;
        const char* to;
        const char* attribute;
    };
    for (const Row& r : std::vector<Row>{{"AmpIndex=\"2\"", "AmpIndex=\"12\"", "AmpIndex"},
                                         {"ChannelIndex=\"1\"", "ChannelIndex=\"9\"", "ChannelIndex"},
                                         {"controllerIndex=\"0\"", "controllerIndex=\"1\"", "controllerIndex"},
                                         {"PatchConfIndex=\"0\"", "PatchConfIndex=\"3\"", "PatchConfIndex"},
                                         {"CabinetIndex=\"3\"", "CabinetIndex=\"7\"", "CabinetIndex"}}) {
        std::string bad = good;
        const std::size_t at = bad.find(r.from);
        ASSERT_NE(at, std::string::npos) << r.from;
        bad.replace(at, std::string(r.from).size(), r.to);
        writeText(path("bad.prj"), bad);
        try {
            venue->loadProjectFormFile(path("bad.prj"));
            ADD_FAILURE() << r.attribute << " loaded";
        } catch (const RethrowableE& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + r.attribute + "\""), std::string::npos) << e.what();
        }
        // The default project again: only its one array.
        EXPECT_EQ(venue->speakers->size(), 1) << r.attribute;
    }
}

} // namespace
