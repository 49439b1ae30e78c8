/*
 * Checks the conversions between model values (metres, degrees Celsius, kPa) and the text a user
 * sees or types, in both directions. Tables hold the conversion calls as stored functions, and the
 * parameterized tests run them only after a Units object has set the global unit flags, which the
 * conversions read. One group compares shown text, one sends shown text back through the reader,
 * and one expects unusable text to end in UserInputE with an exact message. Because the flags are
 * shared by the whole process, a call whose result depends on units belongs inside the lifetime of
 * a Units object.
 */
#include <basetools/NumVal2Str.h>
#include <basetools/RecoverableException.h>
#include <basetools/SiToImperialConst.h>
#include <basetools/Str2NumVal.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Sets the unit flags for one test and restores them afterwards.
class Units {
public:
    // The members si and kPa are initialized from the global flags before this body runs, so they
    // hold the old settings. Inside the body the same names mean the parameters, which hide the
    // members.
    Units(bool si, bool kPa)
    {
        SiToImperialConst::siUnits = si;
        SiToImperialConst::kPaUnits = kPa;
    }
    ~Units()
    {
        // Here si and kPa are the members, that is, the settings found at construction. The
        // destructor also runs when a test returns early or an exception unwinds it, so a failing
        // case can't leave its units to the next one.
        SiToImperialConst::siUnits = si;
        SiToImperialConst::kPaUnits = kPa;
    }

private:
    // These initializers do the saving. Removing them, or initializing the members from the
    // parameters, would make the destructor write back the test's own units.
    bool si = SiToImperialConst::siUnits;
    bool kPa = SiToImperialConst::kPaUnits;
};

constexpr bool SI = true;
constexpr bool Imperial = false;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct ShownCase {
    // Becomes part of the gtest name through the lambda at the end of the table, so it must be
    // unique within the table and use only letters, digits and underscores.
    const char* name;
    bool si;
    // Pressure has its own switch, independent of si: true shows kPa and false shows millibar.
    bool kPa;
    // The call is stored, not its result, because the table is built before the test body sets the
    // units.
    std::function<std::string()> convert;
    const char* expected;
};

class DisplayText : public ::testing::TestWithParam<ShownCase> {};

// The texts are bare numbers in the selected units with fixed decimals, '.' as decimal point,
// halves rounded away from zero on the digits shown, never "-0" and "---" for no number.
TEST_P(DisplayText, ShowsTheValueInTheSelectedUnits)
{
    const ShownCase& c = GetParam();
    Units units(c.si, c.kPa);
    EXPECT_EQ(c.convert(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, DisplayText,
    ::testing::Values(
        ShownCase{"DistanceMetres", SI, false, [] { return NumVal2Str::convDist2Str(1.5); }, "1.50"},
        ShownCase{"DistanceFeet", Imperial, false, [] { return NumVal2Str::convDist2Str(3.048); }, "10.00"},
        ShownCase{"DistanceDecimalHalf", SI, false, [] { return NumVal2Str::convDist2Str(2.675); }, "2.68"},
        ShownCase{"DistanceNegativeHalf", SI, false, [] { return NumVal2Str::convDist2Str(-0.125); }, "-0.13"},
        ShownCase{"DistanceNoMinusZero", SI, false, [] { return NumVal2Str::convDist2Str(-0.001); }, "0.00"},
        ShownCase{"DistanceWholeMetres", SI, false, [] { return NumVal2Str::convDist2Str0Dec(12.5); }, "13"},
        ShownCase{"DistanceWholeFeet", Imperial, false, [] { return NumVal2Str::convDist2Str0Dec(10.0); }, "33"},
        ShownCase{"DistanceNaN", SI, false, [] { return NumVal2Str::convDist2Str(nan); }, "---"},
        ShownCase{"Angle", SI, false, [] { return NumVal2Str::convAng2Str(-2.25); }, "-2.25"},
        ShownCase{"AngleImperialIsDegrees", Imperial, false, [] { return NumVal2Str::convAng2Str(105.0); },
                  "105.00"},
        ShownCase{"AngleMinusZero", SI, false, [] { return NumVal2Str::convAng2Str(-0.0); }, "0.00"},
        ShownCase{"WeightKilograms", SI, false, [] { return NumVal2Str::convWeight2Str(1234.56); }, "1234.6"},
        ShownCase{"WeightPounds", Imperial, false, [] { return NumVal2Str::convWeight2Str(100.0); }, "220.5"},
        ShownCase{"ForceNewtons", SI, false, [] { return NumVal2Str::convForce2Str(100.0); }, "100.0"},
        // A force is no mass: 100 N is about 22.5 lbf, not the 220.5 the weight conversion gives.
        ShownCase{"ForcePoundsForce", Imperial, false, [] { return NumVal2Str::convForce2Str(100.0); }, "22.5"},
        ShownCase{"ForceNaN", SI, false, [] { return NumVal2Str::convForce2Str(nan); }, "---"},
        ShownCase{"SafetyFactor", SI, false, [] { return NumVal2Str::convSafetyFactor2Str(7.254); }, "7.25"},
        ShownCase{"SafetyFactorUnloaded", SI, false, [] { return NumVal2Str::convSafetyFactor2Str(inf); }, "---"},
        ShownCase{"Int", SI, false, [] { return NumVal2Str::convInt2Str(-42); }, "-42"},
        ShownCase{"TemperatureCelsius", SI, false, [] { return NumVal2Str::convTemp2Str(20.0); }, "20.0"},
        ShownCase{"TemperatureFahrenheit", Imperial, false, [] { return NumVal2Str::convTemp2Str(20.0); }, "68.0"},
        ShownCase{"Humidity", Imperial, false, [] { return NumVal2Str::convHumidity2Str(50.0); }, "50.0"},
        ShownCase{"PressureKiloPascal", SI, true, [] { return NumVal2Str::convPres2Str(101.325); }, "101.3"},
        ShownCase{"PressureMillibar", SI, false, [] { return NumVal2Str::convPres2Str(101.325); }, "1013"},
        ShownCase{"PressureIgnoresSiUnits", Imperial, true, [] { return NumVal2Str::convPres2Str(83.5); }, "83.5"},
        ShownCase{"LevelQuarterDb", SI, false, [] { return NumVal2Str::convDbValue2String(-20.75); }, "-20.75"},
        ShownCase{"LevelTenthDb", SI, false, [] { return NumVal2Str::convDbValue2String(-20.7); }, "-20.7"},
        ShownCase{"LevelWhole", SI, false, [] { return NumVal2Str::convDbValue2String(6.0); }, "6.0"},
        ShownCase{"LevelNaN", SI, false, [] { return NumVal2Str::convDbValue2String(nan); }, "---"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Quantity {
    const char* name;
    std::function<std::string(double)> show;
    // Must be the inverse of show under the same unit flags, since the test calls both within one
    // Units lifetime.
    std::function<double(const std::string&)> read;
    double step; // half a shown digit, in model units, in the coarsest unit system
    double from, to;
};

class TextRoundTrip : public ::testing::TestWithParam<Quantity> {};

// What a form shows must read back to a value within half a shown digit, and showing that value
// again must give the same text, in SI and imperial units: entering the shown text is a no-op.
TEST_P(TextRoundTrip, ShownTextReadsBackStable)
{
    const Quantity& q = GetParam();
    // The four flag combinations are run for each quantity, so a reader and a writer that disagree
    // on which flag they obey show up here.
    for (bool si : {true, false})
        for (bool kPa : {true, false}) {
            Units units(si, kPa);
            // Both ends of the range are sampled, giving 1001 values. For Distance that is one
            // value per 0.5 m, from -250 to 250.
            for (int i = 0; i <= 1000; ++i) {
                const double v = q.from + (q.to - q.from) * i / 1000.0;
                const std::string text = q.show(v);
                const double back = q.read(text);
                // The small factor absorbs binary noise when the error sits right on the limit.
                // For example, 60.05 kPa shows as 60.1, which is off by 0.05, the whole allowance
                // for pressure.
                EXPECT_LE(std::abs(back - v), q.step * (1 + 1e-9)) << q.name << " " << v << " " << text;
                // A tolerance on the value alone would not catch text that changes on the second
                // showing, so the texts are compared exactly.
                EXPECT_EQ(q.show(back), text) << q.name << " " << v;
            }
        }
}

// The distance limit is half a hundredth of a foot in metres: 0.005 * 0.3048 = 0.001524. In metres
// the samples are 0.5 m or 0.08 m apart, so two decimals show them without loss. For pressure,
// 0.05 kPa is half a shown digit in both units, because 0.5 mb is the same amount. Changing a
// range also changes the sample spacing, so check it against the step.
INSTANTIATE_TEST_SUITE_P(
    Conversions, TextRoundTrip,
    ::testing::Values(
        Quantity{"Distance", NumVal2Str::convDist2Str, Str2NumVal::convStr2Dist, 0.005 * 0.3048, -250.0, 250.0},
        Quantity{"PositiveDistance", NumVal2Str::convDist2Str, Str2NumVal::convStr2PositiveDist, 0.005 * 0.3048, 0.0,
                 80.0},
        Quantity{"Angle", NumVal2Str::convAng2Str, Str2NumVal::convStr2Ang, 0.005, -360.0, 360.0},
        Quantity{"Temperature", NumVal2Str::convTemp2Str, Str2NumVal::convStr2Temp, 0.05, -40.0, 60.0},
        Quantity{"Humidity", NumVal2Str::convHumidity2Str, Str2NumVal::convStr2Humidity, 0.05, 0.0, 100.0},
        Quantity{"Pressure", NumVal2Str::convPres2Str, Str2NumVal::convStr2Pres, 0.05, 60.0, 110.0},
        Quantity{"Level", NumVal2Str::convDbValue2String, Str2NumVal::convString2DbValue, 0.005, -100.0, 20.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Feet are read with the exact international foot, and typed forms with blanks, '+' or an exponent
// are numbers too.
TEST(TextInput, AcceptsUsualNumberForms)
{
    {
        // The inner block ends this object before the metric one below is created. The comparisons
        // are exact: 10 * 0.3048 must give the same double as 3.048, and (212 - 32) / 1.8 must
        // give 100.
        Units units(Imperial, false);
        EXPECT_EQ(Str2NumVal::convStr2Dist("10"), 3.048);
        EXPECT_EQ(Str2NumVal::convStr2Temp("212"), 100.0);
    }
    Units units(SI, true);
    EXPECT_EQ(Str2NumVal::convStr2Dist(" 12.5 "), 12.5);
    EXPECT_EQ(Str2NumVal::convStr2Dist("+3"), 3.0);
    EXPECT_EQ(Str2NumVal::convStr2Dist("-.5"), -0.5);
    EXPECT_EQ(Str2NumVal::convStr2Dist("1e2"), 100.0);
    EXPECT_EQ(Str2NumVal::convStr2Dist("3."), 3.0);
    // -0.0 compares equal to 0.0, so only the sign bit can show that a typed minus zero is read as
    // plain zero.
    EXPECT_FALSE(std::signbit(Str2NumVal::convStr2Dist("-0")));
    EXPECT_EQ(Str2NumVal::convStr2PositiveDist("0"), 0.0);
    EXPECT_EQ(Str2NumVal::convStr2Int(" -17 "), -17);
    EXPECT_EQ(Str2NumVal::convStr2Int("+4"), 4);
    EXPECT_EQ(Str2NumVal::convString2DbValue("-20.75"), -20.75);
    EXPECT_EQ(Str2NumVal::convStr2Pres("101.325"), 101.325);
}

struct Refusal {
    const char* name;
    bool si;
    bool kPa;
    // Returns nothing because a refused conversion has no result; the test looks only at the
    // exception.
    std::function<void()> convert;
    const char* message;
};

class TextInputRefusal : public ::testing::TestWithParam<Refusal> {};

// Text that is no usable number must be refused with UserInputE carrying a sentence the user
// understands, never turned into a value (0, inf or NaN) that reaches the model.
TEST_P(TextInputRefusal, RaisesUserInputEWithAMessage)
{
    const Refusal& r = GetParam();
    Units units(r.si, r.kPa);
    try {
        r.convert();
        // Reached only if the conversion returned a value. FAIL records the failure and leaves the
        // test function.
        FAIL() << "accepted";
    } catch (const UserInputE& e) {
        EXPECT_EQ(std::string(e.what()), r.message);
        // UserInputE falls back to the user message when its detail is empty, so differing texts
        // prove that the converter supplied a detail of its own.
        EXPECT_STRNE(e.whatDetailed(), e.what()) << "the detail names the conversion";
    }
}

// Limits are quoted in the units the user types: 100000 m / 0.3048 is 328084 ft after rounding,
// and -100 °C is -148.0 °F. Text that is no number, such as inf or 12m, gets a different message
// from a number too large to hold, such as 1e999. Long input is cut after 40 characters, here just
// behind the blank following "quoted", and "..." is added before the closing quote.
INSTANTIATE_TEST_SUITE_P(
    Conversions, TextInputRefusal,
    ::testing::Values(
        Refusal{"Letters", SI, false, [] { Str2NumVal::convStr2Dist("abc"); }, "\"abc\" is not a number."},
        Refusal{"Empty", SI, false, [] { Str2NumVal::convStr2Dist(""); }, "Please enter a number."},
        Refusal{"Blanks", SI, false, [] { Str2NumVal::convStr2Ang("  "); }, "Please enter a number."},
        Refusal{"Trailing", SI, false, [] { Str2NumVal::convStr2Dist("12m"); }, "\"12m\" is not a number."},
        Refusal{"Infinity", SI, false, [] { Str2NumVal::convStr2Dist("inf"); }, "\"inf\" is not a number."},
        Refusal{"NaN", SI, false, [] { Str2NumVal::convString2DbValue("nan"); }, "\"nan\" is not a number."},
        Refusal{"Overflow", SI, false, [] { Str2NumVal::convStr2Ang("1e999"); }, "\"1e999\" is out of range."},
        Refusal{"DecimalComma", SI, false, [] { Str2NumVal::convStr2Dist("2,5"); },
                "\"2,5\" is not a number. Use a point as the decimal separator."},
        Refusal{"HugeDistance", SI, false, [] { Str2NumVal::convStr2Dist("1e9"); },
                "\"1e9\" is out of range: distances must lie between -100000 and 100000 m."},
        Refusal{"HugeDistanceFeet", Imperial, false, [] { Str2NumVal::convStr2Dist("-1e9"); },
                "\"-1e9\" is out of range: distances must lie between -328084 and 328084 ft."},
        Refusal{"NegativeDistance", SI, false, [] { Str2NumVal::convStr2PositiveDist("-1"); },
                "\"-1\": the distance can not be negative."},
        Refusal{"Angle", SI, false, [] { Str2NumVal::convStr2Ang("4000"); },
                "\"4000\" is out of range: angles must lie between -3600 and 3600 degrees."},
        Refusal{"Temperature", SI, false, [] { Str2NumVal::convStr2Temp("-300"); },
                "\"-300\" is out of range: temperatures must lie between -100.0 and 100.0 \u00B0C."},
        Refusal{"TemperatureFahrenheit", Imperial, false, [] { Str2NumVal::convStr2Temp("300"); },
                "\"300\" is out of range: temperatures must lie between -148.0 and 212.0 \u00B0F."},
        Refusal{"Humidity", SI, false, [] { Str2NumVal::convStr2Humidity("101"); },
                "\"101\" is out of range: the relative humidity must lie between 0 and 100 %."},
        Refusal{"PressureMillibar", SI, false, [] { Str2NumVal::convStr2Pres("50"); },
                "\"50\" is out of range: the static pressure must lie between 100 and 2000 mb."},
        Refusal{"PressureKiloPascal", SI, true, [] { Str2NumVal::convStr2Pres("1013"); },
                "\"1013\" is out of range: the static pressure must lie between 10.0 and 200.0 kPa."},
        Refusal{"Level", SI, false, [] { Str2NumVal::convString2DbValue("5000"); },
                "\"5000\" is out of range: levels must lie between -1000 and 1000 dB."},
        Refusal{"IntDecimal", SI, false, [] { Str2NumVal::convStr2Int("3.5"); }, "\"3.5\" is not a whole number."},
        Refusal{"IntLetters", SI, false, [] { Str2NumVal::convStr2Int("three"); }, "\"three\" is not a number."},
        Refusal{"IntEmpty", SI, false, [] { Str2NumVal::convStr2Int(""); }, "Please enter a whole number."},
        Refusal{"IntOverflow", SI, false, [] { Str2NumVal::convStr2Int("99999999999"); },
                "\"99999999999\" is out of range."},
        Refusal{"LongText", SI, false,
                [] { Str2NumVal::convStr2Dist("this text is much too long to be quoted in full"); },
                "\"this text is much too long to be quoted ...\" is not a number."}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal is a std::exception, as the presenters' handlers expect.
TEST(TextInput, RefusalIsAStdException)
{
    EXPECT_THROW(Str2NumVal::convStr2Dist("x"), std::exception);
    // Callers may also catch the wider RecoverableException, which gives them whatDetailed as
    // well.
    EXPECT_THROW(Str2NumVal::convStr2Int("x"), RecoverableException);
}

} // namespace
