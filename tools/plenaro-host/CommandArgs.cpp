#include "CommandArgs.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace args {

namespace {

template <class T>
bool whole(const std::string& text, T& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && end == last;
}

std::pair<std::string, std::string> split(const std::string& option, const std::string& text, const char* what)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw CommandLineError(option + " takes " + what + ", not \"" + text + "\"");
    return {text.substr(0, comma), text.substr(comma + 1)};
}

} // namespace

int integer(const std::string& option, const std::string& text, int lo, int hi)
{
    int v = 0;
    if (!whole(text, v) || v < lo || v > hi)
        throw CommandLineError(option + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", not \"" + text + "\"");
    return v;
}

double number(const std::string& option, const std::string& text)
{
    double v = 0.0;
    if (!whole(text, v) || !std::isfinite(v))
        throw CommandLineError(option + " takes a number, not \"" + text + "\"");
    return v;
}

std::pair<int, int> integerPair(const std::string& option, const std::string& text)
{
    const auto [a, b] = split(option, text, "two whole numbers A,B");
    return {integer(option, a, INT_MIN, INT_MAX), integer(option, b, INT_MIN, INT_MAX)};
}

std::pair<double, double> numberPair(const std::string& option, const std::string& text)
{
    const auto [a, b] = split(option, text, "two numbers A,B");
    return {number(option, a), number(option, b)};
}

} // namespace args
