#include "support/ViewScene.h"

#include <glyphdraw/RiggingGridViews.h>
#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/SpeakerArray.h>

#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rig_test::Rigging;

// The widget, its only child, in single-cabinet mode from the start, and no group yet.
template <class V>
void expectNames(const char* view, const char* target)
{
    rig_test::expectViewNames<RiggingGridViewBase, V>(view, target, 1, true,
                                                      [](V& v) { EXPECT_EQ(v.getBoGroup(), nullptr); });
}

TEST(RiggingGridViews, EveryViewCarriesItsOwnNamesAndItsWidgetInSingleCabinetMode)
{
    expectNames<Q4NRiggingGridView>("Q4NRiggingGridView", "Q4NSpeakerArray");
    expectNames<Q4NCRiggingGridView>("Q4NCRiggingGridView", "Q4NCSpeakerArray");
    expectNames<Q4NMRiggingGridView>("Q4NMRiggingGridView", "Q4NMSpeakerArray");
    expectNames<Q4NDRiggingGridView>("Q4NDRiggingGridView", "Q4NDSpeakerArray");
    expectNames<Q4NMDRiggingGridView>("Q4NMDRiggingGridView", "Q4NMDSpeakerArray");
    expectNames<Q4NCDRiggingGridView>("Q4NCDRiggingGridView", "Q4NCDSpeakerArray");
    expectNames<Q4NBRiggingGridView>("Q4NBRiggingGridView", "Q4NBSpeakerArray");
    expectNames<Q4NMDMixedRiggingGridView>("Q4NMDMixedRiggingGridView", "Q4NMDMixedSpeakerArray");
    expectNames<Q4NDMixedRiggingGridView>("Q4NDMixedRiggingGridView", "Q4NDMixedSpeakerArray");
    expectNames<Q4NCDMixedRiggingGridView>("Q4NCDMixedRiggingGridView", "Q4NCDMixedSpeakerArray");
    expectNames<Q4NBDMixedRiggingGridView>("Q4NBDMixedRiggingGridView", "Q4NBDMixedSpeakerArray");
}

class RiggingGridViewsTest : public rig_test::ViewScene {
protected:
    static constexpr int width = 600;
    static constexpr int height = 450;

    RiggingGridViewsTest() : ViewScene(width, height) {}

    // A three-cabinet group of the view's class (one down cabinet more for a mixed one), tilted,
    // with the rigging given.
    FlownSpeakerArray* groupFor(RiggingGridViewBase& view, const Rigging& r)
    {
        auto* a = add<FlownSpeakerArray>(view.getViewTarget(), 3, 1, 4.0);
        if (a != nullptr)
            rig(*a, r);
        return a;
    }

    // The view on the scene's context, bound to groupFor's group (null, unbound, without one).
    FlownSpeakerArray* bound(RiggingGridViewBase& view, const Rigging& r)
    {
        view.setContext(&context);
        FlownSpeakerArray* a = groupFor(view, r);
        if (a != nullptr)
            view.setBoSpeakerGroup(a);
        return a;
    }
};

// The view's origin and scale at binding by its class's span and the array's grid type and
// position: the shape of a pixel rectangle that a fixed span of metres fills. Where that placement
// lets the picture leave the bitmap (the front blocks of the mounting-holes, Q4NC and KOVA grids
// reach past the span), the binding shrinks and moves the picture inside instead.
TEST_F(RiggingGridViewsTest, BindingPlacesTheOriginByGridTypeAndPosition)
{
    struct Case {
        const char* what;
        RiggingGridViewBase* (*create)();
        char gridType, gridPosition;
        double span, x, y; // x and y in metres, multiples of d
        // The picture at that placement runs past the bitmap's edge.
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"Q4NM own grid at the front", &Q4NMRiggingGridView::create, 'n', 'f', 1.223, 1.045, 0.294, false},
        {"Q4NM own grid at the rear", &Q4NMRiggingGridView::create, 'n', 'r', 1.223, 0.86, 0.294, false},
        {"Q4NM KOVA grid at the front", &Q4NMRiggingGridView::create, 'c', 'f', 1.223, 1.06, 0.3145, true},
        {"Q4NM KOVA grid at the rear", &Q4NMRiggingGridView::create, 'c', 'r', 1.223, 0.875, 0.3145, true},
        {"Q4NMD own grid where the KOVA grid goes", &Q4NMDRiggingGridView::create, 'n', 'f', 1.223, 1.06, 0.3145,
         true},
        {"Q4NMD KOVA grid at the rear", &Q4NMDRiggingGridView::create, 'c', 'r', 1.223, 0.875, 0.3145, true},
        {"Q4NMDMixed KOVA grid where the own grid goes", &Q4NMDMixedRiggingGridView::create, 'c', 'f', 1.223, 1.045,
         0.294, false},
        {"Q4NMDMixed own grid at the rear", &Q4NMDMixedRiggingGridView::create, 'n', 'r', 1.223, 0.86, 0.294, false},
        {"Q4NC at the front", &Q4NCRiggingGridView::create, 'n', 'f', 1.2305, 1.064, 0.215, true},
        {"Q4NC at the rear, grid type not read", &Q4NCRiggingGridView::create, 'c', 'r', 1.2305, 0.8139, 0.215, true},
        {"Q4NCD at the rear", &Q4NCDRiggingGridView::create, 'n', 'r', 1.2305, 0.8139, 0.215, true},
        {"Q4NCDMixed at the front", &Q4NCDMixedRiggingGridView::create, 'n', 'f', 1.2305, 1.064, 0.215, true},
        {"Q4N at the front", &Q4NRiggingGridView::create, 'n', 'f', 1.2305, 1.064, 0.1945, true},
        {"Q4N at the rear", &Q4NRiggingGridView::create, 'n', 'r', 1.2305, 0.8239, 0.1945, true},
        {"Q4ND at the rear", &Q4NDRiggingGridView::create, 'n', 'r', 1.2305, 0.8239, 0.1945, true},
        {"Q4NB at the front", &Q4NBRiggingGridView::create, 'n', 'f', 1.2305, 1.064, 0.1945, true},
        {"Q4NDMixed at the rear", &Q4NDMixedRiggingGridView::create, 'n', 'r', 1.2305, 0.8239, 0.1945, true},
        {"Q4NBDMixed at the front", &Q4NBDMixedRiggingGridView::create, 'n', 'f', 1.2305, 1.064, 0.1945, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<RiggingGridViewBase> view(c.create());
        ASSERT_NE(bound(*view, Rigging{.gridType = c.gridType, .gridPosition = c.gridPosition}), nullptr);
        const double d = width / c.span;
        EXPECT_EQ(clearOfEdges(paintedBoxAt(*view, c.x * d, c.y * d, d)), !c.leaves);
        double sx = 0, sy = 0;
        view->getScaling(sx, sy);
        EXPECT_DOUBLE_EQ(sy, -sx);
        if (c.leaves) {
            EXPECT_LE(sx, d);
        } else {
            EXPECT_DOUBLE_EQ(sx, d);
            EXPECT_NEAR(view->getX(), c.x * d, 1e-9);
            EXPECT_NEAR(view->getY(), c.y * d, 1e-9);
        }
        // the cabinet is drawn inside the bitmap, and the picture again without rebinding is the same
        const std::vector<CanvasOp> once = drawRecorded(*view);
        EXPECT_FALSE(once.empty());
        expectClearOfEdges(once);
        EXPECT_EQ(drawRecorded(*view), once);
    }
}

// The figures of a 600-pixel bitmap, as a user reads them off the picture; at the KOVA grid's
// rear spot its front block would stand past the right edge, so the picture comes inside.
TEST_F(RiggingGridViewsTest, Q4NMOnSixHundredPixels)
{
    Q4NMRiggingGridView view;
    FlownSpeakerArray* a = bound(view, Rigging{.gridType = 'n', .gridPosition = 'f'});
    ASSERT_NE(a, nullptr);
    double sx = 0, sy = 0;
    view.getScaling(sx, sy);
    EXPECT_NEAR(sx, 490.6, 0.05);
    EXPECT_NEAR(view.getX(), 512.7, 0.05);
    EXPECT_NEAR(view.getY(), 144.2, 0.05);
    rig(*a, Rigging{.gridType = 'c', .gridPosition = 'r'});
    view.setBoSpeakerGroup(a);
    EXPECT_GT(paintedBoxAt(view, 429.3, 154.3, sx).maxX, width);
    EXPECT_LT(view.getX(), 429.3);
    expectClearOfEdges(drawRecorded(view));
}

// The low-cost frame of the Q4NM, Q4NMD and Q4NMDMixed arrays has a spot of its own, whatever the
// grid position: left where it was, its light-weight bar would land off the bitmap at the first
// binding (origin at pixel 0, 0) and on the previous grid's origin at a later one.
TEST_F(RiggingGridViewsTest, LowCostFrameLiesInsideTheBitmapAtFirstBindingAndRebinding)
{
    struct Case {
        const char* what;
        RiggingGridViewBase* (*create)();
    };
    const std::vector<Case> cases = {
        {"Q4NM", &Q4NMRiggingGridView::create},
        {"Q4NMD", &Q4NMDRiggingGridView::create},
        {"Q4NMDMixed", &Q4NMDMixedRiggingGridView::create},
    };
    auto expectInside = [&](RiggingGridViewBase& view) {
        int holes = 0;
        for (const CanvasOp& op : drawRecorded(view)) {
            if (op.kind != CanvasOp::Polygon && op.kind != CanvasOp::Ellipse)
                continue;
            holes += op.kind == CanvasOp::Ellipse;
            for (const TPoint& p : op.points) {
                EXPECT_GE(p.X, 0) << describe(op);
                EXPECT_LE(p.X, width) << describe(op);
                EXPECT_GE(p.Y, 0) << describe(op);
                EXPECT_LE(p.Y, height) << describe(op);
            }
        }
        // the light-weight bar's nineteen suspension holes are in the picture
        EXPECT_EQ(holes, 19);
    };
    for (const Case& c : cases) {
        for (char position : {'f', 'r'}) {
            SCOPED_TRACE(std::string(c.what) + " at " + position);
            const Rigging frame{.gridType = 'l', .gridPosition = position, .pickPoints = 1, .nearestHole = 7};
            std::unique_ptr<RiggingGridViewBase> first(c.create());
            FlownSpeakerArray* a = bound(*first, frame);
            ASSERT_NE(a, nullptr);
            expectInside(*first);
            const double x = first->getX(), y = first->getY();

            // after a KOVA grid at the other position the frame takes its own spot again
            std::unique_ptr<RiggingGridViewBase> again(c.create());
            again->setContext(&context);
            rig(*a, Rigging{.gridType = 'c', .gridPosition = position == 'f' ? 'r' : 'f'});
            again->setBoSpeakerGroup(a);
            again->draw();
            rig(*a, frame);
            again->setBoSpeakerGroup(a);
            EXPECT_DOUBLE_EQ(again->getX(), x);
            EXPECT_DOUBLE_EQ(again->getY(), y);
            expectInside(*again);
        }
    }
}

// A grid type the M group does not know keeps the origin of the last binding, only the scale
// follows the bitmap (one on which the cabinet still stands inside).
TEST_F(RiggingGridViewsTest, UnknownGridTypeKeepsTheOrigin)
{
    Q4NMRiggingGridView view;
    FlownSpeakerArray* a = bound(view, Rigging{.gridType = 'c', .gridPosition = 'r'});
    ASSERT_NE(a, nullptr);
    const double x = view.getX(), y = view.getY();
    rig(*a, Rigging{.gridType = 'x', .gridPosition = 'f'});
    context.bitmap->SetSize(640, 480);
    view.setBoSpeakerGroup(a);
    double sx = 0, sy = 0;
    view.getScaling(sx, sy);
    EXPECT_DOUBLE_EQ(view.getX(), x);
    EXPECT_DOUBLE_EQ(view.getY(), y);
    EXPECT_DOUBLE_EQ(sx, 640 / 1.223);
}

// Whatever the bitmap's shape, every grid view's picture stands inside it, clear of the edges
// where a page draws its frame: the span fills the width only, so on the window's 800 x 600 the
// stacks' angle details and their labels fell below the bottom, and on any bitmap the front
// blocks of the mounting-holes grids and the mirrored lifting bars ran past the right edge.
TEST_F(RiggingGridViewsTest, EveryGridViewKeepsItsPictureInsideTheBitmap)
{
    struct Size {
        int w, h;
    };
    const std::vector<Size> sizes = {{800, 600}, {924, 3205}, {1000, 250}, {240, 180}};
    std::vector<Rigging> riggings;
    for (char grid : {'n', 'c'})
        for (char position : {'f', 'r'})
            for (char bar : {'f', 'r'})
                riggings.push_back({.gridType = grid, .gridPosition = position, .usingLiftingBar = true,
                                    .liftingBarPosition = bar, .pickPoints = 1, .nearestHole = 3});
    riggings.push_back({.gridType = 'l', .gridPosition = 'f', .pickPoints = 1, .nearestHole = 7});
    // the labelled holes of the details, the highest and lowest among them
    const std::vector<int> splayIndices = {0, 4, 10, 13};
    RiggingViewFactory factory;
    for (const auto& [key, create] : factory.riggingGridView.creators) {
        SCOPED_TRACE(key);
        std::unique_ptr<RiggingGridViewBase> view(create());
        view->setContext(&context);
        const bool stack = key.ends_with("Stack");
        SpeakerArray* group = stack ? static_cast<SpeakerArray*>(add<GroundStack>(key, 3, 1))
                                    : add<FlownSpeakerArray>(key, 3, 1, 4.0);
        ASSERT_NE(group, nullptr);
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
            context.bitmap->SetSize(size.w, size.h);
            for (const Rigging& r : riggings) {
                SCOPED_TRACE(std::string("grid ") + r.gridType + " at " + r.gridPosition + ", bar at " +
                             r.liftingBarPosition);
                rig(*group, r);
                for (int splay : stack ? splayIndices : std::vector<int>{0}) {
                    group->cabinetAt(group->cabinetsSize() - 1)->splayAngleIndex = splay;
                    context.clear();
                    view->setBoSpeakerGroup(group);
                    const std::vector<CanvasOp> ops = drawRecorded(*view);
                    EXPECT_FALSE(ops.empty());
                    expectClearOfEdges(ops);
                }
            }
        }
    }
}

// Without a group of its class, or without a bitmap width to fit, a view draws nothing, whatever
// it drew before; an array without cabinets still shows its grid.
TEST_F(RiggingGridViewsTest, NothingToFitDrawsNothing)
{
    auto* a = add<FlownSpeakerArray>("Q4NCSpeakerArray", 3);
    auto* other = add<FlownSpeakerArray>("Q4NMSpeakerArray", 3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(other, nullptr);
    struct Case {
        const char* what;
        SpeakerGroup* group;
        int w, h;
    };
    const std::vector<Case> cases = {
        {"no group", nullptr, width, height},
        {"a group of another class", other, width, height},
        {"zero width", a, 0, height},
        {"zero height", a, width, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Q4NCRiggingGridView view;
        view.setContext(&context);
        context.bitmap->SetSize(width, height);
        view.setBoSpeakerGroup(a);
        view.draw();
        context.bitmap->SetSize(c.w, c.h);
        view.setBoSpeakerGroup(c.group);
        context.bitmap->Canvas->StartRecording();
        view.draw();
        for (const CanvasOp& op : context.bitmap->Canvas->StopRecording())
            EXPECT_TRUE(op.kind != CanvasOp::Polygon && op.kind != CanvasOp::Ellipse) << describe(op);
    }
    context.bitmap->SetSize(width, height);
    a->setCabinetsNo(0);
    Q4NCRiggingGridView empty;
    empty.setContext(&context);
    empty.setBoSpeakerGroup(a);
    EXPECT_FALSE(drawRecorded(empty).empty());
}

} // namespace
