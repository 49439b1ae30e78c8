#pragma once

#include <string>

class HostWindow;

// Draws the present scene (the global facade's) through one perspective viewport filling the window
// and one camera that frames every object from the side (looking along +y, z up), the way `render`
// frames a tree, swaps, and writes the shown frame as PNG. Throws std::runtime_error without a scene.
void writeSideView(const HostWindow& window, const std::string& out);
