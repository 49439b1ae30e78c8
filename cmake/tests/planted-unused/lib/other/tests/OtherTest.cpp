#include <gtest/gtest.h>
#include <lib/Core.h>
#include <lib/Other.h>
