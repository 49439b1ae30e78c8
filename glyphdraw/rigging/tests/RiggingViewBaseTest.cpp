#include "support/RecordedScene.h"

#include <glyphdraw/RiggingViewBase.h>
#include <modelcore/FamilyStatics.h>

#include <basetools/NumVal2Str.h>
#include <basetools/SiToImperialConst.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using glyph_test::PrintTo;

using glyph_test::Holder;

constexpr double rulerX = 1000.0;

// A ruler as a side view places it: at x 1000 px, metres along x at `scale` px a metre (100 unless
// told), pixels down y.
struct RulerScene {
    ShapeBase::Context context;
    Holder root;
    RiggingArrayViewBase::TopRuler ruler;
    double scale;

    RulerScene(double left, double right, double pixelsPerMetre = 100.0) : scale(pixelsPerMetre)
    {
        context.init();
        context.bitmap->SetSize(2200, 60);
        context.clear();
        root.children.attach(&ruler);
        ruler.setX(rulerX);
        ruler.setScaling(scale, 1.0);
        ruler.setBounds({.minX = left, .maxX = right});
        root.setContext(&context);
    }

    std::vector<CanvasOp> labels()
    {
        context.bitmap->Canvas->StartRecording();
        root.draw();
        std::vector<CanvasOp> texts;
        for (const CanvasOp& op : context.bitmap->Canvas->StopRecording())
            if (op.kind == CanvasOp::TextOut)
                texts.push_back(op);
        return texts;
    }

    // Half a blank in metres: how far inside an end a label pushed against it stands.
    double inset() { return context.bitmap->Canvas->TextWidth(" ") / 2.0 / scale; }

    // Where the rule puts a label for the tick at `metres`: centred, or against the nearer end.
    int expectedLeft(const std::string& text, double metres, double left, double right)
    {
        const double w = context.bitmap->Canvas->TextWidth(text) / scale;
        double at = metres - w / 2;
        if (metres - w / 2 < left)
            at = left + inset();
        else if (metres + w / 2 > right)
            at = right - inset() - w;
        return doubleToInt(rulerX + scale * at);
    }
};

struct RulerCase {
    const char* name;
    bool metric;
    double left, right;
    // Tick values in the shown unit and their places in metres.
    std::vector<double> ticks;
    std::vector<double> metres;
    // Pixels a metre: wide enough apart that no two labels meet.
    double scale;
};

class Ruler : public ::testing::TestWithParam<RulerCase> {};

// The ruler labels every metre, or every second foot, of the values inside its span; a label too
// wide for its place at an end is pushed against that end, half a blank inside it (clear of a frame
// drawn along the view's edge).
TEST_P(Ruler, LabelsTicksAndPushesOverhangingLabelsAgainstTheEnds)
{
    const RulerCase& c = GetParam();
    SiUnitsFor units(c.metric);
    RulerScene scene(c.left, c.right, c.scale);
    const auto labels = scene.labels();
    ASSERT_EQ(labels.size(), c.ticks.size());
    const int textHeight = scene.context.bitmap->Canvas->TextHeight("0");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::string text;
        {
            SiUnitsFor metricText(true);
            text = NumVal2Str::convDist2Str(c.ticks[i]);
        }
        EXPECT_EQ(labels[i].text, text);
        EXPECT_EQ(labels[i].points[0].X, scene.expectedLeft(text, c.metres[i], c.left, c.right)) << text;
        EXPECT_EQ(labels[i].points[0].Y, doubleToInt(textHeight / 2.0)) << text;
        EXPECT_EQ(labels[i].fontColor, 0x7F7F7Fu);
        EXPECT_EQ(labels[i].brushColor, 0xFFFFFFu);
    }
}

const double ft = 1.0 / SiToImperialConst::distance;

INSTANTIATE_TEST_SUITE_P(
    Cases, Ruler,
    ::testing::Values(
        RulerCase{"MetricFromAnOddStart", true, -3.4, 5.0, {-3, -2, -1, 0, 1, 2, 3, 4, 5},
                  {-3, -2, -1, 0, 1, 2, 3, 4, 5}, 200.0},
        RulerCase{"ImperialEverySecondFoot", false, 0.3, 3.0, {2, 4, 6, 8}, {2 * ft, 4 * ft, 6 * ft, 8 * ft}, 200.0},
        RulerCase{"ShortRulerTakesAFinerStep", true, -0.9, 0.15, {-0.5, 0}, {-0.5, 0}, 200.0},
        RulerCase{"ZeroWidthAtMostOneLabelOnItsValue", true, 0.3, 0.3, {0.3}, {0.3}, 100.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The edge cases named: -3 drawn from -3.05, 5 ending at 5.0, 2 ft from 0.6 m and 4 ft centred on
// 1.2192 m.
TEST(Ruler, ClampsTheOverhangingEndLabels)
{
    {
        SiUnitsFor units(true);
        RulerScene scene(-3.05, 5.0, 200.0);
        const auto labels = scene.labels();
        ASSERT_EQ(labels.size(), 9u);
        EXPECT_EQ(labels.front().text, "-3.00");
        EXPECT_EQ(labels.front().points[0].X, doubleToInt(rulerX + scene.scale * (-3.05 + scene.inset())));
        const int w = scene.context.bitmap->Canvas->TextWidth(labels.back().text);
        EXPECT_NEAR(labels.back().points[0].X + w, rulerX + scene.scale * (5.0 - scene.inset()), 1.0);
    }
    {
        SiUnitsFor units(false);
        RulerScene scene(0.6, 3.0, 200.0);
        const auto labels = scene.labels();
        ASSERT_EQ(labels.size(), 4u);
        EXPECT_EQ(labels[0].text, "2.00");
        EXPECT_EQ(labels[0].points[0].X, doubleToInt(rulerX + scene.scale * (0.6 + scene.inset())));
        const int w = scene.context.bitmap->Canvas->TextWidth(labels[1].text);
        EXPECT_NEAR(labels[1].points[0].X + w / 2.0, rulerX + scene.scale * 1.2192, 1.0);
    }
}

// Where labels would run into each other (few pixels a metre, an end label pushed against the
// edge), the ruler leaves some out: those that stand on their ticks first take their places from
// the left, a pushed one shows only with room beside every other, and no two drawn labels touch.
TEST(Ruler, SkipsLabelsThatWouldCollide)
{
    struct Case {
        const char* what;
        bool metric;
        double left, right, scale;
    };
    const std::vector<Case> cases = {
        {"an odd start pushed against the left edge", true, -1.8, 0.6, 40.0},
        {"an end pushed against the right edge", true, -1.0, 3.05, 60.0},
        {"metres closer than a label is wide", true, -6.0, 6.0, 15.0},
        {"feet closer than a label is wide", false, -6.0, 6.0, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SiUnitsFor units(c.metric);
        RulerScene scene(c.left, c.right, c.scale);
        const auto labels = scene.labels();
        ASSERT_FALSE(labels.empty());
        const int space = scene.context.bitmap->Canvas->TextWidth(" ");
        for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
            const int right = labels[i].points[0].X + scene.context.bitmap->Canvas->TextWidth(labels[i].text);
            EXPECT_GE(labels[i + 1].points[0].X, right + space - 1) << labels[i].text << " " << labels[i + 1].text;
        }
        // every label drawn is centred on its tick or pushed against an end
        const double step = c.metric ? 1.0 : 2.0 * ft;
        for (const CanvasOp& label : labels) {
            const int w = scene.context.bitmap->Canvas->TextWidth(label.text);
            const double centre = (label.points[0].X + w / 2.0 - rulerX) / scene.scale;
            const double ticks = centre / step;
            const bool onTick = std::abs(ticks - std::round(ticks)) * step * scene.scale <= 1.0;
            const bool atAnEnd = std::abs(label.points[0].X - (rulerX + scene.scale * c.left)) <= 1 ||
                                 std::abs(label.points[0].X + w - (rulerX + scene.scale * c.right)) <= 1;
            EXPECT_TRUE(onTick || atAnEnd) << label.text;
        }
    }
    // no label for a value outside the span ("-2.00" pushed against "-1.00" on a printed page)
    SiUnitsFor units(true);
    RulerScene scene(-1.8, 0.6, 40.0);
    const auto labels = scene.labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "-1.00");
    EXPECT_EQ(labels[1].text, "0.00");
}

// A label for a value beyond the ruler's end was pushed against it beside its neighbour, and a
// short ruler (a two-cabinet stack) carried one label, whose spacing cannot be read: on rulers of
// many spans, 150 to 1000 pixels wide, in both units, every label names a value inside the span, no two touch
// and there are at least two.
TEST(Ruler, LabelsAtLeastTwoValuesInsideTheSpanApart)
{
    struct Span {
        const char* what;
        double left, right;
    };
    const std::vector<Span> spans = {
        {"a six-cabinet stack", -1.92, 0.08}, {"a two-cabinet stack", -0.9, 0.15}, {"a long array", -0.4, 6.3},
        {"left of the origin", -2.7, -0.35},  {"a short span", 0.02, 0.31},       {"round ends", -2.0, 1.0},
    };
    for (bool metric : {true, false})
        for (const Span& span : spans)
            for (double pixels : {150.0, 400.0, 1000.0}) {
                // the ruler as wide as a picture may make it
                const double scale = pixels / (span.right - span.left);
                SCOPED_TRACE(std::string(span.what) + (metric ? ", metres, " : ", feet, ") + std::to_string(scale) +
                             " px a metre");
                SiUnitsFor units(metric);
                RulerScene scene(span.left, span.right, scale);
                const auto labels = scene.labels();
                EXPECT_GE(labels.size(), 2u);
                const int space = scene.context.bitmap->Canvas->TextWidth(" ");
                for (std::size_t i = 0; i < labels.size(); ++i) {
                    const double metres = std::stod(labels[i].text) * (metric ? 1.0 : ft);
                    // the text names the value to a hundredth
                    EXPECT_GE(metres, span.left - 0.005 * ft) << labels[i].text;
                    EXPECT_LE(metres, span.right + 0.005 * ft) << labels[i].text;
                    if (i + 1 < labels.size()) {
                        const int right = labels[i].points[0].X + scene.context.bitmap->Canvas->TextWidth(labels[i].text);
                        EXPECT_GE(labels[i + 1].points[0].X, right + space - 1)
                            << labels[i].text << " " << labels[i + 1].text;
                    }
                }
            }
}

// The ruler switches the process-wide units to metric only while it draws; the rest of the
// picture (the grid) and the user's forms must find the setting as it was, imperial included.
TEST(Ruler, RestoresTheUnitSettingAfterDrawing)
{
    for (bool metric : {false, true}) {
        SiUnitsFor units(metric);
        RulerScene scene(0.0, 2.0);
        EXPECT_FALSE(scene.labels().empty());
        EXPECT_EQ(SiToImperialConst::siUnits, metric);
    }
}

// The side views keep a strip of this height at the top of the bitmap for the ruler.
TEST(Ruler, MinimumHeightIsOneAndThreeQuartersOfTheTextHeight)
{
    RulerScene scene(0.0, 1.0);
    scene.root.draw();
    const double h = scene.context.bitmap->Canvas->TextHeight("1234567890");
    EXPECT_DOUBLE_EQ(scene.ruler.getMinConstraints().y, 1.75 * h);
    EXPECT_DOUBLE_EQ(scene.ruler.getMinConstraints().x, 0.0);
}

// A grid under content scaled 100 px a metre, y up.
struct GridScene {
    glyph_test::RecordedScene scene{100.0, 400, 300, 200.0, 150.0};
    RiggingArrayViewBase::BackgroundGrid grid;

    explicit GridScene(ShapeBase::RectD bounds, double cog = 0.0)
    {
        scene.content.children.attach(&grid);
        grid.setBounds(bounds);
        grid.cogX = cog;
    }

    std::vector<CanvasOp> lines()
    {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : scene.draw())
            if (op.kind == CanvasOp::LineTo)
                out.push_back(op);
        return out;
    }
};

constexpr TColor major = 0xB2B2B2, minor = 0xD8D8D8, red = 0x0000FF;

// Whole metres are dark, the rest light, also where repeated additions give 0.6000000000000001 or
// miss 0.0 by a hair; the top edge comes first and the red line over everything else.
TEST(BackgroundGrid, ShadesWholeUnitsDarkAndDrawsTheCentreOfGravityLast)
{
    SiUnitsFor units(true);
    GridScene g({.minX = -1.05, .maxX = 1.05, .minY = 0.0, .maxY = 0.45}, 0.37);
    const auto lines = g.lines();
    // Top edge, 11 verticals, 3 horizontals, the red line.
    ASSERT_EQ(lines.size(), 16u) << glyph_test::describeAll(lines);
    EXPECT_EQ(lines[0].penColor, major);
    EXPECT_EQ(lines[0].points[0], g.scene.pixel(-1.05, 0.45));
    EXPECT_EQ(lines[0].points[1], g.scene.pixel(1.05, 0.45));
    for (int i = 0; i <= 10; ++i) {
        const double x = -1.0 + 0.2 * i;
        const CanvasOp& line = lines[1 + i];
        EXPECT_TRUE(glyph_test::near(line.points[0], g.scene.pixel(x, 0.0))) << describe(line);
        EXPECT_TRUE(glyph_test::near(line.points[1], g.scene.pixel(x, 0.45))) << describe(line);
        EXPECT_EQ(line.penColor, i % 5 == 0 ? major : minor) << "x " << x;
    }
    const TColor horizontal[3] = {major, minor, minor};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[12 + i].penColor, horizontal[i]);
    EXPECT_EQ(lines[15].penColor, red);
    EXPECT_EQ(lines[15].points[0], g.scene.pixel(0.37, 0.0));
    EXPECT_EQ(lines[15].points[1], g.scene.pixel(0.37, 0.45));
    EXPECT_EQ(g.scene.context.bitmap->Canvas->Pen->Color, red);
}

// Imperial drawings get a line every quarter foot and a dark one every foot.
TEST(BackgroundGrid, ImperialSpacingIsAQuarterFoot)
{
    SiUnitsFor units(false);
    GridScene g({.minX = 0.0, .maxX = 0.62, .minY = 0.0, .maxY = 0.01});
    const auto lines = g.lines();
    std::vector<TColor> verticals;
    for (std::size_t i = 1; i + 2 < lines.size(); ++i)
        verticals.push_back(lines[i].penColor);
    // 0 to 2 ft: nine lines, dark at 0, 1 and 2 ft.
    const std::vector<TColor> expected = {major, minor, minor, minor, major, minor, minor, minor, major};
    EXPECT_EQ(verticals, expected);
    EXPECT_TRUE(glyph_test::near(lines[5].points[0], g.scene.pixel(1 * ft, 0.0)));
}

struct DegenerateBounds {
    const char* name;
    ShapeBase::RectD bounds;
};

class DegenerateRulerAndGrid : public ::testing::TestWithParam<DegenerateBounds> {};

// Bounds from a view with nothing to show (NaN, infinite, kilometres wide) must not loop for ever
// or fill the bitmap with millions of lines: ruler and grid then draw nothing.
TEST_P(DegenerateRulerAndGrid, DrawNothing)
{
    SiUnitsFor units(true);
    const ShapeBase::RectD b = GetParam().bounds;
    RulerScene ruler(b.minX, b.maxX);
    EXPECT_TRUE(ruler.labels().empty());
    GridScene grid(b);
    EXPECT_TRUE(grid.lines().empty());
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateRulerAndGrid,
    ::testing::Values(DegenerateBounds{"NaN", {nan, nan, nan, nan}},
                      DegenerateBounds{"Infinite", {-inf, inf, -inf, inf}},
                      DegenerateBounds{"ThousandsOfKilometres", {-1e9, 1e9, -1e9, 1e9}},
                      DegenerateBounds{"BeyondEveryStep", {1e17, 1e17 + 1e6, 1e17, 1e17 + 1e6}}),
    [](const auto& info) { return std::string(info.param.name); });

// A concrete side view as the family's views are written, with the statics the factory reads.
class SampleArrayView : public RiggingArrayViewBase, public FamilyStatics<SampleArrayView, RiggingArrayViewBase> {
public:
    static constexpr FamilyNames typeValues{"SampleRiggingArrayView", "SampleSpeakerArray"};
    Holder widget;
    SpeakerGroup* bound = nullptr;
    SampleArrayView() { children.attach(&widget); }
    const std::string& getViewTarget() override { return viewTarget; }
    void setBoSpeakerGroup(SpeakerGroup* group) override { bound = group; }
    virtual const std::string& getClassType() { return classType; }
};

// The widget paints over the grid and the grid over nothing but the ruler's strip: the order of
// the view's children is ruler, grid, widget.
TEST(RiggingViews, SideViewHoldsRulerGridThenWidget)
{
    SampleArrayView view;
    ASSERT_EQ(view.children.size(), 3u);
    EXPECT_EQ(view.children[0], &view.topRuler);
    EXPECT_EQ(view.children[1], &view.backgroundGrid);
    EXPECT_EQ(view.children[2], &view.widget);
    EXPECT_EQ(view.topRuler.getParent(), &view);
}

// The factory registers a view's creator under its target and the presenter compares targets:
// the statics must name the view's own strings and create independent views.
TEST(RiggingViews, StaticsCreateViewsAndNameTheirStrings)
{
    EXPECT_EQ(&SampleArrayView::getCreateType(), &SampleArrayView::classType);
    EXPECT_EQ(SampleArrayView::getCreateViewTarget(), "SampleSpeakerArray");
    std::unique_ptr<RiggingArrayViewBase> a(SampleArrayView::create());
    std::unique_ptr<RiggingArrayViewBase> b(SampleArrayView::create());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->getViewTarget(), "SampleSpeakerArray");
    EXPECT_EQ(dynamic_cast<SampleArrayView&>(*a).getClassType(), "SampleRiggingArrayView");
}

// A grid view starts with an empty child list that its concrete view fills.
TEST(RiggingViews, GridViewStartsEmpty)
{
    struct SampleGridView : RiggingGridViewBase {
        std::string target = "SampleSpeakerArray";
        const std::string& getViewTarget() override { return target; }
        void setBoSpeakerGroup(SpeakerGroup*) override {}
    } view;
    EXPECT_TRUE(view.children.empty());
    EXPECT_EQ(view.children.owner, &view);
}

} // namespace
