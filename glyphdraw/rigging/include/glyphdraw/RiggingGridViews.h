#pragma once
// The grid detail views of the flown arrays: the array's top cabinet under its flying grid and
// lifting bar, not turned, with a fixed span of metres across the bitmap's width. One view class
// per array type; each places its origin by the grid type and position its table row gives.

#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/SpeakerArrayWdg.h>

#include <modelcore/FamilyStatics.h>

#include <string>

class SpeakerGroup;

namespace rigging_views {

// Where the view's origin lies, in metres from the bitmap's left and top edges (multiples of d,
// the scale in pixels per metre): at the front grid position, at any other, and the height.
struct GridViewSpot {
    double frontX = 0.0;
    double otherX = 0.0;
    double y = 0.0;
};

// One array type's placement: the span of metres across the bitmap's width and its spots.
struct GridViewPlacement {
    double span = 1.0;
    // False: `standard` for every grid type. True: `standard` for the own grid 'n', `kova` for
    // the KOVA grid 'c', `lowCost` for the low-cost frame 'l'; any other type keeps the origin.
    bool byGridType = false;
    GridViewSpot standard;
    GridViewSpot kova;
    // The frame hangs the same way whatever the grid position, so both of its x are alike.
    GridViewSpot lowCost;
};

// A grid view of arrays of class Array drawn by a Widget in single-cabinet mode: the view itself
// carries the placement (origin in pixels, scaling d and -d), the widget draws in metres from it.
template <class View, class Array, class Widget, const GridViewPlacement& placement>
class ArrayRiggingGridView : public RiggingGridViewBase, public FamilyStatics<View, RiggingGridViewBase> {
public:
    ArrayRiggingGridView();
    ~ArrayRiggingGridView() override;

    const std::string& getViewTarget() override { return View::viewTarget; }
    // The group as the view's class (null for another class or none), placed by its grid; a view
    // without a group of its class, or without a bitmap to fit, shows nothing.
    void setBoSpeakerGroup(SpeakerGroup* group) override;
    virtual const std::string& getClassType() { return View::classType; }

    Array* getBoGroup() const { return boGroup; }

    Widget widget;

private:
    Array* boGroup = nullptr;
};

} // namespace rigging_views

// The grid view class `View` of the arrays of class `Array`, drawn by a `Widget` and placed by `placement`.
#define GLYPHDRAW_ARRAY_GRID_VIEW(View, Array, Widget, placement)                                        \
    class Array;                                                                                        \
    class View : public rigging_views::ArrayRiggingGridView<View, Array, Widget, placement> {            \
    public:                                                                                             \
        static constexpr FamilyNames typeValues{#View, #Array};                                         \
    };                                                                                                  \
    extern template class rigging_views::ArrayRiggingGridView<View, Array, Widget, placement>;

namespace rigging_views {

// The Q4NC grid group: the Q4NC grid in every picture.
inline constexpr GridViewPlacement kovaGridGroup{
    .span = 1.2305, .standard = {.frontX = 1.064, .otherX = 0.8139, .y = 0.215}, .kova = {}, .lowCost = {}};
// The mounting-holes grids.
inline constexpr GridViewPlacement mountingHolesGroup{
    .span = 1.2305, .standard = {.frontX = 1.064, .otherX = 0.8239, .y = 0.1945}, .kova = {}, .lowCost = {}};
// Q4NM: its own grid and the KOVA grid at their own spots.
inline constexpr GridViewPlacement q4nmGroup{
    .span = 1.223,
    .byGridType = true,
    .standard = {.frontX = 1.045, .otherX = 0.86, .y = 0.294},
    .kova = {.frontX = 1.06, .otherX = 0.875, .y = 0.3145},
    .lowCost = {.frontX = 1.045, .otherX = 1.045, .y = 0.294}};
// Q4NMD: both grids at the KOVA grid's spot.
inline constexpr GridViewPlacement q4nmdGroup{
    .span = 1.223,
    .byGridType = true,
    .standard = {.frontX = 1.06, .otherX = 0.875, .y = 0.3145},
    .kova = {.frontX = 1.06, .otherX = 0.875, .y = 0.3145},
    .lowCost = {.frontX = 1.06, .otherX = 1.06, .y = 0.3145}};
// Q4NMDMixed: both grids at the own grid's spot.
inline constexpr GridViewPlacement q4nmdMixedGroup{
    .span = 1.223,
    .byGridType = true,
    .standard = {.frontX = 1.045, .otherX = 0.86, .y = 0.294},
    .kova = {.frontX = 1.045, .otherX = 0.86, .y = 0.294},
    .lowCost = {.frontX = 1.045, .otherX = 1.045, .y = 0.294}};

// Each array type's placement, by its type code.
namespace grid_placements {
inline constexpr const GridViewPlacement& Q4N = mountingHolesGroup;
inline constexpr const GridViewPlacement& Q4NC = kovaGridGroup;
inline constexpr const GridViewPlacement& Q4NM = q4nmGroup;
inline constexpr const GridViewPlacement& Q4ND = mountingHolesGroup;
inline constexpr const GridViewPlacement& Q4NMD = q4nmdGroup;
inline constexpr const GridViewPlacement& Q4NMDMixed = q4nmdMixedGroup;
inline constexpr const GridViewPlacement& Q4NDMixed = mountingHolesGroup;
inline constexpr const GridViewPlacement& Q4NCD = kovaGridGroup;
inline constexpr const GridViewPlacement& Q4NCDMixed = kovaGridGroup;
inline constexpr const GridViewPlacement& Q4NB = mountingHolesGroup;
inline constexpr const GridViewPlacement& Q4NBDMixed = mountingHolesGroup;
} // namespace grid_placements

} // namespace rigging_views

// The grid views of the flown and mixed arrays of the list of group types, placed by their type's row.
#define PLENARO_FLOWN_ARRAY(Code, Model, ...)                                                                  \
    GLYPHDRAW_ARRAY_GRID_VIEW(Code##RiggingGridView, Model, Code##SpeakerArrayWdg,                             \
                              rigging_views::grid_placements::Code)
#define PLENARO_MIXED_ARRAY PLENARO_FLOWN_ARRAY
#include <modelcore/GroupTypes.def>
