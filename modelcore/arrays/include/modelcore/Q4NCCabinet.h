#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <complex>
#include <string>
#include <vector>

class Q4NCCabinet;

// The frame in which a Q4NC cabinet's sections radiate; names the Q4NC acoustic data file.
class Q4NCCabinetRef : public FamilyCabinetRef {
public:
    Q4NCCabinetRef();
};

// One acoustic section ("LF", "MF" or "HF") of a Q4NC cabinet.
class Q4NCSection : public Section {
public:
    Q4NCSection(std::string name, Q4NCCabinet* cabinet);
};

// A Q4NC loudspeaker cabinet as it hangs in a flown array or stands in a stack.
class Q4NCCabinet : public FamilyCabinet {
public:
    static std::string classType;
    static constexpr int SplayAngleTableLength = splaytables::q4ncSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4ncSplayAngleTable;
    static constexpr int StackSplayAngleTableLength = splaytables::q4ncStackSplayAngleTableLength;
    static constexpr const auto& StackSplayTable = splaytables::q4ncStackSplayTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4ncStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4ncStackGridSplayTable;

    // The values FamilyCabinet builds this type from.
    static constexpr CabinetType typeValues{
        .className = "Q4NCCabinet", .frontStep = 0.3718, .refDepth = 0.295, .refDrop = 0.1835,
        .hasMidSection = true, .iconFile = "/Q4NCIcon.xml", .dataFileString = 10,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stacked = splaytables::view(StackSplayTable, StackSplayAngleTableLength),
        .stackGrid = splaytables::view(StackGridSplayTable, StackGridSplayAngleTableLength),
        .stepRule = CabinetType::StepRule::StackedEndFiresSelection,
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF (where the type has one) and HF; no reference before init.
    Q4NCCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
