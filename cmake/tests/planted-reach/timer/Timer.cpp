// Not even a row naming model among its INTERNALS climbs into model's sources.
#include "../model/core/src/AreaSupport.h"
// What model shares inside itself, from its internal folder.
#include "Shared.h"
