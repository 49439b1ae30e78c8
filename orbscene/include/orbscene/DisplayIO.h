#pragma once

#include <orbscene/BasicUnit.h>

class engine;

// One viewport: a rectangle of the window with a border of its own, a projection and the
// render state under which a camera draws the scene into it. Rectangles are window pixels,
// origin at the lower left.
class DisplayIO : public BasicUnit<int, engine, void> {
public:
    int x = 0;
    int y = 0;
    // Size of the viewport, border included.
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    // Width of the orthographic view volume in scene units.
    double orthoSquareSize = 100.0;
    // 0 perspective, 1 orthographic, 2 two-dimensional (no projection of its own), others none.
    int projectionMode = 0;
    // 1 outlines on both sides, 2 filled on both sides, others filled fronts and outlined backs.
    int polygonMode = 2;
    bool culling = false;
    // Vertical field of view in degrees.
    double fieldOfView = 0.0;
    double farPlane = 0.0;

    DisplayIO() = default;
    ~DisplayIO() = default;
    DisplayIO(const DisplayIO&) = delete;
    DisplayIO& operator=(const DisplayIO&) = delete;

    void InitDisplay(int x, int y, int width, int height, int fieldOfView, int farPlane);
    void resize(int x, int y, int width, int height);
    void setBorders(int left, int right, int top, int bottom);
    void setOrthoSqureSize(double size);

    // First pass of a frame: the rectangle cleared to white, the border in the engine's grey,
    // one unit per pixel, depth, lighting, texturing and blending off. The scissor test stays on
    // with this rectangle.
    void draw2d();
    // Second pass: the inner rectangle, the projection and the render state for the scene.
    void draw3d();
    void drawBoarder();
    void setPerspective();
    void setOrtho();
    void setOrtho2D();
    void InitGL();
};

// The engine's viewports, numbered from 1 and owned; each has the engine as parent.
class DisplayIOList : public BasicUnit<DisplayIO, void, engine> {
public:
    DisplayIOList() = default;
    ~DisplayIOList();
    DisplayIOList(const DisplayIOList&) = delete;
    DisplayIOList& operator=(const DisplayIOList&) = delete;

    DisplayIO* createDisplayIO();
    // 1 when no viewport of the list has d's id (or d is null), else 0.
    int deleteDisplayIO(DisplayIO* d);
};
