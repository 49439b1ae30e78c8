#include "support/RecordedScene.h"

#include <glyphdraw/StackGridWdg.h>
#include <glyphdraw/StackWdg.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using glyph_test::isCircle;
using glyph_test::isPolygon;
using glyph_test::isRectangle;
using glyph_test::PrintTo;
using glyph_test::RecordedScene;
using PointD = ShapeBase::PointD;

constexpr TColor edge = 0x000000, gridBlue = 0xEFC9A5, red = 0x0000FF, white = 0xFFFFFF;

struct Rect {
    PointD a, b;
};

template <class W>
StackGridWdg* make()
{
    return new W();
}

// One stack grid as its row states it: its outline in drawing order and its holes as drawn
// (stored centre plus draw offset), pair by pair, with the pairs a new grid fills red.
struct GridMember {
    const char* name;
    std::function<StackGridWdg*()> make;
    const PaletteOf* palette;
    std::vector<Rect> outline;
    std::vector<PointD> holes;
    double radius;
    std::vector<bool> highlighted;
};

const std::vector<Rect> q4nOutline = {{{-1.0286, 0.025}, {0.0254, 0.15}}, {{0.0254, 0.025}, {0.18171, 0.138}}};
const std::vector<Rect> q4nmOutline = {{{-0.615, 0.0205}, {0, 0.0905}}, {{0, 0.0205}, {0.135, 0.0905}}};
const std::vector<Rect> q4ncOutline = {{{-0.7755, 0.021}, {0.0245, 0.121}}, {{0.0245, 0.021}, {0.1775, 0.111}}};
const std::vector<PointD> q4nHoles = {{-0.0025, 0.1271}, {-0.7533, 0.1172}, {-0.265, 0.1271}, {-0.9937, 0.1172}};
const std::vector<PointD> q4nmHoles = {{-0.03, 0.0445}, {-0.4, 0.05836}, {-0.215, 0.0445}, {-0.585, 0.05836},
                                       {-0.02, 0.0605}, {-0.495, 0.0605}, {-0.12, 0.0605}, {-0.595, 0.0605}};
const std::vector<PointD> q4ncHoles = {{0.00454, 0.04699}, {-0.50616, 0.07563}, {-0.24546, 0.04699},
                                       {-0.7555, 0.07563}, {0.0045, 0.086},     {-0.6455, 0.086},
                                       {-0.1055, 0.086},   {-0.7555, 0.086}};
const std::vector<bool> mountingStart = {true, false};
const std::vector<bool> holePairStart = {true, false, false, true};

const std::vector<GridMember>& members()
{
    static const std::vector<GridMember> all = {
        {"Q4NStackGridWdg", make<Q4NStackGridWdg>, &paletteOf<Q4NStackWdg>, q4nOutline, q4nHoles, 0.0065,
         mountingStart},
        {"Q4NBStackGridWdg", make<Q4NBStackGridWdg>, &paletteOf<Q4NBStackWdg>, q4nOutline, q4nHoles, 0.0065,
         mountingStart},
        {"Q4NMStackGridWdg", make<Q4NMStackGridWdg>, &paletteOf<Q4NMStackWdg>, q4nmOutline, q4nmHoles, 0.008,
         holePairStart},
        {"Q4NCStackGridWdg", make<Q4NCStackGridWdg>, &paletteOf<Q4NCStackWdg>, q4ncOutline, q4ncHoles, 0.008,
         holePairStart},
        {"Q4NMDStackGridWdg", make<Q4NMDStackGridWdg>, &paletteOf<Q4NMDStackWdg>, q4nmOutline, q4nmHoles, 0.008,
         holePairStart},
        {"Q4NMDMixedStackGridWdg", make<Q4NMDMixedStackGridWdg>, &paletteOf<Q4NMDMixedStackWdg>,
         {{{-0.595, 0}, {0.165, 0.076}}},
         {{-0.01, 0.0445}, {-0.38, 0.05836}, {-0.195, 0.0445}, {-0.565, 0.05836}, {0, 0.0605}, {-0.475, 0.0605},
          {-0.1, 0.0605}, {-0.575, 0.0605}},
         0.008, holePairStart},
        {"Q4NCDStackGridWdg", make<Q4NCDStackGridWdg>, &paletteOf<Q4NCDStackWdg>, q4ncOutline, q4ncHoles, 0.008,
         holePairStart},
    };
    return all;
}

bool isToppleZone(const CanvasOp& op)
{
    return op.kind == CanvasOp::Polygon && op.penColor == red && op.brushColor == red;
}

class StackGridFamily : public ::testing::TestWithParam<GridMember> {};

// In topple mode a grid draws its outline in the grid colour, the red zones, then its pairs over
// them: the cabinet at the front mounting pair and (hole pairs) the grid hung at its rear
// suspension pair; after setFrontMountedCabinet(false) the next drawing fills the rear pair.
TEST_P(StackGridFamily, OutlineThenToppleZonesThenPairsInUse)
{
    const GridMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<StackGridWdg> grid(m.make());
    EXPECT_EQ(&grid->gridType().palette.edgeColor, &m.palette->edgeColor);
    EXPECT_EQ(&grid->gridType().palette.selectionColor, &m.palette->selectionColor);
    scene.content.children.attach(grid.get());
    for (bool front : {true, false}) {
        SCOPED_TRACE(front ? "front mounted" : "rear mounted");
        if (auto* pairs = dynamic_cast<HolePairStackGridWdg*>(grid.get()))
            pairs->setFrontMountedCabinet(front);
        else
            dynamic_cast<MountingHolesStackGridWdg&>(*grid).setFrontMountedCabinet(front);
        const auto ops = scene.draw();
        ASSERT_GE(ops.size(), m.outline.size() + m.holes.size()) << glyph_test::describeAll(ops);
        for (std::size_t i = 0; i < m.outline.size(); ++i) {
            EXPECT_TRUE(isRectangle(scene, ops[i], m.outline[i].a, m.outline[i].b));
            EXPECT_EQ(ops[i].penColor, edge);
            EXPECT_EQ(ops[i].brushColor, gridBlue);
        }
        const std::size_t firstHole = ops.size() - m.holes.size();
        for (std::size_t i = m.outline.size(); i < firstHole; ++i)
            EXPECT_TRUE(isToppleZone(ops[i])) << describe(ops[i]);
        std::vector<bool> highlighted = m.highlighted;
        highlighted[0] = front;
        highlighted[1] = !front;
        for (std::size_t h = 0; h < m.holes.size(); ++h) {
            const CanvasOp& op = ops[firstHole + h];
            EXPECT_TRUE(isCircle(scene, op, m.holes[h], m.radius)) << "hole " << h;
            EXPECT_EQ(op.penColor, edge);
            EXPECT_EQ(op.brushColor, highlighted[h / 2] ? red : gridBlue) << "hole " << h;
        }
    }
}

// The two modes exclude each other: the detail draws no topple zone whatever the limits, and the
// topple region draws nothing of the detail (all of which lies below y -0.1) whatever the index.
TEST_P(StackGridFamily, DetailModeAndToppleRegionNeverBoth)
{
    const GridMember& m = GetParam();
    RecordedScene scene(1000.0, 400, 300, 200.0, 50.0);
    std::unique_ptr<StackGridWdg> grid(m.make());
    scene.content.children.attach(grid.get());
    grid->setToppleRegion(-0.3, -0.35);
    grid->bottomSplayIndex = 3;
    const int belowGrid = scene.pixel(0.0, -0.1).Y;

    const auto topple = scene.draw();
    int zones = 0;
    for (const CanvasOp& op : topple) {
        zones += isToppleZone(op);
        EXPECT_NE(op.kind, CanvasOp::TextOut);
        for (const TPoint& p : op.points)
            EXPECT_LT(p.Y, belowGrid) << describe(op);
    }
    EXPECT_GE(zones, 2);

    grid->detailMode = true;
    const auto detail = scene.draw();
    int texts = 0, below = 0;
    for (const CanvasOp& op : detail) {
        EXPECT_FALSE(isToppleZone(op)) << describe(op);
        texts += op.kind == CanvasOp::TextOut;
        below += !op.points.empty() && op.points[0].Y > belowGrid;
    }
    EXPECT_GE(texts, 1);
    EXPECT_GT(below, 10);
}

INSTANTIATE_TEST_SUITE_P(Members, StackGridFamily, ::testing::ValuesIn(members()),
                         [](const auto& info) { return std::string(info.param.name); });

// One topple-region case: the limits and the red rectangles they give, in drawing order.
struct ToppleCase {
    const char* name;
    std::function<StackGridWdg*()> make;
    double front, rear;
    std::vector<Rect> zones;
};

class ToppleRegions : public ::testing::TestWithParam<ToppleCase> {};

// The zones run from each end of the grid to its limit, unclamped; a stepped grid whose front
// limit lies behind the step paints the whole block and then the bar at full height.
TEST_P(ToppleRegions, ZonesRunFromTheGridEndsToTheLimits)
{
    const ToppleCase& c = GetParam();
    RecordedScene scene;
    std::unique_ptr<StackGridWdg> grid(c.make());
    scene.content.children.attach(grid.get());
    grid->setToppleRegion(c.front, c.rear);
    std::vector<CanvasOp> zones;
    for (const CanvasOp& op : scene.draw())
        if (isToppleZone(op))
            zones.push_back(op);
    ASSERT_EQ(zones.size(), c.zones.size()) << glyph_test::describeAll(zones);
    for (std::size_t i = 0; i < zones.size(); ++i)
        EXPECT_TRUE(isRectangle(scene, zones[i], c.zones[i].a, c.zones[i].b)) << "zone " << i;
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, ToppleRegions,
    ::testing::Values(
        ToppleCase{"Q4NMAtItsEnds", make<Q4NMStackGridWdg>, 0.135, -0.615,
                   {{{-0.615, 0.0205}, {-0.615, 0.0905}}, {{0.135, 0.0205}, {0.135, 0.0905}}}},
        ToppleCase{"Q4NMLimitsMet", make<Q4NMStackGridWdg>, -0.24, -0.24,
                   {{{-0.615, 0.0205}, {-0.24, 0.0905}}, {{0.135, 0.0205}, {-0.24, 0.0905}}}},
        ToppleCase{"Q4NMDOneHeight", make<Q4NMDStackGridWdg>, 0.1, -0.5,
                   {{{-0.615, 0.0205}, {-0.5, 0.0905}}, {{0.135, 0.0205}, {0.1, 0.0905}}}},
        ToppleCase{"Q4NMDMixedBarOnly", make<Q4NMDMixedStackGridWdg>, 0.165, -0.595,
                   {{{-0.595, 0}, {-0.595, 0.076}}, {{0.165, 0}, {0.165, 0.076}}}},
        ToppleCase{"Q4NFrontOnTheBlock", make<Q4NStackGridWdg>, 0.1, -1.0286,
                   {{{-1.0286, 0.025}, {-1.0286, 0.15}}, {{0.18171, 0.138}, {0.1, 0.025}}}},
        ToppleCase{"Q4NFrontBehindTheStep", make<Q4NStackGridWdg>, -0.1, -1.0286,
                   {{{-1.0286, 0.025}, {-1.0286, 0.15}},
                    {{0.18171, 0.138}, {0.0254, 0.025}},
                    {{0.0254, 0.15}, {-0.1, 0.025}}}},
        ToppleCase{"Q4NFrontOnTheStep", make<Q4NStackGridWdg>, 0.0254, -1.0286,
                   {{{-1.0286, 0.025}, {-1.0286, 0.15}}, {{0.18171, 0.138}, {0.0254, 0.025}}}},
        ToppleCase{"Q4NBFrontBehindTheStep", make<Q4NBStackGridWdg>, -0.1, -0.9,
                   {{{-1.0286, 0.025}, {-0.9, 0.15}},
                    {{0.18171, 0.138}, {0.0254, 0.025}},
                    {{0.0254, 0.15}, {-0.1, 0.025}}}},
        ToppleCase{"Q4NCFrontJustBeforeTheStep", make<Q4NCStackGridWdg>, 0.025, -0.7755,
                   {{{-0.7755, 0.021}, {-0.7755, 0.121}}, {{0.1775, 0.111}, {0.025, 0.021}}}},
        ToppleCase{"Q4NCFrontJustBehindTheStep", make<Q4NCStackGridWdg>, 0.0244, -0.7755,
                   {{{-0.7755, 0.021}, {-0.7755, 0.121}},
                    {{0.1775, 0.111}, {0.0245, 0.021}},
                    {{0.0245, 0.121}, {0.0244, 0.021}}}},
        // The Q4NCD stacks' own limits (those of the Q4NM grid) on their Q4NC-shaped grid: drawn
        // as the model gives them.
        ToppleCase{"Q4NCDWithItsStacksLimits", make<Q4NCDStackGridWdg>, 0.135, -0.615,
                   {{{-0.7755, 0.021}, {-0.615, 0.121}}, {{0.1775, 0.111}, {0.135, 0.021}}}},
        // Limits that are no number mark nothing of the grid; a finite one still has its zone.
        ToppleCase{"NoNumberNoZone", make<Q4NMStackGridWdg>, nan, -inf, {}},
        ToppleCase{"OneLimitNoNumber", make<Q4NCStackGridWdg>, inf, -0.5,
                   {{{-0.7755, 0.021}, {-0.5, 0.121}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the owner's first setToppleRegion both limits are 0: the zones reach the grid's origin.
TEST(StackGridWdg, LimitsStartAtTheOrigin)
{
    RecordedScene scene;
    Q4NMStackGridWdg grid;
    EXPECT_EQ(grid.getFrontLimit(), 0.0);
    EXPECT_EQ(grid.getRearLimit(), 0.0);
    EXPECT_FALSE(grid.detailMode);
    EXPECT_EQ(grid.bottomSplayIndex, 0);
    scene.content.children.attach(&grid);
    std::vector<CanvasOp> zones;
    for (const CanvasOp& op : scene.draw())
        if (isToppleZone(op))
            zones.push_back(op);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_TRUE(isRectangle(scene, zones[0], {-0.615, 0.0205}, {0, 0.0905}));
    EXPECT_TRUE(isRectangle(scene, zones[1], {0.135, 0.0205}, {0, 0.0905}));
}

// The angle detail ----------------------------------------------------------------------------------

// The drawing of one index: the holes filled red (row hole, then angle hole, and any base hole in
// use in every drawing), and the labels in order with their anchors.
struct DetailDrawing {
    std::vector<PointD> redHoles;
    std::vector<std::pair<std::string, PointD>> labels;
};

DetailDrawing detailOf(RecordedScene& scene, StackGridWdg& grid, int index, const std::vector<CanvasOp>** all = nullptr)
{
    static std::vector<CanvasOp> ops;
    grid.detailMode = true;
    grid.bottomSplayIndex = index;
    ops = scene.draw();
    if (all != nullptr)
        *all = &ops;
    DetailDrawing d;
    const int belowGrid = scene.pixel(0, -0.1).Y;
    for (const CanvasOp& op : ops) {
        if (op.points.empty() || op.points[0].Y < belowGrid)
            continue;
        if (op.kind == CanvasOp::Ellipse && op.brushColor == red)
            d.redHoles.push_back({(op.points[0].X + op.points[1].X) * 0.5, (op.points[0].Y + op.points[1].Y) * 0.5});
        if (op.kind == CanvasOp::TextOut)
            d.labels.push_back({op.text, {double(op.points[0].X), double(op.points[0].Y)}});
    }
    return d;
}

// The labels of every index of each detail, row label first: the user reads the bottom cabinet's
// angle from them, so a shifted table shows a wrong angle.
struct DetailLabels {
    const char* name;
    std::function<StackGridWdg*()> make;
    std::vector<std::vector<std::string>> byIndex;
    // Holes red in every drawing (the base hole in use).
    int alwaysRed;
};

class DetailTables : public ::testing::TestWithParam<DetailLabels> {};

std::vector<std::vector<std::string>> degreesDown()
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i <= 10; ++i)
        rows.push_back({std::to_string(20 - i) + " degrees"});
    return rows;
}

// Every index of the table highlights its row hole and angle hole and draws their labels; -1 and
// the index after the last draw the plate and holes only, no label and no highlighted hole.
TEST_P(DetailTables, EveryIndexShowsItsLabelsAndNoRowShowsNone)
{
    const DetailLabels& c = GetParam();
    RecordedScene scene(1000.0, 400, 300, 200.0, 50.0);
    std::unique_ptr<StackGridWdg> grid(c.make());
    scene.content.children.attach(grid.get());
    const int rows = static_cast<int>(c.byIndex.size());
    for (int i = -1; i <= rows; ++i) {
        SCOPED_TRACE(i);
        const DetailDrawing d = detailOf(scene, *grid, i);
        const bool hasRow = i >= 0 && i < rows;
        std::vector<std::string> texts;
        for (const auto& l : d.labels)
            texts.push_back(l.first);
        EXPECT_EQ(texts, hasRow ? c.byIndex[static_cast<std::size_t>(i)] : std::vector<std::string>{});
        EXPECT_EQ(static_cast<int>(d.redHoles.size()), c.alwaysRed + (hasRow ? static_cast<int>(texts.size()) : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, DetailTables,
    ::testing::Values(
        DetailLabels{"Q4NM", make<Q4NMStackGridWdg>,
                     {{"TOP", "0 degrees"}, {"TOP", "1 degree"}, {"TOP", "2 degrees"}, {"TOP", "3 degrees"},
                      {"TOP", "4 degrees"}, {"TOP", "5 degrees"}, {"TOP", "0 degrees"}, {"MID", "1 degree"},
                      {"MID", "2 degrees"}, {"MID", "3 degrees"}, {"MID", "4 degrees"}, {"MID", "5 degrees"},
                      {"MID", "6 degrees"}, {"MID", "7 degrees"}},
                     0},
        DetailLabels{"Q4N", make<Q4NStackGridWdg>,
                     {{"TOP", "0 degrees"}, {"TOP", "1 degree"}, {"TOP", "2 degrees"}, {"TOP", "3 degrees"},
                      {"TOP", "4.5 degrees"}, {"TOP", "6 degrees"}, {"TOP", "7.5 degrees"}, {"MID", "0 degrees"},
                      {"MID", "1 degree"}, {"MID", "2 degrees"}, {"MID", "3 degrees"}, {"MID", "4.5 degrees"}},
                     0},
        DetailLabels{"Q4NB", make<Q4NBStackGridWdg>,
                     {{"TOP", "0 degrees"}, {"TOP", "1 degree"}, {"TOP", "2 degrees"}, {"TOP", "3 degrees"},
                      {"TOP", "4.5 degrees"}, {"TOP", "6 degrees"}, {"TOP", "7.5 degrees"}, {"MID", "0 degrees"},
                      {"MID", "1 degree"}, {"MID", "2 degrees"}, {"MID", "3 degrees"}, {"MID", "4.5 degrees"}},
                     0},
        DetailLabels{"Q4NC", make<Q4NCStackGridWdg>,
                     {{"TOP", "0 degrees"}, {"TOP", "1 degree"}, {"TOP", "2 degrees"}, {"TOP", "3 degrees"},
                      {"TOP", "4 degrees"}, {"TOP", "5 degrees"}, {"TOP", "6 degrees"}, {"TOP", "7.5 degrees"},
                      {"MID", "0 degrees"}, {"MID", "2 degrees"}, {"MID", "4 degrees"}},
                     0},
        DetailLabels{"Q4NMD", make<Q4NMDStackGridWdg>, degreesDown(), 1},
        DetailLabels{"Q4NMDMixed", make<Q4NMDMixedStackGridWdg>, degreesDown(), 1},
        DetailLabels{"Q4NCD", make<Q4NCDStackGridWdg>, degreesDown(), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One index of a detail as stated: the holes filled red and the labels with their anchors.
struct DetailCase {
    const char* name;
    std::function<StackGridWdg*()> make;
    int index;
    std::vector<PointD> redHoles;
    std::vector<std::pair<std::string, PointD>> labels;
};

class DetailPositions : public ::testing::TestWithParam<DetailCase> {};

// The red holes and the labels stand where the plate's drawing puts them, label anchors as stated
// (the Q4NM index 6 as index 0; the Q4NC A5 label close to A6's; the Q4NCD "16 degrees" at
// -0.19934742, not 0.01 above its hole).
TEST_P(DetailPositions, HighlightedHolesAndLabelsStandWhereStated)
{
    const DetailCase& c = GetParam();
    RecordedScene scene(1000.0, 400, 300, 200.0, 50.0);
    std::unique_ptr<StackGridWdg> grid(c.make());
    scene.content.children.attach(grid.get());
    const DetailDrawing d = detailOf(scene, *grid, c.index);
    ASSERT_EQ(d.redHoles.size(), c.redHoles.size());
    for (std::size_t i = 0; i < d.redHoles.size(); ++i) {
        const TPoint p = scene.pixel(c.redHoles[i].x, c.redHoles[i].y);
        EXPECT_NEAR(d.redHoles[i].x, p.X, 1.0) << "hole " << i;
        EXPECT_NEAR(d.redHoles[i].y, p.Y, 1.0) << "hole " << i;
    }
    ASSERT_EQ(d.labels.size(), c.labels.size());
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        EXPECT_EQ(d.labels[i].first, c.labels[i].first);
        const TPoint p = scene.pixel(c.labels[i].second.x, c.labels[i].second.y);
        EXPECT_NEAR(d.labels[i].second.x, p.X, 0.5) << c.labels[i].first;
        EXPECT_NEAR(d.labels[i].second.y, p.Y, 0.5) << c.labels[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailPositions,
    ::testing::Values(
        DetailCase{"Q4NMIndex0", make<Q4NMStackGridWdg>, 0, {{-0.455, -0.26}, {-0.055, -0.4466}},
                   {{"TOP", {-0.38, -0.245}}, {"0 degrees", {0.08, -0.4316}}}},
        DetailCase{"Q4NMIndex6RepeatsIndex0", make<Q4NMStackGridWdg>, 6, {{-0.455, -0.26}, {-0.055, -0.4466}},
                   {{"TOP", {-0.38, -0.245}}, {"0 degrees", {0.08, -0.4316}}}},
        DetailCase{"Q4NMIndex13", make<Q4NMStackGridWdg>, 13, {{-0.437, -0.3791}, {-0.01, -0.3053}},
                   {{"MID", {-0.38, -0.3641}}, {"7 degrees", {0.08, -0.2903}}}},
        DetailCase{"Q4NIndex4", make<Q4NStackGridWdg>, 4, {{-0.765, -0.233}, {-0.3412, -0.381718}},
                   {{"TOP", {-0.72, -0.223}}, {"4.5 degrees", {-0.3, -0.371718}}}},
        DetailCase{"Q4NIndex7", make<Q4NStackGridWdg>, 7, {{-0.765, -0.435}, {-0.3412, -0.486811}},
                   {{"MID", {-0.72, -0.425}}, {"0 degrees", {-0.3, -0.476}}}},
        DetailCase{"Q4NCIndex9", make<Q4NCStackGridWdg>, 9, {{-0.455, -0.4205}, {-0.155, -0.5123}},
                   {{"MID", {-0.38, -0.422}}, {"2 degrees", {-0.02, -0.5108}}}},
        DetailCase{"Q4NCIndex5LabelNearA6", make<Q4NCStackGridWdg>, 5, {{-0.455, -0.245}, {-0.11, -0.4352}},
                   {{"TOP", {-0.38, -0.245}}, {"5 degrees", {-0.02, -0.4037}}}},
        DetailCase{"Q4NMDIndex0", make<Q4NMDStackGridWdg>, 0, {{-0.255, -1.11525}, {-0.24, -0.3438}},
                   {{"20 degrees", {-0.18, -0.3288}}}},
        DetailCase{"Q4NMDIndex11NoRow", make<Q4NMDStackGridWdg>, 11, {{-0.255, -1.11525}}, {}},
        DetailCase{"Q4NCDIndex4", make<Q4NCDStackGridWdg>, 4, {{-0.31825, -0.97}, {-0.33025, -0.2034742}},
                   {{"16 degrees", {-0.25, -0.19934742}}}},
        DetailCase{"Q4NCDIndex0", make<Q4NCDStackGridWdg>, 0, {{-0.31825, -0.97}, {-0.33025, -0.1380452}},
                   {{"20 degrees", {-0.25, -0.1280452}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The labels are red on white, drawn after their holes; the Q4NCD's are black on white, each drawn
// just before its red hole, and its lower hole group comes last in the grid colour.
TEST(StackGridDetail, LabelColoursAndOrder)
{
    RecordedScene scene(1000.0, 400, 300, 200.0, 50.0);
    Q4NMStackGridWdg q4nm;
    scene.content.children.attach(&q4nm);
    const std::vector<CanvasOp>* ops = nullptr;
    detailOf(scene, q4nm, 2, &ops);
    std::size_t lastCircle = 0, firstText = ops->size();
    for (std::size_t i = 0; i < ops->size(); ++i) {
        const CanvasOp& op = (*ops)[i];
        if (op.kind == CanvasOp::TextOut) {
            firstText = std::min(firstText, i);
            EXPECT_EQ(op.fontColor, red);
            EXPECT_EQ(op.brushColor, white);
        } else if (op.kind == CanvasOp::Ellipse && op.points[0].Y > scene.pixel(0, -0.1).Y) {
            lastCircle = i;
        }
    }
    EXPECT_LT(lastCircle, firstText);
    scene.content.children.deatach(&q4nm);

    Q4NCDStackGridWdg q4ncd;
    scene.content.children.attach(&q4ncd);
    detailOf(scene, q4ncd, 4, &ops);
    std::size_t text = ops->size();
    for (std::size_t i = 0; i < ops->size(); ++i)
        if ((*ops)[i].kind == CanvasOp::TextOut)
            text = i;
    ASSERT_LT(text + 1, ops->size());
    EXPECT_EQ((*ops)[text].text, "16 degrees");
    EXPECT_EQ((*ops)[text].fontColor, edge);
    EXPECT_EQ((*ops)[text].brushColor, white);
    EXPECT_TRUE(isCircle(scene, (*ops)[text + 1], {-0.33025, -0.2034742}, 0.01));
    EXPECT_EQ((*ops)[text + 1].brushColor, red);
    // the plate, the base hole, eleven angle holes, eleven lower holes, then the grid's four pairs
    const std::size_t lower = ops->size() - 8 - 11;
    EXPECT_TRUE(isPolygon(scene, (*ops)[2], {{-0.35, -1.0}, {-0.35, -0.1180452}, {-0.2865, -0.1443082}, {-0.2865, -1.0}}));
    for (std::size_t i = lower; i < lower + 11; ++i)
        EXPECT_EQ((*ops)[i].brushColor, gridBlue) << describe((*ops)[i]);
    EXPECT_TRUE(isCircle(scene, (*ops)[lower], {-0.33025, -0.8907076}, 0.01));
    EXPECT_TRUE(isCircle(scene, (*ops)[lower + 10], {-0.30625, -0.739316}, 0.01));
}

// The Q4NB detail is the Q4N's and the Q4NMDMixed detail the Q4NMD's, call for call, for every
// index; each paints in its own stack widget's palette, which holds the same values.
TEST(StackGridDetail, SharedDetailsDrawAlike)
{
    RecordedScene a(1000.0, 400, 300, 200.0, 50.0), b(1000.0, 400, 300, 200.0, 50.0);
    Q4NStackGridWdg q4n;
    Q4NBStackGridWdg q4nb;
    Q4NMDStackGridWdg q4nmd;
    Q4NMDMixedStackGridWdg mixed;
    for (auto [one, two] : {std::pair<StackGridWdg*, StackGridWdg*>{&q4n, &q4nb}, {&q4nmd, &mixed}}) {
        a.content.children.attach(one);
        b.content.children.attach(two);
        for (int i = -1; i <= 12; ++i) {
            const std::vector<CanvasOp>* opsA = nullptr;
            const std::vector<CanvasOp>* opsB = nullptr;
            detailOf(a, *one, i, &opsA);
            const std::vector<CanvasOp> first = *opsA;
            detailOf(b, *two, i, &opsB);
            // the detail, from the plate on; the outlines of the two Q4NMD grids differ
            const auto from = [](const std::vector<CanvasOp>& ops, int outline) {
                return std::vector<CanvasOp>(ops.begin() + outline, ops.end() - 8);
            };
            if (one == &q4n)
                EXPECT_EQ(first, *opsB) << i;
            else
                EXPECT_EQ(from(first, 2), from(*opsB, 1)) << i;
        }
        a.content.children.deatach(one);
        b.content.children.deatach(two);
    }
}

} // namespace
