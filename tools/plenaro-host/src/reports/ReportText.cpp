/*
 * Turns numbers and strings into the text the reports print and the JSON they write. Numbers go
 * through std::to_chars for the shortest exact form, and the JSON variants add a finiteness test
 * on top, so a change to the basic form reaches both.
 */
#include "ReportText.h"

#include <basetools/Rounding.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace report {

namespace {

template <typename T>
std::string shortest(T v)
{
    // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24
    // characters, so 32 leave room.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

} // namespace

std::string number(double v) { return shortest(v); }
std::string number(float v) { return shortest(v); }
std::string jsonNumber(double v) { return std::isfinite(v) ? number(v) : "null"; }
std::string jsonNumber(float v) { return std::isfinite(v) ? number(v) : "null"; }

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (const unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string jsonHead() { return "\"formatVersion\": " + std::to_string(jsonFormatVersion); }

std::string jsonHead(const std::string& projectName, const char* separator)
{
    return jsonHead() + separator + "\"projectName\": " + jsonString(projectName);
}

double groupAngle(double degrees) { return doubleRound(degrees, 9); }

} // namespace report
