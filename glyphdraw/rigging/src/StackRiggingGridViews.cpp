/*
 * Shows the bottom cabinet of a ground stack on its grid, enlarged to fit the view's bitmap. A
 * bound group is cast to the view's stack class, then the widget is placed, scaled and given the
 * bottom cabinet's splay index, which picks the highlighted holes. The template bodies stay in
 * this source, so the macro at the end instantiates one view per ground stack entry.
 */
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/StackRiggingGridViews.h>

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>
#include <modelcore/SectionedCabinet.h>

#include <canvas/Graphics.h>

namespace rigging_views {

template <class View, class Stack, class Widget, const StackGridViewType& type>
StackGridDetailView<View, Stack, Widget, type>::StackGridDetailView()
{
    children.attach(&widget);
    // Set before any binding, since the stack widget reads this mode when it creates its cabinet
    // widgets.
    widget.singleCabinetMode = true;
    widget.getStackGrid().detailMode = true;
}

template <class View, class Stack, class Widget, const StackGridViewType& type>
StackGridDetailView<View, Stack, Widget, type>::~StackGridDetailView() = default;

template <class View, class Stack, class Widget, const StackGridViewType& type>
void StackGridDetailView<View, Stack, Widget, type>::setBoSpeakerGroup(SpeakerGroup* group)
{
    // Gives null for a null group and for a group of another class; both end in the empty view.
    boGroup = dynamic_cast<Stack*>(group);
    Context* c = getContext();
    const int width = c != nullptr && c->bitmap != nullptr ? c->bitmap->Width() : 0;
    const int height = c != nullptr && c->bitmap != nullptr ? c->bitmap->Height() : 0;
    Cabinet* bottom = nullptr;
    if (boGroup != nullptr) {
        if constexpr (type.ownCabinetList) {
            if (!boGroup->sectionedCabinets.empty())
                bottom = boGroup->sectionedCabinets.back();
        } else {
            bottom = boGroup->cabinetAt(boGroup->cabinetsSize() - 1);
        }
    }
    if (bottom == nullptr || width <= 0 || height <= 0) {
        // Nothing to show: no stack of the view's class, none of its cabinets to stand on the
        // grid, or no bitmap to fit to. The widget lets go of an earlier stack and is left out.
        boGroup = nullptr;
        // Stack widgets name their setter either `setBoStack` or `setBoSpeakerArray`; the one that
        // exists is chosen at compile time.
        if constexpr (requires(Widget& w, Stack* s) { w.setBoStack(s); })
            widget.setBoStack(nullptr);
        else
            widget.setBoSpeakerArray(nullptr);
        children.deatach(&widget);
        return;
    }
    // Pixels per model unit: a bitmap 400 wide and a span of 2 would give 200. Positions are
    // multiplied by it, and the negative y scale makes model y point up.
    const double d = width / type.place.span;
    const bool front = boGroup->getGridPosition() == 'f';
    setX((front ? type.place.frontX : type.place.otherX) * d);
    setY((front ? type.place.frontY : type.place.otherY) * d);
    setScaling(d, -d);
    if constexpr (requires(Widget& w, Stack* s) { w.setBoStack(s); })
        widget.setBoStack(boGroup);
    else
        widget.setBoSpeakerArray(boGroup);
    widget.getStackGrid().bottomSplayIndex = bottom->getSplayAngleIndex();
    children.attach(&widget);
    keepInsideBitmap();
}

} // namespace rigging_views

#define PLENARO_GROUND_STACK(Code, Model, ...)                                                                 \
    template class rigging_views::StackGridDetailView<Code##StackRiggingGridView, Model, Code##StackWdg,          \
                                                      rigging_views::stack_grid_rows::Code>;
#include <modelcore/GroupTypes.def>
