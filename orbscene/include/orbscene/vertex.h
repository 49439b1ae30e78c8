#pragma once

#include <orbscene/BasicUnit.h>

#include <libxml/tree.h>

class poly3d;
class vektor;

// A point in the scene; also a vertex of a polygon body's pool and a face's corner record.
class vertex : public BasicUnit<double, poly3d, void> {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double textureX = 0.0;
    double textureY = 0.0;
    bool highlight = false;

    vertex() = default;
    vertex(double x, double y, double z);
    // Position and texture coordinates of v; a fresh unit part, not highlighted.
    explicit vertex(vertex* v);
    vertex(const vertex&) = default;
    vertex& operator=(const vertex&) = default;

    vertex operator+(vertex& v);
    vertex operator+=(vertex& v);

    void moveto(double x, double y, double z);
    void move(double dx, double dy, double dz);
    void ParallelMove(vektor* dir, double d);
    void arbRotate(double angle, vektor* axis);
    // The same turn with the angle's cosine and sine already taken (one pair for many vertices).
    void arbRotate(double cosine, double sine, vektor* axis);
    void setHighlight(bool on) { highlight = on; }
    bool getHighlight() const { return highlight; }
    void WriteOut();

    // Entity-tree XML element "vertex" of a body's pool; defined with the rest of that format.
    xmlNode* createXmlNode();
    int loadFromXml(xmlNode* node);
};
