#pragma once

// Helpers for the facade tests: a facade bound to a root entity of its own, and bodies built
// element by element through the facade's operations as its users build them.

#include <orbscene/Entity.h>
#include <orbscene/GInterface.h>

#include <gtest/gtest.h>

#include <array>

namespace orbscene_test {

// A facade whose root entity is a plain entity that outlives it.
struct Facade {
    Facade() { g.systemSetRootEntity(&root); }

    Entity root;
    GInterface g;
};

// Into the current object: a new body with a square face from (x0, y0) to (x0 + side, y0 + side)
// in the plane z, every corner in one colour, unlit, its corners running clockwise seen from
// above (the engine's front side). Leaves the body and face current and no
// vertex selected. The sum of the operations' results (0 when every one succeeded).
inline int squareThroughFacade(GInterface& g, double x0, double y0, double z, double side, double r = 1.0,
                               double gr = 0.0, double b = 0.0)
{
    int sum = g.poly3dCreate();
    const std::array<std::array<double, 2>, 4> corners{
        {{x0, y0}, {x0, y0 + side}, {x0 + side, y0 + side}, {x0 + side, y0}}};
    for (const auto& c : corners) {
        sum += g.vertexCreate();
        sum += g.vertexSetXYZ(c[0], c[1], z);
    }
    sum += g.poly2dCreate();
    for (int i = 0; i < 4; ++i) {
        sum += g.vertexSelect3dByIndex(i);
        sum += g.poly2dVertexAttach();
        sum += g.poly2dSetColorRGB(r, gr, b);
    }
    sum += g.poly2dSetLighting(false);
    // Attaching corners leaves the normal alone; a move of the body computes it, as a build would.
    sum += g.poly3dMove(0.0, 0.0, 0.0);
    g.currentVertex = nullptr;
    return sum;
}

} // namespace orbscene_test
