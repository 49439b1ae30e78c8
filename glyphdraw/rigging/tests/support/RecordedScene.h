#pragma once
// A drawing context on a real cairo bitmap whose canvas records every call, a root in pixels and
// a content node that gives widgets the frame the views give them (pixels per metre, y up), and
// helpers that compare recorded calls with coordinates in metres.

#include "Pixels.h"

#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <basetools/Rounding.h>
#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace glyph_test {

// A shape that only holds children: the root of a test tree, or a node that places its content.
class Holder : public ShapeBase {
public:
    ShapeBase::ChildrenList<ShapeBase*> children;
    Holder() { registerChildrenList(children); }

protected:
    void doDraw() override {}
};

// Widgets under a content node at pixel (originX, originY) with scaling (scale, -scale), so that
// four to five decimals of a metre survive the rounding to pixels.
class RecordedScene {
public:
    explicit RecordedScene(double scale = 10000.0, int width = 400, int height = 300, double originX = 200.0,
                           double originY = 150.0)
        : scale(scale), originX(originX), originY(originY)
    {
        context.init();
        context.bitmap->SetSize(width, height);
        context.clear();
        root.children.attach(&content);
        content.setX(originX);
        content.setY(originY);
        content.setScaling(scale, -scale);
        root.setContext(&context);
    }

    // Draws the tree and returns every canvas call it made.
    std::vector<CanvasOp> draw()
    {
        context.bitmap->Canvas->StartRecording();
        root.draw();
        return context.bitmap->Canvas->StopRecording();
    }

    // The pixel of a point of the content frame (metres).
    TPoint pixel(double x, double y) const { return TPoint(doubleToInt(originX + scale * x), doubleToInt(originY - scale * y)); }

    TColor pixelColour(int x, int y) const { return glyph_test::pixelColour(*context.bitmap, x, y); }

    double scale;
    double originX;
    double originY;
    ShapeBase::Context context;
    Holder root;
    Holder content;
};

inline bool near(TPoint a, TPoint b, int tolerance = 1)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

inline std::string describeAll(const std::vector<CanvasOp>& ops)
{
    std::string s;
    for (const CanvasOp& op : ops)
        s += "  " + describe(op) + "\n";
    return s;
}

// The polygon of `corners` (metres) as the scene maps them, within a pixel for the rounding of
// the stated values.
inline ::testing::AssertionResult isPolygon(const RecordedScene& scene, const CanvasOp& op,
                                            const std::vector<ShapeBase::PointD>& corners)
{
    if (op.kind != CanvasOp::Polygon || op.points.size() != corners.size())
        return ::testing::AssertionFailure() << "not a polygon of " << corners.size() << " corners: " << describe(op);
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (!near(op.points[i], scene.pixel(corners[i].x, corners[i].y)))
            return ::testing::AssertionFailure() << "corner " << i << " (" << corners[i].x << ", " << corners[i].y
                                                 << ") is not at its pixel: " << describe(op);
    return ::testing::AssertionSuccess();
}

// drawRectangle's polygon of the two corners.
inline ::testing::AssertionResult isRectangle(const RecordedScene& scene, const CanvasOp& op, ShapeBase::PointD a,
                                              ShapeBase::PointD b)
{
    return isPolygon(scene, op, {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}});
}

// drawCircle's ellipse: the box of the centre's pixel ± the radius in pixels.
inline ::testing::AssertionResult isCircle(const RecordedScene& scene, const CanvasOp& op, ShapeBase::PointD centre,
                                           double radius)
{
    if (op.kind != CanvasOp::Ellipse || op.points.size() != 2)
        return ::testing::AssertionFailure() << "not a circle: " << describe(op);
    const TPoint c = scene.pixel(centre.x, centre.y);
    const int k = doubleToInt(radius * scene.scale);
    if (!near(op.points[0], TPoint(c.X - k, c.Y - k)) || !near(op.points[1], TPoint(c.X + k, c.Y + k)))
        return ::testing::AssertionFailure() << "not the circle of (" << centre.x << ", " << centre.y << ") radius "
                                             << radius << ": " << describe(op);
    return ::testing::AssertionSuccess();
}

// Test cases print as their name.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace glyph_test
