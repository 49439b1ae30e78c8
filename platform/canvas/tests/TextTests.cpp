#include "Pixels.h"

#include <canvas/CanvasLog.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>
#include <ostream>

namespace {

using namespace canvas::test;

// Test cases print as their name in test listings.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Layouts of tables, glyph labels and print widgets are computed from text sizes; the default
// font must measure the same on every machine (Liberation Sans at 8 points, 96 pixels per inch)
// and as the user-interface face those fixed layouts were drawn for: a face a fifth wider (DejaVu
// Sans) cuts the tables' last columns.
TEST(DefaultFont, MeasuresTheSameEverywhere)
{
    TBitmap b;
    EXPECT_EQ(b.Canvas->Font->Name, "Liberation Sans");
    EXPECT_EQ(b.Canvas->Font->Size(), 8);
    EXPECT_EQ(b.Canvas->Font->Height(), -11);
    EXPECT_EQ(b.Canvas->TextHeight("H0"), 12);
    EXPECT_EQ(b.Canvas->TextHeight(""), 12);
    EXPECT_EQ(b.Canvas->TextWidth("Hello"), 24);
    b.Canvas->Font->Style = TFontStyles() << fsBold;
    b.Canvas->Font->SetSize(11);
    EXPECT_EQ(b.Canvas->TextWidth(" Ctrl.: 8 Ch.: 8 "), 100);
    b.Canvas->Font->Style = TFontStyles();
    b.Canvas->Font->SetSize(8);
    EXPECT_EQ(b.Canvas->TextWidth(""), 0);
    TBitmap other;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(other.Canvas->TextWidth(" Ctrl.: 8 Ch.: 8 "), b.Canvas->TextWidth(" Ctrl.: 8 Ch.: 8 "));
}

struct HeightCase {
    const char* name;
    int points;
    int pixelsPerInch;
    int height;
};

class FontHeights : public ::testing::TestWithParam<HeightCase> {};

// Pages rescale the font by reading the size, setting PixelsPerInch and setting the size again;
// the character height is points × ppi / 72 rounded (10 points at 285 are 40 pixels).
TEST_P(FontHeights, FollowPointsAndResolution)
{
    const HeightCase& c = GetParam();
    TFont font;
    int points = font.Size();
    font.PixelsPerInch = c.pixelsPerInch;
    EXPECT_EQ(font.Height(), -11) << "PixelsPerInch alone keeps the pixel height";
    font.SetSize(c.points ? c.points : points);
    EXPECT_EQ(font.Height(), c.height);
    EXPECT_EQ(font.Size(), c.points ? c.points : points);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontHeights,
                         ::testing::Values(HeightCase{"Screen", 0, 96, -11}, HeightCase{"GridLabels", 0, 125, -14},
                                           HeightCase{"Page285", 10, 285, -40}, HeightCase{"Page136", 10, 136, -19},
                                           HeightCase{"Table", 11, 96, -15}),
                         [](const auto& info) { return std::string(info.param.name); });

// Grid labels are drawn at 125 pixels per inch so they come out larger than at 96; the sizes must
// grow with the resolution and stay the same from one call to the next.
TEST(Text, GrowsWithPixelsPerInch)
{
    TBitmap screen, labels;
    int points = labels.Canvas->Font->Size();
    labels.Canvas->Font->PixelsPerInch = 125;
    labels.Canvas->Font->SetSize(points);
    EXPECT_GT(labels.Canvas->TextWidth("12 m"), screen.Canvas->TextWidth("12 m"));
    EXPECT_GT(labels.Canvas->TextHeight("12 m"), screen.Canvas->TextHeight("12 m"));
    EXPECT_EQ(labels.Canvas->TextWidth("12 m"), labels.Canvas->TextWidth("12 m"));
    EXPECT_EQ(labels.Canvas->TextHeight("1"), 16);
}

// Whether a pixel is (nearly) the colour: glyph edges are smoothed, their strokes are not.
bool near(TColor pixel, TColor colour)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 0x40)
            return false;
    return true;
}

// Texts are drawn into cells of TextWidth × TextHeight with their top-left corner at the given
// point, the cell in the brush colour and the glyphs in the font colour; nothing outside the cell
// may change, and the pen moves to the end of the text.
TEST(Text, DrawsFontColouredGlyphsInsideAnOpaqueCell)
{
    auto b = blank(80, 30);
    b->Canvas->Font->Color = clRed;
    b->Canvas->Brush->Color = clSkyBlue;
    int w = b->Canvas->TextWidth("THE"), h = b->Canvas->TextHeight("THE");
    b->Canvas->TextOut(5, 7, "THE");
    int red = 0, sky = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            TColor c = pixelAt(*b, x, y);
            bool inside = x >= 5 && x < 5 + w && y >= 7 && y < 7 + h;
            if (!inside) {
                ASSERT_EQ(c, clWhite) << x << "," << y;
            }
            red += near(c, clRed);
            sky += c == clSkyBlue;
        }
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(sky, w * h / 2);
    EXPECT_EQ(pixelAt(*b, 5, 7), clSkyBlue);
    EXPECT_EQ(b->Canvas->PenPos, TPoint(5 + w, 7));
}

// With a clear brush only the glyphs are drawn; the background shows through.
TEST(Text, ClearBrushLeavesTheBackground)
{
    auto b = blank(40, 20, pf32bit, clBlack);
    b->Canvas->Font->Color = clWhite;
    b->Canvas->Brush->Style = bsClear;
    b->Canvas->TextOut(2, 2, "T");
    EXPECT_EQ(pixelAt(*b, 2, 2 + b->Canvas->TextHeight("T") - 1), clBlack);
    int white = 0;
    for (int x = 0; x < 40; ++x)
        white += near(pixelAt(*b, x, 4), clWhite);
    EXPECT_GT(white, 2);  // the bar of the T
}

// Two-line labels are written with TextRect: the rectangle is filled with the brush and the text
// is cut at its edges.
TEST(Text, TextRectFillsItsRectangleAndCutsTheText)
{
    auto b = blank(60, 30);
    b->Canvas->Brush->Color = clSkyBlue;
    b->Canvas->TextRect(TRect(10, 5, 30, 12), 10, 5, "WWWWWWWWWW");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (x < 10 || x >= 30 || y < 5 || y >= 12) {
                ASSERT_EQ(pixelAt(*b, x, y), clWhite) << x << "," << y;
            }
    EXPECT_EQ(pixelAt(*b, 29, 5), clSkyBlue);
    EXPECT_EQ(b->Canvas->PenPos, TPoint(0, 0));
}

// Tables are set in bold; bold must be a heavier face, not ignored.
TEST(Text, BoldIsWider)
{
    TBitmap b;
    int plain = b.Canvas->TextWidth(" Cabs 16 & 16 ");
    b.Canvas->Font->Style = TFontStyles() << fsBold;
    EXPECT_GT(b.Canvas->TextWidth(" Cabs 16 & 16 "), plain);
    b.Canvas->Font->Style >> fsBold;
    EXPECT_EQ(b.Canvas->TextWidth(" Cabs 16 & 16 "), plain);
}

// Texts from files may carry single bytes of the old 8-bit code page ("\xB0" for a degree sign);
// they are drawn as those characters instead of being dropped or failing the whole text.
TEST(Text, BytesThatAreNotUtf8AreReadAsLatin1)
{
    TBitmap b;
    EXPECT_EQ(b.Canvas->TextWidth("12\xB0"), b.Canvas->TextWidth("12\xC2\xB0"));
    EXPECT_GT(b.Canvas->TextWidth("12\xB0"), b.Canvas->TextWidth("12"));
    EXPECT_EQ(b.Canvas->TextWidth("\xE2\x82\xAC"), b.Canvas->TextWidth("\xE2\x82\xAC"));
}

// A font size from outside (a printer resolution, a setting) may be absurd; the glyphs stay of
// bounded size and nothing fails.
TEST(Text, AbsurdSizesStayBounded)
{
    auto b = blank(50, 50);
    b->Canvas->Font->PixelsPerInch = 1000000;
    b->Canvas->Font->SetSize(1000000);
    EXPECT_LE(b->Canvas->TextHeight("W"), 1300);
    b->Canvas->TextOut(0, 0, "W");
    b->Canvas->Font->PixelsPerInch = 0;
    b->Canvas->Font->SetSize(8);
    EXPECT_GE(b->Canvas->TextHeight("W"), 1);
}

// A face that is not installed gets the default face, so sizes stay those of the default font.
TEST(Text, UnknownFaceNamesUseTheDefaultFace)
{
    TBitmap known, unknown;
    unknown.Canvas->Font->Name = "No Such Face 1234";
    EXPECT_EQ(unknown.Canvas->TextWidth("Hello"), known.Canvas->TextWidth("Hello"));
    EXPECT_EQ(unknown.Canvas->TextHeight("Hello"), known.Canvas->TextHeight("Hello"));
}

// The underline style draws a bar under the text, inside the cell.
TEST(Text, UnderlineAddsABarInsideTheCell)
{
    auto plain = blank(40, 20), underlined = blank(40, 20);
    underlined->Canvas->Font->Style = TFontStyles() << fsUnderline;
    plain->Canvas->TextOut(1, 1, "ab");
    underlined->Canvas->TextOut(1, 1, "ab");
    int plainInk = 0, underlinedInk = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            plainInk += pixelAt(*plain, x, y) == clBlack;
            underlinedInk += pixelAt(*underlined, x, y) == clBlack;
        }
    }
    EXPECT_GE(underlinedInk, plainInk + plain->Canvas->TextWidth("ab"));
}

// Text placed far outside the bitmap (positions from outside computations) draws nothing and
// fails nothing; the pen position stays within int.
TEST(Text, FarAwayTextIsHarmless)
{
    auto b = blank(10, 10);
    b->Canvas->TextOut(INT_MAX - 5, 0, "abc");
    EXPECT_EQ(b->Canvas->PenPos.X, INT_MAX);
    b->Canvas->TextOut(-4194000, 2, std::string(2000, 'W'));
    b->Canvas->TextRect(TRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), -4194000, 0, "W");
    EXPECT_EQ(pixelAt(*b, 9, 9), clWhite);
}

}  // namespace

// A name longer than its cell is shown cut with an ellipsis rather than written into the next
// cell; the cut must fit the cell and never split a character.
TEST(FittedText, FitsItsWidthAndMarksTheCut)
{
    TBitmap b;
    TCanvas& c = *b.Canvas;
    const std::string name = "Q4NMDMixedSpeakerArray 5";
    EXPECT_EQ(fittedText(c, name, c.TextWidth(name)), name);
    const std::string cut = fittedText(c, name, 60);
    EXPECT_LE(c.TextWidth(cut), 60);
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(name.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << cut;
    const std::string degrees = fittedText(c, "Tilt \xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0", c.TextWidth("Tilt \xC2\xB0") + 8);
    EXPECT_EQ(degrees.find("\xC2\xE2"), std::string::npos) << "a character is split";
    EXPECT_EQ(fittedText(c, name, 0), "");
}

namespace {

// The cut as it was made before: a character at a time from the end, the whole rest measured each
// time. `text` is valid UTF-8.
std::string cutACharacterAtATime(const TCanvas& canvas, const std::string& text, int width)
{
    if (canvas.TextWidth(text) <= width)
        return text;
    const std::string ellipsis = "\xE2\x80\xA6";
    std::string kept = text;
    while (!kept.empty()) {
        std::size_t end = kept.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept.erase(end);
        while (!kept.empty() && kept.back() == ' ')
            kept.pop_back();
        if (canvas.TextWidth(kept + ellipsis) <= width)
            return kept + ellipsis;
    }
    return canvas.TextWidth(ellipsis) <= width ? ellipsis : std::string();
}

}  // namespace

// Fitting found its cut faster than it measured every shorter rest, and must still choose the same
// cut: the longest prefix that fits with the ellipsis, blanks before it dropped, never a split
// character. Every width from nothing to the whole text, on texts of blanks, accents, a byte that is
// no UTF-8, three-byte signs and a larger face.
TEST(FittedText, CutsWhereACharacterAtATimeCut)
{
    struct Case {
        const char* name;
        std::string text;
        int size;
        // The text as the canvas reads it, where it is no valid UTF-8 (a cut is made of this).
        std::string read = {};
    };
    const std::vector<Case> cases = {
        {"group name", "Q4NMDMixedSpeakerArray 5", 8},
        {"blanks inside and at the ends", "  12Q4NC   HF Normal  LC  ", 8},
        {"accents and degrees", "Tilt \xC2\xB0\xC2\xB0 \xC3\xA9t\xC3\xA9 \xC2\xB0", 8},
        {"a Latin-1 byte", "Ear height 1.40 \xB0 left", 8, "Ear height 1.40 \xC2\xB0 left"},
        {"signs of three bytes", "\xE2\x80\xA6\xE2\x82\xAC \xE2\x80\xA6 end", 8},
        {"a page's face", "Left hang, upstage of the lighting truss", 40},
        {"blanks only", "      ", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap b;
        b.Canvas->Font->SetSize(c.size);
        const TCanvas& canvas = *b.Canvas;
        const std::string& read = c.read.empty() ? c.text : c.read;
        const int whole = canvas.TextWidth(c.text);
        ASSERT_EQ(whole, canvas.TextWidth(read));
        for (int width = -1; width <= whole + 1; ++width) {
            const std::string expected = width >= whole ? c.text : cutACharacterAtATime(canvas, read, width);
            ASSERT_EQ(fittedText(canvas, c.text, width), expected) << width;
        }
    }
}

// A name of any length is fitted in work that grows with its length: a name four times as long
// costs at most four times the text measured (cutting a character at a time measured the whole rest
// each time: 10,000 characters took seconds, 100,000 minutes).
TEST(FittedText, WorkGrowsWithTheLengthOfTheText)
{
    TBitmap b;
    const auto measured = [&](std::size_t length) {
        std::string name;
        while (name.size() < length)
            name += "Left hang \xC3\xA9 ";
        name.resize(length);
        CanvasLogging logging;
        const std::string cut = fittedText(*b.Canvas, name, 200);
        EXPECT_LE(b.Canvas->TextWidth(cut), 200);
        EXPECT_GT(cut.size(), 3u);
        return logging.textBytesMeasured();
    };
    const std::size_t shortName = measured(4000);
    const std::size_t longName = measured(16000);
    EXPECT_GT(shortName, 4000u);
    EXPECT_LE(longName, 4 * shortName);
}
