#include <hardcopy/VenueRiggingPrnOut.h>

VenueRiggingPrnOut::VenueRiggingPrnOut() = default;
VenueRiggingPrnOut::~VenueRiggingPrnOut() = default;
