#include <model/Model.h>
// core uses no other folder of model.
#include <model/Family.h>
