#include "FamilyRegistrations.h"

#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

// The flown-array classes of Speakers::SpeakersFactory, in registration order; a new type adds its row.
std::vector<FamilyRegistration<SpeakerGroup*>> flownArrayRegistrations()
{
    return {
        {Q4NSpeakerArray::getCreateType(), &Q4NSpeakerArray::create},
        {Q4NCSpeakerArray::getCreateType(), &Q4NCSpeakerArray::create},
        {Q4NCDSpeakerArray::getCreateType(), &Q4NCDSpeakerArray::create},
        {Q4NBSpeakerArray::getCreateType(), &Q4NBSpeakerArray::create},
        {Q4NMSpeakerArray::getCreateType(), &Q4NMSpeakerArray::create},
        {Q4NDSpeakerArray::getCreateType(), &Q4NDSpeakerArray::create},
        {Q4NMDSpeakerArray::getCreateType(), &Q4NMDSpeakerArray::create},
    };
}
