#pragma once

#include <string>

class HostWindow;

// The frame last shown in the window, as a PNG file (RGB). Throws CanvasE when it cannot be written.
void writeShownFrame(const HostWindow& window, const std::string& out);
