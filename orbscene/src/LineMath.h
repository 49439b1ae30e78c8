#pragma once

// The line arithmetic the scene's vertices, vektors, bodies and frames share, each step in the
// order they take it, so that a value reached by any of them is the same to the last bit.

#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

#include <cmath>

// The cosine AdvancedVektor::angle takes the arc cosine of, from the dot product s and the product
// of the lengths l: -1 for a zero length or one that is not a number, clamped to 1.
inline double angleCosine(double s, double l)
{
    double c = l == 0.0 ? -1.0 : s / l;
    if (!(c >= -1.0))
        c = -1.0;
    if (c > 1.0)
        c = 1.0;
    return c;
}

// The step of d along the direction of `dir` (not normalised), as vertex::ParallelMove takes it;
// false, and no step, for a direction without ends or length.
inline bool stepAlong(const vektor& dir, double d, double& dx, double& dy, double& dz)
{
    if (dir.start == nullptr || dir.end == nullptr)
        return false;
    const double ux = dir.end->x - dir.start->x, uy = dir.end->y - dir.start->y, uz = dir.end->z - dir.start->z;
    const double len = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (len == 0.0)
        return false;
    dx = d * ux / len;
    dy = d * uy / len;
    dz = d * uz / len;
    return true;
}

// A turn about a line by an angle whose cosine and sine are taken: the matrix vertex::arbRotate
// uses, worked out once for all the points one turn moves. Every entry and every sum is the one
// arbRotate works out, in its order, so a point lands on the same bits.
class LineTurn {
public:
    // The line through (ox, oy, oz) with the direction of `axis` (not normalised); the axis is
    // read here, so it may be moved by the turn afterwards.
    LineTurn(double ox, double oy, double oz, const vektor& axis, double c, double s) : ox(ox), oy(oy), oz(oz)
    {
        const double ux = axis.end->x - axis.start->x;
        const double uy = axis.end->y - axis.start->y;
        const double uz = axis.end->z - axis.start->z;
        const double k = 1.0 - c;
        m[0] = c + k * ux * ux;
        m[1] = k * ux * uy - s * uz;
        m[2] = k * ux * uz + s * uy;
        m[3] = k * ux * uy + s * uz;
        m[4] = c + k * uy * uy;
        m[5] = k * uy * uz - s * ux;
        m[6] = k * ux * uz - s * uy;
        m[7] = k * uy * uz + s * ux;
        m[8] = c + k * uz * uz;
    }

    // About the line's direction through the origin.
    void turn(vertex* p) const
    {
        const double px = p->x, py = p->y, pz = p->z;
        p->x = m[0] * px + m[1] * py + m[2] * pz;
        p->y = m[3] * px + m[4] * py + m[5] * pz;
        p->z = m[6] * px + m[7] * py + m[8] * pz;
    }

    // About the line itself: moved to its point, turned, moved back.
    void apply(vertex* p) const
    {
        // vertex::move's sums, written out so that the turn needs no call.
        p->x += -ox;
        p->y += -oy;
        p->z += -oz;
        turn(p);
        p->x += ox;
        p->y += oy;
        p->z += oz;
    }

private:
    double ox, oy, oz;
    double m[9];
};
