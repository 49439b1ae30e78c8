// The rigging safety of a Q4NCD flown array: the chain it describes, the calls in their order and
// the codes it refuses, against the recording stand-in of the mechanics calculator; and the results
// of the real one.

#include "support/Q4NCArrayFixture.h"
#include "support/LiftingBarRigging.h"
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

using rigging_test::BadCode;
using rigging_test::Recorder;

using Q4NCDRigging = rigging_test::LiftingBarRigging<q4nc_array_test::FlownArrayVenue<Q4NCDSpeakerArray>>;

// One row per rigging combination: the cabinets and the chain they must give.
struct DownFillChain {
    std::vector<int> idx;
    rigging_test::ChainCase chain;
};

void PrintTo(const DownFillChain& c, std::ostream* os) { *os << c.chain.name; }

class Q4NCDRiggingChains : public Q4NCDRigging, public ::testing::WithParamInterface<DownFillChain> {};

// A wrong element kind, angle, count or offset makes the calculator rate a different rigging from
// the one the user built.
TEST_P(Q4NCDRiggingChains, ChainDescribesTheRigging)
{
    setIndexes(*array, GetParam().idx);
    expectChainCase(GetParam().chain, eQ4NCD);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, Q4NCDRiggingChains,
    ::testing::Values(
        DownFillChain{{22},
                      {"OneCabinetStandardFront", 'n', 'f', false, 'r', 1, 0.0, {eQ4NCGRIDF}, 0.0, false, -1, 0.0}},
        DownFillChain{{22, 0, 5, 21},
                      {"FourKovaRearFrontBarTwoPoints", 'c', 'r', true, 'f', 2, -3.1, {eQ4NCLIFTBARF2P,
                       eQ4NCKOVAGRIDR}, -3.0, true, -1, 0.0}},
        DownFillChain{{22, 1},
                      {"StandardRearTiltRoundedDown", 'n', 'r', false, 'f', 1, 3.1, {eQ4NCGRIDR}, 3.0, true, -1, 0.0}},
        DownFillChain{{22, 1},
                      {"KovaFrontTiltRoundedUp", 'c', 'f', false, 'f', 1, 3.2, {eQ4NCKOVAGRIDF}, 3.25, false, -1, 0.0}},
        DownFillChain{{22, 3, 4},
                      {"FrontBarOnePoint", 'n', 'f', true, 'f', 1, -7.6, {eQ4NCLIFTBARF1P, eQ4NCGRIDF}, -7.5, false,
                       4, 6.0}},
        DownFillChain{{22, 3, 4},
                      {"RearBarOnePoint", 'n', 'r', true, 'r', 1, 1.0, {eQ4NCLIFTBARR1P, eQ4NCGRIDR}, 1.0, true, 4,
                       6.0}},
        DownFillChain{{22, 3},
                      {"RearBarTwoPoints", 'c', 'f', true, 'r', 2, 0.0, {eQ4NCLIFTBARR2P, eQ4NCKOVAGRIDF}, 0.0,
                       false, -1, 0.0}}),
    [](const ::testing::TestParamInfo<DownFillChain>& info) { return std::string(info.param.chain.name); });

// A call out of order, one too many or one missing reads a result of another calculation or element
// than the one the array reports.
TEST_F(Q4NCDRigging, CallsFollowTheSafetySequenceExactly)
{
    setIndexes(*array, {22, 2, 9, 21});
    rig('n', 'f', true, 'r', 1);
    calculateRecorded();
    EXPECT_EQ(Recorder::calls, rigging_test::sequenceWithBar);
    EXPECT_FLOAT_EQ(array->getArrayMass(), 512.25f);
    EXPECT_FLOAT_EQ(array->getGridFrontPickPointVal(), 101.0f);
    EXPECT_FLOAT_EQ(array->getGridRearPickPointVal(), 202.0f);
    EXPECT_FLOAT_EQ(array->getCabFrontLinksVal(), 31.0f);
    EXPECT_FLOAT_EQ(array->getCabRearLinksSF(), 5.75f);
    EXPECT_EQ(array->getSafetyLavel(), 1);
}

// A code the calculator has no element for must fail before any call, leaving the last results,
// not rate some other rigging.
class Q4NCDRiggingBadCodes : public Q4NCDRigging, public ::testing::WithParamInterface<BadCode> {};

TEST_P(Q4NCDRiggingBadCodes, RefusedBeforeAnyCallKeepingResults)
{
    setIndexes(*array, {22, 0, 1});
    expectRefusedBeforeAnyCall(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Codes, Q4NCDRiggingBadCodes, ::testing::ValuesIn(rigging_test::liftingBarBadCodes),
                         rigging_test::badCodeName);

// Against the real calculator the array must report what the calculator gives for the same chain,
// and a straight short down-fill on the standard grid is safe.
TEST_F(Q4NCDRigging, RealCalculatorResultsAreStored)
{
    setIndexes(*array, {22, 0, 5, 21});
    expectRealCalculatorResults(eQ4NCD);
    EXPECT_EQ(array->getActualAngle(), 0.0);

    rig('n', 'f', false, 'r', 1);
    setIndexes(*array, {22, 0});
    array->setTilt(0.0);
    array->calculateSaftyLavel();
    EXPECT_EQ(array->getSafetyLavel(), 1);
}

} // namespace
