#include "support/ArrayScene.h"

#include <glyphdraw/StackWdg.h>

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using rig_test::ArrayScene;
using rig_test::Rigging;

class StackWdgTest : public ArrayScene {};

// Binds a widget of its own class to a stack: the one binding operation each class has.
template <class W, class S>
void bindTo(W& w, S* s)
{
    if constexpr (requires { w.setBoStack(s); })
        w.setBoStack(s);
    else
        w.setBoSpeakerArray(s);
}

// Whole-stack mode keeps the widgets it has and only adds or removes the difference; every one is
// bound again to the cabinet of its index and the widget turns by the tilt.
TEST_F(StackWdgTest, SingleTypeStackReusesItsFirstWidgetsAndTurnsByTheTilt)
{
    auto* six = add<Q4NMStack>("Q4NMStack", 6, 0, 2.0);
    auto* four = add<Q4NMStack>("Q4NMStack", 4, 0, -3.0);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(four, nullptr);
    ASSERT_EQ(six->cabinetsSize(), 6);
    ASSERT_EQ(four->cabinetsSize(), 4);
    Q4NMStackWdg w;
    w.setBoStack(six);
    ASSERT_EQ(w.cabinetList().size(), 6u);
    EXPECT_NEAR(w.getRotation(), 2.0, 1e-9);
    const std::vector<ShapeBase*> first(w.cabinetList().begin(), w.cabinetList().begin() + 4);
    w.setBoStack(four);
    ASSERT_EQ(w.cabinetList().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w.cabinetList()[i], first[i]) << i;
        auto* c = dynamic_cast<Q4NMCabinetWdg*>(w.cabinetList()[i]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(static_cast<Cabinet*>(c->getBoCabinet()), four->cabinetAt(static_cast<int>(i)));
    }
    EXPECT_NEAR(w.getRotation(), -3.0, 1e-9);
    EXPECT_EQ(w.getBoStack(), four);
}

// A mixed stack's widgets are made again by each cabinet's class at every binding: main cabinets
// first, the down cabinet at the bottom. The Q4NM/Q4NMD stack is never turned.
TEST_F(StackWdgTest, MixedStacksMakeTheirWidgetsByEachCabinetsClass)
{
    auto* q4nmd = add<Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1, 4.0);
    auto* q4ncd = add<Q4NCDMixedStack>("Q4NCDMixedStack", 2, 1, 4.0);
    ASSERT_NE(q4nmd, nullptr);
    ASSERT_NE(q4ncd, nullptr);
    ASSERT_EQ(q4nmd->cabinetsSize(), 4);
    ASSERT_EQ(q4ncd->cabinetsSize(), 3);
    Q4NMDMixedStackWdg m;
    m.setBoSpeakerArray(q4nmd);
    m.setBoSpeakerArray(q4nmd);
    ASSERT_EQ(m.cabinetList().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ShapeBase* c = m.cabinetList()[static_cast<std::size_t>(i)];
        EXPECT_EQ(typeid(*c), i < 3 ? typeid(Q4NMCabinetWdg) : typeid(Q4NMDCabinetWdg)) << i;
        EXPECT_EQ(static_cast<Cabinet*>(static_cast<SectionedCabinetWdg*>(c)->getBoCabinet()), q4nmd->cabinetAt(i));
    }
    EXPECT_EQ(m.getRotation(), 0.0);

    Q4NCDMixedStackWdg c;
    c.setBoSpeakerArray(q4ncd);
    ASSERT_EQ(c.cabinetList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ShapeBase* w = c.cabinetList()[static_cast<std::size_t>(i)];
        EXPECT_EQ(typeid(*w), i < 2 ? typeid(Q4NCCabinetWdg) : typeid(Q4NCDCabinetWdg)) << i;
    }
    EXPECT_NEAR(c.getRotation(), 4.0, 1e-9);
}

// One member's single-cabinet mode: the class of its one widget.
struct SingleCase {
    const char* name;
    std::function<void(ArrayScene&)> check;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

// The grid views show the cabinet that stands on the grid, upright whatever the tilt, with one
// widget of the member's single-cabinet class (a mixed stack's down type).
template <class W, class S, class Expected>
SingleCase single(const char* cls, int main, int down)
{
    return {cls, [=](ArrayScene& scene) {
                auto* s = scene.add<S>(cls, main, down, 5.0);
                ASSERT_NE(s, nullptr);
                W w;
                w.singleCabinetMode = true;
                bindTo(w, s);
                bindTo(w, s);
                ASSERT_EQ(w.cabinetList().size(), 1u);
                ShapeBase* c = w.cabinetList()[0];
                EXPECT_EQ(typeid(*c), typeid(Expected));
                EXPECT_EQ(static_cast<Cabinet*>(static_cast<SectionedCabinetWdg*>(c)->getBoCabinet()),
                          s->cabinetAt(s->cabinetsSize() - 1));
                EXPECT_EQ(w.getRotation(), 0.0);
            }};
}

class SingleCabinetMode : public ArrayScene, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleCabinetMode, ShowsTheBottomCabinetUpright) { GetParam().check(*this); }

INSTANTIATE_TEST_SUITE_P(
    Members, SingleCabinetMode,
    ::testing::Values(single<Q4NStackWdg, Q4NStack, Q4NCabinetWdg>("Q4NStack", 5, 0),
                      single<Q4NMStackWdg, Q4NMStack, Q4NMCabinetWdg>("Q4NMStack", 3, 0),
                      single<Q4NCStackWdg, Q4NCStack, Q4NCCabinetWdg>("Q4NCStack", 3, 0),
                      single<Q4NMDStackWdg, Q4NMDStack, Q4NMDCabinetWdg>("Q4NMDStack", 2, 0),
                      single<Q4NMDMixedStackWdg, Q4NMDMixedStack, Q4NMDCabinetWdg>("Q4NMDMixedStack", 3, 1),
                      single<Q4NCDStackWdg, Q4NCDStack, Q4NCDCabinetWdg>("Q4NCDStack", 3, 0),
                      single<Q4NCDMixedStackWdg, Q4NCDMixedStack, Q4NCDCabinetWdg>("Q4NCDMixedStack", 2, 1),
                      single<Q4NBStackWdg, Q4NBStack, Q4NBCabinetWdg>("Q4NBStack", 4, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// The one widget of single-cabinet mode follows the stack: grown by a cabinet, the same widget
// shows the new bottom cabinet.
TEST_F(StackWdgTest, SingleCabinetModeFollowsTheNewBottomCabinet)
{
    auto* s = add<Q4NStack>("Q4NStack", 5);
    ASSERT_NE(s, nullptr);
    Q4NStackWdg w;
    w.singleCabinetMode = true;
    w.setBoStack(s);
    ASSERT_EQ(w.cabinetList().size(), 1u);
    auto* widget = static_cast<Q4NCabinetWdg*>(w.cabinetList()[0]);
    EXPECT_EQ(static_cast<Cabinet*>(widget->getBoCabinet()), s->cabinetAt(4));
    s->setCabinetsNo(6);
    ASSERT_EQ(s->cabinetsSize(), 6);
    w.setBoStack(s);
    ASSERT_EQ(w.cabinetList().size(), 1u);
    EXPECT_EQ(w.cabinetList()[0], widget);
    EXPECT_EQ(static_cast<Cabinet*>(widget->getBoCabinet()), s->cabinetAt(5));
}

// What one binding shows of the grid.
enum class Shown { stackGrid, combinationGrid, none };

struct GridShown {
    double widgetX;
    Shown grid;
    double gridX, gridY;
    bool frontMounted;
};

struct Placement {
    GridShown shown;
    // The topple region the stack grid holds, and the stack's own.
    double front, rear, stackFront, stackRear;
};

template <class W, class S>
Placement place(ArrayScene& scene, const char* cls, int main, int down, Rigging before, Rigging now)
{
    auto* s = scene.add<S>(cls, main, down);
    EXPECT_NE(s, nullptr);
    Placement p{};
    if (s == nullptr)
        return p;
    W w;
    ArrayScene::rig(*s, before);
    bindTo(w, s);
    ArrayScene::rig(*s, now);
    bindTo(w, s);
    p.shown.widgetX = w.getX();
    p.shown.grid = Shown::none;
    ShapeBase* grid = nullptr;
    bool front = false;
    for (ShapeBase* g : w.gridList()) {
        grid = g;
        if (g == &w.getStackGrid()) {
            p.shown.grid = Shown::stackGrid;
            front = w.getStackGrid().isFrontMountedCabinet();
        } else if (auto* c = dynamic_cast<CombinationArrayGridWdg*>(g)) {
            p.shown.grid = Shown::combinationGrid;
            front = c->isFrontMountedCabinet();
        }
    }
    EXPECT_LE(w.gridList().size(), 1u);
    if (grid != nullptr) {
        p.shown.gridX = grid->getX();
        p.shown.gridY = grid->getY();
        p.shown.frontMounted = front;
    }
    p.front = w.getStackGrid().getFrontLimit();
    p.rear = w.getStackGrid().getRearLimit();
    s->getHorizontalSafetyRegion(p.stackFront, p.stackRear);
    return p;
}

struct PlacementCase {
    const char* name;
    std::function<Placement(ArrayScene&, Rigging, Rigging)> place;
    Rigging before, now;
    GridShown expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class GridPlacement : public ArrayScene, public ::testing::WithParamInterface<PlacementCase> {};

// The grid of position 'r' lies further to the front than that of 'f' relative to the cabinets;
// a position that is neither keeps what the table says it keeps; every binding hands the grid
// the stack's topple region, shown or not.
TEST_P(GridPlacement, GridFollowsPositionAndTypeAndHoldsTheToppleRegion)
{
    const PlacementCase& c = GetParam();
    const Placement p = c.place(*this, c.before, c.now);
    const GridShown& e = c.expected;
    EXPECT_NEAR(p.shown.widgetX, e.widgetX, 1e-12);
    ASSERT_EQ(p.shown.grid, e.grid);
    if (e.grid != Shown::none) {
        EXPECT_NEAR(p.shown.gridX, e.gridX, 1e-12);
        EXPECT_NEAR(p.shown.gridY, e.gridY, 1e-12);
        EXPECT_EQ(p.shown.frontMounted, e.frontMounted);
    }
    EXPECT_EQ(p.front, p.stackFront);
    EXPECT_EQ(p.rear, p.stackRear);
}

template <class W, class S>
std::function<Placement(ArrayScene&, Rigging, Rigging)> placing(const char* cls, int main = 3, int down = 0)
{
    return [=](ArrayScene& scene, Rigging before, Rigging now) {
        return place<W, S>(scene, cls, main, down, before, now);
    };
}

constexpr Rigging nf{.gridType = 'n', .gridPosition = 'f'};
constexpr Rigging nr{.gridType = 'n', .gridPosition = 'r'};
constexpr Rigging nx{.gridType = 'n', .gridPosition = 'x'};
constexpr Rigging cf{.gridType = 'c', .gridPosition = 'f'};
constexpr Rigging cr{.gridType = 'c', .gridPosition = 'r'};
constexpr Rigging cx{.gridType = 'c', .gridPosition = 'x'};
constexpr Rigging lf{.gridType = 'l', .gridPosition = 'f'};

INSTANTIATE_TEST_SUITE_P(
    Cases, GridPlacement,
    ::testing::Values(
        PlacementCase{"Q4NFront", placing<Q4NStackWdg, Q4NStack>("Q4NStack"), nr, nf,
                      {0.0, Shown::stackGrid, 0.0, 0.0, true}},
        PlacementCase{"Q4NRear", placing<Q4NStackWdg, Q4NStack>("Q4NStack"), nf, nr,
                      {-0.2401, Shown::stackGrid, 0.2401, 0.0, false}},
        // Neither position: the grid at 0 keeps the mounting of the last binding, the widget its x.
        PlacementCase{"Q4NOther", placing<Q4NStackWdg, Q4NStack>("Q4NStack"), nr, nx,
                      {-0.2401, Shown::stackGrid, 0.0, 0.0, false}},
        PlacementCase{"Q4NBRear", placing<Q4NBStackWdg, Q4NBStack>("Q4NBStack"), nf, nr,
                      {-0.2401, Shown::stackGrid, 0.2401, 0.0, false}},
        PlacementCase{"Q4NMFront", placing<Q4NMStackWdg, Q4NMStack>("Q4NMStack"), nr, nf,
                      {0.0, Shown::stackGrid, 0.01, 0.0, true}},
        PlacementCase{"Q4NMRear", placing<Q4NMStackWdg, Q4NMStack>("Q4NMStack"), nf, nr,
                      {-0.19, Shown::stackGrid, 0.2, 0.0, false}},
        PlacementCase{"Q4NMOtherShowsNoGrid", placing<Q4NMStackWdg, Q4NMStack>("Q4NMStack"), nr, nx,
                      {-0.19, Shown::none, 0, 0, false}},
        // The grid type is not read by the single-grid members.
        PlacementCase{"Q4NCRearOnTypeC", placing<Q4NCStackWdg, Q4NCStack>("Q4NCStack"), nf, cr,
                      {-0.19, Shown::stackGrid, 0.2, 0.0, false}},
        PlacementCase{"Q4NMDFront", placing<Q4NMDStackWdg, Q4NMDStack>("Q4NMDStack", 2), nr, nf,
                      {0.0, Shown::stackGrid, 0.01, 0.0, true}},
        PlacementCase{"Q4NCDFront", placing<Q4NCDStackWdg, Q4NCDStack>("Q4NCDStack"), nr, nf,
                      {0.0, Shown::stackGrid, -0.00304, 0.004, true}},
        PlacementCase{"Q4NCDRear", placing<Q4NCDStackWdg, Q4NCDStack>("Q4NCDStack"), nf, nr,
                      {0.0, Shown::stackGrid, 0.24696, 0.004, false}},
        PlacementCase{"Q4NCDOther", placing<Q4NCDStackWdg, Q4NCDStack>("Q4NCDStack"), nr, nx,
                      {0.0, Shown::stackGrid, 0.0, 0.004, false}},
        PlacementCase{"Q4NCDMixedRear", placing<Q4NCDMixedStackWdg, Q4NCDMixedStack>("Q4NCDMixedStack", 2, 1), nf,
                      nr, {0.0, Shown::stackGrid, 0.24696, 0.004, false}},
        PlacementCase{"Q4NMDMixedOwnGridRear",
                      placing<Q4NMDMixedStackWdg, Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1), cf, nr,
                      {-0.19, Shown::stackGrid, 0.2, 0.0, false}},
        PlacementCase{"Q4NMDMixedTypeNToC", placing<Q4NMDMixedStackWdg, Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1),
                      nf, cf, {0.0, Shown::combinationGrid, 0.015, 0.024, true}},
        // The widget's x on the KOVA grid is chosen by the position, whatever the binding before.
        PlacementCase{"Q4NMDMixedTypeCRear", placing<Q4NMDMixedStackWdg, Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1),
                      nr, cr, {-0.185, Shown::combinationGrid, 0.2, 0.024, false}},
        PlacementCase{"Q4NMDMixedTypeCFrontAfterRear",
                      placing<Q4NMDMixedStackWdg, Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1), nr, cf,
                      {0.0, Shown::combinationGrid, 0.015, 0.024, true}},
        PlacementCase{"Q4NMDMixedTypeCOther", placing<Q4NMDMixedStackWdg, Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1),
                      cr, cx, {0.0, Shown::none, 0, 0, false}},
        // Another grid type shows no grid; the stack grid still takes the topple region.
        PlacementCase{"Q4NMDMixedOtherType", placing<Q4NMDMixedStackWdg, Q4NMDMixedStack>("Q4NMDMixedStack", 3, 1),
                      nr, lf, {-0.19, Shown::none, 0, 0, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each binding passes the region the stack reports at that moment: a new horizontal force shows at
// the next binding, not before.
TEST_F(StackWdgTest, ToppleRegionFollowsTheForceAtTheNextBinding)
{
    auto* s = add<Q4NBStack>("Q4NBStack", 4);
    ASSERT_NE(s, nullptr);
    s->setHorizontalForce(100);
    Q4NBStackWdg w;
    w.setBoStack(s);
    double front = 0, rear = 0;
    s->getHorizontalSafetyRegion(front, rear);
    EXPECT_EQ(w.getStackGrid().getFrontLimit(), front);
    s->setHorizontalForce(400);
    EXPECT_EQ(w.getStackGrid().getFrontLimit(), front);
    w.setBoStack(s);
    double front2 = 0, rear2 = 0;
    s->getHorizontalSafetyRegion(front2, rear2);
    EXPECT_LT(front2, front);
    EXPECT_EQ(w.getStackGrid().getFrontLimit(), front2);
    EXPECT_EQ(w.getStackGrid().getRearLimit(), rear2);
}

// The fit is the arrays' one over the stack's own side outline.
TEST_F(StackWdgTest, CalculateScalingFitsTheBoundStacksOutline)
{
    auto* s = add<Q4NCDStack>("Q4NCDStack", 4, 0, 3.0);
    ASSERT_NE(s, nullptr);
    Q4NCDStackWdg w;
    w.calculateScaling(0, 20, 400, 300);
    EXPECT_EQ(w.getX(), 0.0);
    w.setBoSpeakerArray(s);
    w.calculateScaling(0, 20, 400, 300);
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    s->getLocalSpkBoundaries(minX, maxX, minY, maxY, minZ, maxZ);
    ASSERT_GT(maxZ - minZ, 0.0);
    Q4NCDStackWdg expected;
    rigging_widgets::fitOutline(expected, 0, 20, 400, 300, minX, maxX, minZ, maxZ);
    double sx = 0, sy = 0, ex = 0, ey = 0;
    w.getScaling(sx, sy);
    expected.getScaling(ex, ey);
    EXPECT_DOUBLE_EQ(w.getX(), expected.getX());
    EXPECT_DOUBLE_EQ(w.getY(), expected.getY());
    EXPECT_DOUBLE_EQ(sx, ex);
    EXPECT_DOUBLE_EQ(sy, -ex);
    EXPECT_DOUBLE_EQ(w.getBounds().minX, expected.getBounds().minX);
    EXPECT_DOUBLE_EQ(w.getBounds().maxY, expected.getBounds().maxY);
}

// Bound to no stack a widget keeps no cabinet widget of an earlier one; a stack without cabinets
// (constructed, never initialised) gives no cabinet to show in either mode, and nothing fails.
TEST_F(StackWdgTest, NoStackOrNoCabinetsShowsNoCabinets)
{
    auto* s = add<Q4NMStack>("Q4NMStack", 3);
    ASSERT_NE(s, nullptr);
    Q4NMStackWdg m;
    m.setBoStack(s);
    ASSERT_EQ(m.gridList().size(), 1u);
    m.setBoStack(nullptr);
    EXPECT_TRUE(m.cabinetList().empty());
    EXPECT_TRUE(m.gridList().empty());
    m.calculateScaling(0, 0, 100, 100);

    Q4NStackWdg n;
    n.setBoStack(nullptr);
    EXPECT_EQ(n.gridList().size(), 1u);

    Q4NMDMixedStackWdg mixed;
    mixed.setBoSpeakerArray(nullptr);
    EXPECT_TRUE(mixed.gridList().empty());

    Q4NStack bare;
    ASSERT_EQ(bare.cabinetsSize(), 0);
    for (bool single : {false, true}) {
        Q4NStackWdg w;
        w.singleCabinetMode = single;
        w.setBoStack(&bare);
        w.calculateScaling(0, 0, 100, 100);
        EXPECT_EQ(w.getX(), 0.0);
        if (single) {
            ASSERT_EQ(w.cabinetList().size(), 1u);
            EXPECT_EQ(static_cast<Q4NCabinetWdg*>(w.cabinetList()[0])->getBoCabinet(), nullptr);
        } else {
            EXPECT_TRUE(w.cabinetList().empty());
        }
    }
}

} // namespace
