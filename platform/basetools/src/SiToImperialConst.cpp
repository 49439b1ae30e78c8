/*
 * Holds the display-unit switches and the factors that multiply SI values into imperial ones.
 */
#include <basetools/SiToImperialConst.h>

bool SiToImperialConst::siUnits = true;
bool SiToImperialConst::kPaUnits = false;
const double SiToImperialConst::distance = 1.0 / 0.3048;
const double SiToImperialConst::weight = 1.0 / 0.45359237;
const double SiToImperialConst::force = 1.0 / 4.4482216152605;
