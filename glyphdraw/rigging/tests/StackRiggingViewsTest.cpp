#include "support/ViewScene.h"

#include <glyphdraw/RiggingArrayViews.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/StackRiggingGridViews.h>
#include <glyphdraw/StackRiggingViews.h>

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using rig_test::ArrayScene;
using rig_test::Rigging;

constexpr TColor red = 0x0000FF;

TColor wood() { return ShapeBase::Context::toCanvasColor(1.0, 0.98, 0.94); }

// Ruler, grid, then the whole stack with its topple region.
template <class V>
void expectSideNames(const char* view, const char* target)
{
    rig_test::expectViewNames<RiggingArrayViewBase, V>(
        view, target, 3, false, [](V& v) { EXPECT_FALSE(v.widget.getStackGrid().detailMode); });
}

// The bottom cabinet alone, with its angle detail.
template <class V>
void expectGridNames(const char* view, const char* target)
{
    rig_test::expectViewNames<RiggingGridViewBase, V>(
        view, target, 1, true, [](V& v) { EXPECT_TRUE(v.widget.getStackGrid().detailMode); });
}

// The names are the keys the factory and its callers look the views up by.
TEST(StackRiggingViews, EveryViewCarriesItsOwnNamesAndModes)
{
    expectSideNames<Q4NRiggingStackView>("Q4NRiggingStackView", "Q4NStack");
    expectSideNames<Q4NMRiggingStackView>("Q4NMRiggingStackView", "Q4NMStack");
    expectSideNames<Q4NCRiggingStackView>("Q4NCRiggingStackView", "Q4NCStack");
    expectSideNames<Q4NMDRiggingStackView>("Q4NMDRiggingStackView", "Q4NMDStack");
    expectSideNames<Q4NMDMixedRiggingStackView>("Q4NMDMixedRiggingStackView", "Q4NMDMixedStack");
    expectSideNames<Q4NCDRiggingStackView>("Q4NCDRiggingStackView", "Q4NCDStack");
    expectSideNames<Q4NCDMixedStackRiggingArrayView>("Q4NCDMixedStackRiggingArrayView", "Q4NCDMixedStack");
    expectSideNames<Q4NBRiggingStackView>("Q4NBRiggingStackView", "Q4NBStack");

    expectGridNames<Q4NStackRiggingGridView>("Q4NStackRiggingGridView", "Q4NStack");
    expectGridNames<Q4NMStackRiggingGridView>("Q4NMStackRiggingGridView", "Q4NMStack");
    expectGridNames<Q4NCStackRiggingGridView>("Q4NCStackRiggingGridView", "Q4NCStack");
    expectGridNames<Q4NMDStackRiggingGridView>("Q4NMDStackRiggingGridView", "Q4NMDStack");
    expectGridNames<Q4NMDMixedStackRiggingGridView>("Q4NMDMixedStackRiggingGridView", "Q4NMDMixedStack");
    expectGridNames<Q4NCDStackRiggingGridView>("Q4NCDStackRiggingGridView", "Q4NCDStack");
    expectGridNames<Q4NCDMixedStackRiggingGridView>("Q4NCDMixedStackRiggingGridView", "Q4NCDMixedStack");
    expectGridNames<Q4NBStackRiggingGridView>("Q4NBStackRiggingGridView", "Q4NBStack");
}

class StackViewsTest : public rig_test::ViewScene {};

bool isToppleZone(const CanvasOp& op)
{
    return op.kind == CanvasOp::Polygon && op.penColor == red && op.brushColor == red;
}

TPoint centreOf(const CanvasOp& op)
{
    long x = 0, y = 0;
    for (const TPoint& p : op.points) {
        x += p.X;
        y += p.Y;
    }
    const long n = static_cast<long>(op.points.size());
    return TPoint(static_cast<int>(x / n), static_cast<int>(y / n));
}

// One stack type's side view, drawn for a stack of `cabinets` cabinets after its calculation.
struct SideCase {
    const char* name;
    std::function<ShapeBase*(ArrayScene&, int cabinets)> make;
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

template <class V, class S>
SideCase side(const char* cls, int down = 0)
{
    return {cls, [=](ArrayScene& scene, int cabinets) -> ShapeBase* {
                auto* s = scene.add<S>(cls, cabinets - down, down, 3.0);
                if (s == nullptr)
                    return nullptr;
                s->calculateSaftyLavel();
                auto* v = new V();
                v->setBoSpeakerGroup(s);
                return v;
            }};
}

class SidePictures : public StackViewsTest, public ::testing::WithParamInterface<SideCase> {};

// On the bitmap an N-cabinet stack shows N wood-coloured bodies, the red topple zones at the
// bottom under them and the red centre-of-gravity line from the ruler band down; no angle detail.
TEST_P(SidePictures, StackShowsItsCabinetsOverTheRedToppleZones)
{
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        std::unique_ptr<ShapeBase> view(GetParam().make(*this, n));
        ASSERT_NE(view, nullptr);
        view->setContext(&context);
        const std::vector<CanvasOp> ops = drawRecorded(*view);
        std::vector<CanvasOp> bodies, zones;
        int cogLines = 0;
        for (const CanvasOp& op : ops) {
            if (op.kind == CanvasOp::Polygon && op.brushColor == wood())
                bodies.push_back(op);
            if (isToppleZone(op))
                zones.push_back(op);
            cogLines += op.kind == CanvasOp::LineTo && op.penColor == red;
            EXPECT_EQ(op.text.find("degree"), std::string::npos) << describe(op);
        }
        ASSERT_EQ(static_cast<int>(bodies.size()), n);
        EXPECT_EQ(cogLines, 1);
        ASSERT_GE(zones.size(), 2u);
        // every body's middle pixel is wood; the zones lie below all of them
        int lowestBody = 0;
        for (const CanvasOp& b : bodies) {
            const TPoint c = centreOf(b);
            EXPECT_EQ(pixel(c.X, c.Y), wood()) << describe(b);
            lowestBody = std::max(lowestBody, c.Y);
        }
        int redZonePixels = 0;
        for (const CanvasOp& z : zones) {
            EXPECT_GT(centreOf(z).Y, lowestBody) << describe(z);
            int x0 = z.points[0].X, x1 = x0, y0 = z.points[0].Y, y1 = y0;
            for (const TPoint& p : z.points) {
                x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
                y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
            }
            for (int y = std::max(y0, 0); y <= std::min(y1, 599); ++y)
                for (int x = std::max(x0, 0); x <= std::min(x1, 799); ++x)
                    redZonePixels += pixel(x, y) == red;
        }
        EXPECT_GT(redZonePixels, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, SidePictures,
                         ::testing::Values(side<Q4NRiggingStackView, Q4NStack>("Q4NStack"),
                                           side<Q4NMRiggingStackView, Q4NMStack>("Q4NMStack"),
                                           side<Q4NCRiggingStackView, Q4NCStack>("Q4NCStack"),
                                           side<Q4NMDRiggingStackView, Q4NMDStack>("Q4NMDStack"),
                                           side<Q4NMDMixedRiggingStackView, Q4NMDMixedStack>("Q4NMDMixedStack", 1),
                                           side<Q4NCDRiggingStackView, Q4NCDStack>("Q4NCDStack"),
                                           side<Q4NCDMixedStackRiggingArrayView, Q4NCDMixedStack>("Q4NCDMixedStack",
                                                                                                 1),
                                           side<Q4NBRiggingStackView, Q4NBStack>("Q4NBStack")),
                         [](const auto& info) { return std::string(info.param.name); });

// A stack view has no layout of its own: with the same bitmap and outline it places ruler, grid
// and widget as an array view does, and its red line follows the stack's centre of gravity at
// every draw.
TEST_F(StackViewsTest, LayoutIsTheArrayViewsAndTheLineFollowsTheCentreOfGravity)
{
    auto* s = add<Q4NMStack>("Q4NMStack", 4, 0, 2.0);
    ASSERT_NE(s, nullptr);
    s->calculateSaftyLavel();
    Q4NMRiggingStackView view;
    view.setContext(&context);
    view.setBoSpeakerGroup(s);
    drawRecorded(view);
    const double r = view.topRuler.getMinConstraints().y;
    expectFitted(view.widget, *s, r, 2.0);
    double sx = 0, sy = 0, gx = 0, gy = 0, rx = 0, ry = 0;
    view.widget.getScaling(sx, sy);
    view.backgroundGrid.getScaling(gx, gy);
    view.topRuler.getScaling(rx, ry);
    EXPECT_DOUBLE_EQ(gx, sx);
    EXPECT_DOUBLE_EQ(gy, sy);
    EXPECT_DOUBLE_EQ(rx, sx);
    EXPECT_DOUBLE_EQ(ry, 1.0);
    EXPECT_EQ(view.backgroundGrid.getRotation(), 0.0);
    EXPECT_DOUBLE_EQ(view.backgroundGrid.getX(), view.widget.getX());
    EXPECT_DOUBLE_EQ(view.topRuler.getBounds().minX, view.widget.getBounds().minX);

    for (double cog : {s->getCOGXCoord(), -0.3, 0.1}) {
        s->cogXCoord = cog;
        std::vector<CanvasOp> lines;
        for (const CanvasOp& op : drawRecorded(view))
            if (op.kind == CanvasOp::LineTo && op.penColor == red)
                lines.push_back(op);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].points[0].X, view.widget.getX() + sx * cog, 1.0) << cog;
        EXPECT_NEAR(std::min(lines[0].points[0].Y, lines[0].points[1].Y), static_cast<int>(r), 1);
    }
}

// The side view of a stack shows its topple region and every cabinet, the grid view of the same
// stack the angle detail and the bottom cabinet; drawn in turn on two contexts neither changes
// the other's picture.
TEST_F(StackViewsTest, SideShowsToppleRegionGridViewTheDetailNeverBoth)
{
    auto* s = add<Q4NStack>("Q4NStack", 4);
    ASSERT_NE(s, nullptr);
    s->calculateSaftyLavel();
    ShapeBase::Context second;
    second.init();
    second.bitmap->SetSize(600, 500);
    second.clear();
    Q4NRiggingStackView sideView;
    Q4NStackRiggingGridView gridView;
    sideView.setContext(&context);
    gridView.setContext(&second);
    sideView.setBoSpeakerGroup(s);
    gridView.setBoSpeakerGroup(s);
    const auto side = drawRecorded(sideView);
    second.bitmap->Canvas->StartRecording();
    gridView.draw();
    const auto grid = second.bitmap->Canvas->StopRecording();
    EXPECT_EQ(sideView.widget.cabinetList().size(), 4u);
    EXPECT_EQ(gridView.widget.cabinetList().size(), 1u);

    const auto zones = [](const std::vector<CanvasOp>& ops) {
        return std::count_if(ops.begin(), ops.end(), isToppleZone);
    };
    const auto degrees = [](const std::vector<CanvasOp>& ops) {
        return std::count_if(ops.begin(), ops.end(), [](const CanvasOp& op) {
            return op.kind == CanvasOp::TextOut && op.text.find("degree") != std::string::npos;
        });
    };
    EXPECT_GE(zones(side), 2);
    EXPECT_EQ(degrees(side), 0);
    EXPECT_EQ(zones(grid), 0);
    EXPECT_EQ(degrees(grid), 1);
    EXPECT_EQ(drawRecorded(sideView), side);
    second.bitmap->Canvas->StartRecording();
    gridView.draw();
    EXPECT_EQ(second.bitmap->Canvas->StopRecording(), grid);
}

// One placement of a stack grid view on a 600-pixel-wide bitmap: the span K and the origin as
// multiples of d = 600 / K.
struct GridViewCase {
    const char* name;
    std::function<RiggingGridViewBase*()> make;
    const char* cls;
    int main, down;
    char position;
    double span, x, y;
    // The picture at that placement runs past the bitmap's edge, so the binding brings it inside.
    bool leaves = false;
};

void PrintTo(const GridViewCase& c, std::ostream* os) { *os << c.name; }

template <class V>
RiggingGridViewBase* makeView()
{
    return new V();
}

class GridViewPlacement : public StackViewsTest, public ::testing::WithParamInterface<GridViewCase> {};

// The view's own origin and scaling put the grid detail on the bitmap: a wrong constant shifts
// the detail off the picture. Where the rule itself puts part of the picture off the bitmap, the
// binding shrinks and moves the picture inside instead.
TEST_P(GridViewPlacement, OriginAndScalingByRule)
{
    const GridViewCase& c = GetParam();
    auto* s = add<GroundStack>(c.cls, c.main, c.down);
    ASSERT_NE(s, nullptr);
    rig(*s, {.gridType = 'n', .gridPosition = c.position});
    context.bitmap->SetSize(600, 1000);
    std::unique_ptr<RiggingGridViewBase> view(c.make());
    view->setContext(&context);
    view->setBoSpeakerGroup(s);
    const double d = 600.0 / c.span;
    EXPECT_EQ(clearOfEdges(paintedBoxAt(*view, c.x * d, c.y * d, d)), !c.leaves);
    double sx = 0, sy = 0;
    view->getScaling(sx, sy);
    EXPECT_NEAR(sy, -sx, 1e-9);
    if (c.leaves) {
        EXPECT_LE(sx, d);
    } else {
        EXPECT_NEAR(view->getX(), c.x * d, 1e-9);
        EXPECT_NEAR(view->getY(), c.y * d, 1e-9);
        EXPECT_NEAR(sx, d, 1e-9);
    }
    const std::vector<CanvasOp> ops = drawRecorded(*view);
    EXPECT_FALSE(ops.empty());
    expectClearOfEdges(ops);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GridViewPlacement,
    ::testing::Values(
        // The front block of the mounting-holes grid reaches past the span.
        GridViewCase{"Q4NS1", makeView<Q4NStackRiggingGridView>, "Q4NStack", 3, 0, 'r', 1.2205, 1.064, 1.0, true},
        GridViewCase{"Q4NBS1", makeView<Q4NBStackRiggingGridView>, "Q4NBStack", 3, 0, 'f', 1.2205, 1.064, 1.0,
                     true},
        GridViewCase{"Q4NMS2", makeView<Q4NMStackRiggingGridView>, "Q4NMStack", 3, 0, 'r', 1.223, 0.9, 0.6},
        GridViewCase{"Q4NCS2", makeView<Q4NCStackRiggingGridView>, "Q4NCStack", 3, 0, 'f', 1.223, 0.9, 0.6},
        GridViewCase{"Q4NMDS2", makeView<Q4NMDStackRiggingGridView>, "Q4NMDStack", 2, 0, 'f', 1.223, 0.9, 0.6},
        GridViewCase{"Q4NMDMixedS2", makeView<Q4NMDMixedStackRiggingGridView>, "Q4NMDMixedStack", 3, 1, 'r', 1.223,
                     0.9, 0.6},
        // d = 487.6: origin (487.6, 390.1) at the front, (365.7, 390.1) at any other position.
        GridViewCase{"Q4NCDS3Front", makeView<Q4NCDStackRiggingGridView>, "Q4NCDStack", 3, 0, 'f', 1.2305, 1.0, 0.8},
        GridViewCase{"Q4NCDS3Rear", makeView<Q4NCDStackRiggingGridView>, "Q4NCDStack", 3, 0, 'r', 1.2305, 0.7499,
                     0.8},
        GridViewCase{"Q4NCDMixedS4Front", makeView<Q4NCDMixedStackRiggingGridView>, "Q4NCDMixedStack", 2, 1, 'f',
                     1.2305, 1.0, 0.8},
        // The array's spot: the cabinet on the grid stands above the top edge.
        GridViewCase{"Q4NCDMixedS4Rear", makeView<Q4NCDMixedStackRiggingGridView>, "Q4NCDMixedStack", 2, 1, 'r',
                     1.2305, 0.8139, 0.215, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The stated numbers of the Q4NCD stack view at W = 600.
TEST_F(StackViewsTest, Q4NCDStackGridViewAt600Pixels)
{
    auto* s = add<Q4NCDStack>("Q4NCDStack", 3);
    ASSERT_NE(s, nullptr);
    context.bitmap->SetSize(600, 1000);
    Q4NCDStackRiggingGridView view;
    view.setContext(&context);
    rig(*s, {.gridPosition = 'f'});
    view.setBoSpeakerGroup(s);
    double d = 0, dy = 0;
    view.getScaling(d, dy);
    EXPECT_NEAR(d, 487.6, 0.05);
    EXPECT_NEAR(view.getX(), 487.6, 0.05);
    EXPECT_NEAR(view.getY(), 390.1, 0.05);
    rig(*s, {.gridPosition = 'r'});
    view.setBoSpeakerGroup(s);
    EXPECT_NEAR(view.getX(), 365.7, 0.05);
    EXPECT_NEAR(view.getY(), 390.1, 0.05);
}

// The detail shows the splay index of the cabinet on the grid, the stack's last, read again at
// every binding; the stacks with their own cabinet list and those read through the group alike.
TEST_F(StackViewsTest, DetailTakesTheBottomCabinetsSplayIndex)
{
    auto* q4n = add<Q4NStack>("Q4NStack", 3);
    auto* q4nm = add<Q4NMStack>("Q4NMStack", 3);
    ASSERT_NE(q4n, nullptr);
    ASSERT_NE(q4nm, nullptr);
    for (int i = 0; i < 3; ++i) {
        q4n->cabinetAt(i)->splayAngleIndex = 1 + i;
        q4nm->cabinetAt(i)->splayAngleIndex = 4 + i;
    }
    Q4NStackRiggingGridView a;
    Q4NMStackRiggingGridView b;
    a.setContext(&context);
    b.setContext(&context);
    a.setBoSpeakerGroup(q4n);
    b.setBoSpeakerGroup(q4nm);
    EXPECT_EQ(a.widget.getStackGrid().bottomSplayIndex, 3);
    EXPECT_EQ(b.widget.getStackGrid().bottomSplayIndex, 6);
    q4n->cabinetAt(2)->splayAngleIndex = 9;
    a.setBoSpeakerGroup(q4n);
    EXPECT_EQ(a.widget.getStackGrid().bottomSplayIndex, 9);
}

// One case where there is nothing to draw.
struct NothingCase {
    const char* what;
    // 0: no group, 1: a group of another class, 2: a stack without cabinets, 3: the stack.
    int group;
    int width, height;
};

// Without a stack of the view's class with a cabinet, or without room on the bitmap, neither view
// draws the stack, the grid or a detail from an earlier picture, and nothing fails.
TEST_F(StackViewsTest, NothingToShowDrawsNothing)
{
    auto* s = add<Q4NCDMixedStack>("Q4NCDMixedStack", 2, 1);
    auto* other = add<Q4NCDStack>("Q4NCDStack", 2);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(other, nullptr);
    Q4NCDMixedStack bare;
    ASSERT_EQ(bare.cabinetsSize(), 0);
    const std::vector<NothingCase> cases = {
        {"no group", 0, 800, 600},        {"a group of another class", 1, 800, 600},
        {"no cabinets", 2, 800, 600},     {"zero width", 3, 0, 600},
        {"no taller than the ruler band", 3, 800, 10},
    };
    for (const NothingCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpeakerGroup* group = c.group == 0 ? nullptr : c.group == 1 ? static_cast<SpeakerGroup*>(other)
                                                   : c.group == 2   ? static_cast<SpeakerGroup*>(&bare)
                                                                    : static_cast<SpeakerGroup*>(s);
        Q4NCDMixedStackRiggingArrayView sideView;
        Q4NCDMixedStackRiggingGridView gridView;
        sideView.setContext(&context);
        gridView.setContext(&context);
        // a picture before, so nothing of it may show through
        context.bitmap->SetSize(800, 600);
        sideView.setBoSpeakerGroup(s);
        gridView.setBoSpeakerGroup(s);
        sideView.draw();
        gridView.draw();
        context.bitmap->SetSize(c.width, c.height);
        sideView.setBoSpeakerGroup(group);
        context.bitmap->Canvas->StartRecording();
        sideView.draw();
        for (const CanvasOp& op : context.bitmap->Canvas->StopRecording()) {
            EXPECT_NE(op.kind, CanvasOp::Polygon) << describe(op);
            EXPECT_NE(op.kind, CanvasOp::LineTo) << describe(op);
            EXPECT_NE(op.kind, CanvasOp::Ellipse) << describe(op);
        }
        // The grid view has no ruler band: a bitmap of some size shows the stack's detail.
        const bool gridHasRoom = c.width > 0 && c.height > 0;
        gridView.setBoSpeakerGroup(group);
        context.bitmap->Canvas->StartRecording();
        gridView.draw();
        EXPECT_EQ(context.bitmap->Canvas->StopRecording().empty(), !(gridHasRoom && c.group == 3));
    }
}

} // namespace
