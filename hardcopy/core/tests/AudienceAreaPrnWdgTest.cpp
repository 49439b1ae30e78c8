#include "AudienceAreaPrnWdg.h"

#include <CalcSupport.h>

#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/SimpleAudArea.h>

#include <basetools/NumVal2Str.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using hardcopy::calc_test::CalcVenue;
using hardcopy::calc_test::hasFrame;
using hardcopy::calc_test::textsOf;
using hardcopy::calc_test::wordsOf;
using hardcopy::calc_test::Written;

std::string dist(double m) { return NumVal2Str::convDist2Str(m); }

class AudienceAreaBlocks : public CalcVenue {
protected:
    // Three rectangles; the second is 12 m long, 0.5 m high and 8 m wide at (7, -3, 1.5), turned 15°.
    void threeRectangles()
    {
        for (int i = 0; i < 3; ++i)
            addFloor(5.0 + 20.0 * i, 0.0, 10.0);
        AudienceArea* second = areas().at(1);
        second->setLength(12.0);
        second->setHeight(0.5);
        second->setWidth(8.0);
        second->setX(7.0);
        second->setY(-3.0);
        second->setZ(1.5);
        second->setRotAngle(15.0);
    }

    // A polygon of `corners` corners, corner i at (i, 2i, 0.25 i).
    ComplexAudArea* polygon(int corners)
    {
        areas().addComplex();
        auto* area = dynamic_cast<ComplexAudArea*>(areas().selected);
        for (int i = 1; i < corners; ++i)
            area->addPoint();
        for (int i = 0; i < corners; ++i)
            area->pointAt(i)->moveto(i, 2.0 * i, 0.25 * i);
        return area;
    }

    // Binds, measures and draws the block at (40, 300), recording what it drew.
    std::vector<CanvasOp> print(AudienceAreaPrnWdg& wdg, AudienceArea* area)
    {
        wdg.targetBitmap = &page;
        wdg.setBoAudArea(area);
        wdg.measure();
        wdg.setLeft(40);
        wdg.setTop(300);
        page.Canvas->StartRecording();
        wdg.draw();
        return page.Canvas->StopRecording();
    }
};

struct RectangleCase {
    const char* name;
    bool threeD;
    bool enabled;
    int lines;
    std::vector<std::string> texts; // after the title, label then value of every row
};

class RectangleBlock : public AudienceAreaBlocks, public ::testing::WithParamInterface<RectangleCase> {};

// The rows a reader compares with the venue: a 2D section shows the area's state and its X as the
// distance and Z as the elevation; a 3D room names the area and gives all its dimensions. Each row
// stands on its own line at the measured columns, inside the block's frame.
TEST_P(RectangleBlock, PrintsTheRowsOfTheProjectKind)
{
    const RectangleCase& c = GetParam();
    if (c.threeD)
        venue->changeTo3DProject();
    threeRectangles();
    AudienceArea* area = areas().at(1);
    area->setEnabled(c.enabled);
    std::string name = "Balcony";
    area->setName(name);
    AudienceAreaPrnWdg wdg;
    const std::vector<CanvasOp> ops = print(wdg, area);

    std::vector<std::string> expected = {"Plane 2"};
    expected.insert(expected.end(), c.texts.begin(), c.texts.end());
    for (std::string& t : expected)
        if (t == "<ear>")
            t = dist(area->getEarHightPlaneOffset());
    EXPECT_EQ(wordsOf(ops), expected);

    const int line = th(" PlRotation:  105 ");
    EXPECT_EQ(wdg.getHeight(), c.lines * line);
    // The values stand a blank right of "Ear height:", which is as wide as the value column's
    // sample ("Ear height:1.40" read as one word), and the block is wide enough for a value of
    // "105.00" there.
    const int valueX = std::max(tw(" PlRotation:  "), tw("Pl") + tw("Ear height:") + tw(" "));
    EXPECT_EQ(wdg.getWidth(), std::max(tw(" PlRotation:  105.00 "), valueX + tw("105.00") + gap()));
    const std::vector<Written> texts = textsOf(ops);
    ASSERT_EQ(texts.size(), expected.size());
    // The title stands clear of the frame.
    EXPECT_EQ(texts[0].x, 40 + gap());
    EXPECT_EQ(texts[0].y, 302);
    for (std::size_t row = 0; 1 + 2 * row + 1 < texts.size(); ++row) {
        const Written& label = texts[1 + 2 * row];
        const Written& value = texts[2 + 2 * row];
        EXPECT_EQ(label.x, 40 + tw("Pl")) << label.text;
        EXPECT_EQ(value.x, 40 + valueX) << label.text;
        EXPECT_GE(value.x, label.x + tw(label.text) + tw(" ")) << label.text;
        EXPECT_EQ(label.y, 302 + static_cast<int>(row + 1) * line) << label.text;
        EXPECT_EQ(value.y, label.y) << label.text;
    }
    EXPECT_TRUE(hasFrame(ops, 40, 300, wdg.getWidth(), wdg.getHeight()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleBlock,
    ::testing::Values(
        RectangleCase{"Enabled2D", false, true, 8,
                      {"Enabled", "", "Length:", dist(12.0), "Height:", dist(0.5), "Dist:", dist(7.0), "Elev:",
                       dist(1.5), "Ear height:", "<ear>"}},
        RectangleCase{"Disabled2D", false, false, 8,
                      {"Disabled", "", "Length:", dist(12.0), "Height:", dist(0.5), "Dist:", dist(7.0), "Elev:",
                       dist(1.5), "Ear height:", "<ear>"}},
        RectangleCase{"Room3D", true, true, 11,
                      {"Balcony", "", "Length:", dist(12.0), "Height:", dist(0.5), "Width:", dist(8.0),
                       "Rotation:", NumVal2Str::convAng2Str(15.0), "X:", dist(7.0), "Y:", dist(-3.0), "Z:",
                       dist(1.5), "Ear height:", "<ear>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A reader finds an area on the page by its number: the areas count from 1 in the venue's order.
TEST_F(AudienceAreaBlocks, NumbersCountFromOneInListOrder)
{
    threeRectangles();
    for (int i = 0; i < areas().size(); ++i) {
        AudienceAreaPrnWdg wdg;
        const std::vector<std::string> words = wordsOf(print(wdg, areas().at(i)));
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0], "Plane " + std::to_string(i + 1));
    }
}

// A 2D section has no polygonal areas to show: such a block prints nothing, not even its frame.
TEST_F(AudienceAreaBlocks, PolygonInA2DProjectDrawsNothing)
{
    ComplexAudArea* area = polygon(4);
    AudienceAreaPrnWdg wdg;
    EXPECT_TRUE(print(wdg, area).empty());
}

struct PolygonCase {
    const char* name;
    int corners;
    int printed;
};

class PolygonBlock : public AudienceAreaBlocks, public ::testing::WithParamInterface<PolygonCase> {};

// The corner table holds ten points below its headings on the fourth line; more corners are left
// out rather than written over the next block, and the block keeps its 14.2 lines.
TEST_P(PolygonBlock, PrintsAtMostTenCornersUnderTheHeadings)
{
    const PolygonCase& c = GetParam();
    venue->changeTo3DProject();
    addFloor(5.0, 0.0, 10.0);
    ComplexAudArea* area = c.corners > 0 ? polygon(c.corners) : nullptr;
    ComplexAudArea unlisted;
    if (area == nullptr)
        area = &unlisted;
    AudienceAreaPrnWdg wdg;
    const std::vector<CanvasOp> ops = print(wdg, area);
    const int line = th(" PlLength: 105 ");
    EXPECT_EQ(wdg.getHeight(), static_cast<int>(std::trunc(14.2 * line)));
    EXPECT_EQ(wdg.getWidth(), tw(" 999.000999.000999.00000"));

    const std::vector<Written> texts = textsOf(ops);
    ASSERT_EQ(texts.size(), 5u + 3u + 3u * c.printed);
    EXPECT_EQ(texts[3].text, "Ear height:");
    EXPECT_EQ(texts[4].text, dist(area->getEarHightPlaneOffset()));
    const int x0 = 40 + tw("Pl");
    const int column = tw("999.000");
    const int headY = 300 + 3 * line + 2;
    EXPECT_EQ(texts[5], (Written{x0, headY, " X"}));
    EXPECT_EQ(texts[6], (Written{x0 + column, headY, " Y"}));
    EXPECT_EQ(texts[7], (Written{x0 + 2 * column, headY, " Z"}));
    for (int i = 0; i < c.printed; ++i) {
        const int y = headY + (i + 1) * line;
        EXPECT_EQ(texts[8 + 3 * i], (Written{x0, y, dist(i)}));
        EXPECT_EQ(texts[9 + 3 * i], (Written{x0 + column, y, dist(2.0 * i)}));
        EXPECT_EQ(texts[10 + 3 * i], (Written{x0 + 2 * column, y, dist(0.25 * i)}));
    }
    EXPECT_TRUE(hasFrame(ops, 40, 300, wdg.getWidth(), wdg.getHeight()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygonBlock,
                         ::testing::Values(PolygonCase{"TwelveCorners", 12, 10}, PolygonCase{"FourCorners", 4, 4},
                                           PolygonCase{"NoCorners", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The polygon's title and rows: its number, its name and its ear height.
TEST_F(AudienceAreaBlocks, PolygonTitleNamesTheArea)
{
    venue->changeTo3DProject();
    addFloor(5.0, 0.0, 10.0);
    ComplexAudArea* area = polygon(3);
    std::string name = "Terrace";
    area->setName(name);
    AudienceAreaPrnWdg wdg;
    const std::vector<std::string> words = wordsOf(print(wdg, area));
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0], "Plane 2");
    EXPECT_EQ(words[1], "Terrace");
    EXPECT_EQ(words[2], "");
}

// A name longer than the block's sample ran past the frame of the venue page's column: the block
// widens to hold it whole, up to a third of the page, and says how wide it would need to be for a
// page that can make more room; only a name beyond that is cut, with an ellipsis inside the frame.
TEST_F(AudienceAreaBlocks, LongNamesWidenTheBlock)
{
    venue->changeTo3DProject();
    addFloor(5.0, 0.0, 10.0);
    ComplexAudArea* poly = polygon(3);
    std::string longer;
    while (longer.size() < 400)
        longer += "Left hang, upstage of the lighting truss ";
    for (AudienceArea* area : {areas().at(0), static_cast<AudienceArea*>(poly)})
        for (std::string name : {std::string("Left hang, upstage of the lighting truss"), longer}) {
            SCOPED_TRACE(name.size());
            area->setName(name);
            AudienceAreaPrnWdg wdg;
            const std::vector<std::string> words = wordsOf(print(wdg, area));
            const int whole = tw("Pl") + tw(name) + gap();
            EXPECT_EQ(wdg.getWholeWidth(), whole);
            EXPECT_EQ(wdg.getWidth(), std::min(whole, page.Width() / 3));
            ASSERT_GE(words.size(), 2u);
            if (whole <= page.Width() / 3) {
                EXPECT_EQ(words[1], name);
            } else {
                EXPECT_EQ(words[1].substr(words[1].size() - 3), "\xE2\x80\xA6");
                EXPECT_LE(tw("Pl") + tw(words[1]), wdg.getWidth() - gap());
            }
        }
}

// A page lays its blocks out by their size: before any binding that is the rectangle's, and a size
// the page sets belongs to the block in use then, not to the one a later binding switches to.
TEST_F(AudienceAreaBlocks, SizesBelongToTheBlockInUse)
{
    for (bool threeD : {false, true}) {
        if (threeD)
            venue->changeTo3DProject();
        AudienceAreaPrnWdg fresh;
        fresh.targetBitmap = &page;
        fresh.measure();
        EXPECT_EQ(fresh.getHeight(), (threeD ? 11 : 8) * th(" PlRotation:  105 ")) << threeD;
    }
    addFloor(5.0, 0.0, 10.0);
    ComplexAudArea* poly = polygon(3);
    AudienceAreaPrnWdg wdg;
    wdg.targetBitmap = &page;
    wdg.measure();
    wdg.setBoAudArea(areas().at(0));
    wdg.setHeight(500);
    wdg.setWidth(700);
    wdg.setBoAudArea(poly);
    EXPECT_EQ(wdg.getHeight(), static_cast<int>(std::trunc(14.2 * th(" PlLength: 105 "))));
    EXPECT_EQ(wdg.getWidth(), tw(" 999.000999.000999.00000"));
    wdg.setHeight(900);
    wdg.setBoAudArea(areas().at(0));
    EXPECT_EQ(wdg.getHeight(), 500);
    EXPECT_EQ(wdg.getWidth(), 700);
    wdg.setBoAudArea(poly);
    EXPECT_EQ(wdg.getHeight(), 900);
}

// The pages keep their area blocks by value in a list they resize: a copy prints as the original.
TEST_F(AudienceAreaBlocks, CopyPrintsAsTheOriginal)
{
    threeRectangles();
    AudienceAreaPrnWdg wdg;
    const std::vector<CanvasOp> original = print(wdg, areas().at(1));
    std::vector<AudienceAreaPrnWdg> list(1);
    list[0] = wdg;
    list.resize(3);
    page.Canvas->StartRecording();
    list[0].draw();
    EXPECT_EQ(page.Canvas->StopRecording(), original);
}

} // namespace
