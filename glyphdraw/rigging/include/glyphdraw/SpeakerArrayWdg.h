#pragma once
// The speaker-array widgets: one per flown-array type. Each draws its bound array in the group's
// own frame (metres, y up): the rigging first (grid, then bar), the cabinets over it, the whole
// turned by the tilt; and each carries the rigging palette that the cabinet, grid and bar widgets
// of its type paint with.

#include <glyphdraw/ArrayGridWdg.h>
#include <glyphdraw/CabinetWdg.h>
#include <glyphdraw/LiftingBarWdg.h>
#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/WidgetPalette.h>

class Cabinet;
class SpeakerGroup;
class Q4NSpeakerArray;
class Q4NCSpeakerArray;
class Q4NMSpeakerArray;
class Q4NDSpeakerArray;
class Q4NMDSpeakerArray;
class Q4NCDSpeakerArray;
class Q4NBSpeakerArray;
class Q4NMDMixedSpeakerArray;
class Q4NDMixedSpeakerArray;
class Q4NCDMixedSpeakerArray;
class Q4NBDMixedSpeakerArray;

namespace rigging_widgets {

// Fits the outline (x and z extent, metres) into the pixel rectangle of the parent and places and
// scales `shape` on it, bounds included. A rectangle or outline without area, or one that is not
// finite, leaves the shape as it was.
void fitOutline(ShapeBase& shape, int left, int top, int width, int height, double minX, double maxX, double minZ,
                double maxZ);

// How the widgets of one type make and bind their cabinet widgets: one widget class for every
// cabinet (existing widgets reused), or, for a mixed array, the main or down class by each model
// cabinet's class name (all recreated at every binding).
template <class Wdg, class Cab>
struct OneCabinetType {
    using Widget = Wdg;
    static constexpr bool recreate = false;
    static Widget* make(Cabinet*) { return new Wdg(); }
    static Widget* makeSingle() { return new Wdg(); }
    static void bind(Widget* w, Cabinet* c);
};

// The one widget of the single-cabinet mode is of SingleWdg: the main type's at the top of an
// array, the down type's at the bottom of a stack.
template <class MainWdg, class DownWdg, const char* mainName, class SingleWdg = MainWdg>
struct TwoCabinetTypes {
    using Widget = SectionedCabinetWdg;
    static constexpr bool recreate = true;
    static Widget* make(Cabinet* c);
    static Widget* makeSingle() { return new SingleWdg(); }
    static void bind(Widget* w, Cabinet* c);
};

// The part every member shares: the cabinet list (registered after the rigging list the member
// registers first), the bound array, the mode, the fit.
template <class Owner, class Array, class Cabinets>
class SpeakerArrayWdgBase : public ShapeBase, public WidgetPalette<Owner> {
public:
    using CabinetWidget = typename Cabinets::Widget;

    ~SpeakerArrayWdgBase() override;

    // Fits the bound array into the parent's pixel rectangle: x, y, scaling (s, -s) and bounds.
    void calculateScaling(int left, int top, int width, int height);

    // True: one cabinet widget only (the grid views); false: one per cabinet (the side views).
    bool singleCabinetMode = false;

    Array* getBoSpeakerArray() const { return array; }
    const ChildrenListBase& cabinetList() const { return cabinets; }

protected:
    SpeakerArrayWdgBase() = default;
    // Draws nothing: the picture is the children's.
    void doDraw() override {}
    // Registers the cabinet list (after the member's rigging list), once.
    void registerCabinets() { registerChildrenList(cabinets); }
    // The cabinet half of a binding: builds and binds the cabinet widgets, turns by the tilt.
    void bindCabinets(Array* a);

    Array* array = nullptr;

private:
    void dropLastCabinet();
    ChildrenList<CabinetWidget*> cabinets;
};

// C group: the Q4NC grid always shown and the Q4NC lifting bar; the grid type is not read.
template <class Owner, class Array, class Cabinets>
class CGroupSpeakerArrayWdg : public SpeakerArrayWdgBase<Owner, Array, Cabinets> {
public:
    CGroupSpeakerArrayWdg();
    ~CGroupSpeakerArrayWdg() override;

    // Rebuilds the children from the array's current state; null leaves the grid alone.
    void setBoSpeakerArray(Array* a);

    const ShapeBase::ChildrenListBase& riggingList() const { return rigging; }
    Q4NCArrayGridWdg& getGrid() { return grid; }
    Q4NCArrayLiftingBarWdg& getLiftingBar() { return liftingBar; }

private:
    ShapeBase::ChildrenList<ShapeBase*> rigging;
    Q4NCArrayGridWdg grid;
    Q4NCArrayLiftingBarWdg liftingBar;
};

// M group: by grid type the own grid with the own bar ('n'), the combination grid with the Q4NC
// bar ('c'), or the light-weight bar alone ('l').
template <class Owner, class Array, class Cabinets, class Grid, class Bar, double combinationGridY>
class MGroupSpeakerArrayWdg : public SpeakerArrayWdgBase<Owner, Array, Cabinets> {
public:
    MGroupSpeakerArrayWdg();
    ~MGroupSpeakerArrayWdg() override;

    // Rebuilds the children from the array's current state; null shows nothing.
    void setBoSpeakerArray(Array* a);

    const ShapeBase::ChildrenListBase& riggingList() const { return rigging; }
    Grid& getGrid() { return grid; }
    Bar& getLiftingBar() { return liftingBar; }
    CombinationArrayGridWdg& getCombinationGrid() { return combinationGrid; }
    Q4NCArrayLiftingBarWdg& getCombinationLiftingBar() { return combinationLiftingBar; }
    LightWeightBarWdg& getLightWeightBar() { return lightWeightBar; }

private:
    void detachAllRigging();
    ShapeBase::ChildrenList<ShapeBase*> rigging;
    Grid grid;
    Bar liftingBar;
    CombinationArrayGridWdg combinationGrid;
    Q4NCArrayLiftingBarWdg combinationLiftingBar;
    LightWeightBarWdg lightWeightBar;
};

// Plain group: the type's own mounting-holes grid always shown; no lifting bar.
template <class Owner, class Array, class Cabinets, class Grid>
class PlainGroupSpeakerArrayWdg : public SpeakerArrayWdgBase<Owner, Array, Cabinets> {
public:
    PlainGroupSpeakerArrayWdg();
    ~PlainGroupSpeakerArrayWdg() override;

    // Rebuilds the children from the array's current state; null leaves the grid alone.
    void setBoSpeakerArray(Array* a);

    const ShapeBase::ChildrenListBase& riggingList() const { return gridList; }
    Grid& getGrid() { return grid; }

private:
    ShapeBase::ChildrenList<Grid*> gridList;
    Grid grid;
};

inline constexpr char q4nmCabinetName[] = "Q4NMCabinet";
inline constexpr char q4nCabinetName[] = "Q4NCabinet";
inline constexpr char q4ncCabinetName[] = "Q4NCCabinet";
inline constexpr char q4nbCabinetName[] = "Q4NBCabinet";

} // namespace rigging_widgets

// A flown Q4N array as its side view draws it.
class Q4NSpeakerArrayWdg
    : public rigging_widgets::PlainGroupSpeakerArrayWdg<
          Q4NSpeakerArrayWdg, Q4NSpeakerArray, rigging_widgets::OneCabinetType<Q4NCabinetWdg, Q4NCabinet>,
          Q4NArrayGridWdg> {};
// A flown Q4NC array.
class Q4NCSpeakerArrayWdg
    : public rigging_widgets::CGroupSpeakerArrayWdg<Q4NCSpeakerArrayWdg, Q4NCSpeakerArray,
                                                    rigging_widgets::OneCabinetType<Q4NCCabinetWdg, Q4NCCabinet>> {};
// A flown Q4NM array.
class Q4NMSpeakerArrayWdg
    : public rigging_widgets::MGroupSpeakerArrayWdg<
          Q4NMSpeakerArrayWdg, Q4NMSpeakerArray, rigging_widgets::OneCabinetType<Q4NMCabinetWdg, Q4NMCabinet>,
          Q4NMArrayGridWdg, Q4NMArrayLiftingBarWdg, 0.024> {};
// A flown Q4ND (down-fill) array.
class Q4NDSpeakerArrayWdg
    : public rigging_widgets::PlainGroupSpeakerArrayWdg<
          Q4NDSpeakerArrayWdg, Q4NDSpeakerArray, rigging_widgets::OneCabinetType<Q4NDCabinetWdg, Q4NDCabinet>,
          Q4NDArrayGridWdg> {};
// A flown Q4NMD (down-fill) array.
class Q4NMDSpeakerArrayWdg
    : public rigging_widgets::MGroupSpeakerArrayWdg<
          Q4NMDSpeakerArrayWdg, Q4NMDSpeakerArray, rigging_widgets::OneCabinetType<Q4NMDCabinetWdg, Q4NMDCabinet>,
          Q4NMDArrayGridWdg, Q4NMDArrayLiftingBarWdg, 0.01875> {};
// A flown Q4NCD (down-fill) array.
class Q4NCDSpeakerArrayWdg
    : public rigging_widgets::CGroupSpeakerArrayWdg<Q4NCDSpeakerArrayWdg, Q4NCDSpeakerArray,
                                                    rigging_widgets::OneCabinetType<Q4NCDCabinetWdg, Q4NCDCabinet>> {
};
// A flown Q4NB array.
class Q4NBSpeakerArrayWdg
    : public rigging_widgets::PlainGroupSpeakerArrayWdg<
          Q4NBSpeakerArrayWdg, Q4NBSpeakerArray, rigging_widgets::OneCabinetType<Q4NBCabinetWdg, Q4NBCabinet>,
          Q4NBArrayGridWdg> {};
// A flown array of Q4NM cabinets over Q4NMD down-fills.
class Q4NMDMixedSpeakerArrayWdg
    : public rigging_widgets::MGroupSpeakerArrayWdg<
          Q4NMDMixedSpeakerArrayWdg, Q4NMDMixedSpeakerArray,
          rigging_widgets::TwoCabinetTypes<Q4NMCabinetWdg, Q4NMDCabinetWdg, rigging_widgets::q4nmCabinetName>,
          Q4NMDMixedArrayGridWdg, Q4NMDMixedArrayLiftingBarWdg, 0.024> {};
// A flown array of Q4N cabinets over Q4ND down-fills.
class Q4NDMixedSpeakerArrayWdg
    : public rigging_widgets::PlainGroupSpeakerArrayWdg<
          Q4NDMixedSpeakerArrayWdg, Q4NDMixedSpeakerArray,
          rigging_widgets::TwoCabinetTypes<Q4NCabinetWdg, Q4NDCabinetWdg, rigging_widgets::q4nCabinetName>,
          Q4NDMixedArrayGridWdg> {};
// A flown array of Q4NC cabinets over Q4NCD down-fills.
class Q4NCDMixedSpeakerArrayWdg
    : public rigging_widgets::CGroupSpeakerArrayWdg<
          Q4NCDMixedSpeakerArrayWdg, Q4NCDMixedSpeakerArray,
          rigging_widgets::TwoCabinetTypes<Q4NCCabinetWdg, Q4NCDCabinetWdg, rigging_widgets::q4ncCabinetName>> {};
// A flown array of Q4NB cabinets over Q4ND down-fills.
class Q4NBDMixedSpeakerArrayWdg
    : public rigging_widgets::PlainGroupSpeakerArrayWdg<
          Q4NBDMixedSpeakerArrayWdg, Q4NBDMixedSpeakerArray,
          rigging_widgets::TwoCabinetTypes<Q4NBCabinetWdg, Q4NDCabinetWdg, rigging_widgets::q4nbCabinetName>,
          Q4NBDMixedArrayGridWdg> {};
