/*
 * Ties a FlownSpeakerArray to the Q4N type through its typeValues and the cabinets newCabinet
 * makes.
 */
#include <modelcore/Q4NSpeakerArray.h>

#include <modelcore/Q4NCabinet.h>

std::string Q4NSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NSpeakerArray::create() { return new Q4NSpeakerArray(); }

Q4NSpeakerArray::Q4NSpeakerArray() : FlownSpeakerArray(typeValues) {}

FamilyCabinet* Q4NSpeakerArray::newCabinet() { return new Q4NCabinet(); }
