#include <gtest/gtest.h>
#include <lib/Family.h>
