/*
 * Treats the vektor as one step of a moving point and finds the nearest face it passes through.
 * StartPoint sets the position, then each Collision with coordinates moves the step on and tests
 * it. A first pass accepts hits inside a face, a second falls back to the bare planes. The outcome
 * is left in t, hitFace and hitPoint.
 */
#include <orbscene/CollisionPoint.h>
#include <orbscene/poly2d.h>

#include <cmath>

namespace {

// Angles between the edges at a corner may fall short of the angles through the tested point
// by this much (radians) and the point still counts as inside: edges belong to the face.
constexpr double kInsideTolerance = 0.001;

} // namespace

CollisionPoint::CollisionPoint() = default;

CollisionPoint::CollisionPoint(vertex* s, vertex* e) : AdvancedVektor(s, e) {}

CollisionPoint::~CollisionPoint() = default;

// Both ends meet in one point, so the next step begins here and the path has no length until then.
void CollisionPoint::StartPoint(double x, double y, double z)
{
    if (start != nullptr)
        start->moveto(x, y, z);
    if (end != nullptr)
        end->moveto(x, y, z);
}

void CollisionPoint::StartPoint(vertex* p)
{
    if (p != nullptr)
        StartPoint(p->x, p->y, p->z);
}

int CollisionPoint::Collision(double x, double y, double z, std::vector<poly2d*>& faces)
{
    // The old head becomes the tail before the head moves, which chains the steps without gaps.
    // After StartPoint(0,0,5), a call with (0,0,-5) tests z from 5 to -5, and the next call begins
    // at -5.
    if (start != nullptr && end != nullptr)
        start->moveto(end->x, end->y, end->z);
    if (end != nullptr)
        end->moveto(x, y, z);
    return Collision(faces);
}

// Returns 0 for a hit inside a face, 1 if only a plane was crossed and 2 for neither. On 2,
// hitFace keeps its former value, so read it only after 0 or 1.
int CollisionPoint::Collision(std::vector<poly2d*>& faces)
{
    // getT gives values strictly between 0 and 1 or -1, so 2.0 is above every real crossing and
    // means none found.
    t = 2.0;
    for (poly2d* f : faces) {
        double r = IntersectWithFace(f, false);
        if (r != -1.0 && r < t) {
            t = r;
            hitFace = f;
        }
    }
    if (t < 2.0) {
        // IntersectWithFace moved hitPoint for each face it tried, so it must be set again for the
        // nearest one.
        hitPoint.moveto(start->x + t * (end->x - start->x), start->y + t * (end->y - start->y),
                        start->z + t * (end->z - start->z));
        return 0;
    }
    for (poly2d* f : faces) {
        double r = getT(f);
        if (r != -1.0 && r < t) {
            t = r;
            hitFace = f;
        }
    }
    if (t < 2.0) {
        hitPoint.moveto(start->x + t * (end->x - start->x), start->y + t * (end->y - start->y),
                        start->z + t * (end->z - start->z));
        return 1;
    }
    return 2;
}

double CollisionPoint::getT(poly2d* f)
{
    if (f == nullptr || f->count < 1 || start == nullptr || end == nullptr)
        return -1.0;
    if (f->gradientStale)
        f->CalculateGradient();
    double nx = f->gradient.end->x - f->gradient.start->x;
    double ny = f->gradient.end->y - f->gradient.start->y;
    double nz = f->gradient.end->z - f->gradient.start->z;
    vertex* p0 = f->units[0];
    double dx = end->x - start->x;
    double dy = end->y - start->y;
    double dz = end->z - start->z;
    double m = nx * dx + ny * dy + nz * dz;
    if (m == 0.0)
        return -1.0;
    // Solves for the fraction of the path where it meets the plane. With normal (0,0,1), a corner
    // at z = 0 and a path from z = 5 to -5, m is -10 and tt is -5 / -10 = 0.5.
    double tt = -(nx * (start->x - p0->x) + ny * (start->y - p0->y) + nz * (start->z - p0->z)) / m;
    // Strict on both ends: touching the plane at the tail or the head is no crossing.
    // NaN fails both comparisons and is no crossing either.
    if (tt > 0.0 && tt < 1.0)
        return tt;
    return -1.0;
}

double CollisionPoint::IntersectWithFace(poly2d* f, bool storeT)
{
    double tt = getT(f);
    if (storeT)
        t = tt;
    if (start == nullptr || end == nullptr)
        return -1.0;
    hitPoint.moveto(start->x + tt * (end->x - start->x), start->y + tt * (end->y - start->y),
                    start->z + tt * (end->z - start->z));
    // A null or empty face has tt = -1 and leaves here, before its count is read.
    if (tt == -1.0)
        return -1.0;
    int k = f->count;
    // Inside a corner, the angles from the hit point to the two edges add up to the corner's own
    // angle; outside they exceed it. At a right angle, a point 30 degrees beyond one edge gives 30
    // + 120 > 90. For a convex face corner 0 can be left out, as its edges already bound the
    // corners 1 and k - 1.
    for (int i = 1; i < k; ++i) {
        vertex* here = f->units[static_cast<std::size_t>(i)];
        vertex* before = f->units[static_cast<std::size_t>(i - 1)];
        vertex* after = f->units[static_cast<std::size_t>((i + 1) % k)];
        AdvancedVektor e1(here, before);
        AdvancedVektor e2(here, after);
        AdvancedVektor e3(here, &hitPoint);
        if (e1.angle(&e1, &e2) < e1.angle(&e1, &e3) + e1.angle(&e2, &e3) - kInsideTolerance)
            return -1.0;
    }
    return tt;
}

double CollisionPoint::distanceToIntersect()
{
    if (start == nullptr)
        return 0.0;
    vektor toHit(start, &hitPoint);
    return toHit.length();
}
