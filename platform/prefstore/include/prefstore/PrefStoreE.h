#pragma once

#include <stdexcept>
#include <string>

// A failure of the settings store: a file it cannot read or write, or a request it cannot take.
// The text names the file and the cause, ready to be shown to the user.
class PrefStoreE : public std::runtime_error {
public:
    explicit PrefStoreE(const std::string& text) : std::runtime_error(text) {}
};
