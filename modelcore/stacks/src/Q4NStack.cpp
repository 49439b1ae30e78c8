/*
 * Sets up GroundStack with this class's typeValues and supplies Q4NCabinet objects as its
 * cabinets.
 */
#include <modelcore/Q4NStack.h>

std::string Q4NStack::classType = typeValues.className;

SpeakerGroup* Q4NStack::create() { return new Q4NStack(); }

Q4NStack::Q4NStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NStack::newCabinet() { return new Q4NCabinet(); }
