/*
 * Gives the shared mixed array its value table and its cabinets, Q4N for the main run and Q4ND for
 * the down run.
 */
#include <modelcore/Q4NDMixedSpeakerArray.h>

std::string Q4NDMixedSpeakerArray::classType = typeValues.flown.className;

SpeakerGroup* Q4NDMixedSpeakerArray::create() { return new Q4NDMixedSpeakerArray(); }

Q4NDMixedSpeakerArray::Q4NDMixedSpeakerArray() : MixedFlownArray(typeValues) {}

FamilyCabinet* Q4NDMixedSpeakerArray::newCabinet() { return new Q4NCabinet(); }

FamilyCabinet* Q4NDMixedSpeakerArray::newDownCabinet() { return new Q4NDCabinet(); }
