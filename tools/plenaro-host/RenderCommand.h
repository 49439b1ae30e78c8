#pragma once

#include <string>

class HostWindow;

// Draws an entity-tree file through one viewport and one camera framing the whole tree, the way a host
// shows its venue window, and writes the shown frame as PNG. Throws std::runtime_error on failure.
int runRender(const std::string& in, const std::string& out, int width, int height);

// The frame last shown in the window, as a PNG file (RGB). Throws CanvasE when it cannot be written.
void writeShownFrame(const HostWindow& window, const std::string& out);

// Reads "WxH" (each side 1 to 16384); throws std::runtime_error otherwise.
void parseSize(const std::string& text, int& width, int& height);
