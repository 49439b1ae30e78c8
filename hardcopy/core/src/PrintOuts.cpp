/*
 * Gives the calculations print-out its constructor and destructor, both defaulted.
 */
#include <hardcopy/CalculationsPrnOut.h>

CalculationsPrnOut::CalculationsPrnOut() = default;
CalculationsPrnOut::~CalculationsPrnOut() = default;
