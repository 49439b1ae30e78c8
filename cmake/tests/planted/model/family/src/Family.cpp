#include <model/Family.h>
#include <model/Model.h>
