#pragma once
// A test aid model shares with the tests of the libraries that link it.
#include <model/Area.h>
