#pragma once
// The stack widgets: one per ground-stack type. Each draws its bound stack in the group's own
// frame (metres, y up): the stack grid first (with the topple region in the side view, the angle
// detail in the grid view), the cabinets over it from the top one to the one standing on the grid,
// the whole turned by the tilt; and each carries the rigging palette that its stack grid widget
// paints with.

#include <glyphdraw/ArrayGridWdg.h>
#include <glyphdraw/CabinetWdg.h>
#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/SpeakerArrayWdg.h>
#include <glyphdraw/StackGridWdg.h>
#include <glyphdraw/WidgetPalette.h>

class Q4NStack;
class Q4NMStack;
class Q4NCStack;
class Q4NMDStack;
class Q4NMDMixedStack;
class Q4NCDStack;
class Q4NCDMixedStack;
class Q4NBStack;

namespace rigging_widgets {

// Where one stack type puts its stack grid (metres, in the widget's frame) for the grid positions
// 'f' and 'r', and whether it moves itself instead.
struct StackGridPlacement {
    // The grid is attached once and for all; otherwise every binding attaches it and a position
    // other than 'f' and 'r' detaches it again.
    bool alwaysShown;
    // The widget's own x for 'f' and 'r' (the cabinets move against the grid).
    bool setsWidgetX;
    double widgetFrontX;
    double widgetRearX;
    double gridFrontX;
    double gridRearX;
    double gridY;
};

// The part every member shares: the grid list then the cabinet list, the stack grid, the bound
// stack, the mode, the fit.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry>
class StackWdgBase : public ShapeBase, public WidgetPalette<Owner> {
public:
    using CabinetWidget = typename Cabinets::Widget;

    ~StackWdgBase() override;

    // Fits the bound stack into the parent's pixel rectangle: x, y, scaling (s, -s) and bounds.
    void calculateScaling(int left, int top, int width, int height);

    // True: the bottom cabinet alone, upright (the grid views); false: every cabinet (the side views).
    bool singleCabinetMode = false;

    Stack* getBoStack() const { return stack; }
    const ChildrenListBase& gridList() const { return grids; }
    const ChildrenListBase& cabinetList() const { return cabinets; }
    Grid& getStackGrid() { return stackGrid; }

protected:
    StackWdgBase();
    // Draws nothing: the picture is the children's.
    void doDraw() override {}
    // The cabinet half of a binding: builds and binds the cabinet widgets, in whole-stack mode
    // turned by the tilt where `turns`.
    void bindCabinets(Stack* s, bool turns);
    // The stack's current topple region into the stack grid, shown or not.
    void passToppleRegion();
    // The stack grid by the grid position, as `place` says.
    void placeStackGrid(const StackGridPlacement& place, char position);

    ChildrenList<GridEntry> grids;

private:
    void dropLastCabinet();
    ChildrenList<CabinetWidget*> cabinets;

protected:
    Grid stackGrid;
    Stack* stack = nullptr;
};

// A stack that stands on its own stack grid only, placed by a table row.
template <class Owner, class Stack, class Cabinets, class Grid, class GridEntry, const StackGridPlacement& place>
class PlacedGridStackWdg : public StackWdgBase<Owner, Stack, Cabinets, Grid, GridEntry> {
public:
    PlacedGridStackWdg();
    ~PlacedGridStackWdg() override;

protected:
    // Rebuilds the children from the stack's current state; null shows no cabinets (and no grid
    // where the grid is not always shown).
    void bind(Stack* s);
};

inline constexpr StackGridPlacement q4nStackGrid{.alwaysShown = true, .setsWidgetX = true, .widgetFrontX = 0.0,
                                                 .widgetRearX = -0.2401, .gridFrontX = 0.0, .gridRearX = 0.2401,
                                                 .gridY = 0.0};
inline constexpr StackGridPlacement q4nmStackGrid{.alwaysShown = false, .setsWidgetX = true, .widgetFrontX = 0.0,
                                                  .widgetRearX = -0.19, .gridFrontX = 0.01, .gridRearX = 0.2,
                                                  .gridY = 0.0};
inline constexpr StackGridPlacement q4ncdStackGrid{.alwaysShown = true, .setsWidgetX = false, .widgetFrontX = 0.0,
                                                   .widgetRearX = 0.0, .gridFrontX = -0.00304,
                                                   .gridRearX = 0.24696, .gridY = 0.004};

using MixedQ4NMStackCabinets = TwoCabinetTypes<Q4NMCabinetWdg, Q4NMDCabinetWdg, q4nmCabinetName, Q4NMDCabinetWdg>;
using MixedQ4NCStackCabinets = TwoCabinetTypes<Q4NCCabinetWdg, Q4NCDCabinetWdg, q4ncCabinetName, Q4NCDCabinetWdg>;

} // namespace rigging_widgets

// A Q4N ground stack as its side view draws it.
class Q4NStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NStackWdg, Q4NStack,
                                                 rigging_widgets::OneCabinetType<Q4NCabinetWdg, Q4NCabinet>,
                                                 Q4NStackGridWdg, Q4NStackGridWdg*, rigging_widgets::q4nStackGrid> {
public:
    void setBoStack(Q4NStack* s) { bind(s); }
};

// A Q4NM ground stack.
class Q4NMStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NMStackWdg, Q4NMStack,
                                                 rigging_widgets::OneCabinetType<Q4NMCabinetWdg, Q4NMCabinet>,
                                                 Q4NMStackGridWdg, ShapeBase*, rigging_widgets::q4nmStackGrid> {
public:
    void setBoStack(Q4NMStack* s) { bind(s); }
};

// A Q4NC ground stack.
class Q4NCStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NCStackWdg, Q4NCStack,
                                                 rigging_widgets::OneCabinetType<Q4NCCabinetWdg, Q4NCCabinet>,
                                                 Q4NCStackGridWdg, ShapeBase*, rigging_widgets::q4nmStackGrid> {
public:
    void setBoStack(Q4NCStack* s) { bind(s); }
};

// A Q4NMD ground stack.
class Q4NMDStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NMDStackWdg, Q4NMDStack,
                                                 rigging_widgets::OneCabinetType<Q4NMDCabinetWdg, Q4NMDCabinet>,
                                                 Q4NMDStackGridWdg, ShapeBase*, rigging_widgets::q4nmStackGrid> {
public:
    void setBoStack(Q4NMDStack* s) { bind(s); }
};

// A stack of Q4NM cabinets on one Q4NMD cabinet: on its own grid ('n') or on the KOVA grid ('c'),
// never turned.
class Q4NMDMixedStackWdg
    : public rigging_widgets::StackWdgBase<Q4NMDMixedStackWdg, Q4NMDMixedStack,
                                           rigging_widgets::MixedQ4NMStackCabinets, Q4NMDMixedStackGridWdg,
                                           ShapeBase*> {
public:
    Q4NMDMixedStackWdg();
    ~Q4NMDMixedStackWdg() override;

    // Rebuilds the children from the stack's current state; null shows neither cabinets nor grid.
    void setBoSpeakerArray(Q4NMDMixedStack* s);

    CombinationArrayGridWdg& getCombinationGrid() { return combinationGrid; }

private:
    CombinationArrayGridWdg combinationGrid;
};

// A Q4NCD ground stack.
class Q4NCDStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NCDStackWdg, Q4NCDStack,
                                                 rigging_widgets::OneCabinetType<Q4NCDCabinetWdg, Q4NCDCabinet>,
                                                 Q4NCDStackGridWdg, ShapeBase*, rigging_widgets::q4ncdStackGrid> {
public:
    void setBoSpeakerArray(Q4NCDStack* s) { bind(s); }
};

// A stack of Q4NC cabinets on one Q4NCD cabinet.
class Q4NCDMixedStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NCDMixedStackWdg, Q4NCDMixedStack,
                                                 rigging_widgets::MixedQ4NCStackCabinets, Q4NCDStackGridWdg,
                                                 ShapeBase*, rigging_widgets::q4ncdStackGrid> {
public:
    void setBoSpeakerArray(Q4NCDMixedStack* s) { bind(s); }
};

// A Q4NB ground stack.
class Q4NBStackWdg
    : public rigging_widgets::PlacedGridStackWdg<Q4NBStackWdg, Q4NBStack,
                                                 rigging_widgets::OneCabinetType<Q4NBCabinetWdg, Q4NBCabinet>,
                                                 Q4NBStackGridWdg, Q4NBStackGridWdg*, rigging_widgets::q4nStackGrid> {
public:
    void setBoStack(Q4NBStack* s) { bind(s); }
};
