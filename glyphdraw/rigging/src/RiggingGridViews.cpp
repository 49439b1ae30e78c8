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
    children.attach(&widget);
    const double d = width / placement.span;
    if (const GridViewSpot* spot = spotOf(placement, boGroup->getGridType()); spot != nullptr) {
        setX((boGroup->getGridPosition() == 'f' ? spot->frontX : spot->otherX) * d);
        setY(spot->y * d);
    }
    setScaling(d, -d);
    keepInsideBitmap();
}

} // namespace rigging_views

#define GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(View, Array, Widget, placement)                                  \
    std::string View::classType = #View;                                                                \
    std::string View::viewTarget = #Array;                                                              \
    template class rigging_views::ArrayRiggingGridView<View, Array, Widget, placement>

GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NRiggingGridView, Q4NSpeakerArray, Q4NSpeakerArrayWdg,
                                rigging_views::mountingHolesGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NCRiggingGridView, Q4NCSpeakerArray, Q4NCSpeakerArrayWdg,
                                rigging_views::kovaGridGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NMRiggingGridView, Q4NMSpeakerArray, Q4NMSpeakerArrayWdg, rigging_views::q4nmGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NDRiggingGridView, Q4NDSpeakerArray, Q4NDSpeakerArrayWdg,
                                rigging_views::mountingHolesGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NMDRiggingGridView, Q4NMDSpeakerArray, Q4NMDSpeakerArrayWdg,
                                rigging_views::q4nmdGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NCDRiggingGridView, Q4NCDSpeakerArray, Q4NCDSpeakerArrayWdg,
                                rigging_views::kovaGridGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NBRiggingGridView, Q4NBSpeakerArray, Q4NBSpeakerArrayWdg,
                                rigging_views::mountingHolesGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NMDMixedRiggingGridView, Q4NMDMixedSpeakerArray, Q4NMDMixedSpeakerArrayWdg,
                                rigging_views::q4nmdMixedGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NDMixedRiggingGridView, Q4NDMixedSpeakerArray, Q4NDMixedSpeakerArrayWdg,
                                rigging_views::mountingHolesGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NCDMixedRiggingGridView, Q4NCDMixedSpeakerArray, Q4NCDMixedSpeakerArrayWdg,
                                rigging_views::kovaGridGroup);
GLYPHDRAW_ARRAY_GRID_VIEW_NAMES(Q4NBDMixedRiggingGridView, Q4NBDMixedSpeakerArray, Q4NBDMixedSpeakerArrayWdg,
                                rigging_views::mountingHolesGroup);
