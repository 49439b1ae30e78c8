#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

#include "LineTurn.h"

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
    if (dir == nullptr || dir->start == nullptr || dir->end == nullptr)
        return;
    double len = dir->length();
    // A direction of length 0 has no direction: the point stays rather than turning into NaN.
    if (len == 0.0)
        return;
    move(d * (dir->end->x - dir->start->x) / len, d * (dir->end->y - dir->start->y) / len,
         d * (dir->end->z - dir->start->z) / len);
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
