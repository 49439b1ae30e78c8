#pragma once
// The process-wide choice of display units and the factors between SI and imperial units.

// Display units of NumVal2Str and Str2NumVal. The model always works in metres, degrees,
// kilograms, newtons, dB, degrees Celsius, percent and kilopascals.
struct SiToImperialConst {
    // true: metres, kilograms, degrees Celsius; false: feet, pounds, degrees Fahrenheit.
    static bool siUnits;
    // true: pressures in kPa; false: in millibar. Independent of siUnits.
    static bool kPaUnits;
    // Feet per metre (1 / 0.3048).
    static const double distance;
    // Pounds per kilogram (1 / 0.45359237).
    static const double weight;
    // Pounds-force per newton (1 / 4.4482216152605).
    static const double force;
};

// The display units chosen for one scope (metric or not), the choice found put back however the
// scope ends: a drawing in other units than the user's, a test.
class SiUnitsFor {
public:
    explicit SiUnitsFor(bool metric) : kept(SiToImperialConst::siUnits) { SiToImperialConst::siUnits = metric; }
    ~SiUnitsFor() { SiToImperialConst::siUnits = kept; }
    SiUnitsFor(const SiUnitsFor&) = delete;
    SiUnitsFor& operator=(const SiUnitsFor&) = delete;
    // The choice found.
    bool found() const { return kept; }

private:
    bool kept;
};
