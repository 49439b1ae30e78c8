#include "BlockRegistrations.h"

#include "ControllerPrnWdgs.h"

namespace hardcopy::detail {

namespace {

// The controller blocks ControllerPrnWdg::ControllerPrnWdgFactory files, in its order; a new type adds its row.
constexpr BlockRegistration<ControllerSpecPrnWdgBase> controllerBlocks[] = {
    registrationOf<Q4NArrayControllerPrnWdg>,
    registrationOf<Q4NCArrayControllerPrnWdg>,
    registrationOf<Q4NMArrayControllerPrnWdg>,
    registrationOf<Q4NDArrayControllerPrnWdg>,
    registrationOf<Q4NMDArrayControllerPrnWdg>,
    registrationOf<Q4NMDMixedArrayControllerPrnWdg>,
    registrationOf<Q4NDMixedArrayControllerPrnWdg>,
    registrationOf<Q4NStackControllerPrnWdg>,
    registrationOf<Q4NMStackControllerPrnWdg>,
    registrationOf<Q4NCStackControllerPrnWdg>,
    registrationOf<Q4NMDStackControllerPrnWdg>,
    registrationOf<Q4NMDMixedStackControllerPrnWdg>,
    registrationOf<Q4NBArrayControllerPrnWdg>,
    registrationOf<Q4NBDMixedArrayControllerPrnWdg>,
    registrationOf<Q4NBStackControllerPrnWdg>,
};

} // namespace

std::span<const BlockRegistration<ControllerSpecPrnWdgBase>> controllerBlockRegistrations() { return controllerBlocks; }

} // namespace hardcopy::detail
