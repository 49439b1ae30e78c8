/*
 * Frames the global scene from the front and writes the shown frame to a picture. The box around
 * the visible objects gives a centre and a radius, from which the camera distance and the far
 * plane follow. Viewport and camera are made when the facade has none yet, and are set up before
 * drawing. The buffers are swapped before the frame is written out.
 */
#include "ScenePicture.h"

#include "shared/ShownFrame.h"

#include <glcontext/HostWindow.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr int kFieldOfView = 45;

// The box around every corner of every object of the scene's flat list; the model's objects hold
// their corners in world coordinates.
bool sceneBox(world& scene, double lo[3], double hi[3])
{
    // Starting from the opposite extremes, the first finite corner replaces both bounds. Without
    // one they stay inverted, so the caller may use them only if the result is true.
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::numeric_limits<double>::max();
        hi[i] = std::numeric_limits<double>::lowest();
    }
    bool any = false;
    for (int i = 0; i < scene.flatObjects().count; ++i) {
        AdvancedObject* o = scene.flatObjects().getUnitAt(i);
        if (o == nullptr || !o->isVisible())
            continue;
        for (int b = 0; b < o->count; ++b) {
            poly3d* body = o->getUnitAt(b);
            for (int v = 0; body != nullptr && v < body->vertexPool.count; ++v) {
                const vertex* p = body->vertexPool.getUnitAt(v);
                const double c[3] = {p->x, p->y, p->z};
                // A NaN or infinite coordinate would spoil the centre and the radius, so the whole
                // corner is left out.
                if (!std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2]))
                    continue;
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], c[k]);
                    hi[k] = std::max(hi[k], c[k]);
                }
                any = true;
            }
        }
    }
    return any;
}

} // namespace

void writeSideView(const HostWindow& window, const std::string& out)
{
    if (orbscene == nullptr || orbscene->sceneRoot == nullptr)
        throw std::runtime_error("there is no scene to draw");
    GInterface& g = *orbscene;
    g.systemStoreEntityTree();
    double lo[3], hi[3];
    double centre[3] = {0.0, 0.0, 0.0};
    double radius = 1.0;
    if (sceneBox(*g.sceneRoot, lo, hi)) {
        double d2 = 0.0;
        for (int i = 0; i < 3; ++i) {
            centre[i] = (lo[i] + hi[i]) / 2.0;
            d2 += (hi[i] - lo[i]) * (hi[i] - lo[i]);
        }
        // Half the diagonal: a 6 x 8 x 0 box has diagonal 10 and radius 5. The floor keeps a
        // single point from giving zero.
        radius = std::max(std::sqrt(d2) / 2.0, 1e-3);
    }
    const double pi = std::acos(-1.0);
    // A sphere of this radius just fits the view angle at radius / sin(22.5 degrees); 1.15 adds a
    // margin. Radius 10 gives 30.05 against 21, so the first term is taken; below a radius of
    // about 1 the second wins.
    const double distance = std::max(1.15 * radius / std::sin(kFieldOfView / 2.0 * pi / 180.0), 1.0 + 2.0 * radius);
    if (g.currentDisplay == nullptr && g.displayCreate() != 0)
        throw std::runtime_error("no viewport can be made");
    if (g.currentVisual == nullptr && g.visualCreate() != 0)
        throw std::runtime_error("no camera can be made");
    g.visualSetDisplay();
    // Radius 10 gives ceil(30.05 + 40) = 71. The cap keeps the cast to int in range.
    const int farPlane = static_cast<int>(std::min(1e9, std::ceil(distance + 4.0 * radius)));
    g.currentDisplay->InitDisplay(0, 0, window.width(), window.height(), kFieldOfView, farPlane);
    visual& camera = *g.currentVisual;
    // From the front of the section (-y), x to the right, z up.
    for (AdvancedVektor* axis : {&camera.xAxis, &camera.yAxis, &camera.zAxis})
        axis->start->moveto(centre[0], centre[1], centre[2]);
    camera.xAxis.end->moveto(centre[0] - 1.0, centre[1], centre[2]);
    camera.yAxis.end->moveto(centre[0], centre[1], centre[2] - 1.0);
    camera.zAxis.end->moveto(centre[0], centre[1] - distance, centre[2]);
    g.currentDisplay->draw2d();
    g.currentDisplay->draw3d();
    g.visualRenderFrame();
    g.systemSwapBuffers();
    writeShownFrame(window, out);
}
