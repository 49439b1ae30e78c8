#pragma once

#include <glyphdraw/RiggingViewBase.h>

#include <modelcore/ObjFactoryTemplate.h>

#include <string>
#include <vector>

// One speaker-group type's two rigging views as the factory registers them: the key (the group's
// class name, which both views draw), each view's creator and class name.
struct RiggingViewRow {
    const std::string& (*viewTarget)();
    RiggingGridViewBase* (*createGridView)();
    const std::string& (*gridViewClass)();
    RiggingArrayViewBase* (*createSideView)();
    const std::string& (*sideViewClass)();
};

template <class GridView, class SideView>
constexpr RiggingViewRow riggingViewRow()
{
    return {&GridView::getCreateViewTarget, &GridView::create, &GridView::getCreateType, &SideView::create,
            &SideView::getCreateType};
}

// The rows of every type that has its views, flown arrays first, then ground stacks.
const std::vector<RiggingViewRow>& riggingViewRows();
// The row registered under a group's class name; null for a name without views.
const RiggingViewRow* riggingViewRowOf(const std::string& viewTarget);

// From a speaker group's class name to a new view of each kind (the grid detail and the side
// view), owned by the caller and deleted through its virtual destructor; a name without views has
// no creator. Its callers walk the two registries directly, grid views first.
class RiggingViewFactory {
public:
    class RiggingGridView : public ObjFactoryTemplate<RiggingGridViewBase*> {
    public:
        // Registers every row's grid view; a row without one is refused with std::invalid_argument.
        explicit RiggingGridView(const std::vector<RiggingViewRow>& rows = riggingViewRows());
    };
    class RiggingArrayView : public ObjFactoryTemplate<RiggingArrayViewBase*> {
    public:
        // Registers every row's side view; a row without one is refused with std::invalid_argument.
        explicit RiggingArrayView(const std::vector<RiggingViewRow>& rows = riggingViewRows());
    };

    // Both registries over the given rows (every type's by default). When the side registry is
    // refused the grid registry, already built, goes before the failure passes on.
    explicit RiggingViewFactory(const std::vector<RiggingViewRow>& rows = riggingViewRows());

    RiggingGridView riggingGridView;
    RiggingArrayView riggingArrayView;
};
