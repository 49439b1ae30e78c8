#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/FurtherHfSections.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <array>
#include <memory>
#include <string>

class Amplifier;
class Q4NBCabinet;

// The frame in which a Q4NB cabinet's six sections radiate; names one of the Q4NB acoustic data
// files by its file index.
class Q4NBCabinetRef : public FamilyCabinetRef {
public:
    // File index 0.
    Q4NBCabinetRef();
    explicit Q4NBCabinetRef(int index);

    int getFileIndex() const { return fileIndex; }
    // Indexes 0 and 1 name the first Q4NB data file, 2 to 5 the further ones; any other index
    // names no file (empty).
    std::string getDataFilePath() override;

private:
    int fileIndex;
};

// One acoustic section ("LF", "MF" or one of the four "HF") of a Q4NB cabinet; no mode attenuates it.
class Q4NBSection : public Section {
public:
    Q4NBSection(std::string name, Q4NBCabinet* cabinet);
};

// A Q4NB loudspeaker cabinet as it hangs in a flown array or stands in a stack: LF, MF and four HF
// sections.
class Q4NBCabinet : public FamilyCabinet, public FurtherHfSections {
public:
    static std::string classType;
    static constexpr int SplayAngleTableLength = splaytables::q4nbSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4nbSplayAngleTable;
    static constexpr int StackSplayAngleTableLength = splaytables::q4nbStackSplayAngleTableLength;
    static constexpr const auto& StackSplayTable = splaytables::q4nbStackSplayTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4nbStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4nbStackGridSplayTable;

    // The values FamilyCabinet builds this type from; the further HF sections and data files are
    // the class's own.
    static constexpr CabinetType typeValues{
        .className = "Q4NBCabinet", .frontStep = 0.4951, .refDepth = 0.3521, .refDrop = 0.22,
        .hasMidSection = true, .iconFile = "/Q4NBIcon.xml", .dataFileString = 19,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stacked = splaytables::view(StackSplayTable, StackSplayAngleTableLength),
        .stackGrid = splaytables::view(StackGridSplayTable, StackGridSplayAngleTableLength),
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF, HF and the three further HF; no reference before init.
    Q4NBCabinet();
    // The further HF sections go before the three the base owns.
    ~Q4NBCabinet() override;

    // The HF sections after the first, top to bottom.
    const std::array<std::unique_ptr<Q4NBSection>, 3>& furtherHfSections() const { return furtherHf; }
    // The patch configuration's HF amplifier of this cabinet feeds the further HF sections too.
    void feedFurtherHfSections(Amplifier* hfAmplifier) override;

protected:
    AcousticalSourceReference* createReference() override;
    // All six, in their creation order.
    std::vector<Section*> radiatingSections() override;

private:
    std::array<std::unique_ptr<Q4NBSection>, 3> furtherHf;
};
