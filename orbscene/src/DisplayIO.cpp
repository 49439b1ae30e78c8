#include <orbscene/DisplayIO.h>
#include <orbscene/engine.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

void DisplayIO::InitDisplay(int x, int y, int width, int height, int fieldOfView, int farPlane)
{
    this->fieldOfView = fieldOfView;
    this->farPlane = farPlane;
    resize(x, y, width, height);
}

void DisplayIO::resize(int x, int y, int width, int height)
{
    this->x = x;
    this->y = y;
    this->width = width;
    this->height = height;
}

void DisplayIO::setBorders(int left, int right, int top, int bottom)
{
    borderLeft = left;
    borderRight = right;
    borderTop = top;
    borderBottom = bottom;
}

void DisplayIO::setOrthoSqureSize(double size)
{
    orthoSquareSize = size;
}

void DisplayIO::draw2d()
{
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // An empty rectangle has no pixel units (and GL refuses a volume of no width).
    if (width > 0 && height > 0)
        gluOrtho2D(0.0, width, 0.0, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // Overlays such as the venue's colour bar send pixels whose alpha is not meant as coverage;
    // a transparent face drawn before must not leave blending on for them.
    glDisable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // A viewport made outside the engine's list has no engine and gets black borders.
    const double g = parent != nullptr ? parent->borderGrey : 0.0;
    glColor3d(g, g, g);
    drawBoarder();
}

void DisplayIO::drawBoarder()
{
    const int l = borderLeft;
    const int r = borderRight;
    const int t = borderTop;
    const int b = borderBottom;
    const int w = width;
    const int h = height;
    if (l > 0) {
        glBegin(GL_QUADS);
        glVertex3i(0, 0, 0);
        glVertex3i(0, h, 0);
        glVertex3i(l, h, 0);
        glVertex3i(l, 0, 0);
        glEnd();
    }
    if (r > 0) {
        glBegin(GL_QUADS);
        glVertex3i(w - r, 0, 0);
        glVertex3i(w - r, h, 0);
        glVertex3i(w, h, 0);
        glVertex3i(w, 0, 0);
        glEnd();
    }
    if (t > 0) {
        glBegin(GL_QUADS);
        glVertex3i(0, h, 0);
        glVertex3i(w, h, 0);
        glVertex3i(w, h - t, 0);
        glVertex3i(0, h - t, 0);
        glEnd();
    }
    if (b > 0) {
        glBegin(GL_QUADS);
        glVertex3i(0, b, 0);
        glVertex3i(w, b, 0);
        glVertex3i(w, 0, 0);
        glVertex3i(0, 0, 0);
        glEnd();
    }
    glFlush();
}

void DisplayIO::draw3d()
{
    // Borders wider than the rectangle leave an empty inner rectangle, not a negative one.
    const int innerWidth = std::max(width - borderLeft - borderRight, 0);
    const int innerHeight = std::max(height - borderTop - borderBottom, 0);
    glViewport(x + borderLeft, y + borderBottom, innerWidth, innerHeight);
    switch (projectionMode) {
    case 0:
        setPerspective();
        break;
    case 1:
        setOrtho();
        break;
    case 2:
        setOrtho2D();
        break;
    default:
        break;
    }
    InitGL();
}

namespace {

// Width over height of the whole rectangle; an empty rectangle draws nothing and gets 1.
double aspectOf(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 1.0;
    return static_cast<double>(width) / static_cast<double>(height);
}

} // namespace

void DisplayIO::setPerspective()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfView, aspectOf(width, height), 1.0, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void DisplayIO::setOrtho()
{
    const double a = orthoSquareSize;
    const double b = a / aspectOf(width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-a / 2.0, a / 2.0, -b / 2.0, b / 2.0, 0.0, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void DisplayIO::setOrtho2D() {}

void DisplayIO::InitGL()
{
    glEnable(GL_TEXTURE_2D);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    // The scissor rectangle of draw2d limits this to the viewport's own depth.
    glClear(GL_DEPTH_BUFFER_BIT);

    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);

    glFrontFace(GL_CW);
    if (culling)
        glEnable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    switch (polygonMode) {
    case 1:
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        break;
    case 2:
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        break;
    default:
        glPolygonMode(GL_FRONT, GL_FILL);
        glPolygonMode(GL_BACK, GL_LINE);
        break;
    }
    glPointSize(7.5f);
    glLineWidth(1.0f);
}

DisplayIOList::~DisplayIOList()
{
    deleteAllUnits();
}

DisplayIO* DisplayIOList::createDisplayIO()
{
    return createUnit();
}

int DisplayIOList::deleteDisplayIO(DisplayIO* d)
{
    if (d == nullptr)
        return 1;
    // Only the list's own viewport goes, never another list's one that shares the id.
    int i = findIndexByID(d->ID);
    if (i < 0 || units[static_cast<std::size_t>(i)] != d)
        return 1;
    return deleteUnit(d->ID);
}
