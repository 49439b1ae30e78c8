#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintPage.h>

#include <PrintSupport.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace hardcopy::test;

// A page class that draws nothing of its own, so the generic preparation is all there is.
class BarePage : public PrintPageGeneric {
public:
    BorderPrnWdg& pageBorder() { return border; }
};

// Small pages keep the tests quick; the geometry is what setupPageGeometry would have set.
class PrintPageTest : public ::testing::Test {
protected:
    PrintPageTest() : restore(capsOf(0, 0, 0, 0, 0)) {}
    void geometry(int width, int height, int dpi, bool colour)
    {
        pageWidth = width;
        pageHeight = height;
        pageDpi = dpi;
        pageInColour = colour;
    }
    PrinterCaps restore;
};

// Every page starts as a white page of the page geometry in the page's colour depth, with the
// border over the whole page; a border placed elsewhere would frame the wrong area.
TEST_F(PrintPageTest, DrawPageGivesAWhitePageWithTheBorderOverIt)
{
    struct Row {
        const char* name;
        bool colour;
        TPixelFormat format;
    };
    const std::vector<Row> rows = {{"colour", true, pf24bit}, {"grey", false, pf8bit}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        geometry(301, 203, 285, row.colour);
        BarePage page;
        ASSERT_NE(page.pageBitmap, nullptr);
        EXPECT_EQ(page.pageBitmap->Width(), 0);
        page.drawPage();
        TBitmap& bitmap = *page.pageBitmap;
        EXPECT_EQ(bitmap.Width(), 301);
        EXPECT_EQ(bitmap.Height(), 203);
        EXPECT_EQ(bitmap.PixelFormat(), row.format);
        for (int y = 0; y < 203; ++y)
            for (int x = 0; x < 301; ++x)
                ASSERT_EQ(pixelAt(bitmap, x, y), clWhite) << x << ", " << y;
        EXPECT_EQ(bitmap.Canvas->Pen->Color, clBlack);
        EXPECT_EQ(bitmap.Canvas->Brush->Color, clWhite);
        BorderPrnWdg& border = page.pageBorder();
        EXPECT_EQ(border.targetBitmap, &bitmap);
        EXPECT_EQ(border.xWdg2Canv(0), 0);
        EXPECT_EQ(border.yWdg2Canv(0), 0);
        EXPECT_EQ(border.getWidth(), 301);
        EXPECT_EQ(border.getHeight(), 203);
    }
}

// Grey pages hold one grey level a pixel from the 256 greys, so colours drawn on them print as
// their greys, those of their luminance (red, green and blue apart); a page left in colour would
// spool three times the bytes.
TEST_F(PrintPageTest, GreyPagesMapColoursToTheirGreys)
{
    geometry(120, 40, 136, false);
    BarePage page;
    page.drawPage();
    TCanvas* canvas = page.pageBitmap->Canvas;
    struct Patch {
        TColor colour;
        int grey;
    };
    const std::vector<Patch> patches = {{clBlack, 0}, {clRed, 127}, {clGreen, 109}, {clBlue, 76},
                                        {clSilver, 192}, {clWhite, 255}};
    for (std::size_t i = 0; i < patches.size(); ++i) {
        canvas->Brush->Color = patches[i].colour;
        canvas->FillRect(TRect(20 * static_cast<int>(i), 0, 20 * static_cast<int>(i) + 20, 40));
    }
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const auto* row = static_cast<const unsigned char*>(page.pageBitmap->ScanLine(20));
        EXPECT_EQ(row[20 * i + 10], patches[i].grey) << "patch " << i;
    }
}

// Fonts are sized in points at the page's resolution: the point size stays, the pixel height
// follows pageDpi (10 points are 40 pixels at 285 dpi, 19 at 136).
TEST_F(PrintPageTest, FontKeepsItsPointSizeAtThePageResolution)
{
    struct Row {
        int dpi;
        int points;
        int pixels;
    };
    const std::vector<Row> rows = {{285, 10, 40}, {136, 10, 19}, {285, 8, 32}, {68, 12, 11}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        geometry(50, 50, row.dpi, true);
        BarePage page;
        page.pageBitmap->Canvas->Font->SetSize(row.points);
        page.drawPage();
        TFont* font = page.pageBitmap->Canvas->Font;
        EXPECT_EQ(font->PixelsPerInch, row.dpi);
        EXPECT_EQ(font->Size(), row.points);
        EXPECT_EQ(-font->Height(), row.pixels);
        // Drawing the page again keeps the size, not a rounded one.
        page.drawPage();
        EXPECT_EQ(-font->Height(), row.pixels);
    }
}

// A page drawn again after the printer changed starts over: the new size and depth, all white.
TEST_F(PrintPageTest, DrawingAgainStartsFromAWhitePage)
{
    geometry(80, 60, 285, true);
    BarePage page;
    page.drawPage();
    page.pageBitmap->Canvas->Brush->Color = clNavy;
    page.pageBitmap->Canvas->FillRect(TRect(0, 0, 80, 60));
    geometry(90, 70, 136, false);
    page.drawPage();
    EXPECT_EQ(page.pageBitmap->Width(), 90);
    EXPECT_EQ(page.pageBitmap->Height(), 70);
    EXPECT_EQ(page.pageBitmap->PixelFormat(), pf8bit);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
            ASSERT_EQ(pixelAt(*page.pageBitmap, x, y), clWhite) << x << ", " << y;
    EXPECT_EQ(page.pageBorder().getWidth(), 90);
}

} // namespace
