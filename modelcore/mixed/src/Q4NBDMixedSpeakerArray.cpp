/*
 * Gives the shared mixed array its value table and its cabinets, Q4NB for the main run and Q4ND
 * for the down run.
 */
#include <modelcore/Q4NBDMixedSpeakerArray.h>

std::string Q4NBDMixedSpeakerArray::classType = typeValues.flown.className;

SpeakerGroup* Q4NBDMixedSpeakerArray::create() { return new Q4NBDMixedSpeakerArray(); }

Q4NBDMixedSpeakerArray::Q4NBDMixedSpeakerArray() : MixedFlownArray(typeValues) {}

FamilyCabinet* Q4NBDMixedSpeakerArray::newCabinet() { return new Q4NBCabinet(); }

FamilyCabinet* Q4NBDMixedSpeakerArray::newDownCabinet() { return new Q4NDCabinet(); }
