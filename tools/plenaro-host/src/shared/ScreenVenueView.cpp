/*
 * Builds the five venue sub-views, hands them to the scene engine and points the relay's
 * venue-view slots at handlers that rearrange them. The sub-view pointers, the arrangement and the
 * colour-scale flag are static state shared by every venue view, so a change to the flag or
 * arrangement is followed by a pass over the whole view list.
 */
#include "ScreenVenueView.h"

#include <glyphdraw/VenueSubView.h>

#include <modelcore/Venue.h>

#include <orbscene/GInterface.h>
#include <orbscene/engine.h>

#include <stdexcept>
#include <vector>

namespace {

// The position in this table is the type number passed to init, so the order of the entries must
// not change.
VenueSubView** const subViewStatics[5] = {&VenueMainView::isometricView, &VenueMainView::sideView,
                                          &VenueMainView::stageView, &VenueMainView::topView,
                                          &VenueMainView::colorScaleView};

void forgetSubViews()
{
    for (VenueSubView** view : subViewStatics)
        *view = nullptr;
}

} // namespace

ScreenVenueView::ScreenVenueView(int width, int height)
{
    orbscene->renderEngine->borderGrey = 0.5f;
    try {
        for (int type = 0; type < 5; ++type) {
            auto* view = new VenueSubView();
            // A non-zero result means the list did not take the view, so it is still ours to
            // delete; once appended it belongs to the list.
            if (orbscene->renderEngine->visualList.appendUnit(view) != 0) {
                delete view;
                throw std::runtime_error("the scene engine takes no more cameras");
            }
            view->setup();
            view->init(type);
            *subViewStatics[type] = view;
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the statics are cleared here.
        // Views already appended stay with the engine's list.
        forgetSubViews();
        throw;
    }
    if (callBacks != nullptr) {
        VenueViewCallBacks& slots = callBacks->venueViewCallBacks;
        // The whole slot group is copied before any slot is overwritten, so the destructor can put
        // it back in one assignment.
        hostSlots = slots;
        slots.setNeedUpdateSlot = &VenueMainView::setNeedUpdate;
        slots.resetViewsSlot = &VenueMainView::fitViewsToVenue;
        slots.showColorScaleSlot = &ScreenVenueView::showColorScale;
        slots.hideColorScaleSlot = &ScreenVenueView::hideColorScale;
    }
    // A command before this one in the process may have left other settings.
    viewArrangement = sideViewOnly;
    colorScaleShowing = false;
    resizeViews(width, height, 0, 0);
}

ScreenVenueView::~ScreenVenueView()
{
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks = hostSlots;
    forgetSubViews();
}

VenueMainView::ViewArrangements ScreenVenueView::arrangementOnOpening(const Venue& v)
{
    return v.is2D ? sideViewOnly : fourViews;
}

void ScreenVenueView::setViewsArrangement(ViewArrangements arrangement)
{
    viewArrangement = arrangement;
    arrangeEvery();
}

void ScreenVenueView::showColorScale()
{
    // The flag is set before the views are arranged, so that the new layout can take it into
    // account.
    colorScaleShowing = true;
    arrangeEvery();
}

void ScreenVenueView::hideColorScale()
{
    colorScaleShowing = false;
    arrangeEvery();
}

void ScreenVenueView::arrangeEvery()
{
    // A copy: arranging adds or removes no view, but the walk must not depend on it.
    const std::vector<VenueMainView*> views = venueViewList;
    for (VenueMainView* v : views)
        v->resizeAndArrange();
}
