#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// A command line the command cannot take (an unknown option, a missing or ill-formed value, a
// value outside what the option accepts): the host ends with exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace args {

// The whole text as a decimal int within lo … hi; UsageError naming `option` otherwise.
int integer(const std::string& option, const std::string& text, int lo, int hi);
// The whole text as a finite decimal number; UsageError naming `option` otherwise.
double number(const std::string& option, const std::string& text);
// "A,B" as two ints or two finite numbers.
std::pair<int, int> integerPair(const std::string& option, const std::string& text);
std::pair<double, double> numberPair(const std::string& option, const std::string& text);

} // namespace args
