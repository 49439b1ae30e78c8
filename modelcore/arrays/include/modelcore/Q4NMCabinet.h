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
    // The values FamilyCabinet builds this type from.
    static const CabinetTypeSpec typeValues;
    static constexpr int SplayAngleTableLength = splaytables::q4nmSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4nmSplayAngleTable;
    static constexpr int StackSplayAngleTableLength = splaytables::q4nmStackSplayAngleTableLength;
    static constexpr const auto& StackSplayTable = splaytables::q4nmStackSplayTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4nmStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4nmStackGridSplayTable;

    static std::string getCreateType() { return classType; }

    // Sections LF, MF (where the type has one) and HF; no reference before init.
    Q4NMCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
