#include "FamilyRegistrations.h"

#include <modelcore/PatchConfClasses.h>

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
