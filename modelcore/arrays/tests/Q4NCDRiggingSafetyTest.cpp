// The rigging safety of a Q4NCD flown array: the chain it describes, the calls in their order and
// the codes it refuses, against the recording stand-in of the mechanics calculator; and the results
// of the real one.

#include "support/Q4NCArrayFixture.h"
#include "support/RecordingRigdll5.h"

#include <modelcore/Cabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Rigdll5.h>

#include <basetools/UnrecoverableException.h>
#include <rigstatics/MechCalc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using rigging_test::Recorder;
using rigging_test::recordingTable;

class Q4NCDRigging : public q4nc_array_test::FlownArrayVenue<Q4NCDSpeakerArray> {
public:
    // Rigging codes set on the fields directly: the setters' refreshes run a calculation of their own.
    void rig(char grid, char position, bool bar, char barPosition, int pickPoints)
    {
        array->gridType = grid;
        array->gridPosition = position;
        array->usingLiftingBar = bar;
        array->liftingBarPosition = barPosition;
        array->liftingBarPickPointsNo = pickPoints;
    }

    void calculateRecorded()
    {
        ScopedRigdll5 fake(recordingTable);
        Recorder::reset();
        array->calculateSaftyLavel();
    }
};

// One row per rigging combination: the cabinets, the chain, the angle sent and the read-outs.
struct ChainCase {
    const char* name;
    std::vector<int> idx;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
    double tilt;
    std::vector<TElemName> head; // the elements above the cabinets
    double sentAngle;
    bool rearOffset;
    int hole;
    double actualAngle;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class Q4NCDRiggingChains : public Q4NCDRigging, public ::testing::WithParamInterface<ChainCase> {};

// A wrong element kind, angle, count or offset makes the calculator rate a different rigging from
// the one the user built.
TEST_P(Q4NCDRiggingChains, ChainDescribesTheRigging)
{
    const ChainCase& c = GetParam();
    setIndexes(*array, c.idx);
    rig(c.grid, c.position, c.bar, c.barPosition, c.pickPoints);
    array->setTilt(c.tilt);
    array->nearestHole = 99;
    array->actualAngle = 99.0;
    calculateRecorded();

    const int n = static_cast<int>(c.idx.size());
    ASSERT_EQ(Recorder::count, static_cast<int>(c.head.size()) + n);
    for (std::size_t k = 0; k < c.head.size(); ++k) {
        EXPECT_EQ(Recorder::spec.elems[k].kind, c.head[k]) << "element " << k + 1;
        EXPECT_EQ(Recorder::spec.elems[k].angle, 0.0) << "element " << k + 1;
    }
    for (int i = 0; i < n; ++i) {
        const TElemSpec& e = Recorder::spec.elems[c.head.size() + static_cast<std::size_t>(i)];
        EXPECT_EQ(e.kind, eQ4NCD) << "cabinet " << i;
        const double expected = i == 0 ? 0.0 : -array->cabinetAt(i)->getRealSplayAngle();
        EXPECT_EQ(e.angle, expected) << "cabinet " << i;
    }
    EXPECT_EQ(Recorder::angle, c.sentAngle);
    EXPECT_EQ(Recorder::support, asFLY);
    const double offset = c.rearOffset ? std::cos(c.tilt * 0.017453277777777776) * 0.25 : 0.0;
    EXPECT_DOUBLE_EQ(array->getCOGXCoord(), 0.125 + offset);
    EXPECT_FALSE(array->getCOGPositionOK());
    EXPECT_EQ(array->getNearestHole(), c.hole);
    EXPECT_DOUBLE_EQ(array->getActualAngle(), c.actualAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, Q4NCDRiggingChains,
    ::testing::Values(
        ChainCase{"OneCabinetStandardFront", {22}, 'n', 'f', false, 'r', 1, 0.0, {eQ4NCGRIDF}, 0.0, false, -1, 0.0},
        ChainCase{"FourKovaRearFrontBarTwoPoints",
                  {22, 0, 5, 21},
                  'c',
                  'r',
                  true,
                  'f',
                  2,
                  -3.1,
                  {eQ4NCLIFTBARF2P, eQ4NCKOVAGRIDR},
                  -3.0,
                  true,
                  -1,
                  0.0},
        ChainCase{"StandardRearTiltRoundedDown", {22, 1}, 'n', 'r', false, 'f', 1, 3.1, {eQ4NCGRIDR}, 3.0, true, -1,
                  0.0},
        ChainCase{"KovaFrontTiltRoundedUp", {22, 1}, 'c', 'f', false, 'f', 1, 3.2, {eQ4NCKOVAGRIDF}, 3.25, false, -1,
                  0.0},
        ChainCase{"FrontBarOnePoint", {22, 3, 4}, 'n', 'f', true, 'f', 1, -7.6, {eQ4NCLIFTBARF1P, eQ4NCGRIDF}, -7.5,
                  false, 4, 6.0},
        ChainCase{"RearBarOnePoint", {22, 3, 4}, 'n', 'r', true, 'r', 1, 1.0, {eQ4NCLIFTBARR1P, eQ4NCGRIDR}, 1.0, true,
                  4, 6.0},
        ChainCase{"RearBarTwoPoints", {22, 3}, 'c', 'f', true, 'r', 2, 0.0, {eQ4NCLIFTBARR2P, eQ4NCKOVAGRIDF}, 0.0,
                  false, -1, 0.0}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// A call out of order, one too many or one missing reads a result of another calculation or element
// than the one the array reports.
TEST_F(Q4NCDRigging, CallsFollowTheSafetySequenceExactly)
{
    setIndexes(*array, {22, 2, 9, 21});
    rig('n', 'f', true, 'r', 1);
    calculateRecorded();
    const std::vector<std::string> expected = {
        "mechInit",           "mechSetArrayElems",    "mechCalculate",     "mechMass",
        "mechPickLoad",       "mechSafetyFactor 1",   "mechPickLoad",      "mechSafetyFactor 1",
        "mechWeakElem",       "mechWeakElem",         "mechForce 3",       "mechSafetyFactor 3",
        "mechForce 5",        "mechSafetyFactor 5",   "mechCOG",           "mechSafetyLevel",
        "mechLiftBarBestHole", "mechLiftBarAngle 4",
    };
    EXPECT_EQ(Recorder::calls, expected);
    EXPECT_FLOAT_EQ(array->getArrayMass(), 512.25f);
    EXPECT_FLOAT_EQ(array->getGridFrontPickPointVal(), 101.0f);
    EXPECT_FLOAT_EQ(array->getGridRearPickPointVal(), 202.0f);
    EXPECT_FLOAT_EQ(array->getCabFrontLinksVal(), 31.0f);
    EXPECT_FLOAT_EQ(array->getCabRearLinksSF(), 5.75f);
    EXPECT_EQ(array->getSafetyLavel(), 1);
}

// A code the calculator has no element for must fail before any call, leaving the last results,
// not rate some other rigging.
struct BadCode {
    const char* name;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
};

void PrintTo(const BadCode& c, std::ostream* os) { *os << c.name; }

class Q4NCDRiggingBadCodes : public Q4NCDRigging, public ::testing::WithParamInterface<BadCode> {};

TEST_P(Q4NCDRiggingBadCodes, RefusedBeforeAnyCallKeepingResults)
{
    const BadCode& c = GetParam();
    setIndexes(*array, {22, 0, 1});
    rig('n', 'f', false, 'r', 1);
    calculateRecorded();
    const float mass = array->getArrayMass();
    const double cog = array->getCOGXCoord();
    array->safetyLavel = 2;
    array->nearestHole = 7;

    rig(c.grid, c.position, c.bar, c.barPosition, c.pickPoints);
    ScopedRigdll5 fake(recordingTable);
    Recorder::reset();
    EXPECT_THROW(array->calculateSaftyLavel(), MechCalcE);
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(array->getArrayMass(), mass);
    EXPECT_EQ(array->getCOGXCoord(), cog);
    EXPECT_EQ(array->getSafetyLavel(), 2);
    EXPECT_EQ(array->getNearestHole(), 7);
}

INSTANTIATE_TEST_SUITE_P(Codes, Q4NCDRiggingBadCodes,
                         ::testing::Values(BadCode{"LowCostGrid", 'l', 'f', false, 'r', 1},
                                           BadCode{"GridPositionMiddle", 'n', 'm', false, 'r', 1},
                                           BadCode{"BarThreePoints", 'n', 'f', true, 'f', 3},
                                           // The bar is checked first, even under a grid code that is bad too.
                                           BadCode{"BarThreePointsUnderLowCostGrid", 'l', 'f', true, 'f', 3},
                                           BadCode{"BarPositionMiddle", 'c', 'r', true, 'm', 1}),
                         [](const ::testing::TestParamInfo<BadCode>& info) { return std::string(info.param.name); });

// Against the real calculator the array must report what the calculator gives for the same chain,
// and a straight short down-fill on the standard grid is safe.
TEST_F(Q4NCDRigging, RealCalculatorResultsAreStored)
{
    setIndexes(*array, {22, 0, 5, 21});
    rig('n', 'r', false, 'r', 1);
    array->setTilt(-2.6);
    array->calculateSaftyLavel();

    RiggingChain chain;
    chain.add(eQ4NCGRIDR, 0.0);
    chain.addCabinets(*array, eQ4NCD);
    mechInit();
    mechSetArrayElems(&chain.spec, chain.count, -2.5, asFLY);
    mechCalculate();
    TVLoad picks{};
    mechPickLoad(&picks);
    T2DPoint cog{};
    mechCOG(&cog);
    EXPECT_EQ(array->getArrayMass(), static_cast<float>(mechMass()));
    EXPECT_GT(array->getArrayMass(), 0.0f);
    EXPECT_EQ(array->getGridFrontPickPointVal(), static_cast<float>(picks.front));
    EXPECT_EQ(array->getGridRearPickPointVal(), static_cast<float>(picks.rear));
    EXPECT_DOUBLE_EQ(array->getCOGXCoord(), cog.x + std::cos(-2.6 * 0.017453277777777776) * 0.25);
    EXPECT_EQ(array->getSafetyLavel(), mechSafetyLevel() + 1);
    EXPECT_EQ(array->getNearestHole(), -1);
    EXPECT_EQ(array->getActualAngle(), 0.0);

    rig('n', 'f', false, 'r', 1);
    setIndexes(*array, {22, 0});
    array->setTilt(0.0);
    array->calculateSaftyLavel();
    EXPECT_EQ(array->getSafetyLavel(), 1);
}

} // namespace
