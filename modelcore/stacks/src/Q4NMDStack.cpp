/*
 * Sets up GroundStack with this class's typeValues and supplies Q4NMDCabinet objects as its
 * cabinets.
 */
#include <modelcore/Q4NMDStack.h>

std::string Q4NMDStack::classType = typeValues.className;

SpeakerGroup* Q4NMDStack::create() { return new Q4NMDStack(); }

Q4NMDStack::Q4NMDStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NMDStack::newCabinet() { return new Q4NMDCabinet(); }
