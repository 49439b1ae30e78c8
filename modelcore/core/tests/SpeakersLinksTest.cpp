// The links between the venue's speaker groups: replicating the master's values, groups leaving
// their links, and the "Links" element.

#include "support/SpeakersFixture.h"

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <libxml/parser.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace speakers_test;

using SpeakersLinks = SpeakersScene;

using Events = std::vector<std::string>;

using Doc = XmlDocPtr;

Doc parse(const std::string& text)
{
    return Doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "links.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// "g1:g1 g2 g3" per group, groups joined by " | ".
std::string describe(const LinkGroupList<SpeakerGroup*>& list)
{
    std::string s;
    for (const LinkGroup<SpeakerGroup*>* g : list.groups) {
        s += (s.empty() ? "" : " | ") + TestGroup::labelOf(g->getMaster()) + ":";
        for (std::size_t i = 0; i < g->size(); ++i)
            s += (i > 0 ? " " : "") + TestGroup::labelOf((*g)[i]);
    }
    return s;
}

// Every follower must take the shared values from the master, in member order and per kind of
// link, whichever member the presenter changed; the master itself copies nothing.
TEST_F(SpeakersLinks, ReplicateCopiesFromTheMasterToEveryFollower)
{
    addGroups(5);
    auto& links = speakers().linkGrps;
    SpeakerGroup* g[6] = {nullptr};
    for (int i = 1; i <= 5; ++i)
        g[i] = speakers().at(i - 1);
    links.inputLinks.link(g[2], g[1]);
    links.inputLinks.link(g[3], g[1]);
    links.geometryLinks.link(g[4], g[2]);
    links.patchConfLinks.link(g[4], g[2]);
    struct Case {
        const char* name;
        SpeakerGroup* changed;
        Events copies;
    };
    const std::vector<Case> cases = {
        {"input master", g[1], {"input g2<-g1", "input g3<-g1"}},
        {"input follower", g[3], {"input g2<-g1", "input g3<-g1"}},
        {"in all three lists", g[2], {"input g2<-g1", "input g3<-g1", "geometry g4<-g2", "patch g4<-g2"}},
        {"geometry and patch follower", g[4], {"geometry g4<-g2", "patch g4<-g2"}},
        {"in no link", g[5], {}},
        {"null", nullptr, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        links.replicate(c.changed);
        EXPECT_EQ(events, c.copies) << c.name;
    }
}

// A removed group must leave every link group: a master hands over, a link left with one member
// dissolves, and nothing that replicates later reaches the freed group.
TEST_F(SpeakersLinks, RemovedGroupLeavesEveryLink)
{
    addGroups(4);
    auto& links = speakers().linkGrps;
    SpeakerGroup* g1 = speakers().at(0);
    links.inputLinks.link(speakers().at(1), g1);
    links.inputLinks.link(speakers().at(2), g1);
    links.geometryLinks.link(speakers().at(3), g1);
    links.patchConfLinks.link(speakers().at(3), g1);
    speakers().select(0);
    speakers().remove();
    EXPECT_EQ(describe(links.inputLinks), "g2:g2 g3");
    EXPECT_EQ(describe(links.geometryLinks), "");
    EXPECT_EQ(describe(links.patchConfLinks), "");
    events.clear();
    links.replicate(speakers().at(1));
    EXPECT_EQ(events, Events{"input g3<-g2"});

    speakers().select(0);
    speakers().remove();
    EXPECT_EQ(describe(links.inputLinks), "");
}

// A group deleted behind the collection's back (through the entity tree) must still leave its
// links and the selection, so that neither keeps a freed pointer.
TEST_F(SpeakersLinks, GroupDeletedThroughTheTreeLeavesLinksAndSelection)
{
    addGroups(3);
    auto& links = speakers().linkGrps;
    links.inputLinks.link(speakers().at(2), speakers().at(1));
    SpeakerGroup* doomed = speakers().at(1);
    speakers().select(1);
    speakers().deleteSub(doomed);
    EXPECT_EQ(speakers().selected, nullptr);
    EXPECT_EQ(describe(links.inputLinks), "");
    speakers().select(0);
    EXPECT_EQ(selectedLabel(), "g1");
    speakers().remove();
    EXPECT_EQ(labels(), "g3");
}

// A copy that was linked but never attached must leave its links when it is destroyed; the
// collection would otherwise replicate into freed memory.
TEST_F(SpeakersLinks, UnattachedCopyLeavesItsLinks)
{
    addGroups(1);
    auto& links = speakers().linkGrps;
    SpeakerGroup* copy = speakers().create("TestGroup");
    links.inputLinks.link(copy, speakers().at(0));
    links.geometryLinks.link(copy, speakers().at(0));
    delete copy;
    EXPECT_EQ(describe(links.inputLinks), "");
    EXPECT_EQ(describe(links.geometryLinks), "");
    events.clear();
    links.replicate(speakers().at(0));
    EXPECT_TRUE(events.empty());
}

// The element must carry the three lists in the order input, geometry, patch configuration, and
// read back into the right list with masters and member order.
TEST_F(SpeakersLinks, LinksElementRoundTrips)
{
    addGroups(4);
    auto& links = speakers().linkGrps;
    links.inputLinks.link(speakers().at(0), speakers().at(2));
    links.inputLinks.link(speakers().at(3), speakers().at(2));
    links.geometryLinks.link(speakers().at(1), speakers().at(0));
    links.patchConfLinks.link(speakers().at(3), speakers().at(1));
    xmlNode* node = links.createXmlNode();
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, nullptr, node, 0, 0);
    const std::string text = reinterpret_cast<const char*>(xmlBufferContent(buf));
    xmlBufferFree(buf);
    xmlFreeNode(node);
    EXPECT_EQ(text, "<Links>"
                    "<LinkGroupList Kind=\"Input\"><LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/>"
                    "<Element Index=\"0\"/><Element Index=\"3\"/></LinkGroup></LinkGroupList>"
                    "<LinkGroupList Kind=\"Geometry\"><LinkGroup MasterIdx=\"0\"><Element Index=\"0\"/>"
                    "<Element Index=\"1\"/></LinkGroup></LinkGroupList>"
                    "<LinkGroupList Kind=\"PatchConf\"><LinkGroup MasterIdx=\"1\"><Element Index=\"1\"/>"
                    "<Element Index=\"3\"/></LinkGroup></LinkGroupList>"
                    "</Links>");
    links.inputLinks.clear();
    links.geometryLinks.clear();
    links.patchConfLinks.clear();
    Doc doc = parse(text);
    links.loadFromXml(xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(describe(links.inputLinks), "g3:g3 g1 g4");
    EXPECT_EQ(describe(links.geometryLinks), "g1:g1 g2");
    EXPECT_EQ(describe(links.patchConfLinks), "g2:g2 g4");
}

// Unknown kinds are skipped; a missing kind, or a link between groups of two classes (whose copy
// operations take only their own class), fails with the element and attribute named, and the
// list keeps only the groups read before the faulty one.
TEST_F(SpeakersLinks, LinksElementChecksKindsAndClasses)
{
    addGroups(3);
    addGroups(1, "OtherGroup");
    auto& links = speakers().linkGrps;
    const std::string good = "<LinkGroup MasterIdx=\"0\"><Element Index=\"0\"/><Element Index=\"1\"/></LinkGroup>";
    struct Case {
        const char* name;
        std::string lists;
        std::string error; // empty: loads; else the text, or a part of it for the shared tools' own
        std::string geometry;
    };
    const std::vector<Case> cases = {
        {"unknown kind skipped",
         "<LinkGroupList Kind=\"Colour\">" + good + "</LinkGroupList><LinkGroupList Kind=\"Geometry\">" + good +
             "</LinkGroupList>",
         "", "g1:g1 g2"},
        {"missing kind", "<LinkGroupList>" + good + "</LinkGroupList>", "Kind", ""},
        {"groups of two classes",
         "<LinkGroupList Kind=\"Geometry\">" + good +
             "<LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/><Element Index=\"3\"/></LinkGroup>"
             "</LinkGroupList>",
         "The attribute \"Index\" of element \"Element\" names the speaker group 3 of type \"OtherGroup\", which "
         "can not follow a master of type \"TestGroup\".",
         "g1:g1 g2"},
    };
    for (const Case& c : cases) {
        links.geometryLinks.clear();
        Doc doc = parse("<Links>" + c.lists + "</Links>");
        ASSERT_NE(doc, nullptr) << c.name;
        try {
            links.loadFromXml(xmlDocGetRootElement(doc.get()));
            EXPECT_EQ(c.error, "") << c.name << ": loaded";
        } catch (const ProjectLoadE& e) {
            EXPECT_EQ(e.what(), c.error) << c.name;
        } catch (const XmlPropE& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(describe(links.geometryLinks), c.geometry) << c.name;
        EXPECT_EQ(describe(links.inputLinks), "") << c.name;
    }
}

} // namespace
