#pragma once
// The grid detail views of the ground stacks: the stack's bottom cabinet upright on its stack grid
// with the grid's angle detail, the view itself placed and scaled so that a fixed span of metres
// fills the bitmap's width; one view class per stack type.

#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/StackWdg.h>

#include <modelcore/FamilyStatics.h>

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

// What a stack type's grid view differs in: its placement, and whether the bottom cabinet's splay index
// is read from the stack's own list of its cabinets rather than through the group.
struct StackGridViewType {
    const StackGridViewPlacement& place;
    bool ownCabinetList = false;
};

// Each stack type's row, by its type code.
namespace stack_grid_rows {
inline constexpr StackGridViewType Q4N{.place = stackRuleS1, .ownCabinetList = true};
inline constexpr StackGridViewType Q4NM{.place = stackRuleS2};
inline constexpr StackGridViewType Q4NC{.place = stackRuleS2};
inline constexpr StackGridViewType Q4NMD{.place = stackRuleS2};
inline constexpr StackGridViewType Q4NMDMixed{.place = stackRuleS2};
inline constexpr StackGridViewType Q4NCD{.place = stackRuleS3, .ownCabinetList = true};
inline constexpr StackGridViewType Q4NCDMixed{.place = stackRuleS4, .ownCabinetList = true};
inline constexpr StackGridViewType Q4NB{.place = stackRuleS1, .ownCabinetList = true};
} // namespace stack_grid_rows

// The grid detail view of stacks of class Stack drawn by a Widget in single-cabinet mode with its
// stack grid in detail mode: the one behaviour of every stack grid view, each with its names and its row.
template <class View, class Stack, class Widget, const StackGridViewType& type>
class StackGridDetailView : public RiggingGridViewBase, public FamilyStatics<View, RiggingGridViewBase> {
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

// The grid view class `View` of the stacks of class `Stack`, drawn by a `Widget`, with its type's row.
#define GLYPHDRAW_STACK_GRID_VIEW(View, Stack, Widget, type)                                             \
    class Stack;                                                                                        \
    class View : public rigging_views::StackGridDetailView<View, Stack, Widget, type> {                 \
    public:                                                                                             \
        static constexpr FamilyNames typeValues{#View, #Stack};                                         \
    };                                                                                                  \
    extern template class rigging_views::StackGridDetailView<View, Stack, Widget, type>;

// The grid views of the stacks of the list of group types.
#define PLENARO_GROUND_STACK(Code, Model, ...)                                                                 \
    GLYPHDRAW_STACK_GRID_VIEW(Code##StackRiggingGridView, Model, Code##StackWdg, rigging_views::stack_grid_rows::Code)
#include <modelcore/GroupTypes.def>
