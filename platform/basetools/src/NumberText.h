#pragma once
// Locale-independent number texts shared by the XML attributes and the unit conversions.

#include <string>
#include <string_view>

namespace basetools::detail {

enum class ParseResult { ok, empty, notNumber, notFinite, outOfRange };

// The text without blanks (space, tab, CR, LF) at either end.
std::string_view trimBlanks(std::string_view text);

// A decimal number (optional sign, digits with an optional '.', optional exponent) and nothing else
// around it but blanks. NaN, infinities and numbers beyond the double range are refused.
ParseResult parseDouble(std::string_view text, double& value);

// A decimal integer (optional sign) and nothing else around it but blanks.
ParseResult parseLong(std::string_view text, long long& value);

// value in decimal.
std::string integerText(long long value);

// The shortest text that reads back as value; "-0" keeps the sign.
std::string shortestText(double value);

// value rounded half away from zero (on its decimal digits) to `decimals` decimals, written in fixed
// notation with exactly that many decimals; never "-0.00".
std::string fixedText(double value, int decimals);

// text in double quotes, shortened to a length fit for a message.
std::string quoted(std::string_view text);

} // namespace basetools::detail
