#pragma once

#include <basetools/SiToImperialConst.h>

// The unit setting for a drawing (metric or feet), put back afterwards.
class UnitsFor {
public:
    explicit UnitsFor(bool metric) : kept(SiToImperialConst::siUnits) { SiToImperialConst::siUnits = metric; }
    ~UnitsFor() { SiToImperialConst::siUnits = kept; }
    UnitsFor(const UnitsFor&) = delete;
    UnitsFor& operator=(const UnitsFor&) = delete;

private:
    bool kept;
};
