#pragma once

// Helpers for the engine, viewport and camera tests: an engine with a window context on a
// host window, flat faces, cameras bound to viewports and frames drawn the way the presenter
// draws them.

#include <orbscene/AdvancedObject.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/Entity.h>
#include <orbscene/engine.h>
#include <orbscene/object.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <glcontext/HostWindow.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orbscene_test {

// A square face in the plane z from (x0, y0) to (x0 + side, y0 + side), unlit, filled on both
// sides, so that its pixels have exactly its colour from every side.
inline poly2d* flatSquare(poly3d& body, double x0, double y0, double z, double side, double r, double g,
                          double b)
{
    vertex* c[4] = {body.createVertex(x0, y0, z), body.createVertex(x0 + side, y0, z),
                    body.createVertex(x0 + side, y0 + side, z), body.createVertex(x0, y0 + side, z)};
    poly2d* f = body.createPoly2d();
    for (vertex* v : c)
        f->attachVertex(v);
    f->setColor(r, g, b);
    f->setLighting(false);
    f->polygonMode = 2;
    return f;
}

// An engine whose window context draws for a host window of the given size; both contexts
// are released at the end.
struct WindowEngine {
    explicit WindowEngine(int width, int height) : window(width, height) { initResult = eng.initWGL(&window, 32); }
    ~WindowEngine()
    {
        eng.killPrintingContext();
        eng.killWGL();
    }
    WindowEngine(const WindowEngine&) = delete;
    WindowEngine& operator=(const WindowEngine&) = delete;

    bool ok() const { return initResult == 0; }

    HostWindow window;
    engine eng;
    int initResult = 1;
};

// A viewport of the engine at the given rectangle, with the sub-views' field of view and far plane.
inline DisplayIO* viewport(engine& e, int x, int y, int width, int height, int projectionMode)
{
    DisplayIO* d = e.displayIOList.createDisplayIO();
    d->InitDisplay(x, y, width, height, 45, 10000);
    d->projectionMode = projectionMode;
    return d;
}

// A camera of the engine drawing the scene into d, reset and moved back by `distance` along its z axis.
inline visual* camera(engine& e, world& scene, DisplayIO* d, double distance)
{
    visual* v = e.visualList.createVisual();
    v->setup(&scene);
    v->setDisplay(d);
    v->vReset();
    v->ParallelMoveZ(distance);
    return v;
}

// One viewport's share of a frame, in the presenter's order.
inline void drawView(visual& v)
{
    v.display->draw2d();
    v.display->draw3d();
    v.RenderFrame();
}

// A pixel of the shown frame, x from the left and y from the top.
inline bool shownNear(const HostWindow& w, int x, int y, int r, int g, int b, int tol = 2)
{
    std::array<std::uint8_t, 4> p = w.shownPixel(x, y);
    return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
}

inline ::testing::AssertionResult shownIs(const HostWindow& w, int x, int y, int r, int g, int b, int tol = 2)
{
    if (shownNear(w, x, y, r, g, b, tol))
        return ::testing::AssertionSuccess();
    std::array<std::uint8_t, 4> p = w.shownPixel(x, y);
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << ", "
                                         << int(p[1]) << ", " << int(p[2]) << "; expected " << r << ", " << g
                                         << ", " << b;
}

} // namespace orbscene_test
