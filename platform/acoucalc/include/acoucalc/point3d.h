#pragma once

// A calculation point in world coordinates (metres).
struct point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

static_assert(sizeof(point3d) == 24, "a point is three doubles");
