/*
 * Ties a PairedFlownSpeakerArray to the Q4NM type: typeValues configures the base and newCabinet
 * supplies matching cabinets.
 */
#include <modelcore/Q4NMSpeakerArray.h>

#include <modelcore/Q4NMCabinet.h>

std::string Q4NMSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NMSpeakerArray::create() { return new Q4NMSpeakerArray(); }

Q4NMSpeakerArray::Q4NMSpeakerArray() : PairedFlownSpeakerArray(typeValues) {}

FamilyCabinet* Q4NMSpeakerArray::newCabinet() { return new Q4NMCabinet(); }
