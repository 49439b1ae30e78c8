#pragma once

class CoordSystem;

// A frame's origin and axes taken once, to place and measure many points as the frame's own
// transPointToWorld, getDistanceToPoint and getPhiThetaToPoint do, bit for bit, without the scene
// objects those build for every point. The snapshot does not follow the frame afterwards; it is
// only read, and may be used from several threads at once.
class FrameSnapshot {
public:
    explicit FrameSnapshot(const CoordSystem& frame);

    // Distance from the origin, and phi and theta (radians) of the point in the frame.
    void measure(double x, double y, double z, double& distance, double& phi, double& theta) const;
    // The world coordinates of a point given in the frame.
    void toWorld(double& x, double& y, double& z) const;

private:
    struct Point {
        double x, y, z;
    };
    Point center;
    Point xStart, xDir;
    Point yStart, yDir;
    Point zStart, zDir;
    double xLength, yLength, zLength;
};
