#pragma once

#include <string>

// Text of the host's reports: numbers as the shortest text that reads back exactly, whatever the locale,
// and JSON strings and numbers.
namespace report {

std::string number(double v);
// A value the model keeps as a float, in the digits a float holds.
std::string number(float v);
// JSON has no infinities: a value that is not finite is null.
std::string jsonNumber(double v);
std::string jsonNumber(float v);
std::string jsonString(const std::string& s);

// The version of the host's JSON vocabulary (the manual's "The JSON vocabulary"): every top-level object a
// command or a session writes carries it, as its first member "formatVersion", so that a script can tell when
// a key was renamed or changed its meaning. Raised with every such change.
inline constexpr int jsonFormatVersion = 2;
// Where a JSON object stands: alone, as what a command or a session line prints (opening with the version),
// or inside another object.
enum class JsonPlace { topLevel, nested };
// The members a top-level object opens with: `"formatVersion": 2` and, for a command that reads a project,
// `"projectName": NAME`, parted by `separator`.
std::string jsonHead();
std::string jsonHead(const std::string& projectName, const char* separator = ", ");
// A group's angle as the project file keeps it and `info` prints it: read back from its frames, whose last
// bits drift, to the nanodegree.
double groupAngle(double degrees);

} // namespace report
