#include <gtest/gtest.h>
// Core's test aid by name, and again by climbing into core's tests.
#include <CoreAid.h>
#include "../../core/tests/support/CoreAid.h"
// The part's own source, by climbing out of tests/.
#include "../src/PartSupport.h"
