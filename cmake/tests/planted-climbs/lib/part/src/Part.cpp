// What core shares with the other folders, by name from its internal folder.
#include "CoreShared.h"
// A header of core's sources, reached by climbing.
#include "../../core/src/CoreSupport.h"
#include "PartSupport.h"
