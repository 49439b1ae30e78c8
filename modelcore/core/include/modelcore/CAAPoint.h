#pragma once

#include <orbscene/vertex.h>

#include <libxml/tree.h>

#include <string>

class ComplexAudArea;

// A corner of a polygonal audience area; its area is reached through corner -> body -> object -> area.
// It adds no data to the vertex, so the body's pool may delete it as a vertex.
class CAAPoint : public vertex {
public:
    static const std::string xmlName;

    CAAPoint();

    double getX();
    double getY();
    double getZ();
    void setX(double v);
    void setY(double v);
    void setZ(double v);
    void highlight();
    void unhighlight();
    void selectThis();
    void unselectThis();

    xmlNode* createXmlNode();
    void loadFromXml(xmlNode* node);

private:
    // The polygon this corner belongs to; null while the corner is in no area's body.
    ComplexAudArea* area();
    void moved();
};
