#include <lib/Family.h>
