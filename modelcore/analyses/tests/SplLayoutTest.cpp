// The plane geometry of the 2D and 3D distributions: the grid fields and points of a plane laid
// over a real audience area.

#include "support/SplFixture.h"

#include <modelcore/NormalSplDist.h>

#include <orbscene/CoordSystem.h>

#include <algorithm>
#include <cmath>

namespace spl_test {
namespace {

struct GridCase {
    const char* name;
    bool threeD;
    double side;
    double resolution;
    double extentU;
    double spanU;
    // Offsets of the points along one side from the area's edge, ascending.
    std::vector<double> offsets;
};

std::vector<double> steps(double first, double step, int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(first + i * step);
    return v;
}

// A 2D line's points: its start, the given midpoints, its end.
std::vector<double> withEnds(std::vector<double> midpoints, double length)
{
    midpoints.insert(midpoints.begin(), 0.0);
    midpoints.push_back(length);
    return midpoints;
}

const std::vector<GridCase> gridCases = {
    {"ThreeD_r1_10p9m", true, 10.9, 1.0, 10.0, 11.0, steps(-0.5, 1.0, 12)},
    {"ThreeD_r4_30m", true, 30.0, 4.0, 30.0, 32.0, steps(-2.0, 4.0, 9)},
    {"TwoD_r4_30m", false, 30.0, 4.0, 30.0, 32.0, {0, 2, 6, 10, 14, 18, 22, 26, 30}},
    {"TwoD_r2_30m", false, 30.0, 2.0, 30.0, 30.0, withEnds(steps(1.0, 2.0, 15), 30.0)},
};


// Distinct coordinates of the points along x, rounded to micrometres, as offsets from the area's
// lower or upper x edge (whichever the plane's axis starts from).
std::vector<double> offsetsAlongX(const std::vector<point3d>& points, double x0, double x1, bool fromUpper)
{
    std::vector<double> xs;
    for (const point3d& p : points) {
        const double d = std::round((fromUpper ? x1 - p.x : p.x - x0) * 1e6) / 1e6;
        if (std::find(xs.begin(), xs.end(), d) == xs.end())
            xs.push_back(d);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The plane `dist` lays over `area` at `resolution`, fields and calculation points, as a
// calculation does before it runs the engine.
void layOut(SplDistributionBase& dist, AudienceArea* area, double resolution, PlaneData& plane)
{
    plane.resolution = resolution;
    CoordSystem frame;
    ASSERT_EQ(frame.alignToPoly2d(area->earHeigthPlane()), 0);
    dist.currentArea = area;
    dist.planeCoordSystem = &frame;
    dist.calculateTextureInfo(plane);
    dist.findCalculationPoints(plane);
    dist.planeCoordSystem = nullptr;
}

class SplGridTable : public SplScene, public ::testing::WithParamInterface<GridCase> {};

// The grid rules decide where the engine calculates and how the texture lies on the area: a point
// off by a step or a missing end point shifts the whole picture.
TEST_P(SplGridTable, PlaneFieldsAndPoints)
{
    const GridCase& c = GetParam();
    if (c.threeD)
        venue->changeTo3DProject();
    areas().clearAll();
    AudienceArea* area = addArea(2.0, 0.0, c.side, 0.0, 0xff0000u);
    area->setWidth(c.threeD ? c.side : 30.0);
    SplDistributionBase& dist = *manager().normal;
    ASSERT_EQ(dynamic_cast<SplDistribution3DBase*>(&dist) != nullptr, c.threeD);

    PlaneData plane;
    ASSERT_NO_FATAL_FAILURE(layOut(dist, area, c.resolution, plane));

    EXPECT_NEAR(plane.extentU, c.extentU, 1e-9);
    EXPECT_NEAR(plane.spanU, c.spanU, 1e-9);
    const std::size_t n = c.offsets.size();
    if (c.threeD) {
        EXPECT_NEAR(plane.offsetU, -c.resolution / 2, 1e-12);
        EXPECT_EQ(plane.texCoords.size(), 4u);
        EXPECT_EQ(plane.points.size(), n * n);
    } else {
        EXPECT_EQ(plane.texCoords.size(), 2u);
        EXPECT_EQ(plane.points.size(), n);
        for (const point3d& p : plane.points)
            EXPECT_EQ(p.y, 2.0);
    }
    const std::vector<double> low = offsetsAlongX(plane.points, 2.0, 2.0 + c.side, false);
    const std::vector<double> high = offsetsAlongX(plane.points, 2.0, 2.0 + c.side, true);
    EXPECT_TRUE(low == c.offsets || high == c.offsets) << "points at " << ::testing::PrintToString(low);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplGridTable, ::testing::ValuesIn(gridCases),
                         [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

// A resolution from a project file fine enough for millions of points is coarsened per plane: the
// grid stays within what a texture in a project file can hold and what memory allows.
using SplGridLimit = SplScene;

TEST_F(SplGridLimit, TooFineResolutionIsCoarsenedToTheGridLimit)
{
    venue->changeTo3DProject();
    areas().clearAll();
    AudienceArea* area = addArea(0.0, 0.0, 2000.0, 0.0, 0xff0000u);
    area->setWidth(2000.0);
    SplDistributionBase& dist = *manager().normal;
    PlaneData plane;
    ASSERT_NO_FATAL_FAILURE(layOut(dist, area, 0.001, plane));
    const int side = SplDistribution3DBase::maxGridSide;
    EXPECT_LE(plane.points.size(), static_cast<std::size_t>(side) * side);
    EXPECT_GT(plane.points.size(), static_cast<std::size_t>(side - 2) * (side - 2));
    EXPECT_GT(plane.resolution, 3.9);
}

} // namespace
} // namespace spl_test
