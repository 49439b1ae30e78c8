#include "PatchConfPrnOut.h"

#include <ControllerFixture.h>

#include <hardcopy/PageGeometry.h>

#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using hardcopy::test::WiredPatchConf;

// Patch views that only count how often they are made.
template <class Base>
class CountedView : public Base {
public:
    static inline int made = 0;
    static inline const std::string classType = "CountedView";
    static inline const std::string viewTarget = "Q4NCArrayPatchConf";
    const std::string& getClassType() override { return classType; }
    const std::string& getViewTarget() override { return viewTarget; }
    void drawDE() override {}
    static PatchConnViewBase* create()
    {
        ++made;
        return new CountedView;
    }
};
using CountedDia = CountedView<PatchConnDiaViewBase>;
using CountedTable = CountedView<PatchConnTableViewBase>;

struct PageSize {
    const char* name;
    int width, height;
};
// The default printer's A4 page at 285 dpi, upright and on its side.
const PageSize portrait{"portrait", 2266, 3245};
const PageSize landscape{"landscape", 3245, 2266};

// A venue "Hall" whose configurations have the controller blocks of the Q4NC array, on pages of
// the default printer's geometry.
class PatchConfPrintOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = {pageWidth, pageHeight, pageDpi, pageInColour};
        usePage(portrait);
        pageDpi = 285;
        pageInColour = true;
        previousVenue = venue;
        venue = new Venue();
        venue->projectName = "Hall";
        venue->patchConfs = new PatchConfs();
        CountedDia::made = CountedTable::made = 0;
    }
    void TearDown() override
    {
        delete venue;
        venue = previousVenue;
        pageWidth = saved.width;
        pageHeight = saved.height;
        pageDpi = saved.dpi;
        pageInColour = saved.colour;
    }

    static void usePage(const PageSize& size)
    {
        pageWidth = size.width;
        pageHeight = size.height;
    }

    // A selected configuration with `controllers` controllers, predefined or the user's own.
    WiredPatchConf& addConf(bool predefined, int controllers)
    {
        auto* conf = new WiredPatchConf(1, controllers);
        conf->className = "Q4NCArrayPatchConf";
        conf->defaultConfiguration = predefined;
        venue->patchConfs->patchConfs.push_back(conf);
        venue->patchConfs->selected = conf;
        return *conf;
    }

    static void countViews(PatchConfPrnOut& printOut)
    {
        PatchConnViewFactory& views = printOut.patchDiaTablePage.patchDiaTableWdg.viewFactory;
        views.patchConnDiaView.creators["Q4NCArrayPatchConf"] = &CountedDia::create;
        views.patchConnTableView.creators["Q4NCArrayPatchConf"] = &CountedTable::create;
    }

    static std::vector<std::string> textsOf(const std::vector<CanvasOp>& ops)
    {
        std::vector<std::string> texts;
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::TextOut)
                texts.push_back(op.text);
        return texts;
    }

    // Where a drawn controller block lies on its page: left, top, right, bottom.
    static TRect placeOf(const ControllerPrnWdg& wdg)
    {
        const int left = -wdg.canv2XWdg(0);
        const int top = -wdg.canv2YWdg(0);
        return TRect(left, top, left + wdg.getWidth(), top + wdg.getHeight());
    }

    struct {
        int width, height, dpi;
        bool colour;
    } saved{};
    Venue* previousVenue = nullptr;
};

// The report of a predefined configuration is its patch page alone; a configuration of the user's
// own adds its controller page second, and one more when a third controller does not fit beside
// the other two.
TEST_F(PatchConfPrintOut, PagesFollowTheConfiguration)
{
    struct Case {
        const char* name;
        bool predefined;
        int controllers;
        std::size_t pages;
    };
    const std::vector<Case> cases = {
        {"predefined", true, 1, 1},
        {"predefined, two controllers", true, 2, 1},
        {"user-defined, one controller", false, 1, 2},
        {"user-defined, two controllers", false, 2, 2},
        {"user-defined, three controllers", false, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        venue->patchConfs->clearAll();
        addConf(c.predefined, c.controllers);
        PatchConfPrnOut printOut;
        countViews(printOut);
        printOut.drawPages();
        ASSERT_EQ(printOut.pages.size(), c.pages);
        EXPECT_EQ(printOut.pages[0], &printOut.patchDiaTablePage);
        if (c.pages > 1) {
            EXPECT_EQ(printOut.pages[1], &printOut.ctrlPage);
        }
        for (PrintPageInterface* page : printOut.pages) {
            EXPECT_EQ(page->pageBitmap->Width(), pageWidth);
            EXPECT_EQ(page->pageBitmap->Height(), pageHeight);
        }
        EXPECT_EQ(CountedDia::made, 1);
        EXPECT_EQ(CountedTable::made, 1);
        CountedDia::made = CountedTable::made = 0;
    }
}

// Both pages are headed by the project and the configuration, the configuration's name as the
// configuration gives it, fourth.
TEST_F(PatchConfPrintOut, BothPagesCarryTheProjectAndTheConfiguration)
{
    addConf(false, 1);
    PatchConfPrnOut printOut;
    countViews(printOut);
    printOut.patchDiaTablePage.pageBitmap->Canvas->StartRecording();
    printOut.ctrlPage.pageBitmap->Canvas->StartRecording();
    printOut.drawPages();
    ASSERT_EQ(printOut.pages.size(), 2u);
    const std::vector<std::string> header = {"Venue: ", "Hall", "Patch conf.: ", "  Wired"};
    for (PrintPageInterface* page : printOut.pages) {
        const std::vector<std::string> texts = textsOf(page->pageBitmap->Canvas->StopRecording());
        auto at = std::search(texts.begin(), texts.end(), header.begin(), header.end());
        EXPECT_NE(at, texts.end()) << ::testing::PrintToString(texts);
    }
}

// Without a selected configuration the patch page holds its frame and header (no configuration
// name), no patch view is made and there is no controller page: nothing is read through a null
// configuration.
TEST_F(PatchConfPrintOut, NoSelectedConfigurationGivesTheHeadedPatchPageOnly)
{
    addConf(false, 2);
    venue->patchConfs->selected = nullptr;
    PatchConfPrnOut printOut;
    countViews(printOut);
    printOut.patchDiaTablePage.pageBitmap->Canvas->StartRecording();
    printOut.drawPages();
    ASSERT_EQ(printOut.pages.size(), 1u);
    EXPECT_EQ(CountedDia::made + CountedTable::made, 0);
    const std::vector<std::string> texts = textsOf(printOut.patchDiaTablePage.pageBitmap->Canvas->StopRecording());
    const std::vector<std::string> header = {"Venue: ", "Hall", "Patch conf.: ", ""};
    EXPECT_NE(std::search(texts.begin(), texts.end(), header.begin(), header.end()), texts.end())
        << ::testing::PrintToString(texts);
    EXPECT_EQ(printOut.patchDiaTablePage.pageBitmap->Width(), pageWidth);

    // Without a venue at all, the same.
    Venue* kept = venue;
    venue = nullptr;
    PatchConfPrnOut bare;
    bare.drawPages();
    EXPECT_EQ(bare.pages.size(), 1u);
    venue = kept;
}

// One controller is centred below the header both ways; two are each centred in a half: one above
// the other on a page at least as high (below the header) as it is wide, else side by side.
TEST_F(PatchConfPrintOut, OneAndTwoControllersAreCentredInTheirArea)
{
    for (const PageSize& size : {portrait, landscape}) {
        for (int n : {1, 2}) {
            SCOPED_TRACE(std::string(size.name) + ", controllers: " + std::to_string(n));
            usePage(size);
            venue->patchConfs->clearAll();
            addConf(false, n);
            PatchConfPrnOut printOut;
            countViews(printOut);
            printOut.drawPages();
            ASSERT_EQ(printOut.pages.size(), 2u);
            const std::vector<int> shown = n == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
            EXPECT_EQ(printOut.ctrlPage.shownControllers(), shown);
            TBitmap probe;
            PrintPageGeneric::preparePageBitmap(probe);
            BorderPrnWdg border;
            border.targetBitmap = &probe;
            const int header = border.getHeaderHeight();
            const int area = pageHeight - header;
            for (int i = 0; i < n; ++i) {
                const ControllerPrnWdg& wdg = printOut.ctrlPage.controllerWdgs[static_cast<std::size_t>(i)];
                const int w = wdg.getWidth(), h = wdg.getHeight();
                ASSERT_GT(w, 0);
                int top = 0, left = 0;
                if (n == 1) {
                    top = header + static_cast<int>((area - h) * 0.5);
                    left = static_cast<int>((pageWidth - w) * 0.5);
                } else if (static_cast<double>(area) / pageWidth >= 1.0) {
                    top = header + static_cast<int>(i * area * 0.5) + static_cast<int>((static_cast<int>(area * 0.5) - h) * 0.5);
                    left = static_cast<int>((pageWidth - w) * 0.5);
                } else {
                    top = header + static_cast<int>((area - h) * 0.5);
                    left = static_cast<int>(i * pageWidth * 0.5) + static_cast<int>((static_cast<int>(pageWidth * 0.5) - w) * 0.5);
                }
                const TRect at = placeOf(wdg);
                EXPECT_EQ(at.Top, top) << "controller " << i + 1;
                EXPECT_EQ(at.Left, left) << "controller " << i + 1;
            }
        }
    }
}

// The two halves leave no room for a third controller: every one of three must still come out
// whole on paper, each once, on the controller page or a further one.
TEST_F(PatchConfPrintOut, EveryOneOfThreeControllersIsWholeOnPaper)
{
    for (const PageSize& size : {portrait, landscape}) {
        SCOPED_TRACE(size.name);
        usePage(size);
        venue->patchConfs->clearAll();
        addConf(false, 3);
        PatchConfPrnOut printOut;
        countViews(printOut);
        printOut.drawPages();
        ASSERT_GE(printOut.pages.size(), 2u);
        std::vector<int> shown;
        for (std::size_t p = 1; p < printOut.pages.size(); ++p) {
            auto* page = dynamic_cast<CtrlPrnOutP*>(printOut.pages[p]);
            ASSERT_NE(page, nullptr);
            for (int number : page->shownControllers()) {
                shown.push_back(number);
                const ControllerPrnWdg& wdg = page->controllerWdgs.at(static_cast<std::size_t>(number - 1));
                const TRect at = placeOf(wdg);
                EXPECT_GT(wdg.getWidth(), 0);
                EXPECT_GE(at.Left, 0) << "controller " << number;
                EXPECT_GT(at.Top, 0) << "controller " << number;
                EXPECT_LE(at.Right, pageWidth) << "controller " << number;
                EXPECT_LE(at.Bottom, pageHeight) << "controller " << number;
            }
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    }
}

} // namespace
