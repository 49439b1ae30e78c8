// A test may use its library, the row's TESTS and GoogleTest.
#include <gtest/gtest.h>
#include <leaf/Leaf.h>
#include <model/Model.h>
#include "LeafSupport.h"
