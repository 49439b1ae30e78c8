#pragma once

// A texture coordinate pair of one corner of a calculation plane: u along the texture's first
// axis, v along its second; what the analyses hand to the audience areas with each SPL texture.
struct point2d {
    double u = 0.0;
    double v = 0.0;
};
