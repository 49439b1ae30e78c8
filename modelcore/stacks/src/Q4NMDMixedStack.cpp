/*
 * Sets up GroundStack with this class's typeValues, supplying Q4NMCabinet as the normal cabinet
 * and Q4NMDCabinet as the down cabinet.
 */
#include <modelcore/Q4NMDMixedStack.h>

std::string Q4NMDMixedStack::classType = typeValues.className;

SpeakerGroup* Q4NMDMixedStack::create() { return new Q4NMDMixedStack(); }

Q4NMDMixedStack::Q4NMDMixedStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NMDMixedStack::newCabinet() { return new Q4NMCabinet(); }

FamilyCabinet* Q4NMDMixedStack::newDownCabinet() { return new Q4NMDCabinet(); }
