#pragma once

#include <orbscene/BasicUnit.h>
#include <orbscene/vertex.h>

// A directed segment from a tail vertex to a head vertex, both borrowed.
class vektor : public BasicUnit<double, void, void> {
public:
    vertex* end = nullptr;
    vertex* start = nullptr;

    vektor() = default;
    vektor(vertex* start, vertex* end);

    double length();
    void rotate(double ax, double ay, double az);
    void moveto(double x, double y, double z);
    void move(double dx, double dy, double dz);
    void WriteOut();
};
