#pragma once
// What speaker groups and cabinets ask of the scene: segments tested against the venue's
// audience faces with the scene's shared collision point, and whether the selected group is
// shown highlighted.

class AudienceArea;
class CoordSystem;
class poly2d;

namespace scene_probe {

// The outcome of one segment test: the collision result (0 a face met inside its outline, 1 only
// a face's plane, 2 nothing), the world point met, the distance to it from the segment's start
// and the audience area owning the face met (null for result 2 or a face no area owns).
struct Hit {
    int result = 2;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double distance = 0.0;
    AudienceArea* area = nullptr;
};

// From (x0, y0, z0) towards (x1, y1, z1), world coordinates.
Hit segment(double x0, double y0, double z0, double x1, double y1, double z1);
// The vertical line at `distance` along the frame's x axis, from 4000 above to 4000 below.
Hit verticalProbe(CoordSystem& frame, double distance);
// The audience area three levels above a face (face, body, object, area); null when none.
AudienceArea* areaOf(poly2d* face);
bool speakerHighlighting();

} // namespace scene_probe
