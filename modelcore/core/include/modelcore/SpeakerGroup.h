#pragma once

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

class AdvancedObject;
class AnimatedVerticalSplDist;
class AudienceArea;
class Cabinet;
class NormalVerticalSplDist;
class PatchConf;
class PolarPattern;
class poly2d;
class poly3d;
class SpeakerArray;
class vertex;

// One flown array or ground stack of the venue: its cabinets, its place in the scene (origin at
// its top point, rotation about the vertical, tilt through a tilt frame), its coverage points on
// the audience and the read-outs of its last rigging calculation. The abstract base of every
// array and stack type. Lengths in metres, angles in degrees.
class SpeakerGroup : public Entity {
public:
    // In hanging order, index 0 the top cabinet; the entity tree owns them, this only lists them.
    std::vector<Cabinet*> cabinets;
    // Created by the concrete class's init; owned through the tilt frame.
    PolarPattern* polarPattern = nullptr;
    NormalVerticalSplDist* normalVerticalSplDist = nullptr;
    AnimatedVerticalSplDist* animatedVerticalSplDist = nullptr;
    // The group's patch configuration; owned by the venue's PatchConfs.
    PatchConf* patchConf = nullptr;
    // The sub-entity that carries the tilt; created by init.
    Entity* tiltFrame = nullptr;

    // Horizontal distances from the origin along the group's aiming (x) axis.
    double covStart = 0.0;
    double covStop = 0.0;

    // Where the vertical line at the coverage start met the audience (world coordinates).
    bool covStartValid = false;
    double covStartX = 0.0;
    double covStartY = 0.0;
    double covStartZ = 0.0;
    // Met inside an audience face, not only its plane.
    bool covStartPointInPlane = false;
    AudienceArea* covStartIntFace = nullptr;

    // Where the vertical line at the coverage stop met the audience (world coordinates).
    bool covStopValid = false;
    double covStopX = 0.0;
    double covStopY = 0.0;
    double covStopZ = 0.0;
    // The hit area's getAproxHeight() and getEarHightPlaneOffset().
    double covStopAproxHeight = 0.0;
    double covStopEarHightPlaneOffset = 0.0;
    AudienceArea* covStopIntFace = nullptr;

    // Splay angles set by hand rather than by the automatic design.
    bool manualDesign = false;
    // Read-outs of the last rigging calculation, written by calculateSaftyLavel: hanging angle at
    // the lifting-bar hole (0 without a one-point lifting bar), mass in kg, safety level (1 safe,
    // 2 caution, 3 unsafe; 0 before any calculation) and the centre of gravity.
    double actualAngle = 0.0;
    float arrayMass = 0.0f;
    bool cogPositionOK = false;
    int safetyLavel = 0;
    double cogXCoord = 0.0;

    // The two vertical coverage lines: one object of the group with one body, the start and stop
    // line faces (null while not shown) and four vertices: start bottom, start top, stop bottom,
    // stop top. Created by init (createCoverageMarker).
    AdvancedObject* covMarker = nullptr;
    poly3d* covMarkerBody = nullptr;
    poly2d* covStartLine = nullptr;
    poly2d* covStopLine = nullptr;
    vertex* covMarkerVertices[4] = {nullptr, nullptr, nullptr, nullptr};

    Cabinet* selCabinet = nullptr;
    // Heights that the automatic design works between.
    double maxHeight = 0.0;
    double minHeight = 0.0;
    // The group's height is given at its top.
    bool topCoord = true;
    // The requested, then the achieved, height of the group's lowest point.
    double bottomZ = 0.0;
    bool inSPLGraphList = true;
    bool inSFRGraphList = true;
    // Further coverage starts of a 2D project; only the concrete classes set and store them.
    double covStartBk[3] = {0.0, 0.0, 0.0};
    // The coverage start the audience-area panel remembered for each plane of a 2D project when the
    // plane was switched off; NaN while none. Kept in memory only.
    double planeCovStart[3] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::quiet_NaN()};

    // "SpeakerGroup", the element name of every speaker group in the project file.
    static std::string xmlNodeName;

    SpeakerGroup() = default;
    // Leaves every link group of the venue; the entity tree frees the cabinets.
    ~SpeakerGroup() override;

    virtual std::string getClassType() = 0;
    virtual void init() = 0;
    virtual void copyFromXmlNode(xmlNode* node) = 0;
    virtual void copyInputLevelFrom(SpeakerGroup* master) = 0;
    virtual void copyGeometryFrom(SpeakerGroup* master) = 0;
    virtual void copyPatchConfFrom(SpeakerGroup* master) = 0;
    virtual void highlight() = 0;
    virtual void unhighlight() = 0;
    // World box: min x, max x, min y, max y, min z, max z.
    virtual void getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                  double& zMax) = 0;
    // The group's project-file element; SpeakerArray supplies it.
    virtual xmlNode* createXmlNode();
    virtual void loadFromXml(xmlNode* node);
    virtual void offsetBy(double dx, double dy, double dz);
    virtual void setInSPLGraphList(bool on) { inSPLGraphList = on; }
    virtual bool getInSPLGraphList() const { return inSPLGraphList; }
    virtual void setInSFRGraphList(bool on) { inSFRGraphList = on; }
    virtual bool getInSFRGraphList() const { return inSFRGraphList; }
    virtual void autoCalcualteSplayAnglesIfNecessary();
    virtual void autocalculateSplayAngles() = 0;
    virtual void calculateSaftyLavel() = 0;
    // Places the polar pattern at the centre of the cabinets.
    virtual void updateCenter() = 0;
    virtual int cabinetsSize() const { return static_cast<int>(cabinets.size()); }
    virtual int getCabinetsNo() const { return static_cast<int>(cabinets.size()); }
    virtual void recalcCovStartPoint();
    virtual void recalcCovStopPoint();
    // The angle of cabinet i's lower face relative to the top of the group, degrees.
    virtual double modAngle(int i);
    // Tilts the group so that its top cabinet points at the coverage stop.
    virtual void aimArray() = 0;
    // Whether the splay-angle indexes idx make cabinet `last` aim at or below (xr, zr).
    virtual bool coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr) = 0;
    virtual void positionCabinets() = 0;
    virtual void setTopZ(double z);
    // World height of the group's lowest point.
    virtual double getBottomZ() = 0;
    // Moves the group until its lowest point is at the requested bottom Z.
    virtual void resetBottomZ();

    // What the presenters, the drawings and the host ask of a group whichever family it is of: each
    // family answers for its own, the base for a group that lacks the feature, so that no caller tells
    // the families apart by casting.

    // How the group is rigged: hung from a flying grid (the flown arrays) or standing on a stack grid
    // on the floor (the ground stacks).
    enum class RiggingKind { flown, standing };
    virtual RiggingKind riggingKind() const { return RiggingKind::flown; }
    // The group as the base that keeps its rigging codes and loads, which every array and stack is;
    // null for a group without rigging.
    virtual SpeakerArray* asSpeakerArray() { return nullptr; }
    virtual const SpeakerArray* asSpeakerArray() const { return nullptr; }

    // The cabinet runs: the main run (every cabinet of a group of one cabinet type) and the down run
    // of a mixed group below it, at the highest indexes. A range is the lowest and highest count the
    // run's setter takes, the lowest above the highest for a run the group lacks, whose setter then
    // changes nothing.
    virtual int mainRunCabinets() const { return getCabinetsNo(); }
    virtual int downRunCabinets() const { return 0; }
    virtual std::pair<int, int> mainRunRange() const { return {1, 0}; }
    virtual std::pair<int, int> downRunRange() const { return {1, 0}; }
    virtual void setCabinetsNo(int n) { (void)n; }
    virtual void setDownCabinetsNo(int n) { (void)n; }
    // A mixed array or stack, whose down run is counted apart.
    bool hasDownRun() const
    {
        const auto [lowest, highest] = downRunRange();
        return lowest <= highest;
    }

    // How far a standing group stands above its base level (a sub-woofer under it); 0 for a flown
    // one, whose setter changes nothing.
    virtual double getSubHeight() const { return 0.0; }
    virtual void setSubHeight(double metres) { (void)metres; }

    // The families' makeDuplicate: `copy`, a new group of this class, takes this group's input
    // level, geometry and patch configuration, is linked as asked, named "<name> copy" and moved 2 m
    // further in y; a copy of another class is left alone.
    virtual void duplicateInto(SpeakerGroup* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf)
    {
        (void)copy;
        (void)linkInputLevel;
        (void)linkGeometry;
        (void)linkPatchConf;
    }
    // A new group of this class sharing this one's configuration as its second group, attached to the
    // venue's speakers and initialised; null for a type that shares none, or while this group can take
    // no partner.
    virtual SpeakerGroup* addPartner() { return nullptr; }

    // Position and orientation (world coordinates).
    double getX() const;
    double getY() const;
    double getZ() const { return getTopZ(); }
    double getTopZ() const;
    void setX(double x);
    void setY(double y);
    void setZ(double z) { setTopZ(z); }
    double getRotation();
    void setRotation(double deg);
    double getTilt();
    void setTilt(double deg);
    // The venue's origin moved by (dx, dy, dz): the design heights follow.
    void venueOriginHasChanged(double dx, double dy, double dz);

    // Names and lists.
    std::string getName() const { return name; }
    void setName(std::string n);
    Cabinet* cabinetAt(int i) const;
    Cabinet* selectedCabinet() const { return selCabinet; }
    int getSelectedCabinetIndex() const;
    void selectCabinet(int i);
    int getAcousticalSrcRefNo() const;
    void selectThis();
    void unselectThis();

    // Design and coverage.
    void setCovStart(double d);
    double getCovStart() const { return covStart; }
    void setCovStop(double d);
    double getCovStop() const { return covStop; }
    bool getCovStartPointInPlane() const { return covStartPointInPlane; }
    AudienceArea* getCovStartIntFace() const { return covStartIntFace; }
    AudienceArea* getCovStopIntFace() const { return covStopIntFace; }
    void setManualDesign(bool b);
    bool getManualDesign() const { return manualDesign; }
    void autoDesignArray();
    // Element i is cabinet i's splay-angle index; elements beyond the cabinets are ignored.
    void setAllSplayAng(std::vector<int>& indexes);
    void setMaxHeight(double d);
    double getMaxHeight() const { return maxHeight; }
    void setMinHeight(double d);
    double getMinHeight() const { return minHeight; }
    void setTopCoord(bool b);
    bool getTopCoord() const { return topCoord; }
    void setBottomZ(double z);

    // Read-outs of the last rigging calculation.
    float getArrayMass() const { return arrayMass; }
    int getSafetyLavel() const { return safetyLavel; }
    bool getCOGPositionOK() const { return cogPositionOK; }
    double getCOGXCoord() const { return cogXCoord; }
    double getActualAngle() const { return actualAngle; }

    void refresh();
    // After every change of position, orientation, splay or rigging: rays, polar pattern,
    // rigging read-outs and views.
    void geometryChanged();
    // geometryChanged after only `moved` has changed place since the last one, with the splay and
    // rigging as they were: the same views fire and the same state is left, without the work whose
    // result stands (the other cabinets' rays, the rigging read-outs).
    void cabinetMoved(Cabinet* moved);
    // While held, geometryChanged and cabinetMoved leave out the cabinets' rays: each is worked
    // out anew from its cabinet's frame as it stands, so a loader that ends in a full update lets
    // only that last one count. Let go before that update. (The rigging read-outs are still
    // worked out each time: a rigging the calculator can not take must fail where it always did.)
    class RayDeferral {
    public:
        explicit RayDeferral(SpeakerGroup& group) : group(group), was(group.raysDeferred)
        {
            group.raysDeferred = true;
        }
        ~RayDeferral() { group.raysDeferred = was; }
        RayDeferral(const RayDeferral&) = delete;
        RayDeferral& operator=(const RayDeferral&) = delete;
        void end() { group.raysDeferred = was; }

    private:
        SpeakerGroup& group;
        bool was;
    };
    // Shows the coverage lines where the coverage points were found.
    void drawCoverageSartAndStop();
    // The coverage marker for init: one object with one body and four vertices, no lines yet.
    void createCoverageMarker();

private:
    bool raysDeferred = false;
};
