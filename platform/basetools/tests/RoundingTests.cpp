/*
 * Pins down the two rounding functions: doubleRound, which keeps a given number of decimals, and
 * doubleToInt, which gives a whole int. Both send halves away from zero, and tables of edge cases
 * cover ties, signed zero, NaN, infinity and values beyond the range. A sweep then checks that a
 * rounded value stays put when rounded again.
 */
#include <basetools/Rounding.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct RoundCase {
    const char* name;
    double value;
    // Negative counts round left of the point: -1 turns 1234.5 into 1230, and -2 turns 1250 into
    // 1300.
    int decimals;
    double expected;
};

class DoubleRound : public ::testing::TestWithParam<RoundCase> {};

// Rounding must follow the decimal digits a user sees and send halves away from zero, so that a
// shown value, a quarter-degree tilt and a 3-decimal height come out as a person would round them.
TEST_P(DoubleRound, RoundsHalvesAwayFromZeroOnTheDecimalDigits)
{
    const RoundCase& c = GetParam();
    const double r = doubleRound(c.value, c.decimals);
    // NaN is unequal even to itself, so the comparison below could never pass for it.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(r));
        return;
    }
    EXPECT_EQ(r, c.expected);
    // EXPECT_EQ accepts -0.0 as 0.0, so the sign needs its own check. A value like -0.48 at 0
    // decimals would otherwise pass as minus zero.
    if (c.expected == 0.0) {
        EXPECT_FALSE(std::signbit(r)) << "a zero result must be +0";
    }
}

constexpr double inf = std::numeric_limits<double>::infinity();

// Values such as 2.675, 1.005 and 1.45 are stored slightly below the written number, yet must
// round up as written. DBL_MAX, about 1.8e308, rounds to 2e308 at its top place, which no double
// can hold, so infinity is expected.
INSTANTIATE_TEST_SUITE_P(
    Rounding, DoubleRound,
    ::testing::Values(RoundCase{"BinaryBelowHalf2675", 2.675, 2, 2.68},
                      RoundCase{"BinaryBelowHalf1005", 1.005, 2, 1.01},
                      RoundCase{"BinaryBelowHalf145", 1.45, 1, 1.5},
                      RoundCase{"HalfUp", 0.5, 0, 1.0},
                      RoundCase{"NegativeHalf", -0.5, 0, -1.0},
                      RoundCase{"TwoAndAHalf", 2.5, 0, 3.0},
                      RoundCase{"MinusTwoAndAHalf", -2.5, 0, -3.0},
                      RoundCase{"TiltTimesFour", 4.52, 0, 5.0},
                      RoundCase{"SmallNegativeToZero", -0.48, 0, 0.0},
                      RoundCase{"NegativeZero", -0.0, 2, 0.0},
                      RoundCase{"CarryIntoNewDigit", 9.995, 2, 10.0},
                      RoundCase{"CarryAcrossPoint", 99.95, 1, 100.0},
                      RoundCase{"ThreeDecimalsHeight", 1.23449, 3, 1.234},
                      RoundCase{"ThreeDecimalsHalf", 1.2345, 3, 1.235},
                      RoundCase{"AlreadyRound", 0.1, 3, 0.1},
                      RoundCase{"GainStep", 0.30000000000000004, 1, 0.3},
                      RoundCase{"Tens", 1234.5, -1, 1230.0},
                      RoundCase{"HundredsHalf", 1250.0, -2, 1300.0},
                      RoundCase{"BelowSmallestPlace", 0.049, 1, 0.0},
                      RoundCase{"SmallestPlaceHalf", 0.05, 1, 0.1},
                      RoundCase{"Denormal", 5e-324, 2, 0.0},
                      RoundCase{"Huge", 1e300, 2, 1e300},
                      RoundCase{"LargestToTopPlace", DBL_MAX, -308, inf},
                      RoundCase{"Infinity", inf, 2, inf},
                      RoundCase{"NaN", std::numeric_limits<double>::quiet_NaN(), 2,
                                std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding twice must change nothing, or shown values would drift each time a form is refreshed.
TEST(DoubleRoundSweep, IsIdempotent)
{
    for (int i = -20000; i <= 20000; i += 7) {
        // The added 0.0005 puts each sample halfway between two thousandths, so 3 decimals always
        // meet a tie: i = 1 would give 0.0015. The step of 7 shares no factor with 10, so the last
        // digit of i runs through all ten values.
        const double v = i / 1000.0 + 0.0005;
        for (int d = 0; d <= 3; ++d) {
            const double once = doubleRound(v, d);
            EXPECT_EQ(doubleRound(once, d), once) << v << " at " << d;
            // At 3 decimals the error is the full half unit, 0.0005, and the 1e-12 leaves room for
            // binary noise.
            EXPECT_LE(std::abs(once - v), 0.5 * std::pow(10.0, -d) + 1e-12) << v << " at " << d;
        }
    }
}

struct IntCase {
    const char* name;
    double value;
    int expected;
};

class DoubleToInt : public ::testing::TestWithParam<IntCase> {};

// Pixel coordinates and step counts must follow one rule: nearest, halves away from zero, and
// never undefined behaviour for NaN or values beyond int.
TEST_P(DoubleToInt, RoundsToNearestHalvesAwayFromZero)
{
    EXPECT_EQ(doubleToInt(GetParam().value), GetParam().expected);
}

// 0.49999999999999994 is the largest double below 0.5. Adding 0.5 to it gives exactly 1.0, so
// rounding by adding a half and cutting off would return 1 instead of 0. Values beyond int,
// infinity included, stop at the nearest limit, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Rounding, DoubleToInt,
                         ::testing::Values(IntCase{"Whole", 7.0, 7}, IntCase{"Half", 5.5, 6},
                                           IntCase{"NegativeHalf", -2.5, -3}, IntCase{"JustBelowHalf", 0.49999999999999994, 0},
                                           IntCase{"Below", 2.4, 2}, IntCase{"NegativeBelow", -2.4, -2},
                                           IntCase{"LargestInt", 2147483647.0, INT_MAX},
                                           IntCase{"BeyondInt", 1e10, INT_MAX}, IntCase{"BelowInt", -1e10, INT_MIN},
                                           IntCase{"SmallestInt", -2147483648.0, INT_MIN},
                                           IntCase{"Infinity", std::numeric_limits<double>::infinity(), INT_MAX},
                                           IntCase{"NaN", std::numeric_limits<double>::quiet_NaN(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
