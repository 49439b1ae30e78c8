#include <canvas/FloatToStr.h>

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    double value;
    TFloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class Formats : public ::testing::TestWithParam<FormatCase> {};

// The colour bar's labels and later the print-outs' numbers are compared with the Windows texts:
// a digit more, a trailing zero or an exponent where there was none changes the picture.
TEST_P(Formats, GiveTheRunTimeText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, Formats,
    ::testing::Values(
        FormatCase{"GeneralWhole", 40.0, ffGeneral, 7, 5, "40"},
        FormatCase{"GeneralNoTrailingZeros", 58.5, ffGeneral, 7, 5, "58.5"},
        FormatCase{"GeneralNegative", -3.25, ffGeneral, 7, 5, "-3.25"},
        FormatCase{"GeneralSevenDigits", 1.0 / 3.0, ffGeneral, 7, 5, "0.3333333"},
        FormatCase{"GeneralRoundsHalfUpOnTheShownDigits", 2.675, ffGeneral, 3, 5, "2.68"},
        FormatCase{"GeneralRoundsAwayFromZero", -0.125, ffGeneral, 2, 5, "-0.13"},
        FormatCase{"GeneralSevenIntegerDigits", 1234567.0, ffGeneral, 7, 5, "1234567"},
        FormatCase{"GeneralEightIntegerDigitsTurnScientific", 12345678.0, ffGeneral, 7, 5, "1.234568E0007"},
        FormatCase{"GeneralRoundingAddsADigit", 9999999.6, ffGeneral, 7, 0, "1E7"},
        FormatCase{"GeneralSmallestFixed", 0.00001, ffGeneral, 7, 5, "0.00001"},
        FormatCase{"GeneralBelowSmallestFixed", 0.0000015, ffGeneral, 7, 2, "1.5E-06"},
        FormatCase{"GeneralZero", 0.0, ffGeneral, 7, 5, "0"},
        FormatCase{"GeneralNegativeZero", -0.0, ffGeneral, 7, 5, "0"},
        FormatCase{"GeneralNaN", nan, ffGeneral, 7, 5, "NAN"},
        FormatCase{"GeneralInfinities", -inf, ffGeneral, 7, 5, "-INF"},
        FormatCase{"ExponentPadsItsDigits", 1234.5, ffExponent, 4, 2, "1.235E+03"},
        FormatCase{"ExponentNegative", -0.00012, ffExponent, 3, 0, "-1.20E-4"},
        FormatCase{"FixedPadsDecimals", 2.5, ffFixed, 7, 2, "2.50"},
        FormatCase{"FixedRoundsHalfAwayFromZero", 0.125, ffFixed, 7, 2, "0.13"},
        FormatCase{"FixedCarriesIntoTheIntegerPart", 9.996, ffFixed, 7, 2, "10.00"},
        FormatCase{"FixedNeverMinusZero", -0.004, ffFixed, 7, 2, "0.00"},
        FormatCase{"FixedNoDecimals", -2.5, ffFixed, 7, 0, "-3"},
        FormatCase{"FixedKeepsPrecisionDigits", 1.23456789, ffFixed, 3, 5, "1.23000"},
        FormatCase{"FixedTooManyIntegerDigits", 123456.0, ffFixed, 3, 2, "1.23E+5"},
        // Milliseconds as the controller window shows a delay: five significant digits, three decimals.
        FormatCase{"FixedDelayPadsToThreeDecimals", 0.0015 * 1000.0, ffFixed, 5, 3, "1.500"},
        FormatCase{"FixedDelayNegative", -2.5, ffFixed, 5, 3, "-2.500"},
        FormatCase{"FixedDelayFewerDecimalsThanAsked", 0.12345, ffFixed, 5, 3, "0.123"},
        FormatCase{"FixedDelayFiveSignificantDigits", 123.456789, ffFixed, 5, 3, "123.460"},
        FormatCase{"FixedDelayFiveIntegerDigits", 12345.6, ffFixed, 5, 3, "12346.000"},
        FormatCase{"FixedDelaySixIntegerDigitsTurnScientific", 123456.7, ffFixed, 5, 3, "1.2346E+5"},
        FormatCase{"FixedDelayRoundedToSixIntegerDigitsTurnsScientific", 99999.6, ffFixed, 5, 3, "1.0000E+5"},
        FormatCase{"FixedDelayJustBelowTheCarryStaysFixed", 99999.4, ffFixed, 5, 3, "99999.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour bar's eleven labels between 40 and 130 dB are the whole numbers nine apart.
TEST(FloatToStrF, LabelsOfTheColourBarStepsAreWholeNumbers)
{
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(FloatToStrF(40.0 + i * ((130.0 - 40.0) / 10.0), ffGeneral, 7, 5), std::to_string(40 + 9 * i));
}

// A user with a comma locale must see the same labels as everyone else: neither the C locale
// (where one with a decimal comma is installed) nor the C++ global locale may reach the text.
TEST(FloatToStrF, WritesAPointWhateverTheLocale)
{
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            break;
    const std::locale cppBefore = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string text = FloatToStrF(58.5, ffGeneral, 7, 5);
    const std::string fixedText = FloatToStrF(2.5, ffFixed, 7, 1);
    const std::string delayText = FloatToStrF(1.5, ffFixed, 5, 3);
    const std::string exponentText = FloatToStrF(2.5e-9, ffGeneral, 7, 2);
    std::locale::global(cppBefore);
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    EXPECT_EQ(text, "58.5");
    EXPECT_EQ(fixedText, "2.5");
    EXPECT_EQ(delayText, "1.500");
    EXPECT_EQ(exponentText, "2.5E-09");
}

}  // namespace
