#pragma once
// An array scene with a drawing context on a real cairo bitmap, as a rigging view draws on one, and
// the checks every rigging view's names and children share.

#include "ArrayScene.h"
#include "Pixels.h"

#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/SpeakerArrayWdg.h>

#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace rig_test {

class ViewScene : public ArrayScene {
public:
    explicit ViewScene(int width = 800, int height = 600) : bitmapWidth(width), bitmapHeight(height) {}

    void SetUp() override
    {
        ArrayScene::SetUp();
        context.init();
        context.bitmap->SetSize(bitmapWidth, bitmapHeight);
        context.clear();
    }

    // Clears the bitmap, draws the view and returns every canvas call it made.
    std::vector<CanvasOp> drawRecorded(ShapeBase& view)
    {
        context.clear();
        context.bitmap->Canvas->StartRecording();
        view.draw();
        return context.bitmap->Canvas->StopRecording();
    }

    // A side view's widget stands where the group's outline fits the bitmap below a ruler band of
    // `band` pixels, turned by `tilt` degrees.
    template <class G>
    void expectFitted(ShapeBase& widget, G& group, double band, double tilt)
    {
        double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
        group.getLocalSpkBoundaries(minX, maxX, minY, maxY, minZ, maxZ);
        Q4NMSpeakerArrayWdg expected;
        rigging_widgets::fitOutline(expected, 0, static_cast<int>(band), bitmapWidth,
                                    static_cast<int>(bitmapHeight - band), minX, maxX, minZ, maxZ);
        EXPECT_DOUBLE_EQ(widget.getX(), expected.getX());
        EXPECT_DOUBLE_EQ(widget.getY(), expected.getY());
        EXPECT_NEAR(widget.getRotation(), tilt, 1e-9);
    }

    TColor pixel(int x, int y) const { return glyph_test::pixelColour(*context.bitmap, x, y); }

    // The box of the pixels the view paints (texts by their cell) where it is placed now.
    ShapeBase::RectD paintedBox(ShapeBase& view)
    {
        context.startMeasuring();
        view.draw();
        return context.stopMeasuring();
    }

    // The same with the view's origin at (x, y) and d pixels a metre, y up; its placement is put back.
    ShapeBase::RectD paintedBoxAt(ShapeBase& view, double x, double y, double d)
    {
        const double keptX = view.getX(), keptY = view.getY();
        double keptSx = 0, keptSy = 0;
        view.getScaling(keptSx, keptSy);
        view.setX(x);
        view.setY(y);
        view.setScaling(d, -d);
        const ShapeBase::RectD box = paintedBox(view);
        view.setX(keptX);
        view.setY(keptY);
        view.setScaling(keptSx, keptSy);
        return box;
    }

    // Whether a box of pixels keeps off the bitmap's edges by the 2 pixels of a page's frame.
    bool clearOfEdges(const ShapeBase::RectD& box) const
    {
        return box.minX >= 2 && box.minY >= 2 && box.maxX <= context.bitmap->Width() - 2 &&
               box.maxY <= context.bitmap->Height() - 2;
    }

    // Every polygon, circle and text the calls paint lies inside the bitmap and clear of its edges.
    void expectClearOfEdges(const std::vector<CanvasOp>& ops) const
    {
        const int w = context.bitmap->Width(), h = context.bitmap->Height();
        for (const CanvasOp& op : ops) {
            if (op.kind != CanvasOp::Polygon && op.kind != CanvasOp::Ellipse && op.kind != CanvasOp::TextOut)
                continue;
            std::vector<TPoint> corners = op.points;
            if (op.kind == CanvasOp::TextOut)
                corners.push_back(TPoint(op.points[0].X + context.bitmap->Canvas->TextWidth(op.text),
                                         op.points[0].Y + context.bitmap->Canvas->TextHeight(op.text)));
            const bool inside = std::all_of(corners.begin(), corners.end(), [&](const TPoint& p) {
                return p.X >= 2 && p.X <= w - 2 && p.Y >= 2 && p.Y <= h - 2;
            });
            EXPECT_TRUE(inside) << "on the " << w << "x" << h << " bitmap: " << describe(op);
        }
    }

    ShapeBase::Context context;

private:
    int bitmapWidth;
    int bitmapHeight;
};

// The view V::create makes as its registry's `Base`: it carries the names the factory and its
// callers look it up by, has `children` children, the widget last, in single-cabinet mode or not;
// `more` checks what else a view of its kind starts with.
template <class Base, class V>
void expectViewNames(const char* view, const char* target, std::size_t children, bool singleCabinet,
                     const std::function<void(V&)>& more = {})
{
    SCOPED_TRACE(view);
    std::unique_ptr<Base> made(V::create());
    auto* v = dynamic_cast<V*>(made.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(V::getCreateType(), view);
    EXPECT_EQ(V::getCreateViewTarget(), target);
    EXPECT_EQ(&v->getClassType(), &V::getCreateType());
    EXPECT_EQ(&made->getViewTarget(), &V::getCreateViewTarget());
    ASSERT_EQ(v->children.size(), children);
    EXPECT_EQ(v->children[children - 1], &v->widget);
    EXPECT_EQ(v->widget.singleCabinetMode, singleCabinet);
    if (more)
        more(*v);
}

} // namespace rig_test
