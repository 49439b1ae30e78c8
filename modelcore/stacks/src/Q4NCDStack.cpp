/*
 * Sets up GroundStack with this class's typeValues and supplies Q4NCDCabinet objects as its
 * cabinets.
 */
#include <modelcore/Q4NCDStack.h>

std::string Q4NCDStack::classType = typeValues.className;

SpeakerGroup* Q4NCDStack::create() { return new Q4NCDStack(); }

Q4NCDStack::Q4NCDStack() : GroundStack(typeValues) {}

FamilyCabinet* Q4NCDStack::newCabinet() { return new Q4NCDCabinet(); }
