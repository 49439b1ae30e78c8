#include "../../core/src/FamilyRegistrations.h"

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

// The speaker-group classes of this folder that Speakers::SpeakersFactory registers after the flown
// arrays, in registration order: the mixed flown arrays, then the ground stacks; a new type adds its
// row.
std::vector<FamilyRegistration<SpeakerGroup*>> stackFamilyRegistrations()
{
    return {
        {Q4NMDMixedSpeakerArray::getCreateType(), &Q4NMDMixedSpeakerArray::create},
        {Q4NDMixedSpeakerArray::getCreateType(), &Q4NDMixedSpeakerArray::create},
        {Q4NCDMixedSpeakerArray::getCreateType(), &Q4NCDMixedSpeakerArray::create},
        {Q4NBDMixedSpeakerArray::getCreateType(), &Q4NBDMixedSpeakerArray::create},
        {Q4NStack::getCreateType(), &Q4NStack::create},
        {Q4NMStack::getCreateType(), &Q4NMStack::create},
        {Q4NCStack::getCreateType(), &Q4NCStack::create},
        {Q4NMDStack::getCreateType(), &Q4NMDStack::create},
        {Q4NMDMixedStack::getCreateType(), &Q4NMDMixedStack::create},
        {Q4NCDStack::getCreateType(), &Q4NCDStack::create},
        {Q4NCDMixedStack::getCreateType(), &Q4NCDMixedStack::create},
        {Q4NBStack::getCreateType(), &Q4NBStack::create},
    };
}
