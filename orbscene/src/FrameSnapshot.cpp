#include <orbscene/CoordSystem.h>
#include <orbscene/FrameSnapshot.h>

#include "LineMath.h"

#include <cmath>
#include <numbers>

// Every step below is the arithmetic of the scene objects that the frame's own operations build, in
// their order, so that the results match to the last bit: vektor::length, AdvancedVektor::angle,
// getPointT, ProjectPoint and ParallelMove.

namespace {

constexpr double kPi = std::numbers::pi;

double norm(double dx, double dy, double dz)
{
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double dot(double ax, double ay, double az, double bx, double by, double bz)
{
    return ax * bx + ay * by + az * bz;
}

} // namespace

FrameSnapshot::FrameSnapshot(const CoordSystem& frame)
{
    auto point = [](const vertex* v) { return Point{v->x, v->y, v->z}; };
    auto dir = [](const AdvancedVektor& a) {
        return Point{a.end->x - a.start->x, a.end->y - a.start->y, a.end->z - a.start->z};
    };
    center = point(frame.center);
    xStart = point(frame.xAxis.start);
    yStart = point(frame.yAxis.start);
    zStart = point(frame.zAxis.start);
    xDir = dir(frame.xAxis);
    yDir = dir(frame.yAxis);
    zDir = dir(frame.zAxis);
    xLength = norm(xDir.x, xDir.y, xDir.z);
    yLength = norm(yDir.x, yDir.y, yDir.z);
    zLength = norm(zDir.x, zDir.y, zDir.z);
}

FrameSnapshot::Sight FrameSnapshot::sight(double x, double y, double z) const
{
    // The point from the origin, and theta: the angle between the z axis and it.
    const double tx = x - center.x, ty = y - center.y, tz = z - center.z;
    const double dist = norm(tx, ty, tz);
    const double zCosine = angleCosine(dot(zDir.x, zDir.y, zDir.z, tx, ty, tz), zLength * dist);
    const double zAngle = std::acos(zCosine);
    const double th = dist > 0.0 ? zAngle : 0.0;

    // The foot of the point on the z line.
    const double footCosine = std::cos(zAngle);
    const double f = zLength == 0.0 ? 0.0 : dist * footCosine / zLength;
    double footX = zStart.x + f * zDir.x, footY = zStart.y + f * zDir.y, footZ = zStart.z + f * zDir.z;
    double px = x, py = y, pz = z;

    // The segment from the foot to the point, moved along z back to the origin's height.
    const double shift = norm(footX - center.x, footY - center.y, footZ - center.z);
    if (zLength != 0.0) {
        const double d = th > kPi / 2 ? shift : -shift;
        const double mx = d * zDir.x / zLength, my = d * zDir.y / zLength, mz = d * zDir.z / zLength;
        footX += mx;
        footY += my;
        footZ += mz;
        px += mx;
        py += my;
        pz += mz;
    }
    const double wx = px - footX, wy = py - footY, wz = pz - footZ;
    const double flat = norm(wx, wy, wz);

    Sight s{dist, th, dist > 0.0 ? zCosine : 1.0, footCosine, flat > 0.0, 1.0, false};
    if (s.offAxis) {
        s.phiCosine = angleCosine(dot(xDir.x, xDir.y, xDir.z, wx, wy, wz), xLength * flat);
        // The angle to the y axis only decides the side: its arc cosine lies above a right angle
        // exactly when its cosine is negative, save within a hair of zero, where it is taken.
        const double c = angleCosine(dot(yDir.x, yDir.y, yDir.z, wx, wy, wz), yLength * flat);
        s.negativeSide = std::fabs(c) < 1e-6 ? std::acos(c) > kPi / 2 : c < 0.0;
    }
    return s;
}

void FrameSnapshot::measure(double x, double y, double z, double& distance, double& phi, double& theta) const
{
    const Sight s = sight(x, y, z);
    double ph = 0.0;
    if (s.offAxis) {
        ph = std::acos(s.phiCosine);
        if (s.negativeSide)
            ph = -ph;
    }
    distance = s.distance;
    phi = ph;
    theta = s.theta;
}

void FrameSnapshot::place(double x, double y, double z, double point[3]) const
{
    // The sines from the cosines the angles were taken of: sin(acos c) is the root of 1 - c^2, and
    // the cosine of theta is the one the foot takes.
    const Sight s = sight(x, y, z);
    auto sine = [](double c) { return std::sqrt((1.0 - c) * (1.0 + c)); };
    const double across = s.distance * sine(s.thetaCosine);
    const double phiSine = s.offAxis ? (s.negativeSide ? -sine(s.phiCosine) : sine(s.phiCosine)) : 0.0;
    point[0] = across * s.phiCosine;
    point[1] = across * phiSine;
    point[2] = s.distance * (s.distance > 0.0 ? s.footCosine : 1.0);
}

void FrameSnapshot::toWorld(double& x, double& y, double& z) const
{
    // Each axis's point at its coordinate, added up axis by axis, then the origin.
    const double wx = ((x * xDir.x + y * yDir.x) + z * zDir.x) + center.x;
    const double wy = ((x * xDir.y + y * yDir.y) + z * zDir.y) + center.y;
    const double wz = ((x * xDir.z + y * yDir.z) + z * zDir.z) + center.z;
    x = wx;
    y = wy;
    z = wz;
}

