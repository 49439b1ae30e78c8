#pragma once

#include <stdexcept>
#include <string>

// An acoustic data file that can not be used: the text names the file, the line and the cause.
class AcousticDataE : public std::runtime_error {
public:
    explicit AcousticDataE(const std::string& text) : std::runtime_error(text) {}
};
