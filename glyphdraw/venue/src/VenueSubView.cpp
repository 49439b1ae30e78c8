/*
 * Gives each of the five venue views its viewport and its camera, turns the camera's numbers into
 * a frame, and draws the view. The point of interest, the two angles and the distance are the
 * camera's source values, and positionCamera rebuilds the frame from them. The angle and point
 * setters, and the distance set as a zoom factor, wait for that call, while rotate, move, zoom and
 * fitToBox leave frame and values in agreement. Orthographic views zoom by the viewport's square
 * size instead of the distance. drawFrame first draws in pixels and then renders the shared scene,
 * except for the colour scale, which is drawn in pixels alone.
 */
#include <glyphdraw/VenueSubView.h>

#include <modelcore/GlTextHelpers.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <basetools/GraphTables.h>
#include <canvas/FloatToStr.h>
#include <chartgen/SplColorScale.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>
#include <orbscene/world.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr double degrees = std::numbers::pi / 180.0;

// How much of the perspective view's field a fitted venue may take: some white stays around it.
constexpr double fittedShareOfField = 0.9;

// Truncation toward zero to an int, kept within int.
int truncated(double v)
{
    // NaN passes through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(v))
        return 0;
    // The clamp comes before the cast because a double outside int's range has no defined
    // conversion: 1e12 becomes INT_MAX, while -2.7 becomes -2.
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The camera of each type at start-up.
struct CameraStart {
    double distance;
    // Both angles are in degrees. At theta 90 the camera looks level, at theta 0 straight down.
    double theta;
    double phi;
    double poiX, poiY, poiZ;
    // 0: the viewport's own.
    double orthoSquareSize;
    // 0 for the perspective view, 1 for the three orthographic ones, 2 for the colour scale.
    int projectionMode;
};

// The index is the view's type: isometric, side, stage, top, colour scale. init, drawFrame and its
// label tables rely on this order.
constexpr CameraStart cameraStarts[5] = {
    {.distance = 100, .theta = 70, .phi = -160, .poiX = 0, .poiY = 25, .poiZ = 0, .orthoSquareSize = 0, .projectionMode = 0},
    {.distance = 5000, .theta = 90, .phi = -90, .poiX = 50, .poiY = 25, .poiZ = 10, .orthoSquareSize = 110, .projectionMode = 1},
    {.distance = 5000, .theta = 90, .phi = 180, .poiX = 50, .poiY = 25, .poiZ = 10, .orthoSquareSize = 110, .projectionMode = 1},
    {.distance = 5000, .theta = 0, .phi = -90, .poiX = 50, .poiY = 25, .poiZ = 10, .orthoSquareSize = 110, .projectionMode = 1},
    {.distance = 1000, .theta = 90, .phi = -90, .poiX = 50, .poiY = 25, .poiZ = 10, .orthoSquareSize = 0, .projectionMode = 2},
};

// The labels along the grid's axes that a view shows: X, Y, and the axis names.
struct GridLabels {
    bool alongX;
    bool alongY;
    bool axisNames;
};

void showGridLabels(const GridLabels& labels)
{
    if (venue == nullptr || venue->gridAndStage == nullptr)
        return;
    venue->gridAndStage->visibleDim(labels.alongX, labels.alongY);
    venue->gridAndStage->visibleAxesNames(labels.axisNames);
}

void lineStrip(std::initializer_list<std::pair<int, int>> points)
{
    glBegin(GL_LINE_STRIP);
    for (auto [px, py] : points)
        glVertex3f(static_cast<GLfloat>(px), static_cast<GLfloat>(py), 0.0f);
    glEnd();
}

}  // namespace

VenueSubView::VenueSubView() = default;

VenueSubView::~VenueSubView() = default;

// A type outside 0 to 4 still gets a viewport, but keeps the camera values it was constructed
// with. Without a render engine there is no viewport, yet the camera is still set up.
void VenueSubView::init(int t)
{
    type = t;
    DisplayIO* d = nullptr;
    if (orbscene != nullptr && orbscene->renderEngine != nullptr)
        d = orbscene->renderEngine->displayIOList.createDisplayIO();
    const bool known = t >= 0 && t <= 4;
    if (d != nullptr) {
        if (known)
            d->projectionMode = cameraStarts[t].projectionMode;
        d->culling = false;
        // The 100 by 100 rectangle holds until setSize gives the real one. With the far plane at
        // 10000, the orthographic cameras, 5000 from their point of interest, see about as far
        // behind it as in front.
        d->InitDisplay(0, 0, 100, 100, fieldOfView, 10000);
        setDisplay(d);
        d->setBorders(1, 1, 1, 1);
    }
    if (known) {
        const CameraStart& c = cameraStarts[t];
        distance = c.distance;
        theta = c.theta;
        phi = c.phi;
        pointOfIntX = c.poiX;
        pointOfIntY = c.poiY;
        pointOfIntZ = c.poiZ;
        if (c.orthoSquareSize > 0 && display != nullptr)
            display->setOrthoSqureSize(c.orthoSquareSize);
    }
    positionCamera();
}

// Starts from a reset frame, so repeated calls add up no rounding errors. The order matters: the
// origin goes to the point of interest first, the turns then happen about that point, and the last
// step backs away along the turned z axis. The point therefore lies at (0, 0, -distance) in the
// finished frame, which move relies on.
void VenueSubView::positionCamera()
{
    vReset();
    RotateAroundY(std::numbers::pi / 2);
    RotateAroundZ(-std::numbers::pi / 2);
    // After the two quarter turns the frame's x, y and z axes run along the world's -y, -z and x,
    // which is why the coordinates appear swapped and negated.
    ParallelMoveX(-pointOfIntY);
    ParallelMoveY(-pointOfIntZ);
    ParallelMoveZ(pointOfIntX);
    RotateAroundY(-phi * degrees);
    RotateAroundX(std::numbers::pi / 2 - theta * degrees);
    ParallelMoveZ(distance);
}

// Gives the vertical angle at which the narrower side spans fieldOfView. A landscape or square
// viewport keeps it unchanged, since its width then shows at least as much. At 300 by 560, the
// half angle's tangent 0.414 grows by 560/300 to 0.773, giving about 75.4 degrees.
double VenueSubView::verticalFieldFor(int width, int height)
{
    if (width <= 0 || height <= 0 || width >= height)
        return fieldOfView;
    const double half = std::atan(std::tan(fieldOfView * 0.5 * degrees) * height / width);
    return 2.0 * half / degrees;
}

// Keeps the current angles and looks for the smallest distance that holds all eight corners. The
// result is valid for those angles only, so a later turn may bring a corner outside the margin.
void VenueSubView::fitToBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax)
{
    if (type != 0)
        return;
    const double lo[3] = {xMin, yMin, zMin}, hi[3] = {xMax, yMax, zMax};
    // All bounds are checked before any member changes, so a refused box leaves the camera as it
    // was. Equal bounds pass: a flat box or a single point can be fitted.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(lo[k]) || !std::isfinite(hi[k]) || lo[k] > hi[k])
            return;
    pointOfIntX = (xMin + xMax) / 2.0;
    pointOfIntY = (yMin + yMax) / 2.0;
    pointOfIntZ = (zMin + zMax) / 2.0;
    // At distance 0 the camera's frame has its origin at the point of interest: a corner's frame
    // coordinates are its offsets across (x), up the picture (y) and towards the eye (z).
    distance = 0.0;
    positionCamera();
    // The field every viewport shows at least, less a margin that keeps the venue off the border.
    const double reach = std::tan(fieldOfView * 0.5 * degrees) * fittedShareOfField;
    double fitted = 0.0;
    for (int corner = 0; corner < 8; ++corner) {
        double cx = (corner & 1) != 0 ? xMax : xMin;
        double cy = (corner & 2) != 0 ? yMax : yMin;
        double cz = (corner & 4) != 0 ? zMax : zMin;
        transPointFromWorld(&cx, &cy, &cz);
        // The eye stands distance + 1 in front of the point of interest; the corner must lie no
        // further off the eye axis than reach times its depth, and beyond the near plane.
        const double off = std::max(std::abs(cx), std::abs(cy));
        // A corner's depth from the eye is distance + 1 - cz, and off <= reach * depth solved for
        // distance gives the second term. With reach about 0.373, a corner at off 37.3 and cz 10
        // needs 9 + 100 = 109. The third term keeps each depth at 2 or more, so a single point
        // ends up with distance 1.
        fitted = std::max({fitted, cz - 1.0 + off / reach, cz + 1.0});
    }
    distance = fitted;
    positionCamera();
}

// A positive step closes in. The colour scale and unknown types ignore it.
void VenueSubView::zoom(double step)
{
    if (isOrthographic()) {
        if (display == nullptr)
            return;
        // 110 less a step of 10 gives 100. A NaN step is refused too, because NaN fails the
        // comparison with 0.
        const double size = display->orthoSquareSize - step;
        // A square of no size is no projection at all, and a negative one turns the view over.
        if (size > 0.0 && std::isfinite(size))
            display->setOrthoSqureSize(size);
    } else if (type == 0) {
        // Frame and distance change together, so the point of interest stays where it is and a
        // later positionCamera gives the same camera.
        ParallelMoveZ(-step);
        distance -= step;
    }
}

// Rebuilding from the summed angles, rather than turning the frame itself, keeps the turn centred
// on the point of interest.
void VenueSubView::rotate(double dPhi, double dTheta)
{
    if (!isCamera())
        return;
    phi += dPhi;
    theta += dTheta;
    positionCamera();
}

// Shifts the frame within its own plane, then reads the new point of interest back from it. The
// frame must be current: a point set without a following positionCamera would be overwritten here
// from the old frame.
void VenueSubView::move(double dx, double dy)
{
    if (!isCamera())
        return;
    ParallelMoveY(dy);
    ParallelMoveX(dx);
    double px = 0.0, py = 0.0, pz = -distance;
    transPointToWorld(&px, &py, &pz);
    pointOfIntX = px;
    pointOfIntY = py;
    pointOfIntZ = pz;
}

void VenueSubView::setSize(int px, int py, int width, int height)
{
    if (display != nullptr)
        display->resize(px, py, width, height);
}

// An orthographic size goes straight to the viewport, but a distance is only stored, and the
// camera moves at the next positionCamera.
void VenueSubView::setZoomFactor(double& f)
{
    if (isOrthographic()) {
        if (display != nullptr && f > 0.0 && std::isfinite(f))
            display->setOrthoSqureSize(f);
    } else if (type == 0) {
        distance = f;
    }
}

// The reference is to the live value, so writing through it skips the check in setZoomFactor. A
// reference to the square size lasts only as long as the viewport.
double& VenueSubView::getZoomFactor()
{
    if (isOrthographic() && display != nullptr)
        return display->orthoSquareSize;
    return distance;
}

// Like the other angle and point setters, this only stores the value, so several can be set before
// one positionCamera.
void VenueSubView::setTheta(double v)
{
    if (isCamera())
        theta = v;
}

void VenueSubView::setPhi(double v)
{
    if (isCamera())
        phi = v;
}

void VenueSubView::setPointOfIntX(double v)
{
    if (isCamera())
        pointOfIntX = v;
}

void VenueSubView::setPointOfIntY(double v)
{
    if (isCamera())
        pointOfIntY = v;
}

void VenueSubView::setPointOfIntZ(double v)
{
    if (isCamera())
        pointOfIntZ = v;
}

void VenueSubView::transformToLocalCoord(int* px, int* py)
{
    if (display == nullptr || px == nullptr || py == nullptr)
        return;
    *px -= display->x;
    *py -= display->y;
}

bool VenueSubView::isItInArea(int px, int py)
{
    if (!visible || display == nullptr)
        return false;
    // The subtraction is done in long long because extreme int coordinates could overflow.
    long long lx = static_cast<long long>(px) - display->x;
    long long ly = static_cast<long long>(py) - display->y;
    // Both edges count: a view at x 100 with width 200 contains 300 but not 301. Views that adjoin
    // therefore both claim their common edge.
    return lx >= 0 && lx <= display->width && ly >= 0 && ly <= display->height;
}

void VenueSubView::getViewOrbsceneCoord(int px, int py, double& vx, double& vy)
{
    vx = vy = 0.0;
    if (display == nullptr)
        return;
    // The square size spans the width, and the same scale serves both axes so that distances are
    // not distorted. With 110 across 400 pixels, a point 40 pixels left of the centre gives vx =
    // 11. A viewport without width gives 0 instead of a division by zero.
    const double s = display->width > 0 ? display->orthoSquareSize / display->width : 0.0;
    const double lx = static_cast<double>(px) - display->x;
    const double ly = static_cast<double>(py) - display->y;
    vx = -(lx - display->width * 0.5) * s;
    vy = -(ly - display->height * 0.5) * s;
}

// Returns 0 on a hit and 1 otherwise, and writes the outputs only on a hit. The ray runs parallel
// to the eye axis in the perspective view too, spaced by the viewport's square size.
int VenueSubView::getIntersectionWithPlanAtXY(int px, int py, double* hx, double* hy, double* hz)
{
    if (hx == nullptr || hy == nullptr || hz == nullptr || display == nullptr || venue == nullptr ||
        orbscene == nullptr || orbscene->sceneRoot == nullptr)
        return 1;
    double vx, vy;
    getViewOrbsceneCoord(px, py, vx, vy);
    double nearX = vx, nearY = vy, nearZ = 0.0;
    double farX = vx, farY = vy, farZ = -10000.0;
    transPointToWorld(&nearX, &nearY, &nearZ);
    transPointToWorld(&farX, &farY, &farZ);
    // The probe belongs to the scene root and is not this view's own, so its hit point is read
    // straight after the test.
    CollisionPoint& probe = orbscene->sceneRoot->collisionPoint;
    probe.StartPoint(nearX, nearY, nearZ);
    if (probe.Collision(farX, farY, farZ, venue->earPlanes) != 0)
        return 1;
    *hx = probe.hitPoint.x;
    *hy = probe.hitPoint.y;
    *hz = probe.hitPoint.z;
    return 0;
}

// Lengths are given for 96 dpi and scaled: there the horizontal arrow runs from (10, 10) to (50,
// 10), and at 300 dpi it is 125 pixels long. The coordinates are viewport pixels, so the 2D
// projection must be in force.
void VenueSubView::drawCoordSysArrows(std::string horizontal, std::string vertical)
{
    glColor3d(0.0, 0.7, 0.7);
    const double s = resolution / 96.0;
    const int length = truncated(40 * s);
    const int ox = truncated(10 * s), oy = truncated(10 * s);
    const int headLength = truncated(5 * s);
    const int headHalfWidth = truncated(5 * s);
    glhSetDpi(resolution);
    lineStrip({{ox, oy}, {ox + length, oy}});
    lineStrip({{ox + length - headLength, oy + headHalfWidth}, {ox + length, oy}, {ox + length - headLength, oy - headHalfWidth}});
    // The teal of the arrows as a canvas colour (red in the low byte).
    constexpr unsigned teal = 0xB2B200;
    glhDrawStr(ox + length + 5 * s, oy + 1, horizontal, teal);
    lineStrip({{ox, oy}, {ox, oy + length}});
    lineStrip({{ox - headHalfWidth, oy + length - headLength}, {ox, oy + length}, {ox + headHalfWidth, oy + length - headLength}});
    glhDrawStr(ox - 2, oy + length + 10 * s, vertical, teal);
    // The text resolution outlives this call, so it goes back to 96 for whatever draws text next.
    glhSetDpi(96);
    glFlush();
}

void VenueSubView::drawFrame()
{
    // This check also keeps the table lookups below in range: labels has no entry for type 4,
    // which returns earlier, and arrows starts at type 1.
    if (display == nullptr || type < 0 || type > 4)
        return;
    // Dimension labels and axis names belong to the one scene all views share, so each view
    // shows its own just before it renders.
    static constexpr const char* arrows[3][2] = {{"X", "Z"}, {"-Y", "Z"}, {"X", "Y"}};
    static constexpr GridLabels labels[4] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    display->draw2d();
    if (type == 4) {
        drawColorScale();
        return;
    }
    // The arrows must come before draw3d replaces the pixel projection. The perspective field is
    // worked out at each frame, so a resized viewport gets the right one, and fitToBox counts on
    // it.
    if (type != 0)
        drawCoordSysArrows(arrows[type - 1][0], arrows[type - 1][1]);
    else
        display->fieldOfView = verticalFieldFor(display->width, display->height);
    display->draw3d();
    showGridLabels(labels[type]);
    RenderFrame();
}

void VenueSubView::drawColorScale()
{
    const double s = resolution / 96.0;
    const int viewHeight = display->height;
    // Wider than the viewport is never shown, so a huge resolution allocates no more than it shows.
    const int barWidth = std::min(truncated(20 * s), display->width);
    // Leaves 10 units free above and below: 480 rows in a 500-pixel view at 96 dpi, 437 at 300
    // dpi.
    const int barHeight = truncated(viewHeight - 20 * s);
    const int labelX = truncated(truncated(20 * s) + 10 * s);
    // A viewport too low for the bar (or a resolution below 1) shows only its background.
    if (barWidth <= 0 || barHeight <= 0)
        return;
    // Only the memory is kept between frames, and the colours are filled in each time. The old
    // array goes first, so the two are never held together.
    if (!colorBarPixels || colorBarRows != barHeight || colorBarColumns != barWidth) {
        colorBarPixels.reset();
        colorBarPixels = std::make_unique<unsigned char[]>(static_cast<std::size_t>(barHeight) * barWidth * 4);
        colorBarRows = barHeight;
        colorBarColumns = barWidth;
    }
    // Row 0 is the bottom one, as glDrawPixels draws upwards, and holds the scale's lowest colour.
    // The top row of 480 takes 479/480, just short of the end.
    for (int r = 0; r < barHeight; ++r) {
        double red = 0, green = 0, blue = 0;
        SplColorScale::splToRGB(static_cast<double>(r) / barHeight, red, green, blue);
        const unsigned char px[4] = {static_cast<unsigned char>(std::clamp(truncated(red), 0, 255)),
                                     static_cast<unsigned char>(std::clamp(truncated(green), 0, 255)),
                                     static_cast<unsigned char>(std::clamp(truncated(blue), 0, 255)), 1};
        unsigned char* row = colorBarPixels.get() + static_cast<std::size_t>(r) * barWidth * 4;
        for (int c = 0; c < barWidth; ++c)
            std::copy_n(px, 4, row + static_cast<std::size_t>(c) * 4);
    }
    const double below = (viewHeight - barHeight) * 0.5;
    glPixelZoom(1.0f, 1.0f);
    glRasterPos2i(truncated(5 * s), truncated(below));
    // Rows of four-byte pixels are always a multiple of 4 bytes long, which suits GL's default row
    // alignment without padding.
    glDrawPixels(barWidth, barHeight, GL_RGBA, GL_UNSIGNED_BYTE, colorBarPixels.get());

    // The scale's ends are rows of the dB tables; the model's defaults when there is no venue.
    SplDistributions* distributions = venue != nullptr ? venue->splDistributions : nullptr;
    const double minDb = distributions != nullptr ? distributions->getMinAmplDb() : SPLMinDbTable[4].value;
    const double maxDb = distributions != nullptr ? distributions->getMaxAmplDb() : SPLMaxDbTable[0].value;
    // Ten steps carry eleven labels, both ends included. In a 500-pixel view at 96 dpi they stand
    // 48 pixels apart.
    const double dbStep = (maxDb - minDb) / 10;
    const double pixelStep = barHeight / 10.0;
    glhSetDpi(resolution);
    for (int i = 0; i <= 10; ++i) {
        const int labelY = truncated(i * pixelStep + below);
        glhDrawStr(labelX, labelY + 1, FloatToStrF(minDb + i * dbStep, ffGeneral, 7, 5), 0);
    }
    glhSetDpi(96);
    glFlush();
}
