#pragma once

#include "CommandLine.h"

#include <string>
#include <utility>

namespace args {

// The whole text as a decimal int within lo … hi; CommandLineError naming `option` otherwise.
int integer(const std::string& option, const std::string& text, int lo, int hi);
// The whole text as a finite decimal number; CommandLineError naming `option` otherwise.
double number(const std::string& option, const std::string& text);
// "A,B" as two ints or two finite numbers.
std::pair<int, int> integerPair(const std::string& option, const std::string& text);
std::pair<double, double> numberPair(const std::string& option, const std::string& text);

} // namespace args
