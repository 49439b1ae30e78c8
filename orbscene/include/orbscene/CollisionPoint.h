#pragma once

#include <orbscene/AdvancedVektor.h>
#include <orbscene/BasicUnit.h>
#include <orbscene/vertex.h>

#include <vector>

class poly2d;

// A segment from its tail towards its head, tested against faces for the nearest crossing.
// Collision results: 0 a face crossed inside its outline, 1 only a face's plane crossed,
// 2 nothing crossed.
class CollisionPoint : public AdvancedVektor {
public:
    vertex hitPoint;
    poly2d* hitFace = nullptr;
    double t = 2.0;

    CollisionPoint();
    CollisionPoint(vertex* start, vertex* end);
    ~CollisionPoint();

    void StartPoint(double x, double y, double z);
    void StartPoint(vertex* p);
    int Collision(double x, double y, double z, std::vector<poly2d*>& faces);
    int Collision(std::vector<poly2d*>& faces);
    double getT(poly2d* f);
    double IntersectWithFace(poly2d* f, bool storeT);
    double distanceToIntersect();
};

// A plain list of faces kept by the rendering engine; owns none of them.
class CollisionTable : public BasicUnit<poly2d, void, void> {
public:
    std::vector<poly2d*> faces;
};
