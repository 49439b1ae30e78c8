#include "FamilyRegistrations.h"

#include <modelcore/Speakers.h>

// The speaker-group classes register here, each under its own class name, family by family: the
// flown arrays', then the stacks folder's list. A name that is not registered yields no group.
Speakers::SpeakersFactory::SpeakersFactory()
{
    for (const auto& r : flownArrayRegistrations())
        registerClass(r.className, r.creator);
    for (const auto& r : stackFamilyRegistrations())
        registerClass(r.className, r.creator);
}
