// A benchmark times a helper of model's sources.
#include "../model/core/src/AreaSupport.h"
