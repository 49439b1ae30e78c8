/*
 * Sets up GroundStack with this class's typeValues and supplies Q4NMCabinet objects as its
 * cabinets.
 */
#include <modelcore/Q4NMStack.h>

std::string Q4NMStack::classType = typeValues.className;

SpeakerGroup* Q4NMStack::create() { return new Q4NMStack(); }

Q4NMStack::Q4NMStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NMStack::newCabinet() { return new Q4NMCabinet(); }
