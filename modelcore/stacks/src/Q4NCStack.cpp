/*
 * Sets up GroundStack with this class's typeValues and supplies Q4NCCabinet objects as its
 * cabinets.
 */
#include <modelcore/Q4NCStack.h>

std::string Q4NCStack::classType = typeValues.className;

SpeakerGroup* Q4NCStack::create() { return new Q4NCStack(); }

Q4NCStack::Q4NCStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NCStack::newCabinet() { return new Q4NCCabinet(); }
