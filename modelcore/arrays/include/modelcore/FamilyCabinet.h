#pragma once

#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SplayTables.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

class SpeakerGroup;

// One cabinet type of the family as a row of values: dimensions, sections, icon, acoustic data,
// splay-angle tables and how its splay-angle stepping ends. Each named cabinet class holds its row
// as `typeValues`, written with designated initialisers; FamilyCabinet does the rest.
struct CabinetType {
    // How increaseSplayAngle treats the end of the table.
    enum class StepRule {
        // Only the table's bounds and the manual design limit a step.
        Plain,
        // Stacked at the entry stored beyond the stacked count: no step, the selection update fires.
        StackedEndFiresSelection,
        // Stacked at the entry stored beyond the stacked count: no step and no callback at all.
        StackedEndSilent,
        // At or past the count: no step and no callback; the top cabinet never steps.
        DownFill,
    };

    // The factory and project-file key ("Type" of the "Cabinet" element), the name in load errors.
    const char* className;
    // What the Cabinet base holds: front step, reference depth and drop, fourth dimension; metres.
    double frontStep;
    double refDepth;
    double refDrop;
    double fourthDim = 0.0;
    // Three-way (LF, MF, HF) rather than two-way.
    bool hasMidSection;
    // Appended to the settings store's 3D icon directory.
    const char* iconFile;
    // Position of the acoustic data file among the settings store's public strings.
    int dataFileString;
    splaytables::SplayTableView flown;
    // Empty: the type reads its flown table here too, or `stackedFixed` when set.
    splaytables::SplayTableView stacked = {};
    // Empty: the type reads its flown table here too.
    splaytables::SplayTableView stackGrid = {};
    // A type without stacked table whose stacked cabinets have one fixed angle; null otherwise.
    const SplayAngleEntry* stackedFixed = nullptr;
    StepRule stepRule = StepRule::Plain;
};

// The behaviour every cabinet type of the family shares: built from its type's values, it picks
// its splay-angle table by placement, loads its icon and reference, and reads and writes its
// "Cabinet" element.
class FamilyCabinet : public SectionedCabinet {
public:
    explicit FamilyCabinet(const CabinetType& type);
    ~FamilyCabinet() override = default;

    const CabinetType& cabinetType() const { return row; }

    std::string getClassType() override { return row.className; }
    // Origin, ray, reference, icon, then turned as the group is; the sections radiate in the
    // reference's frame.
    void init() override;
    int getSplayAngleIndex() override { return splayAngleIndex; }
    double getRealSplayAngle() override;
    // Stores the index unchecked, reloads the group's predefined configuration, repositions.
    void setSplayAngleIndex(const int i) override;
    // One step within the table while the group is in manual design.
    void increaseSplayAngle(const int step) override;
    // -1: the current index. An index outside the stored rows reads 0 and "".
    double getSplayAngleVal(int i) override;
    const char* getSplayAngleLit(int i) override;
    // "Cabinet" with "Mode", "CabinetIndex" and "SplayAngleIdx".
    xmlNode* createXmlNode() override;
    // Checks name, index, type and that the splay-angle index names a stored row; ProjectLoadE
    // naming the class otherwise. Does not reposition.
    void loadFromXml(xmlNode* node) override;

    // The table the current placement reads (every stored row, the first `length` offered).
    splaytables::SplayTableView currentTable() const;
    // The group this cabinet hangs in, or null.
    SpeakerGroup* group() const;

protected:
    // The reference of the concrete type, for init.
    virtual AcousticalSourceReference* createReference() = 0;
    // The sections init hands to the reference, in order: LF, MF (where the type has one), HF.
    virtual std::vector<Section*> radiatingSections();

    // The type's row.
    const CabinetType& row;

private:
    const SplayAngleEntry* entryAt(int i) const;
};

// The frame of a family cabinet's acoustic data, naming the type's data file.
class FamilyCabinetRef : public AcousticalSourceReference {
public:
    explicit FamilyCabinetRef(int dataFileString) : dataFileString(dataFileString) {}
    ~FamilyCabinetRef() override = default;

    // The settings store's string at the type's position; empty without a settings store.
    std::string getDataFilePath() override;

private:
    int dataFileString;
};
