#include <hardcopy/SpeakerPrnWdgs.h>

#include "support/GroupPrintVenue.h"

#include <canvas/CanvasLog.h>
#include <canvas/TBitmap.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/PatchConf.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NCDMixedStack.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

struct BlockClass {
    const std::string& viewTarget;
    SpeakerSpecPrnWdgBase* (*create)();
    const char* widthString;
    const char* title = "Speaker array";
    // The 3D block prints no "Tilt angle:" row.
    bool noTiltIn3D = false;
};

template <class W>
BlockClass row(const char* widthString, const char* title = "Speaker array", bool noTiltIn3D = false)
{
    return {W::getViewTarget(), W::create, widthString, title, noTiltIn3D};
}

const std::vector<BlockClass>& blockClasses()
{
    static const std::vector<BlockClass> rows = {
        row<Q4NCArrayPrnWdg>(" Pl  16Q4NC HFNORMAL "),
        row<Q4NMArrayPrnWdg>(" Pl  16Q4NM HFNORMAL "),
        row<Q4NArrayPrnWdg>(" Pl  16Q4N HFNORMAL "),
        row<Q4NDArrayPrnWdg>(" Pl  16Q4ND HFNORMAL "),
        row<Q4NMDArrayPrnWdg>(" Pl  16Q4NMD HFNORMAL "),
        row<Q4NCDArrayPrnWdg>(" Pl  16Q4NCD HFNORMAL "),
        row<Q4NBArrayPrnWdg>(" Pl  16Q4NB HFNORMAL "),
        row<Q4NMDMixedArrayPrnWdg>(" Pl  16Q4NMDMixed HFNORMAL "),
        row<Q4NDMixedArrayPrnWdg>(" Pl  16Q4NDMixed HFNORMAL "),
        row<Q4NCDMixedArrayPrnWdg>(" Pl  16Q4NC/4Q4NCD HFNORMAL "),
        row<Q4NBDMixedArrayPrnWdg>(" Pl  16Q4NBDMixed HFNORMAL "),
        row<Q4NStackPrnWdg>(" Pl  16Q4N HFNORMAL ", "Speaker Stack", true),
        row<Q4NMStackPrnWdg>(" Pl  16Q4NM HFNORMAL "),
        row<Q4NCStackPrnWdg>(" Pl  16Q4NC HFNORMAL "),
        row<Q4NMDStackPrnWdg>(" Pl  16Q4NMD HFNORMAL "),
        row<Q4NMDMixedStackPrnWdg>(" Pl  16Q4NMDMixed HFNORMAL "),
        row<Q4NCDStackPrnWdg>(" Pl  16Q4NCD HFNORMAL "),
        row<Q4NCDMixedStackPrnWdg>(" Pl  16Q4NC/4Q4NCD HFNORMAL "),
        row<Q4NBStackPrnWdg>(" Pl  16Q4NB HFNORMAL ", "Speaker Stack"),
    };
    return rows;
}

// A new block of the class that prints `groupClass`; null when the table has none.
std::unique_ptr<SpeakerBlockPrnWdg> blockFor(const std::string& groupClass)
{
    for (const BlockClass& b : blockClasses())
        if (b.viewTarget == groupClass)
            return std::unique_ptr<SpeakerBlockPrnWdg>(dynamic_cast<SpeakerBlockPrnWdg*>(b.create()));
    return nullptr;
}

// The main run to `main` cabinets, and the down run to `down` where the class has one (-1 leaves it).
void setRuns(SpeakerGroup& g, int main, int down = -1)
{
    g.setCabinetsNo(main);
    if (down >= 0)
        g.setDownCabinetsNo(down);
}

std::vector<std::string> labelsOf(const SpeakerBlockPrnWdg& w)
{
    std::vector<std::string> labels;
    for (const auto& r : w.printedRows())
        labels.push_back(r.label);
    return labels;
}

class SpeakerBlock : public GroupVenue {
public:
    void use3D()
    {
        venue->newProject(false);
        emptyVenue();
    }
};

// Each block prints its title and rows in order (3D with name, Y and rotation; 2D without; the
// Q4N stack without tilt in 3D), its height the fixed number of lines plus the list's when asked
// for, the list placed below the input level at the block's left edge; a row dropped or moved, or
// the list drawn over the input level, shows here.
TEST_F(SpeakerBlock, BlocksPrintTheirRowsAndPlaceTheList)
{
    struct Mode {
        bool threeD;
        double lines;
        int listLine;
    };
    for (const Mode mode : {Mode{true, 14.2, 14}, Mode{false, 11.2, 11}}) {
        if (mode.threeD)
            use3D();
        else {
            venue->newProject(true);
            emptyVenue();
        }
        for (const BlockClass& c : blockClasses()) {
            SCOPED_TRACE(c.viewTarget + (mode.threeD ? " 3D" : " 2D"));
            SpeakerGroup* array = add(c.viewTarget);
            ASSERT_NE(array, nullptr);
            // The count each class allows (the Q4NCD array takes fewer than six).
            setRuns(*array, 4);
            const int n = array->cabinetsSize();
            std::unique_ptr<SpeakerSpecPrnWdgBase> base(c.create());
            auto* w = dynamic_cast<SpeakerBlockPrnWdg*>(base.get());
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->showSplayAngles);
            w->setBoSpeakerGroup(array);
            EXPECT_EQ(w->list().rowsNo, n) << "bound without the flag";

            // A page as wide as a printed one, where a block may widen for its names.
            TBitmap page;
            makeWhitePage(page, 2400, 1400);
            w->targetBitmap = &page;
            w->measure();
            const int th = page.Canvas->TextHeight(" PlZ position: 105.22 ");
            const int h = page.Canvas->TextHeight(" PlZ position: 105 ");
            EXPECT_EQ(w->getHeight(), static_cast<int>(th * mode.lines));
            w->setLeft(20);
            w->setTop(30);
            w->draw();
            EXPECT_EQ(w->printedTitle(), c.title);
            // As wide as the class's sample, or as its widest text where a name needs more, so that
            // every text stands whole inside the frame.
            int rightmost = 0;
            for (const PrintingWdgBase::WdgVar& row : w->printedRows()) {
                rightmost = std::max(rightmost, page.Canvas->TextWidth("Pl") + page.Canvas->TextWidth(row.label));
                if (!row.value.empty())
                    rightmost = std::max(rightmost, page.Canvas->TextWidth(" PlZ position:  ") +
                                                        page.Canvas->TextWidth(row.value));
            }
            EXPECT_EQ(w->getWidth(), std::max(page.Canvas->TextWidth(c.widthString),
                                              rightmost + PrintingWdgBase::frameGap(*page.Canvas)));
            std::vector<std::string> expected;
            if (mode.threeD)
                expected.push_back(array->getName());
            expected.push_back(array->getManualDesign() ? "Manual design" : "Auto design.");
            expected.push_back("X position:");
            if (mode.threeD)
                expected.push_back("Y position:");
            expected.push_back("Z position:");
            if (!(mode.threeD && c.noTiltIn3D))
                expected.push_back("Tilt angle:");
            if (mode.threeD)
                expected.push_back("Rot. angle:");
            for (const char* l : {"Cab no:", "Cov. start:", "Cov. stop:", "Patch conf.:"})
                expected.push_back(l);
            expected.push_back(array->patchConf->getPtchConfName());
            expected.push_back("Input level:");
            const std::size_t input = expected.size() - 1;
            // Empty lines up to the block's fixed line count.
            expected.resize(mode.threeD ? 15 : 12);
            EXPECT_EQ(labelsOf(*w), expected);
            EXPECT_EQ(w->printedRows()[input].value, w->inputLevelText + " dBu");
            EXPECT_EQ(w->printedRows()[input - 1].value, "") << "the name stands in the label column";

            w->showSplayAngles = true;
            w->measure();
            EXPECT_EQ(w->getHeight(), static_cast<int>(th * mode.lines) + w->list().getHeight());
            EXPECT_EQ(w->list().getHeight(), h * (n + 1));
            w->draw();
            EXPECT_EQ(w->list().yWdg2Canv(0), 30 + mode.listLine * h + 2);
            EXPECT_EQ(w->list().xWdg2Canv(0), 20);
            EXPECT_EQ(static_cast<int>(w->list().printedRows().size()), n);
            // Drawing again prints the same block.
            const std::vector<std::string> once = labelsOf(*w);
            w->draw();
            EXPECT_EQ(labelsOf(*w), once);
        }
    }
}

// The count a block of class W prints of `g` with its counters set to 7 and 3, which its cabinet
// list does not hold; the counters are put back before the group is used again.
template <class W, class G>
std::string countersRead(G& g)
{
    const int main = g.cabinetsNo, down = g.downCabinetsNo;
    g.cabinetsNo = 7;
    g.downCabinetsNo = 3;
    W w;
    w.setBoSpeakerGroup(&g);
    g.cabinetsNo = main;
    g.downCabinetsNo = down;
    return w.cabNoText;
}

// "Cab no:" is the bare cabinet count of a single-type group and "main/down" of a mixed one, from
// the class's getters or, for the Q4NCD mixed array and stack, their own counters; a mixed count
// read from the cabinet list or with the runs swapped shows here.
TEST_F(SpeakerBlock, CabinetCountPrintsTheRuns)
{
    struct Case {
        const char* groupClass;
        int main;
        int down; // -1: a class without a down run
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Q4NCSpeakerArray", 12, -1, "12"},     {"Q4NBSpeakerArray", 8, -1, "8"},
        {"Q4NMDMixedSpeakerArray", 12, 0, "12/0"}, {"Q4NMDMixedSpeakerArray", 12, 2, "12/2"},
        {"Q4NDMixedSpeakerArray", 10, 3, "10/3"},  {"Q4NCDMixedSpeakerArray", 12, 2, "12/2"},
        {"Q4NBDMixedSpeakerArray", 12, 0, "12/0"}, {"Q4NBDMixedSpeakerArray", 12, 2, "12/2"},
        {"Q4NStack", 3, -1, "3"},                  {"Q4NCDStack", 3, -1, "3"},
        {"Q4NBStack", 6, -1, "6"},                 {"Q4NMDMixedStack", 4, 1, "4/1"},
        {"Q4NCDMixedStack", 5, 1, "5/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.groupClass) + " " + c.text);
        SpeakerGroup* group = add(c.groupClass);
        ASSERT_NE(group, nullptr);
        setRuns(*group, c.main, c.down);
        std::unique_ptr<SpeakerBlockPrnWdg> w = blockFor(c.groupClass);
        ASSERT_NE(w, nullptr);
        w->setBoSpeakerGroup(group);
        EXPECT_EQ(w->cabNoText, c.text);
    }

    // The Q4NCD mixed array's and stack's counters, not the length of their cabinet lists.
    auto* mixed = dynamic_cast<Q4NCDMixedSpeakerArray*>(add("Q4NCDMixedSpeakerArray"));
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(countersRead<Q4NCDMixedArrayPrnWdg>(*mixed), "7/3");
    auto* stack = dynamic_cast<Q4NCDMixedStack*>(add("Q4NCDMixedStack"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(countersRead<Q4NCDMixedStackPrnWdg>(*stack), "7/3");
}

// The design mode reads as the user set it; a block printing the flag inverted would call a
// hand-made design automatic.
TEST_F(SpeakerBlock, DesignModeNamesManualAndAutomatic)
{
    auto* array = dynamic_cast<FlownSpeakerArray*>(add("Q4NCSpeakerArray"));
    ASSERT_NE(array, nullptr);
    TBitmap page;
    makeWhitePage(page, 900, 1400);
    for (bool manual : {true, false}) {
        array->setManualDesign(manual);
        Q4NCArrayPrnWdg w;
        w.setBoSpeakerGroup(array);
        w.targetBitmap = &page;
        w.measure();
        w.draw();
        EXPECT_EQ(w.printedRows()[0].label, manual ? "Manual design" : "Auto design.");
    }
}

// A block forced into a cell narrower than its names (a cell between two others that no page could
// widen) must not run into the next cell: the names are cut with an ellipsis inside the frame and
// nothing of the block meets the frame or another text; the group's own block, as wide as it
// measures itself, holds the names whole, and says how wide they need it.
TEST_F(SpeakerBlock, LongNamesAreCutInACellAndWholeInTheirOwnBlock)
{
    use3D();
    SpeakerGroup* group = add("Q4NBDMixedSpeakerArray");
    ASSERT_NE(group, nullptr);
    const std::string name = "Left hang, upstage of the lighting truss";
    group->setName(name);
    const std::string confName = group->patchConf->getPtchConfName();
    TBitmap page;
    makeWhitePage(page, 2400, 1400);
    TCanvas& c = *page.Canvas;
    const int gap = PrintingWdgBase::frameGap(c);
    const int cell = c.TextWidth(" Pl  16Q4N HFNORMAL ");
    ASSERT_GT(c.TextWidth("Pl") + c.TextWidth(name), cell);

    Q4NBDMixedArrayPrnWdg own;
    own.showSplayAngles = true;
    own.setBoSpeakerGroup(group);
    own.targetBitmap = &page;
    own.measure();
    own.setLeft(10);
    own.setTop(10);
    own.draw();
    EXPECT_EQ(own.printedRows()[0].label, name);
    EXPECT_EQ(own.printedRows()[11].label, confName);
    EXPECT_GE(own.getWidth(), c.TextWidth("Pl") + c.TextWidth(name) + gap);
    EXPECT_EQ(own.getWholeWidth(), own.getWidth());

    // A row of two cells that fills its page: no room to the right of either.
    TBitmap rowPage;
    makeWhitePage(rowPage, 2 * cell + 20, 1400);
    CanvasLogging logging;
    Q4NBDMixedArrayPrnWdg inCell, next;
    for (Q4NBDMixedArrayPrnWdg* w : {&inCell, &next}) {
        w->showSplayAngles = true;
        w->setBoSpeakerGroup(group);
        w->targetBitmap = &rowPage;
        w->measure();
        EXPECT_EQ(w->getWholeWidth(), own.getWidth());
        w->setLeft(w == &inCell ? 10 : 10 + cell);
        w->setTop(10);
        w->setWidth(cell);
        w->draw();
    }
    const std::string cut = inCell.printedRows()[0].label;
    const std::string ellipsis = "\xE2\x80\xA6";
    ASSERT_GT(cut.size(), ellipsis.size());
    EXPECT_EQ(cut.substr(cut.size() - ellipsis.size()), ellipsis);
    EXPECT_EQ(name.rfind(cut.substr(0, cut.size() - ellipsis.size()), 0), 0u) << cut;
    for (const PrintingWdgBase::WdgVar& row : inCell.printedRows()) {
        EXPECT_LE(c.TextWidth("Pl") + c.TextWidth(row.label), cell - gap) << row.label;
        if (!row.value.empty()) {
            EXPECT_LE(c.TextWidth(" PlZ position:  ") + c.TextWidth(row.value), cell - gap) << row.value;
        }
    }
    int pages = 0;
    for (const std::shared_ptr<const CanvasLog>& log : logging.logs()) {
        if (log->width == rowPage.Width() && log->height == rowPage.Height()) {
            ++pages;
            EXPECT_EQ(textLayoutFaults(*log), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(pages, 1);
}

// The block's sizes in page pixels for known text heights, the line fractions truncated and the
// list's lines added; a rounding instead of truncation or the list one line off moves every block
// below it on the page. Where a fifth of a line is fewer pixels than the rows' offset and as much again
// below them (lines under 20 pixels), the block is that much higher, and with its list as high as the
// list's lines from their own offset and that room again: at 9-pixel lines (150 dpi) the fraction left
// the last row on the frame of the block below.
TEST_F(SpeakerBlock, HeightsAndListTopForKnownTextHeights)
{
    struct Case {
        const char* groupClass;
        int th;
        bool threeD;
        int cabinets; // with the list; 0: without
        int height;
        int listTop; // below the block's top; 0: no list
    };
    const std::vector<Case> cases = {
        {"Q4NCSpeakerArray", 36, true, 0, 511, 0},    {"Q4NBSpeakerArray", 36, false, 0, 403, 0},
        {"Q4NCSpeakerArray", 36, true, 12, 979, 506}, {"Q4NCSpeakerArray", 16, true, 0, 228, 0},
        {"Q4NBSpeakerArray", 16, false, 0, 180, 0},   {"Q4NBSpeakerArray", 16, true, 6, 342, 226},
        {"Q4NCSpeakerArray", 13, false, 0, 147, 0},   {"Q4NCDStack", 13, true, 0, 186, 0},
        {"Q4NBStack", 13, false, 5, 227, 145},        {"Q4NBStack", 13, true, 5, 266, 184},
        {"Q4NCSpeakerArray", 9, true, 12, 249, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.groupClass) + " " + std::to_string(c.th) + (c.threeD ? " 3D " : " 2D ") +
                     std::to_string(c.cabinets));
        venue->newProject(!c.threeD);
        emptyVenue();
        SpeakerGroup* group = add(c.groupClass);
        ASSERT_NE(group, nullptr);
        if (c.cabinets > 0)
            setRuns(*group, c.cabinets);
        ASSERT_TRUE(c.cabinets == 0 || group->cabinetsSize() == c.cabinets);
        TBitmap page;
        makeWhitePage(page, 900, 1400);
        ASSERT_TRUE(fontOfHeight(page, c.th));
        std::unique_ptr<SpeakerBlockPrnWdg> w = blockFor(c.groupClass);
        ASSERT_NE(w, nullptr);
        w->showSplayAngles = c.cabinets > 0;
        w->setBoSpeakerGroup(group);
        w->targetBitmap = &page;
        w->measure();
        EXPECT_EQ(w->getHeight(), c.height);
        w->setTop(50);
        w->draw();
        if (c.listTop > 0) {
            EXPECT_EQ(w->list().yWdg2Canv(0), 50 + c.listTop);
        }
    }
}

} // namespace
