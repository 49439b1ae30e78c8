// A benchmark times a helper of model's sources.
#include "../model/core/src/AreaSupport.h"
// What model shares inside itself, from its internal folder.
#include "Shared.h"
