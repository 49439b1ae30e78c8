#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <complex>
#include <string>
#include <vector>

class Q4NCDCabinet;

// The frame in which a Q4NCD cabinet's sections radiate; names the Q4NCD acoustic data file.
class Q4NCDCabinetRef : public FamilyCabinetRef {
public:
    Q4NCDCabinetRef();
};

// One acoustic section ("LF", "MF" or "HF") of a Q4NCD cabinet.
class Q4NCDSection : public Section {
public:
    Q4NCDSection(std::string name, Q4NCDCabinet* cabinet);
    // HF and MF 3 dB lower when the cabinet is in the lower mode ('l').
    std::vector<std::complex<double>> getSourceInputFunction() override;
};

// A Q4NCD down-fill cabinet as it hangs in a flown array or stands in a stack.
class Q4NCDCabinet : public FamilyCabinet {
public:
    static std::string classType;
    static constexpr int SplayAngleTableLength = splaytables::q4ncdSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4ncdSplayAngleTable;
    static constexpr int StackSplayAngleTableLength = splaytables::q4ncdStackSplayAngleTableLength;
    static constexpr const auto& StackSplayTable = splaytables::q4ncdStackSplayTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4ncdStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4ncdStackGridSplayTable;
    // The flown row stored behind the count (6.17 degrees) that a flown array's top cabinet takes.
    static constexpr int topCabinetIndex = splaytables::q4ncdSplayAngleTableLength;

    // The values FamilyCabinet builds this type from.
    static constexpr CabinetType typeValues{
        .className = "Q4NCDCabinet", .frontStep = 0.456, .refDepth = 0.2485, .refDrop = 0.2054, .fourthDim = 0.0082,
        .hasMidSection = true, .iconFile = "/Q4NCDIcon.xml", .dataFileString = 16,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stacked = splaytables::view(StackSplayTable, StackSplayAngleTableLength),
        .stackGrid = splaytables::view(StackGridSplayTable, StackGridSplayAngleTableLength),
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF and HF; no reference before init.
    Q4NCDCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
