#include "PatchConfPrnOut.h"

#include "CalculationsPrnOut.h"
#include <hardcopy/PrintPage.h>
#include <hardcopy/Printing.h>
#include "VenueRiggingPrnOut.h"

#include <PrintSupport.h>

#include <printer/PrintJobs.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;

// Pages alive and print-outs printed, counted across the print-outs of a test.
int livePages = 0;
std::vector<int> printedTypes;

// A page that counts itself; an undrawn one leaves its bitmap as the print-out made it.
class CountedPage : public PrintPageGeneric {
public:
    explicit CountedPage(bool drawn, bool fails) : drawn(drawn), fails(fails) { ++livePages; }
    ~CountedPage() override { --livePages; }
    void drawPage() override
    {
        if (fails)
            throw std::runtime_error("page failed");
        if (!drawn)
            return;
        PrintPageGeneric::drawPage();
        border.draw();
    }

private:
    bool drawn;
    bool fails;
};

// A print-out of `count` pages of the type `Base`, owning them as the real ones do; the real
// print-out's own pages are none of its pages.
template <class Base>
class SmallPrnOut : public Base {
public:
    SmallPrnOut(int type, int count, int undrawnPage = -1, bool fails = false) : type(type)
    {
        this->pages.clear();
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<CountedPage>(i != undrawnPage, fails));
            this->pages.push_back(owned.back().get());
        }
    }
    void drawPages() override { PrintContextGeneric::drawPages(); }
    void print() override { printedTypes.push_back(type); }

    int type;
    std::vector<std::unique_ptr<CountedPage>> owned;
};

// Printing with the small print-outs in place of the real ones, built by the same rule:
// type 1 has 3 pages, type 2 has 2, type 3 has 1.
class SmallPrinting : public Printing {
public:
    int undrawnPage = -1;
    bool failing = false;

    void createCalculationsPrnOut() override
    {
        buildPrintOut(calculationsPrnOut, [this] {
            return new SmallPrnOut<CalculationsPrnOut>(1, 3, undrawnPage, failing);
        });
    }
    void createPatchConfPrnOut() override
    {
        buildPrintOut(patchConfPrnOut, [] { return new SmallPrnOut<PatchConfPrnOut>(2, 2); });
    }
    void createVenueRiggingPrnOut() override
    {
        buildPrintOut(venueRiggingPrnOut, [] { return new SmallPrnOut<VenueRiggingPrnOut>(3, 1); });
    }

    // The type of the current print-out, 0 for none.
    int currentType() const
    {
        if (!currentPrintOut)
            return 0;
        if (currentPrintOut == calculationsPrnOut)
            return 1;
        if (currentPrintOut == patchConfPrnOut)
            return 2;
        return currentPrintOut == venueRiggingPrnOut ? 3 : -1;
    }
    std::vector<int> keptTypes() const
    {
        std::vector<int> kept;
        if (calculationsPrnOut)
            kept.push_back(1);
        if (patchConfPrnOut)
            kept.push_back(2);
        if (venueRiggingPrnOut)
            kept.push_back(3);
        return kept;
    }
    unsigned index() const { return pageIndex; }
    TBitmap* bitmapOf(unsigned page) const { return currentPrintOut->pages.at(page)->pageBitmap; }
};

class PrintingTest : public ::testing::Test {
protected:
    PrintingTest() : printer(capsOf(630, 420, 300, 300, trueColours)) {}
    void SetUp() override
    {
        livePages = 0;
        printedTypes.clear();
    }
    void TearDown() override { EXPECT_EQ(livePages, 0); }
    PrinterCaps printer;
};

// The host pages through, previews and prints by these rules; an index past the list, a lost
// print-out or one printed twice shows the wrong page, leaks or prints the wrong thing.
TEST_F(PrintingTest, LifecycleOfThePrintOutsByType)
{
    struct Case {
        const char* name;
        std::function<void(SmallPrinting&)> steps;
        int current;
        unsigned index;
        std::vector<int> kept;
        std::vector<int> printed;
    };
    const std::vector<Case> cases = {
        {"nextPage stops on the last page",
         [](SmallPrinting& p) {
             p.createPrintOut(1);
             for (int i = 0; i < 5; ++i)
                 p.nextPage();
         },
         1, 2, {1}, {}},
        {"nextPage without a print-out does nothing", [](SmallPrinting& p) { p.nextPage(); }, 0, 0, {}, {}},
        {"previousPage at 0 stays",
         [](SmallPrinting& p) {
             p.createPrintOut(1);
             p.previousPage();
         },
         1, 0, {1}, {}},
        {"previousPage goes back one",
         [](SmallPrinting& p) {
             p.createPrintOut(1);
             p.nextPage();
             p.nextPage();
             p.previousPage();
         },
         1, 1, {1}, {}},
        {"type 2 built while type 1 exists: 2 current, 1 kept",
         [](SmallPrinting& p) {
             p.createPrintOut(1);
             p.nextPage();
             p.createPrintOut(2);
         },
         2, 0, {1, 2}, {}},
        {"destroyPrintOut frees both",
         [](SmallPrinting& p) {
             p.createPrintOut(1);
             p.createPrintOut(2);
             p.destroyPrintOut();
         },
         0, 0, {}, {}},
        {"building a type again replaces it",
         [](SmallPrinting& p) {
             p.createPrintOut(3);
             p.createPrintOut(1);
             p.nextPage();
             p.createPrintOut(1);
         },
         1, 0, {1, 3}, {}},
        {"printPrintOut prints the current one whatever the type, then deletes all",
         [](SmallPrinting& p) {
             p.createPrintOut(2);
             p.createPrintOut(1);
             p.printPrintOut(3);
         },
         0, 0, {}, {1}},
        {"printPrintOut without a print-out builds the type first",
         [](SmallPrinting& p) { p.printPrintOut(3); }, 0, 0, {}, {3}},
        {"printPrintOut of a type that selects nothing prints nothing",
         [](SmallPrinting& p) { p.printPrintOut(7); }, 0, 0, {}, {}},
        {"types 0 and 4 change nothing",
         [](SmallPrinting& p) {
             p.createPrintOut(1);
             p.nextPage();
             p.createPrintOut(0);
             p.createPrintOut(4);
             p.createPrintOut(-1);
         },
         1, 1, {1}, {}},
        {"reservedOperation changes nothing",
         [](SmallPrinting& p) {
             p.createPrintOut(2);
             p.nextPage();
             p.reservedOperation();
         },
         2, 1, {2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printedTypes.clear();
        {
            SmallPrinting printing;
            c.steps(printing);
            EXPECT_EQ(printing.currentType(), c.current);
            EXPECT_EQ(printing.index(), c.index);
            EXPECT_EQ(printing.keptTypes(), c.kept);
            EXPECT_EQ(printedTypes, c.printed);

            // The preview gets the current page, or its pointer stays as it was.
            TBitmap sentinel;
            TBitmap* shown = &sentinel;
            printing.getCurrentPage(&shown);
            if (c.current == 0) {
                EXPECT_EQ(shown, &sentinel);
            } else {
                EXPECT_EQ(shown, printing.bitmapOf(c.index));
                EXPECT_EQ(shown->Width(), pageWidth);
            }
            printing.getCurrentPage(nullptr);
        }
        EXPECT_EQ(livePages, 0);
    }
}

// Each build takes the page geometry afresh, so pages follow a printer changed between builds.
TEST_F(PrintingTest, EveryBuildTakesThePageGeometryAfresh)
{
    SmallPrinting printing;
    printing.createPrintOut(3);
    TBitmap* page = nullptr;
    printing.getCurrentPage(&page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Width(), 285);
    EXPECT_EQ(page->Height(), 190);
    EXPECT_EQ(page->PixelFormat(), pf24bit);

    Printer()->SetDeviceCapsForTesting(capsOf(1260, 840, 600, 600, greyColours));
    printing.createPrintOut(3);
    printing.getCurrentPage(&page);
    EXPECT_EQ(page->Width(), 600);
    EXPECT_EQ(page->Height(), 400);
    EXPECT_EQ(page->PixelFormat(), pf8bit);
}

// A page that its print-out left undrawn must still be a page: a white bitmap of the page size, so
// the preview and the print job never meet a 0 x 0 bitmap.
TEST_F(PrintingTest, UndrawnPagesBecomeWhitePagesOfThePageSize)
{
    SmallPrinting printing;
    printing.undrawnPage = 1;
    printing.createPrintOut(1);
    printing.nextPage();
    TBitmap* page = nullptr;
    printing.getCurrentPage(&page);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Width(), pageWidth);
    ASSERT_EQ(page->Height(), pageHeight);
    EXPECT_EQ(page->PixelFormat(), pf24bit);
    for (int y = 0; y < page->Height(); ++y)
        for (int x = 0; x < page->Width(); ++x)
            ASSERT_EQ(pixelAt(*page, x, y), clWhite) << x << ", " << y;
    // The drawn pages keep their border.
    EXPECT_EQ(pixelAt(*printing.bitmapOf(0), 0, 100), clBlack);
}

// A build that fails must not leave a half-drawn print-out current, nor the old one of its type
// behind a dangling pointer; the other types stay, and the failure reaches the host.
TEST_F(PrintingTest, FailedBuildLeavesNothingCurrent)
{
    SmallPrinting printing;
    printing.createPrintOut(2);
    printing.createPrintOut(1);
    printing.failing = true;
    EXPECT_THROW(printing.createPrintOut(1), std::runtime_error);
    EXPECT_EQ(printing.currentType(), 0);
    EXPECT_EQ(printing.keptTypes(), std::vector<int>{2});
    TBitmap sentinel;
    TBitmap* shown = &sentinel;
    printing.getCurrentPage(&shown);
    EXPECT_EQ(shown, &sentinel);
    printing.nextPage();
    EXPECT_EQ(printing.index(), 0u);
}

// A print-out left without pages previews nothing, and printing it starts no job (no empty
// document replaces the last output), yet still ends with no print-out, as printing always does.
// The real print-outs hold their pages.
TEST_F(PrintingTest, PrintOutWithoutPagesPrintsNothing)
{
    // The rigging print-out as it would be with its page taken away, printed for real.
    class PagelessRigging : public VenueRiggingPrnOut {
    public:
        PagelessRigging() { pages.clear(); }
    };
    class PagelessPrinting : public Printing {
    public:
        void createVenueRiggingPrnOut() override
        {
            buildPrintOut(venueRiggingPrnOut, [] { return new PagelessRigging(); });
        }
    };
    PagelessPrinting printing;
    printing.createPrintOut(3);
    printing.nextPage();
    TBitmap sentinel;
    TBitmap* shown = &sentinel;
    printing.getCurrentPage(&shown);
    EXPECT_EQ(shown, &sentinel);
    EXPECT_NO_THROW(printing.printPrintOut(3));
    EXPECT_TRUE(waitForPrintJobs().empty());
    printing.getCurrentPage(&shown);
    EXPECT_EQ(shown, &sentinel);
    VenueRiggingPrnOut rigging;
    ASSERT_EQ(rigging.pages.size(), 1u);
    EXPECT_EQ(rigging.pages[0], &rigging.riggingPage);
}

// Loading the library made the one Printing object; asking again keeps it, destroying clears the
// global, and a new one can be made.
TEST(PrintingViews, ExistOnceTheLibraryIsLoaded)
{
    ASSERT_NE(printingViews, nullptr);
    PrintingInterface* loaded = printingViews;
    EXPECT_NE(dynamic_cast<Printing*>(loaded), nullptr);
    PrintingInterface::createPrintingViews();
    EXPECT_EQ(printingViews, loaded);

    PrintingInterface::destroyPrintingViews();
    EXPECT_EQ(printingViews, nullptr);
    PrintingInterface::destroyPrintingViews();
    EXPECT_EQ(printingViews, nullptr);
    PrintingInterface::createPrintingViews();
    EXPECT_NE(dynamic_cast<Printing*>(printingViews), nullptr);
}

// A print-out left when the Printing object goes (the library's unload) is freed with its pages.
TEST_F(PrintingTest, DeletingPrintingFreesItsPrintOuts)
{
    auto* printing = new SmallPrinting();
    printing->createPrintOut(1);
    printing->createPrintOut(2);
    printing->createPrintOut(3);
    EXPECT_EQ(livePages, 6);
    PrintingInterface* asHost = printing;
    delete asHost;
    EXPECT_EQ(livePages, 0);
}

} // namespace
