// The tool's folder may still climb.
#include "../ToolSupport.h"
