#include "ChainRun.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace rigtest;

namespace {

// A call whose chain length lies outside 1 to 30.
struct CountCase {
    const char* name;
    std::int32_t count;
    bool nullChain;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

// Calculates a chain of no elements after a real one.
class EmptyChainTest : public ::testing::TestWithParam<CountCase> {};

// An element or hole number outside what the chain holds.
struct IndexCase {
    const char* name;
    std::int32_t index;
};

void PrintTo(const IndexCase& c, std::ostream* os)
{
    *os << c.name;
}

// Asks a real chain for an element it does not hold.
class OutsideIndexTest : public ::testing::TestWithParam<IndexCase> {};

// Puts a kind the catalogue does not hold into a real chain.
class UnknownKindTest : public ::testing::TestWithParam<int> {};

template <class T>
std::string caseName(const ::testing::TestParamInfo<T>& info)
{
    return info.param.name;
}

const std::vector<Entry> sevenCabinets = gridAndCabinets(eQ4NCGRIDF, eQ4NC, 7, 4);

} // namespace

// Guards against an empty chain reading elements left from the chain before, or passing
// as safe: everything reads 0 and the level is unsafe.
TEST_P(EmptyChainTest, EmptyChainReadsZerosAndUnsafe)
{
    calculate({{eQ4NCLIFTBARR1P, 0}, {eQ4NCGRIDF, 0}, {eQ4NC, 0}}, 1);
    const TArraySpec chain = describe(sevenCabinets);
    mechSetArrayElems(GetParam().nullChain ? nullptr : &chain, GetParam().count, 0, asFLY);
    mechCalculate();

    const Readout r = readAll();
    EXPECT_EQ(r.mass, 0.0);
    EXPECT_EQ(r.pick1.front, 0.0);
    EXPECT_EQ(r.pick1.rear, 0.0);
    EXPECT_EQ(r.top1.front, 0.0);
    EXPECT_EQ(r.weak.front, 0);
    EXPECT_EQ(r.weak.rear, 0);
    EXPECT_EQ(r.frontForce.front, 0.0);
    EXPECT_EQ(r.rearForce.rear, 0.0);
    EXPECT_EQ(r.cog.x, 0.0);
    EXPECT_EQ(r.cog.y, 0.0);
    EXPECT_EQ(r.zcog.x, 0.0);
    EXPECT_EQ(r.level, UNSAFE);
    EXPECT_EQ(r.bestHole, -1);
    for (double angle : r.holes.angles)
        EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(r.maxForce.front, 0.0);
    EXPECT_EQ(r.minFactor.front, 1e12);
    EXPECT_EQ(r.minFactor.rear, 1e12);
}

INSTANTIATE_TEST_SUITE_P(Counts, EmptyChainTest,
                         ::testing::Values(CountCase{"Zero", 0, false}, CountCase{"MinusOne", -1, false},
                                           CountCase{"Lowest", INT_MIN, false},
                                           CountCase{"NullChain", 7, true}),
                         caseName<CountCase>);

// Guards against a count over 30 reading past the 30 entries: it is cut to 30.
TEST(Limits, CountOverThirtyIsCutToThirty)
{
    const std::vector<Entry> full = gridAndCabinets(eQ4NGRIDF, eQ4NS, 29, 1);
    calculate(full, 0);
    const Readout thirty = readAll();
    EXPECT_EQ(thirty.mass, 95.0 + 29 * 108);
    for (std::int32_t count : {31, 1000, INT_MAX}) {
        const TArraySpec chain = describe(full);
        mechInit();
        mechSetArrayElems(&chain, count, 0, asFLY);
        mechCalculate();
        EXPECT_TRUE(sameReadout(thirty, readAll())) << count;
    }
}

// Guards against a kind past the catalogue indexing outside it: the element weighs
// nothing, rates 0 and makes the arrangement unsafe.
TEST_P(UnknownKindTest, UnknownKindRatesZeroAndUnsafe)
{
    TArraySpec chain = describe({{eQ4NCGRIDF, 0}, {eQ4NC, 0}, {eQ4NC, 0}, {eQ4NC, -2}});
    chain.elems[2].kind = static_cast<TElemName>(GetParam());
    mechInit();
    mechSetArrayElems(&chain, 4, 1, asFLY);
    mechCalculate();
    EXPECT_EQ(mechMass(), 45.0 + 2 * 58);
    TSafetyFactor sf{};
    mechSafetyFactor(&sf, 3);
    EXPECT_EQ(sf.front, 0.0);
    EXPECT_EQ(sf.rear, 0.0);
    TWeakPoints weak{};
    mechWeakElem(&weak);
    EXPECT_EQ(weak.front, 3);
    EXPECT_EQ(weak.rear, 3);
    EXPECT_EQ(mechSafetyLevel(), UNSAFE);
    readAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnknownKindTest, ::testing::Values(36, 100, 255));

// Guards against an unknown top element dividing its load by a lever of 0: its pick
// points coincide, the loads read 0 (not judged) and the level is unsafe for the split.
TEST(Limits, UnknownTopElementCannotSplitItsLoad)
{
    TArraySpec chain = describe({{eQ4NCGRIDF, 0}, {eQ4NC, 0}});
    chain.elems[0].kind = static_cast<TElemName>(36);
    mechInit();
    mechSetArrayElems(&chain, 2, 0, asFLY);
    mechCalculate();
    TVLoad load{};
    mechPickLoad(&load);
    EXPECT_EQ(load.front, 0.0);
    EXPECT_EQ(load.rear, 0.0);
    EXPECT_EQ(mechSafetyLevel(), UNSAFE);
    TSafetyChecks checks{};
    mechSafetyChecks(&checks);
    EXPECT_EQ(checks.pickLoadSplit, UNSAFE);
    EXPECT_EQ(checks.frontPickLoad, SAFE);
    EXPECT_EQ(checks.rearPickLoad, SAFE);
    EXPECT_EQ(mechMass(), 58.0);
}

// Guards against an element number outside 1..count reading or writing outside the
// chain: it reads zeros and leaves every stored factor as it was.
TEST_P(OutsideIndexTest, ElementOutsideChainReadsZeros)
{
    calculate(sevenCabinets, 3);
    const std::int32_t i = GetParam().index;
    TSafetyFactor before[8]{};
    for (int k = 1; k <= 8; ++k)
        mechSafetyFactor(&before[k - 1], k);

    TLoad force{1, 1};
    mechForce(&force, i);
    EXPECT_EQ(force.front, 0.0);
    EXPECT_EQ(force.rear, 0.0);
    TSafetyFactor sf{1, 1};
    mechSafetyFactor(&sf, i);
    EXPECT_EQ(sf.front, 0.0);
    EXPECT_EQ(sf.rear, 0.0);
    double values[7] = {1, 1, 1, 1, 1, 1, 1};
    mechExamineInternalForce(i, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6]);
    for (double value : values)
        EXPECT_EQ(value, 0.0);

    for (int k = 1; k <= 8; ++k) {
        TSafetyFactor after{};
        mechSafetyFactor(&after, k);
        EXPECT_EQ(after.front, before[k - 1].front);
        EXPECT_EQ(after.rear, before[k - 1].rear);
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, OutsideIndexTest,
                         ::testing::Values(IndexCase{"Zero", 0}, IndexCase{"MinusOne", -1},
                                           IndexCase{"PastCount", 9}, IndexCase{"PastThirty", 31},
                                           IndexCase{"Highest", INT_MAX}, IndexCase{"Lowest", INT_MIN}),
                         caseName<IndexCase>);

// Guards against the -1 that the model passes on when no hole is usable reading before
// the angle table: holes outside 1..30 read 0.
TEST(Limits, HoleOutsideRangeReadsZero)
{
    calculate({{eQ4NCLIFTBARF1P, 0}, {eQ4NCGRIDF, 0}, {eQ4NC, 0}}, 80);
    ASSERT_EQ(mechLiftBarBestHole(), -1);
    for (std::int32_t hole : {-1, 0, 31, INT_MAX, INT_MIN})
        EXPECT_EQ(mechLiftBarAngle(hole), 0.0) << hole;
    EXPECT_NE(mechLiftBarAngle(1), 0.0);
    EXPECT_EQ(mechLiftBarAngle(30), 0.0);
}

// Guards against a null record pointer crashing the host: it is ignored.
TEST(Limits, NullPointersAreIgnored)
{
    calculate(sevenCabinets, 0);
    mechPickLoad(nullptr);
    mechForce(nullptr, 2);
    mechmaxForce(nullptr);
    mechMinSafetyFactor(nullptr);
    mechCOG(nullptr);
    mechZCOG(nullptr);
    mechWeakElem(nullptr);
    mechSafetyFactor(nullptr, 2);
    mechLiftBarAngles(nullptr);
    mechExamineInternalForce(2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(mechSafetyLevel(), SAFE);
}

// Guards against an angle that is not a finite number passing as safe: the factors and
// loads it spoils rate the arrangement unsafe.
TEST(Limits, NonFiniteAnglesAreUnsafe)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf}) {
        std::vector<Entry> chain = sevenCabinets;
        chain[3].angle = bad;
        calculate(chain, 0);
        EXPECT_EQ(mechSafetyLevel(), UNSAFE) << "splay " << bad;
        readAll();

        calculate(sevenCabinets, bad);
        EXPECT_EQ(mechSafetyLevel(), UNSAFE) << "tilt " << bad;
        EXPECT_EQ(mechLiftBarBestHole(), -1);
        readAll();
    }
}

// Guards against a support value outside the enumeration changing anything: only the
// byte is kept.
TEST(Limits, SupportOutsideEnumerationChangesNothing)
{
    calculate(sevenCabinets, 2, asFLY);
    const Readout fly = readAll();
    for (std::int32_t support : {2, 7, -1, INT_MAX}) {
        calculate(sevenCabinets, 2, support);
        EXPECT_TRUE(sameReadout(fly, readAll())) << support;
    }
}
