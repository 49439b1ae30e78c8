#pragma once

// The model hands the acoustic engine's texture coordinates on unchanged: one record serves both.
#include <acoucalc/point2d.h>
