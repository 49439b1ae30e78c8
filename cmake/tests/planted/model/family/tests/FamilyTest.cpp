#include <gtest/gtest.h>
#include <model/Family.h>
#include <model/Model.h>
