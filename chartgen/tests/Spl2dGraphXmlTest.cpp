/*
 * Checks how a graph of level curves is written to an XML element and read back. One helper builds
 * a graph with every saved part filled, and the tests write it, read it into another graph and
 * compare the two mainly through their saved text. Reading is tried by way of a file, from the
 * graph's own element, with damaged content that must throw and change nothing, and with a list
 * that ends in a comma.
 */
#include "GraphXmlSupport.h"

#include <chartgen/Spl2dGraph.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// NaN is unequal even to itself, so a curve holding it can't be checked with == on its values; the
// tests use std::isnan or compare saved text.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using Doc = XmlDocPtr;

// A document with an empty root element, as the distribution's element holds the graph.
Doc newDoc() { return chartgen_test::newDoc("NormalSplDist"); }
std::string saved(const Spl2dGraph& g) { return chartgen_test::saved(g, "NormalSplDist"); }
using chartgen_test::parse;

// The step is fixed at 2.0, and the number of values is not tied to the distances: fullGraph gives
// the curve from 20 to 21 three values.
Spl2dGraph::FuncDataElement element(double start, double end, unsigned int colour, std::vector<double> values)
{
    Spl2dGraph::FuncDataElement e;
    e.startDist = start;
    e.endDist = end;
    e.color = colour;
    e.step = 2.0;
    e.values = std::move(values);
    return e;
}

// A graph with something in every part that is saved.
Spl2dGraph fullGraph()
{
    Spl2dGraph g;
    g.setMinDist(-3.25);
    g.setMaxDist(97.0);
    g.setMinAmpl(55.5);
    g.setMaxAmpl(121.0);
    g.setAmplDistance(2.5);
    // The comma inside a label would show a reader that splits labels as it splits level lists,
    // and the two-byte UTF-8 character would show a lost encoding.
    g.setFrequencies({"125 Hz", "1 kHz", "2,5 kHz", "\xC2\xB5 8 kHz"});
    // NaN stands in the middle so that dropping it would shift the later levels, and 1/3 has no
    // finite decimal form, so it returns exactly only if enough digits are written. Slot 1 stays
    // empty.
    g.setCurrentData(0, {element(0.0, 10.0, 0x0000FF, {101.125, 99.0, nan, 1.0 / 3.0, 88.0, 87.0, 86.5}),
                         element(20.0, 21.0, 0xFF00FF, {90.0, 91.0, 92.0})});
    g.setCurrentData(2, {element(5.0, 9.0, 0x00FF00, {70.0, 71.0, 72.0, 73.0})});
    g.refresh();
    g.copyCurrentToMemory1();
    // Set after the copy to memory 1 and before the copy to memory 3, so the two memories differ
    // and swapping them would change the saved text.
    g.setCurrentData(3, {element(1.0, 3.0, 0x123456, {60.0, 61.0, 62.0})});
    g.refresh();
    g.copyCurrentToMemory3();
    g.showMemory(2, true);
    return g;
}

// A saved 2D result that reads back different shows the user other levels after reopening.
TEST(Spl2dGraphXml, RoundTripThroughAFileKeepsEverything)
{
    Spl2dGraph g = fullGraph();
    Doc doc = newDoc();
    g.writeToXmlNode(xmlDocGetRootElement(doc.get()));
    // The process id keeps test processes running at the same time from writing to one file.
    std::string path = (std::filesystem::temp_directory_path() / ("chartgen-roundtrip-" + std::to_string(::getpid()) + ".xml")).string();
    // Format 1 puts line breaks between the elements, so the tree read back has whitespace text
    // nodes that the reader must pass over.
    ASSERT_GT(xmlSaveFormatFileEnc(path.c_str(), doc.get(), "UTF-8", 1), 0);
    Doc back(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET));
    // The tree is already in memory, so the file can go before the assertion, which would
    // otherwise leave it behind on a failed parse.
    std::filesystem::remove(path);
    ASSERT_NE(back, nullptr);

    Spl2dGraph r;
    r.readFromXmlNode(xmlDocGetRootElement(back.get()));
    // Equal texts don't prove that a part was written at all: one missing from both would go
    // unnoticed. The checks on single values below cover that.
    EXPECT_EQ(saved(r), saved(g));
    EXPECT_DOUBLE_EQ(r.getMinDist(), -3.25);
    EXPECT_DOUBLE_EQ(r.getMaxAmpl(), 121.0);
    EXPECT_DOUBLE_EQ(r.getAmplDistance(), 2.5);
    EXPECT_EQ(r.getFrequencies(), g.getFrequencies());
    ASSERT_EQ(r.getCurrentData(0).size(), 2u);
    const auto& e = r.getCurrentData(0)[0];
    EXPECT_EQ(e.values.size(), 7u);
    // EXPECT_EQ asks for the very same double, where EXPECT_DOUBLE_EQ would accept a neighbouring
    // one.
    EXPECT_EQ(e.values[3], 1.0 / 3.0);
    EXPECT_TRUE(std::isnan(e.values[2]));
    EXPECT_EQ(e.color, 0x0000FFu);
    // Memories are counted from 0 here, so copyCurrentToMemory1 filled index 0 and
    // copyCurrentToMemory3 index 2.
    EXPECT_TRUE(r.memoryHasData(0));
    EXPECT_FALSE(r.memoryHasData(1));
    EXPECT_TRUE(r.memoryHasData(2));
    EXPECT_TRUE(r.isMemoryShown(2));
    EXPECT_FALSE(r.isMemoryShown(0));
    EXPECT_TRUE(r.hasData());
}

// The graph element can be handed over itself as well as through the distribution's element.
TEST(Spl2dGraphXml, ReadsTheGraphElementItself)
{
    Spl2dGraph g = fullGraph();
    Doc doc = newDoc();
    g.writeToXmlNode(xmlDocGetRootElement(doc.get()));
    Spl2dGraph r;
    r.readFromXmlNode(xmlFirstElementChild(xmlDocGetRootElement(doc.get())));
    EXPECT_EQ(saved(r), saved(g));
}

// A damaged project file must be refused with a message naming what is wrong, and must leave the
// graph as it was: never a crash, a made-up level or a half-read graph.
TEST(Spl2dGraphXml, BadContentIsRefusedAndChangesNothing)
{
    // The tag is left open before AmplDistance so that each case can add its own spacing. The
    // limits are valid, leaving the added part as the only fault.
    const std::string head = "<NormalSplDist><Spl2dGraph MinDist=\"0\" MaxDist=\"100\" MinAmpl=\"40\" MaxAmpl=\"130\" ";
    auto withCurve = [&](const std::string& curve) {
        return head + "AmplDistance=\"5\"><CurveSet Name=\"Current\"><Slot Index=\"0\">" + curve +
               "</Slot></CurveSet></Spl2dGraph></NormalSplDist>";
    };
    // Levels 80, 81 and 82 belong to distances 0, 2 and 4, so in SlotOutOfRange only the index 7
    // is wrong.
    const std::string goodCurve = "<Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" Step=\"2\" Values=\"80,81,82\"/>";
    // Missing or unreadable parts are XmlPropE, as the attribute getters report them; parts that are
    // there but cannot be a graph are ProjectLoadE.
    enum Kind { unreadable, damaged };
    struct Case {
        std::string name;
        std::string xml;
        std::string mentions;
        Kind kind;
    };
    // A zero spacing or negative step reads as a number and is refused afterwards as damaged,
    // while "inf" and a colour of -1 already fail as unreadable. In TooManyLevels the last comma
    // only ends the list, so maxValuesPerCurve + 1 commas make one entry too many.
    const std::vector<Case> cases{
        {"NoGraphElement", "<NormalSplDist IsoCenterFreq=\"14\"/>", "Spl2dGraph", unreadable},
        {"MissingAttribute", "<NormalSplDist><Spl2dGraph MinDist=\"0\" MaxDist=\"100\" MinAmpl=\"40\" MaxAmpl=\"130\"/></NormalSplDist>",
         "AmplDistance", unreadable},
        {"NotANumber", head + "AmplDistance=\"five\"/></NormalSplDist>", "AmplDistance", unreadable},
        {"ZeroSpacing", head + "AmplDistance=\"0\"/></NormalSplDist>", "AmplDistance", damaged},
        {"InfiniteLimit",
         "<NormalSplDist><Spl2dGraph MinDist=\"0\" MaxDist=\"inf\" MinAmpl=\"40\" MaxAmpl=\"130\" AmplDistance=\"5\"/></NormalSplDist>",
         "MaxDist", unreadable},
        {"UnknownSet", head + "AmplDistance=\"5\"><CurveSet Name=\"D\" Shown=\"1\"/></Spl2dGraph></NormalSplDist>", "\"D\"", damaged},
        {"SetTwice",
         head + "AmplDistance=\"5\"><CurveSet Name=\"A\" Shown=\"1\"/><CurveSet Name=\"A\" Shown=\"0\"/></Spl2dGraph></NormalSplDist>",
         "twice", damaged},
        {"MemoryWithoutShown", head + "AmplDistance=\"5\"><CurveSet Name=\"B\"/></Spl2dGraph></NormalSplDist>", "Shown", unreadable},
        {"FiveFrequencies",
         head + "AmplDistance=\"5\"><CurveSet Name=\"Current\"><Frequency Label=\"a\"/><Frequency Label=\"b\"/>"
                "<Frequency Label=\"c\"/><Frequency Label=\"d\"/><Frequency Label=\"e\"/></CurveSet></Spl2dGraph></NormalSplDist>",
         "frequencies", damaged},
        {"SlotOutOfRange",
         head + "AmplDistance=\"5\"><CurveSet Name=\"Current\"><Slot Index=\"7\">" + goodCurve +
             "</Slot></CurveSet></Spl2dGraph></NormalSplDist>",
         "slot 7", damaged},
        {"SlotTwice",
         head + "AmplDistance=\"5\"><CurveSet Name=\"Current\"><Slot Index=\"1\"/><Slot Index=\"1\"/></CurveSet></Spl2dGraph></NormalSplDist>",
         "twice", damaged},
        {"LevelNotANumber", withCurve("<Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" Step=\"2\" Values=\"80,8x1,82\"/>"), "8x1", unreadable},
        {"InfiniteLevel", withCurve("<Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" Step=\"2\" Values=\"80,inf,82\"/>"), "inf", unreadable},
        {"NegativeStep", withCurve("<Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" Step=\"-2\" Values=\"80\"/>"), "Step", damaged},
        {"NegativeColour", withCurve("<Curve StartDist=\"0\" EndDist=\"4\" Color=\"-1\" Step=\"2\" Values=\"80\"/>"), "Color", unreadable},
        {"MissingValues", withCurve("<Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" Step=\"2\"/>"), "Values", unreadable},
        {"TooManyLevels",
         withCurve("<Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" Step=\"2\" Values=\"" +
                   std::string(Spl2dGraph::maxValuesPerCurve + 1, ',') + "\"/>"),
         "levels", damaged},
    };
    const Spl2dGraph before = fullGraph();
    const std::string beforeText = saved(before);
    for (const Case& c : cases) {
        Doc doc = parse(c.xml);
        // Each text is well-formed XML, so the refusal must come from the graph's reader and not
        // from the parser.
        ASSERT_NE(doc, nullptr) << c.name;
        // A fresh, filled graph for each case: leftovers of an earlier case can't hide a change,
        // and a reader that clears before it checks is caught.
        Spl2dGraph g = fullGraph();
        try {
            g.readFromXmlNode(xmlDocGetRootElement(doc.get()));
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const RecoverableException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.name << ": " << e.what();
            // The exception is caught by reference and keeps its real type, which the casts need
            // to tell the two kinds apart.
            if (c.kind == unreadable)
                EXPECT_NE(dynamic_cast<const XmlPropE*>(&e), nullptr) << c.name << ": " << e.what();
            else
                EXPECT_NE(dynamic_cast<const ProjectLoadE*>(&e), nullptr) << c.name << ": " << e.what();
        }
        // Stands after the try block, so it also runs when the content was wrongly accepted.
        EXPECT_EQ(saved(g), beforeText) << c.name;
    }
}

// Texts written by other tools may end lists with a comma; that is no extra level.
TEST(Spl2dGraphXml, TrailingCommaAddsNoLevel)
{
    // Splitting "80,81.5,82," at its commas gives four pieces, the last one empty; only three
    // levels may result.
    Doc doc = parse("<NormalSplDist><Spl2dGraph MinDist=\"0\" MaxDist=\"100\" MinAmpl=\"40\" MaxAmpl=\"130\" AmplDistance=\"5\">"
                    "<CurveSet Name=\"Current\"><Slot Index=\"0\"><Curve StartDist=\"0\" EndDist=\"4\" Color=\"255\" "
                    "Step=\"2\" Values=\"80,81.5,82,\"/></Slot></CurveSet></Spl2dGraph></NormalSplDist>");
    Spl2dGraph g;
    g.readFromXmlNode(xmlDocGetRootElement(doc.get()));
    ASSERT_EQ(g.getCurrentData(0).size(), 1u);
    EXPECT_EQ(g.getCurrentData(0)[0].values, (std::vector<double>{80.0, 81.5, 82.0}));
    EXPECT_TRUE(g.hasData());
}

} // namespace
