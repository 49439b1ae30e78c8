#include "AreaSupport.h"
#include "Shared.h"
