#pragma once
// A helper of model's sources, no part of what model shares.
#include <model/Area.h>
