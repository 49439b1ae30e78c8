#include "support/ViewScene.h"

#include <glyphdraw/RiggingArrayViews.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <modelcore/FlownSpeakerArray.h>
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

#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using glyph_test::canvasColour;
using glyph_test::pixelColour;

// Ruler, grid, then the widget in whole-array mode.
template <class V>
void expectNames(const char* view, const char* target)
{
    rig_test::expectViewNames<RiggingArrayViewBase, V>(view, target, 3, false);
}

TEST(RiggingArrayViews, EveryViewCarriesItsOwnNamesAndItsWidgetLast)
{
    expectNames<Q4NRiggingArrayView>("Q4NRiggingArrayView", "Q4NSpeakerArray");
    expectNames<Q4NCRiggingArrayView>("Q4NCRiggingArrayView", "Q4NCSpeakerArray");
    expectNames<Q4NMRiggingArrayView>("Q4NMRiggingArrayView", "Q4NMSpeakerArray");
    expectNames<Q4NDRiggingArrayView>("Q4NDRiggingArrayView", "Q4NDSpeakerArray");
    expectNames<Q4NMDRiggingArrayView>("Q4NMDRiggingArrayView", "Q4NMDSpeakerArray");
    expectNames<Q4NCDRiggingArrayView>("Q4NCDRiggingArrayView", "Q4NCDSpeakerArray");
    expectNames<Q4NBRiggingArrayView>("Q4NBRiggingArrayView", "Q4NBSpeakerArray");
    expectNames<Q4NMDMixedRiggingArrayView>("Q4NMDMixedRiggingArrayView", "Q4NMDMixedSpeakerArray");
    expectNames<Q4NDMixedRiggingArrayView>("Q4NDMixedRiggingArrayView", "Q4NDMixedSpeakerArray");
    expectNames<Q4NCDMixedRiggingArrayView>("Q4NCDMixedRiggingArrayView", "Q4NCDMixedSpeakerArray");
    expectNames<Q4NBDMixedRiggingArrayView>("Q4NBDMixedRiggingArrayView", "Q4NBDMixedSpeakerArray");
}

class RiggingArrayViewsTest : public rig_test::ViewScene {};

// The widget fills the bitmap below the ruler band; ruler and grid take its frame but not its
// tilt, and the grid's red line is the group's centre of gravity at the moment of the draw.
TEST_F(RiggingArrayViewsTest, LayoutFitsTheArrayBelowTheRulerAndSharesItsFrame)
{
    auto* a = add<Q4NMSpeakerArray>("Q4NMSpeakerArray", 6, 0, 5.0);
    ASSERT_NE(a, nullptr);
    Q4NMRiggingArrayView view;
    view.setContext(&context);
    view.setBoSpeakerGroup(a);
    int polygons = 0, lines = 0;
    std::vector<CanvasOp> red;
    for (const CanvasOp& op : drawRecorded(view)) {
        polygons += op.kind == CanvasOp::Polygon;
        lines += op.kind == CanvasOp::LineTo;
        if (op.kind == CanvasOp::LineTo && op.penColor == TColor(0x0000FF))
            red.push_back(op);
    }
    // the cabinets and the rigging over the grid's lines
    EXPECT_GE(polygons, 6);
    EXPECT_GE(lines, 3);

    const double r = view.topRuler.getMinConstraints().y;
    ASSERT_GT(r, 0.0);
    expectFitted(view.widget, *a, r, 5.0);

    double sx = 0, sy = 0, rx = 0, ry = 0, gx = 0, gy = 0;
    view.widget.getScaling(sx, sy);
    view.topRuler.getScaling(rx, ry);
    view.backgroundGrid.getScaling(gx, gy);
    EXPECT_DOUBLE_EQ(view.topRuler.getX(), view.widget.getX());
    EXPECT_DOUBLE_EQ(view.topRuler.getY(), 0.0);
    EXPECT_DOUBLE_EQ(rx, sx);
    EXPECT_DOUBLE_EQ(ry, 1.0);
    EXPECT_DOUBLE_EQ(view.topRuler.getBounds().minX, view.widget.getBounds().minX);
    EXPECT_DOUBLE_EQ(view.topRuler.getBounds().maxX, view.widget.getBounds().maxX);
    EXPECT_DOUBLE_EQ(view.backgroundGrid.getX(), view.widget.getX());
    EXPECT_DOUBLE_EQ(view.backgroundGrid.getY(), view.widget.getY());
    EXPECT_DOUBLE_EQ(gx, sx);
    EXPECT_DOUBLE_EQ(gy, sy);
    EXPECT_DOUBLE_EQ(view.backgroundGrid.getBounds().minY, view.widget.getBounds().minY);
    EXPECT_EQ(view.topRuler.getRotation(), 0.0);
    EXPECT_EQ(view.backgroundGrid.getRotation(), 0.0);
    EXPECT_DOUBLE_EQ(view.backgroundGrid.cogX, a->getCOGXCoord());
    // the red centre-of-gravity line: vertical, from the ruler band to the bottom of the bitmap
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].points[0].X, red[0].points[1].X);
    EXPECT_NEAR(red[0].points[0].X, view.widget.getX() + sx * a->getCOGXCoord(), 1.0);
    EXPECT_NEAR(std::min(red[0].points[0].Y, red[0].points[1].Y), static_cast<int>(r), 1);
    EXPECT_NEAR(std::max(red[0].points[0].Y, red[0].points[1].Y), 600, 1);
}

// A view without a group of its class, or on a bitmap with no room below the ruler band, draws no
// grid and no array, and nothing fails.
TEST_F(RiggingArrayViewsTest, NothingToFitDrawsNeitherGridNorArray)
{
    auto* a = add<Q4NMSpeakerArray>("Q4NMSpeakerArray", 3);
    auto* other = add<Q4NCSpeakerArray>("Q4NCSpeakerArray", 3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(other, nullptr);
    struct Case {
        const char* what;
        SpeakerGroup* group;
        int w, h;
    };
    const std::vector<Case> cases = {
        {"no group", nullptr, 800, 600},
        {"a group of another class", other, 800, 600},
        {"zero width", a, 0, 600},
        {"no taller than the ruler band", a, 800, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Q4NMRiggingArrayView view;
        view.setContext(&context);
        // a picture before, so nothing of it may show through
        view.setBoSpeakerGroup(a);
        context.bitmap->SetSize(800, 600);
        view.draw();
        context.bitmap->SetSize(c.w, c.h);
        context.clear();
        view.setBoSpeakerGroup(c.group);
        context.bitmap->Canvas->StartRecording();
        view.draw();
        std::vector<CanvasOp> ops = context.bitmap->Canvas->StopRecording();
        for (const CanvasOp& op : ops)
            EXPECT_NE(op.kind, CanvasOp::Polygon);
        for (const CanvasOp& op : ops)
            EXPECT_NE(op.kind, CanvasOp::LineTo);
        EXPECT_EQ(view.children.size(), 2u);
    }
}

// Areas of at least `minSize` pixels of the colour, joined through their four neighbours (an
// outline of one pixel, however slanted, parts two of them).
int regionsOf(TBitmap& b, TColor colour, int minSize)
{
    const int w = b.Width(), h = b.Height();
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack;
    int regions = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || pixelColour(b, x0, y0) != colour)
                continue;
            int size = 0;
            stack.push_back({x0, y0});
            seen[y0 * w + x0] = 1;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ++size;
                const std::pair<int, int> next[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (auto [nx, ny] : next)
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && !seen[ny * w + nx] && pixelColour(b, nx, ny) == colour) {
                        seen[ny * w + nx] = 1;
                        stack.push_back({nx, ny});
                    }
            }
            regions += size >= minSize;
        }
    return regions;
}

// On the bitmap itself: every cabinet of the array is one wooden body, the flying grid sits above
// them, and the red centre-of-gravity line runs from the ruler band to the bottom (the holes in
// use are red too, but never down there), nothing of it in the band.
TEST_F(RiggingArrayViewsTest, PixelsShowEveryCabinetTheGridAboveAndTheCogLine)
{
    struct Case {
        const char* cls;
        int main, down;
        double tilt;
        RiggingArrayViewBase* (*create)();
    };
    const std::vector<Case> cases = {
        {"Q4NCSpeakerArray", 3, 0, 0.0, &Q4NCRiggingArrayView::create},
        {"Q4NMSpeakerArray", 6, 0, 5.0, &Q4NMRiggingArrayView::create},
        {"Q4NSpeakerArray", 8, 0, -3.0, &Q4NRiggingArrayView::create},
        {"Q4NCDSpeakerArray", 4, 0, 2.0, &Q4NCDRiggingArrayView::create},
        {"Q4NMDMixedSpeakerArray", 3, 2, 4.0, &Q4NMDMixedRiggingArrayView::create},
        {"Q4NBDMixedSpeakerArray", 4, 1, 0.0, &Q4NBDMixedRiggingArrayView::create},
    };
    const TColor wood = canvasColour(Q4NCSpeakerArrayWdg::woodColor);
    const TColor grid = canvasColour(Q4NCSpeakerArrayWdg::gridColor);
    const TColor red = 0x0000FF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        auto* a = add<FlownSpeakerArray>(c.cls, c.main, c.down, c.tilt);
        ASSERT_NE(a, nullptr);
        a->calculateSaftyLavel();
        std::unique_ptr<RiggingArrayViewBase> view(c.create());
        view->setContext(&context);
        context.clear();
        view->setBoSpeakerGroup(a);
        view->draw();
        TBitmap& b = *context.bitmap;
        EXPECT_EQ(regionsOf(b, wood, 50), c.main + c.down);

        int topWood = b.Height(), topGrid = b.Height();
        for (int y = b.Height() - 1; y >= 0; --y)
            for (int x = 0; x < b.Width(); ++x) {
                const TColor p = pixelColour(b, x, y);
                topWood = p == wood ? y : topWood;
                topGrid = p == grid ? y : topGrid;
            }
        EXPECT_LT(topGrid, topWood);

        const int band = static_cast<int>(view->topRuler.getMinConstraints().y);
        int cogColumns = 0;
        for (int x = 0; x < b.Width(); ++x) {
            if (pixelColour(b, x, b.Height() - 1) != red || pixelColour(b, x, band + 1) != red)
                continue;
            ++cogColumns;
            for (int y = 0; y < band; ++y)
                EXPECT_NE(pixelColour(b, x, y), red) << x << "," << y;
        }
        EXPECT_EQ(cogColumns, 1);
    }
}

// Two views of one class on two contexts keep their own layout and picture: drawing one never
// moves or repaints the other (a shared static or a shared widget would).
TEST_F(RiggingArrayViewsTest, TwoViewsOnTwoContextsDoNotInteract)
{
    auto* small = add<Q4NCSpeakerArray>("Q4NCSpeakerArray", 2);
    auto* large = add<Q4NCSpeakerArray>("Q4NCSpeakerArray", 9, 0, 6.0);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    ShapeBase::Context second;
    second.init();
    second.bitmap->SetSize(400, 300);
    second.clear();
    Q4NCRiggingArrayView one;
    Q4NCRiggingArrayView two;
    one.setContext(&context);
    two.setContext(&second);
    one.setBoSpeakerGroup(small);
    one.draw();
    const double x = one.widget.getX();
    const double y = one.widget.getY();
    context.bitmap->Canvas->StartRecording();
    one.draw();
    const std::vector<CanvasOp> alone = context.bitmap->Canvas->StopRecording();

    two.setBoSpeakerGroup(large);
    second.bitmap->Canvas->StartRecording();
    context.bitmap->Canvas->StartRecording();
    two.draw();
    EXPECT_TRUE(context.bitmap->Canvas->StopRecording().empty());
    EXPECT_FALSE(second.bitmap->Canvas->StopRecording().empty());
    EXPECT_EQ(one.widget.getX(), x);
    EXPECT_EQ(one.widget.getY(), y);
    EXPECT_EQ(one.widget.cabinetList().size(), 2u);
    context.bitmap->Canvas->StartRecording();
    one.draw();
    EXPECT_EQ(context.bitmap->Canvas->StopRecording(), alone);
}

} // namespace
