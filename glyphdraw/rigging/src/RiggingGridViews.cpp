/*
 * Shows an array's grid scaled to fit a bitmap. Binding a group does all the work: it sets the
 * scale from the bitmap's width and the origin from the placement, then lets the base class shrink
 * or move the picture if it comes too near an edge. The context and its bitmap must therefore be
 * there before the group is bound.
 */
#include <glyphdraw/RiggingGridViews.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

#include <canvas/Graphics.h>

namespace rigging_views {

namespace {

// The spot of the array's grid, or null where the origin stays as it was.
const GridViewSpot* spotOf(const GridViewPlacement& p, char gridType)
{
    if (!p.byGridType)
        return &p.standard;
    switch (gridType) {
    case 'n': return &p.standard;
    case 'c': return &p.kova;
    case 'l': return &p.lowCost;
    default: return nullptr;
    }
}

} // namespace

template <class View, class Array, class Widget, const GridViewPlacement& placement>
ArrayRiggingGridView<View, Array, Widget, placement>::ArrayRiggingGridView()
{
    children.attach(&widget);
    widget.singleCabinetMode = true;
}

template <class View, class Array, class Widget, const GridViewPlacement& placement>
ArrayRiggingGridView<View, Array, Widget, placement>::~ArrayRiggingGridView() = default;

template <class View, class Array, class Widget, const GridViewPlacement& placement>
void ArrayRiggingGridView<View, Array, Widget, placement>::setBoSpeakerGroup(SpeakerGroup* group)
{
    // A group of another class becomes null and is handled like no group at all.
    boGroup = dynamic_cast<Array*>(group);
    Context* c = getContext();
    const int width = c != nullptr && c->bitmap != nullptr ? c->bitmap->Width() : 0;
    const int height = c != nullptr && c->bitmap != nullptr ? c->bitmap->Height() : 0;
    widget.setBoSpeakerArray(boGroup);
    if (boGroup == nullptr || width <= 0 || height <= 0) {
        // Nothing of the last picture may show through; the placement stays that of the last one.
        children.deatach(&widget);
        return;
    }
    // Undoes the detaching that an earlier call without an array or bitmap may have done.
    children.attach(&widget);
    // Pixels per model unit: a bitmap 400 wide with a span of 2 gives 200, and a spot at 0.5 then
    // lands on pixel 100.
    const double d = width / placement.span;
    if (const GridViewSpot* spot = spotOf(placement, boGroup->getGridType()); spot != nullptr) {
        setX((boGroup->getGridPosition() == 'f' ? spot->frontX : spot->otherX) * d);
        setY(spot->y * d);
    }
    // The y scale is negative because bitmap rows count downwards while the model's heights count
    // upwards.
    setScaling(d, -d);
    // Comes last, as it draws the view to measure it and so needs the final origin and scale.
    keepInsideBitmap();
}

} // namespace rigging_views

#define PLENARO_FLOWN_ARRAY(Code, Model, ...)                                                                  \
    template class rigging_views::ArrayRiggingGridView<Code##RiggingGridView, Model, Code##SpeakerArrayWdg,      \
                                                       rigging_views::grid_placements::Code>;
#define PLENARO_MIXED_ARRAY PLENARO_FLOWN_ARRAY
#include <modelcore/GroupTypes.def>
