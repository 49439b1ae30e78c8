#include <modelcore/Speakers.h>

// The speaker-group classes register here, each under its own class name, as their libraries
// join the model. A name that is not registered yields no group.
Speakers::SpeakersFactory::SpeakersFactory() = default;
