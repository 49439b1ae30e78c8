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

} // namespace report
