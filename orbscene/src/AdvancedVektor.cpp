/*
 * Geometry on a segment between two vertices: cross product, angles, shifts, turns about a line,
 * projection and distance. direction reduces a segment to a plain vector, the methods combine such
 * vectors, and results are written back with moveto, so the end vertices stay the same objects.
 * Several results land in the vektor itself or in the argument rather than in a return value.
 */
#include <orbscene/AdvancedVektor.h>

#include "LineMath.h"

#include <cmath>

namespace {

struct Vec3 {
    double x, y, z;
};

// A missing vektor or end gives the zero vector, so scalar answers 0 for it instead of reading
// through null.
Vec3 direction(const vektor* v)
{
    if (v == nullptr || v->start == nullptr || v->end == nullptr)
        return {0.0, 0.0, 0.0};
    return {v->end->x - v->start->x, v->end->y - v->start->y, v->end->z - v->start->z};
}

double dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

AdvancedVektor::AdvancedVektor(vertex* s, vertex* e) : vektor(s, e) {}

AdvancedVektor::AdvancedVektor()
{
    makeOwnEnds();
}

AdvancedVektor::AdvancedVektor(vektor* v)
{
    makeOwnEnds();
    if (v == nullptr)
        return;
    // The fresh ends take the other's position and texture coordinates, nothing else.
    auto take = [](vertex* mine, const vertex* theirs) {
        mine->moveto(theirs->x, theirs->y, theirs->z);
        mine->textureX = theirs->textureX;
        mine->textureY = theirs->textureY;
    };
    if (v->start != nullptr)
        take(start, v->start);
    if (v->end != nullptr)
        take(end, v->end);
}

AdvancedVektor::AdvancedVektor(vektor* a, vektor* b)
{
    makeOwnEnds();
    CrossProduct(a, b);
}

AdvancedVektor::~AdvancedVektor() = default;

// The unique_ptrs hold the two vertices and free them with this object; start and end are plain
// views of them. The constructors call this first because the moveto calls that follow need both
// ends to exist.
void AdvancedVektor::makeOwnEnds()
{
    ownStart_ = std::make_unique<vertex>();
    ownEnd_ = std::make_unique<vertex>();
    start = ownStart_.get();
    end = ownEnd_.get();
    ownsEnds = true;
}

// The tail is not added, so this is an offset and not a point on the segment: from (5,0,0) to
// (7,0,0), t = 0.5 gives (1,0,0). The vertex is new and the caller must delete it.
vertex* AdvancedVektor::getPointT(double t)
{
    Vec3 d = direction(this);
    return new vertex(t * d.x, t * d.y, t * d.z);
}

double AdvancedVektor::angle(vektor* v)
{
    return angle(this, v);
}

// The result is unsigned, from 0 to pi; a caller that needs the side has to compare with a second
// axis.
double AdvancedVektor::angle(vektor* a, vektor* b)
{
    // Undefined cosines (zero length, NaN or infinite coordinates) count as opposite directions.
    const double l = a == nullptr || b == nullptr ? 0.0 : a->length() * b->length();
    return std::acos(angleCosine(scalar(a, b), l));
}

double AdvancedVektor::scalar(vektor* a, vektor* b)
{
    return dot(direction(a), direction(b));
}

double AdvancedVektor::scalar(AdvancedVektor* a, AdvancedVektor* b)
{
    return dot(direction(a), direction(b));
}

// The result is written into this vektor, with its tail on a's tail. Unit x and unit y from the
// origin give a head at (0,0,1).
void AdvancedVektor::CrossProduct(vektor* a, vektor* b)
{
    if (a == nullptr || a->start == nullptr || start == nullptr || end == nullptr)
        return;
    // Everything is read before anything is written: a or b may be this vektor.
    Vec3 u = direction(a);
    Vec3 w = direction(b);
    double sx = a->start->x, sy = a->start->y, sz = a->start->z;
    double cx = u.y * w.z - u.z * w.y;
    double cy = u.z * w.x - u.x * w.z;
    double cz = u.x * w.y - u.y * w.x;
    start->moveto(sx, sy, sz);
    end->moveto(sx + cx, sy + cy, sz + cz);
}

void AdvancedVektor::ParallelMove(vektor* dir, double d)
{
    double dx, dy, dz;
    if (dir != nullptr && stepAlong(*dir, d, dx, dy, dz))
        vektor::move(dx, dy, dz);
}

// Only the head turns. The tail stays even when it lies off the axis, and then the length can
// change.
void AdvancedVektor::RotateAroundVektor(vektor* axis, double angle)
{
    if (axis == nullptr || axis->start == nullptr || axis->end == nullptr || end == nullptr)
        return;
    // The line is read first: the axis may share the vertex being turned.
    LineTurn(axis->start->x, axis->start->y, axis->start->z, *axis, std::cos(angle), std::sin(angle)).apply(end);
}

void AdvancedVektor::RotateAroundVektorBoth(vektor* axis, double angle)
{
    if (axis == nullptr || axis->start == nullptr || axis->end == nullptr || start == nullptr || end == nullptr)
        return;
    // The line is fixed before the turn, so that turning the axis itself changes nothing.
    const LineTurn turn(axis->start->x, axis->start->y, axis->start->z, *axis, std::cos(angle), std::sin(angle));
    turn.apply(start);
    turn.apply(end);
}

// The argument is used up: it becomes the cross product, whose length is the area spanned by the
// two. With this from the origin to (2,0,0) and p from the origin to (3,4,0), the area is 8 and
// the distance 8 / 2 = 4. The tail of p must lie on this line for that to hold.
double AdvancedVektor::DistanceToPoint(AdvancedVektor* p)
{
    if (p == nullptr)
        return 0.0;
    p->CrossProduct(this, p);
    double len = length();
    if (len == 0.0)
        return 0.0;
    return p->length() / len;
}

// Only the length and angle of v count, so its tail is expected at this tail. For a line to
// (2,0,0) and v to (3,4,0), f = 5 * 0.6 / 2 = 1.5 and the head of v moves to (3,0,0).
void AdvancedVektor::ProjectPoint(AdvancedVektor* v)
{
    if (v == nullptr || v->end == nullptr || start == nullptr || end == nullptr)
        return;
    double len = length();
    Vec3 d = direction(this);
    // A zero-length vektor has no line: the projection is its tail.
    double f = len == 0.0 ? 0.0 : v->length() * std::cos(angle(this, v)) / len;
    v->end->moveto(start->x + f * d.x, start->y + f * d.y, start->z + f * d.z);
}

double AdvancedVektor::getProjectedT(double x, double y, double z)
{
    if (start == nullptr || end == nullptr)
        return 0.0;
    // ProjectPoint of the vektor from the tail to the point, step for step, without making one.
    const Vec3 d = direction(this);
    const double len = std::sqrt(dot(d, d));
    if (len == 0.0)
        return 0.0;
    const Vec3 r = {x - start->x, y - start->y, z - start->z};
    const double rLen = std::sqrt(dot(r, r));
    const double f = rLen * std::cos(std::acos(angleCosine(dot(d, r), len * rLen))) / len;
    const Vec3 foot = {(start->x + f * d.x) - start->x, (start->y + f * d.y) - start->y,
                       (start->z + f * d.z) - start->z};
    // The square root loses the sign, which the dot product restores. With the tail at the origin,
    // the head at (2,0,0) and the point (-3,4,0), the foot is (-3,0,0), so t is first 1.5 and then
    // -1.5.
    double t = std::sqrt(dot(foot, foot)) / len;
    if (dot(d, foot) < 0.0)
        t = -t;
    return t;
}

// Hands back one of this vektor's own ends, not a copy, so it must not be deleted. A tie goes to
// start.
vertex* AdvancedVektor::ClosestPoint(vertex* p)
{
    if (p == nullptr || start == nullptr || end == nullptr)
        return start;
    vektor toStart(p, start);
    vektor toEnd(p, end);
    return toStart.length() <= toEnd.length() ? start : end;
}
