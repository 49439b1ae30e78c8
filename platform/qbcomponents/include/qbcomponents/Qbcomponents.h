#pragma once
// The control package: its module handle, its palette page and its registration.

#include <qbcomponents/Graphics.h>

namespace Qbcomponents {

// The page the package's controls are registered on.
constexpr const char* PalettePage = "QBComponents";

// The package's module handle; LoadBitmap finds its bitmap resources "EXTENDED" and "RETRACTED"
// under it.
qbc::HINSTANCE HInstance();

// Registers the package's three controls, as loading the package into a form designer does.
void Register();

} // namespace Qbcomponents
