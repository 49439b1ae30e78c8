/*
 * Tests a line segment between two world points against the venue's ear planes and packs the
 * outcome into a Hit. verticalProbe builds its segment in a frame's own coordinates and hands it
 * to segment, which names the struck area through areaOf. With a scene present, the probes share
 * the scene root's collision point, so results should be read from the returned Hit, not from that
 * point later.
 */
#include "SceneProbe.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <orbscene/CollisionPoint.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/GInterface.h>
#include <orbscene/object.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/world.h>

#include <vector>

namespace scene_probe {

Hit segment(double x0, double y0, double z0, double x1, double y1, double z1)
{
    // Without a scene (a group tested on its own) a private point does the same test.
    CollisionPoint local;
    CollisionPoint* cp = &local;
    if (orbscene != nullptr && orbscene->sceneRoot != nullptr)
        cp = &orbscene->sceneRoot->collisionPoint;
    std::vector<poly2d*> none;
    std::vector<poly2d*>& faces = venue != nullptr ? venue->earPlanes : none;

    Hit hit;
    cp->StartPoint(x0, y0, z0);
    hit.result = cp->Collision(x1, y1, z1, faces);
    // Results other than 0 and 1 leave point, distance and area as Hit constructs them.
    if (hit.result == 0 || hit.result == 1) {
        hit.x = cp->hitPoint.x;
        hit.y = cp->hitPoint.y;
        hit.z = cp->hitPoint.z;
        hit.distance = cp->distanceToIntersect();
        hit.area = areaOf(cp->hitFace);
    }
    return hit;
}

Hit verticalProbe(CoordSystem& frame, double distance)
{
    // Both ends are points of the frame, so a tilted frame tilts the probe along with it.
    double ux = distance, uy = 0.0, uz = 4000.0;
    double lx = distance, ly = 0.0, lz = -4000.0;
    frame.transPointToWorld(&ux, &uy, &uz);
    frame.transPointToWorld(&lx, &ly, &lz);
    return segment(ux, uy, uz, lx, ly, lz);
}

AudienceArea* areaOf(poly2d* face)
{
    // The area sits three parents above the face; dynamic_cast turns a null or differently typed
    // ancestor into nullptr.
    if (face == nullptr || face->parent == nullptr || face->parent->parent == nullptr)
        return nullptr;
    return dynamic_cast<AudienceArea*>(face->parent->parent->parent);
}

bool speakerHighlighting()
{
    return venue != nullptr && venue->speakers != nullptr && venue->speakers->getHighlighting();
}

} // namespace scene_probe
