// The rigging safety of a Q4NC flown array: the chain it describes, the calls it makes in their
// order, the results it keeps, the codes it refuses; against a recording stand-in of the
// mechanics calculator and against the real one.

#include "support/Q4NCArrayScene.h"
#include "support/LiftingBarRigging.h"
#include "support/RecordingRigdll5.h"

#include <modelcore/Cabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Rigdll5.h>

#include <basetools/UnrecoverableException.h>
#include <rigstatics/MechCalc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using q4nc_test::Q4NCArrayScene;

using rigging_test::BadCode;
using rigging_test::Recorder;
using rigging_test::recordingTable;

using Q4NCRigging = rigging_test::LiftingBarRigging<Q4NCArrayScene>;

const std::vector<int> twelveIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 2, 1};

// A call out of order, one too many or one missing reads a result of another calculation or
// element than the one the array reports.
TEST_F(Q4NCRigging, CallsFollowTheSafetySequenceExactly)
{
    setIndexes(twelveIndexes);
    rig('n', 'f', true, 'r', 1);
    calculateRecorded();
    EXPECT_EQ(Recorder::calls, rigging_test::sequenceWithBar);
    EXPECT_EQ(Recorder::support, asFLY);
}

// Each result taken from the wrong call or the wrong half of a record shows a wrong load or
// factor in the rigging views.
TEST_F(Q4NCRigging, EveryResultComesFromItsCallAndHalf)
{
    setIndexes(twelveIndexes);
    rig('n', 'r', true, 'f', 1);
    array->setTilt(-4.0);
    array->cogPositionOK = true;
    calculateRecorded();
    EXPECT_FLOAT_EQ(array->getArrayMass(), 512.25f);
    EXPECT_FLOAT_EQ(array->getGridFrontPickPointVal(), 101.0f); // first call, front
    EXPECT_FLOAT_EQ(array->getGridFrontPickPointSF(), 1.5f);
    EXPECT_FLOAT_EQ(array->getGridRearPickPointVal(), 202.0f); // second call, rear
    EXPECT_FLOAT_EQ(array->getGridRearPickPointSF(), 1.75f);
    EXPECT_FLOAT_EQ(array->getCabFrontLinksVal(), 31.0f); // weakest front joint of the first call: 3
    EXPECT_FLOAT_EQ(array->getCabFrontLinksSF(), 3.5f);
    EXPECT_FLOAT_EQ(array->getCabRearLinksVal(), 52.0f); // weakest rear joint of the second call: 5
    EXPECT_FLOAT_EQ(array->getCabRearLinksSF(), 5.75f);
    EXPECT_DOUBLE_EQ(array->getCOGXCoord(), 0.125 + std::cos(-4.0 * 0.017453277777777776) * 0.25);
    EXPECT_FALSE(array->getCOGPositionOK());
    EXPECT_EQ(array->getSafetyLavel(), 1);
    EXPECT_EQ(array->getNearestHole(), 4);
    EXPECT_DOUBLE_EQ(array->getActualAngle(), 6.0);
}

using rigging_test::ChainCase;

class Q4NCRiggingChains : public Q4NCRigging, public ::testing::WithParamInterface<ChainCase> {};

// A wrong element kind, angle, count or offset makes the calculator rate a different rigging
// from the one the user built.
TEST_P(Q4NCRiggingChains, ChainDescribesTheRigging)
{
    setIndexes(twelveIndexes);
    expectChainCase(GetParam(), eQ4NC);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, Q4NCRiggingChains,
    ::testing::Values(
        ChainCase{"GridFrontNoBar", 'n', 'f', false, 'r', 1, 0.0, {eQ4NCGRIDF}, 0.0, false, -1, 0.0},
        ChainCase{"GridRear", 'n', 'r', false, 'r', 1, 3.1, {eQ4NCGRIDR}, 3.0, true, -1, 0.0},
        ChainCase{"KovaFront", 'c', 'f', false, 'f', 2, -3.1, {eQ4NCKOVAGRIDF}, -3.0, false, -1, 0.0},
        ChainCase{"KovaRearTiltRounded", 'c', 'r', false, 'f', 2, -3.2, {eQ4NCKOVAGRIDR}, -3.25, true, -1, 0.0},
        ChainCase{"FrontBarOnePoint", 'n', 'f', true, 'f', 1, 3.2, {eQ4NCLIFTBARF1P, eQ4NCGRIDF}, 3.25, false, 4,
                  6.0},
        ChainCase{"FrontBarTwoPoints", 'c', 'r', true, 'f', 2, 0.0, {eQ4NCLIFTBARF2P, eQ4NCKOVAGRIDR}, 0.0, true,
                  -1, 0.0},
        ChainCase{"RearBarOnePoint", 'n', 'r', true, 'r', 1, -7.6, {eQ4NCLIFTBARR1P, eQ4NCGRIDR}, -7.5, true, 4,
                  6.0},
        ChainCase{"RearBarTwoPoints", 'n', 'f', true, 'r', 2, 1.0, {eQ4NCLIFTBARR2P, eQ4NCGRIDF}, 1.0, false, -1,
                  0.0}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// The lifting bar with no usable hole: asking the calculator for hole -1 would read outside its
// hole list, so the array keeps -1 and an angle of 0.
TEST_F(Q4NCRigging, NoUsableHoleKeepsMinusOneAndZero)
{
    setIndexes({0, 1});
    rig('n', 'f', true, 'f', 1);
    array->actualAngle = 7.0;
    {
        ScopedRigdll5 fake(recordingTable);
        Recorder::reset();
        Recorder::bestHole = -1;
        array->calculateSaftyLavel();
    }
    EXPECT_EQ(array->getNearestHole(), -1);
    EXPECT_EQ(array->getActualAngle(), 0.0);
    EXPECT_EQ(Recorder::calls.back(), "mechLiftBarBestHole");
}

// The calculator's verdict counts from 0; the group's from 1, and anything unknown is unsafe.
TEST_F(Q4NCRigging, SafetyLevelCountsFromOneAndUnknownIsUnsafe)
{
    setIndexes({0, 1, 2});
    rig('n', 'f', false, 'r', 1);
    const std::vector<std::pair<int, int>> cases = {{SAFE, 1}, {CAUTION, 2}, {UNSAFE, 3}, {7, 3}};
    for (const auto& [level, stored] : cases) {
        ScopedRigdll5 fake(recordingTable);
        Recorder::reset();
        Recorder::level = static_cast<TSafetyLevel>(level);
        array->calculateSaftyLavel();
        EXPECT_EQ(array->getSafetyLavel(), stored) << "calculator level " << level;
    }
}

// A code the calculator has no element for must fail before any call, leaving the last results,
// not rate some other rigging.
class Q4NCRiggingBadCodes : public Q4NCRigging, public ::testing::WithParamInterface<BadCode> {};

TEST_P(Q4NCRiggingBadCodes, RefusedBeforeAnyCallKeepingResults)
{
    setIndexes({0, 1, 2, 3});
    expectRefusedBeforeAnyCall(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Codes, Q4NCRiggingBadCodes, ::testing::ValuesIn(rigging_test::liftingBarBadCodes),
                         rigging_test::badCodeName);

// A bar that is not used is not described, whatever codes it still holds.
TEST_F(Q4NCRigging, UnusedBarCodesAreIgnored)
{
    setIndexes({0, 1});
    rig('n', 'f', false, 'x', 9);
    calculateRecorded();
    ASSERT_EQ(Recorder::count, 3);
    EXPECT_EQ(Recorder::spec.elems[0].kind, eQ4NCGRIDF);
}

// Against the real calculator the array must report what the calculator gives for the same chain.
TEST_F(Q4NCRigging, RealCalculatorResultsAreStored)
{
    setIndexes(twelveIndexes);
    expectRealCalculatorResults(eQ4NC);
}

// A straight twelve-cabinet array on the standard grid is rated safe by the real calculator, and a
// one-point lifting bar finds a hole near the array's angle.
TEST_F(Q4NCRigging, RealCalculatorRatesAStraightArraySafe)
{
    setIndexes(std::vector<int>(12, 0));
    rig('n', 'f', false, 'r', 1);
    array->setTilt(0.0);
    array->calculateSaftyLavel();
    EXPECT_EQ(array->getSafetyLavel(), 1);
    EXPECT_GT(array->getCabFrontLinksSF(), 1.0f);

    rig('n', 'f', true, 'r', 1);
    array->calculateSaftyLavel();
    if (array->getNearestHole() >= 1) {
        EXPECT_NEAR(array->getActualAngle(), mechLiftBarAngle(array->getNearestHole()), 1e-12);
    } else {
        EXPECT_EQ(array->getActualAngle(), 0.0);
    }
}

} // namespace
