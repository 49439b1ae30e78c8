#pragma once

namespace hardcopy {

// Whether the venue is a 2D project; the widgets read it at each bind, measure and draw. Without a
// venue the widgets print as for a new project, which is 2D.
bool projectIs2D();

} // namespace hardcopy
