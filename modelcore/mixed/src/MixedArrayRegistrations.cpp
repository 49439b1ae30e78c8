#include "FamilyRegistrations.h"

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>

// The mixed flown-array classes of Speakers::SpeakersFactory, in registration order; a new type adds its
// row.
std::vector<FamilyRegistration<SpeakerGroup*>> mixedArrayRegistrations()
{
    return {
        {Q4NMDMixedSpeakerArray::getCreateType(), &Q4NMDMixedSpeakerArray::create},
        {Q4NDMixedSpeakerArray::getCreateType(), &Q4NDMixedSpeakerArray::create},
        {Q4NCDMixedSpeakerArray::getCreateType(), &Q4NCDMixedSpeakerArray::create},
        {Q4NBDMixedSpeakerArray::getCreateType(), &Q4NBDMixedSpeakerArray::create},
    };
}
