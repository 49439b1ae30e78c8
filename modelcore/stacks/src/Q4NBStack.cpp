/*
 * Sets up GroundStack with this class's typeValues and supplies Q4NBCabinet objects as its
 * cabinets.
 */
#include <modelcore/Q4NBStack.h>

std::string Q4NBStack::classType = typeValues.className;

SpeakerGroup* Q4NBStack::create() { return new Q4NBStack(); }

Q4NBStack::Q4NBStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NBStack::newCabinet() { return new Q4NBCabinet(); }
