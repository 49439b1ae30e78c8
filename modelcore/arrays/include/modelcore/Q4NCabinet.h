#pragma once

#include <modelcore/FamilyCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SplayTables.h>

#include <complex>
#include <string>
#include <vector>

class Q4NCabinet;

// The frame in which a Q4N cabinet's sections radiate; names the Q4N acoustic data file.
class Q4NCabinetRef : public FamilyCabinetRef {
public:
    Q4NCabinetRef();
};

// One acoustic section ("LF", "MF" or "HF") of a Q4N cabinet.
class Q4NSection : public Section {
public:
    Q4NSection(std::string name, Q4NCabinet* cabinet);
};

// A Q4N loudspeaker cabinet as it hangs in a flown array or stands in a stack.
class Q4NCabinet : public FamilyCabinet {
public:
    static std::string classType;
    static constexpr int SplayAngleTableLength = splaytables::q4nSplayAngleTableLength;
    static constexpr const auto& SplayAngleTable = splaytables::q4nSplayAngleTable;
    static constexpr int StackSplayAngleTableLength = splaytables::q4nStackSplayAngleTableLength;
    static constexpr const auto& StackSplayTable = splaytables::q4nStackSplayTable;
    static constexpr int StackGridSplayAngleTableLength = splaytables::q4nStackGridSplayAngleTableLength;
    static constexpr const auto& StackGridSplayTable = splaytables::q4nStackGridSplayTable;

    // The values FamilyCabinet builds this type from.
    static constexpr CabinetType typeValues{
        .className = "Q4NCabinet", .frontStep = 0.4951, .refDepth = 0.3521, .refDrop = 0.22,
        .hasMidSection = true, .iconFile = "/Q4NIcon.xml", .dataFileString = 6,
        .flown = splaytables::view(SplayAngleTable, SplayAngleTableLength),
        .stacked = splaytables::view(StackSplayTable, StackSplayAngleTableLength),
        .stackGrid = splaytables::view(StackGridSplayTable, StackGridSplayAngleTableLength),
    };

    static std::string getCreateType() { return classType; }

    // Sections LF, MF (where the type has one) and HF; no reference before init.
    Q4NCabinet();

protected:
    AcousticalSourceReference* createReference() override;
};
