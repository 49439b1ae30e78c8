#pragma once

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

class AcousticalSourceReference;
class AdvancedObject;

// One loudspeaker cabinet of a speaker group: its place and angle in the group's x-z plane, its
// splay-angle index and placement mode, its 3D icon, its aiming ray towards the audience and its
// acoustic-source references. The abstract base of every cabinet type. Lengths in metres,
// angles in degrees.
class Cabinet : public Entity {
public:
    // Placement modes: which splay-angle table the cabinet reads.
    static constexpr int NORMAL = 0;
    static constexpr int FLOWN = 1;
    static constexpr int STACKED = 2;
    static constexpr int STACKGRID = 3;
    // "Cabinet", the element name of every cabinet in the project file.
    static std::string xmlNodeName;

    // Filled by the concrete init; the references are also sub-entities of the cabinet.
    std::vector<AcousticalSourceReference*> acousticalSrcRefs;
    int splayAngleIndex = 0;
    // Position in the group, 0 the top cabinet; saved as "CabinetIndex".
    int cabinetIndex = 0;
    int placementMode = NORMAL;
    // Given by the concrete type; read by the placement code.
    double frontStep = 0.0;
    double refDepth = 0.0;
    double refDrop = 0.0;
    double fourthDim = 0.0;
    // The 3D icon, loaded by init; owned by this entity.
    AdvancedObject* icon = nullptr;
    // One body with one line face and two vertices (ray end, ray start); created by init.
    AdvancedObject* rayObject = nullptr;
    // To where the ray meets the audience; 10000 when it meets nothing.
    double rayLength = 10000.0;
    // Section attenuation mode: 'n' normal, 'u' and 'l' in the down-fill arrays.
    char mode = 'n';

    Cabinet() = default;
    Cabinet(double frontStep, double refDepth, double refDrop, double fourthDim);
    // The references go with the entity tree.
    ~Cabinet() override;

    virtual std::string getClassType() = 0;
    virtual void init() = 0;
    virtual int getSplayAngleIndex() = 0;
    virtual double getRealSplayAngle() = 0;
    virtual void setSplayAngleIndex(const int i) = 0;
    virtual void increaseSplayAngle(const int step) = 0;
    virtual double getSplayAngleVal(int i) = 0;
    virtual const char* getSplayAngleLit(int i) = 0;
    // Element "Cabinet" with "Mode"; the types add their own attributes.
    virtual xmlNode* createXmlNode();
    // Reads "Mode", 'n' when it can not; never fails.
    virtual void loadFromXml(xmlNode* node);

    // In the parent's (the group's) frame.
    double getX();
    double getZ();
    // Both at once, each as getX and getZ give it.
    void getXZ(double& x, double& z);
    void setX(double x);
    void setZ(double z);
    double getTheta();
    void setTheta(double theta);

    void selectThis();
    void unselectThis();
    // The selected cabinet: its icon's points.
    void highlight();
    void unhighlight();
    // Every cabinet of a highlighted group: its icon's faces.
    void highlightArray();
    void unhighlightArray();
    // Aims the ray along the cabinet's x axis at the audience.
    void refreshRay();
    // World coordinates of the icon's eight corners (pool vertices 1 to 8 of its first body).
    // 1, leaving the arrays untouched, when the icon has no such vertices.
    int getCornersWorldCoord(double* x, double* y, double* z);
    void calcDistanceToAudAreaPlane() {}
    void setMode(char m) { mode = m; }
    char getMode() const { return mode; }

    void setCabinetIndex(int i) { cabinetIndex = i; }
    int getCabinetIndex() const { return cabinetIndex; }
    void setPlacementMode(int m) { placementMode = m; }
    int getPlacementMode() const { return placementMode; }
    double getRayLength() const { return rayLength; }
    int getAcousticalSrcRefNo() const { return static_cast<int>(acousticalSrcRefs.size()); }

protected:
    // For init: the ray object, its start vertex at the cabinet's origin.
    void createRayObject();
    // For init: the icon object read from an entity-tree file with the scene's textures;
    // loadFromFile's result (0 when read without a problem).
    int createIcon(const std::string& file);
};
