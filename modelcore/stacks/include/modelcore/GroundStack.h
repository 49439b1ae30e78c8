#pragma once

#include <modelcore/PatchConfPair.h>
#include <modelcore/SpeakerStack.h>
#include <modelcore/StackRules.h>

#include <rigstatics/MechCalc.h>

#include <libxml/tree.h>

#include <complex>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

class ArrayPatchConf;
class FamilyCabinet;
class OneRackPatchConf;
class SectionedCabinet;
struct CabinetType;

// One ground-stack type as a row of values: its names, cabinets and counts, how it stacks, aims,
// designs its splay and judges its safety, its grid's outline and its project-file element. Each
// named stack class holds its row as `typeValues`, written with designated initialisers; a flag
// left out is false.
struct StackType {
    // The factory key, the project file's "Type" and the name in load errors.
    const char* className;
    // The group's caption after init.
    const char* initialName;
    // The patch-configuration class that init creates.
    const char* patchConfClass;
    // The main run's cabinet (every cabinet of a stack of one type).
    const CabinetType* cabinet;
    int minCabinetsNo = 1;
    int maxCabinetsNo;
    int initialCabinetsNo;
    // The run below the main run of the mixed types: its cabinet (null for a stack of one cabinet
    // type), its one count (it takes no other), the grid row its first cabinet gets, and whether
    // setting its count places the cabinets at once; else they keep their places until the next
    // placing (the automatic design's, or the one of a splay or main-run change).
    struct DownRun {
        const CabinetType* cabinet = nullptr;
        int cabinetsNo = 0;
        int firstSplayIndex = 1;
        bool placesOnCount = false;
    } downRun = {};
    // A count outside the range is brought into it rather than ignored.
    bool clampsCabinetsNo = false;

    // Construction and init.
    double initialCovStart;
    double initialCovStop;
    bool startsInManualDesign = false;
    double initialZ = 2.0;
    // init levels the tilt.
    bool levelsTiltOnInit = false;
    // init puts the top cabinet on row 0 last.
    bool resetsTopCabinetRow = false;
    // Two stacks of the type may share one (one-rack) configuration, as its first and second group.
    bool sharesPatchConf = false;
    // A new count highlights the stack only when it is the venue's selected group.
    bool highlightsOnlyWhenSelected = false;
    // Auto attenuation lowers the bottom cabinet (mode 'l') and leaves the others plain, following
    // a new bottom cabinet.
    bool attenuatesBottom = false;
    // What a configuration copy takes over beyond the shared copy: before it, and once more last.
    void (*copyPatchConfFirst)(ArrayPatchConf& to, ArrayPatchConf& from) = nullptr;
    void (*copyPatchConfLast)(ArrayPatchConf& to, ArrayPatchConf& from) = nullptr;

    // Stacking from the bottom up: the offset of a main-run and of a down-run cabinet's reference
    // point above its bottom front corner, what is added to every cabinet's x and z, whether a
    // cabinet's rear vector takes the fourth dimension of the cabinet above, and whether the
    // geometry is refreshed once after all cabinets rather than after each.
    struct Stacking {
        double mainOffset;
        double downOffset = 0.0;
        double xShift = 0.0;
        double zShift;
        bool addsUpperFourthDim = false;
        bool placesOnce = false;
        // Added to a main-run cabinet's depth (its reference point sits so much further forward).
        double mainDepthShift = 0.0;
    } stacking;

    // Aiming and design: the grid's thresholds (degrees, row 0 first), how the cabinets above the
    // bottom one are designed, the search's top-zone cap, and the row the main run's lowest cabinet
    // rests on over a down cabinet (-1: none).
    struct Aiming {
        std::span<const double> thresholds;
        // Searched from the tilt the stack has, searched from a level stack (tilt 0), or set to row 0
        // on a level stack without a search.
        enum class AboveBottom { searched, searchedFromLevel, straightOnLevel };
        AboveBottom aboveBottom = AboveBottom::searched;
        int topCap = 6;
        int restingIndex = -1;
        constexpr bool searchesSplay() const { return aboveBottom != AboveBottom::straightOnLevel; }
    } aiming;
    // Subtracted from the lowest cabinet's bottom-face angle (the flown arrays' 3.75, the mixed
    // stack's 10 for its steeper down cabinet).
    double bottomFaceOffset = 3.75;

    // Safety: the chain's element of a main-run and of a down-run cabinet, the support, the mass
    // (the calculator's unless not asked, plus so much a cabinet and so much for the grid), the
    // region's unloaded limits, the shift of both limits at the rear pick point, the array angle sent
    // and whether the weakest joints are asked for.
    struct Safety {
        TElemName mainElement;
        TElemName downElement = eQ4N;
        TSupport support = asFLY;
        bool asksCalculatorMass = true;
        double massPerCabinet = 0.0;
        double massAdded = 0.0;
        stack_rules::RegionLimits limits;
        double rearShift = 0.0;
        // The bottom cabinet's angle in the frame, its splay, or the group's tilt to the nearest
        // quarter degree.
        enum class ArrayAngle { bottomCabinet, bottomSplay, quarterDegreeTilt };
        ArrayAngle arrayAngle = ArrayAngle::bottomCabinet;
        bool asksWeakElements = false;
        // The stack grid as the chain's first element, by grid type and position; false for codes
        // the calculator has no element for. Null: the chain starts with the top cabinet.
        bool (*gridElement)(char gridType, char gridPosition, TElemName& element) = nullptr;
        // Each cabinet below the top one is sent at its own splay rather than the one above it.
        bool ownSplayAngles = false;
    } safety;

    // The grid's four corners for the world box and the local box (null: the world box's).
    bool (*frameCorners)(const SpeakerArray& stack, double x[4], double y[4], double z[4]);
    bool (*localFrameCorners)(const SpeakerArray& stack, double x[4], double y[4], double z[4]) = nullptr;
    // The grid types the type has ('n' its own grid, 'c' the Q4NC-type grid); every type stands
    // at the front ('f') or rear ('r') pick point. A type of one grid saves and reads no "GridType".
    const char* gridTypes = "nc";
    constexpr bool savesGridType() const { return gridTypes[0] != '\0' && gridTypes[1] != '\0'; }

    // The project-file element: "SubHeight" right after "MinHeight" rather than last; what follows
    // "CabinetsNo"; "Tilt" read again after "ManualDesign"; a geometry copy from an element levels
    // the tilt and reads "SubHeight" in a group of its own rather than with the heights.
    struct ProjectFile {
        bool subHeightAfterMinHeight = false;
        // After "CabinetsNo": nothing; the runs, "DownCabinetsNo" and "AutoAttenuation" (true or
        // false), which only a type with a down run reads back; or "AutoAttenuation" alone, written
        // as 0 or 1 and read after "Tilt".
        enum class AfterCabinetsNo { nothing, runs, attenuationAfterTilt };
        AfterCabinetsNo afterCabinetsNo = AfterCabinetsNo::nothing;
        bool readsTilt = false;
        bool copyLevelsTilt = false;
        bool copySubHeightAlone = false;
    } file = {};
};

// The grid thresholds of the stack types.
namespace stack_aim {
inline constexpr double q4n[] = {9.5, 8.5, 7.5, 6.25, 4.75, 3.25, 2.75, 1.5, 0.5, -0.5, -1.75};
inline constexpr double q4nm[] = {10, 9.25, 8.25, 7, 6, 4.75, 3.5, 2.5, 1.5, 0.5, -0.5, -1.63, -3};
inline constexpr double q4nc[] = {9.5, 8.5, 7.5, 6.5, 5.5, 4.5, 3.25, 2.25, 1, -1};
// The Q4NMD grid (-20 to -9 degrees), under a Q4NMD stack and under the Q4NM/Q4NMD stack alike.
inline constexpr double q4nmd[] = {19.5, 18.5, 17.5, 16.5, 15.5, 14.5, 13.5, 12.5, 11.5, 10.5, 9.5};
} // namespace stack_aim

// A ground stack of the family: its cabinets from the top (index 0) to the bottom one on the stack
// grid, a main run and, for the mixed types, one down cabinet below it; stacking from the bottom
// up, the sub height, the bottom cabinet's aiming and the splay design above it, the safety under
// a horizontal force, copies, boxes and its project-file element. Lengths in metres, angles in
// degrees; a complex number is a point (x forward, z up) of the stack's tilt frame.
class GroundStack : public SpeakerStack {
public:
    // The part a stack plays in a configuration two stacks may share.
    using PairRole = PatchConfPairRole;

    // The stack's patch configuration, the same object as the group's; the venue's PatchConfs owns
    // it. Null until init or loadFromXml links one.
    ArrayPatchConf* stackPatchConf = nullptr;
    // The group's cabinets in the same order, main run first, as the configuration sees them.
    std::vector<SectionedCabinet*> sectionedCabinets;
    // The runs' counts; they add up to the cabinets (a stack of one type has no down run).
    int cabinetsNo = 0;
    int downCabinetsNo = 0;
    // One per cabinet, rebuilt by positionCabinets: the height (front face), the offset of the
    // reference point above the bottom front corner, the rear (depth) vector.
    std::vector<std::complex<double>> modVectors;
    std::vector<std::complex<double>> tmyVectors;
    std::vector<std::complex<double>> tmxVectors;
    bool autoAttenuation = true;
    // Newtons pushing the stack sideways at its top; sets the safety region.
    std::int32_t horizontalForce = 100;
    // How far the stack stands above its base level (a sub-woofer under it).
    double subHeight = 0.0;

    // Leaves the configuration: a partner takes it over, else it goes from the venue with the stack.
    ~GroundStack() override;
    GroundStack(const GroundStack&) = delete;
    GroundStack& operator=(const GroundStack&) = delete;

    const StackType& stackType() const { return type; }

    // The main run and the down run, as the configuration and the host read them.
    int mainRunCabinets() const override { return cabinetsNo; }
    int downRunCabinets() const override { return downCabinetsNo; }
    // A mixed stack's one down-run count; none for a stack of one type.
    std::pair<int, int> downRunRange() const override
    {
        if (type.downRun.cabinet == nullptr)
            return {1, 0};
        return {type.downRun.cabinetsNo, type.downRun.cabinetsNo};
    }

    std::string getClassType() override { return type.className; }
    // Name, tilt frame, polar pattern, vertical SPL planes, coverage marker, own configuration
    // (unless one is linked), the type's cabinets, placed at the type's height in automatic design.
    void init() override;
    // Design values of another element of this class, then an automatic design.
    void copyFromXmlNode(xmlNode* node) override;
    void copyInputLevelFrom(SpeakerGroup* master) override;
    // Mirrored (rotation negated), at the source's height and sub height; y and tilt not copied.
    void copyGeometryFrom(SpeakerGroup* master) override;
    void copyPatchConfFrom(SpeakerGroup* master) override;
    // World box with the stack grid; six zeros without cabinets.
    void getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                          double& zMax) override;
    xmlNode* createXmlNode() override;
    // Throws ProjectLoadE for a foreign element, a second configuration link, and any index or
    // code that names nothing of this stack or its venue.
    void loadFromXml(xmlNode* node) override;
    // The base level moves; the sub height stays.
    void offsetBy(double dx, double dy, double dz) override;

    // Aims the bottom cabinet at the coverage start, then opens the splay above it until the fan
    // reaches the coverage stop.
    void autocalculateSplayAngles() override;
    void calculateSaftyLavel() override;
    // Minus the angle of cabinet i: the splay angles of cabinets i to the bottom, negated.
    double modAngle(int i) override;
    // Whether the fan of the indexes reaches (x, z) of the tilt frame, seen from the top cabinet.
    bool coversWholeArea(std::vector<int>& idx, int& unused, double& x, double& z) override;
    void positionCabinets() override;
    // z is the base level; the group stands the sub height above it. A height the project file could
    // not hold (beyond 100 km with the sub height) is refused with UserInputE and the stack stays.
    void setTopZ(double z) override;
    double getLowerCabBottomFaceAngle() override;
    // The same box as getSpkBoundaries in the stack's own frame; six zeros without cabinets.
    virtual void getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                       double& zMax);

    // The bottom cabinet's grid row from its aim at the coverage start; writes the index only. Kept
    // as it is while the coverage start meets no audience.
    void aimBottomCab();

    // The main run (every cabinet of a stack of one type) within the type's range; the current count
    // too renumbers, rebuilds the configuration and designs.
    void setCabinetsNo(int n) override;
    std::pair<int, int> mainRunRange() const override { return {type.minCabinetsNo, type.maxCabinetsNo}; }
    // The down run: only its one count is taken.
    void setDownCabinetsNo(int n) override;
    // One cabinet more or less at the bottom of the main run, or of the down run.
    void addCabinet();
    void removeCabinet();
    void addDownCabinet();
    void removeDownCabinet();
    // Every down cabinet in mode 'u'; when on and the down run has two, the second in 'l'.
    void setAutoAttenuation(bool on);
    bool getAutoAttenuation() const { return autoAttenuation; }

    // The vector builders of positionCabinets; each list is resized to the cabinets.
    void modVect();
    void tmyVect();
    void tmxVect();
    // Cabinet i's origin: minus the height vectors of the cabinets below it, minus its offset and rear.
    std::complex<double> mcVect(int i);

    // Stores the force, recalculates the safety, refreshes the rigging views.
    void setHorizontalForce(int newtons) override;
    int getHorizontalForce() const override { return horizontalForce; }
    // The region for the stack as it stands and the mass of the last calculation.
    void getHorizontalSafetyRegion(double& front, double& rear) override;
    // The region the centre of gravity is judged against: shifted at the rear pick point.
    void getJudgedSafetyRegion(double& front, double& rear) override;
    // The read-outs the rigging views show of a stack.
    float getStackMass() const { return arrayMass; }
    // Moves the stack by the change of its sub height. A sub height, or a height with it, beyond
    // 100 km is refused with UserInputE and nothing changes.
    void setSubHeight(double metres) override;
    double getSubHeight() const override { return subHeight; }

    // Initialises `copy` (a stack of this class) from this one, links the two as asked (a patch
    // link only with a geometry link), names it "<name> copy" and moves it 2 m further in y.
    void makeDuplicate(GroundStack* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf);
    void duplicateInto(SpeakerGroup* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf) override
    {
        makeDuplicate(sameClass(copy), linkInputLevel, linkGeometry, linkPatchConf);
    }

    // Rigging codes: the grid and lifting bar choose only the grid's outline in the boxes. A code no
    // outline has is refused with UserInputE and the old one stays.
    void setGridType(char c);
    void setGridPosition(char c);
    void setUsingLiftingBar(bool b);
    char getGridType() const { return gridType; }
    char getGridPosition() const { return gridPosition; }
    void setLiftingBarPosition(char c);
    void setLiftingBarPickPointsNo(int n);
    bool getUsingLiftingBar() const { return usingLiftingBar; }
    char getLiftingBarPosition() const { return liftingBarPosition; }
    int getLiftingBarPickPointsNo() const { return liftingBarPickPointsNo; }
    int getNearestHole() const { return nearestHole; }

    // Shared configurations of the types that have them.
    PairRole pairRole() const;
    GroundStack* partner() const;
    OneRackPatchConf* oneRackPatchConf() const;
    // A new stack of this class sharing this one's configuration as its second group, attached to
    // the venue's speakers and initialised (in manual design). Null for a type that shares none,
    // when this stack is not the first group of its configuration or already has a partner.
    GroundStack* addPartner() override;

protected:
    explicit GroundStack(const StackType& type);

    // The stack selected as such: its selected cabinet, highlighting, and its configuration in the
    // venue's list, without the group's patch-view refreshes; and the reverse.
    void selectQuietly();
    void unselectQuietly();
    // The type has an auto-attenuation flag of its own.
    bool hasAttenuation() const { return type.downRun.cabinet != nullptr || type.attenuatesBottom; }

    // A new cabinet of the main run, or of the down run, not yet attached.
    virtual FamilyCabinet* newCabinet() = 0;
    virtual FamilyCabinet* newDownCabinet() { return nullptr; }

    const StackType& type;

private:
    // Set while loading for bindPatchConf.
    PairRole joiningAs = PairRole::first;

    void bindPatchConf(ArrayPatchConf* conf);
    // A partner made by addPartner joins as the second group.
    void joinAsSecond(ArrayPatchConf* conf)
    {
        joiningAs = PairRole::second;
        bindPatchConf(conf);
    }
    void releasePatchConf();
    void rebuildPatchConf();
    ArrayPatchConf* ownTypeOf(PatchConf* conf) const;
    GroundStack* sameClass(SpeakerGroup* group) const;
    bool isMainCabinet(const Cabinet* c) const;
    void insertCabinet(int at, FamilyCabinet* cabinet);
    void eraseCabinet(int at);
    // The cabinet at i selected in place of one being removed; none at i: nothing selected.
    void selectInPlaceOf(int i);
    // The cabinet at `at`, the last of its run, taken out and its run's count lowered.
    void removeLastOfRun(int at, int& runCount);
    // Every cabinet's index = its position, mode stacked, the bottom one on the grid.
    void renumberCabinets();
    // Where the vertical line at the coverage stop meets the audience, in the tilt frame.
    bool stopTarget(double& x, double& z);
    void refuseCode(const char* accepted, char c, const char* what) const;
    // UserInputE when the group's height with its sub height would be one no project file holds.
    void refuseUnsavableTop(double top) const;
    // ProjectLoadE naming the class and the attribute.
    [[noreturn]] void refuse(const std::string& attribute, const std::string& why) const;
    double heightProp(xmlNode* node, const char* attribute) const;
    // The sub height of an element, 0 when it has none; refused when it is no height.
    double readSubHeight(xmlNode* node) const;
    void readRiggingCodes(xmlNode* node);
    void linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index);
    void copyDesignValues(xmlNode* node);
    void placeCabinet(int i);
};
