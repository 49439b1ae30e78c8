#pragma once

// Drawing helpers for the display-list tests: a fixed orthographic view, list calls and
// pixel checks on the test context's framebuffer.

#include <orbscene/AdvancedObject.h>
#include <orbscene/Rotater.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace orbscene_test {

// One scene unit is `pixelsPerUnit` pixels; the origin is the framebuffer's lower left corner.
inline void orthoView(int width, int height, double pixelsPerUnit)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width / pixelsPerUnit, 0.0, height / pixelsPerUnit, -100.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

inline void clearFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws an advanced object's list the way a camera places it: translate to the frame's origin,
// the three alignment turns, translate back from the origin the list was built at, scale.
inline void drawPlaced(AdvancedObject& o, unsigned int list)
{
    Rotater r1, r2, r3;
    o.getGLAlignment(&r1, &r2, &r3);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(o.coordSystem.center->x, o.coordSystem.center->y, o.coordSystem.center->z);
    for (const Rotater* r : {&r1, &r2, &r3})
        glRotated(r->angle, r->x, r->y, r->z);
    glTranslated(-o.listCoordSystem.center->x, -o.listCoordSystem.center->y, -o.listCoordSystem.center->z);
    glScaled(o.listScale.x, o.listScale.y, o.listScale.z);
    glCallList(list);
    glPopMatrix();
}

inline bool near(const std::array<unsigned char, 4>& p, int r, int g, int b, int tol = 3)
{
    return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
}

// Pixels (RGBA rows) whose red channel is lit.
inline int litPixels(const std::vector<unsigned char>& px)
{
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
        n += px[i] > 127 || px[i + 1] > 127 || px[i + 2] > 127;
    return n;
}

// Number of pixels that differ by more than a rounding step between two frames.
inline int differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        n += std::abs(a[i] - b[i]) > 8 || std::abs(a[i + 1] - b[i + 1]) > 8 || std::abs(a[i + 2] - b[i + 2]) > 8;
    return n;
}

} // namespace orbscene_test
