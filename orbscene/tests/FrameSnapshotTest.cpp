// A frame taken once measures every point as the frame's own getDistanceToPoint and
// getPhiThetaToPoint do, to the last bit, whatever the frame's pose.

#include <orbscene/CoordSystem.h>
#include <orbscene/FrameSnapshot.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FrameCase {
    const char* name;
    std::function<void(CoordSystem&)> pose;
};

// Points all round the frame, on and near its axes and planes, far and near, and not numbers.
std::vector<std::array<double, 3>> probePoints(CoordSystem& frame)
{
    std::vector<std::array<double, 3>> points;
    const double cx = frame.center->x, cy = frame.center->y, cz = frame.center->z;
    for (int i = 0; i < 4000; ++i) {
        const double a = i * 0.7853, b = i * 0.3141, r = 0.01 + (i % 97) * 1.37;
        points.push_back({cx + r * std::cos(a) * std::sin(b), cy + r * std::sin(a) * std::sin(b), cz + r * std::cos(b)});
    }
    auto along = [&](const AdvancedVektor& axis, double t) {
        return std::array<double, 3>{cx + t * (axis.end->x - axis.start->x), cy + t * (axis.end->y - axis.start->y),
                                     cz + t * (axis.end->z - axis.start->z)};
    };
    for (double t : {-50.0, -1.0, -1e-9, 0.0, 1e-9, 1.0, 50.0})
        for (const AdvancedVektor* axis : {&frame.xAxis, &frame.yAxis, &frame.zAxis})
            points.push_back(along(*axis, t));
    // Behind the frame in its x-z plane, where phi turns from pi to -pi.
    for (double t : {1.0, 10.0}) {
        auto p = along(frame.xAxis, -t);
        auto up = along(frame.zAxis, 2.0);
        points.push_back({p[0] + up[0] - cx, p[1] + up[1] - cy, p[2] + up[2] - cz});
    }
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    points.push_back({nan, 0.0, 0.0});
    points.push_back({inf, 1.0, 0.0});
    points.push_back({-inf, inf, nan});
    points.push_back({1e300, -1e300, 1e-300});
    return points;
}

// Bit for bit: NaN equal to NaN whatever its sign (which of two NaNs an addition passes on is the
// compiler's choice, as it may swap the operands), and -0 different from +0.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class FrameSnapshotPoses : public ::testing::TestWithParam<FrameCase> {};

// A snapshot whose arithmetic strays from the frame's own by one rounding would give the acoustic
// engine other angles, and every SPL map other levels than before.
TEST_P(FrameSnapshotPoses, MeasuresAsTheFrameDoes)
{
    CoordSystem frame;
    GetParam().pose(frame);
    const FrameSnapshot snapshot(frame);
    int differing = 0;
    for (const auto& p : probePoints(frame)) {
        double phi = 0.0, theta = 0.0;
        frame.getPhiThetaToPoint(p[0], p[1], p[2], &phi, &theta);
        const double distance = frame.getDistanceToPoint(p[0], p[1], p[2]);
        double d = 1.0, f = 1.0, t = 1.0;
        snapshot.measure(p[0], p[1], p[2], d, f, t);
        if (!same(d, distance) || !same(f, phi) || !same(t, theta)) {
            if (++differing <= 5)
                ADD_FAILURE() << "point " << p[0] << ", " << p[1] << ", " << p[2] << ": distance " << d << " vs "
                              << distance << ", phi " << f << " vs " << phi << ", theta " << t << " vs " << theta;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A grid laid out through the snapshot must lie where the frame's own transPointToWorld puts it:
// the SPL map's points and their angles come from it.
TEST_P(FrameSnapshotPoses, PlacesPointsAsTheFrameDoes)
{
    CoordSystem frame;
    GetParam().pose(frame);
    const FrameSnapshot snapshot(frame);
    int differing = 0;
    for (const auto& p : probePoints(frame)) {
        double x = p[0], y = p[1], z = p[2];
        frame.transPointToWorld(&x, &y, &z);
        double sx = p[0], sy = p[1], sz = p[2];
        snapshot.toWorld(sx, sy, sz);
        if (!same(sx, x) || !same(sy, y) || !same(sz, z))
            ++differing;
    }
    EXPECT_EQ(differing, 0);
}

// The point in the frame is where the distance and angles put it, to the rounding of the sines and
// cosines (the acoustic engine sums at it instead of turning the angles back into a point); a point
// at no finite distance has no place either.
TEST_P(FrameSnapshotPoses, PlacesWhereItsAnglesPut)
{
    CoordSystem frame;
    GetParam().pose(frame);
    const FrameSnapshot snapshot(frame);
    int differing = 0;
    for (const auto& p : probePoints(frame)) {
        double d = 0.0, phi = 0.0, theta = 0.0;
        snapshot.measure(p[0], p[1], p[2], d, phi, theta);
        double point[3] = {0.0, 0.0, 0.0};
        snapshot.place(p[0], p[1], p[2], point);
        if (!std::isfinite(d)) {
            EXPECT_FALSE(std::isfinite(point[0] + point[1] + point[2]));
            continue;
        }
        const double expected[3] = {d * std::sin(theta) * std::cos(phi), d * std::sin(theta) * std::sin(phi),
                                    d * std::cos(theta)};
        for (int k = 0; k < 3; ++k)
            if (!(std::abs(point[k] - expected[k]) <= 1e-14 * (1.0 + d)) && ++differing <= 5)
                ADD_FAILURE() << "point " << p[0] << ", " << p[1] << ", " << p[2] << ": coordinate " << k << " "
                              << point[k] << " vs " << expected[k];
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, FrameSnapshotPoses,
    ::testing::Values(FrameCase{"WorldAxes", [](CoordSystem&) {}},
                      FrameCase{"Moved", [](CoordSystem& f) { f.MoveTo(3.25, -7.5, 12.0); }},
                      FrameCase{"TurnedAndMoved",
                                [](CoordSystem& f) {
                                    f.MoveTo(-1.0, 2.0, 11.7);
                                    f.rotateThis(0.3, -0.2, 1.1);
                                }},
                      FrameCase{"TiltedDown",
                                [](CoordSystem& f) {
                                    f.MoveTo(0.0, 4.0, 12.0);
                                    f.RotateAroundY(0.25);
                                    f.RotateAroundZ(-2.9);
                                }},
                      FrameCase{"TurnedAboutAnotherFrame",
                                [](CoordSystem& f) {
                                    CoordSystem other;
                                    other.MoveTo(5.0, 5.0, 0.0);
                                    other.rotateThis(0.0, 0.0, 0.7);
                                    f.MoveTo(1.0, 0.0, 3.0);
                                    f.rotateOther(0.4, 0.9, -0.3, &other);
                                }}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

} // namespace
