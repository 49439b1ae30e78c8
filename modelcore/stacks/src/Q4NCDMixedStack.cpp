/*
 * Sets up GroundStack with this class's typeValues, supplying Q4NCCabinet as the normal cabinet
 * and Q4NCDCabinet as the down cabinet.
 */
#include <modelcore/Q4NCDMixedStack.h>

std::string Q4NCDMixedStack::classType = typeValues.className;

SpeakerGroup* Q4NCDMixedStack::create() { return new Q4NCDMixedStack(); }

Q4NCDMixedStack::Q4NCDMixedStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NCDMixedStack::newCabinet() { return new Q4NCCabinet(); }

FamilyCabinet* Q4NCDMixedStack::newDownCabinet() { return new Q4NCDCabinet(); }
