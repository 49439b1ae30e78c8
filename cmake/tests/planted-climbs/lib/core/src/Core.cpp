#include <lib/Core.h>
#include "CoreShared.h"
#include "CoreSupport.h"
