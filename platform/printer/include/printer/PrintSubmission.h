#pragma once

#include <string>

// Hands a finished PDF file to the print system's queue `destination` under `title` (libcups).
// Throws PrinterE with the print system's reason when the queue does not take it (no print
// server, no such queue, refused).
void submitPrintFile(const std::string& file, const std::string& destination, const std::string& title);
