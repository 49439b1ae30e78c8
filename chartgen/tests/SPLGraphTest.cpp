#include <chartgen/ChartgenE.h>
#include <chartgen/SPLGraph.h>

#include <acoucalc/DataProc.h>
#include <acoucalc/PlaneData.h>

#include "ChartgenTestSupport.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using chartgen_test::sameColour;
using chartgen_test::texel;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A plane of nU × nV cells at 1 m spacing with the given levels, row by row.
PlaneData plane(int nU, int nV, std::vector<double> levels)
{
    PlaneData p;
    p.resolution = 1.0;
    p.spanU = nU - 1;
    p.spanV = nV - 1;
    p.offsetU = -0.5;
    p.offsetV = -0.5;
    p.splValues = std::move(levels);
    return p;
}

class SPLGraphTest : public chartgen_test::SceneTest {
protected:
    SPLGraphTest() { graph.setAmpLimits(60.0, 120.0); }

    // The texel on the centre of cell (i, j).
    std::array<int, 4> cellCentre(const Texture& t, int nU, int nV, int i, int j) const
    {
        int k = SPLGraph::texelsPerCell(nU, nV);
        return texel(t, i * k + k / 2, j * k + k / 2);
    }

    SPLGraph graph;
};

// The area shows the wrong level when a cell's texel does not carry its own level's colour.
TEST_F(SPLGraphTest, CellCentreHasTheColourOfItsLevel)
{
    std::vector<double> levels;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i)
            levels.push_back(60.0 + 4.0 * i + 20.0 * j);
    PlaneData p = plane(5, 3, levels);
    graph.makeTexture(p);
    ASSERT_NE(p.texture, nullptr);
    const Texture& t = *p.texture;
    int k = SPLGraph::texelsPerCell(5, 3);
    EXPECT_EQ(k % 2, 1);
    EXPECT_EQ(t.width, 5 * k);
    EXPECT_EQ(t.height, 3 * k);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            double v = levels[static_cast<std::size_t>(j * 5 + i)];
            auto px = cellCentre(t, 5, 3, i, j);
            EXPECT_TRUE(sameColour(px, SplColorScale::splToColor((v - 60.0) / 60.0))) << "cell " << i << "," << j;
            EXPECT_EQ(px[3], 255);
        }
}

// Levels beyond the limits must show the end colours, not wrap or run off the scale.
TEST_F(SPLGraphTest, LevelsOutsideTheLimitsClampToTheEnds)
{
    PlaneData p = plane(3, 1, {10.0, 90.0, 500.0});
    graph.makeTexture(p);
    ASSERT_NE(p.texture, nullptr);
    EXPECT_TRUE(sameColour(cellCentre(*p.texture, 3, 1, 0, 0), SplColorScale::splToColor(0.0)));
    EXPECT_TRUE(sameColour(cellCentre(*p.texture, 3, 1, 2, 0), SplColorScale::splToColor(1.0)));
}

// A cell without a level (NaN, the engine's silent level, or beyond the values the engine gave) must
// show the no-data colour,
// never a level's colour or uninitialised memory.
TEST_F(SPLGraphTest, CellsWithoutLevelShowTheNoDataColour)
{
    struct Case {
        std::string name;
        std::vector<double> levels;
        std::vector<bool> noData;
    };
    const std::vector<Case> cases{
        {"NanCell", {70.0, nan, 110.0, 80.0}, {false, true, false, false}},
        {"FewerValuesThanCells", {70.0, 90.0}, {false, false, true, true}},
        {"NoValues", {}, {true, true, true, true}},
        {"InfiniteValue", {70.0, 90.0, std::numeric_limits<double>::infinity(), 80.0}, {false, false, true, false}},
        {"NoSourceReaches", {70.0, DataProc::silentLevel, 110.0, 80.0}, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        PlaneData p = plane(2, 2, c.levels);
        graph.makeTexture(p);
        ASSERT_NE(p.texture, nullptr) << c.name;
        for (int cell = 0; cell < 4; ++cell) {
            auto px = cellCentre(*p.texture, 2, 2, cell % 2, cell / 2);
            EXPECT_EQ(sameColour(px, SplColorScale::noDataColor), c.noData[static_cast<std::size_t>(cell)])
                << c.name << " cell " << cell;
        }
        // Every texel is written: opaque.
        const Texture& t = *p.texture;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                ASSERT_EQ(texel(t, x, y)[3], 255) << c.name;
    }
}

// Between two cell centres the picture must pass through the levels in between, not jump.
TEST_F(SPLGraphTest, LevelsBetweenCellsAreInterpolated)
{
    PlaneData p = plane(2, 1, {60.0, 120.0});
    graph.makeTexture(p);
    const Texture& t = *p.texture;
    int k = SPLGraph::texelsPerCell(2, 1);
    ASSERT_GE(k, 3);
    // The two texels either side of the boundary lie symmetrically around the middle level.
    auto left = texel(t, k - 1, 0);
    auto right = texel(t, k, 0);
    double third = 1.0 / (2.0 * k);
    EXPECT_TRUE(sameColour(left, SplColorScale::splToColor(0.5 - third), 1));
    EXPECT_TRUE(sameColour(right, SplColorScale::splToColor(0.5 + third), 1));
}

// The areas name their textures by id: a texture outside the scene's list would show nothing, and
// deleting the area's previous one would leave the area with a dangling texture.
TEST_F(SPLGraphTest, TextureLivesInTheSceneListAndTheOldOneIsKept)
{
    PlaneData p = plane(2, 2, {70.0, 80.0, 90.0, 100.0});
    graph.makeTexture(p);
    Texture* first = p.texture;
    EXPECT_TRUE(sceneHolds(first));
    int before = sceneTextures();
    graph.makeTexture(p);
    EXPECT_NE(p.texture, first);
    EXPECT_TRUE(sceneHolds(p.texture));
    EXPECT_TRUE(sceneHolds(first));
    EXPECT_EQ(sceneTextures(), before + 1);
}

// Grid fields that describe no grid must be refused before anything is allocated or added to the scene.
TEST_F(SPLGraphTest, GridThatCannotBeDrawnIsRefused)
{
    struct Case {
        std::string name;
        double resolution, spanU, spanV;
    };
    const std::vector<Case> cases{
        {"ZeroSpacing", 0.0, 4.0, 4.0},
        {"NegativeSpacing", -1.0, 4.0, 4.0},
        {"NanSpacing", nan, 4.0, 4.0},
        {"NegativeSpan", 1.0, -3.0, 4.0},
        {"NanSpan", 1.0, 4.0, nan},
        {"HugeSpan", 1.0, 1e12, 4.0},
    };
    for (const Case& c : cases) {
        PlaneData p;
        p.resolution = c.resolution;
        p.spanU = c.spanU;
        p.spanV = c.spanV;
        p.splValues = {80.0};
        int before = sceneTextures();
        EXPECT_THROW(graph.makeTexture(p), ChartgenE) << c.name;
        EXPECT_EQ(p.texture, nullptr) << c.name;
        EXPECT_EQ(sceneTextures(), before) << c.name;
    }
}

// Without a scene there is no list to hold the texture; that is an error, not a crash.
TEST_F(SPLGraphTest, NoSceneIsAnError)
{
    orbscene = nullptr;
    PlaneData p = plane(1, 1, {80.0});
    EXPECT_THROW(graph.makeTexture(p), ChartgenE);
    EXPECT_EQ(p.texture, nullptr);
}

// A one-point plane (zero spans) is a valid grid of one cell.
TEST_F(SPLGraphTest, SingleCellPlaneGivesOneColour)
{
    PlaneData p = plane(1, 1, {90.0});
    graph.makeTexture(p);
    ASSERT_NE(p.texture, nullptr);
    const Texture& t = *p.texture;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            ASSERT_TRUE(sameColour(texel(t, x, y), SplColorScale::splToColor(0.5)));
}

} // namespace
