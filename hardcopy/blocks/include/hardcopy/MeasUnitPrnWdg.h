#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>
#include <vector>

class Venue;

// Whether the print-out gives metric or imperial values; one row, no frame.
class MeasUnitPrnWdg : public PrintingWdgBase {
public:
    static std::string classType;

    MeasUnitPrnWdg();
    ~MeasUnitPrnWdg() override;

    // Takes the units in force now (the shared units flag); the venue is not read.
    void setBoVenue(Venue* venue);
    // The layout from the target bitmap's current font, which must be set.
    void measure();
    // The title and the units row.
    void draw() override;


    bool siUnits = true;
};
