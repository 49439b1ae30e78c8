#pragma once

#include "ElemData.h"

namespace rigstatics {

inline constexpr int catalogueSize = 36;

// The fixed catalogue of rigging elements, one record per TElemName, levers computed.
void fillCatalogue(TElemData (&catalogue)[catalogueSize]);

} // namespace rigstatics
