#pragma once

#include <hardcopy/PrintingWdgBase.h>

class Controller;

// The base of the type-specific controller blocks that the controller dispatcher creates by the
// class name of the controller's patch configuration.
class ControllerSpecPrnWdgBase : public PrintingWdgBase {
public:
    ControllerSpecPrnWdgBase();
    ~ControllerSpecPrnWdgBase() override;

    // Height and width from what the block will draw, measured on targetBitmap.
    virtual void measure() = 0;
    // The controller's number in the print-out, shown in the title.
    virtual void setControllerNo(int n) = 0;
    // Reads the controller into the block; the controller is not kept.
    virtual void setBoController(Controller* controller) = 0;
};
