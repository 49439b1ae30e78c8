#include <gtest/gtest.h>
// model's test aid, once through its tests/support/ folder and once by a path of folders.
#include <AreaFixture.h>
#include "../../model/core/tests/support/AreaFixture.h"
// Two folders of test aids hold a Pictures.h.
#include <Pictures.h>
