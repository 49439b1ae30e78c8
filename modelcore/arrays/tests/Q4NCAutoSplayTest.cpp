// The automatic splay design of a Q4NC flown array: the coverage test's worked values, the sweep
// that opens the angles from the bottom up, and runs over real audience areas.

#include "support/Q4NCArrayScene.h"

#include <modelcore/AutoSplay.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCSpeakerArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using q4nc_test::Q4NCArrayScene;

const autosplay::SplayDesignType q4ncDesign = Q4NCSpeakerArray::typeValues.design;

// One row per coverage question: indexes, reference point and the expected verdict.
struct CoverageCase {
    const char* name;
    std::vector<int> idx;
    double xr, zr;
    bool covered;
};

void PrintTo(const CoverageCase& c, std::ostream* os)
{
    *os << c.name;
}

class Q4NCCoverage : public Q4NCArrayScene, public ::testing::WithParamInterface<CoverageCase> {};

// A wrong bottom point, angle sum or comparison makes the automatic design stop too early or open
// the array too far.
TEST_P(Q4NCCoverage, BottomCabinetAimsAtOrBelowThePoint)
{
    const CoverageCase& c = GetParam();
    array->setManualDesign(true);
    array->setCabinetsNo(static_cast<int>(c.idx.size()));
    std::vector<int> idx = c.idx;
    int last = static_cast<int>(idx.size()) - 1;
    double xr = c.xr, zr = c.zr;
    EXPECT_EQ(array->coversWholeArea(idx, last, xr, zr), c.covered);
    EXPECT_EQ(idx, c.idx);
    EXPECT_EQ(last, static_cast<int>(c.idx.size()) - 1);
}

// Worked values: with indexes 0, 0 the bottom point is (0, -0.5553); with 0, 7 (7.5 degrees) it is
// (-0.02395, -0.55373) and the depressions to (10, -1.8) and (10, -2.0) are 7.09 and 8.21 degrees;
// with 0, 1, 2, 3 (6 degrees) it is (-0.04513, -1.29733), depressions 9.62 and 15.06 degrees.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, Q4NCCoverage,
    ::testing::Values(CoverageCase{"LevelWithBottomPoint", {0, 0}, 10.0, -0.5553, true},
                      CoverageCase{"AboveBottomPoint", {0, 0}, 10.0, 0.0, true},
                      CoverageCase{"BelowStraightArray", {0, 0}, 10.0, -5.5553, false},
                      CoverageCase{"SplayReachesPoint", {0, 7}, 10.0, -1.8, true},
                      CoverageCase{"SplayShortOfPoint", {0, 7}, 10.0, -2.0, false},
                      CoverageCase{"FourCabinetsShort", {0, 1, 2, 3}, 10.0, -3.0, false},
                      CoverageCase{"FourCabinetsFarPoint", {0, 1, 2, 3}, 60.0, -5.0, true},
                      CoverageCase{"NoTargetCounts", {0, 0, 0}, std::numeric_limits<double>::quiet_NaN(), -5.0,
                                   true}),
    [](const ::testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

// An index the table does not hold must not be read from beyond the table.
TEST_F(Q4NCArrayScene, CoverageRefusesIndexesOutsideTheTable)
{
    array->setManualDesign(true);
    array->setCabinetsNo(3);
    double xr = 10.0, zr = -3.0;
    std::vector<int> idx = {0, 8, 0};
    int last = 2;
    EXPECT_THROW(array->coversWholeArea(idx, last, xr, zr), std::out_of_range);
    idx = {0, 1, 0};
    last = 3;
    EXPECT_THROW(array->coversWholeArea(idx, last, xr, zr), std::out_of_range);
}

// The state of the indexes at the end of each sweep of a run that never covers.
std::map<int, std::vector<int>> sweepSnapshots(int cabinets, std::vector<int>& result)
{
    std::map<int, std::vector<int>> snaps;
    int calls = 0;
    result = autosplay::searchIndexes(q4ncDesign, cabinets, [&](std::vector<int>& idx, int& last) {
        ++calls;
        if (calls % last == 0)
            snaps[calls / last] = idx;
        return false;
    });
    return snaps;
}

// Caps that drop too fast or too slow bend the array at the wrong cabinets: in the first sweep the
// lower part (from doubleToInt(5.5) = 6 down) may reach 2 and the upper part 1, and each further
// sweep lets the higher caps reach one cabinet further up.
TEST(Q4NCSplaySweep, CapsReachUpwardsOneCabinetPerSweep)
{
    std::vector<int> result;
    const auto snaps = sweepSnapshots(12, result);
    const std::vector<std::vector<int>> expected = {
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2},
        {0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3},
        {0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 4},
        {0, 1, 2, 2, 2, 2, 2, 2, 3, 4, 5, 5},
        {0, 2, 2, 2, 2, 2, 2, 3, 4, 5, 6, 6},
        {0, 2, 2, 2, 2, 2, 3, 4, 5, 6, 7, 7},
    };
    for (std::size_t s = 0; s < expected.size(); ++s)
        EXPECT_EQ(snaps.at(static_cast<int>(s) + 1), expected[s]) << "after sweep " << s + 1;
}

// A target out of reach must still end the run, with every cabinet below the top at the last
// table step and none beyond it.
TEST(Q4NCSplaySweep, UnreachableTargetEndsWithEveryIndexAtItsCap)
{
    for (int n : {2, 3, 12, 16}) {
        std::vector<int> result;
        const auto snaps = sweepSnapshots(n, result);
        std::vector<int> expected(static_cast<std::size_t>(n), 7);
        expected[0] = 0;
        EXPECT_EQ(result, expected) << n << " cabinets";
        EXPECT_LE(static_cast<int>(snaps.size()), 1001) << n << " cabinets";
    }
}

// The top cabinet hangs from the grid and is never raised; with two cabinets only cabinet 1 moves.
TEST(Q4NCSplaySweep, TwoCabinetsRaiseOnlyTheSecond)
{
    int calls = 0;
    const std::vector<int> result = autosplay::searchIndexes(q4ncDesign, 2, [&](std::vector<int>& idx, int&) {
        EXPECT_EQ(idx[0], 0);
        return ++calls == 3;
    });
    EXPECT_EQ(result, (std::vector<int>{0, 3}));
}

// Coverage at the very first test means the array was straight enough: the first raise is undone.
TEST(Q4NCSplaySweep, CoveredAtOnceLeavesEveryIndexZero)
{
    for (int n : {2, 5, 16}) {
        const std::vector<int> result =
            autosplay::searchIndexes(q4ncDesign, n, [](std::vector<int>&, int&) { return true; });
        EXPECT_EQ(result, std::vector<int>(static_cast<std::size_t>(n), 0)) << n << " cabinets";
    }
}

// A later success keeps the raise that achieved it.
TEST(Q4NCSplaySweep, LaterCoverageKeepsTheLastRaise)
{
    int calls = 0;
    const std::vector<int> result =
        autosplay::searchIndexes(q4ncDesign, 4, [&](std::vector<int>&, int&) { return ++calls == 2; });
    EXPECT_EQ(result, (std::vector<int>{0, 0, 1, 1}));
}

// Over a real floor far below, the design must end covered: the bottom cabinet aims at or below
// the point 2 m beyond the coverage start, the top cabinet stays at 0, no index passes 7.
TEST_F(Q4NCArrayScene, DesignOverFloorEndsCovered)
{
    array->setCovStart(5.0);
    array->setCovStop(50.0);
    array->setManualDesign(false);
    array->autocalculateSplayAngles();
    std::vector<int> idx = indexes();
    ASSERT_EQ(idx.size(), 12u);
    EXPECT_EQ(idx[0], 0);
    EXPECT_LE(*std::max_element(idx.begin(), idx.end()), 7);
    EXPECT_GT(*std::max_element(idx.begin(), idx.end()), 0);

    double xr = 0.0, zr = 0.0;
    ASSERT_TRUE(autosplay::referencePoint(*array, xr, zr));
    int last = 11;
    EXPECT_TRUE(array->coversWholeArea(idx, last, xr, zr));
}

// An audience level with the array's top: the first test passes, every index stays 0.
TEST_F(Q4NCArrayScene, AudienceAboveBottomLeavesArrayStraight)
{
    areas().clearAll();
    addFloor(0.0, 14.0, 60.0, 0.0);
    array->setManualDesign(true);
    std::vector<int> bent(12, 3);
    array->setAllSplayAng(bent);
    array->autocalculateSplayAngles();
    EXPECT_EQ(indexes(), std::vector<int>(12, 0));
}

// With no audience face under the probe there is no target: the run must end at once with a
// straight array, not open towards an undefined point.
TEST_F(Q4NCArrayScene, NoAudienceUnderTheProbeLeavesArrayStraight)
{
    areas().clearAll();
    array->setManualDesign(true);
    std::vector<int> bent(12, 2);
    array->setAllSplayAng(bent);
    double xr = 1.0, zr = 2.0;
    EXPECT_FALSE(autosplay::referencePoint(*array, xr, zr));
    EXPECT_EQ(xr, 1.0);
    EXPECT_EQ(zr, 2.0);
    array->autocalculateSplayAngles();
    EXPECT_EQ(indexes(), std::vector<int>(12, 0));
}

// A single cabinet is only aimed: it keeps the index it has.
TEST_F(Q4NCArrayScene, SingleCabinetKeepsItsIndex)
{
    array->setManualDesign(true);
    array->setCabinetsNo(1);
    std::vector<int> idx = {4};
    array->setAllSplayAng(idx);
    array->autocalculateSplayAngles();
    EXPECT_EQ(indexes(), std::vector<int>{4});
}

} // namespace

namespace {

// The aim turns the array until its top cabinet points at the coverage stop, whatever tilt it starts
// from: a reopened project starts its aim from the saved tilt, and must end at the tilt that was
// saved. A stop close under the array, where each turn leaves the most of its angle still to go,
// came back up to 1e-5 degrees off after five turns.
TEST_F(Q4NCArrayScene, AimEndsAtTheSameTiltFromAnyStart)
{
    array->setManualDesign(true);
    array->setCabinetsNo(3);
    array->setCovStop(1.0);
    ASSERT_TRUE(array->covStopValid);
    std::vector<double> tilts;
    for (double start : {0.0, -36.75, 20.0, -80.0}) {
        array->setTilt(start);
        array->aimArray();
        tilts.push_back(array->getTilt());
    }
    for (double t : tilts)
        EXPECT_NEAR(t, tilts.front(), 1e-11);
    array->aimArray();
    EXPECT_NEAR(array->getTilt(), tilts.back(), 1e-11);
}

} // namespace
