#include <lib/Core.h>
#include <lib/Family.h>
