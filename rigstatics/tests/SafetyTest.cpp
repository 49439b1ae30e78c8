#include "ChainRun.h"

#include "SafetyRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

using namespace rigtest;

namespace {

constexpr double tol = 1e-9;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// A smallest safety factor and the level it earns on its own.
struct FactorCase {
    const char* name;
    double factor;
    TSafetyLevel level;
};

void PrintTo(const FactorCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs each smallest factor through the level rule.
class FactorLevelTest : public ::testing::TestWithParam<FactorCase> {};

// A chain that the level rule must judge, and the level it must get.
struct ChainCase {
    const char* name;
    TElemName grid;
    TElemName cabinet;
    int cabinets;
    double splay;
    double tilt;
    TSafetyLevel level;
};

void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << c.name;
}

// Calculates each arrangement and judges it.
class ChainLevelTest : public ::testing::TestWithParam<ChainCase> {};

// A chain and the level each check of its judgement must give.
struct ChecksCase {
    const char* name;
    std::vector<Entry> chain;
    double tilt;
    TSafetyChecks checks;
};

void PrintTo(const ChecksCase& c, std::ostream* os)
{
    *os << c.name;
}

class SafetyChecksTest : public ::testing::TestWithParam<ChecksCase> {};

// The checks' levels in their order, as numbers.
std::vector<int> levelsOf(const TSafetyChecks& c)
{
    return {c.frontFactor, c.rearFactor, c.pickLoadSplit, c.frontPickLoad, c.rearPickLoad, c.liftBarHole};
}

template <class T>
std::string caseName(const ::testing::TestParamInfo<T>& info)
{
    return info.param.name;
}

} // namespace

// Guards against a threshold off by one comparison: safe from 7, caution from 5, and a
// factor that is not a number is never safe.
TEST_P(FactorLevelTest, SmallestFactorEarnsItsLevel)
{
    EXPECT_EQ(rigstatics::levelForFactor(GetParam().factor), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, FactorLevelTest,
                         ::testing::Values(FactorCase{"Exactly7", 7.0, SAFE}, FactorCase{"Above7", 7.0001, SAFE},
                                           FactorCase{"NoJointFound", 1e12, SAFE},
                                           FactorCase{"JustBelow7", 6.9999, CAUTION},
                                           FactorCase{"Exactly5", 5.0, CAUTION},
                                           FactorCase{"Below5", 4.999, UNSAFE}, FactorCase{"Zero", 0.0, UNSAFE},
                                           FactorCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(),
                                                      UNSAFE}),
                         caseName<FactorCase>);

// Guards against factors of joints that carry nothing turning into a trap or a false
// alarm: they are infinite, unless the joint has no rating at all.
TEST(SafetyRule, UnloadedJointIsInfinitelySafeOnlyWhenRated)
{
    EXPECT_EQ(rigstatics::safetyFactor(8625, 0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(rigstatics::safetyFactor(0, 0), 0.0);
    EXPECT_EQ(rigstatics::safetyFactor(8625, std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(rigstatics::safetyFactor(8625, -1000), 8.625);
}

// Guards against the level not following the tilted chain's smallest factor, on real
// arrangements of each verdict (the loads are checked to be on both pick points first).
TEST_P(ChainLevelTest, LevelFollowsSmallestFactor)
{
    const ChainCase& c = GetParam();
    calculate(gridAndCabinets(c.grid, c.cabinet, c.cabinets, c.splay), c.tilt);
    const TSafetyLevel level = mechSafetyLevel();
    TSafetyFactor smallest{};
    mechMinSafetyFactor(&smallest);
    TVLoad load{};
    mechPickLoad(&load);
    ASSERT_GE(load.front, 0);
    ASSERT_GE(load.rear, 0);
    EXPECT_EQ(level, rigstatics::levelForFactor(std::min(smallest.front, smallest.rear)));
    EXPECT_EQ(level, c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, ChainLevelTest,
    ::testing::Values(ChainCase{"EightStraightQ4N", eQ4NGRIDF, eQ4N, 8, 0, 0, SAFE},
                      ChainCase{"SixteenQ4NAtTwo", eQ4NGRIDF, eQ4N, 16, 2, 0, CAUTION},
                      ChainCase{"TwentyTwoQ4NTilted", eQ4NGRIDF, eQ4N, 22, 1.5, 3, UNSAFE},
                      ChainCase{"TwentyEightStraightQ4NM", eQ4NMGRIDF, eQ4NM, 28, 0, 0, SAFE}),
    caseName<ChainCase>);

// Guards against a report that explains a level by rebuilding its rule: the calculator names the check
// that gave each level, and the level is the worst of them.
TEST_P(SafetyChecksTest, ChecksNameWhatGaveTheLevel)
{
    const ChecksCase& c = GetParam();
    calculate(c.chain, c.tilt);
    TSafetyChecks checks{};
    mechSafetyChecks(&checks);
    EXPECT_EQ(levelsOf(checks), levelsOf(c.checks));
    EXPECT_EQ(checks.onePickPoint, c.checks.onePickPoint);
    TSafetyFactor smallest{};
    mechMinSafetyFactor(&smallest);
    EXPECT_EQ(checks.frontFactor, rigstatics::levelForFactor(smallest.front));
    EXPECT_EQ(checks.rearFactor, rigstatics::levelForFactor(smallest.rear));
    const std::vector<int> levels = levelsOf(checks);
    EXPECT_EQ(mechSafetyLevel(), *std::max_element(levels.begin(), levels.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Chains, SafetyChecksTest,
    ::testing::Values(
        ChecksCase{"EightStraightQ4N", gridAndCabinets(eQ4NGRIDF, eQ4N, 8, 0), 0, {SAFE, SAFE, SAFE, SAFE, SAFE, SAFE, 0}},
        ChecksCase{"SixteenQ4NAtTwo", gridAndCabinets(eQ4NGRIDF, eQ4N, 16, 2), 0,
                   {SAFE, CAUTION, SAFE, SAFE, SAFE, SAFE, 0}},
        ChecksCase{"TwentyTwoQ4NTilted", gridAndCabinets(eQ4NGRIDF, eQ4N, 22, 1.5), 3,
                   {SAFE, UNSAFE, SAFE, SAFE, SAFE, SAFE, 0}},
        // The centre of gravity beyond the rear pick point: every factor high, the front load negative.
        ChecksCase{"CentreBeyondRearPickPoint", gridAndCabinets(eQ4NCGRIDF, eQ4NC, 12, 5), 0,
                   {SAFE, SAFE, SAFE, UNSAFE, SAFE, SAFE, 0}}),
    caseName<ChecksCase>);

// Guards against the weakest joints not being recorded by the calculation itself: right
// after mechCalculate they name the smallest stored factors.
TEST(Safety, WeakElemNamesSmallestFactors)
{
    calculate(gridAndCabinets(eQ4NCGRIDF, eQ4NC, 12, 6), -2);
    TWeakPoints weak{};
    mechWeakElem(&weak);
    double front = 1e12, rear = 1e12;
    int weakFront = 0, weakRear = 0;
    for (int i = 1; i <= 13; ++i) {
        TSafetyFactor sf{};
        mechSafetyFactor(&sf, i);
        if (sf.front < front) {
            front = sf.front;
            weakFront = i;
        }
        if (sf.rear < rear) {
            rear = sf.rear;
            weakRear = i;
        }
    }
    EXPECT_EQ(weak.front, weakFront);
    EXPECT_EQ(weak.rear, weakRear);
    EXPECT_NE(weak.front, 1);
}

// Guards against a tie moving the weakest joint down the chain: two joints without a
// rating both rate 0 and the upper one is named.
TEST(Safety, TieKeepsEarlierElement)
{
    TArraySpec chain = describe({{eQ4NCGRIDF, 0}, {eQ4NC, 0}});
    chain.elems[2] = TElemSpec{static_cast<TElemName>(40), 0};
    chain.elems[3] = TElemSpec{static_cast<TElemName>(40), 0};
    mechInit();
    mechSetArrayElems(&chain, 4, 0, asFLY);
    mechCalculate();
    TWeakPoints weak{};
    mechWeakElem(&weak);
    EXPECT_EQ(weak.front, 3);
    EXPECT_EQ(weak.rear, 3);
}

// Guards against a centre of gravity outside the pick points passing as safe: the load
// on one point turns negative and the level is unsafe although every factor is high.
TEST(Safety, NegativePickLoadIsUnsafe)
{
    calculate(gridAndCabinets(eQ4NCGRIDF, eQ4NC, 12, 5), 0);
    TSafetyFactor smallest{};
    mechMinSafetyFactor(&smallest);
    ASSERT_GE(std::min(smallest.front, smallest.rear), 7);
    TVLoad load{};
    mechPickLoad(&load);
    EXPECT_LT(load.front, 0);
    EXPECT_NEAR(load.front + load.rear, mechMass(), 1e-9);
    EXPECT_EQ(mechSafetyLevel(), UNSAFE);
}

// Guards against the hole angles being taken from another end, height or spacing: a
// lone rear bar worked out by hand.
TEST(LiftingBar, RearBarHoleAnglesMatchHandCalculation)
{
    calculate({{eQ4NCLIFTBARR1P, 0}}, 0);
    const double s = 0.8932 / 22;
    for (int k = 1; k <= 23; ++k) {
        const double c = 0 - -0.4465 - (k - 1) * s;
        EXPECT_NEAR(mechLiftBarAngle(k), -degrees(std::atan(c / (0.086 - 0.111))), tol) << "hole " << k;
    }
    EXPECT_EQ(mechLiftBarAngle(24), 0.0);
}

// Guards against a front bar counting its holes from the wrong end: hole 1 gets the
// angle worked out for the far end, hole 23 that of the near end.
TEST(LiftingBar, FrontBarCountsHolesFromOtherEnd)
{
    calculate({{eQ4NCLIFTBARF1P, 0}}, 0);
    const double s = (0.2432 + 0.65) / 22;
    const auto a = [&](int k) { return -degrees(std::atan((0.2432 - -0.2035 - (k - 1) * s) / (0.086 - 0.111))); };
    TLiftBarAngs angles{};
    mechLiftBarAngles(&angles);
    EXPECT_NEAR(angles.angles[0], a(23), tol);
    EXPECT_NEAR(angles.angles[22], a(1), tol);
    for (int k = 1; k <= 23; ++k)
        EXPECT_NEAR(mechLiftBarAngle(k), a(24 - k), tol) << "hole " << k;
}

// Guards against the hole angles being computed on the tilted or unhung chain: a rear
// bar over a grid, where the grid's offset moves the bar back too, worked out by hand.
TEST(LiftingBar, BarOverGridUsesUntiltedHungChain)
{
    calculate({{eQ4NCLIFTBARR1P, 0}, {eQ4NCGRIDF, 0}}, 7);
    // The grid hangs by its link 2 (-0.11; 0.039) from the bar's origin: a step of 0.11
    // forward, so both move 0.11 back; the grid ends 0.039 lower than in its own frame.
    const double zx = (12 * (-0.4465 - 0.11) + 45 * -0.38) / 57;
    const double zy = (12 * 0.086 + 45 * (0.024 - 0.039)) / 57;
    T2DPoint z{};
    mechZCOG(&z);
    EXPECT_NEAR(z.x, zx, tol);
    EXPECT_NEAR(z.y, zy, tol);
    const double s = 0.8932 / 22;
    for (int k = 1; k <= 23; ++k) {
        const double c = -0.11 - zx - (k - 1) * s;
        EXPECT_NEAR(mechLiftBarAngle(k), -degrees(std::atan(c / (zy - 0.111))), tol) << "hole " << k;
    }
}

// Guards against a one-point bar whose nearest hole misses the wanted angle passing as
// usable: 2.6 degrees off gives -1 and unsafe, 2.4 degrees off keeps the hole and the level.
TEST(LiftingBar, OnePointBarTooFarFromAngleIsUnsafe)
{
    const std::vector<Entry> chain{{eQ4NCLIFTBARR1P, 0}, {eQ4NCGRIDF, 0}, {eQ4NC, 0}, {eQ4NC, -5}};
    calculate(chain, 0);
    const int hole = mechLiftBarBestHole();
    ASSERT_GE(hole, 2);
    const double angle = mechLiftBarAngle(hole);
    // The next hole is farther from angle - 2.6 than this one.
    ASSERT_GT(std::fabs(mechLiftBarAngle(hole + 1) - (angle - 2.6)), 2.6);

    calculate(chain, angle - 2.4);
    EXPECT_EQ(mechLiftBarBestHole(), hole);
    EXPECT_EQ(mechSafetyLevel(), SAFE);
    TSafetyChecks checks{};
    mechSafetyChecks(&checks);
    EXPECT_EQ(checks.liftBarHole, SAFE);
    EXPECT_EQ(checks.onePickPoint, 1);

    calculate(chain, angle - 2.6);
    EXPECT_EQ(mechLiftBarBestHole(), -1);
    EXPECT_EQ(mechSafetyLevel(), UNSAFE);
    mechSafetyChecks(&checks);
    EXPECT_EQ(checks.liftBarHole, UNSAFE);
    EXPECT_EQ(checks.onePickPoint, 1);

    // A bar on two pick points needs no hole.
    std::vector<Entry> twoPoint = chain;
    twoPoint[0].kind = eQ4NCLIFTBARR2P;
    calculate(twoPoint, angle - 2.6);
    EXPECT_EQ(mechLiftBarBestHole(), -1);
    EXPECT_EQ(mechSafetyLevel(), SAFE);
    mechSafetyChecks(&checks);
    EXPECT_EQ(checks.liftBarHole, SAFE);
    EXPECT_EQ(checks.onePickPoint, 0);
}

// Guards against a tie going to the upper hole: when two holes are exactly as near the
// wanted angle, the lower-numbered one wins.
TEST(LiftingBar, EqualDistanceHolesLowerWins)
{
    int ties = 0;
    for (TElemName bar : {eQ4NCLIFTBARR1P, eQ4NCLIFTBARF1P, eQ4NMLIFTBARR1P, eQ4NMLIFTBARF1P}) {
        const std::vector<Entry> chain{{bar, 0}, {eQ4NCGRIDF, 0}, {eQ4NC, 0}};
        calculate(chain, 0);
        TLiftBarAngs a{};
        mechLiftBarAngles(&a);
        for (int k = 1; k < 18; ++k) {
            const double lo = a.angles[k - 1];
            const double hi = a.angles[k];
            const double mid = lo + (hi - lo) / 2;
            if (std::fabs(lo - mid) != std::fabs(hi - mid) || std::fabs(lo - mid) > 2.5)
                continue;
            ++ties;
            calculate(chain, mid);
            EXPECT_EQ(mechLiftBarBestHole(), k) << "bar " << int(bar) << " holes " << k << "/" << k + 1;
        }
    }
    EXPECT_GT(ties, 0);
}

// Guards against hole angles surviving from an earlier bar: elements without their own
// angle table leave every hole at 0.
TEST(LiftingBar, NoBarLeavesNoAngles)
{
    calculate({{eQ4NCLIFTBARR1P, 0}, {eQ4NCGRIDF, 0}}, 0);
    ASSERT_NE(mechLiftBarAngle(1), 0.0);
    calculate({{eQ4NCGRIDF, 0}, {eQ4NC, 0}}, 0);
    TLiftBarAngs a{};
    mechLiftBarAngles(&a);
    for (double angle : a.angles)
        EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(mechLiftBarBestHole(), -1);
}

// Guards against the loads of the top element being split about the wrong points: a lone
// grid's weight divides by its lever between x = -0.11 and x = -0.76.
TEST(Safety, PickLoadsSplitWeightByLever)
{
    calculate({{eQ4NCGRIDF, 0}}, 0);
    TVLoad load{};
    mechPickLoad(&load);
    EXPECT_NEAR(load.rear, 45 * 0.27 / 0.65, tol);
    EXPECT_NEAR(load.front, 45 - 45 * 0.27 / 0.65, tol);
}
