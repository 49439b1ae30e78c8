// The row allows it, the layers do not.
#include <high/High.h>
