#pragma once
// A curve's values as the project file holds them: comma-joined, each the shortest text that reads
// back to the same double (so a resave writes the same bytes), "nan" where a value is missing; read
// and written in the classic notation whatever the program's locale.

#include <basetools/RecoverableException.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace chartgen {

inline std::string curveText(const std::vector<double>& values)
{
    std::string text;
    char buffer[32];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ',';
        if (!std::isfinite(values[i])) {
            text += "nan";
            continue;
        }
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
        text.append(buffer, result.ptr);
    }
    return text;
}

// More than `limit` values is ProjectLoadE, a piece that is no number XmlPropE, both naming `owner`.
inline std::vector<double> curveValues(const std::string& text, std::size_t limit, const std::string& owner)
{
    std::vector<double> values;
    if (text.empty())
        return values;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string token = text.substr(start, end - start);
        start = end + 1;
        if (values.size() >= limit)
            throw ProjectLoadE(owner + ": a curve holds more than " + std::to_string(limit) + " values");
        if (token == "nan") {
            values.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        double v = 0.0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec != std::errc() || ptr != token.data() + token.size() || !std::isfinite(v))
            throw XmlPropE(owner + ": \"" + token + "\" in a curve is no number");
        values.push_back(v);
    }
    return values;
}

} // namespace chartgen
