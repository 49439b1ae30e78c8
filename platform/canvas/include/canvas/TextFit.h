#pragma once

#include <string>

class TCanvas;

// The text as it fits `width` pixels in the canvas's font: whole when it fits, else cut at a
// character boundary with "…" after it (just "…", or nothing, when not even that fits).
std::string fittedText(const TCanvas& canvas, const std::string& text, int width);
