#include <canvas/FloatToStr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// A finite non-zero value as decimal digits d1 d2 … with value = ±0.d1d2… × 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal shortest(double value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
    Decimal d;
    d.negative = s.front() == '-';
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits += c;
    int exponent = 0;
    const std::string_view exp = s.substr(e + 1);
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    d.exponent = exponent + 1;
    return d;
}

// Keeps `keep` digits (none when `keep` ≤ 0), rounding the rest half away from zero; a carry that
// runs out of digits adds one in front and raises the exponent. Trailing zeros are dropped; an empty
// result means the value rounded to zero.
void roundTo(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size())) {
        // Nothing to round.
    } else if (keep < 0) {
        d.digits.clear();
    } else {
        const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
                d.digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

std::string exponentText(int exponent, int minDigits, bool alwaysSigned)
{
    std::string n = std::to_string(std::abs(exponent));
    if (static_cast<int>(n.size()) < minDigits)
        n.insert(0, static_cast<std::size_t>(minDigits) - n.size(), '0');
    if (exponent < 0)
        return "E-" + n;
    return (alwaysSigned ? "E+" : "E") + n;
}

// d1.d2d3…E±x with at least `significant` digits shown when `padded`.
std::string scientific(const Decimal& d, int significant, bool padded, int expDigits, bool alwaysSigned)
{
    std::string digits = d.digits.empty() ? "0" : d.digits;
    if (padded && static_cast<int>(digits.size()) < significant)
        digits.append(static_cast<std::size_t>(significant) - digits.size(), '0');
    std::string s = d.negative && !d.digits.empty() ? "-" : "";
    s += digits[0];
    if (digits.size() > 1)
        s += "." + digits.substr(1);
    return s + exponentText(d.digits.empty() ? 0 : d.exponent - 1, expDigits, alwaysSigned);
}

// The digits in fixed form with `decimals` places after the point (-1: as many as there are).
std::string fixed(const Decimal& d, int decimals)
{
    std::string integer, fraction;
    const int e = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    if (d.digits.empty()) {
        integer = "0";
    } else if (e <= 0) {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-e), '0') + d.digits;
    } else {
        integer = d.digits.substr(0, static_cast<std::size_t>(std::min(e, n)));
        if (n < e)
            integer.append(static_cast<std::size_t>(e - n), '0');
        if (n > e)
            fraction = d.digits.substr(static_cast<std::size_t>(e));
    }
    if (decimals >= 0) {
        if (static_cast<int>(fraction.size()) < decimals)
            fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        fraction.resize(static_cast<std::size_t>(decimals));
    }
    std::string s = d.negative && !d.digits.empty() ? "-" : "";
    s += integer;
    if (!fraction.empty())
        s += "." + fraction;
    return s;
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 15);
    const int expDigits = std::clamp(digits, 0, 4);
    Decimal d;
    if (value != 0.0)
        d = shortest(value);

    switch (format) {
    case ffGeneral:
        roundTo(d, precision);
        if (d.digits.empty())
            return "0";
        if (d.exponent <= precision && d.exponent >= -4)
            return fixed(d, -1);
        return scientific(d, precision, false, expDigits, false);
    case ffExponent:
        roundTo(d, precision);
        return scientific(d, precision, true, expDigits, true);
    case ffFixed: {
        const int decimals = std::clamp(digits, 0, 18);
        roundTo(d, std::min(precision, d.exponent + decimals));
        // Counted after the rounding, which can add an integer digit (99999.6 to 100000 in five digits).
        if (!d.digits.empty() && d.exponent > precision)
            return scientific(d, precision, true, 0, true);
        return fixed(d, decimals);
    }
    }
    return "";
}
