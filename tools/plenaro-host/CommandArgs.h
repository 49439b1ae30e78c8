#pragma once

#include "CommandLine.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace args {

// The whole text as a decimal int within lo … hi; CommandLineError naming `option` otherwise.
int integer(const std::string& option, const std::string& text, int lo, int hi);
// The whole text as a finite decimal number; CommandLineError naming `option` otherwise.
double number(const std::string& option, const std::string& text);
// "A,B" as two ints or two finite numbers.
std::pair<int, int> integerPair(const std::string& option, const std::string& text);
std::pair<double, double> numberPair(const std::string& option, const std::string& text);

// A frequency in Hz as every command reads one: a positive finite number, CommandLineError naming
// `option` otherwise ("--freq takes a frequency in Hz, not ...").
double frequency(const std::string& option, const std::string& text);
// The row of ISO3CenterFreqTable nearest to hz; CommandLineError when even that row lies more than a
// sixth of an octave away (no project has a result there).
int thirdOctaveRow(double hz);
// Both at once: the third-octave row of the frequency the text gives.
int thirdOctaveRow(const std::string& option, const std::string& text);
// The `count` values after args[i], the option's name, which i then points past; CommandLineError
// when fewer follow (a value is any word; the caller reads it).
std::vector<std::string> values(const std::vector<std::string>& args, std::size_t& i, std::size_t count);
// The one value after the option args[i], as values takes it.
std::string value(const std::vector<std::string>& args, std::size_t& i);

} // namespace args
