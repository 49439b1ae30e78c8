/*
 * Chooses the printing block that fits a controller's patch configuration and hands it the
 * controller and its number. The factory maps configuration class names to creator functions, and
 * setBoController asks for the block by that name through rebind. The number is also kept in the
 * dispatcher, so it outlives a change of block and can be set before or after binding.
 */
#include "ControllerPrnWdg.h"
#include "ControllerPrnWdgs.h"

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

ControllerSpecPrnWdgBase::ControllerSpecPrnWdgBase() = default;

ControllerSpecPrnWdgBase::~ControllerSpecPrnWdgBase() = default;

namespace hardcopy::detail {

ControllerPrnWdgFactory::ControllerPrnWdgFactory()
{
    // Each key comes from the block's typeValues and has to equal what getClassType() returns for
    // the configuration. These lines are written by hand, while the block classes come from the
    // list of group types, so a new type with a block needs a line here too.
    registerClass(Q4NArrayControllerPrnWdg::getViewTarget(), &Q4NArrayControllerPrnWdg::create);
    registerClass(Q4NCArrayControllerPrnWdg::getViewTarget(), &Q4NCArrayControllerPrnWdg::create);
    registerClass(Q4NMArrayControllerPrnWdg::getViewTarget(), &Q4NMArrayControllerPrnWdg::create);
    registerClass(Q4NDArrayControllerPrnWdg::getViewTarget(), &Q4NDArrayControllerPrnWdg::create);
    registerClass(Q4NMDArrayControllerPrnWdg::getViewTarget(), &Q4NMDArrayControllerPrnWdg::create);
    registerClass(Q4NMDMixedArrayControllerPrnWdg::getViewTarget(), &Q4NMDMixedArrayControllerPrnWdg::create);
    registerClass(Q4NDMixedArrayControllerPrnWdg::getViewTarget(), &Q4NDMixedArrayControllerPrnWdg::create);
    registerClass(Q4NStackControllerPrnWdg::getViewTarget(), &Q4NStackControllerPrnWdg::create);
    registerClass(Q4NMStackControllerPrnWdg::getViewTarget(), &Q4NMStackControllerPrnWdg::create);
    registerClass(Q4NCStackControllerPrnWdg::getViewTarget(), &Q4NCStackControllerPrnWdg::create);
    registerClass(Q4NMDStackControllerPrnWdg::getViewTarget(), &Q4NMDStackControllerPrnWdg::create);
    registerClass(Q4NMDMixedStackControllerPrnWdg::getViewTarget(), &Q4NMDMixedStackControllerPrnWdg::create);
    registerClass(Q4NBArrayControllerPrnWdg::getViewTarget(), &Q4NBArrayControllerPrnWdg::create);
    registerClass(Q4NBDMixedArrayControllerPrnWdg::getViewTarget(), &Q4NBDMixedArrayControllerPrnWdg::create);
    registerClass(Q4NBStackControllerPrnWdg::getViewTarget(), &Q4NBStackControllerPrnWdg::create);
}

ControllerPrnWdgFactory::~ControllerPrnWdgFactory() = default;

} // namespace hardcopy::detail

ControllerPrnWdg::ControllerPrnWdg() = default;

// The copy takes the number but has no block, so it needs its own setBoController.
ControllerPrnWdg::ControllerPrnWdg(const ControllerPrnWdg& other) : PrnWdgDispatcher(other), controllerNo(other.controllerNo)
{
}

ControllerPrnWdg::~ControllerPrnWdg() = default;

void ControllerPrnWdg::setBoController(Controller* controller)
{
    // Without a controller or configuration the name asked for is empty, and no creator is
    // registered under it.
    rebind(controller && controller->patchConf ? controller->patchConf->getClassType() : std::string());
    if (!specWdg)
        return;
    // A newly made block has no number yet; one set before binding reaches its title only through
    // this call.
    specWdg->setControllerNo(controllerNo);
    specWdg->setBoController(controller);
}

void ControllerPrnWdg::setControllerNo(int n)
{
    controllerNo = n;
    if (specWdg)
        specWdg->setControllerNo(n);
}
