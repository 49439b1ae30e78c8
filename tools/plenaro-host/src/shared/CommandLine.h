#pragma once

#include <stdexcept>

// A wrong command line: an unknown command or option, a missing or ill-formed value, or a value
// outside what the option accepts whatever the project. The host ends with status 2 on it, where a
// failed piece of work ends with 1.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
