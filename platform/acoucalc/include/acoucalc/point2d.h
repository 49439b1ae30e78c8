#pragma once

// The model's header of the same name defines the same record; whichever comes first wins.
#ifndef PLENARO_POINT2D_DEFINED
#define PLENARO_POINT2D_DEFINED

// A texture coordinate pair of one corner of a calculation plane: u along the texture's first
// axis, v along its second.
struct point2d {
    double u = 0.0;
    double v = 0.0;
};

#endif
