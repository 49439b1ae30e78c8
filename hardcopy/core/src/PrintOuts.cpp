#include <hardcopy/CalculationsPrnOut.h>
#include <hardcopy/PatchConfPrnOut.h>
#include <hardcopy/VenueRiggingPrnOut.h>

CalculationsPrnOut::CalculationsPrnOut() = default;
CalculationsPrnOut::~CalculationsPrnOut() = default;

PatchConfPrnOut::PatchConfPrnOut() = default;
PatchConfPrnOut::~PatchConfPrnOut() = default;

VenueRiggingPrnOut::VenueRiggingPrnOut() = default;
VenueRiggingPrnOut::~VenueRiggingPrnOut() = default;
