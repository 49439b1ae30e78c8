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
    // The point in the frame where the distance and angles measure gives put it,
    // d · (sin theta cos phi, sin theta sin phi, cos theta), from the same cosines without taking
    // the angles themselves: for a caller that needs the point there rather than its angles.
    void place(double x, double y, double z, double point[3]) const;

private:
    // What measure and place share: the distance, theta with its cosine as taken and its cosine as
    // the foot on the z line takes it, and whether the point lies off the z line with phi's cosine
    // and side.
    struct Sight {
        double distance, theta, thetaCosine, footCosine;
        bool offAxis;
        double phiCosine;
        bool negativeSide;
    };
    Sight sight(double x, double y, double z) const;

    struct Point {
        double x, y, z;
    };
    Point center;
    Point xStart, xDir;
    Point yStart, yDir;
    Point zStart, zDir;
    double xLength, yLength, zLength;
};
