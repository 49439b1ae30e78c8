#include "PatchDiaTablePrnWdg.h"

#include <gtest/gtest.h>

namespace {

// The views' placement from their screen sizes: at 96 dpi on a 2283-wide widget the diagram is
// 431 x 273 at (926, 27) and the table 455 x 235 at y 327; a narrow widget gives negative offsets
// that keep both centred; the table's y follows the diagram's height alone.
TEST(PatchDiaTablePrnWdg, PlacesBothViewsScaledAndCentred)
{
    const auto p = PatchDiaTablePrnWdg::placement(2283, 96, 575, 365, 96, 410, 210, 96);
    EXPECT_EQ(p.dw, 431);
    EXPECT_EQ(p.dh, 273);
    EXPECT_EQ(p.dx, 926);
    EXPECT_EQ(p.dy, 27);
    EXPECT_EQ(p.tw, 455);
    EXPECT_EQ(p.th, 235);
    EXPECT_EQ(p.tx, 914);
    EXPECT_EQ(p.ty, 327);

    const auto narrow = PatchDiaTablePrnWdg::placement(300, 96, 575, 365, 96, 410, 210, 96);
    EXPECT_EQ(narrow.dx, -65);
    EXPECT_EQ(narrow.tx, -77);

    const auto tallTable = PatchDiaTablePrnWdg::placement(2283, 96, 575, 365, 96, 410, 900, 96);
    EXPECT_EQ(tallTable.ty, p.ty);

    // At 300 dpi the integer product 575 * 300 is divided as a real: 1796.875 * 0.75 = 1347.65.
    const auto print = PatchDiaTablePrnWdg::placement(4000, 300, 575, 365, 96, 410, 210, 96);
    EXPECT_EQ(print.dw, 1347);
    EXPECT_EQ(print.dh, 855);
    EXPECT_EQ(print.th, 725);
}

} // namespace

#include <hardcopy/PageGeometry.h>

#include <PrintSupport.h>
#include <ControllerFixture.h>

namespace {

using namespace hardcopy::test;

// Views of the test configuration's class that fill their bitmap and count their drawings.
template <class Base>
class FilledView : public Base {
public:
    static inline int draws = 0;
    static inline const std::string classType = "FilledView";
    static inline const std::string viewTarget = "WiredPatchConf";
    const std::string& getClassType() override { return classType; }
    const std::string& getViewTarget() override { return viewTarget; }
    void drawDE() override
    {
        ++draws;
        this->deBitmap->Canvas->Brush->Color = clBlue;
        this->deBitmap->Canvas->FillRect(TRect(0, 0, this->deBitmap->Width(), this->deBitmap->Height()));
    }
    static PatchConnViewBase* create() { return new FilledView; }
};
using FilledDia = FilledView<PatchConnDiaViewBase>;
using FilledTable = FilledView<PatchConnTableViewBase>;

// A table 90 pixels wider and 40 higher than the page's size for it, filled green.
class WideTable : public PatchConnTableViewBase {
public:
    static inline const std::string classType = "WideTable";
    static inline const std::string viewTarget = "WiredPatchConf";
    const std::string& getClassType() override { return classType; }
    const std::string& getViewTarget() override { return viewTarget; }
    void drawDE() override
    {
        holdDrawing(500, 250, 0);
        deBitmap->Canvas->Brush->Color = clGreen;
        deBitmap->Canvas->FillRect(TRect(0, 0, deBitmap->Width(), deBitmap->Height()));
    }
    static PatchConnViewBase* create() { return new WideTable; }
};

// Printing the patch draws both views fresh, frames the diagram and puts both on the page, and
// leaves the configuration's changed mark as it was: a cleared mark would keep the screen's patch
// views from showing a pending change.
TEST(PatchDiaTablePrnWdg, DrawsBothViewsAndKeepsTheChangedMark)
{
    const int dpi = pageDpi;
    pageDpi = 96;
    for (bool mark : {true, false}) {
        SCOPED_TRACE(mark ? "marked" : "unmarked");
        WiredPatchConf conf(1);
        conf.patchDiagramChanged = mark;
        TBitmap page;
        makeWhitePage(page, 2285, 1500, 96);
        PatchDiaTablePrnWdg wdg;
        wdg.viewFactory.patchConnDiaView.creators["WiredPatchConf"] = &FilledDia::create;
        wdg.viewFactory.patchConnTableView.creators["WiredPatchConf"] = &FilledTable::create;
        wdg.targetBitmap = &page;
        wdg.setWidth(2283);
        wdg.setLeft(1);
        wdg.setTop(80);
        FilledDia::draws = FilledTable::draws = 0;
        wdg.drawConf(&conf);
        EXPECT_EQ(FilledDia::draws, 1);
        EXPECT_EQ(FilledTable::draws, 1);
        EXPECT_EQ(conf.patchDiagramChanged, mark);
        // The frame two pixels outside the diagram, the diagram and the table in blue.
        const auto p = PatchDiaTablePrnWdg::placement(2283, 96, 575, 365, 96, 410, 210, 96);
        EXPECT_EQ(pixelAt(page, 1 + p.dx - 2, 80 + p.dy + 10), clBlack);
        EXPECT_EQ(pixelAt(page, 1 + p.dx + 5, 80 + p.dy + 5), clBlue);
        EXPECT_EQ(pixelAt(page, 1 + p.tx + 5, 80 + p.ty + 5), clBlue);
        EXPECT_EQ(pixelAt(page, 1 + p.tx - 3, 80 + p.ty + 5), clWhite);
    }
    // No configuration: nothing drawn, nothing thrown.
    PatchDiaTablePrnWdg wdg;
    TBitmap page;
    makeWhitePage(page, 100, 100, 96);
    wdg.targetBitmap = &page;
    page.Canvas->StartRecording();
    wdg.drawConf(nullptr);
    EXPECT_TRUE(page.Canvas->StopRecording().empty());
    pageDpi = dpi;
}

// A table larger than the page's size for it is printed whole: the widget lets its bitmap grow,
// and the grown bitmap is scaled and centred by the same rule, at the same height under the
// diagram. Guards the last column of a three-way table cut where the page copies its table from.
TEST(PatchDiaTablePrnWdg, TableLargerThanItsPlaceIsPrintedWhole)
{
    const int dpi = pageDpi;
    pageDpi = 96;
    WiredPatchConf conf(1);
    TBitmap page;
    makeWhitePage(page, 2285, 1500, 96);
    PatchDiaTablePrnWdg wdg;
    wdg.viewFactory.patchConnDiaView.creators["WiredPatchConf"] = &FilledDia::create;
    wdg.viewFactory.patchConnTableView.creators["WiredPatchConf"] = &WideTable::create;
    wdg.targetBitmap = &page;
    wdg.setWidth(2283);
    wdg.setLeft(1);
    wdg.setTop(80);
    wdg.drawConf(&conf);
    const auto fixed = PatchDiaTablePrnWdg::placement(2283, 96, 575, 365, 96, 410, 210, 96);
    const auto p = PatchDiaTablePrnWdg::placement(2283, 96, 575, 365, 96, 500, 250, 96);
    EXPECT_EQ(p.ty, fixed.ty);
    EXPECT_EQ(pixelAt(page, 1 + p.tx + 1, 80 + p.ty + 1), clGreen);
    EXPECT_EQ(pixelAt(page, 1 + p.tx + p.tw - 2, 80 + p.ty + p.th - 2), clGreen);
    EXPECT_EQ(pixelAt(page, 1 + p.tx + p.tw + 1, 80 + p.ty + 5), clWhite);
    EXPECT_EQ(pixelAt(page, 1 + p.tx - 2, 80 + p.ty + 5), clWhite);
    pageDpi = dpi;
}

} // namespace
