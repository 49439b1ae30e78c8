#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

#include "LineMath.h"

#include <cmath>
#include <iostream>

vertex::vertex(double x, double y, double z) : x(x), y(y), z(z) {}

vertex::vertex(vertex* v)
{
    if (v == nullptr)
        return;
    x = v->x;
    y = v->y;
    z = v->z;
    textureX = v->textureX;
    textureY = v->textureY;
}

vertex vertex::operator+(vertex& v)
{
    return vertex(x + v.x, y + v.y, z + v.z);
}

vertex vertex::operator+=(vertex& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

void vertex::moveto(double nx, double ny, double nz)
{
    x = nx;
    y = ny;
    z = nz;
}

void vertex::move(double dx, double dy, double dz)
{
    x += dx;
    y += dy;
    z += dz;
}

void vertex::ParallelMove(vektor* dir, double d)
{
    // A direction of length 0 has no direction: the point stays rather than turning into NaN.
    double dx, dy, dz;
    if (dir != nullptr && stepAlong(*dir, d, dx, dy, dz))
        move(dx, dy, dz);
}

void vertex::arbRotate(double angle, vektor* axis)
{
    if (axis == nullptr || axis->start == nullptr || axis->end == nullptr)
        return;
    arbRotate(std::cos(angle), std::sin(angle), axis);
}

void vertex::arbRotate(double cosine, double sine, vektor* axis)
{
    if (axis == nullptr || axis->start == nullptr || axis->end == nullptr)
        return;
    // The turn reads the axis before this vertex moves: the axis may end at this very vertex.
    LineTurn(0.0, 0.0, 0.0, *axis, cosine, sine).turn(this);
}

void vertex::WriteOut()
{
    std::cout << "X(" << x << "),  Y(" << y << "),  Z(" << z << ")\n";
}
