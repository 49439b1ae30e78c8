// TESTS allows mid, the layers do not; nor a test aid of a row above.
#include <gtest/gtest.h>
#include <mid/Mid.h>
#include <HighScene.h>
