#include <hardcopy/RiggingLoadsPrnWdgs.h>

#include <GroupPrintVenue.h>

#include <canvas/TBitmap.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/NumVal2Str.h>
#include <basetools/SiToImperialConst.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

struct LoadsBlockClass {
    const std::string& viewTarget;
    RiggingLoadsSpecPrnWdgBase* (*create)();
};

template <class W>
LoadsBlockClass loadsRow()
{
    return {W::getViewTarget(), W::create};
}

const std::vector<LoadsBlockClass>& loadsClasses()
{
    static const std::vector<LoadsBlockClass> rows = {
        loadsRow<Q4NArrayRiggingLoadsPrnWdg>(),        loadsRow<Q4NCArrayRiggingLoadsPrnWdg>(),
        loadsRow<Q4NMArrayRiggingLoadsPrnWdg>(),       loadsRow<Q4NDArrayRiggingLoadsPrnWdg>(),
        loadsRow<Q4NMDArrayRiggingLoadsPrnWdg>(),      loadsRow<Q4NMDMixedArrayRiggingLoadsPrnWdg>(),
        loadsRow<Q4NDMixedArrayRiggingLoadsPrnWdg>(),  loadsRow<Q4NCDArrayRiggingLoadsPrnWdg>(),
        loadsRow<Q4NCDMixedArrayRiggingLoadsPrnWdg>(), loadsRow<Q4NBArrayRiggingLoadsPrnWdg>(),
        loadsRow<Q4NBDMixedArrayRiggingLoadsPrnWdg>(), loadsRow<Q4NStackRiggingLoadsPrnWdg>(),
        loadsRow<Q4NMStackRiggingLoadsPrnWdg>(),       loadsRow<Q4NCStackRiggingLoadsPrnWdg>(),
        loadsRow<Q4NMDStackRiggingLoadsPrnWdg>(),      loadsRow<Q4NMDMixedStackRiggingLoadsPrnWdg>(),
        loadsRow<Q4NCDStackRiggingLoadsPrnWdg>(),      loadsRow<Q4NCDMixedStackRiggingLoadsPrnWdg>(),
        loadsRow<Q4NBStackRiggingLoadsPrnWdg>(),
    };
    return rows;
}

std::unique_ptr<RiggingLoadsBlockPrnWdg> loadsBlockFor(const std::string& groupClass)
{
    for (const LoadsBlockClass& b : loadsClasses())
        if (b.viewTarget == groupClass)
            return std::unique_ptr<RiggingLoadsBlockPrnWdg>(dynamic_cast<RiggingLoadsBlockPrnWdg*>(b.create()));
    return nullptr;
}

// The units flag for one scope.
class UnitsFlag {
public:
    explicit UnitsFlag(bool si) { SiToImperialConst::siUnits = si; }
    ~UnitsFlag() { SiToImperialConst::siUnits = kept; }

private:
    bool kept = SiToImperialConst::siUnits;
};

class RiggingLoadsBlock : public GroupVenue {
protected:
    std::vector<PrintingWdgBase::WdgVar> drawn(RiggingLoadsBlockPrnWdg& w)
    {
        w.targetBitmap = &page;
        w.measure();
        w.draw();
        EXPECT_EQ(w.printedTitle(), "Rigging loads");
        return w.printedRows();
    }
    std::vector<PrintingWdgBase::WdgVar> printedFor(SpeakerGroup* g)
    {
        std::unique_ptr<RiggingLoadsBlockPrnWdg> w = loadsBlockFor(g->getClassType());
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        w->setBoSpeakerGroup(g);
        return drawn(*w);
    }
    void SetUp() override
    {
        GroupVenue::SetUp();
        makeWhitePage(page, 900, 600);
    }
    TBitmap page;
};

// The verdict stands in the label column with no value: 1, 2, 3 name it, every other code (and
// an unbound block) is "Unknown".
TEST_F(RiggingLoadsBlock, VerdictByCode)
{
    struct Case {
        int code;
        const char* verdict;
    };
    const std::vector<Case> cases = {{1, "Safe"}, {2, "Warning"}, {3, "Unsafe"},
                                     {0, "Unknown"}, {4, "Unknown"}, {-1, "Unknown"}};
    for (const char* groupClass : {"Q4NCSpeakerArray", "Q4NBStack"}) {
        SpeakerGroup* g = add(groupClass);
        ASSERT_NE(g, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(groupClass) + " " + std::to_string(c.code));
            g->safetyLavel = c.code;
            const auto rows = printedFor(g);
            ASSERT_EQ(rows.size(), 5u);
            EXPECT_EQ(rows[0].label, c.verdict);
            EXPECT_EQ(rows[0].value, "");
        }
    }
    for (const LoadsBlockClass& b : loadsClasses()) {
        SCOPED_TRACE(b.viewTarget);
        std::unique_ptr<RiggingLoadsBlockPrnWdg> w(dynamic_cast<RiggingLoadsBlockPrnWdg*>(b.create()));
        EXPECT_EQ(w->safetyLevel, -1);
        const auto rows = drawn(*w);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].label, "Unknown");
        for (const auto& row : rows)
            EXPECT_EQ(row.value, "");
    }
}

// A flown array prints its grid's pick loads as the calculation left them, negative ones too
// (no clamping), then the centre of gravity and the mass of the class's own getter.
TEST_F(RiggingLoadsBlock, ArrayRowsFromTheCalculation)
{
    for (const char* groupClass : {"Q4NCSpeakerArray", "Q4NMDMixedSpeakerArray", "Q4NBDMixedSpeakerArray"}) {
        SCOPED_TRACE(groupClass);
        auto* a = dynamic_cast<SpeakerArray*>(add(groupClass));
        ASSERT_NE(a, nullptr);
        a->calculateSaftyLavel();
        EXPECT_GT(a->getArrayMass(), 0.0f);
        a->gridRearPickPointVal = -12.5f;
        const auto rows = printedFor(a);
        const std::vector<PrintingWdgBase::WdgVar> expected = {
            {rows[0].label, ""},
            {"Front pick load:", NumVal2Str::convWeight2Str(a->getGridFrontPickPointVal())},
            {"Rear pick load:", NumVal2Str::convWeight2Str(-12.5)},
            {"Center of gravity:", NumVal2Str::convDist2Str(a->getCOGXCoord())},
            {"Total mass:", NumVal2Str::convWeight2Str(a->getArrayMass())},
        };
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].label, expected[i].label) << i;
            EXPECT_EQ(rows[i].value, expected[i].value) << i;
        }
        EXPECT_EQ(rows[3].value.front() == '-', a->getCOGXCoord() < -0.005);
    }
}

// A stack prints its horizontal force as a force (newtons, or pounds-force in imperial units,
// never the weight conversion, which turns 100 N into 220.5), then the centre of gravity and the
// mass, and a blank fifth line.
TEST_F(RiggingLoadsBlock, StackRowsWithTheForceAsAForce)
{
    for (bool si : {true, false}) {
        UnitsFlag units(si);
        for (const char* groupClass : {"Q4NStack", "Q4NMDMixedStack", "Q4NCDMixedStack"}) {
            SCOPED_TRACE(std::string(groupClass) + (si ? " SI" : " imperial"));
            auto* s = dynamic_cast<GroundStack*>(add(groupClass));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->horizontalForce, 100);
            s->calculateSaftyLavel();
            auto rows = printedFor(s);
            ASSERT_EQ(rows.size(), 5u);
            EXPECT_TRUE(rows[0].label == "Safe" || rows[0].label == "Unsafe") << rows[0].label;
            EXPECT_EQ(rows[1].label, "Force");
            EXPECT_EQ(rows[1].value, si ? "100.0" : "22.5");
            EXPECT_EQ(rows[2].label, "Center of gravity:");
            EXPECT_EQ(rows[2].value, NumVal2Str::convDist2Str(s->getCOGXCoord()));
            EXPECT_EQ(rows[3].label, "Total mass:");
            EXPECT_EQ(rows[3].value, NumVal2Str::convWeight2Str(s->getArrayMass()));
            EXPECT_EQ(rows[4].label, "");
            EXPECT_EQ(rows[4].value, "");

            s->setHorizontalForce(250);
            rows = printedFor(s);
            EXPECT_EQ(rows[1].value, NumVal2Str::convForce2Str(250.0));
        }
    }
}

// Binding copies the results: changing and recalculating the array afterwards leaves the bound
// block as it was, while a new binding reads the new results. Drawing twice keeps five rows.
TEST_F(RiggingLoadsBlock, BindingTakesASnapshot)
{
    auto* a = dynamic_cast<FlownSpeakerArray*>(add("Q4NCSpeakerArray"));
    ASSERT_NE(a, nullptr);
    a->calculateSaftyLavel();
    Q4NCArrayRiggingLoadsPrnWdg w;
    w.setBoSpeakerGroup(a);
    const auto before = drawn(w);
    const std::string massBefore = NumVal2Str::convWeight2Str(a->getArrayMass());
    a->setCabinetsNo(a->cabinetsSize() + 4);
    a->calculateSaftyLavel();
    ASSERT_NE(NumVal2Str::convWeight2Str(a->getArrayMass()), massBefore);
    const auto after = drawn(w);
    ASSERT_EQ(after.size(), 5u);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << i;
    EXPECT_EQ(after[4].value, massBefore);
    EXPECT_EQ(printedFor(a)[4].value, NumVal2Str::convWeight2Str(a->getArrayMass()));
}

// 6.2 lines truncated for arrays and stacks alike, or the six lines with the rows' offset above and
// below them where a fifth of a line is less (lines under 20 pixels); as wide as
// " PlCenter of gravity: 1000.00 ".
TEST_F(RiggingLoadsBlock, SizesForKnownRowHeights)
{
    struct Case {
        const char* groupClass;
        int rowHeight;
        int height;
    };
    for (const Case& c : std::vector<Case>{{"Q4NCSpeakerArray", 36, 223},
                                           {"Q4NCSpeakerArray", 13, 82},
                                           {"Q4NBDMixedSpeakerArray", 10, 64},
                                           {"Q4NMStack", 13, 82},
                                           {"Q4NBStack", 10, 64}}) {
        SCOPED_TRACE(std::string(c.groupClass) + " " + std::to_string(c.rowHeight));
        ASSERT_TRUE(fontOfHeight(page, c.rowHeight, {" PlZ position: "}));
        std::unique_ptr<RiggingLoadsBlockPrnWdg> w = loadsBlockFor(c.groupClass);
        ASSERT_NE(w, nullptr);
        w->targetBitmap = &page;
        w->measure();
        EXPECT_EQ(w->getHeight(), c.height);
        EXPECT_EQ(w->getWidth(), page.Canvas->TextWidth(" PlCenter of gravity: 1000.00 "));
    }
}

// A load or mass wider than "1000.00" (a heavy array, a large negative pick load) would run past
// the frame and off the page's edge: the block grows to hold the values it prints.
TEST_F(RiggingLoadsBlock, WideEnoughForTheValuesItPrints)
{
    auto* a = dynamic_cast<SpeakerArray*>(add("Q4NCSpeakerArray"));
    ASSERT_NE(a, nullptr);
    a->calculateSaftyLavel();
    a->gridRearPickPointVal = -123456.5f;
    std::unique_ptr<RiggingLoadsBlockPrnWdg> w = loadsBlockFor("Q4NCSpeakerArray");
    ASSERT_NE(w, nullptr);
    w->setBoSpeakerGroup(a);
    const auto rows = drawn(*w);
    ASSERT_EQ(rows[2].value, NumVal2Str::convWeight2Str(-123456.5));
    TCanvas& canvas = *page.Canvas;
    EXPECT_EQ(w->getWidth(), canvas.TextWidth(" PlCenter of gravity: ") + canvas.TextWidth(rows[2].value + " "));
    EXPECT_GT(w->getWidth(), canvas.TextWidth(" PlCenter of gravity: 1000.00 "));
}

} // namespace
