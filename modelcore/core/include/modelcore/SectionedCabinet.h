#pragma once

#include <modelcore/Cabinet.h>

class Section;

// A cabinet with the three acoustic sections of the family: low, mid and high ("LF", "MF",
// "HF"); a type without a mid section leaves that one null.
class SectionedCabinet : public Cabinet {
public:
    // Owned; set by the concrete constructor.
    Section* lfSection = nullptr;
    Section* mfSection = nullptr;
    Section* hfSection = nullptr;

    SectionedCabinet() = default;
    SectionedCabinet(double frontStep, double refDepth, double refDrop, double fourthDim);
    ~SectionedCabinet() override;
};
