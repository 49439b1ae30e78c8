#include <hardcopy/PageGeometry.h>

#include <PrintSupport.h>

#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace hardcopy::test;

// Every page is laid out in these numbers; a wrong factor, a rounding instead of a truncation or
// the wrong resolution for the factor makes every page of a print-out the wrong size.
TEST(PageGeometry, FollowsThePrintersResolutionSizeAndColours)
{
    struct Row {
        const char* name;
        DeviceCaps caps;
        int width, height, dpi;
        bool colour;
    };
    const std::vector<Row> rows = {
        {"300 dpi divides by 2.205", capsOf(2400, 3300, 300, 300, 256), 1088, 1496, 136, true},
        {"600 dpi divides by 2.1", capsOf(4800, 6600, 600, 600, 256), 2285, 3142, 285, true},
        {"1200 dpi divides by 4.2", capsOf(9600, 13200, 1200, 1200, 256), 2285, 3142, 285, true},
        {"150 dpi keeps the low factor", capsOf(1200, 1650, 150, 150, 256), 544, 748, 68, true},
        {"300 by 600 dpi takes the larger", capsOf(2400, 6600, 300, 600, 256), 1142, 3142, 142, true},
        {"600 by 300 dpi takes the larger", capsOf(4800, 3300, 600, 300, 256), 2285, 1571, 285, true},
        {"2 colours are grey", capsOf(4800, 6600, 600, 600, 2), 2285, 3142, 285, false},
        {"-1 colours are grey", capsOf(4800, 6600, 600, 600, -1), 2285, 3142, 285, false},
        {"3 colours are colour", capsOf(4800, 6600, 600, 600, 3), 2285, 3142, 285, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrinterCaps printer(row.caps);
        setupPageGeometry();
        EXPECT_EQ(pageWidth, row.width);
        EXPECT_EQ(pageHeight, row.height);
        EXPECT_EQ(pageDpi, row.dpi);
        EXPECT_EQ(pageInColour, row.colour);
    }
}

// Without the seam the geometry comes from the settings store's set-up, taken afresh each time: the
// default A4 printer gives the pages the host previews, and a change shows in the next build.
TEST(PageGeometry, DefaultA4PrinterGivesPagesOf2266By3245At285)
{
    PrinterCaps restore(capsOf(0, 0, 0, 0, 0));
    Printer()->SetDeviceCapsForTesting(std::nullopt);
    setupPageGeometry();
    EXPECT_EQ(pageWidth, 2266);
    EXPECT_EQ(pageHeight, 3245);
    EXPECT_EQ(pageDpi, 285);
    EXPECT_TRUE(pageInColour);
    EXPECT_EQ(Printer()->CurrentSettings(), PrinterSettings());

    PrivateSettings store;
    PrinterSettings letter;
    letter.paper = PaperSize::Letter;
    letter.landscape = true;
    letter.dpi = 300;
    letter.colour = false;
    store->setPrinter(letter);
    setupPageGeometry();
    EXPECT_EQ(pageWidth, 1451);
    EXPECT_EQ(pageHeight, 1111);
    EXPECT_EQ(pageDpi, 136);
    EXPECT_FALSE(pageInColour);
}

} // namespace
