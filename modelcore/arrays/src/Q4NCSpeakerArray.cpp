/*
 * Ties a LiftingBarFlownArray to the Q4NC type's values, cabinets and patch configuration.
 */
#include <modelcore/Q4NCSpeakerArray.h>

#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCCabinet.h>

std::string Q4NCSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NCSpeakerArray::create() { return new Q4NCSpeakerArray(); }

Q4NCSpeakerArray::Q4NCSpeakerArray() : LiftingBarFlownArray(typeValues) {}

FamilyCabinet* Q4NCSpeakerArray::newCabinet() { return new Q4NCCabinet(); }

// Null without a configuration or with one of another type.
Q4NCArrayPatchConf* Q4NCSpeakerArray::q4ncPatchConf() const { return dynamic_cast<Q4NCArrayPatchConf*>(ownPatchConf); }
