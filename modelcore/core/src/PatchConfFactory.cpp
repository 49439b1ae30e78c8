#include "FamilyRegistrations.h"

#include <modelcore/PatchConfs.h>

// The patch-configuration classes register here, each under its own class name, in the order of the
// patchconfs folder's list. A name that is not registered yields no configuration.
PatchConfs::PatchConfFactory::PatchConfFactory()
{
    for (const auto& r : patchConfRegistrations())
        registerClass(r.className, r.creator);
}
