// The link-group templates on their own, over a plain container: joining, leaving, the master
// and the "LinkGroupList" element with its checks of the indexes a file brings.

#include <modelcore/LinkGroup.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Item {
    std::string name;
};

// Items A, B, C, ... at indexes 0, 1, 2, ...
class Items : public ContainerListFunctor<Item*> {
public:
    std::vector<std::unique_ptr<Item>> items;

    explicit Items(int n)
    {
        for (int i = 0; i < n; ++i)
            items.push_back(std::make_unique<Item>(Item{std::string(1, static_cast<char>('A' + i))}));
    }
    Item* operator[](char name) { return items[static_cast<std::size_t>(name - 'A')].get(); }

    int getIndexOf(Item* element) override
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].get() == element)
                return static_cast<int>(i);
        return -1;
    }
    Item* at(int index) override
    {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].get()
                                                                    : nullptr;
    }
};

// "A:ABC" for a group of A, B and C with master A.
std::string describe(const LinkGroup<Item*>* g)
{
    if (g == nullptr)
        return "none";
    std::string s = g->getMaster() != nullptr ? g->getMaster()->name : "-";
    s += ":";
    for (Item* m : *g)
        s += m->name;
    return s;
}

std::string describe(const LinkGroupList<Item*>& list)
{
    std::string s;
    for (const LinkGroup<Item*>* g : list.groups)
        s += (s.empty() ? "" : " ") + describe(g);
    return s;
}

using Doc = XmlDocPtr;

Doc parse(const std::string& text)
{
    return Doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "links.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

std::string serialise(xmlNode* node)
{
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, nullptr, node, 0, 0);
    std::string s(reinterpret_cast<const char*>(xmlBufferContent(buf)));
    xmlBufferFree(buf);
    xmlFreeNode(node);
    return s;
}

// Duplicating into new copies must gather every copy of one source (or of one of its copies) in
// one group whose master stays the first source.
TEST(LinkGroupList, LinksGatherInTheSourcesGroup)
{
    Items items(6);
    LinkGroupList<Item*> list(&items);
    list.link(items['B'], items['A']);
    list.link(items['C'], items['A']);
    EXPECT_EQ(describe(list), "A:ABC");
    list.link(items['D'], items['B']);
    EXPECT_EQ(describe(list), "A:ABCD");
    list.link(items['F'], items['E']);
    EXPECT_EQ(describe(list), "A:ABCD E:EF");
    EXPECT_EQ(list.findGroup(items['D']), list.groups[0]);
    EXPECT_EQ(list.findGroup(nullptr), nullptr);
    EXPECT_EQ(list.findFollowingGroup(items['A']), nullptr);
    EXPECT_EQ(list.findFollowingGroup(items['D']), list.groups[0]);
    EXPECT_EQ(list.findFollowingGroup(items['F']), list.groups[1]);
}

// A master that leaves must hand over to the next member, and a group that links nothing any
// more must go; an item in no group leaves everything as it was.
TEST(LinkGroupList, LeavingHandsTheMasterOnAndDropsLoneGroups)
{
    Items items(5);
    LinkGroupList<Item*> list(&items);
    list.link(items['B'], items['A']);
    list.link(items['C'], items['A']);
    list.link(items['E'], items['D']);
    list.removeMember(items['A']);
    list.removeSmallGroups();
    EXPECT_EQ(describe(list), "B:BC D:DE");
    list.removeMember(items['B']);
    EXPECT_EQ(describe(list), "C:C D:DE");
    list.removeSmallGroups();
    EXPECT_EQ(describe(list), "D:DE");
    list.removeMember(items['A']);
    list.removeSmallGroups();
    EXPECT_EQ(describe(list), "D:DE");

    LinkGroup<Item*> g(&items);
    g.addMember(items['A']);
    g.removeMember(items['A']);
    EXPECT_EQ(g.getMaster(), nullptr);
    EXPECT_TRUE(g.empty());
}

// The element must list every group with its master's index and its members' indexes in member
// order, the master among them, and read back to the same groups.
TEST(LinkGroupList, ElementKeepsMastersAndMemberOrder)
{
    Items items(5);
    LinkGroupList<Item*> list(&items);
    list.link(items['C'], items['D']);
    list.link(items['A'], items['D']);
    list.link(items['E'], items['B']);
    list.removeMember(items['D']); // C becomes master
    const std::string text = serialise(list.createXmlNode());
    EXPECT_EQ(text, "<LinkGroupList>"
                    "<LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/><Element Index=\"0\"/></LinkGroup>"
                    "<LinkGroup MasterIdx=\"1\"><Element Index=\"1\"/><Element Index=\"4\"/></LinkGroup>"
                    "</LinkGroupList>");

    LinkGroupList<Item*> loaded(&items);
    loaded.link(items['B'], items['A']); // replaced by the element's groups
    Doc doc = parse(text);
    ASSERT_NE(doc, nullptr);
    loaded.loadFromXml(xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(describe(loaded), "C:CA B:BE");
}

// A member the container does not hold has no index to write: it is left out, a master among
// them gives way to the first member written, and a group left with nobody is not written, so
// that every written element reads back.
TEST(LinkGroupList, WritesOnlyWhatTheContainerHolds)
{
    Items items(3);
    Item stranger{"X"};
    Item other{"Y"};
    LinkGroupList<Item*> list(&items);
    list.link(items['B'], &stranger);
    list.link(items['C'], &stranger);
    list.link(&other, &other);
    const std::string text = serialise(list.createXmlNode());
    EXPECT_EQ(text, "<LinkGroupList>"
                    "<LinkGroup MasterIdx=\"1\"><Element Index=\"1\"/><Element Index=\"2\"/></LinkGroup>"
                    "</LinkGroupList>");
    LinkGroupList<Item*> loaded(&items);
    Doc doc = parse(text);
    loaded.loadFromXml(xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(describe(loaded), "B:BC");
}

// Indexes from a file must name an item, none twice in a list, and the master must be one of
// the members; otherwise a null member would be copied into, or a freed one kept, later. The
// failure names the element and the attribute, and the groups read before it stay.
TEST(LinkGroupList, BadIndexesFailNamingElementAndAttribute)
{
    struct Case {
        const char* name;
        std::string groups; // the LinkGroup elements after a good first group
        std::string text;   // the exception's text, or a part of it for the shared tools' own
        bool projectLoadE;
    };
    const std::vector<Case> cases = {
        {"master beyond the items", "<LinkGroup MasterIdx=\"3\"><Element Index=\"2\"/></LinkGroup>",
         "The attribute \"MasterIdx\" of element \"LinkGroup\" is 3, which names no speaker group.", true},
        {"negative master", "<LinkGroup MasterIdx=\"-1\"><Element Index=\"2\"/></LinkGroup>",
         "The attribute \"MasterIdx\" of element \"LinkGroup\" is -1, which names no speaker group.", true},
        {"member beyond the items",
         "<LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/><Element Index=\"7\"/></LinkGroup>",
         "The attribute \"Index\" of element \"Element\" is 7, which names no speaker group.", true},
        {"member of another name beyond the items",
         "<LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/><Member Index=\"-4\"/></LinkGroup>",
         "The attribute \"Index\" of element \"Member\" is -4, which names no speaker group.", true},
        {"member twice in a group",
         "<LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/><Element Index=\"2\"/></LinkGroup>",
         "The attribute \"Index\" of element \"Element\" names the speaker group 2 a second time in the same "
         "link group.",
         true},
        {"member of two groups", "<LinkGroup MasterIdx=\"2\"><Element Index=\"2\"/><Element Index=\"1\"/></LinkGroup>",
         "The attribute \"Index\" of element \"Element\" names the speaker group 1, which an earlier link group "
         "of the list holds.",
         true},
        {"master who is no member", "<LinkGroup MasterIdx=\"0\"><Element Index=\"2\"/></LinkGroup>",
         "The attribute \"MasterIdx\" of element \"LinkGroup\" names the speaker group 0, which is none of the "
         "link group's members.",
         true},
        {"group without members", "<LinkGroup MasterIdx=\"2\"/>",
         "The attribute \"MasterIdx\" of element \"LinkGroup\" names the speaker group 2, which is none of the "
         "link group's members.",
         true},
        {"wrong group element", "<Group MasterIdx=\"2\"><Element Index=\"2\"/></Group>", "Wrong type of XML node.",
         true},
        {"missing master", "<LinkGroup><Element Index=\"2\"/></LinkGroup>", "MasterIdx", false},
        {"index no number", "<LinkGroup MasterIdx=\"2\"><Element Index=\"two\"/></LinkGroup>", "Index", false},
    };
    Items items(3);
    for (const Case& c : cases) {
        LinkGroupList<Item*> list(&items);
        const std::string text = "<LinkGroupList><LinkGroup MasterIdx=\"0\"><Element Index=\"0\"/>"
                                 "<Element Index=\"1\"/></LinkGroup>" +
                                 c.groups + "</LinkGroupList>";
        Doc doc = parse(text);
        ASSERT_NE(doc, nullptr) << c.name;
        try {
            list.loadFromXml(xmlDocGetRootElement(doc.get()));
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ProjectLoadE& e) {
            EXPECT_TRUE(c.projectLoadE) << c.name << ": " << e.what();
            EXPECT_EQ(std::string(e.what()), c.text) << c.name;
        } catch (const XmlPropE& e) {
            EXPECT_FALSE(c.projectLoadE) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(describe(list), "A:AB") << c.name;
    }
}

// The list's and the group's readers take only their own elements.
TEST(LinkGroupList, ForeignElementsAreRefused)
{
    Items items(2);
    LinkGroupList<Item*> list(&items);
    LinkGroup<Item*> group(&items);
    Doc doc = parse("<LinkGroups/>");
    xmlNode* foreign = xmlDocGetRootElement(doc.get());
    for (auto read : {std::function<void()>([&] { list.loadFromXml(foreign); }),
                      std::function<void()>([&] { group.loadFromXml(foreign); }),
                      std::function<void()>([&] { list.loadFromXml(nullptr); })}) {
        try {
            read();
            ADD_FAILURE() << "accepted";
        } catch (const ProjectLoadE& e) {
            EXPECT_STREQ(e.what(), "Wrong type of XML node.");
        }
    }
}

} // namespace
