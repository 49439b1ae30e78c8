#pragma once

#include <modelcore/SpeakerGroup.h>

class NormalVerticalSplDist;

#include <libxml/tree.h>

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
    // The lowest cabinet's bottom face against the group's frame, degrees.
    virtual double getLowerCabBottomFaceAngle();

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
    // What every array's init makes when it lacks it: the tilt frame, the polar pattern and both
    // vertical SPL planes hanging in it, and the coverage marker; normalVertical stands in for
    // the normal plane when given (tests record through it).
    void createTiltFrameParts(NormalVerticalSplDist* normalVertical = nullptr);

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
