#pragma once

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/MixedArrayDesign.h>

#include <rigstatics/MechCalc.h>

#include <libxml/tree.h>

#include <concepts>
#include <utility>
#include <vector>

class ArrayPatchConf;
class FamilyCabinet;
class SectionedCabinet;
class SpeakerArray;
struct CabinetType;

// One mixed flown-array type as a row of values: the main run as a flown-array row (names, count
// limits, main cabinet, grid constants, outline), the down run, and the rules by which the types
// place, count, design, rig and copy. Each named class holds its row as `typeValues`, written
// with designated initialisers; a flag left out is false.
struct MixedArrayType {
    // The main run: its count limits, the cabinet and its chain element, the grid's rear distance.
    FlownArrayType flown;
    // The down run: its cabinet and chain element, its count limit and the count init gives it,
    // the splay row a first down cabinet is put on (-1 keeps the row its constructor gives it),
    // whether a down-run count places the cabinets, and whether it puts the first down cabinet back
    // on its row.
    struct DownRun {
        const CabinetType* cabinet = nullptr;
        TElemName element = {};
        int maxCabinetsNo = 3;
        int initialCabinetsNo = 1;
        int firstSplayIndex = 1;
        bool placesOnCount = false;
        bool resetsFirstRow = false;
    } downRun = {};
    // Construction starts in manual design.
    bool startsInManualDesign = false;

    // Placement: each cabinet's depth vector also takes the fourth dimension of the one above;
    // the main run's depth and drop are shortened by these (metres).
    bool addsUpperFourthDim = false;
    double mainDepthTrim = 0.0;
    double mainDropTrim = 0.0;

    // Counts: adding or removing one cabinet places them all; a main-run count puts the top
    // cabinet back on row 0; an unchanged main-run count still rebuilds the configuration and
    // designs; loading reads "AutoAttenuation" before "CabinetsNo" rather than after the counts.
    bool placesOnEachCabinet = false;
    bool resetsTopCabinetRow = false;
    bool refreshesUnchangedMainRun = false;
    bool attenuationBeforeCabinetsNo = false;

    mixed_design::SplayDesign design;
    // The rigging chain; MechCalcE for codes the calculator can not take.
    void (*safety)(SpeakerArray& array, const MixedArrayType& type);
    // The hardware corners of the local box; null takes the world box's.
    bool (*localHardware)(const SpeakerArray& array, double x[4], double y[4], double z[4]) = nullptr;
    // What a patch-configuration copy takes over before and after the shared copy; null for nothing.
    void (*beforePatchCopy)(ArrayPatchConf& to, ArrayPatchConf& from) = nullptr;
    void (*afterPatchCopy)(ArrayPatchConf& to, ArrayPatchConf& from) = nullptr;
};

// A flown array of a main run of one cabinet type with a short down run of a steeper down-fill
// type below it: the runs and their counts, the down run's attenuation, the placement of both
// runs, the design of the main run, the rigging chain, copies and the project-file element.
// Instantiated for FlownSpeakerArray, LiftingBarFlownArray and PairedFlownSpeakerArray (whose
// configuration two arrays may share).
template <class Base>
class MixedFlownArray : public Base {
public:
    // The group's cabinets in the same order, main run first, as its patch configuration sees
    // them; every addition and removal is made in both lists.
    std::vector<SectionedCabinet*> sectionedCabinets;
    // The runs' counts; they add up to the cabinets.
    int cabinetsNo = 0;
    int downCabinetsNo = 0;

    const MixedArrayType& mixedType() const { return mixed; }

    int mainRunCabinets() const override { return cabinetsNo; }
    int downRunCabinets() const override { return downCabinetsNo; }

    // The main run, within the type's range; any other count changes nothing.
    void setCabinetsNo(int n) override;
    // The down run, 0 to 3; the current count too re-applies the attenuation and rebuilds.
    void setDownCabinetsNo(int n) override;
    std::pair<int, int> downRunRange() const override { return {0, mixed.downRun.maxCabinetsNo}; }
    // One cabinet more or less at the end of the main run (above the down run) or of the down run.
    void addCabinet();
    void removeCabinet();
    void addDownCabinet();
    void removeDownCabinet();

    // Every down cabinet in mode 'u'; when on and the down run has two or more, the second one in
    // 'l' (its attenuated sections 3 dB softer). No callback, no recalculation.
    void setAutoAttenuation(bool on);
    bool getAutoAttenuation() const { return autoAttenuation; }

    // Mirrored (rotation negated, y not copied), with both runs, their splay rows and the
    // attenuation flag.
    void copyGeometryFrom(SpeakerGroup* master) override;
    // The type's extras of the configuration around the shared copy.
    void copyPatchConfFrom(SpeakerGroup* master) override;
    // As the flown arrays, and the copy takes this array's attenuation flag.
    void makeDuplicate(FlownSpeakerArray* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf) override;
    // "CabinetsNo" is the main run.
    xmlNode* createXmlNode() override;

    // The main run opened so that the lowest cabinet reaches the coverage start; the down run keeps
    // its rows. With no audience under the coverage start the rows stay as they are.
    void autocalculateSplayAngles() override;
    // Whether cabinet `bottom` at the indexes idx, each cabinet on its own table, reaches (x, z).
    bool coversWholeArea(std::vector<int>& idx, int& bottom, double& x, double& z) override;
    // The type's chain; MechCalcE for codes the calculator can not take.
    void calculateSaftyLavel() override;
    void tmxVect() override;
    void tmyVect() override;
    // The lowest cabinet's bottom face against the group's frame, degrees: 6.25 less than a plain
    // array's for the same cabinet.
    double getLowerCabBottomFaceAngle() override;
    // Six zeros without cabinets.
    void getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                               double& zMax) override;

    // Rigging setters, hiding the bases' unchecked ones: a code the type's calculation can not take
    // is refused with UserInputE and the old code stays, since every placement reruns the
    // calculation. The lifting-bar types add the grid type and the bar's position and pick points.
    void setGridPosition(char c);
    void setGridType(char c)
        requires std::derived_from<Base, LiftingBarFlownArray>;
    void setLiftingBarPosition(char c)
        requires std::derived_from<Base, LiftingBarFlownArray>;
    void setLiftingBarPickPointsNo(int n)
        requires std::derived_from<Base, LiftingBarFlownArray>;

protected:
    explicit MixedFlownArray(const MixedArrayType& type);

    // A new down cabinet of the type, not yet attached.
    virtual FamilyCabinet* newDownCabinet() = 0;

    // The type's initial runs: main cabinets, then down cabinets, to their counts.
    void makeInitialCabinets() override;
    // The top row and the attenuation from the first init on.
    void initDone(bool newPatchConf) override;
    bool localRiggingHardwareCorners(double x[4], double y[4], double z[4]) const override;
    // "DownCabinetsNo" and "AutoAttenuation" after "CabinetsNo".
    void writeAfterCabinetsNo(xmlNode* node) override;
    // "AutoAttenuation" (true when missing or unreadable), where the type reads it.
    void readBeforeCabinetsNo(xmlNode* node) override;
    // "DownCabinetsNo" (1 when missing or unreadable), then "AutoAttenuation" where the type reads
    // it there.
    void readAfterCabinetsNo(xmlNode* node) override;
    // "DownCabinetsNo" only when "CabinetsNo" was read; a count other than 1 or 2 becomes 1.
    // "AutoAttenuation" on its own.
    void copyAfterCabinetsNo(xmlNode* node) override;

private:
    const MixedArrayType& mixed;
    bool autoAttenuation = true;

    bool isMainCabinet(const Cabinet* c) const;
    // The cabinet at i selected in place of the one being removed; none above it: nothing selected.
    void selectInPlaceOf(int i);
    void insertCabinet(int at, FamilyCabinet* cabinet);
    void eraseCabinet(int at);
    // The cabinet at `at`, the last of its run, taken out and its run's count lowered.
    void removeLastOfRun(int at, int& runCount);
    void refreshAfterCount();
    void readAttenuation(xmlNode* node);
    // UserInputE naming the setting unless `accepted` holds c.
    void refuseUnless(const char* accepted, char c, const char* what) const;
};
