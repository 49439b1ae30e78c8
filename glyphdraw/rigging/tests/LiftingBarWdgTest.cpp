#include "support/RecordedScene.h"

#include <glyphdraw/LiftingBarWdg.h>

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

// One array bar as its table row states it.
struct BarMember {
    const char* name;
    std::function<ArrayLiftingBarWdg*()> make;
    int holes;
    double firstX, step, lastX, y;
    PointD corner1, corner2;
};

template <class W>
ArrayLiftingBarWdg* make()
{
    return new W();
}

const std::vector<BarMember>& members()
{
    static const std::vector<BarMember> all = {
        {"Q4NCArrayLiftingBarWdg", make<Q4NCArrayLiftingBarWdg>, 23, -0.0025, -0.0406, -0.8957, 0.096,
         {-0.9225, 0.021}, {0.0245, 0.121}},
        {"Q4NMArrayLiftingBarWdg", make<Q4NMArrayLiftingBarWdg>, 18, -0.027, -0.0396, -0.7002, 0.0755,
         {-0.7075, 0.01205}, {-0.015, 0.105}},
        {"Q4NMDArrayLiftingBarWdg", make<Q4NMDArrayLiftingBarWdg>, 18, -0.027, -0.0396, -0.7002, 0.055,
         {-0.7075, 0.01205}, {-0.015, 0.105}},
        {"Q4NMDMixedArrayLiftingBarWdg", make<Q4NMDMixedArrayLiftingBarWdg>, 18, -0.042, -0.0396, -0.7152, 0.065,
         {-0.742, 0.01}, {0.015, 0.09}},
    };
    return all;
}

// The brush colour of every hole, in index order, as drawn.
std::vector<bool> usedHoles(const std::vector<CanvasOp>& ops)
{
    std::vector<bool> used;
    for (std::size_t i = 1; i < ops.size(); ++i)
        used.push_back(ops[i].brushColor == red);
    return used;
}

std::vector<bool> only(int count, std::initializer_list<int> marked)
{
    std::vector<bool> v(static_cast<std::size_t>(count), false);
    for (int i : marked)
        v[static_cast<std::size_t>(i)] = true;
    return v;
}

class BarFamily : public ::testing::TestWithParam<BarMember> {};

// A new bar draws its rectangle in the grid colour, then its row of holes from the origin's end,
// none in use; the flaps draw nothing.
TEST_P(BarFamily, NewBarDrawsItsRectangleAndItsRowOfHoles)
{
    const BarMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ArrayLiftingBarWdg> bar(m.make());
    scene.content.children.attach(bar.get());
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 1u + m.holes) << glyph_test::describeAll(ops);
    EXPECT_TRUE(isRectangle(scene, ops[0], m.corner1, m.corner2));
    EXPECT_EQ(ops[0].penColor, edge);
    EXPECT_EQ(ops[0].brushColor, gridBlue);
    for (int i = 0; i < m.holes; ++i) {
        EXPECT_TRUE(isCircle(scene, ops[1 + i], {m.firstX + i * m.step, m.y}, 0.01)) << "hole " << i;
        EXPECT_EQ(ops[1 + i].brushColor, gridBlue);
    }
    EXPECT_NEAR(bar->hole(m.holes - 1).getX(), m.lastX, 1e-9);
    EXPECT_EQ(bar->getFirstPickHole(), -1);
    EXPECT_EQ(bar->getSecondPickHole(), -1);
}

// Pick points follow the last calculation: one hole, both end holes, or none; earlier marks are
// cleared so that at most two holes are ever red.
TEST_P(BarFamily, PickPointsMarkTheChosenOrTheEndHoles)
{
    const BarMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ArrayLiftingBarWdg> bar(m.make());
    scene.content.children.attach(bar.get());
    struct Step {
        int count, index;
        std::vector<bool> expected;
    };
    const int last = m.holes - 1;
    for (const Step& s : {Step{1, 5, only(m.holes, {5})}, Step{2, 5, only(m.holes, {0, last})},
                          Step{0, 0, only(m.holes, {})}, Step{1, -2, only(m.holes, {})}, Step{1, 3, only(m.holes, {3})},
                          Step{1, m.holes, only(m.holes, {})}, Step{2, 0, only(m.holes, {0, last})},
                          Step{3, 1, only(m.holes, {})}}) {
        bar->setPickPoints(s.count, s.index);
        EXPECT_EQ(usedHoles(scene.draw()), s.expected) << "setPickPoints(" << s.count << ", " << s.index << ")";
    }
}

// A bar mounted at the front is the same bar mirrored about its origin.
TEST_P(BarFamily, FrontMountedBarIsMirrored)
{
    const BarMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ArrayLiftingBarWdg> bar(m.make());
    scene.content.children.attach(bar.get());
    bar->setFrontMounted(true);
    EXPECT_TRUE(bar->isFrontMounted());
    const auto ops = scene.draw();
    EXPECT_TRUE(isRectangle(scene, ops[0], {-m.corner1.x, m.corner1.y}, {-m.corner2.x, m.corner2.y}));
    EXPECT_TRUE(isCircle(scene, ops[1], {-m.firstX, m.y}, 0.01));
    bar->setFrontMounted(false);
    double sx = 0, sy = 0;
    bar->getScaling(sx, sy);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(sy, 1.0);
}

// A frame of NaN pixels per metre, or a tree without a context, draws nothing of the bar.
TEST_P(BarFamily, DegenerateFrameOrContextDrawsNothing)
{
    const BarMember& m = GetParam();
    RecordedScene scene;
    std::unique_ptr<ArrayLiftingBarWdg> bar(m.make());
    bar->setPickPoints(2, 0);
    scene.content.children.attach(bar.get());
    scene.content.setScaling(std::nan(""), 1.0);
    EXPECT_TRUE(scene.draw().empty());
    scene.content.setScaling(10000, -10000);
    scene.root.setContext(nullptr);
    scene.context.bitmap->Canvas->StartRecording();
    scene.root.draw();
    EXPECT_TRUE(scene.context.bitmap->Canvas->StopRecording().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, BarFamily, ::testing::ValuesIn(members()),
                         [](const auto& info) { return std::string(info.param.name); });

// The Q4NC bar mirrored: hole 0 at +0.0025, the rectangle from -0.0245 to +0.9225.
TEST(LiftingBarWdg, FrontMountedQ4NCBarStandsWhereStated)
{
    RecordedScene scene;
    Q4NCArrayLiftingBarWdg bar;
    bar.setFrontMounted(true);
    scene.content.children.attach(&bar);
    const auto ops = scene.draw();
    EXPECT_TRUE(isCircle(scene, ops[1], {0.0025, 0.096}, 0.01));
    EXPECT_TRUE(isRectangle(scene, ops[0], {0.9225, 0.021}, {-0.0245, 0.121}));
}

// The light-weight bar: two rectangles, 19 holes from -0.7292 to -0.0164 in its upper bar, and
// the bar itself placed at x 0.01 by its own constructor.
TEST(LightWeightBarWdg, DrawsItsTwoRectanglesAndNineteenHoles)
{
    RecordedScene scene;
    LightWeightBarWdg bar;
    EXPECT_DOUBLE_EQ(bar.getX(), 0.01);
    EXPECT_DOUBLE_EQ(bar.getY(), 0.0);
    scene.content.children.attach(&bar);
    const auto ops = scene.draw();
    ASSERT_EQ(ops.size(), 21u);
    EXPECT_TRUE(isRectangle(scene, ops[0], {0.01 - 0.76, 0.1}, {0.01 + 0.024, 0.1725}));
    EXPECT_TRUE(isRectangle(scene, ops[1], {0.01 - 0.4, 0.022}, {0.01 + 0.0405, 0.1}));
    for (int i = 0; i < 19; ++i) {
        EXPECT_TRUE(isCircle(scene, ops[2 + i], {0.01 - 0.7292 + i * 0.0396, 0.1475}, 0.01)) << i;
        EXPECT_EQ(ops[2 + i].brushColor, gridBlue);
        EXPECT_EQ(ops[2 + i].penColor, edge);
    }
    EXPECT_NEAR(bar.hole(18).getX(), -0.0164, 1e-9);
}

struct HoleNumberCase {
    const char* name;
    int number;
    std::vector<int> marked;
};

class LightWeightHoles : public ::testing::TestWithParam<HoleNumberCase> {};

// Hole numbers count from the origin's end like the array bars': 1 is the rightmost hole.
TEST_P(LightWeightHoles, NumberCountsFromTheOriginsEnd)
{
    RecordedScene scene;
    LightWeightBarWdg bar;
    scene.content.children.attach(&bar);
    bar.setUsedSuspensionHole(7);
    bar.setUsedSuspensionHole(GetParam().number);
    const auto ops = scene.draw();
    std::vector<int> marked;
    for (int i = 0; i < 19; ++i)
        if (ops[2 + i].brushColor == red)
            marked.push_back(i);
    EXPECT_EQ(marked, GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightWeightHoles,
                         ::testing::Values(HoleNumberCase{"One", 1, {18}}, HoleNumberCase{"Nineteen", 19, {0}},
                                           HoleNumberCase{"TwoPickPoints", -2, {0, 18}},
                                           HoleNumberCase{"NoHole", -1, {}}, HoleNumberCase{"Zero", 0, {}},
                                           HoleNumberCase{"Twenty", 20, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
