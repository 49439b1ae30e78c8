// The polar-pattern graph: curves where the scene expects them, in the slot colours, memories while
// shown, the mirrored back picture, and its project-file element.

#include "ChartgenTestSupport.h"

#include <chartgen/PolarPatternGraph.h>

#include <acoucalc/PolarPattenData.h>

#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace {

using chartgen_test::pixelFromTop;
using chartgen_test::sameColour;

// A record whose relative level at angle a is level(a).
PolarPattenData record(double hz, const std::function<double(int)>& level)
{
    PolarPattenData d;
    d.centreFreq = hz;
    d.centreFreqLabel = std::to_string(static_cast<int>(hz)) + " Hz";
    d.smoothingLabel = "1/12 oct.";
    d.referenceLevel = 100.0;
    for (int k = 0; k < PolarPatternGraph::anglesNo; ++k)
        d.anglePoints.push_back({k - 90, level(k - 90), 100.0 + level(k - 90)});
    return d;
}

class PolarGraph : public chartgen_test::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        for (bool& v : PolarPatternGraph::memoryVisible)
            v = false;
        g.setMinAmpl(-30.0);
        g.setMaxAmpl(0.0);
    }
    void TearDown() override
    {
        for (bool& v : PolarPatternGraph::memoryVisible)
            v = false;
        SceneTest::TearDown();
    }
    // The front picture's pixel of a level at an angle.
    std::array<int, 4> at(const Texture& t, double dB, double degrees) const
    {
        const double r = g.radiusPixels() * (dB - g.getMinAmpl()) / (g.getMaxAmpl() - g.getMinAmpl());
        const double a = degrees * std::numbers::pi / 180.0;
        return pixelFromTop(t, static_cast<int>(std::lround(g.centreColumn() + r * std::cos(a))),
                            static_cast<int>(std::lround(g.getHeight() / 2 + r * std::sin(a))));
    }
    PolarPatternGraph g;
};

// Each slot's curve lies at its level's radius in the slot's colour, positive angles below the centre
// row; guards against curves drawn in one colour or upside down against the scene rectangle.
TEST_F(PolarGraph, CurvesLieAtTheirLevelsInSlotColours)
{
    g.setCurrentPatternData(0, *std::make_unique<PolarPattenData>(record(1000.0, [](int) { return 0.0; })));
    g.setCurrentPatternData(2, *std::make_unique<PolarPattenData>(record(4000.0, [](int) { return -12.0; })));
    // Loud only above +40 degrees.
    g.setCurrentPatternData(3, *std::make_unique<PolarPattenData>(record(8000.0, [](int a) { return a > 40 ? -6.0 : -30.0; })));
    ASSERT_TRUE(g.hasVisibleData());
    std::unique_ptr<PolarPatternGraph::PPTextures> t(g.createTextures(1));
    ASSERT_NE(t->frontTexture, nullptr);
    EXPECT_EQ(t->radiusPixels, g.radiusPixels());
    EXPECT_EQ(t->centreColumn, g.centreColumn());
    EXPECT_EQ(t->frontTexture->width, 390);
    EXPECT_EQ(t->frontTexture->height, 600);
    EXPECT_TRUE(sameColour(at(*t->frontTexture, 0.0, 0.0), GraphsColorTable[0]));
    EXPECT_TRUE(sameColour(at(*t->frontTexture, -12.0, 20.0), GraphsColorTable[2]));
    EXPECT_TRUE(sameColour(at(*t->frontTexture, -6.0, 60.0), GraphsColorTable[3]));
    EXPECT_FALSE(sameColour(at(*t->frontTexture, -6.0, -60.0), GraphsColorTable[3], 40));
}

// The back texture is the front mirrored left to right, so that the rectangle's back face, whose
// texture columns run the other way, shows every curve at the same place in the venue.
TEST_F(PolarGraph, BackPictureIsTheFrontMirrored)
{
    g.setCurrentPatternData(1, *std::make_unique<PolarPattenData>(record(2000.0, [](int a) { return -0.2 * std::abs(a); })));
    std::unique_ptr<PolarPatternGraph::PPTextures> t(g.createTextures(0));
    const Texture& f = *t->frontTexture;
    const Texture& b = *t->backTexture;
    ASSERT_EQ(b.width, f.width);
    for (double a : {-45.0, 0.0, 30.0}) {
        const double r = g.radiusPixels() * (-0.2 * std::abs(a) + 30.0) / 30.0;
        const int x = static_cast<int>(std::lround(g.centreColumn() + r * std::cos(a * std::numbers::pi / 180.0)));
        const int y = static_cast<int>(std::lround(300 + r * std::sin(a * std::numbers::pi / 180.0)));
        EXPECT_TRUE(sameColour(pixelFromTop(f, x, y), GraphsColorTable[1])) << a;
        EXPECT_TRUE(sameColour(pixelFromTop(b, f.width - 1 - x, y), GraphsColorTable[1])) << a;
    }
}

// Memories are drawn only while their flag is set, and count for hasVisibleData only then; the
// current curves unset leave hasData true while a memory holds one.
TEST_F(PolarGraph, MemoriesDrawnOnlyWhileVisible)
{
    // No level circle or angle line at -6 dB, 10 degrees.
    g.setCircAmpDist(10.0);
    g.setCurrentPatternData(0, *std::make_unique<PolarPattenData>(record(1000.0, [](int) { return -6.0; })));
    g.copyCurrentToMemory2();
    for (int s = 0; s < 4; ++s)
        g.unsetCurrentPatternData(s);
    EXPECT_TRUE(g.hasData());
    EXPECT_FALSE(g.hasVisibleData());
    EXPECT_TRUE(g.memoryCurve(1, 0).set);
    {
        std::unique_ptr<PolarPatternGraph::PPTextures> t(g.createTextures(0));
        EXPECT_TRUE(sameColour(at(*t->frontTexture, -6.0, 10.0), 0xFFFFFF));
    }
    PolarPatternGraph::memoryVisible[1] = true;
    EXPECT_TRUE(g.hasVisibleData());
    std::unique_ptr<PolarPatternGraph::PPTextures> t(g.createTextures(0));
    EXPECT_FALSE(sameColour(at(*t->frontTexture, -6.0, 10.0), 0xFFFFFF, 10));
    g.clearMemory2();
    EXPECT_FALSE(g.hasData());
}

// Slots and values that name nothing change nothing.
TEST_F(PolarGraph, OutOfRangeSlotsAndValuesChangeNothing)
{
    PolarPattenData d = record(1000.0, [](int) { return 0.0; });
    g.setCurrentPatternData(4, d);
    g.setCurrentPatternData(-1, d);
    g.unsetCurrentPatternData(7);
    EXPECT_FALSE(g.hasData());
    g.setRadAngleDist(0.0);
    g.setCircAmpDist(std::nan(""));
    g.setMinAmpl(INFINITY);
    EXPECT_EQ(g.getRadAngleDist(), 15.0);
    EXPECT_EQ(g.getCircAmpDist(), 6.0);
    EXPECT_EQ(g.getMinAmpl(), -30.0);
    g.setCanvasSize(0, 100000);
    EXPECT_EQ(g.getWidth(), 1);
    EXPECT_EQ(g.getHeight(), PolarPatternGraph::maxSide);
    std::unique_ptr<PolarPatternGraph::PPTextures> t(g.createTextures(1));
    EXPECT_GE(t->radiusPixels, 1);
}

// Deleting a texture set gives both textures back to the scene's list.
TEST_F(PolarGraph, DeletedTexturesLeaveTheScene)
{
    const int before = sceneTextures();
    auto* t = g.createTextures(1);
    EXPECT_EQ(sceneTextures(), before + 2);
    EXPECT_TRUE(sceneHolds(t->frontTexture));
    EXPECT_TRUE(sceneHolds(t->backTexture));
    delete t;
    EXPECT_EQ(sceneTextures(), before);
}

// Project file ---------------------------------------------------------------------------------

std::string text(xmlNode* n)
{
    XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlDocSetRootElement(doc.get(), n);
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc.get(), &out, &size);
    const XmlString owned(out);
    return std::string(owned.c_str(), static_cast<std::size_t>(size));
}

// Current curves and memories come back exactly, and the reloaded graph writes the same bytes.
TEST_F(PolarGraph, CurvesAndMemoriesSurviveTheElement)
{
    g.setCurrentPatternData(0, *std::make_unique<PolarPattenData>(record(1000.0, [](int a) { return -0.1 * a * a / 9.0; })));
    g.copyCurrentToMemory3();
    g.setCurrentPatternData(3, *std::make_unique<PolarPattenData>(record(8000.0, [](int a) { return a / 7.0 - 13.0; })));
    const std::string first = text(g.createXmlNode());

    PolarPatternGraph copy;
    XmlNodePtr node(g.createXmlNode());
    copy.loadFromXml(node.get());
    for (int s : {0, 3}) {
        EXPECT_EQ(copy.currentCurve(s).relative, g.currentCurve(s).relative);
        EXPECT_EQ(copy.currentCurve(s).absolute, g.currentCurve(s).absolute);
        EXPECT_EQ(copy.currentCurve(s).label, g.currentCurve(s).label);
        EXPECT_EQ(copy.currentCurve(s).referenceLevel, 100.0);
    }
    EXPECT_FALSE(copy.currentCurve(1).set);
    EXPECT_EQ(copy.memoryCurve(2, 0).relative, g.currentCurve(0).relative);
    EXPECT_FALSE(copy.memoryCurve(2, 3).set);
    EXPECT_EQ(text(copy.createXmlNode()), first);
}

struct BadCurve {
    const char* name;
    const char* attribute;
    const char* value;
    bool propError;
};

class PolarGraphBadElement : public PolarGraph, public ::testing::WithParamInterface<BadCurve> {};

const BadCurve badCurves[] = {
    {"SlotBeyondThree", "Slot", "4", false},
    {"UnknownSet", "Set", "D", false},
    {"ShortCurve", "Relative", "1,2,3", false},
    {"NotANumber", "Absolute", "x", true},
    {"MissingFrequency", "Frequency", nullptr, true},
};

// Damaged content throws (XmlPropE for the missing or unreadable, ProjectLoadE for the rest) and the
// graph keeps what it had.
TEST_P(PolarGraphBadElement, RefusedAndGraphUnchanged)
{
    g.setCurrentPatternData(1, *std::make_unique<PolarPattenData>(record(500.0, [](int) { return -3.0; })));
    XmlNodePtr node(g.createXmlNode());
    xmlNode* curve = xmlFirstElement(node.get());
    const BadCurve& c = GetParam();
    if (c.value == nullptr)
        xmlUnsetProp(curve, reinterpret_cast<const xmlChar*>(c.attribute));
    else
        xmlSetProp(curve, reinterpret_cast<const xmlChar*>(c.attribute), reinterpret_cast<const xmlChar*>(c.value));
    PolarPatternGraph other;
    other.setCurrentPatternData(2, *std::make_unique<PolarPattenData>(record(250.0, [](int) { return -1.0; })));
    if (c.propError)
        EXPECT_THROW(other.loadFromXml(node.get()), XmlPropE);
    else
        EXPECT_THROW(other.loadFromXml(node.get()), ProjectLoadE);
    EXPECT_TRUE(other.currentCurve(2).set);
    EXPECT_FALSE(other.currentCurve(1).set);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarGraphBadElement, ::testing::ValuesIn(badCurves),
                         [](const auto& info) { return std::string(info.param.name); });

// A curve given twice for one slot is refused.
TEST_F(PolarGraph, RepeatedCurveRefused)
{
    g.setCurrentPatternData(0, *std::make_unique<PolarPattenData>(record(500.0, [](int) { return -3.0; })));
    XmlNodePtr node(g.createXmlNode());
    xmlAddChild(node.get(), xmlCopyNode(xmlFirstElement(node.get()), 1));
    PolarPatternGraph other;
    EXPECT_THROW(other.loadFromXml(node.get()), ProjectLoadE);
    EXPECT_FALSE(other.hasData());
}

} // namespace
