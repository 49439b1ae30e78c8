#include "FamilyRegistrations.h"

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

// The ground-stack classes of Speakers::SpeakersFactory, one for each stack row of the list of group types.
std::vector<FamilyRegistration<SpeakerGroup*>> stackRegistrations()
{
#define PLENARO_GROUND_STACK(Code, Model, Conf, SpeakersPosition, ...)                                             \
    {Model::getCreateType(), &Model::create, SpeakersPosition},
    return {
#include <modelcore/GroupTypes.def>
    };
}
