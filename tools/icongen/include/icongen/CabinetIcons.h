#pragma once

#include <array>
#include <filesystem>
#include <string>

class AdvancedObject;

namespace icongen {

// The outer shape of one cabinet type and where it sits in the cabinet's own frame.
//
// The frame is the cabinet entity's: origin at the acoustic reference point, x forward (the
// aiming ray), y to the cabinet's left, z up. The front face lies refDepth ahead of the origin;
// its top edge carries the top front rigging point, the point a splayed cabinet turns about
// against the one above, refDrop above the origin; the front face is frontStep high, so its
// bottom edge is where the next cabinet's top front rigging point hangs. Top and bottom faces
// close towards the rear by faceAngle each, which gives the rear face its smaller height.
struct CabinetShape {
    const char* type;   // "Q4NC": the file is "Q4NCIcon.xml"
    double frontStep;   // front face height, metres
    double refDepth;    // origin to front face, metres
    double refDrop;     // top front edge above the origin, metres
    double depth;       // front face to rear face, metres
    double width;       // side to side, metres
    double faceAngle;   // degrees by which top and bottom faces fall towards the rear

    double rearHeight() const;
};

// The corners of the cabinet body, numbered as the positions of the body's vertex pool that
// hold them (position 0 holds the cabinet's origin). Left and right are the cabinet's own, seen
// from behind it looking where it aims: left is +y.
enum class IconCorner {
    FrontTopLeft = 1,
    FrontTopRight = 2,
    FrontBottomRight = 3,
    FrontBottomLeft = 4,
    RearTopLeft = 5,
    RearTopRight = 6,
    RearBottomRight = 7,
    RearBottomLeft = 8,
};

// A point of the cabinet's frame, metres.
struct IconPoint {
    double x;
    double y;
    double z;
};

// One face of the body: its name, its corners in the order drawn, and its colour.
struct IconFace {
    const char* name;
    std::array<IconCorner, 4> corners;
    double r;
    double g;
    double b;
};

// Every cabinet type that hangs in an array or stands in a stack.
const std::array<CabinetShape, 7>& cabinetShapes();
// The shape of one type, or null when the type is not in the table.
const CabinetShape* findCabinetShape(const std::string& type);

// The six faces, wound clockwise as seen from outside (the scene engine's front faces).
const std::array<IconFace, 6>& iconFaces();

// Where a corner lies in the cabinet's frame, rounded to the micrometre so the files stay short.
IconPoint cornerPosition(const CabinetShape& shape, IconCorner corner);

// "<type>Icon.xml".
std::string iconFileName(const CabinetShape& shape);

// Fills an empty object with the cabinet's body: one polygon body whose vertex pool holds the
// origin and then the eight corners, and the six faces over them.
void buildCabinetIcon(const CabinetShape& shape, AdvancedObject& icon);

// Writes the icon file into folder (which must exist) and returns its path. The file is written
// beside its final name and renamed over it, so a failure leaves an older file as it was.
// Throws std::runtime_error naming the file when it cannot be written.
std::filesystem::path writeCabinetIcon(const CabinetShape& shape, const std::filesystem::path& folder);

} // namespace icongen
