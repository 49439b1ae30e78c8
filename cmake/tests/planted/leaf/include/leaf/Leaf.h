#pragma once
// base is PRIVATE to leaf, yet this public header shows it.
#include <base/Base.h>
#include <vector>
