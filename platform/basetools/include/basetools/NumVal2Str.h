#pragma once
// Display texts of model values in the units that SiToImperialConst selects.

#include <string>

// Turns model values into the bare numbers shown to the user: no unit suffix (the forms and print
// widgets show the unit), '.' as decimal point, never "-0". NaN and infinities give "---".
// Distances: metres or feet, 2 decimals. Angles: degrees, 2 decimals. Weights: kilograms or
// pounds, 1 decimal. Forces: newtons or pounds-force, 1 decimal. Safety factors: 2 decimals. Temperatures: degrees Celsius or Fahrenheit,
// 1 decimal. Relative humidity: percent, 1 decimal. Pressures: kPa with 1 decimal or millibar
// without decimals, by SiToImperialConst::kPaUnits. Levels: dB with 1 or 2 decimals.
class NumVal2Str {
public:
    NumVal2Str() = default;
    virtual ~NumVal2Str();

    static std::string convDist2Str(double metres);
    static std::string convDist2Str0Dec(double metres);
    static std::string convAng2Str(double degrees);
    static std::string convWeight2Str(double kilograms);
    static std::string convForce2Str(double newtons);
    static std::string convSafetyFactor2Str(double ratio);
    static std::string convInt2Str(int value);
    static std::string convTemp2Str(double celsius);
    static std::string convHumidity2Str(double percent);
    static std::string convPres2Str(double kiloPascal);
    static std::string convDbValue2String(double dB);
};
