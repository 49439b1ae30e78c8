#pragma once

#include <canvas/BitmapResources.h>

namespace hardcopy {

// The library's module handle: its bitmap resources (QB_LOGO_SMALL, QB_LOGO_BIG) are registered
// under it while the library is loaded.
HINSTANCE moduleInstance();

} // namespace hardcopy
