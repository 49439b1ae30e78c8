#pragma once

#include <orbscene/Entity.h>

#include <libxml/tree.h>

class CoordSystem;
class SpeakerArray;

// The horizontal and vertical polar pattern of one flown array, measured in the array's tilt
// frame. Holds no graph data until the graph renderer and the acoustic engine join it.
class PolarPattern : public Entity {
public:
    // The array measured; not owned.
    SpeakerArray* spkArray = nullptr;
    // The array's tilt frame; not owned.
    CoordSystem* frame = nullptr;
    bool autoCalculateDistance = false;
    // Angle about the frame's y axis, degrees.
    double theta = 0.0;

    PolarPattern(SpeakerArray* array, CoordSystem* frame);
    ~PolarPattern() override = default;

    void init();
    bool getAutoCalculateDistance() const { return autoCalculateDistance; }
    void calcDistToNearestPlan();
    bool hasData() const;
    void setX(double x);
    void setZ(double z);
    void setTheta(double degrees);
    void refreshGraphs();
    void storeGraphInMemory(int m);
    void clearMemory(int m);
    // The "PolarPattern" element inside its group's element; its graphs add their own children.
    xmlNode* createXmlNode();
    // Throws ProjectLoadE for an element that is not a "PolarPattern".
    void loadFromXml(xmlNode* node);
};
