#include "FamilyRegistrations.h"

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>

// The mixed flown-array classes of Speakers::SpeakersFactory, one for each mixed-array row of the list of
// group types.
std::vector<FamilyRegistration<SpeakerGroup*>> mixedArrayRegistrations()
{
#define PLENARO_MIXED_ARRAY(Code, Model, Conf, SpeakersPosition, ...)                                              \
    {Model::getCreateType(), &Model::create, SpeakersPosition},
    return {
#include <modelcore/GroupTypes.def>
    };
}
