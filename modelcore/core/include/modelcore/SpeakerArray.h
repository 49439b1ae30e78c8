#pragma once

#include <modelcore/SpeakerGroup.h>

class NormalVerticalSplDist;

#include <libxml/tree.h>

#include <functional>
#include <string>

// The rigging codes one array type can describe to the mechanics calculator, and the ones it
// falls back to when a project file lacks them.
struct RiggingCodeSet {
    std::string gridTypes;
    std::string gridPositions;
    std::string liftingBarPositions;
    int maxLiftingBarPickPoints = 2;
    char defaultGridType = 'n';
    char defaultGridPosition = 'f';
    bool defaultUsingLiftingBar = false;
    char defaultLiftingBarPosition = 'r';
    int defaultLiftingBarPickPointsNo = 1;
};

// A flown array or ground stack hung from or standing on rigging: the flying grid and lifting
// bar that the rigging calculation reads, the loads it leaves behind, the group's shared
// project-file element, the aiming at the coverage stop and the polar pattern's place. The base
// of every array and stack type; still abstract.
class SpeakerArray : public SpeakerGroup {
public:
    // Flying-grid code and the pick point on the grid; the codes belong to the array types.
    char gridType = 'n';
    char gridPosition = 'f';
    bool usingLiftingBar = false;
    char liftingBarPosition = 'r';
    // 1 or 2.
    int liftingBarPickPointsNo = 1;
    // The 1-based lifting-bar hole of the last calculation, -1 when none.
    int nearestHole = 0;
    // Results of the last rigging calculation: loads in kgf and their safety factors.
    float cabFrontLinksVal = 0.0f;
    float cabFrontLinksSF = 0.0f;
    float cabRearLinksVal = 0.0f;
    float cabRearLinksSF = 0.0f;
    float gridFrontPickPointVal = 0.0f;
    float gridFrontPickPointSF = 0.0f;
    float gridRearPickPointVal = 0.0f;
    float gridRearPickPointSF = 0.0f;

    SpeakerArray() = default;
    ~SpeakerArray() override = default;

    // The shared "SpeakerGroup" element; the array types add their own attributes and children.
    xmlNode* createXmlNode() override;
    void loadFromXml(xmlNode* node) override;
    void updateCenter() override;
    void aimArray() override;
    // Every cabinet shown as part of the highlighted group, the selected one also as itself.
    void highlight() override;
    void unhighlight() override;
    // World height of the bottom cabinet's bottom front corner, to the millimetre; the group's top
    // without cabinets.
    double getBottomZ() override;
    // The lowest cabinet's bottom face against the group's frame, degrees.
    virtual double getLowerCabBottomFaceAngle();

    SpeakerArray* asSpeakerArray() override { return this; }
    const SpeakerArray* asSpeakerArray() const override { return this; }
    // A standing group's safety, which the ground stacks answer: the newtons pushing it sideways at
    // its top, and the region its centre of gravity must stay over as shown and as judged. A flown
    // array has no force (its setter changes nothing) and leaves a region as it was given.
    virtual int getHorizontalForce() const { return 0; }
    virtual void setHorizontalForce(int newtons) { (void)newtons; }
    virtual void getHorizontalSafetyRegion(double& front, double& rear)
    {
        (void)front;
        (void)rear;
    }
    virtual void getJudgedSafetyRegion(double& front, double& rear)
    {
        (void)front;
        (void)rear;
    }

    // Not virtual: the array types declare their own over the same fields.
    void setGridType(char c);
    char getGridType() const { return gridType; }
    void setGridPosition(char c);
    char getGridPosition() const { return gridPosition; }
    float getCabFrontLinksVal() const { return cabFrontLinksVal; }
    float getCabFrontLinksSF() const { return cabFrontLinksSF; }
    float getCabRearLinksVal() const { return cabRearLinksVal; }
    float getCabRearLinksSF() const { return cabRearLinksSF; }
    float getGridFrontPickPointVal() const { return gridFrontPickPointVal; }
    float getGridFrontPickPointSF() const { return gridFrontPickPointSF; }
    float getGridRearPickPointVal() const { return gridRearPickPointVal; }
    float getGridRearPickPointSF() const { return gridRearPickPointSF; }

    // Reads "GridType", "GridPosition", "UseingLiftingBar", "LiftingBarPosition" and
    // "LiftingBarPickPointsNo" together: when any is missing or unreadable all five take the
    // set's defaults; a code the set does not accept throws ProjectLoadE naming the element and
    // the attribute, so that no file brings a code the mechanics calculator can not take.
    void loadRiggingCodes(xmlNode* node, const RiggingCodeSet& accepted);

protected:
    // The lowest cabinet's bottom face against the group's frame less `offset`, degrees, as the stacks
    // and mixed arrays take it (their degrees are c * 180 / pi, the base's c * (180 / pi): the two
    // differ in the last digit the print-outs show, so they stay apart); NaN without cabinets.
    double bottomFaceAngleLess(double offset);
    // The four corners of the rigging hardware (grid, lifting bar) in the tilt frame.
    struct RiggingCorners {
        double x[4];
        double y[4];
        double z[4];
    };
    // The corners as the group stands; false where its codes have no hardware.
    using RiggingCornersOf = std::function<bool(RiggingCorners&)>;

    // The world box of the cabinets and the hardware: six zeros without cabinets or tilt frame.
    void worldBox(const RiggingCornersOf& hardware, double& xMin, double& xMax, double& yMin, double& yMax,
                  double& zMin, double& zMax);
    // The same box in the group's own frame; nothing is written without cabinets or tilt frame.
    void localBox(const RiggingCornersOf& hardware, double& xMin, double& xMax, double& yMin, double& yMax,
                  double& zMin, double& zMax);

    // Returns when `accepted` holds the code `c` (never '\0'); otherwise throws UserInputE naming the
    // class, the codes it takes and the one given, for the rigging setters that check their codes.
    static void refuseRiggingCode(const char* className, const char* accepted, char c, const char* what);
    // Refreshes the geometry and the rigging views after a rigging setter.
    void riggingChanged();
    // After a new cabinet count (placed, with its configuration rebuilt): the automatic design when
    // it is on, the splay list refreshed, and highlighted while the venue highlights, only as the
    // venue's selected group when `onlyWhenSelected`.
    void designAfterCount(bool onlyWhenSelected);

    // What a geometry copy takes of `other` beside its place and counts: the coverage start and stop,
    // the heights and, in a 2D venue, the coverage-start backups.
    void copyCoverageAndHeightsFrom(SpeakerGroup& other);
    // Every cabinet at the splay row of `other`'s cabinet in its place.
    void copySplayIndexesFrom(SpeakerGroup& other);
    // A duplicate `copy` (of this group's class) takes this group's input level, geometry and patch
    // configuration; then it is linked as asked (a patch link only with a geometry link), each copy
    // made again after its link where `recopiesAfterLinking`; named "<name> copy" and moved 2 m
    // further in y.
    void initDuplicate(SpeakerGroup* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf,
                       bool recopiesAfterLinking);

    // What every array's init makes when it lacks it: the tilt frame, the polar pattern and both
    // vertical SPL planes hanging in it, and the coverage marker; normalVertical stands in for
    // the normal plane when given (tests record through it).
    void createTiltFrameParts(NormalVerticalSplDist* normalVertical = nullptr);
    // The first steps of every array's and stack's init: the caption and the tilt frame's parts.
    void beginInit(const char* initialName);
    // The steps of init once the cabinets stand and the configuration is built: the second cabinet
    // selected (the only one when alone), the geometry and the coverage points worked out, and the
    // group put at (0, 2, z).
    void placeAfterInit(double z);

    // While the cabinets are placed one by one, updateCenter reads again only the cabinet placed
    // last and takes the others' places (x, z, theta in the tilt frame) as it read them before.
    class PlacementScope {
    public:
        explicit PlacementScope(SpeakerArray& array) : array(array) { array.places.clear(); }
        ~PlacementScope()
        {
            array.places.clear();
            array.movedCabinet = -1;
        }
        PlacementScope(const PlacementScope&) = delete;
        PlacementScope& operator=(const PlacementScope&) = delete;
        // Cabinet i has been placed; none has been read yet when i is 0.
        void placed(int i) { array.movedCabinet = i; }

    private:
        SpeakerArray& array;
    };

private:
    struct CabinetPlace {
        double x;
        double z;
        double theta;
    };
    std::vector<CabinetPlace> places;
    int movedCabinet = -1;
};
