#pragma once

#include <modelcore/AutoSplay.h>
#include <modelcore/SpeakerArray.h>

#include <rigstatics/MechCalc.h>

#include <libxml/tree.h>

#include <complex>
#include <limits>
#include <string>
#include <utility>
#include <vector>

class ArrayPatchConf;
class FamilyCabinet;
struct CabinetType;

// One flown-array type of the family as a row of values: its names, cabinet counts, splay design,
// rigging chain and project-file order. Each named array class holds its row as `typeValues`,
// written with designated initialisers; a flag left out is false.
struct FlownArrayType {
    // The factory key, the project file's "Type" and the name in load errors.
    const char* className;
    // The group's caption after init.
    const char* initialName;
    // The patch-configuration class that init creates.
    const char* patchConfClass;
    // The type's cabinet, for the coverage test's table.
    const CabinetType* cabinet;
    int minCabinetsNo;
    int maxCabinetsNo;
    int initialCabinetsNo;
    // The three coverage-start values of 2D projects at construction.
    double initialCovStartBk;
    autosplay::SplayDesignType design;
    // Whether the automatic design puts every cabinet straight before its sweep.
    bool straightensBeforeSearch = false;
    // Whether a duplicate repeats each copy after the link it makes.
    bool recopiesAfterLinking = false;
    // Whether setCabinetsNo highlights only the collection's selected group.
    bool highlightsOnlyWhenSelected = false;
    // Whether loading applies the shared group attributes before the type's own.
    bool sharedAttributesFirst = false;
    // The word of the load error for a second configuration link: "all ready", or "already" in
    // the texts of the types that spell it so.
    const char* linkedWording = "all ready";

    // The rigging of a type hung from a plain grid without lifting bar: the grid element by grid
    // position ('f' front, anything else rear) and the cabinet element.
    struct GridRigging {
        TElemName frontGrid;
        TElemName rearGrid;
        TElemName cabinet;
        // Metres behind the front pick point of the rear one (the centre-of-gravity correction).
        double rearGridDistance;
        // The top cabinet's angle in the chain sent to the calculator.
        double topCabinetAngle = 0.0;
        // Whether a lifting bar at the rear also sets the rear-grid correction (paired types).
        bool rearBarShiftsCog = false;
    } rigging;

    // The grid hardware as one rectangle of the tilt frame, from xFront back to xRear at
    // +-halfWidth and height zTop; both x move by rearShift when the grid hangs from 'r'.
    struct GridOutline {
        double xFront;
        double xRear;
        double halfWidth;
        double zTop;
        double rearShift;
    } outline;
};

// The outlines of the family's grids, one per grid hardware whichever arrays hang from it.
namespace flown_grid {
inline constexpr FlownArrayType::GridOutline q4n{0.1565, -1.054, 0.718, 0.1845, 0.2311};
inline constexpr FlownArrayType::GridOutline q4nc{0.14996, -0.80304, 0.546, 0.10402, 0.25};
inline constexpr FlownArrayType::GridOutline q4nm{0.15, -0.6, 0.345, 0.0835, 0.185};
} // namespace flown_grid

// A flown line array of one cabinet type of the family: its cabinet list and placement, the
// automatic splay design, the rigging chain it sends to the mechanics calculator, copies, boxes
// and its project-file element. Lengths in metres, angles in degrees; a complex number is a point
// (x forward, z up) of the array's own frame.
class FlownSpeakerArray : public SpeakerArray {
public:
    // The group's patch configuration; the venue's PatchConfs owns it. Null until init or
    // loadFromXml links one (and for good when the configuration class is not registered).
    ArrayPatchConf* ownPatchConf = nullptr;
    // One per cabinet, rebuilt by positionCabinets: the front edge, from the cabinet's top front
    // rigging point to the next cabinet's; the drop to its reference point along that edge; the
    // depth of the reference point behind the front face.
    std::vector<std::complex<double>> frontVectors;
    std::vector<std::complex<double>> dropVectors;
    std::vector<std::complex<double>> depthVectors;

    // Removes the own configuration from the venue's PatchConfs (which deletes it).
    ~FlownSpeakerArray() override;
    FlownSpeakerArray(const FlownSpeakerArray&) = delete;
    FlownSpeakerArray& operator=(const FlownSpeakerArray&) = delete;

    const FlownArrayType& arrayType() const { return type; }

    std::string getClassType() override { return type.className; }
    // Name, tilt frame, polar pattern, vertical SPL planes, coverage marker, own configuration
    // (unless one is linked), the type's initial cabinets at (0, 2, 12) in automatic design.
    void init() override;
    // Design values of another element of this class: heights, 2D coverage starts, cabinet count;
    // the shared attributes; then an automatic design.
    void copyFromXmlNode(xmlNode* node) override;
    void copyInputLevelFrom(SpeakerGroup* master) override;
    // Mirrored: the rotation is negated; y is not copied.
    void copyGeometryFrom(SpeakerGroup* master) override;
    void copyPatchConfFrom(SpeakerGroup* master) override;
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
    // The plain-grid chain of the type; never throws.
    void calculateSaftyLavel() override;
    // Minus the sum of the splay angles of cabinets 0 to i.
    double modAngle(int i) override;
    // Whether the indexes idx make cabinet `last` aim at or below (xr, zr) of the tilt frame.
    bool coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr) override;
    void positionCabinets() override;
    // The same box as getSpkBoundaries in the array's own frame; untouched with no cabinet.
    virtual void getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                       double& zMax);

    // The cabinet list: one cabinet more or less at the bottom.
    void addCabinet();
    void removeCabinet();
    // Within the type's range; any other count, or the current one, changes and fires nothing.
    void setCabinetsNo(int n) override;
    // The type's range; a mixed array's main run.
    std::pair<int, int> mainRunRange() const override { return {type.minCabinetsNo, type.maxCabinetsNo}; }
    // The most cabinets, of every run, that the rigging the array hangs from is rated for (none
    // but the type's own range by default); a geometry copy from a larger master takes no more.
    virtual int riggingCabinetLimit() const { return std::numeric_limits<int>::max(); }
    // The vector builders of positionCabinets; each list is resized to the cabinet count.
    virtual void modVect();
    virtual void tmyVect();
    virtual void tmxVect();
    // Placement point of cabinet i: front vectors 0 to i-1 + drop vector i + depth vector i.
    std::complex<double> mcVect(int i);

    // Initialises `copy` (an array of the same class) from this one (input level, geometry, patch
    // configuration), links the two as asked (a patch link only with a geometry link), names it
    // "<name> copy" and moves it 2 m further in y.
    virtual void makeDuplicate(FlownSpeakerArray* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf);
    void duplicateInto(SpeakerGroup* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf) override
    {
        makeDuplicate(sameClass(copy), linkInputLevel, linkGeometry, linkPatchConf);
    }

protected:
    explicit FlownSpeakerArray(const FlownArrayType& type);

    // A new cabinet of the type, not yet attached.
    virtual FamilyCabinet* newCabinet() = 0;
    // Runs last in init; newPatchConf tells whether init created the configuration.
    virtual void initDone(bool newPatchConf) { (void)newPatchConf; }
    // Init's cabinets: the type's initial count, cabinets removed from and added at the bottom.
    virtual void makeInitialCabinets();

    // Patch configuration. bindPatchConf links a configuration of the venue to this array (group
    // pointer, own pointer, its lists); releasePatchConf removes the own one from the venue (the
    // base destructor does it for whatever is still linked).
    virtual void bindPatchConf(ArrayPatchConf* conf);
    virtual void releasePatchConf();
    // crateAndConnectAmps and reloadDefaultConf on the own configuration.
    void rebuildPatchConf();
    // Every cabinet's index field = its position.
    void renumberCabinets();

    // The rigging hardware's four corners in the tilt frame for the world box, and for the local
    // box (the same by default); false for codes without hardware.
    virtual bool riggingHardwareCorners(double x[4], double y[4], double z[4]) const;
    virtual bool localRiggingHardwareCorners(double x[4], double y[4], double z[4]) const;
    // The corners of a Q4NC-type grid by grid position, lifting bar and bar position.
    bool liftingBarGridCorners(double x[4], double y[4], double z[4]) const;
    // The chain of a Q4NC-type grid with its lifting bar (MechCalcE for codes the calculator can
    // not take, before any call) and one `cabinetKind` element per cabinet, sent and stored.
    void calculateLiftingBarGridSafety(TElemName cabinetKind);

    // The element between "ManualDesign" and "CabinetsNo": "GridPosition" by default.
    virtual void writeRiggingAttributes(xmlNode* node);
    // The five rigging attributes of a Q4NC-type grid, for the types that write them all.
    void writeLiftingBarGridAttributes(xmlNode* node);
    // After "CabinetsNo": "DownCabinetsNo" 0 and "AutoAttenuation" true by default, as the plain
    // grid types always write them.
    virtual void writeAfterCabinetsNo(xmlNode* node);
    // Attributes of "PatchConfLinks" after "PatchConfIndex"; none by default.
    virtual void writeLinkAttributes(xmlNode* link) { (void)link; }
    // The rigging codes of an element: "GridPosition" alone by default, front when it is missing;
    // a code other than front or rear fails the load.
    virtual void loadRiggingAttributes(xmlNode* node);
    // Loading hooks: just before "CabinetsNo" is applied; after "Tilt" and before the shared
    // attributes (when they come last).
    virtual void readBeforeCabinetsNo(xmlNode* node) { (void)node; }
    // Just after "CabinetsNo" is applied.
    virtual void readAfterCabinetsNo(xmlNode* node) { (void)node; }
    virtual void readAfterTilt(xmlNode* node) { (void)node; }
    // The loaded configuration `conf` (of the type's class) named by the "PatchConfLinks" element
    // `link`: refused when it serves another array, else bound.
    virtual void linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index);
    // copyFromXmlNode's hook after "CabinetsNo".
    virtual void copyAfterCabinetsNo(xmlNode* node) { (void)node; }

    // Throws ProjectLoadE naming the class and the attribute.
    [[noreturn]] void refuse(const std::string& attribute, const std::string& why) const;
    // The other group when it is an array of this class, else null.
    FlownSpeakerArray* sameClass(SpeakerGroup* group) const;

    const FlownArrayType& type;

private:
    // The own configuration of this type, typed; null for any other configuration.
    ArrayPatchConf* ownTypeOf(PatchConf* conf) const;
    // The element's design values, each group of them in its own guard.
    void copyDesignValues(xmlNode* node);
    double heightProp(xmlNode* node, const char* attribute) const;
};
