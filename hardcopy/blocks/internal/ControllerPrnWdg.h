#pragma once

#include <hardcopy/ControllerSpecPrnWdgBase.h>
#include <hardcopy/PrnWdgDispatcher.h>

#include <modelcore/ObjFactoryTemplate.h>

class Controller;

class ControllerPrnWdg;

namespace hardcopy::detail {
// The registry of the fifteen controller blocks, by patch-configuration class name.
class ControllerPrnWdgFactory : public ObjFactoryTemplate<ControllerSpecPrnWdgBase*> {
public:
    ControllerPrnWdgFactory();
    ~ControllerPrnWdgFactory() override;
};
} // namespace hardcopy::detail

// The controller page's block for one controller: the block of the controller's patch-configuration
// class, or nothing for the classes that have none.
class ControllerPrnWdg
    : public PrnWdgDispatcher<ControllerSpecPrnWdgBase, hardcopy::detail::ControllerPrnWdgFactory> {
public:
    using ControllerPrnWdgFactory = hardcopy::detail::ControllerPrnWdgFactory;

    ControllerPrnWdg();
    ControllerPrnWdg(const ControllerPrnWdg& other);
    ~ControllerPrnWdg() override;

    // Binds anew: the old block is deleted first; the new one gets the number held now.
    void setBoController(Controller* controller);
    // Stored, and handed on at once when a block is bound.
    void setControllerNo(int n);

    int controllerNo = 0;
};
