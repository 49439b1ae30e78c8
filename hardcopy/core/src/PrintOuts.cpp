#include <hardcopy/CalculationsPrnOut.h>
#include <hardcopy/VenueRiggingPrnOut.h>

CalculationsPrnOut::CalculationsPrnOut() = default;
CalculationsPrnOut::~CalculationsPrnOut() = default;

VenueRiggingPrnOut::VenueRiggingPrnOut() = default;
VenueRiggingPrnOut::~VenueRiggingPrnOut() = default;
