#include "FamilyRegistrations.h"

#include <modelcore/Q4NArrayPatchConf.h>
#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBDMixedArrayPatchConf.h>
#include <modelcore/Q4NBStackPatchConf.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NCDMixedArrayPatchConf.h>
#include <modelcore/Q4NCDMixedStackPatchConf.h>
#include <modelcore/Q4NCDStackPatchConf.h>
#include <modelcore/Q4NCStackPatchConf.h>
#include <modelcore/Q4NDArrayPatchConf.h>
#include <modelcore/Q4NDMixedArrayPatchConf.h>
#include <modelcore/Q4NMArrayPatchConf.h>
#include <modelcore/Q4NMDArrayPatchConf.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/Q4NMDMixedStackPatchConf.h>
#include <modelcore/Q4NMDStackPatchConf.h>
#include <modelcore/Q4NMStackPatchConf.h>
#include <modelcore/Q4NStackPatchConf.h>

#include <type_traits>

namespace {

// A class's registration; its row's rack layout must be the shape the class is built on.
template <class Conf>
FamilyRegistration<PatchConf*> registration()
{
    static_assert(std::is_base_of_v<OneRackPatchConf, Conf> == (Conf::typeValues.rack.shape == RackLayout::OneRack),
                  "a row's rack layout names the shape its class derives from");
    return {Conf::getCreateType(), &Conf::create};
}

} // namespace

// The patch-configuration classes of PatchConfs::PatchConfFactory, in registration order; a new type adds
// its row.
std::vector<FamilyRegistration<PatchConf*>> patchConfRegistrations()
{
    return {
        registration<Q4NArrayPatchConf>(),
        registration<Q4NCArrayPatchConf>(),
        registration<Q4NMArrayPatchConf>(),
        registration<Q4NDArrayPatchConf>(),
        registration<Q4NMDArrayPatchConf>(),
        registration<Q4NMDMixedArrayPatchConf>(),
        registration<Q4NDMixedArrayPatchConf>(),
        registration<Q4NCDArrayPatchConf>(),
        registration<Q4NCDMixedArrayPatchConf>(),
        registration<Q4NStackPatchConf>(),
        registration<Q4NMStackPatchConf>(),
        registration<Q4NCStackPatchConf>(),
        registration<Q4NMDStackPatchConf>(),
        registration<Q4NMDMixedStackPatchConf>(),
        registration<Q4NBArrayPatchConf>(),
        registration<Q4NBDMixedArrayPatchConf>(),
        registration<Q4NCDStackPatchConf>(),
        registration<Q4NCDMixedStackPatchConf>(),
        registration<Q4NBStackPatchConf>(),
    };
}
