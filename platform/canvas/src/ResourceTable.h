#pragma once

#include <canvas/BitmapResources.h>

#include <cstddef>
#include <string>

namespace canvas {

// The registered picture of `instance` called `name` (any case); false when there is none.
bool findBitmapResource(HINSTANCE instance, const std::string& name, const unsigned char*& bytes, std::size_t& size);

}  // namespace canvas
