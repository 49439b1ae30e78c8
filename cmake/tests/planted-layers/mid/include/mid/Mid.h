#pragma once
// Looking down is allowed.
#include <low/Low.h>
