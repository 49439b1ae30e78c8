#include <basetools/XmlGuards.h>

#include <TestFolder.h>

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// libxml2's allocator, counting the blocks it holds; installed for one test and put back after.
// Blocks made before keep working: both sides are the C library's malloc and free.
class CountedXmlMemory {
public:
    CountedXmlMemory()
    {
        // The parser's own globals are made once per process: made before counting starts.
        xmlInitParser();
        xmlFreeDoc(xmlReadMemory("<x/>", 4, nullptr, nullptr, XML_PARSE_NONET));
        xmlMemGet(&free_, &malloc_, &realloc_, &strdup_);
        live = 0;
        xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
    }
    ~CountedXmlMemory() { xmlMemSetup(free_, malloc_, realloc_, strdup_); }
    CountedXmlMemory(const CountedXmlMemory&) = delete;
    CountedXmlMemory& operator=(const CountedXmlMemory&) = delete;

    static inline long live = 0;

private:
    xmlFreeFunc free_ = nullptr;
    xmlMallocFunc malloc_ = nullptr;
    xmlReallocFunc realloc_ = nullptr;
    xmlStrdupFunc strdup_ = nullptr;

    static void countedFree(void* p)
    {
        if (p != nullptr)
            --live;
        std::free(p);
    }
    static void* countedMalloc(size_t n)
    {
        void* p = std::malloc(n);
        if (p != nullptr)
            ++live;
        return p;
    }
    static void* countedRealloc(void* p, size_t n)
    {
        void* q = std::realloc(p, n);
        if (p == nullptr && q != nullptr)
            ++live;
        return q;
    }
    static char* countedStrdup(const char* s)
    {
        char* p = strdup(s);
        if (p != nullptr)
            ++live;
        return p;
    }
};

// A document written to a file of its own and parsed from there, as the loaders read theirs.
class XmlGuardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = testFolder("basetools-xmlguards-");
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    XmlDocPtr parse(const std::string& text)
    {
        const std::string file = (dir / "doc.xml").string();
        std::ofstream(file, std::ios::binary) << text;
        return XmlDocPtr(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    }

    // The names of the elements met, joined by spaces.
    static std::string names(const XmlElements& elements)
    {
        std::string s;
        for (xmlNode* n : elements)
            s += (s.empty() ? "" : " ") + std::string(reinterpret_cast<const char*>(n->name));
        return s;
    }

    std::filesystem::path dir;
};

// A children list mixing every kind of node: the walk meets the elements alone, in document order,
// and with a name only the elements of that name. Guards the walkers that stopped at the first
// text or comment, or took a comment for an element.
TEST_F(XmlGuardsTest, WalkMeetsElementChildrenInOrder)
{
    XmlDocPtr doc = parse("<?xml version=\"1.0\"?>\n<Root>\n  text <!-- a comment --><A/><?pi data?>"
                          "<B><A/></B><![CDATA[ <A/> ]]><A x=\"1\"/>&#38;<C/>\n</Root>\n");
    ASSERT_TRUE(doc);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    struct Case {
        const char* name;
        const char* met;
    };
    const Case cases[] = {{nullptr, "A B A C"}, {"A", "A A"}, {"B", "B"}, {"Missing", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(any)");
        EXPECT_EQ(names(XmlElements(root, c.name)), c.met);
        EXPECT_EQ(XmlElements(root, c.name).empty(), std::strlen(c.met) == 0);
        xmlNode* first = xmlFirstElement(root, c.name);
        if (std::strlen(c.met) == 0) {
            EXPECT_EQ(first, nullptr);
        } else {
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(*XmlElements(root, c.name).begin(), first);
        }
    }
    const std::string a = "A";
    EXPECT_EQ(names(XmlElements(root, a)), "A A");
    xmlNode* secondA = xmlNextElement(xmlFirstElement(root, "A"), "A");
    ASSERT_NE(secondA, nullptr);
    EXPECT_NE(xmlHasProp(secondA, BAD_CAST "x"), nullptr) << "the nested A is no child of the root";
    EXPECT_EQ(xmlNextElement(secondA, "A"), nullptr);
    EXPECT_TRUE(xmlIsElement(xmlNextElement(secondA), "C"));
    EXPECT_EQ(xmlElementFrom(root->children, "B"), xmlFirstElement(root, "B"));
}

// Nothing to walk (no node, a node without children, a text node) gives no element and no crash.
// Guards the walkers that read `children` of a null node.
TEST_F(XmlGuardsTest, NothingToWalkGivesNoElement)
{
    XmlDocPtr doc = parse("<Root>only text</Root>");
    ASSERT_TRUE(doc);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    for (const xmlNode* parent : {static_cast<const xmlNode*>(nullptr), static_cast<const xmlNode*>(root),
                                  static_cast<const xmlNode*>(root->children)}) {
        EXPECT_TRUE(XmlElements(parent).empty());
        EXPECT_EQ(XmlElements(parent).begin(), XmlElements(parent).end());
        EXPECT_EQ(xmlFirstElement(parent), nullptr);
        EXPECT_EQ(xmlFirstElement(parent, "Root"), nullptr);
    }
    EXPECT_EQ(xmlNextElement(nullptr), nullptr);
    EXPECT_FALSE(xmlIsElement(nullptr));
    EXPECT_FALSE(xmlIsElement(root->children)) << "a text node is no element";
    EXPECT_TRUE(xmlIsElement(root));
    EXPECT_TRUE(xmlIsElement(root, std::string("Root")));
    EXPECT_FALSE(xmlIsElement(root, "root")) << "names compare exactly";
}

// A node under construction that is abandoned by an exception frees its whole subtree; one
// handed over to a parent is freed with the parent, once. Guards the hand-written
// catch-and-free blocks this replaces, which leaked on any path they did not foresee.
TEST_F(XmlGuardsTest, NodesAreFreedUnlessHandedOver)
{
    CountedXmlMemory memory;
    try {
        XmlNodePtr node(xmlNewNode(nullptr, BAD_CAST "Area"));
        xmlSetProp(node.get(), BAD_CAST "Name", BAD_CAST "stalls");
        xmlNewChild(node.get(), nullptr, BAD_CAST "Point", nullptr);
        ASSERT_GT(CountedXmlMemory::live, 0);
        throw std::runtime_error("a later attribute failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(CountedXmlMemory::live, 0) << "the abandoned node and its subtree are freed";

    {
        XmlNodePtr parent(xmlNewNode(nullptr, BAD_CAST "Areas"));
        XmlNodePtr child(xmlNewNode(nullptr, BAD_CAST "Area"));
        xmlNode* added = xmlAddChild(parent.get(), child.release());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(child, nullptr);
        EXPECT_EQ(xmlFirstElement(parent.get(), "Area"), added);
    }
    EXPECT_EQ(CountedXmlMemory::live, 0) << "the child went with its parent";
}

// Documents, parser contexts and libxml2's strings are freed once, also when moved.
// Guards double frees and leaks of the attribute texts read by the loaders.
TEST_F(XmlGuardsTest, DocumentsContextsAndStringsAreFreedOnce)
{
    CountedXmlMemory memory;
    {
        XmlParserCtxtPtr ctxt(xmlNewParserCtxt());
        ASSERT_TRUE(ctxt);
        const char text[] = "<Root Name=\"venue &amp; stage\">content</Root>";
        XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), text, static_cast<int>(sizeof text - 1), nullptr, nullptr,
                                        XML_PARSE_NONET));
        ASSERT_TRUE(doc);
        xmlNode* root = xmlDocGetRootElement(doc.get());

        XmlString name(xmlGetProp(root, BAD_CAST "Name"));
        ASSERT_TRUE(name);
        EXPECT_STREQ(name.c_str(), "venue & stage");
        EXPECT_EQ(name.str(), "venue & stage");
        XmlString moved(std::move(name));
        EXPECT_FALSE(name);
        EXPECT_EQ(name.c_str(), nullptr);
        EXPECT_EQ(name.str(), "");
        EXPECT_EQ(moved.str(), "venue & stage");

        XmlString content(xmlNodeGetContent(root));
        EXPECT_EQ(content.str(), "content");
        content = std::move(moved);
        EXPECT_EQ(content.str(), "venue & stage");
        content.reset(xmlGetProp(root, BAD_CAST "Missing"));
        EXPECT_FALSE(content) << "an absent attribute gives no string";

        XmlString kept(xmlStrdup(BAD_CAST "kept"));
        xmlChar* raw = kept.release();
        EXPECT_FALSE(kept);
        xmlFree(raw);
    }
    EXPECT_EQ(CountedXmlMemory::live, 0);
}

} // namespace
