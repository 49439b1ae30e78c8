/*
 * Measures, turns and shifts the line between two vertices reached through pointers, so a change
 * lands in the vertices themselves and shows to whoever else holds them.
 */
#include <orbscene/vektor.h>

#include <cmath>
#include <iostream>

vektor::vektor(vertex* start, vertex* end) : end(end), start(start) {}

double vektor::length()
{
    if (start == nullptr || end == nullptr)
        return 0.0;
    double dx = end->x - start->x;
    double dy = end->y - start->y;
    double dz = end->z - start->z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void vektor::rotate(double ax, double ay, double az)
{
    if (start == nullptr || end == nullptr)
        return;
    double x = end->x - start->x;
    double y = end->y - start->y;
    double z = end->z - start->z;
    double t;
    // z first, then x, then y, each about the world axis through the tail.
    t = x * std::cos(az) - y * std::sin(az);
    // t holds the new x until this line has used the old one. With az a quarter turn, the offset
    // (1, 0, 0) becomes (0, 1, 0).
    y = x * std::sin(az) + y * std::cos(az);
    x = t;
    t = y * std::cos(ax) - z * std::sin(ax);
    z = y * std::sin(ax) + z * std::cos(ax);
    y = t;
    t = x * std::cos(ay) + z * std::sin(ay);
    z = -x * std::sin(ay) + z * std::cos(ay);
    x = t;
    end->moveto(start->x + x, start->y + y, start->z + z);
}

void vektor::moveto(double x, double y, double z)
{
    if (start == nullptr || end == nullptr)
        return;
    // The offset is taken before the tail moves; afterwards it could no longer be worked out.
    double dx = end->x - start->x;
    double dy = end->y - start->y;
    double dz = end->z - start->z;
    start->moveto(x, y, z);
    end->moveto(x + dx, y + dy, z + dz);
}

void vektor::move(double dx, double dy, double dz)
{
    // Each end is checked alone, so one missing vertex does not stop the other, unlike in moveto.
    if (start != nullptr)
        start->move(dx, dy, dz);
    if (end != nullptr)
        end->move(dx, dy, dz);
}

void vektor::WriteOut()
{
    std::cout << "\t\t\tPoint0:\t\t";
    if (start != nullptr)
        start->WriteOut();
    std::cout << "\t\t\tPoint1:\t\t";
    if (end != nullptr)
        end->WriteOut();
    std::cout << "\t\t\tLength: " << length() << "\n";
}
