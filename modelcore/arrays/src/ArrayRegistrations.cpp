#include "FamilyRegistrations.h"

#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

// The flown-array classes of Speakers::SpeakersFactory, one for each flown-array row of the list of group types.
std::vector<FamilyRegistration<SpeakerGroup*>> flownArrayRegistrations()
{
#define PLENARO_FLOWN_ARRAY(Code, Model, Conf, SpeakersPosition, ...)                                              \
    {Model::getCreateType(), &Model::create, SpeakersPosition},
    return {
#include <modelcore/GroupTypes.def>
    };
}
