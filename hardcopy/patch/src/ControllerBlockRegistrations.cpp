#include "BlockRegistrations.h"

#include "ControllerPrnWdgs.h"

namespace hardcopy::detail {

namespace {

// The controller blocks ControllerPrnWdg::ControllerPrnWdgFactory files, in its order: that of the list of
// group types.
constexpr BlockRegistration<ControllerSpecPrnWdgBase> controllerBlocks[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, SpeakersPosition, Amplifiers, SideView, Controller)          \
    HARDCOPY_IF_CONTROLLER_##Controller(registrationOf<Code##Kind##ControllerPrnWdg>, )
#include <modelcore/GroupTypes.def>
};

} // namespace

std::span<const BlockRegistration<ControllerSpecPrnWdgBase>> controllerBlockRegistrations() { return controllerBlocks; }

} // namespace hardcopy::detail
