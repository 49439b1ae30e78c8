#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>
#include <modelcore/Speakers.h>

// The speaker-group classes register here, each under its own class name, as their libraries
// join the model. A name that is not registered yields no group.
Speakers::SpeakersFactory::SpeakersFactory()
{
    registerClass(Q4NSpeakerArray::getCreateType(), &Q4NSpeakerArray::create);
    registerClass(Q4NCSpeakerArray::getCreateType(), &Q4NCSpeakerArray::create);
    registerClass(Q4NCDSpeakerArray::getCreateType(), &Q4NCDSpeakerArray::create);
    registerClass(Q4NBSpeakerArray::getCreateType(), &Q4NBSpeakerArray::create);
    registerClass(Q4NMSpeakerArray::getCreateType(), &Q4NMSpeakerArray::create);
    registerClass(Q4NDSpeakerArray::getCreateType(), &Q4NDSpeakerArray::create);
    registerClass(Q4NMDSpeakerArray::getCreateType(), &Q4NMDSpeakerArray::create);
}
