#pragma once

#include <cstddef>

// Where the sources of a plane see its points, for a caller that places them itself instead of
// filling one angle list per source: the engine asks for every point as it sums, on its threads, so
// the placing is spread with the sums, no list as long as the plane is filled for any source, and
// no angle is turned back into a point.
class SourcePlacement {
public:
    virtual ~SourcePlacement() = default;
    // The calculation points, in the order of the results.
    virtual std::size_t pointCount() const = 0;
    // One source per module of the record, in the order of its speaker groups and their modules.
    virtual std::size_t sourceCount() const = 0;
    // Point i in the frame of every source (metres; x forward, y left, z up), three values a
    // source into out: where the point's distance d and angles phi and theta from the source put
    // it, d · (sin theta cos phi, sin theta sin phi, cos theta). Called from several threads at once.
    virtual void place(std::size_t i, double* out) const = 0;
};
