#pragma once

#include <orbscene/AdvancedVektor.h>
#include <orbscene/BasicUnit.h>
#include <orbscene/Rotater.h>
#include <orbscene/vertex.h>

#include <libxml/tree.h>

class GInterface;
class poly2d;

// A movable right-handed frame: an origin and three unit axes. Angles are radians,
// except the degrees reported for OpenGL rotations.
class CoordSystem : public BasicUnit<double, GInterface, void> {
public:
    AdvancedVektor xAxis;
    AdvancedVektor yAxis;
    AdvancedVektor zAxis;
    vertex* center = nullptr;

    CoordSystem();
    explicit CoordSystem(vertex* p);
    ~CoordSystem();
    CoordSystem(const CoordSystem&) = delete;
    CoordSystem& operator=(const CoordSystem&) = delete;

    void CoordSystemReset();
    void loadOther(CoordSystem* o);

    // Moving and turning.
    void Move(double dx, double dy, double dz);
    void MoveTo(double x, double y, double z);
    void ParallelMoveOther(double d, AdvancedVektor* dir);
    void ParallelMoveX(double d);
    void ParallelMoveY(double d);
    void ParallelMoveZ(double d);
    void moveOther(double a, double b, double c, CoordSystem* o);
    void moveThis(double a, double b, double c);
    void RotateAroundX(double a);
    void RotateAroundY(double a);
    void RotateAroundZ(double a);
    void rotateThis(double ax, double ay, double az);
    void RotateAroundOther(double a, AdvancedVektor* axis);
    void rotateOther(double a, double b, double c, CoordSystem* o);
    void Rotate(double ax, double ay, double az);

    // Conversions and measurements.
    int transPointToWorld(double* x, double* y, double* z);
    int transPointFromWorld(double* x, double* y, double* z);
    // Its x and z alone, for a side view: each coordinate is found on its own axis.
    void transPointFromWorldXZ(double wx, double wy, double wz, double* x, double* z);
    double getDistanceToPoint(double x, double y, double z);
    int getPhiThetaToPoint(double x, double y, double z, double* phi, double* theta);
    int getAnglesToOther(CoordSystem* o, double* a, double* b, double* c);
    int getAnglesToOtherX(CoordSystem* o, double* a, double* b, double* c);
    int getAnglesToOtherY(CoordSystem* o, double* a, double* b, double* c);
    int getAnglesToOtherZ(CoordSystem* o, double* a, double* b, double* c);
    int alignToPoly2d(poly2d* f);
    int alignToOther(CoordSystem* o);
    int getAlignmentToOther(CoordSystem* o, double* phi, double* theta, double* psi);
    int getGLAlignmentToOther(CoordSystem* o, Rotater* r1, Rotater* r2, Rotater* r3);

    // Entity-tree XML element "coordsys"; defined with the rest of that format.
    xmlNode* createXmlNode();
    int loadFromXml(xmlNode* node);
};

// The scene's collection of free coordinate systems; owns them.
class CoordSystemList : public BasicUnit<CoordSystem, void, GInterface> {
public:
    CoordSystemList() = default;
    ~CoordSystemList();
    CoordSystemList(const CoordSystemList&) = delete;
    CoordSystemList& operator=(const CoordSystemList&) = delete;

    CoordSystem* createCordSys();
    int deleteCordSys(CoordSystem* s);
};
