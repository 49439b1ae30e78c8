/*
 * Draws the selected speaker group's rigging information into two bitmaps, a grid picture for the
 * left half of the window and an array picture for the right half. The constructor fills a set of
 * views for each half and binds them to that half's context. A resize or a repaint request then
 * picks the views that match the group's class and paints both, and getBuffers gives the host the
 * bitmaps.
 */
#include <entrylogic/RiggingInfoView.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>
#include <hookrelay/CallBacks.h>

RiggingInfoView::RiggingInfoView()
{
    gridViews.fill(riggingViewFactory.riggingGridView);
    sideViews.fill(riggingViewFactory.riggingArrayView);
    gridContext.init();
    sideContext.init();
    for (auto& [name, view] : gridViews)
        view->setContext(&gridContext);
    for (auto& [name, view] : sideViews)
        view->setContext(&sideContext);
}

// The members go in reverse order: the contexts with their bitmaps, the side views, the grid views,
// the factory.
RiggingInfoView::~RiggingInfoView() = default;

void RiggingInfoView::resized(int w, int h)
{
    if (w == width && h == height)
        return;
    // The half width is truncated and used for both sides, so an odd width leaves one column over:
    // 801 gives 400 and 400.
    const int w2 = static_cast<int>(w * 0.5);
    gridPlace = {0, h};
    gridSize = {w2, h};
    sidePlace = {w2, h};
    sideSize = {w2, h};
    gridContext.bitmap->SetSize(gridSize.first, gridSize.second);
    sideContext.bitmap->SetSize(sideSize.first, sideSize.second);
    width = w;
    height = h;
    callBacks->riggingInfoCallBacks.cnavasRefresh();
    needsRepaint();
}

namespace {

// The list's view for the group's class when the current one serves another class.
template <class View, class List>
void follow(View*& current, List& list, const std::string& className)
{
    if (current == nullptr || current->getViewTarget() != className) {
        auto found = list.find(className);
        // A class without a view yields null here, and needsRepaint then stops before it paints
        // either half.
        current = found != list.end() ? found->second : nullptr;
    }
}

template <class View>
void paint(View& view, ShapeBase::Context& context, int w, int h, SpeakerGroup* group)
{
    context.bitmap->SetSize(w, h);
    context.clear();
    view.setBoSpeakerGroup(group);
    view.draw();
}

} // namespace

void RiggingInfoView::needsRepaint()
{
    if (venue == nullptr || venue->speakers == nullptr || venue->speakers->selected == nullptr)
        return;
    SpeakerGroup* group = venue->speakers->selected;
    const std::string className = group->getClassType();
    follow(currentGridView, gridViews, className);
    follow(currentSideView, sideViews, className);
    if (currentGridView == nullptr || currentSideView == nullptr)
        return;
    paint(*currentGridView, gridContext, gridSize.first, gridSize.second, group);
    paint(*currentSideView, sideContext, sideSize.first, sideSize.second, group);
}

void RiggingInfoView::getBuffers(TBitmap*& grid, TBitmap*& side)
{
    grid = currentGridView != nullptr ? gridContext.bitmap : nullptr;
    side = currentSideView != nullptr ? sideContext.bitmap : nullptr;
}
