#include "Pixels.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace {

using namespace canvas::test;

// Test cases print as their name in test listings.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const std::map<TColor, char> legend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clBlue, 'b'}};

class ShapesInEveryFormat : public ::testing::TestWithParam<TPixelFormat> {};

INSTANTIATE_TEST_SUITE_P(Formats, ShapesInEveryFormat, ::testing::Values(pf24bit, pf32bit),
                         [](const auto& info) { return info.param == pf24bit ? "pf24bit" : "pf32bit"; });

// Callers size frames and tables by the Windows rule that Rectangle leaves out the right and
// bottom edges; one pixel more or less shifts every line of a print-out.
TEST_P(ShapesInEveryFormat, RectangleOutlinesWithPenFillsWithBrushAndLeavesRightAndBottomEdge)
{
    auto b = blank(7, 6, GetParam());
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Brush->Color = clRed;
    b->Canvas->Rectangle(1, 1, 6, 5);
    EXPECT_EQ(picture(*b, legend), ".......\n"
                                   ".#####.\n"
                                   ".#rrr#.\n"
                                   ".#rrr#.\n"
                                   ".#####.\n"
                                   ".......\n");
}

// FillRect is how pages and views are cleared: an outline there would leave a frame on every
// picture.
TEST_P(ShapesInEveryFormat, FillRectPaintsTheBrushWithoutOutline)
{
    auto b = blank(6, 5, GetParam());
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Brush->Color = clBlue;
    b->Canvas->FillRect(TRect(1, 1, 5, 4));
    b->Canvas->FillRect(TRect(4, 4, 3, 3));  // reversed: nothing
    EXPECT_EQ(picture(*b, legend), "......\n"
                                   ".bbbb.\n"
                                   ".bbbb.\n"
                                   ".bbbb.\n"
                                   "......\n");
}

struct ClearCase {
    const char* name;
    TPenStyle pen;
    TBrushStyle brush;
    const char* expected;
};

class ClearStyles : public ::testing::TestWithParam<ClearCase> {};

// A clear pen or brush must leave its part of the shape untouched, not paint it in black.
TEST_P(ClearStyles, LeaveTheirPartOfTheShapeUnpainted)
{
    auto b = blank(5, 4);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Pen->Style = GetParam().pen;
    b->Canvas->Brush->Color = clRed;
    b->Canvas->Brush->Style = GetParam().brush;
    b->Canvas->Rectangle(0, 0, 5, 4);
    EXPECT_EQ(picture(*b, legend), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, ClearStyles,
                         ::testing::Values(ClearCase{"ClearPen", psClear, bsSolid, "rrrrr\nrrrrr\nrrrrr\nrrrrr\n"},
                                           ClearCase{"ClearBrush", psSolid, bsClear, "#####\n#...#\n#...#\n#####\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
    const char* name;
    TPoint from;
    TPoint to;
};

class Lines : public ::testing::TestWithParam<LineCase> {};

// Grids are drawn with MoveTo/LineTo to one past the last pixel; a painted end pixel would poke
// out of every table by one.
TEST_P(Lines, PaintTheStartLeaveOutTheEndAndMoveThePen)
{
    const LineCase& c = GetParam();
    auto b = blank(12, 12);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->MoveTo(c.from.X, c.from.Y);
    b->Canvas->LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(pixelAt(*b, c.from.X, c.from.Y), clBlack);
    EXPECT_EQ(pixelAt(*b, c.to.X, c.to.Y), clWhite);
    int painted = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            painted += pixelAt(*b, x, y) == clBlack;
    EXPECT_EQ(painted, std::max(std::abs(c.to.X - c.from.X), std::abs(c.to.Y - c.from.Y)));
    EXPECT_EQ(b->Canvas->PenPos, c.to);
}

INSTANTIATE_TEST_SUITE_P(Directions, Lines,
                         ::testing::Values(LineCase{"Right", {1, 2}, {9, 2}}, LineCase{"Left", {9, 3}, {1, 3}},
                                           LineCase{"Down", {4, 1}, {4, 10}}, LineCase{"Up", {5, 10}, {5, 0}},
                                           LineCase{"Diagonal", {1, 1}, {8, 8}}, LineCase{"Steep", {2, 1}, {5, 11}},
                                           LineCase{"Shallow", {10, 2}, {0, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line to the same point paints nothing (there is no pixel before the end).
TEST(Lines, ToItsOwnStartPaintsNothing)
{
    auto b = blank(4, 4);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->MoveTo(2, 2);
    b->Canvas->LineTo(2, 2);
    EXPECT_EQ(picture(*b, legend), "....\n....\n....\n....\n");
}

// Coordinates far outside the bitmap must neither wrap around nor walk billions of steps: only the
// visible part is drawn.
TEST(Lines, FarOutsideTheBitmapDrawOnlyTheirVisiblePart)
{
    auto b = blank(6, 3);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->MoveTo(INT_MIN, 1);
    b->Canvas->LineTo(INT_MAX, 1);
    b->Canvas->MoveTo(INT_MIN, INT_MIN);
    b->Canvas->LineTo(INT_MAX, INT_MIN);
    EXPECT_EQ(picture(*b, legend), "......\n######\n......\n");
}

// Polygons are the venue's shapes: filled with the brush, and their outline must reach every
// corner (each edge leaves out only its end, where the next edge starts).
TEST(Polygon, FillsInsideAndOutlinesEveryCorner)
{
    auto b = blank(9, 6);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Brush->Color = clRed;
    std::vector<TPoint> square = {{1, 1}, {7, 1}, {7, 4}, {1, 4}};
    b->Canvas->Polygon(square);
    EXPECT_EQ(picture(*b, legend), ".........\n"
                                   ".#######.\n"
                                   ".#rrrrr#.\n"
                                   ".#rrrrr#.\n"
                                   ".#######.\n"
                                   ".........\n");
}

// A triangle's inside is filled and nothing outside its corners is touched.
TEST(Polygon, TriangleStaysInsideItsCorners)
{
    auto b = blank(11, 7);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Brush->Color = clRed;
    TPoint corners[] = {{5, 0}, {10, 5}, {0, 5}};
    b->Canvas->Polygon(corners, 3);
    EXPECT_EQ(picture(*b, legend), ".....#.....\n"
                                   "....#r#....\n"
                                   "...#rrr#...\n"
                                   "..#rrrrr#..\n"
                                   ".#rrrrrrr#.\n"
                                   "###########\n"
                                   "...........\n");
}

// The discs of the print-outs are Ellipses in a square: the outline touches the four sides of the
// box (right and bottom excluded) and the centre is filled.
TEST(Ellipse, TouchesItsBoxInsideTheWindowsRuleAndFillsTheCentre)
{
    auto b = blank(12, 10);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Brush->Color = clRed;
    b->Canvas->Ellipse(TRect(1, 1, 11, 9));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            if (x < 1 || x >= 11 || y < 1 || y >= 9) {
                EXPECT_EQ(pixelAt(*b, x, y), clWhite) << x << "," << y << "\n" << picture(*b, legend);
            }
    EXPECT_EQ(pixelAt(*b, 5, 1), clBlack);
    EXPECT_EQ(pixelAt(*b, 5, 8), clBlack);
    EXPECT_EQ(pixelAt(*b, 1, 4), clBlack);
    EXPECT_EQ(pixelAt(*b, 10, 4), clBlack);
    EXPECT_EQ(pixelAt(*b, 5, 4), clRed);
    EXPECT_EQ(pixelAt(*b, 1, 1), clWhite);
}

// Views set the pen width for polygons; a wider pen must give a wider line, centred on it.
TEST(WidePen, DrawsLinesOfItsWidth)
{
    auto b = blank(10, 7);
    b->Canvas->Pen->Color = clBlack;
    b->Canvas->Pen->Width = 3;
    b->Canvas->MoveTo(2, 3);
    b->Canvas->LineTo(7, 3);
    for (int y = 2; y <= 4; ++y)
        EXPECT_EQ(pixelAt(*b, 4, y), clBlack) << picture(*b, legend);
    EXPECT_EQ(pixelAt(*b, 4, 1), clWhite);
    EXPECT_EQ(pixelAt(*b, 4, 5), clWhite);
}

// Drawing on an empty bitmap (the state between init and sizing) is harmless, and the pen
// position still follows.
TEST(EmptyBitmap, DrawingDoesNothingButMovesThePen)
{
    TBitmap b;
    b.Canvas->Rectangle(0, 0, 10, 10);
    b.Canvas->Ellipse(0, 0, 10, 10);
    b.Canvas->LineTo(5, 6);
    b.Canvas->TextOut(1, 1, "x");
    EXPECT_EQ(b.Width(), 0);
    EXPECT_GT(b.Canvas->PenPos.X, 1);
}

}  // namespace
