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
