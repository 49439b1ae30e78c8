#include <hardcopy/SplayAngleListWdgs.h>

#include "support/GroupPrintVenue.h"

#include <basetools/SiToImperialConst.h>
#include <canvas/TBitmap.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NDCabinet.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

struct ListClass {
    const char* groupClass;
    std::function<std::unique_ptr<SplayAngleListWdg>()> make;
    const char* firstLabel;
};

template <class List>
std::function<std::unique_ptr<SplayAngleListWdg>()> maker()
{
    return [] { return std::make_unique<List>(); };
}

const std::vector<ListClass>& listClasses()
{
    static const std::vector<ListClass> rows = {
        {"Q4NCSpeakerArray", maker<Q4NCArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NMSpeakerArray", maker<Q4NMArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NSpeakerArray", maker<Q4NArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NDSpeakerArray", maker<Q4NDArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NMDSpeakerArray", maker<Q4NMDArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NCDSpeakerArray", maker<Q4NCDArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NBSpeakerArray", maker<Q4NBArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NMDMixedSpeakerArray", maker<Q4NMDMixedArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NDMixedSpeakerArray", maker<Q4NDMixedArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NCDMixedSpeakerArray", maker<Q4NCDMixedArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NBDMixedSpeakerArray", maker<Q4NBDMixedArraySplayAngleListWdg>(), "1+grid:"},
        {"Q4NStack", maker<Q4NStackSplayAngleListWdg>(), "1:"},
        {"Q4NMStack", maker<Q4NMStackSplayAngleListWdg>(), "1+grid:"},
        {"Q4NCStack", maker<Q4NCStackSplayAngleListWdg>(), "1+grid:"},
        {"Q4NMDStack", maker<Q4NMDStackSplayAngleListWdg>(), "1+grid:"},
        {"Q4NMDMixedStack", maker<Q4NMDMixedStackSplayAngleListWdg>(), "1+grid:"},
        {"Q4NCDMixedStack", maker<Q4NCDMixedStackSplayAngleListWdg>(), "1+grid:"},
        {"Q4NCDStack", maker<Q4NCDStackSplayAngleListWdg>(), "1+grid:"},
        {"Q4NBStack", maker<Q4NBStackSplayAngleListWdg>(), "1:"},
    };
    return rows;
}

// The labels a list of `group` should print, each as its cabinet gives it for its placement.
std::vector<std::string> cabinetLabels(SpeakerGroup& group)
{
    std::vector<std::string> labels;
    for (int i = 0; i < group.cabinetsSize(); ++i)
        labels.emplace_back(group.cabinetAt(i)->getSplayAngleLit(-1));
    return labels;
}

int lineHeight(TBitmap& page) { return page.Canvas->TextHeight(" PlZ position: 105 "); }

using SplayAngleList = GroupVenue;

// Every list class prints its group's cabinets in order, numbered from its own first label, with
// the height of one line more than cabinets, at the page point the block gives it; a list reading
// the wrong table, the wrong count or numbering the first stack line "1+grid:" shows here.
TEST_F(SplayAngleList, EveryClassPrintsOneNumberedLinePerCabinetAtItsPlace)
{
    ASSERT_EQ(listClasses().size(), groupClasses().size());
    for (const ListClass& c : listClasses()) {
        SCOPED_TRACE(c.groupClass);
        SpeakerGroup* group = add(c.groupClass);
        ASSERT_NE(group, nullptr);
        const std::vector<std::string> labels = cabinetLabels(*group);
        const int n = static_cast<int>(labels.size());
        ASSERT_GT(n, 0);

        std::unique_ptr<SplayAngleListWdg> list = c.make();
        list->setBoSpeakerGroup(group);
        EXPECT_EQ(list->rowsNo, n);
        EXPECT_EQ(list->angleTexts, labels);

        TBitmap page, expected;
        makeWhitePage(page, 600, 900);
        makeWhitePage(expected, 600, 900);
        list->targetBitmap = &page;
        list->measure();
        EXPECT_EQ(list->getHeight(), lineHeight(page) * (n + 1));
        EXPECT_EQ(list->getWidth(), page.Canvas->TextWidth(" Pl1+grid: 5.9"));
        list->setLeft(30);
        list->setTop(40);
        list->draw();

        ASSERT_EQ(static_cast<int>(list->printedRows().size()), n);
        EXPECT_EQ(list->printedTitle(), "Splay angles:");
        EXPECT_EQ(list->printedRows()[0].label, c.firstLabel);
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(list->printedRows()[static_cast<std::size_t>(i)].label, std::to_string(i + 1) + ":");

        TCanvas* e = expected.Canvas;
        const int pl = e->TextWidth("Pl");
        const int row = e->TextHeight(" Pl1+grid: ");
        e->TextOut(30 + pl, 42, "Splay angles:");
        for (int i = 0; i < n; ++i) {
            const auto& r = list->printedRows()[static_cast<std::size_t>(i)];
            e->TextOut(30 + 2 * pl, 42 + (i + 1) * row, r.label);
            e->TextOut(30 + pl + e->TextWidth(" Pl1+grid: "), 42 + (i + 1) * row, labels[static_cast<std::size_t>(i)]);
        }
        EXPECT_TRUE(samePixels(page, expected));

        // Drawing again rebuilds the same lines.
        list->draw();
        EXPECT_EQ(static_cast<int>(list->printedRows().size()), n);
        EXPECT_TRUE(samePixels(page, expected));
    }
}

// A flown array prints the labels of its cabinet table as stored, the Q4NB's nominal ones
// included, and the same in imperial units; a list converting or formatting the angle would print
// "4.27" or feet here.
TEST_F(SplayAngleList, FlownLabelsArePrintedAsTheTableStoresThem)
{
    struct Case {
        const char* groupClass;
        std::function<std::unique_ptr<SplayAngleListWdg>()> make;
        std::vector<int> indexes;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"Q4NCSpeakerArray", maker<Q4NCArraySplayAngleListWdg>(), {0, 3, 5, 7}, {"0", "3", "5", "7.5"}},
        {"Q4NBSpeakerArray", maker<Q4NBArraySplayAngleListWdg>(), {4, 3, 2, 0}, {"4.5", "3", "2", "0.5"}},
    };
    const bool si = SiToImperialConst::siUnits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupClass);
        auto* array = dynamic_cast<FlownSpeakerArray*>(add(c.groupClass));
        ASSERT_NE(array, nullptr);
        array->setCabinetsNo(static_cast<int>(c.indexes.size()));
        setIndexes(*array, c.indexes);
        for (bool units : {true, false}) {
            SiToImperialConst::siUnits = units;
            std::unique_ptr<SplayAngleListWdg> list = c.make();
            list->setBoSpeakerGroup(array);
            EXPECT_EQ(list->angleTexts, c.labels) << "SI " << units;
        }
    }
    SiToImperialConst::siUnits = si;
}

// A splay index read from a project file that lies outside the cabinet table prints an empty
// label; reading the row behind the table would print whatever memory follows it.
TEST_F(SplayAngleList, IndexOutsideTheTablePrintsNothing)
{
    auto* array = dynamic_cast<FlownSpeakerArray*>(add("Q4NCSpeakerArray"));
    ASSERT_NE(array, nullptr);
    array->setCabinetsNo(3);
    setIndexes(*array, {2, -1, 1000});
    Q4NCArraySplayAngleListWdg list;
    list.setBoSpeakerGroup(array);
    EXPECT_EQ(list.angleTexts, (std::vector<std::string>{"2", "", ""}));
}

// The bottom cabinet of a stack stands on the stack grid: its line shows that table's row, not
// the flown row of the same index ("-2.5" against "7.5" for a Q4NC at index 7).
TEST_F(SplayAngleList, BottomStackCabinetShowsItsStackGridLabel)
{
    auto* stack = dynamic_cast<GroundStack*>(add("Q4NCStack"));
    ASSERT_NE(stack, nullptr);
    const int n = stack->cabinetsSize();
    ASSERT_GE(n, 2);
    std::vector<int> indexes(static_cast<std::size_t>(n), 1);
    indexes.back() = 7;
    setIndexes(*stack, indexes);
    Q4NCStackSplayAngleListWdg list;
    list.setBoSpeakerGroup(stack);
    ASSERT_EQ(list.rowsNo, n);
    const std::string grid = Q4NCCabinet::StackGridSplayTable[7].label;
    ASSERT_NE(grid, std::string(Q4NCCabinet::SplayAngleTable[7].label));
    EXPECT_EQ(list.angleTexts.back(), grid);
    EXPECT_EQ(list.angleTexts.front(), Q4NCCabinet::StackSplayTable[1].label);
}

// A mixed array lists the main run and then its down cabinets, each labelled from its own cabinet
// class; taking the main type's table for the down cabinets prints wrong angles.
TEST_F(SplayAngleList, MixedArrayListsTheDownCabinetsLastFromTheirOwnTable)
{
    auto* array = dynamic_cast<Q4NBDMixedSpeakerArray*>(add("Q4NBDMixedSpeakerArray"));
    ASSERT_NE(array, nullptr);
    array->setCabinetsNo(3);
    array->setDownCabinetsNo(2);
    ASSERT_EQ(array->cabinetsSize(), 5);
    Q4NBDMixedArraySplayAngleListWdg list;
    list.setBoSpeakerGroup(array);
    ASSERT_EQ(list.rowsNo, 5);
    for (int i = 3; i < 5; ++i) {
        Cabinet* down = array->cabinetAt(i);
        EXPECT_EQ(down->getClassType(), "Q4NDCabinet");
        EXPECT_EQ(list.angleTexts[static_cast<std::size_t>(i)],
                  Q4NDCabinet::SplayAngleTable[static_cast<std::size_t>(down->getSplayAngleIndex())].label);
    }
}

// A list measured before binding counts twelve cabinets, and rebinding drops or appends lines; a
// list keeping stale lines of a larger group prints cabinets that are not there.
TEST_F(SplayAngleList, UnboundCountsTwelveAndRebindingShrinksAndGrows)
{
    TBitmap page;
    makeWhitePage(page, 600, 900);
    Q4NCArraySplayAngleListWdg list;
    list.targetBitmap = &page;
    list.measure();
    EXPECT_EQ(list.getHeight(), 13 * lineHeight(page));

    auto* array = dynamic_cast<FlownSpeakerArray*>(add("Q4NCSpeakerArray"));
    ASSERT_NE(array, nullptr);
    for (int n : {5, 2, 7}) {
        array->setCabinetsNo(n);
        list.setBoSpeakerGroup(array);
        list.measure();
        list.draw();
        EXPECT_EQ(list.rowsNo, n);
        EXPECT_EQ(static_cast<int>(list.angleTexts.size()), n);
        EXPECT_EQ(static_cast<int>(list.printedRows().size()), n);
        EXPECT_EQ(list.getHeight(), (n + 1) * lineHeight(page));
    }
}

} // namespace
