/*
 * Loads an entity-tree file into the engine facade and draws it into a host window with a camera
 * placed to fit the whole scene. The constructor ties the root entity, the window's context and
 * the loaded data together before it creates the display and the visual. Each draw() then sizes
 * the viewport from the window, measures the scene with boundsOf() and lets frame() place the
 * camera axes, so a resize takes effect at the next draw.
 */
#include "TreeFrame.h"

#include <glcontext/HostWindow.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/Entity.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// In degrees, and whole: draw() casts it to int for the viewport while frame() uses it as it is,
// so a fraction would make the two disagree.
constexpr double kFieldOfView = 45.0;
// The viewports' near plane lies 1 unit before the eye.
constexpr double kNearPlane = 1.0;

// Starts inside out, so the first point added becomes both corners.
struct Box {
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    double hi[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::lowest()};
    // One axis is enough, since add() changes all three together or none.
    bool empty() const { return lo[0] > hi[0]; }
    void add(double x, double y, double z)
    {
        const double p[3] = {x, y, z};
        // Checked before anything is stored, so a point with one NaN or infinite coordinate leaves
        // the box untouched.
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(p[i]))
                return;
        }
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
};

// Every corner of every drawn object, in world coordinates.
Box boundsOf(world& scene)
{
    Box box;
    for (int i = 0; i < scene.flatObjects().count; ++i) {
        AdvancedObject* o = scene.flatObjects().getUnitAt(i);
        if (o == nullptr)
            continue;
        for (int b = 0; b < o->count; ++b) {
            poly3d* body = o->getUnitAt(b);
            if (body == nullptr)
                continue;
            for (int v = 0; v < body->vertexPool.count; ++v) {
                const vertex* p = body->vertexPool.getUnitAt(v);
                // Copies, because the transform writes through its pointers and the pool must keep
                // its local coordinates.
                double x = p->x, y = p->y, z = p->z;
                o->coordSystem.transPointToWorld(&x, &y, &z);
                box.add(x, y, z);
            }
        }
    }
    return box;
}

void set(vertex* v, const double p[3]) { v->moveto(p[0], p[1], p[2]); }

// Looks at the box's centre from the front, right and above (x to the front, y to the right, z up).
void frame(visual& camera, const Box& box)
{
    double centre[3] = {0, 0, 0};
    double radius = 1.0;
    if (!box.empty()) {
        double d2 = 0.0;
        for (int i = 0; i < 3; ++i) {
            centre[i] = (box.lo[i] + box.hi[i]) / 2.0;
            d2 += (box.hi[i] - box.lo[i]) * (box.hi[i] - box.lo[i]);
        }
        // Half the diagonal, the sphere around the box: a 2x2x2 box gives sqrt(12) / 2 = 1.73. The
        // floor keeps a single point from giving zero.
        radius = std::max(std::sqrt(d2) / 2.0, 1e-3);
    }
    const double pi = std::acos(-1.0);
    // A sphere fills the view at radius / sin(22.5°), and 1.15 adds a margin, about 3.0 radii in
    // all. Below a radius of about 1 the second term wins, keeping the near plane clear of the
    // sphere: radius 0.5 gives 2.0 rather than 1.5.
    const double distance = std::max(1.15 * radius / std::sin(kFieldOfView / 2.0 * pi / 180.0), kNearPlane + 2.0 * radius);
    const double s = 1.0 / std::sqrt(3.0);
    const double view[3] = {s, s, s};                   // from the centre towards the eye
    const double upWorld[3] = {0, 0, 1};
    // Picture axes: x to the left, y down, z towards the eye.
    double left[3] = {view[1] * upWorld[2] - view[2] * upWorld[1], view[2] * upWorld[0] - view[0] * upWorld[2],
                      view[0] * upWorld[1] - view[1] * upWorld[0]};
    // The cross product of the two is only 0.82 long, as they are not perpendicular.
    const double ln = std::sqrt(left[0] * left[0] + left[1] * left[1] + left[2] * left[2]);
    for (double& c : left)
        c /= ln;
    const double up[3] = {left[1] * view[2] - left[2] * view[1], left[2] * view[0] - left[0] * view[2],
                          left[0] * view[1] - left[1] * view[0]};
    double end[3];
    set(camera.xAxis.start, centre);
    set(camera.yAxis.start, centre);
    set(camera.zAxis.start, centre);
    for (int i = 0; i < 3; ++i)
        end[i] = centre[i] + left[i];
    set(camera.xAxis.end, end);
    // Subtracted because the picture's y axis points down.
    for (int i = 0; i < 3; ++i)
        end[i] = centre[i] - up[i];
    set(camera.yAxis.end, end);
    // Unlike the other two axes, this one is not of unit length: it carries the eye's distance.
    for (int i = 0; i < 3; ++i)
        end[i] = centre[i] + distance * view[i];
    set(camera.zAxis.end, end);
    // The sphere ends at distance + radius, which leaves three radii to spare.
    camera.display->farPlane = distance + 4.0 * radius;
}

} // namespace

TreeFrame::TreeFrame(const std::string& in, int width, int height)
    : facade_(GInterface::createOrbscene()), root_(std::make_unique<Entity>()), window_(width, height)
{
    root_->setName("root");
    facade_->systemSetRootEntity(root_.get());
    if (facade_->systemInitWGL(&window_, 32) != 0)
        throw std::runtime_error("no OpenGL context could be made for a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " window");
    // Problems are counted, not fatal; only a scene left without objects is refused below.
    problems_ = facade_->systemLoadDataFromFile(in.c_str());
    facade_->systemStoreEntityTree();
    if (facade_->sceneRoot->flatObjects().count == 0 && facade_->sceneRoot->objectList.count == 0) {
        // A constructor that throws never reaches the destructor, so the context is released here.
        facade_->systemKillWGL();
        throw std::runtime_error("\"" + in + "\" holds nothing to draw (" + std::to_string(problems_) + " problems)");
    }
    facade_->renderEngine->borderGrey = 0.5f;
    facade_->displayCreate();
    facade_->visualCreate();
    facade_->visualSetDisplay();
}

TreeFrame::~TreeFrame()
{
    // Runs before the members are destroyed, while the window the context was made for still
    // exists.
    facade_->systemKillWGL();
}

void TreeFrame::resize(int width, int height)
{
    window_.resize(width, height);
    // The context stays; its surface follows the window now.
    if (facade_->systemInitWGL(&window_, 32) != 0)
        throw std::runtime_error("no OpenGL surface could be made for a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " window");
}

void TreeFrame::draw()
{
    facade_->currentDisplay->InitDisplay(0, 0, window_.width(), window_.height(), static_cast<int>(kFieldOfView), 1000);
    frame(*facade_->currentVisual, boundsOf(*facade_->sceneRoot));
    // One frame as the venue view runs it: the viewport's passes, then the camera's.
    facade_->currentDisplay->draw2d();
    facade_->currentDisplay->draw3d();
    facade_->visualRenderFrame();
    facade_->systemSwapBuffers();
}

int TreeFrame::objectCount() const
{
    return facade_->sceneRoot->flatObjects().count;
}
