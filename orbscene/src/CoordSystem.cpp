/*
 * Keeps a frame as three axis vektors, moves and turns it, converts points into and out of it, and
 * works out the turns that bring it onto a face or another frame. The three tails must coincide,
 * because center is just a pointer to the x axis's tail and turns about an own axis move heads
 * alone. Alignment goes in steps: getPhiThetaToPoint measures in the frame as it stands, a turn
 * follows, and the next measurement sees the turned frame, so the order of calls is part of the
 * result. The conversion and alignment methods that return an int give 1 for unusable arguments
 * before changing anything, and 0 otherwise.
 */
#include <orbscene/CoordSystem.h>
#include <orbscene/poly2d.h>

#include "LineMath.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Radians to the degrees OpenGL rotations take.
constexpr double kDegreesPerRadian = 57.29577951308232;

// Turns the heads of two axes, in that order, about a third by one turn: AdvancedVektor::RotateAroundVektor
// for each, with the cosine, sine and matrix worked out once (the third axis does not move).
void turnEndsAbout(AdvancedVektor& axis, double a, AdvancedVektor& first, AdvancedVektor& second)
{
    if (axis.start == nullptr || axis.end == nullptr)
        return;
    const LineTurn turn(axis.start->x, axis.start->y, axis.start->z, axis, std::cos(a), std::sin(a));
    for (AdvancedVektor* v : {&first, &second})
        if (v->end != nullptr)
            turn.apply(v->end);
}

} // namespace

CoordSystem::CoordSystem()
{
    // An alias, not a copy: it follows each move of the x axis by itself, but the x axis must keep
    // this vertex for the frame's whole life.
    center = xAxis.start;
    CoordSystemReset();
}

CoordSystem::CoordSystem(vertex* p) : CoordSystem()
{
    if (p == nullptr)
        return;
    xAxis.moveto(p->x, p->y, p->z);
    yAxis.moveto(p->x, p->y, p->z);
    zAxis.moveto(p->x, p->y, p->z);
}

CoordSystem::~CoordSystem() = default;

// Writes into the existing vertices, so center stays valid. The unit axes are right-handed: x
// cross y is z.
void CoordSystem::CoordSystemReset()
{
    xAxis.start->moveto(0, 0, 0);
    yAxis.start->moveto(0, 0, 0);
    zAxis.start->moveto(0, 0, 0);
    xAxis.end->moveto(1, 0, 0);
    yAxis.end->moveto(0, 1, 0);
    zAxis.end->moveto(0, 0, 1);
}

// Copies coordinates and not pointers, so each frame keeps its own vertices and center still
// points at this frame's tail.
void CoordSystem::loadOther(CoordSystem* o)
{
    if (o == nullptr || o == this)
        return;
    AdvancedVektor* mine[3] = {&xAxis, &yAxis, &zAxis};
    AdvancedVektor* theirs[3] = {&o->xAxis, &o->yAxis, &o->zAxis};
    for (int i = 0; i < 3; ++i) {
        mine[i]->start->moveto(theirs[i]->start->x, theirs[i]->start->y, theirs[i]->start->z);
        mine[i]->end->moveto(theirs[i]->end->x, theirs[i]->end->y, theirs[i]->end->z);
    }
}

void CoordSystem::Move(double dx, double dy, double dz)
{
    xAxis.move(dx, dy, dz);
    yAxis.move(dx, dy, dz);
    zAxis.move(dx, dy, dz);
}

void CoordSystem::MoveTo(double x, double y, double z)
{
    xAxis.moveto(x, y, z);
    yAxis.moveto(x, y, z);
    zAxis.moveto(x, y, z);
}

void CoordSystem::ParallelMoveOther(double d, AdvancedVektor* dir)
{
    if (dir == nullptr)
        return;
    // The direction is copied: it may be one of the axes that are being moved. One step for the
    // three axes, as AdvancedVektor::ParallelMove works it out for each.
    vertex from(dir->start), to(dir->end);
    double dx, dy, dz;
    if (!stepAlong(vektor(&from, &to), d, dx, dy, dz))
        return;
    // One common step for the three axes keeps their tails together.
    for (AdvancedVektor* mine : {&xAxis, &yAxis, &zAxis})
        mine->vektor::move(dx, dy, dz);
}

void CoordSystem::ParallelMoveX(double d)
{
    ParallelMoveOther(d, &xAxis);
}

void CoordSystem::ParallelMoveY(double d)
{
    ParallelMoveOther(d, &yAxis);
}

void CoordSystem::ParallelMoveZ(double d)
{
    ParallelMoveOther(d, &zAxis);
}

// Shifts do not change directions, so even with o == this the second and third shift follow the
// axes as they were at the start.
void CoordSystem::moveOther(double a, double b, double c, CoordSystem* o)
{
    if (o == nullptr)
        return;
    ParallelMoveOther(a, &o->xAxis);
    ParallelMoveOther(b, &o->yAxis);
    ParallelMoveOther(c, &o->zAxis);
}

void CoordSystem::moveThis(double a, double b, double c)
{
    moveOther(a, b, c, this);
}

void CoordSystem::RotateAroundX(double a)
{
    turnEndsAbout(xAxis, a, yAxis, zAxis);
}

void CoordSystem::RotateAroundY(double a)
{
    turnEndsAbout(yAxis, a, xAxis, zAxis);
}

void CoordSystem::RotateAroundZ(double a)
{
    turnEndsAbout(zAxis, a, yAxis, xAxis);
}

// Each turn goes about an axis as the turns before left it, so the order matters: after a quarter
// turn about x, the y turn goes about the former z line.
void CoordSystem::rotateThis(double ax, double ay, double az)
{
    RotateAroundX(ax);
    RotateAroundY(ay);
    RotateAroundZ(az);
}

// Unlike the turns about an own axis, the line can be anywhere, so the tails must turn too or the
// frame would come apart.
void CoordSystem::RotateAroundOther(double a, AdvancedVektor* axis)
{
    if (axis == nullptr)
        return;
    // The line is copied: it may be one of the axes that turn.
    vertex from(axis->start), to(axis->end);
    vektor line(&from, &to);
    // One turn for the three axes, as each would work it out.
    const LineTurn turn(from.x, from.y, from.z, line, std::cos(a), std::sin(a));
    for (AdvancedVektor* mine : {&xAxis, &yAxis, &zAxis}) {
        turn.apply(mine->start);
        turn.apply(mine->end);
    }
}

void CoordSystem::rotateOther(double a, double b, double c, CoordSystem* o)
{
    if (o == nullptr)
        return;
    RotateAroundOther(a, &o->xAxis);
    RotateAroundOther(b, &o->yAxis);
    RotateAroundOther(c, &o->zAxis);
}

void CoordSystem::Rotate(double ax, double ay, double az)
{
    xAxis.rotate(ax, ay, az);
    yAxis.rotate(ax, ay, az);
    zAxis.rotate(ax, ay, az);
}

// Adds the three scaled axes and then the origin, once, since getPointT leaves the tail out. In a
// frame at (10,0,0) with unit axes, (1,2,3) becomes (11,2,3).
int CoordSystem::transPointToWorld(double* x, double* y, double* z)
{
    if (x == nullptr || y == nullptr || z == nullptr)
        return 1;
    // getPointT hands over new vertices, which the unique_ptrs free. All three are made before the
    // first output is written, because the outputs are also the inputs.
    std::unique_ptr<vertex> px(xAxis.getPointT(*x));
    std::unique_ptr<vertex> py(yAxis.getPointT(*y));
    std::unique_ptr<vertex> pz(zAxis.getPointT(*z));
    *x = ((px->x + py->x) + pz->x) + center->x;
    *y = ((px->y + py->y) + pz->y) + center->y;
    *z = ((px->z + py->z) + pz->z) + center->z;
    return 0;
}

// Each result is a projection measured in axis lengths, which undoes transPointToWorld as long as
// the axes are perpendicular: (11,2,3) in a frame at (10,0,0) gives (1,2,3) again.
int CoordSystem::transPointFromWorld(double* x, double* y, double* z)
{
    if (x == nullptr || y == nullptr || z == nullptr)
        return 1;
    // Copied because writing *x would otherwise change the point that y and z are still to be
    // projected from.
    double wx = *x, wy = *y, wz = *z;
    if (getDistanceToPoint(wx, wy, wz) == 0.0) {
        *x = *y = *z = 0.0;
        return 0;
    }
    *x = xAxis.getProjectedT(wx, wy, wz);
    *y = yAxis.getProjectedT(wx, wy, wz);
    *z = zAxis.getProjectedT(wx, wy, wz);
    return 0;
}

// The same without the work for y. The output pointers are not tested, so both must be valid.
void CoordSystem::transPointFromWorldXZ(double wx, double wy, double wz, double* x, double* z)
{
    if (getDistanceToPoint(wx, wy, wz) == 0.0) {
        *x = *z = 0.0;
        return;
    }
    *x = xAxis.getProjectedT(wx, wy, wz);
    *z = zAxis.getProjectedT(wx, wy, wz);
}

double CoordSystem::getDistanceToPoint(double x, double y, double z)
{
    double dx = x - center->x;
    double dy = y - center->y;
    double dz = z - center->z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// theta is the angle from the z axis, 0 to pi; phi is the signed angle about z, counted from x and
// positive towards y. A point at the origin gives 0 for both.
int CoordSystem::getPhiThetaToPoint(double x, double y, double z, double* phi, double* theta)
{
    if (phi == nullptr || theta == nullptr)
        return 1;
    vertex p(x, y, z);
    AdvancedVektor toPoint(center, &p);
    double th = getDistanceToPoint(x, y, z) > 0.0 ? zAxis.angle(&zAxis, &toPoint) : 0.0;

    // Project the point onto the z line, then bring the remainder back to the origin.
    AdvancedVektor onZ(&toPoint);
    zAxis.ProjectPoint(&onZ);
    vertex foot(onZ.end);
    AdvancedVektor flat(&foot, &p);
    vektor originToFoot(center, &foot);
    double shift = originToFoot.length();
    // A point beyond a right angle from z has its foot on the negative side, so the way back is
    // along +z. For (0,3,-4) in a unit frame the foot is (0,0,-4), the shift is +4, and flat then
    // runs from the origin to (0,3,0), with phi = pi/2.
    flat.ParallelMove(&zAxis, th > kPi / 2 ? shift : -shift);

    double ph = 0.0;
    if (flat.length() > 0.0) {
        ph = flat.angle(&xAxis, &flat);
        // The angle to x has no sign; being more than a right angle from y means the negative
        // side. (0,-1,0) gives pi/2 to x and pi to y, hence phi = -pi/2.
        if (flat.angle(&yAxis, &flat) > kPi / 2)
            ph = -ph;
    }
    *phi = ph;
    *theta = th;
    return 0;
}

int CoordSystem::getAnglesToOther(CoordSystem* o, double* a, double* b, double* c)
{
    if (o == nullptr || a == nullptr || b == nullptr || c == nullptr)
        return 1;
    *a = xAxis.angle(&xAxis, &o->xAxis);
    *b = yAxis.angle(&yAxis, &o->yAxis);
    *c = zAxis.angle(&zAxis, &o->zAxis);
    return 0;
}

namespace {

// Measures one foreign axis against the three own ones, while getAnglesToOther pairs x with x, y
// with y and z with z.
int anglesToAxis(CoordSystem* self, AdvancedVektor* axis, double* a, double* b, double* c)
{
    if (axis == nullptr || a == nullptr || b == nullptr || c == nullptr)
        return 1;
    *a = self->xAxis.angle(&self->xAxis, axis);
    *b = self->yAxis.angle(&self->yAxis, axis);
    *c = self->zAxis.angle(&self->zAxis, axis);
    return 0;
}

} // namespace

int CoordSystem::getAnglesToOtherX(CoordSystem* o, double* a, double* b, double* c)
{
    return o == nullptr ? 1 : anglesToAxis(this, &o->xAxis, a, b, c);
}

int CoordSystem::getAnglesToOtherY(CoordSystem* o, double* a, double* b, double* c)
{
    return o == nullptr ? 1 : anglesToAxis(this, &o->yAxis, a, b, c);
}

int CoordSystem::getAnglesToOtherZ(CoordSystem* o, double* a, double* b, double* c)
{
    return o == nullptr ? 1 : anglesToAxis(this, &o->zAxis, a, b, c);
}

// Puts the origin on corner 0, the z axis along the edge to corner 1 and corner 2 on the positive
// y side, which leaves x perpendicular to the face. Corners (0,0,0), (1,0,0), (1,1,0) give z =
// (1,0,0), y = (0,1,0) and x = (0,0,-1). Corners after the third are not looked at.
int CoordSystem::alignToPoly2d(poly2d* f)
{
    if (f == nullptr || f->count < 3)
        return 1;
    vertex c0(f->units[0]->x, f->units[0]->y, f->units[0]->z);
    vertex c1(f->units[1]->x, f->units[1]->y, f->units[1]->z);
    vertex c2(f->units[2]->x, f->units[2]->y, f->units[2]->z);
    double phi = 0.0, theta = 0.0;
    MoveTo(c0.x, c0.y, c0.z);
    getPhiThetaToPoint(c1.x, c1.y, c1.z, &phi, &theta);
    // Turns x away from corner 1, so that the negative turn about y below swings z onto it. For
    // phi = pi the sum would be a full circle, and no turn does the same.
    RotateAroundZ(phi == kPi ? phi - kPi : phi + kPi);
    getPhiThetaToPoint(c1.x, c1.y, c1.z, &phi, &theta);
    RotateAroundY(-theta);
    getPhiThetaToPoint(c2.x, c2.y, c2.z, &phi, &theta);
    // Puts y, a quarter turn ahead of x, at the angle where corner 2 was measured.
    RotateAroundZ(phi - kPi / 2);
    return 0;
}

namespace {

// The three turns that bring a system standing at o's origin onto o: phi and theta about
// its own z and y axes, then psi about z.
void alignmentAngles(CoordSystem& s, CoordSystem* o, double& phi, double& theta, double& psi)
{
    // The head of o's z axis stands for a direction here, which works only because the callers
    // have moved s to o's origin first.
    s.getPhiThetaToPoint(o->zAxis.end->x, o->zAxis.end->y, o->zAxis.end->z, &phi, &theta);
    s.RotateAroundZ(phi);
    s.RotateAroundY(theta);
    double a = s.xAxis.angle(&s.xAxis, &o->xAxis);
    double b = s.yAxis.angle(&s.yAxis, &o->xAxis);
    // The z axes now coincide, so one turn about z is left. Its size is the angle between the x
    // axes, and it is negative when o's x axis lies on the negative y side. s is left without this
    // last turn.
    psi = b > kPi / 2 ? -a : a;
}

} // namespace

int CoordSystem::alignToOther(CoordSystem* o)
{
    if (o == nullptr)
        return 1;
    // Without this exit the target would turn along with the frame being aligned to it.
    if (o == this)
        return 0;
    MoveTo(o->center->x, o->center->y, o->center->z);
    double phi = 0.0, theta = 0.0, psi = 0.0;
    alignmentAngles(*this, o, phi, theta, psi);
    RotateAroundZ(psi);
    return 0;
}

int CoordSystem::getAlignmentToOther(CoordSystem* o, double* phi, double* theta, double* psi)
{
    if (o == nullptr || phi == nullptr || theta == nullptr || psi == nullptr)
        return 1;
    // The measuring turns the frame it works on, so a copy is used and this frame stays where it
    // is.
    CoordSystem copy;
    copy.loadOther(this);
    copy.MoveTo(o->center->x, o->center->y, o->center->z);
    alignmentAngles(copy, o, *phi, *theta, *psi);
    return 0;
}

// The angles were found about this frame's moving axes but are paired with o's axes. Multiplied in
// the order r1, r2, r3, as successive glRotate calls do, they still give the turn that takes this
// frame's directions to o's. An angle of pi/2 is stored as 90.
int CoordSystem::getGLAlignmentToOther(CoordSystem* o, Rotater* r1, Rotater* r2, Rotater* r3)
{
    if (o == nullptr || r1 == nullptr || r2 == nullptr || r3 == nullptr)
        return 1;
    double phi = 0.0, theta = 0.0, psi = 0.0;
    getAlignmentToOther(o, &phi, &theta, &psi);
    auto axisOf = [](Rotater* r, double angle, AdvancedVektor& axis) {
        r->angle = angle * kDegreesPerRadian;
        r->x = axis.end->x - axis.start->x;
        r->y = axis.end->y - axis.start->y;
        r->z = axis.end->z - axis.start->z;
    };
    axisOf(r1, phi, o->zAxis);
    axisOf(r2, theta, o->yAxis);
    axisOf(r3, psi, o->zAxis);
    return 0;
}

CoordSystemList::~CoordSystemList()
{
    deleteAllUnits();
}

CoordSystem* CoordSystemList::createCordSys()
{
    return createUnit();
}

int CoordSystemList::deleteCordSys(CoordSystem* s)
{
    if (s == nullptr)
        return 1;
    return deleteUnit(s->ID);
}
