#include <modelcore/Memories.h>

#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/XmlGuards.h>
#include <chartgen/PolarPatternGraph.h>
#include <chartgen/SpotFreqResponseGraph.h>
#include <hookrelay/CallBacks.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the memories asked of the analyses, in order ("normal show 2", "group clear 0", ...).
std::vector<std::string> calls;
int colourScaleHides = 0;
int spotCanvasRefreshes = 0;

void record(const std::string& who, const char* what, int m)
{
    calls.push_back(who + " " + what + " " + std::to_string(m));
}

// The venue's single-frequency distribution, recording what it is asked.
class RecordingNormal : public NormalSplDist2D {
public:
    using NormalSplDist2D::NormalSplDist2D;
    void showMem(int m) override { record("normal", "show", m); }
    void hideMem(int m) override { record("normal", "hide", m); }
    void storeGraphInMemory(int m) override { record("normal", "store", m); }
    void clearMemory(int m) override { record("normal", "clear", m); }
};

// The venue's band-averaged distribution, recording what it is asked.
class RecordingAverage : public AverageSplDist2D {
public:
    using AverageSplDist2D::AverageSplDist2D;
    void showMem(int m) override { record("average", "show", m); }
    void hideMem(int m) override { record("average", "hide", m); }
    void storeGraphInMemory(int m) override { record("average", "store", m); }
    void clearMemory(int m) override { record("average", "clear", m); }
};

// A speaker group's vertical SPL distribution, recording its clears and redraws.
class RecordingVertical : public NormalVerticalSplDist {
public:
    using NormalVerticalSplDist::NormalVerticalSplDist;
    void refresh() override { record("group", "refresh", 0); }
    void clearMemory(int m) override { record("group", "clear", m); }
};

// The least a speaker group can be: its vertical distribution and nothing else.
class BareGroup : public SpeakerGroup {
public:
    explicit BareGroup(SplDistributions* manager)
    {
        normalVerticalSplDist = new RecordingVertical(this, manager);
        appendSub(normalVerticalSplDist);
    }
    std::string getClassType() override { return "BareGroup"; }
    void init() override {}
    void copyFromXmlNode(xmlNode*) override {}
    void copyInputLevelFrom(SpeakerGroup*) override {}
    void copyGeometryFrom(SpeakerGroup*) override {}
    void copyPatchConfFrom(SpeakerGroup*) override {}
    void highlight() override {}
    void unhighlight() override {}
    void getSpkBoundaries(double&, double&, double&, double&, double&, double&) override {}
    void offsetBy(double, double, double) override {}
    void autoCalcualteSplayAnglesIfNecessary() override {}
    void autocalculateSplayAngles() override {}
    void calculateSaftyLavel() override {}
    void updateCenter() override {}
    void aimArray() override {}
    bool coversWholeArea(std::vector<int>&, int&, double&, double&) override { return false; }
    void positionCabinets() override {}
    double getBottomZ() override { return 0.0; }
};

// A venue with the analyses the memories drive and one speaker group, reached through the globals.
class MemoriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousRelay = callBacks;
        previousVenue = venue;
        relay.venueViewCallBacks.hideColorScaleSlot = [] { ++colourScaleHides; };
        relay.analysisCallBacks.sfrGraphCallBacks.canvasRefreshSlot = [] { ++spotCanvasRefreshes; };
        callBacks = &relay;
        venue = &project;

        project.splDistributions = new SplDistributions();
        SplDistributions* spl = project.splDistributions;
        delete spl->normal;
        spl->normal = new RecordingNormal(spl);
        delete spl->average;
        spl->average = new RecordingAverage(spl);
        project.spotFreqResponse = new SpotFreqResponse();
        project.appendSub(project.spotFreqResponse);
        project.speakers = new Speakers();
        project.appendSub(project.speakers);
        project.speakers->appendSub(new BareGroup(spl));

        for (int i = 0; i < 3; ++i)
            PolarPatternGraph::memoryVisible[i] = SpotFreqResponseGraph::memoryVisible[i] = false;
        calls.clear();
        colourScaleHides = spotCanvasRefreshes = 0;
    }
    void TearDown() override
    {
        venue = previousVenue;
        callBacks = previousRelay;
    }

    bool called(const std::string& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    CallBacks relay;
    CallBacks* previousRelay = nullptr;
    Venue* previousVenue = nullptr;
    Venue project;
    Memories memories;
};

// Storing must mark the memory filled and reach the SPL distributions, the spot response and
// every speaker group, each followed by its redraw.
TEST_F(MemoriesTest, StoreFillsMemoryInEveryAnalysis)
{
    memories.store(1);
    EXPECT_FALSE(memories.hasData(0));
    EXPECT_TRUE(memories.hasData(1));
    EXPECT_FALSE(memories.hasData(2));
    // A group's vertical SPL empties the memory before it copies the current result into it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"normal store 1", "average store 1", "group clear 1", "group refresh 0"}));
    EXPECT_EQ(colourScaleHides, 1);
    EXPECT_EQ(spotCanvasRefreshes, 1);
}

// Clearing all must empty the three memories of every analysis and keep the user's notes.
TEST_F(MemoriesTest, ClearAllEmptiesMemoriesKeepsNotes)
{
    for (int i = 0; i < 3; ++i) {
        memories.store(i);
        memories.setNote(i, "note " + std::to_string(i));
    }
    calls.clear();
    memories.clearAll();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(memories.hasData(i));
        EXPECT_EQ(memories.getNote(i), "note " + std::to_string(i));
        EXPECT_TRUE(called("normal clear " + std::to_string(i)));
        EXPECT_TRUE(called("average clear " + std::to_string(i)));
        EXPECT_TRUE(called("group clear " + std::to_string(i)));
    }
}

// Showing and hiding must drive both graph flags and, in a 2D project, the single-frequency graph.
TEST_F(MemoriesTest, ShowAndHideDriveGraphFlags)
{
    memories.show(2);
    EXPECT_TRUE(memories.isShown(2));
    EXPECT_FALSE(memories.isShown(1));
    EXPECT_TRUE(PolarPatternGraph::memoryVisible[2]);
    EXPECT_TRUE(SpotFreqResponseGraph::memoryVisible[2]);
    EXPECT_FALSE(PolarPatternGraph::memoryVisible[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"normal show 2"}));
    EXPECT_EQ(spotCanvasRefreshes, 1);

    calls.clear();
    memories.hide(2);
    EXPECT_FALSE(memories.isShown(2));
    EXPECT_FALSE(PolarPatternGraph::memoryVisible[2]);
    EXPECT_FALSE(SpotFreqResponseGraph::memoryVisible[2]);
    EXPECT_EQ(calls, (std::vector<std::string>{"normal hide 2"}));
}

// In a 3D project the areas show memories through the SPL distributions' own choice: show and
// hide must leave the distributions alone and still set the graph flags.
TEST_F(MemoriesTest, ShowIn3DLeavesSplDistributionsAlone)
{
    project.is2D = false;
    memories.show(2);
    memories.hide(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(PolarPatternGraph::memoryVisible[2]);
    EXPECT_TRUE(SpotFreqResponseGraph::memoryVisible[2]);
    EXPECT_EQ(colourScaleHides, 0);
}

// A memory is shown in whichever SPL graph is visible; the animation shows none. Every group's
// vertical SPL shows the memory too and redraws.
TEST_F(MemoriesTest, ShowSplFollowsVisibleGraph)
{
    struct Case { const char* name; int visibleGraph; std::vector<std::string> expected; };
    const Case cases[] = {
        {"single frequency", 1, {"normal show 1", "group refresh 0"}},
        {"animation", 2, {"group refresh 0"}},
        {"average", 3, {"average show 1", "group refresh 0"}},
        {"none shown", 0, {"group refresh 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.splDistributions->visibleGraph = c.visibleGraph;
        calls.clear();
        colourScaleHides = 0;
        memories.showSPL(1);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(colourScaleHides, 1);
    }
}

// Indexes beyond the three memories must be ignored rather than write past the flags.
TEST_F(MemoriesTest, IndexesOutsideThreeAreIgnored)
{
    for (int i : {-1, 3, 1000}) {
        memories.store(i);
        memories.show(i);
        memories.hide(i);
        memories.showSPL(i);
        memories.clear(i);
        memories.setNote(i, "x");
        EXPECT_FALSE(memories.hasData(i));
        EXPECT_FALSE(memories.isShown(i));
        EXPECT_EQ(memories.getNote(i), "");
    }
    EXPECT_TRUE(calls.empty());
}

// Without a venue's parts (before init) the switchboard must still keep its own state.
TEST(MemoriesAlone, WorksWithoutVenueParts)
{
    Venue* previous = venue;
    venue = nullptr;
    Memories m;
    m.store(0);
    m.show(0);
    m.showSPL(0);
    m.clearAll();
    EXPECT_FALSE(m.hasData(0));
    EXPECT_TRUE(m.isShown(0));
    venue = previous;
}

std::string attributesOf(xmlNode* node)
{
    std::string out;
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        const XmlString v(xmlNodeListGetString(node->doc, a->children, 1));
        out += std::string(reinterpret_cast<const char*>(a->name)) + "=" + v.str() + ";";
    }
    return out;
}

// The element must carry the three filled flags, then the three notes, in this order; no shown flags.
TEST(MemoriesXml, ElementHoldsFlagsThenNotes)
{
    Memories m;
    m.setNote(1, "B's note");
    Venue* previous = venue;
    venue = nullptr;
    m.store(1);
    m.show(0);
    venue = previous;
    xmlNode* node = m.createXmlNode();
    EXPECT_STREQ(reinterpret_cast<const char*>(node->name), "Memories");
    EXPECT_EQ(attributesOf(node), "MemoryAHasData=0;MemoryBHasData=1;MemoryCHasData=0;MemoryANote=;MemoryBNote=B's note;"
                                  "MemoryCNote=;");
    xmlFreeNode(node);
}

// A written file, read back, must restore flags and notes, odd characters included.
TEST(MemoriesXml, FileRoundTripRestoresFlagsAndNotes)
{
    Venue* previous = venue;
    venue = nullptr;
    Memories written;
    written.store(0);
    written.store(2);
    written.setNote(0, "front row <tuned> & \"loud\"");
    written.setNote(1, "line one\nline two\ttabbed");
    written.setNote(2, "K\xC3\xB6ln \xE2\x82\xAC");
    const std::string path = (std::filesystem::path(testing::TempDir()) / "memories-roundtrip.xml").string();
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlDocSetRootElement(doc, written.createXmlNode());
    ASSERT_GT(xmlSaveFormatFile(path.c_str(), doc, 1), 0);
    xmlFreeDoc(doc);

    doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    Memories read;
    read.loadFromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    std::filesystem::remove(path);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.hasData(i), written.hasData(i)) << i;
        EXPECT_EQ(read.getNote(i), written.getNote(i)) << i;
        EXPECT_FALSE(read.isShown(i));
    }
    venue = previous;
}

// Older or damaged elements are read up to the first missing or unreadable attribute; the rest
// keeps its value, and the element's name is not checked.
TEST(MemoriesXml, ReaderStopsQuietlyAtFirstGap)
{
    struct Case {
        const char* name;
        const char* element;
        bool filled[3];
        const char* notes[3];
    };
    // Before each load: A and C filled, B empty, notes "a", "b", "c".
    const Case cases[] = {
        {"only memory A's flag", "<Memories MemoryAHasData='0'/>", {false, false, true}, {"a", "b", "c"}},
        {"flags without notes", "<Memories MemoryAHasData='0' MemoryBHasData='1' MemoryCHasData='false'/>",
         {false, true, false}, {"a", "b", "c"}},
        {"unreadable second flag", "<Memories MemoryAHasData='0' MemoryBHasData='maybe' MemoryCHasData='0'/>",
         {false, false, true}, {"a", "b", "c"}},
        {"gap before the notes", "<Memories MemoryAHasData='1' MemoryBHasData='1' MemoryANote='new'/>",
         {true, true, true}, {"a", "b", "c"}},
        {"missing last note", "<Memories MemoryAHasData='1' MemoryBHasData='1' MemoryCHasData='1' MemoryANote='x' "
                              "MemoryBNote='y'/>",
         {true, true, true}, {"x", "y", "c"}},
        {"another element name", "<Other MemoryAHasData='0' MemoryBHasData='1' MemoryCHasData='0' MemoryANote='1' "
                                 "MemoryBNote='2' MemoryCNote='3'/>",
         {false, true, false}, {"1", "2", "3"}},
        {"nothing at all", "<Memories/>", {true, false, true}, {"a", "b", "c"}},
    };
    Venue* previous = venue;
    venue = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Memories m;
        m.store(0);
        m.store(2);
        m.setNote(0, "a");
        m.setNote(1, "b");
        m.setNote(2, "c");
        xmlDoc* doc = xmlReadMemory(c.element, static_cast<int>(std::string(c.element).size()), "m.xml", nullptr,
                                    XML_PARSE_NONET);
        ASSERT_NE(doc, nullptr);
        m.loadFromXml(xmlDocGetRootElement(doc));
        xmlFreeDoc(doc);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m.hasData(i), c.filled[i]) << i;
            EXPECT_EQ(m.getNote(i), c.notes[i]) << i;
        }
    }
    Memories untouched;
    untouched.loadFromXml(nullptr);
    EXPECT_FALSE(untouched.hasData(0));
    venue = previous;
}

} // namespace
