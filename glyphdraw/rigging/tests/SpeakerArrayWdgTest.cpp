/*
 * Checks how the speaker-array widgets mirror a group: which cabinet widgets they list, which grid
 * and lifting bar they show and where, and how the drawing is scaled into a rectangle. The usual
 * path is to add an array to the scene, set its rigging, bind it with setBoSpeakerArray and read
 * back the widget's lists and positions. A widget takes up a change in the array at the next
 * binding, so the tests bind again after each change. Template helpers run the same checks over
 * widget and array pairs, since the groups differ mainly in class names and offsets. The fit tests
 * call fitOutline directly and need no scene.
 */
#include "support/ArrayScene.h"

#include <glyphdraw/SpeakerArrayWdg.h>

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

#include <gtest/gtest.h>

#include <string>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using rig_test::ArrayScene;
using rig_test::Rigging;

// The class names of the cabinet widgets, in list order.
std::vector<std::string> widgetClasses(const ShapeBase::ChildrenListBase& list)
{
    std::vector<std::string> out;
    // The first cast that matches names the widget, so a class derived from one tested earlier in
    // the chain would be reported under its base's name. A new cabinet widget class needs its own
    // branch, placed before any base it has here; without one it comes out as "?" and fails the
    // comparison.
    for (ShapeBase* s : list) {
        if (dynamic_cast<Q4NMCabinetWdg*>(s) != nullptr)
            out.push_back("Q4NM");
        else if (dynamic_cast<Q4NMDCabinetWdg*>(s) != nullptr)
            out.push_back("Q4NMD");
        else if (dynamic_cast<Q4NCabinetWdg*>(s) != nullptr)
            out.push_back("Q4N");
        else if (dynamic_cast<Q4NDCabinetWdg*>(s) != nullptr)
            out.push_back("Q4ND");
        else if (dynamic_cast<Q4NCCabinetWdg*>(s) != nullptr)
            out.push_back("Q4NC");
        else if (dynamic_cast<Q4NCDCabinetWdg*>(s) != nullptr)
            out.push_back("Q4NCD");
        else if (dynamic_cast<Q4NBCabinetWdg*>(s) != nullptr)
            out.push_back("Q4NB");
        else
            out.push_back("?");
    }
    return out;
}

// Builds the expected class list of an array: the main run on top, then the down run. For example,
// ("Q4NM", 3, "Q4NMD", 2) gives three Q4NM followed by two Q4NMD, and a count of 0 leaves that run
// out. Counts must not be negative, because the cast to size_t would turn them into huge lengths.
std::vector<std::string> repeated(const std::string& main, int m, const std::string& down, int d)
{
    std::vector<std::string> out(static_cast<std::size_t>(m), main);
    out.insert(out.end(), static_cast<std::size_t>(d), down);
    return out;
}

// Every cabinet widget i shows cabinet i of the group.
template <class W, class A>
void expectBoundInOrder(W& w, A& a)
{
    // The loop runs over the widgets, not over the group's cabinets, so an empty or short list
    // passes. Callers therefore check the length or the class list first.
    const auto& list = w.cabinetList();
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(static_cast<Cabinet*>(static_cast<SectionedCabinetWdg*>(list[i])->getBoCabinet()),
                  a.cabinetAt(static_cast<int>(i)))
            << i;
}

// Fixture for tests that need real arrays; add and rig come from the scene. The helpers are
// templates because the concrete widget type W and array type A must be known when binding.
class SpeakerArrayWdgTest : public ArrayScene {
protected:
    // A mixed array's widgets follow its runs' classes at every binding: a widget reused across a
    // change of runs would keep the class of the cabinet it showed before.
    template <class W, class A>
    void checkMixedRuns(const char* cls, const char* main, const char* down)
    {
        SCOPED_TRACE(cls);
        A* a = add<A>(cls, 3, 2, 4.0);
        // A fatal assertion in a helper leaves only that helper, so the calling test still goes on
        // to its next class.
        ASSERT_NE(a, nullptr);
        W w;
        w.setBoSpeakerArray(a);
        EXPECT_EQ(widgetClasses(w.cabinetList()), repeated(main, 3, down, 2));
        expectBoundInOrder(w, *a);
        EXPECT_NEAR(w.getRotation(), 4.0, 1e-9);
        // The run lengths go from 3 + 2 to 4 + 1, so the total stays at 5 and only the cabinet at
        // index 3 changes class. A widget that compared totals alone would keep a down-class
        // widget there and fail the second class check.
        static_cast<FlownSpeakerArray*>(a)->setCabinetsNo(4);
        static_cast<SpeakerGroup*>(a)->setDownCabinetsNo(1);
        w.setBoSpeakerArray(a);
        EXPECT_EQ(widgetClasses(w.cabinetList()), repeated(main, 4, down, 1));
        expectBoundInOrder(w, *a);
    }

    // Single-cabinet mode keeps one widget of the main class on the top cabinet, unturned.
    template <class W, class A>
    void checkSingle(const char* cls, const char* main, int down)
    {
        SCOPED_TRACE(cls);
        A* a = add<A>(cls, 5, down, 7.0);
        ASSERT_NE(a, nullptr);
        W w;
        // The mode is set before the first binding because binding is what fills the cabinet list.
        w.singleCabinetMode = true;
        w.setBoSpeakerArray(a);
        // The second binding must leave one widget in the list, not append another.
        w.setBoSpeakerArray(a);
        EXPECT_EQ(widgetClasses(w.cabinetList()), std::vector<std::string>{main});
        expectBoundInOrder(w, *a);
        // The array was made with a tilt of 7 degrees, so a zero here shows that the mode ignores
        // the tilt and not that there was none.
        EXPECT_DOUBLE_EQ(w.getRotation(), 0.0);
    }
};

TEST_F(SpeakerArrayWdgTest, MixedArraysRecreateTheirCabinetWidgetsByEachCabinetsClass)
{
    checkMixedRuns<Q4NMDMixedSpeakerArrayWdg, Q4NMDMixedSpeakerArray>("Q4NMDMixedSpeakerArray", "Q4NM", "Q4NMD");
    checkMixedRuns<Q4NDMixedSpeakerArrayWdg, Q4NDMixedSpeakerArray>("Q4NDMixedSpeakerArray", "Q4N", "Q4ND");
    checkMixedRuns<Q4NCDMixedSpeakerArrayWdg, Q4NCDMixedSpeakerArray>("Q4NCDMixedSpeakerArray", "Q4NC", "Q4NCD");
    // The down run of this array is made of Q4ND cabinets, so the expected name does not follow
    // from the array's own.
    checkMixedRuns<Q4NBDMixedSpeakerArrayWdg, Q4NBDMixedSpeakerArray>("Q4NBDMixedSpeakerArray", "Q4NB", "Q4ND");
}

// A single-type array keeps the widgets it still needs, so a change of length rebinds them instead
// of rebuilding; guards against a rebuild that loses them or a shrink that keeps stale widgets.
TEST_F(SpeakerArrayWdgTest, SingleTypeArrayReusesItsFirstWidgetsAcrossLengthChanges)
{
    auto* a = add<Q4NCSpeakerArray>("Q4NCSpeakerArray", 8);
    ASSERT_NE(a, nullptr);
    Q4NCSpeakerArrayWdg w;
    w.setBoSpeakerArray(a);
    ASSERT_EQ(w.cabinetList().size(), 8u);
    // A copy of the pointers, taken before the list changes, so that identity can be compared
    // after the array shrinks and grows again.
    const std::vector<ShapeBase*> first(w.cabinetList().begin(), w.cabinetList().end());
    a->setCabinetsNo(6);
    w.setBoSpeakerArray(a);
    ASSERT_EQ(w.cabinetList().size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.cabinetList()[static_cast<std::size_t>(i)], first[static_cast<std::size_t>(i)]) << i;
    a->setCabinetsNo(8);
    w.setBoSpeakerArray(a);
    ASSERT_EQ(w.cabinetList().size(), 8u);
    // Only the first six are compared: the last two were dropped at length 6, and nothing is
    // promised about the widgets that take their places. Their class and binding are covered by
    // the two checks that follow.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.cabinetList()[static_cast<std::size_t>(i)], first[static_cast<std::size_t>(i)]) << i;
    expectBoundInOrder(w, *a);
    EXPECT_EQ(widgetClasses(w.cabinetList()), repeated("Q4NC", 8, "", 0));
}

TEST_F(SpeakerArrayWdgTest, SingleCabinetModeShowsTheTopCabinetOfTheMainClassUnturned)
{
    // The last argument is the length of the down run. Mixed arrays get 1, so that the single
    // widget could wrongly take the down class; single-type arrays get 0.
    checkSingle<Q4NSpeakerArrayWdg, Q4NSpeakerArray>("Q4NSpeakerArray", "Q4N", 0);
    checkSingle<Q4NCSpeakerArrayWdg, Q4NCSpeakerArray>("Q4NCSpeakerArray", "Q4NC", 0);
    checkSingle<Q4NMSpeakerArrayWdg, Q4NMSpeakerArray>("Q4NMSpeakerArray", "Q4NM", 0);
    checkSingle<Q4NDSpeakerArrayWdg, Q4NDSpeakerArray>("Q4NDSpeakerArray", "Q4ND", 0);
    checkSingle<Q4NMDSpeakerArrayWdg, Q4NMDSpeakerArray>("Q4NMDSpeakerArray", "Q4NMD", 0);
    checkSingle<Q4NCDSpeakerArrayWdg, Q4NCDSpeakerArray>("Q4NCDSpeakerArray", "Q4NCD", 0);
    checkSingle<Q4NBSpeakerArrayWdg, Q4NBSpeakerArray>("Q4NBSpeakerArray", "Q4NB", 0);
    checkSingle<Q4NMDMixedSpeakerArrayWdg, Q4NMDMixedSpeakerArray>("Q4NMDMixedSpeakerArray", "Q4NM", 1);
    checkSingle<Q4NDMixedSpeakerArrayWdg, Q4NDMixedSpeakerArray>("Q4NDMixedSpeakerArray", "Q4N", 1);
    checkSingle<Q4NCDMixedSpeakerArrayWdg, Q4NCDMixedSpeakerArray>("Q4NCDMixedSpeakerArray", "Q4NC", 1);
    checkSingle<Q4NBDMixedSpeakerArrayWdg, Q4NBDMixedSpeakerArray>("Q4NBDMixedSpeakerArray", "Q4NB", 1);
}

// What the rigging list of an M-group widget holds after a binding, by grid type and bar.
struct MCase {
    const char* what;
    // In order: grid type ('n' own, 'c' combination, 'l' low-cost frame), grid position ('f' or
    // 'r'), whether there is a lifting bar, bar position, number of pick points, and chosen hole
    // counted from 1, with -1 for none. Letters such as 'x' and 'z' stand for values the widget
    // does not know.
    Rigging rig;
    // 'g' own grid, 'b' own bar, 'C' combination grid, 'B' combination bar, 'l' light-weight bar.
    std::string shown;
    // Grid and bar values are compared only if shown names that part; in the other rows the zeros
    // are mere fillers.
    double gridX, gridY;
    bool gridFront;
    double barX, barY;
    bool barMirrored;
    // Hole indices counted from 0, so chosen hole 5 is expected as 4. With no hole chosen, -1
    // becomes -2 by the same subtraction. A secondPick of -1 is compared as it stands, while -2
    // there stands for the bar's last hole, which is what two pick points use together with hole
    // 0.
    int firstPick, secondPick;
};

// Turns the rigging list into a string with one letter per widget, recognised by address.
// Comparing strings checks content, order and duplicates at once: "bg" or "gbb" would not match
// "gb", and a foreign widget shows up as '?'.
template <class W>
std::string shownRigging(W& w)
{
    std::string out;
    for (ShapeBase* s : w.riggingList())
        out += s == &w.getGrid() ? 'g'
             : s == static_cast<ShapeBase*>(&w.getLiftingBar())      ? 'b'
             : s == &w.getCombinationGrid()                         ? 'C'
             : s == static_cast<ShapeBase*>(&w.getCombinationLiftingBar()) ? 'B'
             : s == &w.getLightWeightBar()                          ? 'l'
                                                                    : '?';
    return out;
}

template <class W, class A>
void checkMCases(ArrayScene& scene, const char* cls, double combinationY)
{
    SCOPED_TRACE(cls);
    // the combination grid's height is the member's own
    const std::vector<MCase> cases = {
        {"own grid front, bar rear, hole 5", {'n', 'f', true, 'r', 1, 5}, "gb", 0.015, 0.0035, true, -0.078, 0.0845,
         false, 4, -1},
        {"own grid rear, bar rear", {'n', 'r', true, 'r', 1, 3}, "gb", 0.2, 0.0035, false, 0.107, 0.0845, false, 2, -1},
        {"own grid front, bar front", {'n', 'f', true, 'f', 1, 2}, "gb", 0.015, 0.0035, true, -0.607, 0.0845, true, 1,
         -1},
        {"own grid rear, bar front, two points", {'n', 'r', true, 'f', 2, 5}, "gb", 0.2, 0.0035, false, -0.422,
         0.0845, true, 0, -2},
        {"combination grid rear, bar front", {'c', 'r', true, 'f', 1, 5}, "CB", 0.2, combinationY, false, -0.622,
         0.1045, true, 4, -1},
        {"combination grid front, bar rear", {'c', 'f', true, 'r', 1, 1}, "CB", 0.015, combinationY, true, -0.103,
         0.1045, false, 0, -1},
        {"combination grid rear, bar rear", {'c', 'r', true, 'r', 1, 1}, "CB", 0.2, combinationY, false, 0.082, 0.1045,
         false, 0, -1},
        {"combination grid front, bar front", {'c', 'f', true, 'f', 1, 1}, "CB", 0.015, combinationY, true, -0.807,
         0.1045, true, 0, -1},
        {"no hole chosen marks none", {'n', 'f', true, 'r', 1, -1}, "gb", 0.015, 0.0035, true, -0.078, 0.0845, false,
         -2, -1},
        {"no lifting bar", {'n', 'f', false, 'r', 1, 5}, "g", 0.015, 0.0035, true, 0, 0, false, 0, 0},
        {"bar at an unknown position", {'n', 'f', true, 'x', 1, 5}, "g", 0.015, 0.0035, true, 0, 0, false, 0, 0},
        {"grid at an unknown position", {'n', 'x', true, 'r', 1, 5}, "", 0, 0, false, 0, 0, false, 0, 0},
        {"low-cost frame", {'l', 'f', true, 'r', 2, 5}, "l", 0, 0, false, 0, 0, false, 0, 0},
        {"unknown grid type", {'z', 'f', true, 'r', 1, 5}, "", 0, 0, false, 0, 0, false, 0, 0},
    };
    A* a = scene.add<A>(cls, 3, 1);
    ASSERT_NE(a, nullptr);
    // One widget through every case, and a fresh one per case: a binding shows only what the
    // group's state asks, whatever came before.
    W reused;
    for (const MCase& c : cases) {
        SCOPED_TRACE(c.what);
        ArrayScene::rig(*a, c.rig);
        W fresh;
        // The reused widget still carries the previous row's rigging, so it catches leftovers; the
        // fresh one catches results that depend on an earlier binding.
        for (W* w : {&reused, &fresh}) {
            w->setBoSpeakerArray(a);
            // Fatal, since the lookups below choose the grid and bar from c.shown and would
            // otherwise measure parts that are not displayed. A mismatch also ends the remaining
            // rows for this class.
            ASSERT_EQ(shownRigging(*w), c.shown);
            // Stays null for rows that show no grid, among them the low-cost frame, and the
            // position checks are then skipped.
            ShapeBase* grid = c.shown.find('g') != std::string::npos ? static_cast<ShapeBase*>(&w->getGrid())
                            : c.shown.find('C') != std::string::npos ? &w->getCombinationGrid()
                                                                     : nullptr;
            ArrayLiftingBarWdg* bar = c.shown.find('b') != std::string::npos ? static_cast<ArrayLiftingBarWdg*>(&w->getLiftingBar())
                                    : c.shown.find('B') != std::string::npos ? &w->getCombinationLiftingBar()
                                                                             : nullptr;
            if (grid != nullptr) {
                EXPECT_DOUBLE_EQ(grid->getX(), c.gridX);
                EXPECT_DOUBLE_EQ(grid->getY(), c.gridY);
                EXPECT_EQ(static_cast<HolePairArrayGridWdg*>(grid)->isFrontMountedCabinet(), c.gridFront);
            }
            if (bar != nullptr) {
                EXPECT_DOUBLE_EQ(bar->getX(), c.barX);
                EXPECT_DOUBLE_EQ(bar->getY(), c.barY);
                EXPECT_EQ(bar->isFrontMounted(), c.barMirrored);
                EXPECT_EQ(bar->getFirstPickHole(), c.firstPick);
                // The last hole is asked of the bar itself, because the own and the combination
                // bar need not have the same number of holes.
                if (c.secondPick == -2)
                    EXPECT_EQ(bar->getSecondPickHole(), bar->holeCount() - 1);
                else
                    EXPECT_EQ(bar->getSecondPickHole(), c.secondPick);
            }
        }
    }
}

TEST_F(SpeakerArrayWdgTest, MGroupRiggingFollowsGridTypeGridPositionAndBar)
{
    // The last argument is the expected y of the combination grid. The mixed array expects the
    // value of its main class, Q4NM, and not that of Q4NMD.
    checkMCases<Q4NMSpeakerArrayWdg, Q4NMSpeakerArray>(*this, "Q4NMSpeakerArray", 0.024);
    checkMCases<Q4NMDSpeakerArrayWdg, Q4NMDSpeakerArray>(*this, "Q4NMDSpeakerArray", 0.01875);
    checkMCases<Q4NMDMixedSpeakerArrayWdg, Q4NMDMixedSpeakerArray>(*this, "Q4NMDMixedSpeakerArray", 0.024);
}

// The low-cost frame marks the chosen hole (numbered from 1) on one pick point, both ends on two.
TEST_F(SpeakerArrayWdgTest, LowCostFrameMarksTheChosenHoleOrBothEnds)
{
    auto* a = add<Q4NMSpeakerArray>("Q4NMSpeakerArray", 3);
    ASSERT_NE(a, nullptr);
    Q4NMSpeakerArrayWdg w;
    // Reads the marks of w at the time of the call, so it has to be called again after each
    // binding. The indices come out in ascending order, which the comparisons with literal lists
    // rely on.
    const auto used = [&] {
        std::vector<int> out;
        for (int i = 0; i < LightWeightBarWdg::holeCount; ++i)
            if (w.getLightWeightBar().hole(i).used)
                out.push_back(i);
        return out;
    };
    rig(*a, {'l', 'f', true, 'r', 1, 7});
    w.setBoSpeakerArray(a);
    const std::vector<int> one = used();
    EXPECT_EQ(one.size(), 1u);
    // Hole 7 is still set in the rigging, yet with two pick points it must be ignored.
    rig(*a, {'l', 'f', true, 'r', 2, 7});
    w.setBoSpeakerArray(a);
    EXPECT_EQ(used(), (std::vector<int>{0, LightWeightBarWdg::holeCount - 1}));
    // what setUsedSuspensionHole(7) marks on its own
    LightWeightBarWdg alone;
    // A separate bar supplies the expected index, so the test ties the binding to
    // setUsedSuspensionHole without fixing how that method maps hole numbers to indices.
    alone.setUsedSuspensionHole(7);
    std::vector<int> expected;
    for (int i = 0; i < LightWeightBarWdg::holeCount; ++i)
        if (alone.hole(i).used)
            expected.push_back(i);
    EXPECT_EQ(one, expected);
}

// C-group members never read the grid type; their grid and bar offsets are their own table.
template <class W, class A>
void checkCGroup(ArrayScene& scene, const char* cls)
{
    SCOPED_TRACE(cls);
    struct CCase {
        Rigging rig;
        bool barShown;
        double gridX, barX;
        bool gridFront, mirrored;
    };
    // The first three rows change the grid type and must still show the own grid. As in the M
    // group, the bar keeps its distance from the grid: 0.103 for a rear bar (-0.00304 - 0.103 =
    // -0.10604) and 0.807 for a front one. In the last row the unknown grid position drops the bar
    // although one is asked for, while the grid stays in the list at x 0.
    const std::vector<CCase> cases = {
        {{'n', 'f', true, 'r', 1, 3}, true, -0.00304, -0.10604, true, false},
        {{'c', 'f', true, 'r', 1, 3}, true, -0.00304, -0.10604, true, false},
        {{'l', 'r', true, 'r', 1, 3}, true, 0.24696, 0.14396, false, false},
        {{'n', 'f', true, 'f', 1, 3}, true, -0.00304, -0.81004, true, true},
        {{'n', 'r', true, 'f', 1, 3}, true, 0.24696, -0.56004, false, true},
        {{'n', 'f', false, 'r', 1, 3}, false, -0.00304, 0, true, false},
        {{'n', 'x', true, 'r', 1, 3}, false, 0.0, 0, true, false},
    };
    A* a = scene.add<A>(cls, 3, 1);
    ASSERT_NE(a, nullptr);
    for (const CCase& c : cases) {
        // Each row needs a new widget: with an unknown position the mounting flag is left as it
        // was, so a reused widget would carry over the flag of the row before.
        W w;
        ArrayScene::rig(*a, c.rig);
        w.setBoSpeakerArray(a);
        // Fatal, because the checks below index entries 0 and 1 of this list.
        ASSERT_EQ(w.riggingList().size(), c.barShown ? 2u : 1u);
        EXPECT_EQ(w.riggingList()[0], &w.getGrid());
        EXPECT_DOUBLE_EQ(w.getGrid().getX(), c.gridX);
        EXPECT_DOUBLE_EQ(w.getGrid().getY(), 0.004);
        // an unknown position keeps the setting a new grid starts with
        EXPECT_EQ(w.getGrid().isFrontMountedCabinet(), c.gridFront);
        if (c.barShown) {
            EXPECT_EQ(w.riggingList()[1], static_cast<ShapeBase*>(&w.getLiftingBar()));
            EXPECT_DOUBLE_EQ(w.getLiftingBar().getX(), c.barX);
            EXPECT_DOUBLE_EQ(w.getLiftingBar().getY(), 0.105);
            EXPECT_EQ(w.getLiftingBar().isFrontMounted(), c.mirrored);
            // Every row chooses hole 3, which is index 2.
            EXPECT_EQ(w.getLiftingBar().getFirstPickHole(), 2);
        }
    }
}

TEST_F(SpeakerArrayWdgTest, CGroupShowsItsGridWhateverTheGridTypeAndPlacesTheBarByItsTable)
{
    checkCGroup<Q4NCSpeakerArrayWdg, Q4NCSpeakerArray>(*this, "Q4NCSpeakerArray");
    checkCGroup<Q4NCDSpeakerArrayWdg, Q4NCDSpeakerArray>(*this, "Q4NCDSpeakerArray");
    checkCGroup<Q4NCDMixedSpeakerArrayWdg, Q4NCDMixedSpeakerArray>(*this, "Q4NCDMixedSpeakerArray");
}

template <class W, class A>
void checkPlain(ArrayScene& scene, const char* cls)
{
    SCOPED_TRACE(cls);
    A* a = scene.add<A>(cls, 3, 1);
    ASSERT_NE(a, nullptr);
    W w;
    // The grid is in the list from construction on, before any binding.
    ASSERT_EQ(w.riggingList().size(), 1u);
    ArrayScene::rig(*a, {'n', 'r', true, 'r', 1, 3});
    w.setBoSpeakerArray(a);
    EXPECT_DOUBLE_EQ(w.getGrid().getX(), 0.2401);
    EXPECT_DOUBLE_EQ(w.getGrid().getY(), 0.0095);
    EXPECT_FALSE(w.getGrid().isFrontMountedCabinet());
    // The order of the three bindings matters. After the rear position, an unknown one must put x
    // back to 0 but leave the flag false; the front position then has the same x of 0, so only the
    // flag tells the two apart.
    ArrayScene::rig(*a, {'n', 'x', true, 'r', 1, 3});
    w.setBoSpeakerArray(a);
    EXPECT_DOUBLE_EQ(w.getGrid().getX(), 0.0);
    EXPECT_FALSE(w.getGrid().isFrontMountedCabinet());
    ArrayScene::rig(*a, {'c', 'f', true, 'r', 1, 3});
    w.setBoSpeakerArray(a);
    EXPECT_DOUBLE_EQ(w.getGrid().getX(), 0.0);
    EXPECT_TRUE(w.getGrid().isFrontMountedCabinet());
    // Each rigging above asked for a lifting bar, and the last one for a combination grid as well;
    // this group shows neither.
    ASSERT_EQ(w.riggingList().size(), 1u);
    EXPECT_EQ(w.riggingList()[0], &w.getGrid());
}

TEST_F(SpeakerArrayWdgTest, PlainGroupPlacesItsOnlyGridByGridPosition)
{
    checkPlain<Q4NSpeakerArrayWdg, Q4NSpeakerArray>(*this, "Q4NSpeakerArray");
    checkPlain<Q4NDSpeakerArrayWdg, Q4NDSpeakerArray>(*this, "Q4NDSpeakerArray");
    checkPlain<Q4NBSpeakerArrayWdg, Q4NBSpeakerArray>(*this, "Q4NBSpeakerArray");
    checkPlain<Q4NDMixedSpeakerArrayWdg, Q4NDMixedSpeakerArray>(*this, "Q4NDMixedSpeakerArray");
    checkPlain<Q4NBDMixedSpeakerArrayWdg, Q4NBDMixedSpeakerArray>(*this, "Q4NBDMixedSpeakerArray");
}

// The fit in both branches (taller outline centred, wider one 5 % from the left), the tie going to
// the taller branch, and the bounds the side view copies to its ruler.
TEST(SpeakerArrayFit, FitsTheOutlineWithATenPercentMarginInEitherBranch)
{
    // Rectangle in pixels, outline in the array's units, then the expected scale, position and
    // bounds. The bounds are the rectangle mapped back to local units.
    struct FitCase {
        int l, t, w, h;
        double minX, maxX, minZ, maxZ;
        double s, x, y, bMinX, bMaxX, bMinY, bMaxY;
    };
    // In the second row the outline is 4 wide, so s = 400 / 4.4 = 90.91, x = 20 + 2 * s = 201.82
    // and y = 5 % of 300 = 15. The bounds follow as minX = (0 - 201.82) / s = -2.22 and minY = (15
    // - 300) / s = -3.135. In the tie row both branches give the same scale, 363.64, and x
    // decides: 200 - 0.55 * s = 0 in the taller branch, against 20 in the wider one.
    const std::vector<FitCase> cases = {
        {0, 20, 800, 580, -1, 0, -3, 0, 580 / 3.3, 479.0909090909, 49, -2.7258620690, 1.8258620690, -3.135, 0.165},
        {0, 0, 400, 300, -2, 2, -1, 0, 400 / 4.4, 201.8181818182, 15, -2.22, 2.18, -3.135, 0.165},
        // exactly as tall as the rectangle's shape: the taller branch
        {0, 0, 400, 300, 0, 1, 0, 0.75, 300 / 0.825, 200 - 0.55 * 300 / 0.825, 0.75 * 300 / 0.825 + 15,
         -(200 - 0.55 * 300 / 0.825) / (300 / 0.825), -(200 - 0.55 * 300 / 0.825) / (300 / 0.825) + 400 / (300 / 0.825),
         (0.75 * 300 / 0.825 + 15) / (300 / 0.825) - 300 / (300 / 0.825), (0.75 * 300 / 0.825 + 15) / (300 / 0.825)},
    };
    for (const FitCase& c : cases) {
        Q4NCSpeakerArrayWdg w;
        rigging_widgets::fitOutline(w, c.l, c.t, c.w, c.h, c.minX, c.maxX, c.minZ, c.maxZ);
        double sx = 0, sy = 0;
        w.getScaling(sx, sy);
        EXPECT_NEAR(sx, c.s, 1e-6);
        // The vertical scale is negative because z points up while pixel rows count downwards; for
        // the same reason minY comes from the bottom edge of the rectangle.
        EXPECT_NEAR(sy, -c.s, 1e-6);
        EXPECT_NEAR(w.getX(), c.x, 1e-6);
        EXPECT_NEAR(w.getY(), c.y, 1e-6);
        EXPECT_NEAR(w.getBounds().minX, c.bMinX, 1e-6);
        EXPECT_NEAR(w.getBounds().maxX, c.bMaxX, 1e-6);
        EXPECT_NEAR(w.getBounds().minY, c.bMinY, 1e-6);
        EXPECT_NEAR(w.getBounds().maxY, c.bMaxY, 1e-6);
    }
}

// Degenerate rectangles or outlines leave the placement alone instead of dividing by zero.
TEST(SpeakerArrayFit, DegenerateRectangleOrOutlineLeavesThePlacementAlone)
{
    struct Bad {
        int w, h;
        double minX, maxX, minZ, maxZ;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Zero and negative sizes are not the only bad input: an infinite width would give a scale of
    // 0, and NaN makes every ordered comparison false, so a guard written only as "size <= 0"
    // would let it through.
    const std::vector<Bad> cases = {{0, 100, -1, 0, -1, 0},  {100, 0, -1, 0, -1, 0},   {100, 100, 0, 0, -1, 0},
                                    {100, 100, -1, 0, 0, 0}, {100, 100, -inf, 0, -1, 0}, {-5, 100, -1, 0, -1, 0},
                                    {100, 100, std::nan(""), 0, -1, 0}};
    for (const Bad& c : cases) {
        Q4NMSpeakerArrayWdg w;
        // Values other than 0 tell an untouched placement from one that was reset.
        w.setX(3);
        w.setY(4);
        rigging_widgets::fitOutline(w, 0, 0, c.w, c.h, c.minX, c.maxX, c.minZ, c.maxZ);
        double sx = 0, sy = 0;
        w.getScaling(sx, sy);
        EXPECT_EQ(w.getX(), 3);
        EXPECT_EQ(w.getY(), 4);
        EXPECT_EQ(sx, 1);
        EXPECT_EQ(sy, 1);
    }
}

// calculateScaling fits what the bound array reports as its local outline, and before any binding
// it does nothing.
TEST_F(SpeakerArrayWdgTest, CalculateScalingFitsTheBoundArraysOutline)
{
    Q4NMDMixedSpeakerArrayWdg w;
    // No array is bound yet, so there is no outline to read and x must keep its initial 0.
    w.calculateScaling(0, 20, 800, 580);
    EXPECT_EQ(w.getX(), 0);
    auto* a = add<Q4NMDMixedSpeakerArray>("Q4NMDMixedSpeakerArray", 6, 2, 3.0);
    ASSERT_NE(a, nullptr);
    w.setBoSpeakerArray(a);
    w.calculateScaling(0, 20, 800, 580);
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    a->getLocalSpkBoundaries(minX, maxX, minY, maxY, minZ, maxZ);
    Q4NMDMixedSpeakerArrayWdg expected;
    // The outline is measured by x and z; the y extent reported by the array takes no part in the
    // fit.
    rigging_widgets::fitOutline(expected, 0, 20, 800, 580, minX, maxX, minZ, maxZ);
    EXPECT_DOUBLE_EQ(w.getX(), expected.getX());
    EXPECT_DOUBLE_EQ(w.getY(), expected.getY());
    // With the rectangle's left edge at 0 this bound is -x / scale, so together with the equal x
    // it also shows that the scales agree.
    EXPECT_DOUBLE_EQ(w.getBounds().minX, expected.getBounds().minX);
    // the tilt set by the binding is kept
    EXPECT_NEAR(w.getRotation(), 3.0, 1e-9);
}

// A null array clears what an earlier binding showed, and the widget still draws without it.
TEST_F(SpeakerArrayWdgTest, NullArrayShowsNoCabinetsAndNoBar)
{
    auto* a = add<Q4NMSpeakerArray>("Q4NMSpeakerArray", 4);
    ASSERT_NE(a, nullptr);
    rig(*a, {'n', 'f', true, 'r', 1, 3});
    Q4NMSpeakerArrayWdg m;
    m.setBoSpeakerArray(a);
    // Confirms that grid and bar were really shown, so the empty lists below are the work of the
    // null binding.
    ASSERT_EQ(m.riggingList().size(), 2u);
    m.setBoSpeakerArray(nullptr);
    EXPECT_TRUE(m.cabinetList().empty());
    EXPECT_TRUE(m.riggingList().empty());
    m.calculateScaling(0, 0, 100, 100);
    // No context was set, so this call is about layout coping without an array and not about
    // painted output.
    m.draw();

    Q4NCSpeakerArrayWdg c;
    c.setBoSpeakerArray(nullptr);
    EXPECT_TRUE(c.cabinetList().empty());
    // Unlike the M-group widget, whose rigging list ends up empty, this one keeps its grid with no
    // array bound.
    EXPECT_EQ(c.riggingList().size(), 1u);
    c.draw();
}

} // namespace
