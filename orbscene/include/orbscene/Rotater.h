#pragma once

// The arguments of one OpenGL rotation: an angle in degrees about the axis x, y, z.
struct Rotater {
    double angle = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
