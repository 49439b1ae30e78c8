/*
 * Gives the shared mixed array its value table and its cabinets, Q4NM for the main run and Q4NMD
 * for the down run.
 */
#include <modelcore/Q4NMDMixedSpeakerArray.h>

std::string Q4NMDMixedSpeakerArray::classType = typeValues.flown.className;

SpeakerGroup* Q4NMDMixedSpeakerArray::create() { return new Q4NMDMixedSpeakerArray(); }

Q4NMDMixedSpeakerArray::Q4NMDMixedSpeakerArray() : MixedFlownArray(typeValues) {}

FamilyCabinet* Q4NMDMixedSpeakerArray::newCabinet() { return new Q4NMCabinet(); }

FamilyCabinet* Q4NMDMixedSpeakerArray::newDownCabinet() { return new Q4NMDCabinet(); }
