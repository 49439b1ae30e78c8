/*
 * Turns entered text into numbers in model units (metres, Celsius, kPa) and refuses bad input by
 * throwing UserInputE. The floating-point conversions share one path: readNumber parses, the value
 * is converted where the display unit differs, and within checks the range. The switches in
 * SiToImperialConst are read at each call, so text must be converted under the setting it was
 * entered in. Whole numbers take their own path in convStr2Int.
 */
#include <basetools/Str2NumVal.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <basetools/SiToImperialConst.h>

#include "NumberText.h"

#include <climits>

using namespace basetools::detail;

namespace {

// Being noreturn, it lets the switches below call it without a break and lets functions end on it
// without returning a value.
[[noreturn]] void refuse(const char* function, const std::string& text, const std::string& message)
{
    std::string detail = "Str2NumVal::";
    detail += function;
    detail += " refused " + quoted(text) + ".";
    throw UserInputE(detail, message);
}

// The number in the text, in display units.
double readNumber(const std::string& text, const char* function)
{
    double value = 0.0;
    switch (parseDouble(text, value)) {
    case ParseResult::ok:
        return value + 0.0; // never -0
    case ParseResult::empty:
        refuse(function, text, "Please enter a number.");
    case ParseResult::outOfRange:
        refuse(function, text, quoted(trimBlanks(text)) + " is out of range.");
    case ParseResult::notFinite:
    case ParseResult::notNumber:
        break;
    }
    // The hint appears for "1,5" but not for "1,234.5", where a point is already present.
    const bool decimalComma = text.find(',') != std::string::npos && text.find('.') == std::string::npos;
    refuse(function, text,
           quoted(trimBlanks(text)) + " is not a number." +
               (decimalComma ? " Use a point as the decimal separator." : ""));
}

// value (model units) when it lies within [lowest, highest]; otherwise the refusal names the range.
double within(double value, double lowest, double highest, const std::string& text, const char* function,
              const std::string& range)
{
    // Both bounds are accepted. A NaN would pass both comparisons, so values must come through
    // readNumber, which refuses non-finite input.
    if (value < lowest || value > highest)
        refuse(function, text, quoted(trimBlanks(text)) + " is out of range: " + range);
    return value;
}

std::string distanceRange()
{
    const bool metres = SiToImperialConst::siUnits;
    // The limit is kept in metres and converted only for the message, rounded to whole feet.
    const std::string limit = fixedText(metres ? distanceLimit : distanceLimit / 0.3048, 0);
    return "distances must lie between -" + limit + " and " + limit + (metres ? " m." : " ft.");
}

double distance(const std::string& text, const char* function)
{
    const double shown = readNumber(text, function);
    const double metres = SiToImperialConst::siUnits ? shown : shown * 0.3048;
    return within(metres, -distanceLimit, distanceLimit, text, function, distanceRange());
}

} // namespace

Str2NumVal::~Str2NumVal() = default;

double Str2NumVal::convStr2Dist(const std::string& text) { return distance(text, "convStr2Dist"); }

double Str2NumVal::convStr2PositiveDist(const std::string& text)
{
    // The range check comes first, so a negative number beyond the limit gets the range message,
    // not the sign message.
    const double metres = distance(text, "convStr2PositiveDist");
    if (metres < 0.0)
        refuse("convStr2PositiveDist", text, quoted(trimBlanks(text)) + ": the distance can not be negative.");
    return metres;
}

double Str2NumVal::convStr2Ang(const std::string& text)
{
    return within(readNumber(text, "convStr2Ang"), -3600.0, 3600.0, text, "convStr2Ang",
                  "angles must lie between -3600 and 3600 degrees.");
}

double Str2NumVal::convStr2Temp(const std::string& text)
{
    const double shown = readNumber(text, "convStr2Temp");
    // Multiplying before dividing keeps the bounds exact: 212 gives 180 * 5 / 9 = 100 and -148
    // gives -100, so both are accepted.
    const double celsius = SiToImperialConst::siUnits ? shown : (shown - 32.0) * 5.0 / 9.0 + 0.0;
    return within(celsius, -100.0, 100.0, text, "convStr2Temp",
                  SiToImperialConst::siUnits ? "temperatures must lie between -100.0 and 100.0 \u00B0C."
                                             : "temperatures must lie between -148.0 and 212.0 \u00B0F.");
}

double Str2NumVal::convStr2Humidity(const std::string& text)
{
    return within(readNumber(text, "convStr2Humidity"), 0.0, 100.0, text, "convStr2Humidity",
                  "the relative humidity must lie between 0 and 100 %.");
}

double Str2NumVal::convStr2Pres(const std::string& text)
{
    const double shown = readNumber(text, "convStr2Pres");
    // The pressure unit has its own switch, independent of siUnits. Millibars are divided by ten:
    // 1013 mb becomes 101.3 kPa.
    const double kiloPascal = SiToImperialConst::kPaUnits ? shown : shown / 10.0;
    return within(kiloPascal, 10.0, 200.0, text, "convStr2Pres",
                  SiToImperialConst::kPaUnits ? "the static pressure must lie between 10.0 and 200.0 kPa."
                                              : "the static pressure must lie between 100 and 2000 mb.");
}

int Str2NumVal::convStr2Int(const std::string& text)
{
    long long value = 0;
    switch (parseLong(text, value)) {
    case ParseResult::ok:
        // A long long holds more than an int, so 2147483648 can parse and must be stopped before
        // the cast.
        if (value < INT_MIN || value > INT_MAX)
            refuse("convStr2Int", text, quoted(trimBlanks(text)) + " is out of range.");
        return static_cast<int>(value);
    case ParseResult::empty:
        refuse("convStr2Int", text, "Please enter a whole number.");
    case ParseResult::outOfRange:
        refuse("convStr2Int", text, quoted(trimBlanks(text)) + " is out of range.");
    default:
        break;
    }
    // The second parse only picks the message: "2.5" is a number but not a whole one, while "abc"
    // is neither.
    double number = 0.0;
    if (parseDouble(text, number) == ParseResult::ok)
        refuse("convStr2Int", text, quoted(trimBlanks(text)) + " is not a whole number.");
    refuse("convStr2Int", text, quoted(trimBlanks(text)) + " is not a number.");
}

double Str2NumVal::convString2DbValue(const std::string& text)
{
    return within(readNumber(text, "convString2DbValue"), -1000.0, 1000.0, text, "convString2DbValue",
                  "levels must lie between -1000 and 1000 dB.");
}
