#pragma once

#include <orbscene/vektor.h>

#include <memory>

// A vektor with vector geometry: angles, products, projections, turns and parallel moves.
// Angles are radians. When ownsEnds is set the vektor made its two vertices and frees them.
class AdvancedVektor : public vektor {
public:
    bool ownsEnds = false;

    AdvancedVektor(vertex* start, vertex* end);
    AdvancedVektor();
    explicit AdvancedVektor(vektor* v);
    AdvancedVektor(vektor* a, vektor* b);
    ~AdvancedVektor();
    AdvancedVektor(const AdvancedVektor&) = delete;
    AdvancedVektor& operator=(const AdvancedVektor&) = delete;

    // New vertex, owned by the caller, at t times the direction (the tail is not added).
    vertex* getPointT(double t);
    double angle(vektor* v);
    double angle(vektor* a, vektor* b);
    double scalar(vektor* a, vektor* b);
    double scalar(AdvancedVektor* a, AdvancedVektor* b);
    void CrossProduct(vektor* a, vektor* b);
    void ParallelMove(vektor* dir, double d);
    void RotateAroundVektor(vektor* axis, double angle);
    void RotateAroundVektorBoth(vektor* axis, double angle);
    double DistanceToPoint(AdvancedVektor* p);
    void ProjectPoint(AdvancedVektor* v);
    double getProjectedT(double x, double y, double z);
    vertex* ClosestPoint(vertex* p);

private:
    void makeOwnEnds();

    std::unique_ptr<vertex> ownStart_;
    std::unique_ptr<vertex> ownEnd_;
};
