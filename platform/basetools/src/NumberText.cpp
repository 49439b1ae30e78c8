/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the C locale. Both
 * parsers trim blanks, drop a permitted plus sign, convert, and then insist that the whole text
 * was used. They write to the caller's value only when they return ok, so a default placed there
 * survives a refusal. The formatters build their text in stack buffers and return it as a string.
 */
#include "NumberText.h"

#include <basetools/Rounding.h>

#include <charconv>
#include <cmath>

namespace basetools::detail {

std::string_view trimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace {

// from_chars takes no '+'; a '+' directly before a digit or point is allowed here.
std::string_view withoutPlus(std::string_view text)
{
    // "+-5" keeps its plus sign and is refused later; without this test it would read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

} // namespace

ParseResult parseDouble(std::string_view text, double& value)
{
    text = trimBlanks(text);
    if (text.empty())
        return ParseResult::empty;
    text = withoutPlus(text);
    // from_chars also reads "inf" and "nan"; only digits or a point may start a number here.
    const std::size_t start = text.front() == '-' ? 1 : 0;
    // A lone "-" ends here, as does "-inf"; a lone "." passes and is refused by from_chars.
    if (start >= text.size() || !((text[start] >= '0' && text[start] <= '9') || text[start] == '.'))
        return ParseResult::notNumber;
    double parsed = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec == std::errc::result_out_of_range)
        return ParseResult::outOfRange;
    // from_chars stops at the first character it can not use, so "12abc" is caught only by
    // comparing end.
    if (ec != std::errc() || end != text.data() + text.size())
        return ParseResult::notNumber;
    if (!std::isfinite(parsed))
        return ParseResult::notFinite;
    value = parsed;
    return ParseResult::ok;
}

ParseResult parseLong(std::string_view text, long long& value)
{
    text = trimBlanks(text);
    if (text.empty())
        return ParseResult::empty;
    text = withoutPlus(text);
    long long parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec == std::errc::result_out_of_range)
        return ParseResult::outOfRange;
    if (ec != std::errc() || end != text.data() + text.size())
        return ParseResult::notNumber;
    value = parsed;
    return ParseResult::ok;
}

std::string integerText(long long value)
{
    // The longest value, the smallest long long, takes 20 characters. to_chars writes no
    // terminator, so the length comes from the returned pointer.
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string shortestText(double value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string fixedText(double value, int decimals)
{
    // The largest double in fixed notation has 309 integer digits.
    char text[400];
    // to_chars alone would round the stored binary value: 1.005 lies slightly below its decimal
    // text and would give "1.00". doubleRound works on the decimal digits and makes it 1.01 first.
    const auto written =
        std::to_chars(text, text + sizeof text, doubleRound(value, decimals), std::chars_format::fixed, decimals);
    std::string result(text, written.ptr);
    if (result.front() == '-' && result.find_first_not_of("0.", 1) == std::string::npos)
        result.erase(0, 1);
    return result;
}

std::string quoted(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::size_t cut = text.size();
    if (cut > longest) {
        // If a two-byte character fills bytes 39 and 40, the cut moves back from 40 to 39 and
        // drops it whole.
        cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) // inside a UTF-8 character
            --cut;
    }
    std::string result;
    // The five extra bytes are two quotes and three dots.
    result.reserve(cut + 5);
    result += '"';
    result += text.substr(0, cut);
    result += cut < text.size() ? "...\"" : "\"";
    return result;
}

} // namespace basetools::detail
