/*
 * Ties a FlownSpeakerArray to the Q4NB type: typeValues sets up the base and newCabinet supplies
 * matching cabinets.
 */
#include <modelcore/Q4NBSpeakerArray.h>

#include <modelcore/Q4NBCabinet.h>

std::string Q4NBSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NBSpeakerArray::create() { return new Q4NBSpeakerArray(); }

Q4NBSpeakerArray::Q4NBSpeakerArray() : FlownSpeakerArray(typeValues) {}

FamilyCabinet* Q4NBSpeakerArray::newCabinet() { return new Q4NBCabinet(); }
