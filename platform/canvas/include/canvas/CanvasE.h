#pragma once

#include <stdexcept>
#include <string>

// A failure of the drawing layer: a size it refuses, a file it cannot write, a picture it cannot
// read, a scan line out of range. The text names what failed and why.
class CanvasE : public std::runtime_error {
public:
    explicit CanvasE(const std::string& text) : std::runtime_error(text) {}
};
