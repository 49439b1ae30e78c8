#pragma once

#include <stdexcept>
#include <string>

// A picture the graph renderer cannot make or a graph description it refuses; what() names the
// value and the reason.
class ChartgenE : public std::runtime_error {
public:
    explicit ChartgenE(const std::string& message) : std::runtime_error(message) {}
};
