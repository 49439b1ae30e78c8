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

template <class View, class Stack, class Widget, const StackGridViewPlacement& place, bool ownCabinetList>
StackGridDetailView<View, Stack, Widget, place, ownCabinetList>::StackGridDetailView()
{
    children.attach(&widget);
    widget.singleCabinetMode = true;
    widget.getStackGrid().detailMode = true;
}

template <class View, class Stack, class Widget, const StackGridViewPlacement& place, bool ownCabinetList>
StackGridDetailView<View, Stack, Widget, place, ownCabinetList>::~StackGridDetailView() = default;

template <class View, class Stack, class Widget, const StackGridViewPlacement& place, bool ownCabinetList>
void StackGridDetailView<View, Stack, Widget, place, ownCabinetList>::setBoSpeakerGroup(SpeakerGroup* group)
{
    boGroup = dynamic_cast<Stack*>(group);
    Context* c = getContext();
    const int width = c != nullptr && c->bitmap != nullptr ? c->bitmap->Width() : 0;
    const int height = c != nullptr && c->bitmap != nullptr ? c->bitmap->Height() : 0;
    Cabinet* bottom = nullptr;
    if (boGroup != nullptr) {
        if constexpr (ownCabinetList) {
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
        if constexpr (requires(Widget& w, Stack* s) { w.setBoStack(s); })
            widget.setBoStack(nullptr);
        else
            widget.setBoSpeakerArray(nullptr);
        children.deatach(&widget);
        return;
    }
    const double d = width / place.span;
    const bool front = boGroup->getGridPosition() == 'f';
    setX((front ? place.frontX : place.otherX) * d);
    setY((front ? place.frontY : place.otherY) * d);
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

#define GLYPHDRAW_STACK_GRID_VIEW_NAMES(View, Stack, Widget, rule, ownCabinetList)                       \
    std::string View::classType = #View;                                                                \
    std::string View::viewTarget = #Stack;                                                              \
    template class rigging_views::StackGridDetailView<View, Stack, Widget, rule, ownCabinetList>

GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NStackRiggingGridView, Q4NStack, Q4NStackWdg, rigging_views::stackRuleS1, true);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NMStackRiggingGridView, Q4NMStack, Q4NMStackWdg, rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NCStackRiggingGridView, Q4NCStack, Q4NCStackWdg, rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NMDStackRiggingGridView, Q4NMDStack, Q4NMDStackWdg, rigging_views::stackRuleS2,
                                false);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NMDMixedStackRiggingGridView, Q4NMDMixedStack, Q4NMDMixedStackWdg,
                                rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NCDStackRiggingGridView, Q4NCDStack, Q4NCDStackWdg, rigging_views::stackRuleS3,
                                true);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NCDMixedStackRiggingGridView, Q4NCDMixedStack, Q4NCDMixedStackWdg,
                                rigging_views::stackRuleS4, true);
GLYPHDRAW_STACK_GRID_VIEW_NAMES(Q4NBStackRiggingGridView, Q4NBStack, Q4NBStackWdg, rigging_views::stackRuleS1, true);
