#pragma once

#include <stdexcept>
#include <string>

// A failure of the printer layer: a printer that does not exist was selected. The text is the
// user's message.
class PrinterE : public std::runtime_error {
public:
    explicit PrinterE(const std::string& text) : std::runtime_error(text) {}
};
