/*
 * Tells whether the project is 2D; no venue counts as 2D.
 */
#include "ProjectKind.h"

#include <modelcore/Venue.h>

namespace hardcopy {

bool projectIs2D()
{
    return venue == nullptr || venue->is2D;
}

} // namespace hardcopy
