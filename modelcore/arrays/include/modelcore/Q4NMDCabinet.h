#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <complex>
#include <string>
#include <vector>

class Q4NMDCabinet;

// The frame in which a Q4NMD cabinet's sections radiate; names the Q4NMD acoustic data file.
class Q4NMDCabinetRef : public FamilyCabinetRef {
public:
    Q4NMDCabinetRef();
};

// One acoustic section ("LF", "MF" or "HF") of a Q4NMD cabinet.
class Q4NMDSection : public Section {
public:
    Q4NMDSection(std::string name, Q4NMDCabinet* cabinet);
    // 3 dB lower in the lower down-fill mode ('l') for the reduced sections.
    std::vector<std::complex<double>> getSourceInputFunction() override;
};

// A Q4NMD loudspeaker cabinet as it hangs in a flown array or stands in a stack.
class Q4NMDCabinet : public FamilyCabinet {
public:
    static std::string classType;
    // No stacked table: stacked, the cabinet stands at a fixed 20 degrees.
    static constexpr int SplayAngleTableLength = splaytables::q4nmdSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4nmdSplayAngleTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4nmdStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4nmdStackGridSplayTable;

    // The values FamilyCabinet builds this type from.
    static constexpr CabinetType typeValues{
        .className = "Q4NMDCabinet", .frontStep = 0.29375, .refDepth = 0.185, .refDrop = 0.12675, .fourthDim = 0.007,
        .hasMidSection = false, .iconFile = "/Q4NMDIcon.xml", .dataFileString = 14,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stackGrid = splaytables::view(StackGridSplayTable, StackGridSplayAngleTableLength),
        .stackedFixed = &splaytables::q4nmdStackedAngle,
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF (where the type has one) and HF; no reference before init.
    Q4NMDCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
