#include <lib/Core.h>
