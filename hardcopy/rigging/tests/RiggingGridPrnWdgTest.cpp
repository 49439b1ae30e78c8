#include <hardcopy/RiggingGridPrnWdgs.h>

#include <GroupPrintVenue.h>

#include <canvas/TBitmap.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/NumVal2Str.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

const std::vector<std::string> fullLabels = {"Grid type:",       "Cabinet pos.:", "Lift. bar pos.:",
                                             "Pick points no.:", "Nearest hole:", "Actual angle:"};

struct GridBlockClass {
    const std::string& viewTarget;
    RiggingGridSpecPrnWdgBase* (*create)();
    bool fullForm;
};

template <class W>
GridBlockClass gridRow(bool fullForm)
{
    return {W::getViewTarget(), W::create, fullForm};
}

const std::vector<GridBlockClass>& gridClasses()
{
    static const std::vector<GridBlockClass> rows = {
        gridRow<Q4NCArrayRiggingGridPrnWdg>(true),       gridRow<Q4NMArrayRiggingGridPrnWdg>(true),
        gridRow<Q4NMDArrayRiggingGridPrnWdg>(true),      gridRow<Q4NMDMixedArrayRiggingGridPrnWdg>(true),
        gridRow<Q4NCDArrayRiggingGridPrnWdg>(true),      gridRow<Q4NCDMixedArrayRiggingGridPrnWdg>(true),
        gridRow<Q4NMStackRiggingGridPrnWdg>(true),       gridRow<Q4NCStackRiggingGridPrnWdg>(true),
        gridRow<Q4NMDStackRiggingGridPrnWdg>(true),      gridRow<Q4NMDMixedStackRiggingGridPrnWdg>(true),
        gridRow<Q4NCDStackRiggingGridPrnWdg>(true),      gridRow<Q4NCDMixedStackRiggingGridPrnWdg>(true),
        gridRow<Q4NArrayRiggingGridPrnWdg>(false),       gridRow<Q4NDArrayRiggingGridPrnWdg>(false),
        gridRow<Q4NDMixedArrayRiggingGridPrnWdg>(false), gridRow<Q4NStackRiggingGridPrnWdg>(false),
        gridRow<Q4NBArrayRiggingGridPrnWdg>(false),      gridRow<Q4NBDMixedArrayRiggingGridPrnWdg>(false),
        gridRow<Q4NBStackRiggingGridPrnWdg>(false),
    };
    return rows;
}

std::unique_ptr<RiggingGridBlockPrnWdg> gridBlockFor(const std::string& groupClass)
{
    for (const GridBlockClass& b : gridClasses())
        if (b.viewTarget == groupClass)
            return std::unique_ptr<RiggingGridBlockPrnWdg>(dynamic_cast<RiggingGridBlockPrnWdg*>(b.create()));
    return nullptr;
}

class RiggingGridBlock : public GroupVenue {
protected:
    // The rows the block of the group's class prints for it, bound, measured and drawn on a page.
    std::vector<PrintingWdgBase::WdgVar> printedFor(SpeakerGroup* group)
    {
        std::unique_ptr<RiggingGridBlockPrnWdg> w = gridBlockFor(group->getClassType());
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        w->setBoSpeakerGroup(group);
        w->targetBitmap = &page;
        w->measure();
        w->draw();
        EXPECT_EQ(w->printedTitle(), "Grid:");
        return w->printedRows();
    }
    std::vector<std::string> values(SpeakerGroup* group)
    {
        std::vector<std::string> out;
        for (const auto& row : printedFor(group))
            out.push_back(row.value);
        return out;
    }
    void SetUp() override
    {
        GroupVenue::SetUp();
        makeWhitePage(page, 900, 600);
    }
    TBitmap page;
};

SpeakerArray& rigged(SpeakerGroup* g, char grid, char position, bool bar, char barPosition = 'r', int pickPoints = 1)
{
    auto& a = dynamic_cast<SpeakerArray&>(*g);
    a.gridType = grid;
    a.gridPosition = position;
    a.usingLiftingBar = bar;
    a.liftingBarPosition = barPosition;
    a.liftingBarPickPointsNo = pickPoints;
    return a;
}

// The Q4NC array on its lifting bar: one pick point gives the hole the calculation chose and its
// angle; two pick points give no hole ("---" twice) while the pick points still print.
TEST_F(RiggingGridBlock, LiftingBarHoleAndAngleFromTheCalculation)
{
    SpeakerGroup* g = add("Q4NCSpeakerArray");
    ASSERT_NE(g, nullptr);
    SpeakerArray& a = rigged(g, 'n', 'r', true, 'f', 1);
    a.calculateSaftyLavel();
    ASSERT_GE(a.nearestHole, 0) << "the calculation finds a hole on one pick point";
    EXPECT_EQ(values(g), (std::vector<std::string>{"Q4NC grid", "rear", "front", NumVal2Str::convInt2Str(1),
                                                   NumVal2Str::convInt2Str(a.nearestHole),
                                                   NumVal2Str::convAng2Str(a.getActualAngle())}));
    std::vector<std::string> labels;
    for (const auto& row : printedFor(g))
        labels.push_back(row.label);
    EXPECT_EQ(labels, fullLabels);

    rigged(g, 'n', 'r', true, 'f', 2);
    a.calculateSaftyLavel();
    ASSERT_EQ(a.nearestHole, -1);
    EXPECT_EQ(values(g), (std::vector<std::string>{"Q4NC grid", "rear", "front", NumVal2Str::convInt2Str(2), "---",
                                                   "---"}));
}

// What each class prints of codes set on its group: the grid type words by class (code 'l' only
// on the three arrays that know it, an empty type elsewhere), the bar rows from the model or
// "---", and the hole with its angle whenever it is not negative (0 included). A row taken from
// the wrong class's rule prints a stack's bar it does not have or hides a low-cost grid.
TEST_F(RiggingGridBlock, ValuesByClassAndCode)
{
    struct Case {
        const char* name;
        const char* groupClass;
        std::function<void(SpeakerArray&)> set;
        std::vector<std::string> expected;
    };
    const std::string zero = NumVal2Str::convInt2Str(0);
    const std::string zeroDeg = NumVal2Str::convAng2Str(0.0);
    const std::string deg = NumVal2Str::convAng2Str(3.25);
    const auto holeAt = [](int hole, double angle) {
        return [=](SpeakerArray& a) {
            a.nearestHole = hole;
            a.actualAngle = angle;
        };
    };
    const std::vector<Case> cases = {
        {"NoBarOnQ4NC", "Q4NCSpeakerArray",
         [&](SpeakerArray& a) {
             rigged(&a, 'c', 'f', false);
             holeAt(-1, 0.0)(a);
         },
         {"Combination grid", "front", "---", "---", "---", "---"}},
        {"HoleZeroIsPrinted", "Q4NCDSpeakerArray",
         [&](SpeakerArray& a) {
             rigged(&a, 'n', 'f', true, 'r', 1);
             holeAt(0, 3.25)(a);
         },
         {"Q4NC grid", "front", "rear", NumVal2Str::convInt2Str(1), zero, deg}},
        {"LowCostOnQ4NM", "Q4NMSpeakerArray",
         [&](SpeakerArray& a) {
             rigged(&a, 'l', 'r', false);
             holeAt(4, 3.25)(a);
         },
         {"Low cost grid", "rear", "---", "---", NumVal2Str::convInt2Str(4), deg}},
        {"LowCostOnQ4NMD", "Q4NMDSpeakerArray", [&](SpeakerArray& a) { rigged(&a, 'l', 'f', false); },
         {"Low cost grid", "front", "---", "---", zero, zeroDeg}},
        {"LowCostOnQ4NMDMixed", "Q4NMDMixedSpeakerArray", [&](SpeakerArray& a) { rigged(&a, 'l', 'f', false); },
         {"Low cost grid", "front", "---", "---", zero, zeroDeg}},
        {"LowCostUnknownToQ4NCDMixed", "Q4NCDMixedSpeakerArray", [&](SpeakerArray& a) { rigged(&a, 'l', 'f', false); },
         {"", "front", "---", "---", zero, zeroDeg}},
        {"OwnGridOfQ4NCDMixed", "Q4NCDMixedSpeakerArray", [&](SpeakerArray& a) { rigged(&a, 'n', 'f', false); },
         {"Q4NCDMixed grid", "front", "---", "---", zero, zeroDeg}},
        {"OwnGridOfQ4NMDMixed", "Q4NMDMixedSpeakerArray", [&](SpeakerArray& a) { rigged(&a, 'n', 'r', false); },
         {"Q4NMDMixed grid", "rear", "---", "---", zero, zeroDeg}},
        {"LowCostOnStackIsEmpty", "Q4NMStack", [&](SpeakerArray& a) { rigged(&a, 'l', 'f', false); },
         {"", "front", "---", "---", zero, zeroDeg}},
        {"Q4NMStackIgnoresBar", "Q4NMStack", [&](SpeakerArray& a) { rigged(&a, 'n', 'f', true, 'f', 2); },
         {"Q4NM grid", "front", "---", "---", zero, zeroDeg}},
        {"Q4NMDStackIgnoresBar", "Q4NMDStack", [&](SpeakerArray& a) { rigged(&a, 'n', 'f', true, 'f', 2); },
         {"Q4NMD grid", "front", "---", "---", zero, zeroDeg}},
        {"Q4NMDMixedStackIgnoresBar", "Q4NMDMixedStack",
         [&](SpeakerArray& a) { rigged(&a, 'c', 'r', true, 'f', 2); },
         {"Combination grid", "rear", "---", "---", zero, zeroDeg}},
        {"Q4NCStackBarFromModel", "Q4NCStack", [&](SpeakerArray& a) { rigged(&a, 'n', 'f', true, 'r', 2); },
         {"Q4NC grid", "front", "rear", NumVal2Str::convInt2Str(2), zero, zeroDeg}},
        // Left open by the design: these two have no bar rows of their own and read "---" as the
        // other stacks without a bar do, not blanks.
        {"Q4NCDStackBarRows", "Q4NCDStack", [&](SpeakerArray& a) { rigged(&a, 'n', 'f', true, 'r', 2); },
         {"Q4NC grid", "front", "---", "---", zero, zeroDeg}},
        {"Q4NCDMixedStackBarRows", "Q4NCDMixedStack", [&](SpeakerArray& a) { rigged(&a, 'n', 'r', true, 'r', 1); },
         {"Q4NCDMixed grid", "rear", "---", "---", zero, zeroDeg}},
        {"UnknownPositionLeavesItEmpty", "Q4NCSpeakerArray", [&](SpeakerArray& a) { rigged(&a, 'x', 'm', true, 'm', 1); },
         {"", "", "", NumVal2Str::convInt2Str(1), zero, zeroDeg}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpeakerGroup* g = add(c.groupClass);
        ASSERT_NE(g, nullptr);
        auto& a = dynamic_cast<SpeakerArray&>(*g);
        // As a stack reports it; the cases that need another hole set it.
        a.nearestHole = 0;
        a.actualAngle = 0.0;
        c.set(a);
        EXPECT_EQ(values(g), c.expected);
    }
}

// The words another reader (the host's rigging report) takes for a group's codes are the rows the
// page prints for it, for every class, with the page's "---" given as no word: a copy of the decoding
// would drift from the page, and a reader left to decode "---" would print it as a word.
TEST_F(RiggingGridBlock, SharedWordsAreThePrintedRows)
{
    bool sawNotApplicable = false;
    for (const GridBlockClass& b : gridClasses()) {
        SCOPED_TRACE(b.viewTarget);
        SpeakerGroup* g = add(b.viewTarget);
        ASSERT_NE(g, nullptr);
        rigged(g, 'c', 'r', true, 'f', 2);
        RiggingGridWords w;
        ASSERT_TRUE(riggingGridWords(*g, w));
        EXPECT_EQ(w.fullForm, b.fullForm);
        const std::vector<std::string> shared =
            w.fullForm ? std::vector<std::string>{w.gridType, w.gridPosition, w.liftingBarPosition, w.pickPointsNo,
                                                  w.nearestHole, w.actualAngle}
                       : std::vector<std::string>{w.gridPosition};
        std::vector<std::string> printed = values(g);
        for (std::string& row : printed)
            if (row == "---") {
                sawNotApplicable = true;
                row.clear();
            }
        EXPECT_EQ(shared, printed);
    }
    EXPECT_TRUE(sawNotApplicable);
}

// Every stack's model reports hole 0 at angle 0: the full-form stacks print both.
TEST_F(RiggingGridBlock, StacksPrintHoleZeroAndItsAngle)
{
    for (const char* stack :
         {"Q4NMStack", "Q4NCStack", "Q4NMDStack", "Q4NMDMixedStack", "Q4NCDStack", "Q4NCDMixedStack"}) {
        SCOPED_TRACE(stack);
        SpeakerGroup* g = add(stack);
        ASSERT_NE(g, nullptr);
        const std::vector<std::string> v = values(g);
        ASSERT_EQ(v.size(), 6u);
        EXPECT_EQ(v[4], NumVal2Str::convInt2Str(0));
        EXPECT_EQ(v[5], NumVal2Str::convAng2Str(0.0));
    }
}

// The short form prints one row, the cabinets' place; another code leaves it empty.
TEST_F(RiggingGridBlock, ShortFormPrintsThePlaceOnly)
{
    struct Case {
        const char* groupClass;
        char position;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Q4NBSpeakerArray", 'f', "front"}, {"Q4NBSpeakerArray", 'r', "rear"}, {"Q4NSpeakerArray", 'r', "rear"},
        {"Q4NDMixedSpeakerArray", 'm', ""}, {"Q4NStack", 'f', "front"},        {"Q4NBStack", 'x', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.groupClass) + " " + c.position);
        SpeakerGroup* g = add(c.groupClass);
        ASSERT_NE(g, nullptr);
        dynamic_cast<SpeakerArray&>(*g).gridPosition = c.position;
        const std::vector<PrintingWdgBase::WdgVar> rows = printedFor(g);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].label, "Cabinet pos.:");
        EXPECT_EQ(rows[0].value, c.expected);
    }
}

// Heights are lines plus a fifth, truncated, for both forms, or where a fifth of a line is fewer pixels
// than the rows' offset and as much again below them (lines under 20 pixels), the lines and that room:
// the last row stood on the frame below at 150 dpi. The full form is as wide as
// " PlPick points no.: Combination grid ", the short one as " PlPick points no.: front".
TEST_F(RiggingGridBlock, SizesForKnownRowHeights)
{
    struct Case {
        const char* groupClass;
        int rowHeight;
        int height;
        const char* widthString;
    };
    const std::vector<Case> cases = {
        {"Q4NCSpeakerArray", 36, 259, " PlPick points no.: Combination grid "},
        {"Q4NCSpeakerArray", 13, 95, " PlPick points no.: Combination grid "},
        {"Q4NMDMixedStack", 10, 74, " PlPick points no.: Combination grid "},
        {"Q4NBSpeakerArray", 36, 79, " PlPick points no.: front"},
        {"Q4NBSpeakerArray", 13, 30, " PlPick points no.: front"},
        {"Q4NStack", 10, 24, " PlPick points no.: front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.groupClass) + " " + std::to_string(c.rowHeight));
        ASSERT_TRUE(fontOfHeight(page, c.rowHeight, {" PlZ position: "}));
        std::unique_ptr<RiggingGridBlockPrnWdg> w = gridBlockFor(c.groupClass);
        ASSERT_NE(w, nullptr);
        w->targetBitmap = &page;
        w->measure();
        EXPECT_EQ(w->getHeight(), c.height);
        EXPECT_EQ(w->getWidth(), page.Canvas->TextWidth(c.widthString));
    }
}

// A grid text wider than "Combination grid" ("Q4NMDMixed grid" in a wide face) would run past
// the block's frame and, in the page's right-hand column, off the page: the block grows to hold
// the values it prints, and keeps its own width where they fit.
TEST_F(RiggingGridBlock, WideEnoughForTheValuesItPrints)
{
    struct Case {
        const char* groupClass;
        char grid;
        const char* gridText;
    };
    const std::vector<Case> cases = {
        {"Q4NMDMixedSpeakerArray", 'n', "Q4NMDMixed grid"},
        {"Q4NCDMixedStack", 'n', "Q4NCDMixed grid"},
        {"Q4NCSpeakerArray", 'n', "Q4NC grid"},
        {"Q4NMSpeakerArray", 'c', "Combination grid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupClass);
        makeWhitePage(page, 900, 600);
        SpeakerGroup* g = add(c.groupClass);
        ASSERT_NE(g, nullptr);
        rigged(g, c.grid, 'f', false);
        std::unique_ptr<RiggingGridBlockPrnWdg> w = gridBlockFor(c.groupClass);
        ASSERT_NE(w, nullptr);
        w->setBoSpeakerGroup(g);
        w->targetBitmap = &page;
        w->measure();
        TCanvas& canvas = *page.Canvas;
        const int own = canvas.TextWidth(" PlPick points no.: Combination grid ");
        const int needed = canvas.TextWidth(" PlPick points no.: ") + canvas.TextWidth(std::string(c.gridText) + " ");
        EXPECT_EQ(w->getWidth(), std::max(own, needed));
        w->setLeft(10);
        w->setTop(20);
        w->draw();
        ASSERT_EQ(w->printedRows()[0].value, c.gridText);
        for (int y = 20; y < 20 + w->getHeight(); ++y)
            for (int x = 10 + w->getWidth() + 1; x < 900; ++x)
                ASSERT_EQ(pixelAt(page, x, y), clWhite) << "ink right of the frame at " << x << "," << y;
    }
}

// Unbound, a block prints its labels with empty values; drawing again rebuilds the rows rather
// than adding to them; the frame follows the column width the page sets, not the measured one.
TEST_F(RiggingGridBlock, UnboundRedrawnAndWidenedBlocks)
{
    for (const GridBlockClass& b : gridClasses()) {
        SCOPED_TRACE(b.viewTarget);
        std::unique_ptr<RiggingGridBlockPrnWdg> w(dynamic_cast<RiggingGridBlockPrnWdg*>(b.create()));
        makeWhitePage(page, 900, 600);
        w->targetBitmap = &page;
        w->measure();
        const int measured = w->getWidth();
        w->setWidth(measured + 40);
        w->setLeft(10);
        w->setTop(20);
        w->draw();
        w->draw();
        const auto& rows = w->printedRows();
        ASSERT_EQ(rows.size(), b.fullForm ? 6u : 1u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].label, b.fullForm ? fullLabels[i] : std::string("Cabinet pos.:"));
            EXPECT_EQ(rows[i].value, "");
        }
        const int mid = 20 + w->getHeight() / 2;
        EXPECT_EQ(pixelAt(page, 10 + measured + 40, mid), clBlack) << "the right edge at the column width";
        EXPECT_EQ(pixelAt(page, 10 + measured, mid), clWhite);
        EXPECT_EQ(pixelAt(page, 10, mid), clBlack);
    }
}

} // namespace
