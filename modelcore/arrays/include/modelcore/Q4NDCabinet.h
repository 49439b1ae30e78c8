#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <complex>
#include <string>
#include <vector>

class Q4NDCabinet;

// The frame in which a Q4ND cabinet's sections radiate; names the Q4ND acoustic data file.
class Q4NDCabinetRef : public FamilyCabinetRef {
public:
    Q4NDCabinetRef();
};

// One acoustic section ("LF", "MF" or "HF") of a Q4ND cabinet.
class Q4NDSection : public Section {
public:
    Q4NDSection(std::string name, Q4NDCabinet* cabinet);
    // 3 dB lower in the lower down-fill mode ('l') for the reduced sections.
    std::vector<std::complex<double>> getSourceInputFunction() override;
};

// A Q4ND loudspeaker cabinet as it hangs in a flown array or stands in a stack.
class Q4NDCabinet : public FamilyCabinet {
public:
    static std::string classType;
    // One table, read in every placement.
    static constexpr int SplayAngleTableLength = splaytables::q4ndSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4ndSplayAngleTable;

    // The values FamilyCabinet builds this type from.
    static constexpr CabinetType typeValues{
        .className = "Q4NDCabinet", .frontStep = 0.502, .refDepth = 0.3575, .refDrop = 0.227, .fourthDim = 0.0095,
        .hasMidSection = true, .iconFile = "/Q4NDIcon.xml", .dataFileString = 12,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stepRule = CabinetType::StepRule::DownFill,
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF (where the type has one) and HF; no reference before init.
    Q4NDCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
