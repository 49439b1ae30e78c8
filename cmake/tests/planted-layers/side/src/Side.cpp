// A row of the same layer is allowed.
#include <mid/Mid.h>
