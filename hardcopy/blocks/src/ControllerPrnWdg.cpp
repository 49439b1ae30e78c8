/*
 * Prints a controller through the block registered for the class of its patch configuration, not
 * for a class of the controller itself. Binding makes that block anew and hands it the number held
 * here, so the number may be set before or after binding.
 */
#include "ControllerPrnWdg.h"

#include "BlockRegistrations.h"

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

ControllerSpecPrnWdgBase::ControllerSpecPrnWdgBase() = default;

ControllerSpecPrnWdgBase::~ControllerSpecPrnWdgBase() = default;

namespace hardcopy::detail {

ControllerPrnWdgFactory::ControllerPrnWdgFactory() { fileBlocks(*this, controllerBlockRegistrations()); }

ControllerPrnWdgFactory::~ControllerPrnWdgFactory() = default;

} // namespace hardcopy::detail

ControllerPrnWdg::ControllerPrnWdg() = default;

ControllerPrnWdg::ControllerPrnWdg(const ControllerPrnWdg& other) : PrnWdgDispatcher(other), controllerNo(other.controllerNo)
{
}

ControllerPrnWdg::~ControllerPrnWdg() = default;

void ControllerPrnWdg::setBoController(Controller* controller)
{
    rebind(controller && controller->patchConf ? controller->patchConf->getClassType() : std::string());
    if (!specWdg)
        return;
    // The new block knows nothing of the number set earlier; it gets it before the controller.
    specWdg->setControllerNo(controllerNo);
    specWdg->setBoController(controller);
}

void ControllerPrnWdg::setControllerNo(int n)
{
    controllerNo = n;
    if (specWdg)
        specWdg->setControllerNo(n);
}
