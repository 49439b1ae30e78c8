#pragma once
// The grid detail views of the ground stacks: the stack's bottom cabinet upright on its stack grid
// with the grid's angle detail, the view itself placed and scaled so that a fixed span of metres
// fills the bitmap's width; one view class per stack type.

#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/RiggingViewStatics.h>
#include <glyphdraw/StackWdg.h>

#include <string>

class SpeakerGroup;

namespace rigging_views {

// Where a stack grid view puts its origin: with d = bitmap width / span pixels per metre, x and y
// as multiples of d for the grid position 'f' and for any other.
struct StackGridViewPlacement {
    double span;
    double frontX;
    double otherX;
    double frontY;
    double otherY;
};

inline constexpr StackGridViewPlacement stackRuleS1{.span = 1.2205, .frontX = 1.064, .otherX = 1.064, .frontY = 1.0,
                                                    .otherY = 1.0};
inline constexpr StackGridViewPlacement stackRuleS2{.span = 1.223, .frontX = 0.9, .otherX = 0.9, .frontY = 0.6,
                                                    .otherY = 0.6};
inline constexpr StackGridViewPlacement stackRuleS3{.span = 1.2305, .frontX = 1.0, .otherX = 0.7499, .frontY = 0.8,
                                                    .otherY = 0.8};
inline constexpr StackGridViewPlacement stackRuleS4{.span = 1.2305, .frontX = 1.0, .otherX = 0.8139, .frontY = 0.8,
                                                    .otherY = 0.215};

// The grid detail view of stacks of class Stack drawn by a Widget in single-cabinet mode with its
// stack grid in detail mode: the one behaviour of every stack grid view, each with its own names.
// `ownCabinetList`: the bottom cabinet's splay index is read from the stack's own list of its
// cabinets rather than through the group.
template <class View, class Stack, class Widget, const StackGridViewPlacement& place, bool ownCabinetList>
class StackGridDetailView : public RiggingGridViewBase, public RiggingViewStatics<View, RiggingGridViewBase> {
public:
    StackGridDetailView();
    ~StackGridDetailView() override;

    const std::string& getViewTarget() override { return View::viewTarget; }
    // The group as the view's class; the view is placed for it on the context's bitmap and the
    // widget bound to it. Without a stack of its class with a cabinet, or without a bitmap of some
    // size, the view shows nothing.
    void setBoSpeakerGroup(SpeakerGroup* group) override;
    virtual const std::string& getClassType() { return View::classType; }

    Stack* getBoGroup() const { return boGroup; }

    Widget widget;

private:
    Stack* boGroup = nullptr;
};

} // namespace rigging_views

#define GLYPHDRAW_STACK_GRID_VIEW(View, Stack, Widget, rule, ownCabinetList)                            \
    class Stack;                                                                                        \
    class View : public rigging_views::StackGridDetailView<View, Stack, Widget, rule, ownCabinetList> { \
    public:                                                                                             \
        static std::string classType;                                                                   \
        static std::string viewTarget;                                                                  \
    };                                                                                                  \
    extern template class rigging_views::StackGridDetailView<View, Stack, Widget, rule, ownCabinetList>

GLYPHDRAW_STACK_GRID_VIEW(Q4NStackRiggingGridView, Q4NStack, Q4NStackWdg, rigging_views::stackRuleS1, true);
GLYPHDRAW_STACK_GRID_VIEW(Q4NMStackRiggingGridView, Q4NMStack, Q4NMStackWdg, rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW(Q4NCStackRiggingGridView, Q4NCStack, Q4NCStackWdg, rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW(Q4NMDStackRiggingGridView, Q4NMDStack, Q4NMDStackWdg, rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW(Q4NMDMixedStackRiggingGridView, Q4NMDMixedStack, Q4NMDMixedStackWdg,
                          rigging_views::stackRuleS2, false);
GLYPHDRAW_STACK_GRID_VIEW(Q4NCDStackRiggingGridView, Q4NCDStack, Q4NCDStackWdg, rigging_views::stackRuleS3, true);
GLYPHDRAW_STACK_GRID_VIEW(Q4NCDMixedStackRiggingGridView, Q4NCDMixedStack, Q4NCDMixedStackWdg,
                          rigging_views::stackRuleS4, true);
GLYPHDRAW_STACK_GRID_VIEW(Q4NBStackRiggingGridView, Q4NBStack, Q4NBStackWdg, rigging_views::stackRuleS1, true);
