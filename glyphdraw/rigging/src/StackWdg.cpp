/*
 * Builds the side picture of a ground stack: a grid widget and, on it, one widget per cabinet or
 * just the bottom one. Binding a stack first matches the cabinet widgets to its cabinets, then
 * places the grid for a front or rear position, and finally hands the topple limits to the grid.
 * That order matters, because binding stores the stack pointer which the later steps read. The
 * cabinet widgets are created and deleted here, while the grids are members that are merely
 * attached or detached. The mixed Q4NMD stack has two grids and chooses between them itself.
 */
#include <glyphdraw/StackWdg.h>

#include "CabinetBinding.h"

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

namespace rigging_widgets {

template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::StackWdgBase()
{
    // The grid is laid out and drawn before the cabinets that stand on it.
    registerChildrenList(grids);
    registerChildrenList(cabinets);
}

template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::~StackWdgBase()
{
    // Cabinet widgets are made on demand and owned by this class, so they have to be deleted here;
    // the grid is a member and needs no such step.
    while (!cabinets.empty())
        dropLastCabinet();
}

// Must not be called on an empty list. The cast relies on the list holding nothing but widgets
// made by `Cabinets`.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
void StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::dropLastCabinet()
{
    auto* last = static_cast<CabinetWidget*>(cabinets.back());
    // Detached before it is deleted, so that the list never holds a pointer to a dead widget.
    cabinets.deatach(last);
    delete last;
}

// Brings the number of cabinet widgets in line with the stack and binds each to the cabinet at its
// index. `turns` says whether the whole widget takes on the stack's tilt; it has no effect in
// single cabinet mode, which returns earlier.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
void StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::bindCabinets(Stack* s, bool turns)
{
    stack = s;
    if (s == nullptr) {
        // Nothing to show: no cabinet widget stays bound to a cabinet of an earlier stack.
        while (!cabinets.empty())
            dropLastCabinet();
        return;
    }
    const int n = s->cabinetsSize();
    if (singleCabinetMode) {
        if (cabinets.empty())
            cabinets.attach(Cabinets::makeSingle());
        // Extra widgets can remain from a binding made before the mode was switched on.
        while (cabinets.size() > 1)
            dropLastCabinet();
        // The bottom cabinet, the one on the grid; the widget stays upright. A stack without
        // cabinets leaves the widget bound to none, and it draws nothing.
        Cabinets::bind(static_cast<CabinetWidget*>(cabinets[0]), s->cabinetAt(n - 1));
        return;
    }
    // A `Cabinets` type with `recreate` starts from an empty list, so each widget is newly made
    // for the cabinet it will show instead of being bound to another one.
    if constexpr (Cabinets::recreate)
        while (!cabinets.empty())
            dropLastCabinet();
    // The current size is the index of the next cabinet: with two widgets and four cabinets, this
    // makes widgets for cabinets 2 and 3. Existing ones are kept.
    while (static_cast<int>(cabinets.size()) < n)
        cabinets.attach(Cabinets::make(s->cabinetAt(static_cast<int>(cabinets.size()))));
    // The opposite case: five widgets and three cabinets drop the last two. With no cabinets the
    // list ends up empty and the loop below does nothing.
    while (static_cast<int>(cabinets.size()) > n)
        dropLastCabinet();
    for (std::size_t i = 0; i < cabinets.size(); ++i)
        Cabinets::bind(static_cast<CabinetWidget*>(cabinets[i]), s->cabinetAt(static_cast<int>(i)));
    if (turns)
        this->setRotation(s->getTilt());
}

// Needs a bound stack, so callers return early on null before reaching it.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
void StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::passToppleRegion()
{
    double front = 0.0;
    double rear = 0.0;
    stack->getHorizontalSafetyRegion(front, rear);
    stackGrid.setToppleRegion(front, rear);
}

// Sets the grid's position and mounting side for 'f' or 'r'. For any other position the grid is
// moved to x 0 and, unless `alwaysShown`, taken out again; the widget's own x and the mounting
// flag then keep their earlier values.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
void StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::placeStackGrid(const StackGridPlacement& place,
                                                                         char position)
{
    // An always shown grid was attached once in the constructor, so it is neither attached nor
    // detached here.
    if (!place.alwaysShown)
        grids.attach(&stackGrid);
    if (position == 'f') {
        if (place.setsWidgetX)
            this->setX(place.widgetFrontX);
        stackGrid.setX(place.gridFrontX);
        stackGrid.setFrontMountedCabinet(true);
    } else if (position == 'r') {
        if (place.setsWidgetX)
            this->setX(place.widgetRearX);
        stackGrid.setX(place.gridRearX);
        stackGrid.setFrontMountedCabinet(false);
    } else {
        stackGrid.setX(0.0);
        if (!place.alwaysShown)
            grids.deatach(&stackGrid);
    }
    stackGrid.setY(place.gridY);
}

// Fits the widget to the given area by the stack's x and z bounds; the y bounds are fetched but
// not used. Without a stack the earlier scaling remains.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
void StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry>::calculateScaling(int left, int top, int width, int height)
{
    if (stack == nullptr)
        return;
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    stack->getLocalSpkBoundaries(minX, maxX, minY, maxY, minZ, maxZ);
    fitOutline(*this, left, top, width, height, minX, maxX, minZ, maxZ);
}

template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry, const StackGridPlacement& place>
PlacedGridStackWdg<Owner, Stack, Cabinets, Grid, GridEntry, place>::PlacedGridStackWdg()
{
    // The one place where an always shown grid is attached; it stays even when no stack is bound.
    if (place.alwaysShown)
        this->grids.attach(&this->stackGrid);
}

template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry, const StackGridPlacement& place>
PlacedGridStackWdg<Owner, Stack, Cabinets, Grid, GridEntry, place>::~PlacedGridStackWdg() = default;

template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry, const StackGridPlacement& place>
void PlacedGridStackWdg<Owner, Stack, Cabinets, Grid, GridEntry, place>::bind(Stack* s)
{
    // Comes first because it stores the stack that `passToppleRegion` reads. A null stack also
    // drops the cabinet widgets here.
    this->bindCabinets(s, true);
    if (s == nullptr) {
        if (!place.alwaysShown)
            this->grids.deatach(&this->stackGrid);
        return;
    }
    this->placeStackGrid(place, s->getGridPosition());
    this->passToppleRegion();
}

template class StackWdgBase<Q4NStackWdg, Q4NStack, OneCabinetType<Q4NCabinetWdg, Q4NCabinet>, Q4NStackGridWdg,
                            Q4NStackGridWdg*>;
template class StackWdgBase<Q4NMStackWdg, Q4NMStack, OneCabinetType<Q4NMCabinetWdg, Q4NMCabinet>, Q4NMStackGridWdg,
                            ShapeBase*>;
template class StackWdgBase<Q4NCStackWdg, Q4NCStack, OneCabinetType<Q4NCCabinetWdg, Q4NCCabinet>, Q4NCStackGridWdg,
                            ShapeBase*>;
template class StackWdgBase<Q4NMDStackWdg, Q4NMDStack, OneCabinetType<Q4NMDCabinetWdg, Q4NMDCabinet>,
                            Q4NMDStackGridWdg, ShapeBase*>;
// This stack has only the base instantiated, not `PlacedGridStackWdg`, since its widget places its
// two grids itself.
template class StackWdgBase<Q4NMDMixedStackWdg, Q4NMDMixedStack, MixedQ4NMStackCabinets, Q4NMDMixedStackGridWdg,
                            ShapeBase*>;
template class StackWdgBase<Q4NCDStackWdg, Q4NCDStack, OneCabinetType<Q4NCDCabinetWdg, Q4NCDCabinet>,
                            Q4NCDStackGridWdg, ShapeBase*>;
template class StackWdgBase<Q4NCDMixedStackWdg, Q4NCDMixedStack, MixedQ4NCStackCabinets, Q4NCDStackGridWdg,
                            ShapeBase*>;
template class StackWdgBase<Q4NBStackWdg, Q4NBStack, OneCabinetType<Q4NBCabinetWdg, Q4NBCabinet>, Q4NBStackGridWdg,
                            Q4NBStackGridWdg*>;

template class PlacedGridStackWdg<Q4NStackWdg, Q4NStack, OneCabinetType<Q4NCabinetWdg, Q4NCabinet>, Q4NStackGridWdg,
                                  Q4NStackGridWdg*, q4nStackGrid>;
template class PlacedGridStackWdg<Q4NMStackWdg, Q4NMStack, OneCabinetType<Q4NMCabinetWdg, Q4NMCabinet>,
                                  Q4NMStackGridWdg, ShapeBase*, q4nmStackGrid>;
// Q4NC and Q4NMD reuse the grid placement of Q4NM, so changing `q4nmStackGrid` moves the grid in
// all of these stacks.
template class PlacedGridStackWdg<Q4NCStackWdg, Q4NCStack, OneCabinetType<Q4NCCabinetWdg, Q4NCCabinet>,
                                  Q4NCStackGridWdg, ShapeBase*, q4nmStackGrid>;
template class PlacedGridStackWdg<Q4NMDStackWdg, Q4NMDStack, OneCabinetType<Q4NMDCabinetWdg, Q4NMDCabinet>,
                                  Q4NMDStackGridWdg, ShapeBase*, q4nmStackGrid>;
template class PlacedGridStackWdg<Q4NCDStackWdg, Q4NCDStack, OneCabinetType<Q4NCDCabinetWdg, Q4NCDCabinet>,
                                  Q4NCDStackGridWdg, ShapeBase*, q4ncdStackGrid>;
template class PlacedGridStackWdg<Q4NCDMixedStackWdg, Q4NCDMixedStack, MixedQ4NCStackCabinets, Q4NCDStackGridWdg,
                                  ShapeBase*, q4ncdStackGrid>;
template class PlacedGridStackWdg<Q4NBStackWdg, Q4NBStack, OneCabinetType<Q4NBCabinetWdg, Q4NBCabinet>,
                                  Q4NBStackGridWdg, Q4NBStackGridWdg*, q4nStackGrid>;

} // namespace rigging_widgets

// The Q4NM/Q4NMD stack ------------------------------------------------------------------------------

Q4NMDMixedStackWdg::Q4NMDMixedStackWdg() = default;

Q4NMDMixedStackWdg::~Q4NMDMixedStackWdg() = default;

// Shows at most one of the two grids, chosen by the stack's grid type, and detaches the other so
// that none is left over from an earlier binding.
void Q4NMDMixedStackWdg::setBoSpeakerArray(Q4NMDMixedStack* s)
{
    // Passes false, so this widget is not turned by the stack's tilt.
    bindCabinets(s, false);
    if (s == nullptr) {
        grids.deatach(&stackGrid);
        grids.deatach(&combinationGrid);
        return;
    }
    const char position = s->getGridPosition();
    switch (s->getGridType()) {
    case 'n':
        grids.deatach(&combinationGrid);
        placeStackGrid(rigging_widgets::q4nmStackGrid, position);
        break;
    case 'c':
        grids.deatach(&stackGrid);
        grids.attach(&combinationGrid);
        // The widget's own x by the position too (0 in front, 0.185 further back at the rear), so
        // that the grid stays where it is in the detail and no picture depends on the last binding.
        if (position == 'f') {
            setX(0.0);
            combinationGrid.setX(0.015);
            combinationGrid.setFrontMountedCabinet(true);
        } else if (position == 'r') {
            // The two shifts cancel for the grid: -0.185 + 0.2 = 0.015, the same place as 0 +
            // 0.015 in front. What moves is the cabinets, by 0.185. Change both values together.
            setX(-0.185);
            combinationGrid.setX(0.2);
            combinationGrid.setFrontMountedCabinet(false);
        } else {
            // Neither front nor rear: the grid attached above is taken out again, and the x values
            // return to those of the front position.
            setX(0.0);
            combinationGrid.setX(0.015);
            grids.deatach(&combinationGrid);
        }
        combinationGrid.setY(0.024);
        break;
    // Any other grid type shows the cabinets without a grid.
    default:
        grids.deatach(&stackGrid);
        grids.deatach(&combinationGrid);
        break;
    }
    passToppleRegion();
}
