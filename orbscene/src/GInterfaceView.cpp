// The facade's viewport and camera groups.

#include <orbscene/GInterface.h>

#include <orbscene/DisplayIO.h>
#include <orbscene/engine.h>
#include <orbscene/visual.h>

#include "DoomedElements.h"
#include "GInterfaceSupport.h"

using namespace ginterface;

// Display group ----------------------------------------------------------------

int GInterface::displayCreate()
{
    DisplayIO* d = renderEngine->displayIOList.createDisplayIO();
    if (d == nullptr)
        return 1;
    // Reached only on success, so a failed creation leaves the previously selected display
    // current.
    currentDisplay = d;
    return 0;
}

int GInterface::displayDelete()
{
    DisplayIO* d = currentDisplay;
    if (d == nullptr)
        return 1;
    // Given up before the list is asked, so a display the list does not hold is refused with 1 but
    // does not stay selected.
    currentDisplay = nullptr;
    if (!holdsElement(renderEngine->displayIOList, d))
        return 1;
    // Cameras bound to it lose their viewport rather than draw through a freed one.
    DoomedElements doomed;
    doomed.addDisplay(d);
    doomed.forgetIn(*this);
    return renderEngine->displayIOList.deleteDisplayIO(d);
}

int GInterface::displayGetID()
{
    return idOf(currentDisplay);
}

// A miss also clears the selection: with displays 1 and 2, asking for 7 returns 1 and leaves none
// current, so a displayDelete right after it deletes nothing.
int GInterface::displaySelectByID(int id)
{
    return selectByID(renderEngine->displayIOList, id, currentDisplay);
}

int GInterface::displaySelectByIndex(int i)
{
    return selectByIndex(renderEngine->displayIOList, i, currentDisplay);
}

// Visual group -----------------------------------------------------------------

int GInterface::visualCreate()
{
    visual* v = renderEngine->visualList.createVisual();
    if (v == nullptr)
        return 1;
    currentVisual = v;
    return 0;
}

int GInterface::visualDelete()
{
    visual* v = currentVisual;
    if (v == nullptr)
        return 1;
    currentVisual = nullptr;
    if (!holdsElement(renderEngine->visualList, v))
        return 1;
    // Clearing currentVisual is not enough: the same camera may lie in visualStack, more than once
    // after repeated pushes, or be currentCoordSys through coordSysSelectByVisual. The pointers
    // have to go while the camera still exists, hence before deleteVisual.
    DoomedElements doomed;
    doomed.addVisual(v);
    doomed.forgetIn(*this);
    return renderEngine->visualList.deleteVisual(v);
}

int GInterface::visualGetID()
{
    return idOf(currentVisual);
}

// Needs both a camera and a display selected beforehand; past that check the result is
// setDisplay's own.
int GInterface::visualSetDisplay()
{
    if (currentVisual == nullptr || currentDisplay == nullptr)
        return 1;
    return currentVisual->setDisplay(currentDisplay);
}

int GInterface::visualSelectByID(int id)
{
    return selectByID(renderEngine->visualList, id, currentVisual);
}

int GInterface::visualSelectByIndex(int i)
{
    return selectByIndex(renderEngine->visualList, i, currentVisual);
}

int GInterface::visualRenderFrame()
{
    if (currentVisual == nullptr)
        return 1;
    // A camera without viewport draws nothing; that is no failure of the facade's.
    currentVisual->RenderFrame();
    return 0;
}

int GInterface::visualParallelMoveX(double d)
{
    if (currentVisual == nullptr)
        return 1;
    currentVisual->ParallelMoveX(d);
    return 0;
}

int GInterface::visualParallelMoveY(double d)
{
    if (currentVisual == nullptr)
        return 1;
    currentVisual->ParallelMoveY(d);
    return 0;
}

int GInterface::visualParallelMoveZ(double d)
{
    if (currentVisual == nullptr)
        return 1;
    currentVisual->ParallelMoveZ(d);
    return 0;
}

int GInterface::visualRotateAroundX(double a)
{
    if (currentVisual == nullptr)
        return 1;
    currentVisual->RotateAroundX(a);
    return 0;
}

int GInterface::visualRotateAroundY(double a)
{
    if (currentVisual == nullptr)
        return 1;
    currentVisual->RotateAroundY(a);
    return 0;
}

int GInterface::visualRotateAroundZ(double a)
{
    if (currentVisual == nullptr)
        return -1;
    currentVisual->RotateAroundZ(a);
    return 0;
}

int GInterface::visualReset()
{
    if (currentVisual == nullptr)
        return 1;
    currentVisual->vReset();
    return 0;
}

// Stores the pointer, not a copy of the camera, and keeps it selected. Push,
// visualParallelMoveX(5), pop brings back the same camera, still moved by 5.
int GInterface::visualStackPush()
{
    return push(visualStack, currentVisual);
}

// The last camera pushed comes back first; an empty stack returns 1 and leaves the selection as it
// was.
int GInterface::visualStackPop()
{
    return pop(visualStack, currentVisual);
}

// The camera is itself a coordinate system; kept here, where the camera's class is known.
int GInterface::coordSysSelectByVisual()
{
    if (currentVisual == nullptr)
        return 1;
    // Both selections now point at one object, so moving the camera moves this coordinate system
    // too. Selecting another camera later leaves currentCoordSys on this one.
    currentCoordSys = currentVisual;
    return 0;
}
