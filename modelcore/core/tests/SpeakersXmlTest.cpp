// The "Speakers" element of the project file: the groups with their types, then their links, read
// back in two passes.

#include "support/SpeakersFixture.h"

#include <modelcore/RethrowableE.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <libxml/parser.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace speakers_test;

using SpeakersXml = SpeakersScene;

using Events = std::vector<std::string>;

using Doc = XmlDocPtr;

Doc parse(const std::string& text)
{
    return Doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "speakers.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

std::string text(xmlNode* node)
{
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, nullptr, node, 0, 0);
    std::string s(reinterpret_cast<const char*>(xmlBufferContent(buf)));
    xmlBufferFree(buf);
    return s;
}

std::string classes(Speakers& speakers)
{
    std::string s;
    for (int i = 0; i < speakers.size(); ++i)
        s += (i > 0 ? " " : "") + speakers.at(i)->getClassType();
    return s;
}

// Each group's element must carry its class name, which is how the file makes the group again,
// and the links must come after all groups.
TEST_F(SpeakersXml, GroupsCarryTheirTypeAndTheLinksComeLast)
{
    addGroups(1);
    addGroups(1, "OtherGroup");
    speakers().linkGrps.geometryLinks.link(speakers().at(1), speakers().at(0));
    xmlNode* node = speakers().createXmlNode();
    for (xmlNode* g = xmlFirstElementChild(node); g != nullptr; g = xmlNextElementSibling(g))
        if (std::string(reinterpret_cast<const char*>(g->name)) == "SpeakerGroup")
            for (const char* a : {"Name", "XCoord", "YCoord", "ZCoord", "Rotation", "Tilt", "CovStart", "CovStop"})
                xmlUnsetProp(g, reinterpret_cast<const xmlChar*>(a));
    EXPECT_EQ(text(node), "<Speakers>"
                          "<SpeakerGroup Label=\"g1\" Type=\"TestGroup\"/>"
                          "<SpeakerGroup Label=\"g2\" Type=\"OtherGroup\"/>"
                          "<Links><LinkGroupList Kind=\"Input\"/>"
                          "<LinkGroupList Kind=\"Geometry\"><LinkGroup MasterIdx=\"0\"><Element Index=\"0\"/>"
                          "<Element Index=\"1\"/></LinkGroup></LinkGroupList>"
                          "<LinkGroupList Kind=\"PatchConf\"/></Links>"
                          "</Speakers>");
    xmlFreeNode(node);
}

// The first pass must only make and attach the groups; the second must fill the k-th group from
// the k-th "SpeakerGroup" child whatever else lies between them, read the links, select the first
// group and tell the lists.
TEST_F(SpeakersXml, TwoPassesFillTheKthGroupFromTheKthElement)
{
    const Doc doc = parse("<Speakers>text"
                          "<SpeakerGroup Type=\"TestGroup\" Label=\"a\"/><Note/><!-- c -->"
                          "<SpeakerGroup Type=\"OtherGroup\" Label=\"b\"/>"
                          "<Links><LinkGroupList Kind=\"Input\"><LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/>"
                          "<Element Index=\"0\"/></LinkGroup></LinkGroupList></Links>"
                          "<Other><SpeakerGroup Type=\"TestGroup\" Label=\"nested\"/></Other>"
                          "<SpeakerGroup Type=\"TestGroup\" Label=\"c\"/>"
                          "</Speakers>");
    ASSERT_NE(doc, nullptr);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    speakers().setHighlighting(true);

    speakers().createObjectsFromXml(root);
    EXPECT_EQ(classes(speakers()), "TestGroup OtherGroup TestGroup");
    EXPECT_EQ(events, (Events{"new g1", "new g2", "new g3"}));
    EXPECT_EQ(speakers().selected, nullptr);
    EXPECT_TRUE(drawn(group(2)->body));

    events.clear();
    speakers().loadFromXml(root);
    EXPECT_EQ(labels(), "a b c");
    EXPECT_EQ(only("load "), (Events{"load a", "load b", "load c"}));
    EXPECT_EQ(only("init "), Events{});
    EXPECT_EQ(selectedLabel(), "a");
    EXPECT_EQ(only("highlight "), Events{"highlight a"});
    ASSERT_EQ(speakers().linkGrps.inputLinks.groups.size(), 1u);
    EXPECT_EQ(speakers().linkGrps.inputLinks.groups[0]->getMaster(), speakers().at(2));
    EXPECT_EQ(*speakers().linkGrps.inputLinks.groups[0],
              (std::vector<SpeakerGroup*>{speakers().at(2), speakers().at(0)}));
    EXPECT_EQ(only("hideScale"), Events{"hideScale"});
    EXPECT_TRUE(endsWith(listChangeCallbacks));
}

// A "Type" the factory does not know must fail the first pass naming the element and attribute
// (leaving the group out would shift every later group onto the wrong element); the collection
// stays usable.
TEST_F(SpeakersXml, UnknownTypeFailsTheFirstPass)
{
    struct Case {
        const char* name;
        std::string group;
        std::string text; // the text, or a part of it for the shared tools' own exception
        bool projectLoadE;
    };
    const std::vector<Case> cases = {
        {"unknown", "<SpeakerGroup Type=\"NoSuchArray\"/>",
         "The attribute \"Type\" of element \"SpeakerGroup\" names the unknown type \"NoSuchArray\".", true},
        {"other letter case", "<SpeakerGroup Type=\"testgroup\"/>",
         "The attribute \"Type\" of element \"SpeakerGroup\" names the unknown type \"testgroup\".", true},
        {"empty", "<SpeakerGroup Type=\"\"/>",
         "The attribute \"Type\" of element \"SpeakerGroup\" names the unknown type \"\".", true},
        {"missing", "<SpeakerGroup/>", "Type", false},
    };
    for (const Case& c : cases) {
        speakers().clearAll();
        const Doc doc = parse("<Speakers><SpeakerGroup Type=\"TestGroup\"/>" + c.group + "</Speakers>");
        try {
            speakers().createObjectsFromXml(xmlDocGetRootElement(doc.get()));
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ProjectLoadE& e) {
            EXPECT_TRUE(c.projectLoadE) << c.name;
            EXPECT_EQ(e.what(), c.text) << c.name;
        } catch (const XmlPropE& e) {
            EXPECT_FALSE(c.projectLoadE) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(speakers().size(), 1) << c.name;
        ASSERT_NE(speakers().add("TestGroup"), nullptr) << c.name;
        EXPECT_EQ(speakers().getSelectedIndex(), 1) << c.name;
    }
}

// More "SpeakerGroup" children than groups (a second pass without the first) must fail naming
// the element, not load into a null group; a group's own loader error passes through unchanged
// and the groups read before keep their data.
TEST_F(SpeakersXml, SecondPassFailuresNameTheElement)
{
    addGroups(1);
    const Doc extra = parse("<Speakers><SpeakerGroup Label=\"a\"/><SpeakerGroup Label=\"b\"/></Speakers>");
    try {
        speakers().loadFromXml(xmlDocGetRootElement(extra.get()));
        ADD_FAILURE() << "loaded";
    } catch (const ProjectLoadE& e) {
        EXPECT_STREQ(e.what(), "The element \"SpeakerGroup\" number 2 has no speaker group to load it.");
    }
    EXPECT_EQ(labels(), "a");

    addGroups(1);
    const Doc unlabelled = parse("<Speakers><SpeakerGroup Label=\"x\"/><SpeakerGroup/></Speakers>");
    EXPECT_THROW(speakers().loadFromXml(xmlDocGetRootElement(unlabelled.get())), XmlPropE);
    EXPECT_EQ(labels(), "x g2");
}

// A saved project with groups of two classes and all three kinds of links must pass the schema
// check that opening makes, open with the same groups, classes and links, and save again to the
// same bytes.
TEST_F(SpeakersXml, SavedProjectPassesTheSchemaAndReopens)
{
    addGroups(2);
    addGroups(2, "OtherGroup");
    auto& links = speakers().linkGrps;
    links.inputLinks.link(speakers().at(1), speakers().at(0));
    links.inputLinks.link(speakers().at(3), speakers().at(2));
    links.geometryLinks.link(speakers().at(3), speakers().at(2));
    links.patchConfLinks.link(speakers().at(0), speakers().at(1));
    const std::string file = path("linked.prj");
    venue->saveProjectToFile(file);
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    EXPECT_EQ(schema.problems(file), "");
    const std::string saved = readText(file);

    venue->newProject(true);
    venue->loadProjectFormFile(file);
    ASSERT_EQ(labels(), "g1 g2 g3 g4");
    EXPECT_EQ(classes(speakers()), "TestGroup TestGroup OtherGroup OtherGroup");
    EXPECT_EQ(selectedLabel(), "g1");
    ASSERT_EQ(links.inputLinks.groups.size(), 2u);
    EXPECT_EQ(*links.inputLinks.groups[1], (std::vector<SpeakerGroup*>{speakers().at(2), speakers().at(3)}));
    ASSERT_EQ(links.geometryLinks.groups.size(), 1u);
    ASSERT_EQ(links.patchConfLinks.groups.size(), 1u);
    EXPECT_EQ(links.patchConfLinks.groups[0]->getMaster(), speakers().at(1));
    EXPECT_EQ(*links.patchConfLinks.groups[0], (std::vector<SpeakerGroup*>{speakers().at(1), speakers().at(0)}));

    venue->saveProjectToFile(file);
    EXPECT_EQ(readText(file), saved);
}

// A project file whose links are bad must fail to open with the attribute named and leave the
// default project, with no link to a freed group behind.
TEST_F(SpeakersXml, ProjectWithBadLinksFailsToOpen)
{
    addGroups(2);
    addGroups(1, "OtherGroup");
    speakers().linkGrps.inputLinks.link(speakers().at(1), speakers().at(0));
    const std::string good = path("good.prj");
    venue->saveProjectToFile(good);
    const std::string goodText = readText(good);
    const std::string from = "<LinkGroup MasterIdx=\"0\">";
    ASSERT_NE(goodText.find(from), std::string::npos);
    struct Case {
        const char* name;
        std::string to;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"master beyond the groups", "<LinkGroup MasterIdx=\"3\">", "\"MasterIdx\" of element \"LinkGroup\" is 3"},
        {"member twice", "<LinkGroup MasterIdx=\"0\"><Element Index=\"0\"/>", "a second time"},
        {"groups of two classes", "<LinkGroup MasterIdx=\"0\"><Element Index=\"2\"/>", "can not follow a master"},
    };
    for (const Case& c : cases) {
        std::string t = goodText;
        t.replace(t.find(from), from.size(), c.to);
        const std::string file = path("bad.prj");
        writeText(file, t);
        try {
            venue->loadProjectFormFile(file);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const RethrowableE& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_TRUE(speakers().linkGrps.inputLinks.groups.empty()) << c.name;
        EXPECT_TRUE(speakers().linkGrps.geometryLinks.groups.empty()) << c.name;
        EXPECT_TRUE(speakers().linkGrps.patchConfLinks.groups.empty()) << c.name;
        speakers().linkGrps.replicate(speakers().at(0));
    }
}

} // namespace
