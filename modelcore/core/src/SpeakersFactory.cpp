#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>

// The speaker-group classes register here, each under its own class name, as their libraries
// join the model. A name that is not registered yields no group.
Speakers::SpeakersFactory::SpeakersFactory()
{
    registerClass(Q4NCSpeakerArray::getCreateType(), &Q4NCSpeakerArray::create);
}
