#pragma once

#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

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
