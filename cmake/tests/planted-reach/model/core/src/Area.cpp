#include "AreaSupport.h"
