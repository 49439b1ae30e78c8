/*
 * Gives the shared mixed array its value table and its cabinets, Q4NC above and Q4NCD below, plus
 * typed access to its configuration.
 */
#include <modelcore/Q4NCDMixedSpeakerArray.h>

#include <modelcore/Q4NCDMixedArrayPatchConf.h>

std::string Q4NCDMixedSpeakerArray::classType = typeValues.flown.className;

SpeakerGroup* Q4NCDMixedSpeakerArray::create() { return new Q4NCDMixedSpeakerArray(); }

Q4NCDMixedSpeakerArray::Q4NCDMixedSpeakerArray() : MixedFlownArray(typeValues) {}

FamilyCabinet* Q4NCDMixedSpeakerArray::newCabinet() { return new Q4NCCabinet(); }

FamilyCabinet* Q4NCDMixedSpeakerArray::newDownCabinet() { return new Q4NCDCabinet(); }

// Null when there is no configuration or it is of another class.
Q4NCDMixedArrayPatchConf* Q4NCDMixedSpeakerArray::q4ncdMixedPatchConf() const
{
    return dynamic_cast<Q4NCDMixedArrayPatchConf*>(ownPatchConf);
}
