/*
 * Turns quantities held in metric units into display text without a unit sign. The shared settings
 * siUnits and kPaUnits are read at every call, so a change affects later texts but not those
 * already made. Apart from plain integers, every value passes through shown, which rounds it or
 * puts dashes in place of NaN and infinity.
 */
#include <basetools/NumVal2Str.h>

#include <basetools/SiToImperialConst.h>

#include "NumberText.h"

#include <cmath>

using namespace basetools::detail;

namespace {

const char* const notANumber = "---";

std::string shown(double value, int decimals)
{
    return std::isfinite(value) ? fixedText(value, decimals) : notANumber;
}

double displayDistance(double metres) { return SiToImperialConst::siUnits ? metres : metres / 0.3048; }

} // namespace

NumVal2Str::~NumVal2Str() = default;

std::string NumVal2Str::convDist2Str(double metres) { return shown(displayDistance(metres), 2); }

std::string NumVal2Str::convDist2Str0Dec(double metres) { return shown(displayDistance(metres), 0); }

std::string NumVal2Str::convAng2Str(double degrees) { return shown(degrees, 2); }

// In imperial units 10 kg is divided by the kilograms in a pound and shows as "22.0".
std::string NumVal2Str::convWeight2Str(double kilograms)
{
    return shown(SiToImperialConst::siUnits ? kilograms : kilograms / 0.45359237, 1);
}

std::string NumVal2Str::convForce2Str(double newtons)
{
    return shown(SiToImperialConst::siUnits ? newtons : newtons * SiToImperialConst::force, 1);
}

std::string NumVal2Str::convSafetyFactor2Str(double ratio) { return shown(ratio, 2); }

std::string NumVal2Str::convInt2Str(int value) { return integerText(value); }

std::string NumVal2Str::convTemp2Str(double celsius)
{
    return shown(SiToImperialConst::siUnits ? celsius : celsius * 9.0 / 5.0 + 32.0, 1);
}

std::string NumVal2Str::convHumidity2Str(double percent) { return shown(percent, 1); }

// Pressure follows kPaUnits, not siUnits: 101.3 kPa shows as "101.3", or as "1013" in millibar.
std::string NumVal2Str::convPres2Str(double kiloPascal)
{
    return SiToImperialConst::kPaUnits ? shown(kiloPascal, 1) : shown(kiloPascal * 10.0, 0);
}

std::string NumVal2Str::convDbValue2String(double dB)
{
    // Two decimals show the quarter-dB levels; a second decimal that is 0 is dropped.
    std::string text = shown(dB, 2);
    // The size test keeps the index valid and leaves "---" alone. "2.50" becomes "2.5" and "3.00"
    // becomes "3.0", while "2.25" stays.
    if (text.size() > 3 && text.back() == '0' && text[text.size() - 3] == '.')
        text.pop_back();
    return text;
}
