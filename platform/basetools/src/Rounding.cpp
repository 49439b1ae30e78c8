#include <basetools/Rounding.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

double doubleRound(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value == 0.0 ? 0.0 : value;
    // Beyond these a double has no digit left to round, or every digit is rounded away.
    if (decimals > 400)
        return value;
    if (decimals < -400)
        return 0.0;

    // The shortest text that reads back as value: "d.ddde+XX", the digits a user sees.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view shortest(text, written.ptr - text);
    const bool negative = shortest.front() == '-';
    const auto ePos = shortest.find('e');
    std::string digits;
    for (char c : shortest.substr(0, ePos))
        if (c >= '0' && c <= '9')
            digits += c;
    int exponent = 0;
    const auto exponentText = shortest.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // value = 0.digits * 10^(exponent + 1); keep the digits above the 10^-decimals place.
    const long keep = static_cast<long>(exponent) + 1 + decimals;
    if (keep >= static_cast<long>(digits.size()))
        return value;
    if (keep < 0)
        return 0.0;
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        long i = keep - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    if (digits.empty() || digits.find_first_not_of('0') == std::string::npos)
        return 0.0;

    // Correctly rounded conversion of the decimal result.
    std::string result = (negative ? "-" : "") + digits + "e" + std::to_string(-decimals);
    double rounded = 0.0;
    const auto parsed = std::from_chars(result.data(), result.data() + result.size(), rounded);
    if (parsed.ec == std::errc::result_out_of_range) // only past the largest double
        return negative ? -HUGE_VAL : HUGE_VAL;
    return rounded;
}

int doubleToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::round(value);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}
