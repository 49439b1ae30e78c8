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

// A class's registration; its row's rack layout must be the shape the class is built on, and the row
// must fit the layout.
template <class Conf>
FamilyRegistration<PatchConf*> registration()
{
    static_assert(std::is_base_of_v<OneRackPatchConf, Conf> == (Conf::typeValues.rack.shape == RackLayout::OneRack),
                  "a row's rack layout names the shape its class derives from");
    static_assert(Conf::fitsLayout(Conf::typeValues), "a row gives what its layout needs and nothing it never reads");
    return {Conf::getCreateType(), &Conf::create};
}

} // namespace

// The patch-configuration classes of PatchConfs::PatchConfFactory, in the order of the list of group types.
std::vector<FamilyRegistration<PatchConf*>> patchConfRegistrations()
{
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, ...) registration<Conf>(),
    return {
#include <modelcore/GroupTypes.def>
    };
}
