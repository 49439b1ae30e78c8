/*
 * Ties a DownFillSpeakerArray to the Q4ND type: the base gets its typeValues, and newCabinet
 * supplies Q4NDCabinet objects.
 */
#include <modelcore/Q4NDSpeakerArray.h>

#include <modelcore/FlownArraySafety.h>
#include <modelcore/Q4NDCabinet.h>

std::string Q4NDSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NDSpeakerArray::create() { return new Q4NDSpeakerArray(); }

Q4NDSpeakerArray::Q4NDSpeakerArray() : DownFillSpeakerArray(typeValues) {}

FamilyCabinet* Q4NDSpeakerArray::newCabinet() { return new Q4NDCabinet(); }
