#include "FamilyRegistrations.h"

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

// The ground-stack classes of Speakers::SpeakersFactory, in registration order; a new type adds its row.
std::vector<FamilyRegistration<SpeakerGroup*>> stackRegistrations()
{
    return {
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
