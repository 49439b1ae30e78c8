#pragma once

#include <modelcore/SpeakerArray.h>

#include <libxml/tree.h>

#include <complex>
#include <string>
#include <vector>

class Q4NCArrayPatchConf;
class Q4NCCabinet;
class AudienceArea;

// A flown array of 1 to 16 Q4NC cabinets hanging from a flying grid, optionally through a
// lifting bar; the fullest of the family's plain flown arrays. Lengths in metres, angles in
// degrees; a complex number is a point (x forward, z up) of the array's own frame.
class Q4NCSpeakerArray : public SpeakerArray {
public:
    // "Q4NCSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The cabinet count a fresh array gets, and the range setCabinetsNo accepts.
    static constexpr int initialCabinetsNo = 12;
    static constexpr int minCabinetsNo = 1;
    static constexpr int maxCabinetsNo = 16;

    // The group's patch configuration, typed; the venue's PatchConfs owns it. Null until init or
    // loadFromXml links one (and for good when the configuration class is not registered).
    Q4NCArrayPatchConf* ownPatchConf = nullptr;
    // One per cabinet, rebuilt by positionCabinets: the front edge, from the cabinet's top front
    // rigging point to the next cabinet's; the drop to its reference point along that edge; the
    // depth of the reference point behind the front face.
    std::vector<std::complex<double>> frontVectors;
    std::vector<std::complex<double>> dropVectors;
    std::vector<std::complex<double>> depthVectors;

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCSpeakerArray();
    // Removes the own configuration from the venue's PatchConfs (which deletes it).
    ~Q4NCSpeakerArray() override;
    Q4NCSpeakerArray(const Q4NCSpeakerArray&) = delete;
    Q4NCSpeakerArray& operator=(const Q4NCSpeakerArray&) = delete;

    std::string getClassType() override { return classType; }
    // Name, tilt frame, polar pattern, vertical SPL planes, coverage marker, own configuration
    // (unless one is linked), 12 cabinets at (0, 2, 12) in automatic design.
    void init() override;
    // Design values of another element of this class: heights, 2D coverage starts, cabinet count;
    // then the shared attributes and an automatic design.
    void copyFromXmlNode(xmlNode* node) override;
    void copyInputLevelFrom(SpeakerGroup* master) override;
    // Mirrored: the rotation is negated; y is not copied.
    void copyGeometryFrom(SpeakerGroup* master) override;
    void copyPatchConfFrom(SpeakerGroup* master) override;
    void highlight() override;
    void unhighlight() override;
    // World box with the rigging hardware: min x, max x, min y, max y, min z, max z.
    void getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                          double& zMax) override;
    xmlNode* createXmlNode() override;
    // Throws ProjectLoadE for a foreign element, a second configuration link, and any index or
    // code that names nothing of this array or its venue.
    void loadFromXml(xmlNode* node) override;

    // Automatic design: aims the top cabinet at the coverage stop, then opens the splay angles
    // from the bottom up until the bottom cabinet aims at or below 2 m beyond the coverage start.
    void autocalculateSplayAngles() override;
    // Describes the rigging chain to the mechanics calculator and stores its results; MechCalcE
    // for a grid or lifting-bar code the calculator can not take.
    void calculateSaftyLavel() override;
    // Minus the sum of the splay angles of cabinets 0 to i.
    double modAngle(int i) override;
    // Whether the indexes idx make cabinet `last` aim at or below (xr, zr) of the tilt frame.
    bool coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr) override;
    void positionCabinets() override;
    // World height of the bottom cabinet's lower front corner, to the millimetre.
    double getBottomZ() override;
    // The same box as getSpkBoundaries in the array's own frame; untouched with no cabinet.
    virtual void getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                       double& zMax);

    // The cabinet list.
    void addCabinet();
    void removeCabinet();
    // 1 to 16; any other count, or the current one, changes and fires nothing.
    void setCabinetsNo(int n);
    // The vector builders of positionCabinets; each list is resized to the cabinet count.
    void modVect();
    void tmyVect();
    void tmxVect();
    // Placement point of cabinet i: front vectors 0 to i-1 + drop vector i + depth vector i.
    std::complex<double> mcVect(int i);

    // Not virtual, hiding the group's: the selected cabinet, highlighting, and the own configuration
    // selected in the venue's list (without the group's patch-view refreshes).
    void selectThis();
    void unselectThis();

    // Initialises `copy` from this array (input level, geometry, patch configuration), links the
    // two as asked (a patch link only with a geometry link), names it "<name> copy" and moves it
    // 2 m further in y.
    void makeDuplicate(Q4NCSpeakerArray* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf);

    // Rigging codes. The setters store the value unchecked and refresh geometry and rigging
    // views; codes the calculator can not take fail in calculateSaftyLavel.
    void setGridType(char c);
    char getGridType() const { return gridType; }
    void setUsingLiftingBar(bool b);
    bool getUsingLiftingBar() const { return usingLiftingBar; }
    void setLiftingBarPosition(char c);
    char getLiftingBarPosition() const { return liftingBarPosition; }
    void setLiftingBarPickPointsNo(int n);
    int getLiftingBarPickPointsNo() const { return liftingBarPickPointsNo; }
    int getNearestHole() const { return nearestHole; }

    // The codes a project file may bring for this type (what calculateSaftyLavel can describe).
    static const RiggingCodeSet& riggingCodes();

private:
    Q4NCCabinet* q4ncCabinetAt(int i) const;
    // The rigging hardware's four corners in the tilt frame; false for codes without hardware.
    bool riggingHardwareCorners(double x[4], double y[4], double z[4]) const;
    // Every cabinet's index field = its position.
    void renumberCabinets();
    // Links a configuration of the venue to this array (group pointer, own pointer, its lists).
    void bindPatchConf(PatchConf* conf);
    void rebuildPatchConf();
};
