#include "support/RecordedScene.h"

#include <glyphdraw/ArrayGridWdg.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using glyph_test::isCircle;
using glyph_test::isRectangle;
using glyph_test::PrintTo;
using glyph_test::RecordedScene;
using PointD = ShapeBase::PointD;

constexpr TColor edge = 0x000000, gridBlue = 0xEFC9A5, red = 0x0000FF;

struct Rect {
    PointD a, b;
};

// One grid of the family as its table row states it: rectangles in drawing order, the draw
// offset, and the stored hole centres pair by pair (first, second) in drawing order.
struct GridMember {
    const char* name;
    std::function<ShapeBase*()> make;
    std::vector<Rect> rectangles;
    PointD offset;
    std::vector<std::pair<PointD, PointD>> pairs;
    double radius;
    // Which pairs a new grid fills in the selection colour.
    std::vector<bool> highlighted;
};

const std::vector<bool> holePairStart = {true, false, false, true};
const std::vector<bool> mountingStart = {true, false};
const std::vector<std::pair<PointD, PointD>> mountingCentres = {{{-0.0246, 0.0224}, {-0.7288, 0.0922}},
                                                                 {{-0.265, 0.0224}, {-0.9692, 0.0922}}};
const std::vector<Rect> q4nRectangles = {{{-1.0286, 0.025}, {0.0254, 0.15}},
                                         {{0.0254, 0.025}, {0.18171, 0.138}},
                                         {{-0.0441, 0.15}, {-0.0641, 0.1975}},
                                         {{-0.9881, 0.15}, {-1.0081, 0.2}}};

template <class W>
ShapeBase* make()
{
    return new W();
}

const std::vector<GridMember>& members()
{
    static const std::vector<GridMember> all = {
        {"Q4NCArrayGridWdg", make<Q4NCArrayGridWdg>,
         {{{-0.7755, 0.021}, {0.0245, 0.121}}, {{0.0245, 0.021}, {0.1775, 0.111}}}, {0.0245, 0.021},
         {{{-0.01996, 0.02599}, {-0.53066, 0.05463}},
          {{-0.26996, 0.02599}, {-0.78, 0.05463}},
          {{-0.02, 0.065}, {-0.67, 0.065}},
          {{-0.13, 0.065}, {-0.78, 0.065}}},
         0.008, holePairStart},
        {"CombinationArrayGridWdg", make<CombinationArrayGridWdg>,
         {{{-0.8, 0}, {0, 0.1}}, {{0, 0}, {0.153, 0.09}}}, {0, 0},
         {{{-0.015, 0.0295}, {-0.38498, 0.03796}},
          {{-0.2, 0.0295}, {-0.56998, 0.03796}},
          {{-0.02, 0.065}, {-0.67, 0.065}},
          {{-0.13, 0.065}, {-0.78, 0.065}}},
         0.008, holePairStart},
        {"Q4NMArrayGridWdg", make<Q4NMArrayGridWdg>,
         {{{-0.615, 0.0205}, {0, 0.0905}}, {{0, 0.0205}, {0.135, 0.0905}}}, {0, 0.0205},
         {{{-0.03, 0.024}, {-0.4, 0.03786}},
          {{-0.215, 0.024}, {-0.585, 0.03786}},
          {{-0.03, 0.05}, {-0.495, 0.04}},
          {{-0.12, 0.04}, {-0.595, 0.04}}},
         0.008, holePairStart},
        {"Q4NMDArrayGridWdg", make<Q4NMDArrayGridWdg>,
         {{{-0.6, 0.01525}, {0.015, 0.08125}}, {{0.015, 0.01525}, {0.15, 0.08125}}}, {0.015, 0.01525},
         {{{-0.03, 0.024}, {-0.4, 0.03786}},
          {{-0.215, 0.024}, {-0.585, 0.03786}},
          {{-0.02, 0.04}, {-0.495, 0.04}},
          {{-0.12, 0.04}, {-0.595, 0.04}}},
         0.008, holePairStart},
        {"Q4NMDMixedArrayGridWdg", make<Q4NMDMixedArrayGridWdg>,
         {{{-0.615, 0.0205}, {0, 0.0905}}, {{0, 0.0205}, {0.135, 0.0905}}}, {0, 0.0205},
         {{{-0.03, 0.024}, {-0.4, 0.03786}},
          {{-0.215, 0.024}, {-0.585, 0.03786}},
          {{-0.02, 0.04}, {-0.495, 0.04}},
          {{-0.12, 0.04}, {-0.595, 0.04}}},
         0.008, holePairStart},
        {"Q4NArrayGridWdg", make<Q4NArrayGridWdg>, q4nRectangles, {-0.0245, 0.025}, mountingCentres, 0.0065,
         mountingStart},
        {"Q4NDArrayGridWdg", make<Q4NDArrayGridWdg>,
         {{{-1.034, 0.018}, {0.02, 0.143}},
          {{0.02, 0.018}, {0.17631, 0.131}},
          {{-0.0495, 0.143}, {-0.0695, 0.1905}},
          {{-0.9935, 0.143}, {-1.0135, 0.193}}},
         {0.02, 0.018}, mountingCentres, 0.0065, mountingStart},
        {"Q4NDMixedArrayGridWdg", make<Q4NDMixedArrayGridWdg>, q4nRectangles, {-0.0245, 0.025}, mountingCentres,
         0.0065, mountingStart},
        {"Q4NBArrayGridWdg", make<Q4NBArrayGridWdg>, q4nRectangles, {-0.0245, 0.025}, mountingCentres, 0.0065,
         mountingStart},
        {"Q4NBDMixedArrayGridWdg", make<Q4NBDMixedArrayGridWdg>, q4nRectangles, {-0.0245, 0.025}, mountingCentres,
         0.0065, mountingStart},
    };
    return all;
}

// Checks the recorded drawing of a grid against its row: rectangles in the grid colour with edge
// outlines, then each pair's two holes at stored centre + draw offset, in the selection colour
// where `highlighted` says so.
void expectDrawing(const RecordedScene& scene, const std::vector<CanvasOp>& ops, const GridMember& m,
                   const std::vector<bool>& highlighted)
{
    ASSERT_EQ(ops.size(), m.rectangles.size() + 2 * m.pairs.size()) << glyph_test::describeAll(ops);
    std::size_t i = 0;
    for (const Rect& r : m.rectangles) {
        EXPECT_TRUE(isRectangle(scene, ops[i], r.a, r.b)) << "rectangle " << i;
        EXPECT_EQ(ops[i].penColor, edge);
        EXPECT_EQ(ops[i].brushColor, gridBlue);
        ++i;
    }
    for (std::size_t p = 0; p < m.pairs.size(); ++p)
        for (const PointD& centre : {m.pairs[p].first, m.pairs[p].second}) {
            EXPECT_TRUE(isCircle(scene, ops[i], {centre.x + m.offset.x, centre.y + m.offset.y}, m.radius))
                << "pair " << p;
            EXPECT_EQ(ops[i].penColor, edge);
            EXPECT_EQ(ops[i].brushColor, highlighted[p] ? red : gridBlue) << "pair " << p;
            ++i;
        }
}

class GridFamily : public ::testing::TestWithParam<GridMember> {};

// A new grid draws its row's rectangles and holes, with the cabinet at the front pair and (hole
// pairs) the grid suspended at its rear pair. A shifted centre or offset puts the red hole where
// no pin goes.
TEST_P(GridFamily, NewGridDrawsItsRectanglesAndHolesWithTheStartingPairsInUse)
{
    const GridMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> grid(m.make());
    scene.content.children.attach(grid.get());
    expectDrawing(scene, scene.draw(), m, m.highlighted);
}

// Owners draw with y up: a grid placed at (X, Y) lies at and above Y with its block towards +x.
TEST_P(GridFamily, LiesAboveItsOriginWithTheBlockToTheFront)
{
    const GridMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> grid(m.make());
    grid->setX(0.3);
    grid->setY(-0.1);
    scene.content.children.attach(grid.get());
    const auto ops = scene.draw();
    const TPoint origin = scene.pixel(0.3, -0.1);
    int barRight = INT32_MIN, blockRight = INT32_MIN;
    for (std::size_t i = 0; i < m.rectangles.size(); ++i)
        for (const TPoint& p : ops[i].points) {
            EXPECT_LE(p.Y, origin.Y) << describe(ops[i]);
            (i == 1 ? blockRight : barRight) = std::max(i == 1 ? blockRight : barRight, p.X);
        }
    EXPECT_GT(blockRight, barRight - 1);
    EXPECT_GT(blockRight, origin.X);
}

// The owner picks the mounting pair; the pairs take the flag only when the grid draws next.
TEST_P(GridFamily, RearMountedCabinetShowsFromTheNextDrawing)
{
    const GridMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> grid(m.make());
    scene.content.children.attach(grid.get());
    scene.draw();
    std::vector<bool> flipped = m.highlighted;
    flipped[0] = false;
    flipped[1] = true;
    if (auto* pairs = dynamic_cast<HolePairArrayGridWdg*>(grid.get())) {
        pairs->setFrontMountedCabinet(false);
        EXPECT_TRUE(pairs->frontCabMountingPair().highlighted) << "not before the next drawing";
        expectDrawing(scene, scene.draw(), m, flipped);
        EXPECT_TRUE(pairs->rearCabMountingPair().highlighted);
    } else {
        auto& mounting = dynamic_cast<MountingHolesArrayGridWdg&>(*grid);
        mounting.setFrontMountedCabinet(false);
        EXPECT_TRUE(mounting.frontMountingPair().highlighted) << "not before the next drawing";
        expectDrawing(scene, scene.draw(), m, flipped);
    }
}

// A grid the owner does not use is detached and must leave no trace; attached again it draws
// with the flags it kept.
TEST_P(GridFamily, DetachedGridDrawsNothingAndKeepsItsFlags)
{
    const GridMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> grid(m.make());
    scene.content.children.attach(grid.get());
    scene.content.children.deatach(grid.get());
    if (auto* pairs = dynamic_cast<HolePairArrayGridWdg*>(grid.get()))
        pairs->setFrontMountedCabinet(false);
    else
        dynamic_cast<MountingHolesArrayGridWdg&>(*grid).setFrontMountedCabinet(false);
    EXPECT_TRUE(scene.draw().empty());
    scene.content.children.attach(grid.get());
    std::vector<bool> flipped = m.highlighted;
    flipped[0] = false;
    flipped[1] = true;
    expectDrawing(scene, scene.draw(), m, flipped);
}

// A view scaled to nothing it can place (NaN pixels per metre), or a tree without a context, must
// draw nothing of the grid rather than holes at made-up pixels.
TEST_P(GridFamily, DegenerateFrameOrContextDrawsNothing)
{
    const GridMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ShapeBase> grid(m.make());
    scene.content.children.attach(grid.get());
    scene.content.setScaling(std::nan(""), std::nan(""));
    EXPECT_TRUE(scene.draw().empty());
    scene.content.setScaling(10000, -10000);
    scene.root.setContext(nullptr);
    scene.context.bitmap->Canvas->StartRecording();
    scene.root.draw();
    EXPECT_TRUE(scene.context.bitmap->Canvas->StopRecording().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, GridFamily, ::testing::ValuesIn(members()),
                         [](const auto& info) { return std::string(info.param.name); });

// The stated hole positions, offset included, of the Q4NC grid: a front pair red and the rear
// suspension pair red, drawn last over the rear mounting hole it overlaps.
TEST(ArrayGridWdg, Q4NCGridHolesStandWhereStated)
{
    RecordedScene scene;
    Q4NCArrayGridWdg grid;
    scene.content.children.attach(&grid);
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 10u);
    const PointD at[8] = {{0.00454, 0.04699}, {-0.50616, 0.07563}, {-0.24546, 0.04699}, {-0.7555, 0.07563},
                          {0.0045, 0.086},    {-0.6455, 0.086},    {-0.1055, 0.086},    {-0.7555, 0.086}};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(isCircle(scene, ops[2 + i], at[i], 0.008)) << i;
    EXPECT_EQ(ops[9].brushColor, red);
}

// The front suspension pair takes over when asked; the mounting pairs do not change.
TEST(ArrayGridWdg, FrontSuspendedGridFillsTheFrontSuspensionPair)
{
    RecordedScene scene;
    Q4NCArrayGridWdg grid;
    scene.content.children.attach(&grid);
    grid.setFrontSuspendedGrid(true);
    const auto ops = scene.draw();
    const TColor expected[8] = {red, red, gridBlue, gridBlue, red, red, gridBlue, gridBlue};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ops[2 + i].brushColor, expected[i]) << i;
}

// The four Q4N-shaped grids draw their holes 0.0245 m behind the bar's front corner, the Q4ND
// grid at it; both as stated, so the drawings agree with the rigging plans they stand for.
TEST(ArrayGridWdg, MountingHoleOffsetsAreKeptAsStated)
{
    struct Case {
        ShapeBase* grid;
        PointD front[2];
        PointD rear[2];
    };
    Q4NArrayGridWdg q4n;
    Q4NDArrayGridWdg q4nd;
    for (const Case& c : {Case{&q4n, {{-0.0491, 0.0474}, {-0.7533, 0.1172}}, {{-0.2895, 0.0474}, {-0.9937, 0.1172}}},
                          Case{&q4nd, {{-0.0046, 0.0404}, {-0.7088, 0.1102}}, {{-0.245, 0.0404}, {-0.9492, 0.1102}}}}) {
        RecordedScene scene;
        scene.content.children.attach(c.grid);
        const auto ops = scene.draw();
        ASSERT_EQ(ops.size(), 8u);
        EXPECT_TRUE(isCircle(scene, ops[4], c.front[0], 0.0065));
        EXPECT_TRUE(isCircle(scene, ops[5], c.front[1], 0.0065));
        EXPECT_TRUE(isCircle(scene, ops[6], c.rear[0], 0.0065));
        EXPECT_TRUE(isCircle(scene, ops[7], c.rear[1], 0.0065));
    }
}

// The pixels: the bar in the grid colour, the front mounting hole red, its rear one blue-grey.
TEST(ArrayGridWdg, PaintsGridColourAndRedHoles)
{
    RecordedScene scene(1000.0, 1000, 300, 900.0, 250.0);
    Q4NCArrayGridWdg grid;
    scene.content.children.attach(&grid);
    scene.draw();
    auto at = [&](double x, double y) {
        const TPoint p = scene.pixel(x, y);
        return scene.pixelColour(p.X, p.Y);
    };
    EXPECT_EQ(at(-0.4, 0.04), gridBlue);
    EXPECT_EQ(at(0.00454, 0.04699), red);
    EXPECT_EQ(at(-0.24546, 0.04699), gridBlue);
    EXPECT_EQ(at(0.0, 0.2), 0xFFFFFFu);
}

} // namespace
