#include "FamilyRegistrations.h"

#include <modelcore/Speakers.h>

// The speaker-group classes register here, each under its own class name, family by family: the
// flown arrays', the mixed flown arrays', then the ground stacks' list. A name that is not registered
// yields no group.
Speakers::SpeakersFactory::SpeakersFactory()
{
    for (auto list : {flownArrayRegistrations, mixedArrayRegistrations, stackRegistrations})
        for (const auto& r : list())
            registerClass(r.className, r.creator);
}
