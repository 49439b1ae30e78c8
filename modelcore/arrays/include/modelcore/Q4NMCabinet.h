#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <complex>
#include <string>
#include <vector>

class Q4NMCabinet;

// The frame in which a Q4NM cabinet's sections radiate; names the Q4NM acoustic data file.
class Q4NMCabinetRef : public FamilyCabinetRef {
public:
    Q4NMCabinetRef();
};

// One acoustic section ("LF", "MF" or "HF") of a Q4NM cabinet.
class Q4NMSection : public Section {
public:
    Q4NMSection(std::string name, Q4NMCabinet* cabinet);
};

// A Q4NM loudspeaker cabinet as it hangs in a flown array or stands in a stack.
class Q4NMCabinet : public FamilyCabinet {
public:
    static std::string classType;
    static constexpr int SplayAngleTableLength = splaytables::q4nmSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4nmSplayAngleTable;
    static constexpr int StackSplayAngleTableLength = splaytables::q4nmStackSplayAngleTableLength;
    static constexpr const auto& StackSplayTable = splaytables::q4nmStackSplayTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4nmStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4nmStackGridSplayTable;

    // The values FamilyCabinet builds this type from.
    static constexpr CabinetType typeValues{
        .className = "Q4NMCabinet", .frontStep = 0.24535, .refDepth = 0.185, .refDrop = 0.101,
        .hasMidSection = false, .iconFile = "/Q4NMIcon.xml", .dataFileString = 8,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stacked = splaytables::view(StackSplayTable, StackSplayAngleTableLength),
        .stackGrid = splaytables::view(StackGridSplayTable, StackGridSplayAngleTableLength),
        .stepRule = CabinetType::StepRule::StackedEndSilent,
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF (where the type has one) and HF; no reference before init.
    Q4NMCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
