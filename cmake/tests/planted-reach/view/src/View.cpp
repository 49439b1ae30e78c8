#include <model/Area.h>
// Past model's include/, by a path of folders or up out of its include folder.
#include "../../model/core/src/AreaSupport.h"
#include <model/../../src/AreaSupport.h>
// What model shares inside itself only.
#include "Shared.h"
