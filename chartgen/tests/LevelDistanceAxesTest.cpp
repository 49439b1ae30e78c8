#include <chartgen/AverageSpl2DGraph.h>
#include <chartgen/ChartgenE.h>
#include <chartgen/Spl2dGraph.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct Limit {
    const char* what;
    void (LevelDistanceAxes::*set)(double);
    double (LevelDistanceAxes::*get)() const;
    double given;
};

const Limit limits[] = {
    {"the minimum distance", &LevelDistanceAxes::setMinDist, &LevelDistanceAxes::getMinDist, 0.0},
    {"the maximum distance", &LevelDistanceAxes::setMaxDist, &LevelDistanceAxes::getMaxDist, 100.0},
    {"the minimum level", &LevelDistanceAxes::setMinAmpl, &LevelDistanceAxes::getMinAmpl, 40.0},
    {"the maximum level", &LevelDistanceAxes::setMaxAmpl, &LevelDistanceAxes::getMaxAmpl, 130.0},
};

// Both level graphs refuse a limit that is not finite with their own name and the limit's, and keep the one
// they had; a finite one is taken as it is.
void expectAxesRefuseNonFinite(LevelDistanceAxes& axes, const std::string& graphName)
{
    for (const Limit& limit : limits) {
        for (double bad : {nan, inf, -inf}) {
            try {
                (axes.*limit.set)(bad);
                ADD_FAILURE() << graphName << " took " << bad << " for " << limit.what;
            } catch (const ChartgenE& e) {
                EXPECT_EQ(std::string(e.what()), graphName + ": " + limit.what + " must be a finite number");
            }
            EXPECT_EQ((axes.*limit.get)(), limit.given) << graphName << ", " << limit.what;
        }
        (axes.*limit.set)(-12.5);
        EXPECT_EQ((axes.*limit.get)(), -12.5) << graphName << ", " << limit.what;
    }
}

TEST(LevelDistanceAxes, BothGraphsRefuseLimitsThatAreNotFiniteByName)
{
    Spl2dGraph spl;
    expectAxesRefuseNonFinite(spl, "2D SPL graph");
    AverageSpl2DGraph average;
    expectAxesRefuseNonFinite(average, "band-average graph");
}

// The spacing rule stays each graph's own: the band average keeps the spacing it has.
TEST(LevelDistanceAxes, BandAverageKeepsItsSpacingForOneThatIsNotPositive)
{
    AverageSpl2DGraph g;
    for (double bad : {0.0, -5.0, nan, inf}) {
        g.setAmplDistance(bad);
        g.setDistDistance(bad);
    }
    EXPECT_EQ(g.getAmplDistance(), 5.0);
    EXPECT_EQ(g.getDistDistance(), 10.0);
    g.setAmplDistance(2.5);
    EXPECT_EQ(g.getAmplDistance(), 2.5);
}

} // namespace
