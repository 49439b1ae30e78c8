#include "support/RecordedScene.h"

#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using glyph_test::PrintTo;

using glyph_test::Holder;
using glyph_test::RecordedScene;

struct ColourCase {
    const char* name;
    double red, green, blue;
    unsigned canvas;
};

class CanvasColours : public ::testing::TestWithParam<ColourCase> {};

// Colours are truncated, not rounded, and red goes to the low byte; one step off shows as a
// different grey of the grid lines and a blue where red was meant.
TEST_P(CanvasColours, TruncateEachComponentWithRedInTheLowByte)
{
    const ColourCase& c = GetParam();
    EXPECT_EQ(ShapeBase::Context::toCanvasColor(c.red, c.green, c.blue), c.canvas);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasColours,
                         ::testing::Values(ColourCase{"Half", 0.5, 0.5, 0.5, 0x7F7F7F},
                                           ColourCase{"MajorGridGrey", 0.7, 0.7, 0.7, 0xB2B2B2},
                                           ColourCase{"MinorGridGrey", 0.85, 0.85, 0.85, 0xD8D8D8},
                                           ColourCase{"RedIsTheLowByte", 1, 0, 0, 0x0000FF},
                                           ColourCase{"BlueIsTheThirdByte", 0, 0, 1, 0xFF0000},
                                           ColourCase{"GridColour", 0.65, 0.79, 0.94, 0xEFC9A5},
                                           ColourCase{"NotFiniteCountsAsZero", std::nan(""), 1, 0, 0x00FF00}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ruler writes its labels in the pen's grey: setPen must colour text too, setBrush only fills.
TEST(Context, PenSetsPenAndFontBrushSetsTheFill)
{
    ShapeBase::Context c;
    c.init();
    c.setPen(0.5, 0.5, 0.5);
    c.setBrush(ShapeBase::Colord{1, 0, 0});
    EXPECT_EQ(c.bitmap->Canvas->Pen->Color, 0x7F7F7Fu);
    EXPECT_EQ(c.bitmap->Canvas->Font->Color, 0x7F7F7Fu);
    EXPECT_EQ(c.bitmap->Canvas->Brush->Color, 0x0000FFu);
}

// Every picture starts with clear; a left-over brush colour would fill the next shape white.
TEST(Context, ClearPaintsEveryPixelWhiteAndKeepsTheBrush)
{
    ShapeBase::Context c;
    c.init();
    c.bitmap->SetSize(200, 100);
    c.setBrush(0, 0, 1);
    c.bitmap->Canvas->FillRect(TRect(0, 0, 200, 100));
    c.clear();
    for (int y = 0; y < 100; ++y) {
        auto* row = static_cast<unsigned char*>(c.bitmap->ScanLine(y));
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(row[4 * x] & row[4 * x + 1] & row[4 * x + 2], 0xFF) << x << "," << y;
    }
    EXPECT_EQ(c.bitmap->Canvas->Brush->Color, 0xFF0000u);
}

// Only polygons and rectangles take the context's pen width, and they give the canvas its own
// back: lines and circles drawn after a thick polygon must not come out thick.
TEST(Context, PenWidthIsSwappedOnlyForPolygonsAndRectangles)
{
    RecordedScene scene(100.0);
    scene.context.bitmap->Canvas->Pen->Width = 1;
    scene.context.setPenWidht(3);
    struct Shapes : Holder {
        void doDraw() override
        {
            Context* c = getContext();
            c->drawPoligon(this, {{0, 0}, {0.5, 0}, {0.5, 0.5}});
            c->drawRectangle(this, -0.5, -0.5, 0.5, 0.5);
            c->drawLine(this, 0, 0, 1, 1);
            c->drawCircle(this, 0, 0, 0.3);
        }
    } shapes;
    scene.content.children.attach(&shapes);
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 5u) << glyph_test::describeAll(ops);
    EXPECT_EQ(ops[0].penWidth, 3);
    EXPECT_EQ(ops[1].penWidth, 3);
    EXPECT_EQ(ops[2].kind, CanvasOp::MoveTo);
    EXPECT_EQ(ops[3].penWidth, 1);
    EXPECT_EQ(ops[4].penWidth, 1);
    EXPECT_EQ(scene.context.bitmap->Canvas->Pen->Width, 1);
    EXPECT_EQ(scene.context.getPenWidth(), 3);
}

// The order of the rectangle's corners is interface: (x1, y1), (x1, y2), (x2, y2), (x2, y1).
// Under a turned shape it must stay a turned quadrilateral, not become an axis-aligned box.
TEST(Context, RectangleUnderARotatedShapeIsATurnedQuadrilateral)
{
    RecordedScene scene(100.0);
    struct Box : Holder {
        void doDraw() override { getContext()->drawRectangle(this, 0, 0, 1, 0.5); }
    } box;
    box.setRotation(30);
    scene.content.children.attach(&box);
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 1u);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    auto turned = [&](double x, double y) { return ShapeBase::PointD{x * c - y * s, x * s + y * c}; };
    EXPECT_TRUE(glyph_test::isPolygon(scene, ops[0], {turned(0, 0), turned(0, 0.5), turned(1, 0.5), turned(1, 0)}));
}

struct CircleCase {
    const char* name;
    double sx, sy;
};

class Circles : public ::testing::TestWithParam<CircleCase> {};

// Holes must stay round when a view scales its axes differently: the radius is measured along x.
TEST_P(Circles, RadiusIsMeasuredAlongTheLocalXAxis)
{
    ShapeBase::Context context;
    context.init();
    context.bitmap->SetSize(300, 300);
    context.clear();
    Holder root;
    struct Hole : Holder {
        void doDraw() override { getContext()->drawCircle(this, 1, -1, 0.5); }
    } hole;
    root.children.attach(&hole);
    hole.setScaling(GetParam().sx, GetParam().sy);
    root.setContext(&context);
    context.bitmap->Canvas->StartRecording();
    root.draw();
    const auto ops = context.bitmap->Canvas->StopRecording();
    ASSERT_EQ(ops.size(), 1u);
    const int cy = static_cast<int>(-GetParam().sy);
    EXPECT_EQ(ops[0].points[0], TPoint(100 - 50, cy - 50));
    EXPECT_EQ(ops[0].points[1], TPoint(100 + 50, cy + 50));
}

INSTANTIATE_TEST_SUITE_P(Cases, Circles,
                         ::testing::Values(CircleCase{"Uniform", 100, -100}, CircleCase{"Squashed", 100, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text sizes come back in the shape's units with the shape's signs: the ruler's height is pixels
// (y scaling 1), a y-up shape's height is negative.
TEST(Context, TextSizeIsInTheShapesUnitsAndSigns)
{
    ShapeBase::Context c;
    c.init();
    const double w = c.bitmap->Canvas->TextWidth("1234567890");
    const double h = c.bitmap->Canvas->TextHeight("1234567890");
    Holder root, yUp, ruler;
    root.children.attach(&yUp);
    root.children.attach(&ruler);
    yUp.setScaling(250, -250);
    ruler.setScaling(250, 1);
    root.setContext(&c);
    root.calculateTransformationMatrix();
    const ShapeBase::PointD up = c.getTextSize(&yUp, "1234567890");
    EXPECT_NEAR(up.x, w / 250, 1e-12);
    EXPECT_NEAR(up.y, -h / 250, 1e-12);
    const ShapeBase::PointD px = c.getTextSize(&ruler, "1234567890");
    EXPECT_NEAR(px.x, w / 250, 1e-12);
    EXPECT_NEAR(px.y, h, 1e-12);
}

// A printer's resolution must make the text as large on paper as on screen: twice the dots per
// inch, about twice the pixels.
TEST(Context, FontResolutionScalesTheTextSize)
{
    ShapeBase::Context c;
    c.init();
    Holder root;
    root.setContext(&c);
    c.setFontDpi(300);
    const ShapeBase::PointD at300 = c.getTextSize(&root, "Q4NC 1234567890");
    c.setFontDpi(600);
    const ShapeBase::PointD at600 = c.getTextSize(&root, "Q4NC 1234567890");
    EXPECT_NEAR(at600.x / at300.x, 2.0, 0.1);
    EXPECT_NEAR(at600.y / at300.y, 2.0, 0.1);
    c.setFontDpi(0);
    EXPECT_EQ(c.bitmap->Canvas->Font->PixelsPerInch, 600);
}

// Text is drawn with its top-left corner at the point, on the brush, in the pen's colour.
TEST(Context, TextStandsWithItsTopLeftCornerOnThePoint)
{
    RecordedScene scene(100.0);
    struct Label : Holder {
        void doDraw() override
        {
            getContext()->setPen(1, 0, 0);
            getContext()->setBrush(1, 1, 1);
            getContext()->drawText(this, "2.00", 0.25, 0.5);
        }
    } label;
    scene.content.children.attach(&label);
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, CanvasOp::TextOut);
    EXPECT_EQ(ops[0].points[0], scene.pixel(0.25, 0.5));
    EXPECT_EQ(ops[0].fontColor, 0x0000FFu);
    EXPECT_EQ(ops[0].text, "2.00");
    const TPoint at = scene.pixel(0.25, 0.5);
    EXPECT_EQ(scene.pixelColour(at.X + 1, at.Y + 1), 0xFFFFFFu);
}

// A view measures its picture before it commits to a placement: measuring must paint nothing (not
// a pixel, not a logged call) and give the box of everything that would have been painted, each
// shape by its pixels and a text by its cell, so that nothing of the picture is left outside.
TEST(Context, MeasuringPaintsNothingAndBoxesWhatWouldBePainted)
{
    struct Case {
        const char* what;
        std::function<void(ShapeBase::Context&, ShapeBase&)> draw;
        // The box in pixels of the scene (origin at 200, 150; 100 pixels a metre, y up).
        std::function<ShapeBase::RectD(ShapeBase::Context&)> box;
    };
    const std::vector<Case> cases = {
        {"a line", [](ShapeBase::Context& c, ShapeBase& s) { c.drawLine(&s, -1, 0.5, 0.5, -1); },
         [](ShapeBase::Context&) { return ShapeBase::RectD{100, 251, 100, 251}; }},
        {"a polygon, widened by the pen", [](ShapeBase::Context& c, ShapeBase& s) {
             c.setPenWidht(4);
             c.drawPoligon(&s, {{0, 0}, {1, 0.2}, {0.5, 1}});
         },
         [](ShapeBase::Context&) { return ShapeBase::RectD{198, 303, 48, 153}; }},
        {"a circle", [](ShapeBase::Context& c, ShapeBase& s) { c.drawCircle(&s, 0.5, 0.5, 0.1); },
         [](ShapeBase::Context&) { return ShapeBase::RectD{240, 261, 90, 111}; }},
        {"a text by its cell", [](ShapeBase::Context& c, ShapeBase& s) { c.drawText(&s, "7 degrees", -0.5, 0.25); },
         [](ShapeBase::Context& c) {
             const double w = c.bitmap->Canvas->TextWidth("7 degrees");
             const double h = c.bitmap->Canvas->TextHeight("7 degrees");
             return ShapeBase::RectD{150, 150 + w, 125, 125 + h};
         }},
        {"all of them together", [](ShapeBase::Context& c, ShapeBase& s) {
             c.drawCircle(&s, 0.5, 0.5, 0.1);
             c.drawLine(&s, -1, 0.5, 0.5, -1);
         },
         [](ShapeBase::Context&) { return ShapeBase::RectD{100, 261, 90, 251}; }},
        {"nothing", [](ShapeBase::Context&, ShapeBase&) {}, [](ShapeBase::Context&) { return ShapeBase::RectD{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedScene scene(100.0);
        struct Drawing : Holder {
            std::function<void(ShapeBase::Context&, ShapeBase&)> draw;
            void doDraw() override { draw(*getContext(), *this); }
        } drawing;
        drawing.draw = c.draw;
        scene.content.children.attach(&drawing);
        scene.context.startMeasuring();
        EXPECT_TRUE(scene.draw().empty());
        const ShapeBase::RectD box = scene.context.stopMeasuring();
        const ShapeBase::RectD expected = c.box(scene.context);
        EXPECT_EQ(box.minX, expected.minX);
        EXPECT_EQ(box.maxX, expected.maxX);
        EXPECT_EQ(box.minY, expected.minY);
        EXPECT_EQ(box.maxY, expected.maxY);
        for (int y = 0; y < 300; y += 7)
            for (int x = 0; x < 400; x += 7)
                ASSERT_EQ(scene.pixelColour(x, y), 0xFFFFFFu) << x << "," << y;
        // measuring ends with the box: the next drawing paints again
        EXPECT_EQ(scene.draw().empty(), c.box(scene.context).maxX == 0);
    }
}

struct DegenerateCase {
    const char* name;
    double sx, sy;
    bool init;
};

class DegenerateContext : public ::testing::TestWithParam<DegenerateCase> {};

// A shape scaled to NaN or drawn before init must paint nothing and measure nothing rather than
// hand a made-up pixel to the canvas; a shape scaled to zero paints its points on one pixel.
TEST_P(DegenerateContext, DrawsNothingItCannotPlace)
{
    const DegenerateCase& c = GetParam();
    ShapeBase::Context context;
    if (c.init) {
        context.init();
        context.bitmap->SetSize(50, 50);
        context.bitmap->Canvas->StartRecording();
    }
    Holder root;
    struct All : Holder {
        void doDraw() override
        {
            Context* k = getContext();
            k->drawLine(this, 0, 0, 1, 1);
            k->drawPoligon(this, {{0, 0}, {1, 0}, {1, 1}});
            k->drawRectangle(this, 0, 0, 1, 1);
            k->drawCircle(this, 0, 0, 1);
            k->drawText(this, "x", 0, 0);
            size = k->getTextSize(this, "1234567890");
            k->drawLine(nullptr, 0, 0, 1, 1);
        }
        ShapeBase::PointD size{-1, -1};
    } all;
    root.children.attach(&all);
    all.setScaling(c.sx, c.sy);
    root.setContext(&context);
    root.draw();
    EXPECT_EQ(all.size.x, 0.0);
    EXPECT_EQ(all.size.y, 0.0);
    if (c.init) {
        const auto ops = context.bitmap->Canvas->StopRecording();
        if (std::isfinite(c.sx))
            EXPECT_FALSE(ops.empty());
        else
            EXPECT_TRUE(ops.empty()) << glyph_test::describeAll(ops);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DegenerateContext,
                         ::testing::Values(DegenerateCase{"NaNScaling", std::nan(""), 1, true},
                                           DegenerateCase{"InfiniteScaling", std::numeric_limits<double>::infinity(), 1, true},
                                           DegenerateCase{"ZeroScalingHasNoInverse", 0, 0, true},
                                           DegenerateCase{"BeforeInit", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
