#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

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
    // Read the axis before writing: the axis may end at this very vertex.
    double ux = axis->end->x - axis->start->x;
    double uy = axis->end->y - axis->start->y;
    double uz = axis->end->z - axis->start->z;
    double c = cosine;
    double s = sine;
    double k = 1.0 - c;
    double px = x, py = y, pz = z;
    x = (c + k * ux * ux) * px + (k * ux * uy - s * uz) * py + (k * ux * uz + s * uy) * pz;
    y = (k * ux * uy + s * uz) * px + (c + k * uy * uy) * py + (k * uy * uz - s * ux) * pz;
    z = (k * ux * uz - s * uy) * px + (k * uy * uz + s * ux) * py + (c + k * uz * uz) * pz;
}

void vertex::WriteOut()
{
    std::cout << "X(" << x << "),  Y(" << y << "),  Z(" << z << ")\n";
}
