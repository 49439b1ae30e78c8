#include "RiggingInfoPrnWdg.h"
#include "VenueRiggingPrnOut.h"

#include <GroupPrintVenue.h>

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpeakerPrnWdgs.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

// Views that record what they met: their context's bitmap when bound (size and font resolution)
// and how many are alive; drawing fills their bitmap with one colour.
struct ViewLog {
    static inline int alive = 0;
    static inline int made = 0;
    static inline int boundWidth = -1;
    static inline int boundHeight = -1;
    static inline int boundDpi = -1;
    static inline SpeakerGroup* bound = nullptr;
    static void reset() { alive = made = 0, boundWidth = boundHeight = boundDpi = -1, bound = nullptr; }
};

template <class Base, TColor fill>
class RecordingView : public Base {
public:
    static Base* create() { return new RecordingView(); }
    RecordingView() { ++ViewLog::alive, ++ViewLog::made; }
    ~RecordingView() override { --ViewLog::alive; }
    const std::string& getViewTarget() override { return target; }
    void setBoSpeakerGroup(SpeakerGroup* g) override
    {
        ViewLog::bound = g;
        if (ShapeBase::Context* c = this->getContext()) {
            ViewLog::boundWidth = c->bitmap->Width();
            ViewLog::boundHeight = c->bitmap->Height();
            ViewLog::boundDpi = c->bitmap->Canvas->Font->PixelsPerInch;
        }
    }

protected:
    void doDraw() override
    {
        TBitmap* b = this->getContext()->bitmap;
        b->Canvas->Brush->Color = fill;
        b->Canvas->FillRect(TRect(0, 0, b->Width(), b->Height()));
    }

private:
    std::string target = "any";
};

constexpr TColor gridFill = 0x0000C0;
constexpr TColor sideFill = 0x00C000;
using GridRecorder = RecordingView<RiggingGridViewBase, gridFill>;
using SideRecorder = RecordingView<RiggingArrayViewBase, sideFill>;

class RiggingDrawing : public GroupVenue {
protected:
    void SetUp() override
    {
        GroupVenue::SetUp();
        pageDpi = 150;
        ViewLog::reset();
    }
    void TearDown() override
    {
        pageDpi = keptDpi;
        GroupVenue::TearDown();
    }
    // The widget with recording views under `groupClass`.
    static void record(RiggingInfoPrnWdg& w, const std::string& groupClass)
    {
        w.viewFactory.riggingGridView.creators[groupClass] = &GridRecorder::create;
        w.viewFactory.riggingArrayView.creators[groupClass] = &SideRecorder::create;
    }
    int keptDpi = pageDpi;
};

// Each half gets a bitmap of half x h at the page's resolution before its view is bound (the grid
// view takes its scale then); the grid copy lands on the left, the side copy from x = half, the
// line at x = half; an odd width leaves the right copy one pixel short; both views are deleted
// before the draw returns.
TEST_F(RiggingDrawing, HalvesSizedBeforeBindingAndCopiedSideBySide)
{
    SpeakerGroup* g = add("Q4NCSpeakerArray");
    ASSERT_NE(g, nullptr);
    TBitmap page;
    makeWhitePage(page, 260, 120);
    RiggingInfoPrnWdg w;
    record(w, "Q4NCSpeakerArray");
    w.targetBitmap = &page;
    w.setLeft(5);
    w.setTop(10);
    w.setWidth(201);
    w.setHeight(100);
    w.draw();
    EXPECT_EQ(ViewLog::made, 2);
    EXPECT_EQ(ViewLog::alive, 0);
    EXPECT_EQ(ViewLog::bound, g);
    EXPECT_EQ(ViewLog::boundWidth, 100);
    EXPECT_EQ(ViewLog::boundHeight, 100);
    EXPECT_EQ(ViewLog::boundDpi, 150);
    const int y = 60;
    EXPECT_EQ(pixelAt(page, 5, y), gridFill);
    EXPECT_EQ(pixelAt(page, 5 + 99, y), gridFill);
    EXPECT_EQ(pixelAt(page, 5 + 100, y), clBlack) << "the line at half";
    EXPECT_EQ(pixelAt(page, 5 + 101, y), sideFill);
    EXPECT_EQ(pixelAt(page, 5 + 199, y), sideFill);
    EXPECT_EQ(pixelAt(page, 5 + 200, y), clWhite) << "the odd pixel stays white";
    EXPECT_EQ(pixelAt(page, 5 + 50, 10), gridFill);
    EXPECT_EQ(pixelAt(page, 5 + 50, 9), clWhite);
    EXPECT_EQ(pixelAt(page, 5 + 50, 110), clWhite);
}

// Nothing to draw with: no selected group, a class without views, an area under two pixels wide
// or without height (a column as wide as a low-resolution page). No view is made, no bitmap is
// sized to nothing, the page stays white.
TEST_F(RiggingDrawing, NothingWithoutAGroupViewsOrRoom)
{
    SpeakerGroup* g = add("Q4NMStack");
    ASSERT_NE(g, nullptr);
    struct Case {
        const char* name;
        int width, height;
        bool selected;
        bool registered;
    };
    for (const Case& c : std::vector<Case>{{"NoSelection", 200, 100, false, true},
                                           {"NoViews", 200, 100, true, false},
                                           {"OnePixelWide", 1, 100, true, true},
                                           {"NegativeWidth", -40, 100, true, true},
                                           {"NoHeight", 200, 0, true, true}}) {
        SCOPED_TRACE(c.name);
        ViewLog::reset();
        venue->speakers->selected = c.selected ? g : nullptr;
        TBitmap page, white;
        makeWhitePage(page, 220, 120);
        makeWhitePage(white, 220, 120);
        RiggingInfoPrnWdg w;
        if (c.registered)
            record(w, "Q4NMStack");
        else
            w.viewFactory.riggingGridView.creators.erase("Q4NMStack");
        w.targetBitmap = &page;
        w.setWidth(c.width);
        w.setHeight(c.height);
        EXPECT_NO_THROW(w.draw());
        EXPECT_EQ(ViewLog::made, 0);
        EXPECT_TRUE(samePixels(page, white));
    }
}

// The real views of every class draw into both halves, and drawing the same page twice gives the
// same picture.
TEST_F(RiggingDrawing, RealViewsOfEveryClassDrawTheSamePictureTwice)
{
    for (const std::string& groupClass : groupClasses()) {
        SCOPED_TRACE(groupClass);
        SpeakerGroup* g = add(groupClass);
        ASSERT_NE(g, nullptr);
        TBitmap first, second, white;
        makeWhitePage(first, 400, 300);
        makeWhitePage(second, 400, 300);
        makeWhitePage(white, 400, 300);
        RiggingInfoPrnWdg w;
        w.setWidth(400);
        w.setHeight(300);
        w.targetBitmap = &first;
        w.draw();
        w.targetBitmap = &second;
        w.draw();
        EXPECT_TRUE(samePixels(first, second));
        int left = 0, right = 0;
        for (int y = 0; y < 300; y += 2)
            for (int x = 0; x < 400; x += 2)
                if (x != 200 && pixelAt(first, x, y) != clWhite)
                    ++(x < 200 ? left : right);
        EXPECT_GT(left, 0) << "the grid view";
        EXPECT_GT(right, 0) << "the side view";
    }
}

// The rigging page on a small printer.
class RiggingPage : public GroupVenue {
protected:
    RiggingPage() : printer(capsOf(2400, 3300, 300, 300, 16777216)) {}
    void SetUp() override
    {
        GroupVenue::SetUp();
        setupPageGeometry();
    }
    static int topOf(const PrintingWdgBase& w) { return w.yWdg2Canv(0); }
    static int leftOf(const PrintingWdgBase& w) { return w.xWdg2Canv(0); }
    PrinterCaps printer;
};

// The column is as wide as the widest of its five blocks; the four group blocks are widened to it,
// the units block keeps its own; the blocks stand from the header down without gaps at
// pageWidth - W; the drawing fills the rest on the left below the header; the border's line
// stands at W from the right edge, drawn over everything.
TEST_F(RiggingPage, ColumnDrawingAndBorderGeometry)
{
    SpeakerGroup* g = add("Q4NMDMixedSpeakerArray");
    ASSERT_NE(g, nullptr);
    VenueRiggingPrnOut printOut;
    printOut.drawPages();
    SpeakerGroupRiggingPrnOutP& p = printOut.riggingPage;
    const int w = p.columnWidth();
    ASSERT_GT(w, 0);
    // The widths the blocks measure on their own, on a page of the same font.
    TBitmap same;
    PrintPageGeneric::preparePageBitmap(same);
    SpeakerPrnWdg speaker;
    speaker.showSplayAngles = true;
    RiggingGridPrnWdg grid;
    RiggingLoadsPrnWdg loads;
    SpkBoundariesPrnWdg bounds;
    MeasUnitPrnWdg units;
    speaker.targetBitmap = grid.targetBitmap = loads.targetBitmap = bounds.targetBitmap = units.targetBitmap = &same;
    speaker.setBoSpeakerGroup(g);
    grid.setBoSpeakerGroup(g);
    loads.setBoSpeakerGroup(g);
    bounds.setBoSpeakerGroup(g);
    units.setBoVenue(venue);
    speaker.measure();
    grid.measure();
    loads.measure();
    bounds.measure();
    units.measure();
    EXPECT_EQ(w, std::max({speaker.getWidth(), grid.getWidth(), loads.getWidth(), bounds.getWidth(), units.getWidth()}));
    EXPECT_EQ(p.measUnitWdg.getWidth(), units.getWidth());
    for (int width : {p.speakerWdg.getWidth(), p.riggingGridWdg.getWidth(), p.riggingLoadsWdg.getWidth(),
                      p.spkBoundariesWdg.getWidth()})
        EXPECT_EQ(width, w);

    const int header = p.pageBitmap->Canvas->TextHeight(BorderPrnWdg::headerSample) + 4;
    const int left = pageWidth - w;
    EXPECT_EQ(leftOf(p.riggingInfoWdg), 0);
    EXPECT_EQ(topOf(p.riggingInfoWdg), header);
    EXPECT_EQ(p.riggingInfoWdg.getWidth(), left);
    EXPECT_EQ(p.riggingInfoWdg.getHeight(), pageHeight - header);

    int y = header;
    const std::vector<std::pair<const PrintingWdgBase*, int>> column = {
        {&p.speakerWdg, p.speakerWdg.getHeight()},
        {&p.riggingGridWdg, p.riggingGridWdg.getHeight()},
        {&p.riggingLoadsWdg, p.riggingLoadsWdg.getHeight()},
        {&p.spkBoundariesWdg, p.spkBoundariesWdg.getHeight()},
        {&p.measUnitWdg, p.measUnitWdg.getHeight()},
    };
    for (const auto& [block, height] : column) {
        EXPECT_EQ(topOf(*block), y);
        EXPECT_EQ(leftOf(*block), left);
        y += height;
    }
    // Below the column the border's line alone separates the drawing from the right margin.
    const int below = (y + pageHeight) / 2;
    EXPECT_EQ(pixelAt(*p.pageBitmap, left, below), clBlack);
    EXPECT_EQ(pixelAt(*p.pageBitmap, left + w / 2, below), clWhite);
}

// The same group in every block and in the drawing, and the speaker block with its list: a block
// bound to another group or the list left out misreports the page's subject.
TEST_F(RiggingPage, EveryBlockAndTheDrawingShowTheSelectedGroup)
{
    SpeakerGroup* other = add("Q4NCSpeakerArray");
    SpeakerGroup* g = add("Q4NBStack");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(g, nullptr);
    venue->speakers->selected = g;
    ViewLog::reset();
    VenueRiggingPrnOut printOut;
    printOut.riggingPage.riggingInfoWdg.viewFactory.riggingGridView.creators["Q4NBStack"] = &GridRecorder::create;
    printOut.riggingPage.riggingInfoWdg.viewFactory.riggingArrayView.creators["Q4NBStack"] = &SideRecorder::create;
    printOut.drawPages();
    SpeakerGroupRiggingPrnOutP& p = printOut.riggingPage;
    EXPECT_NE(dynamic_cast<Q4NBStackPrnWdg*>(p.speakerWdg.boundWdg()), nullptr);
    EXPECT_TRUE(p.speakerWdg.boundWdg()->showSplayAngles);
    EXPECT_NE(dynamic_cast<Q4NBStackRiggingGridPrnWdg*>(p.riggingGridWdg.boundWdg()), nullptr);
    EXPECT_NE(dynamic_cast<Q4NBStackRiggingLoadsPrnWdg*>(p.riggingLoadsWdg.boundWdg()), nullptr);
    EXPECT_NE(dynamic_cast<Q4NBStackSpkBoundariesPrnWdg*>(p.spkBoundariesWdg.boundWdg()), nullptr);
    EXPECT_EQ(ViewLog::bound, g);
    EXPECT_EQ(ViewLog::made, 2);
    EXPECT_EQ(ViewLog::alive, 0);
}

// A long splay-angle list pushes the later blocks down by the list's extra lines (they may then
// run off the page, which the page keeps as it is).
TEST_F(RiggingPage, LongSplayListPushesTheLaterBlocksDown)
{
    auto* a = dynamic_cast<FlownSpeakerArray*>(add("Q4NCSpeakerArray"));
    ASSERT_NE(a, nullptr);
    a->setCabinetsNo(4);
    VenueRiggingPrnOut shortList;
    shortList.drawPages();
    a->setCabinetsNo(16);
    VenueRiggingPrnOut longList;
    longList.drawPages();
    const int extra = longList.riggingPage.speakerWdg.getHeight() - shortList.riggingPage.speakerWdg.getHeight();
    EXPECT_EQ(extra, 12 * longList.riggingPage.pageBitmap->Canvas->TextHeight(" PlZ position: 105 "));
    EXPECT_EQ(topOf(longList.riggingPage.riggingGridWdg), topOf(shortList.riggingPage.riggingGridWdg) + extra);
    EXPECT_EQ(topOf(longList.riggingPage.measUnitWdg), topOf(shortList.riggingPage.measUnitWdg) + extra);
}

// Without a selected group (a project without groups) the page is its frame and header: nothing
// is bound, no view made, and the pixels are those of a bare headed page.
TEST_F(RiggingPage, WithoutAGroupOnlyTheFrameAndHeader)
{
    class HeaderOnly : public PrintPageGeneric {
    public:
        void drawPage() override
        {
            PrintPageGeneric::drawPage();
            border.setTexts("Venue: ", venue->projectName, "", "");
            border.draw();
        }
    };
    ASSERT_EQ(venue->speakers->size(), 0);
    ViewLog::reset();
    VenueRiggingPrnOut printOut;
    printOut.riggingPage.riggingInfoWdg.viewFactory.riggingGridView.creators.clear();
    printOut.drawPages();
    SpeakerGroupRiggingPrnOutP& p = printOut.riggingPage;
    EXPECT_EQ(p.speakerWdg.boundWdg(), nullptr);
    EXPECT_EQ(p.riggingGridWdg.boundWdg(), nullptr);
    EXPECT_EQ(p.riggingLoadsWdg.boundWdg(), nullptr);
    EXPECT_EQ(p.spkBoundariesWdg.boundWdg(), nullptr);
    EXPECT_EQ(p.columnWidth(), 0);
    HeaderOnly reference;
    reference.drawPage();
    EXPECT_TRUE(samePixels(*p.pageBitmap, *reference.pageBitmap));
}

// A page as narrow as its column (a low-resolution printer) leaves the drawing no room: no view is
// made and nothing fails.
TEST_F(RiggingPage, NoRoomForTheDrawingOnANarrowPage)
{
    PrinterCaps narrow(capsOf(300, 3300, 300, 300, 16777216));
    setupPageGeometry();
    SpeakerGroup* g = add("Q4NCDMixedStack");
    ASSERT_NE(g, nullptr);
    ViewLog::reset();
    VenueRiggingPrnOut printOut;
    printOut.riggingPage.riggingInfoWdg.viewFactory.riggingGridView.creators["Q4NCDMixedStack"] = &GridRecorder::create;
    printOut.riggingPage.riggingInfoWdg.viewFactory.riggingArrayView.creators["Q4NCDMixedStack"] =
        &SideRecorder::create;
    EXPECT_NO_THROW(printOut.drawPages());
    EXPECT_GE(printOut.riggingPage.columnWidth(), pageWidth - 1);
    EXPECT_EQ(ViewLog::made, 0);
}

} // namespace
