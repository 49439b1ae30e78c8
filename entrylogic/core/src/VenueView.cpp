/*
 * Runs the five sub-views of the venue window: creates them in the scene engine's list, arranges
 * and draws them, and turns mouse input into rotating, zooming, panning and placing an analysis
 * point. The constructor fills the static sub-view pointers and hooks functions into the callback
 * table, and the destructor undoes both. A press records the view under the pointer, moves then
 * act on that view until the button is released, and each such move asks for a redraw, while the
 * drawing itself is done from refreshViews.
 */
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueSubView.h>

#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>

#include <stdexcept>
#include <vector>

namespace {

// The position in this table is also the type number given to addView, so its order has to match
// SubViewIndex below.
VenueSubView** const subViewStatics[5] = {&VenueMainView::isometricView, &VenueMainView::sideView,
                                          &VenueMainView::stageView, &VenueMainView::topView,
                                          &VenueMainView::colorScaleView};

// Indexes of the sub-views in the scene engine's list, in creation order.
enum SubViewIndex { isometricIndex = 0, sideIndex = 1, stageIndex = 2, topIndex = 3, colorScaleIndex = 4 };

// The three flat views zoom by the same step, whichever of them is dragged, so their scales change
// together.
void zoomOrthographic(double step)
{
    for (VenueSubView* v : {VenueMainView::sideView, VenueMainView::stageView, VenueMainView::topView})
        if (v != nullptr)
            v->zoom(step);
}

void pan(VenueSubView* view, double dx, double dy)
{
    if (view != nullptr)
        view->move(dx, dy);
}

} // namespace

VenueView::VenueView()
{
    init();
    VenueViewCallBacks& slots = callBacks->venueViewCallBacks;
    slots.setNeedUpdateSlot = &VenueMainView::setNeedUpdate;
    slots.resetViewsSlot = &VenueView::resetViews;
    slots.showColorScaleSlot = &VenueView::showColorScale;
    slots.hideColorScaleSlot = &VenueView::hideColorScale;
}

VenueView::~VenueView()
{
    // The table is emptied first, so that no slot is left set while the sub-views are being
    // removed.
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks = VenueViewCallBacks{};
    // The engine would delete the sub-views with itself; they go now, so that no static points
    // into an engine that is gone and another system can be built in this process.
    for (VenueSubView** view : subViewStatics) {
        // With the engine already gone there is nothing to remove from, but the static pointer is
        // still set to null.
        if (*view != nullptr && orbscene != nullptr && orbscene->renderEngine != nullptr)
            orbscene->renderEngine->visualList.deleteVisual(*view);
        *view = nullptr;
    }
}

void VenueView::init()
{
    orbscene->renderEngine->borderGrey = 0.5f;
    for (int type = 0; type < 5; ++type) {
        // A sub-view that cannot be made is left out; everything that uses one skips it.
        try {
            *subViewStatics[type] = addView(type);
        } catch (...) {
        }
    }
    setViewsArrangement(sideViewOnly);
}

VenueSubView* VenueView::addView(int type)
{
    auto* view = new VenueSubView();
    // A result other than 0 means the list did not take the view, so it still belongs to this
    // method and has to be deleted here. Once taken, it is removed through the engine's list
    // instead, as the destructor does.
    if (orbscene->renderEngine->visualList.appendUnit(view) != 0) {
        delete view;
        throw std::runtime_error("the scene engine takes no further view");
    }
    view->setup();
    view->init(type);
    return view;
}

void VenueView::getViewsSizePos(int& w, int& h, int& left, int& top)
{
    w = width;
    h = height;
    left = x;
    top = y;
}

void VenueView::drawAll()
{
    const int n = size();
    for (int i = 0; i < n; ++i) {
        VenueSubView* view = at(i);
        if (view == nullptr || !view->visible)
            continue;
        view->resolution = 96;
        view->drawFrame();
    }
    // One swap after the loop, so the frames of all visible views appear together.
    orbscene->systemSwapBuffers();
}

void VenueView::refreshViews()
{
    // The layout is brought up to date before anything is drawn, so the frame below already uses
    // the new sizes.
    if (needResizeAndArrange) {
        resizeAndArrange();
        needResizeAndArrange = false;
    }
    if (needUpdate) {
        drawAll();
        needUpdate = false;
        return;
    }
    // Delays a drawing by counting calls. From 0, three calls only count up to 3, the fourth draws
    // and leaves 4, and later calls do nothing here until the counter is lowered again. Calls that
    // drew for needUpdate returned above and are not counted.
    const int c = extUpdateCounter;
    if (c > 3)
        return;
    if (c == 3)
        drawAll();
    extUpdateCounter = c + 1;
}

void VenueView::rearrangeEvery()
{
    // A copy: arranging never adds or removes a view, but the walk must not depend on it.
    const std::vector<VenueMainView*> views = venueViewList;
    for (VenueMainView* v : views)
        v->resizeAndArrange();
}

void VenueView::setViewsArrangement(VenueMainView::ViewArrangements arrangement)
{
    viewArrangement = arrangement;
    rearrangeEvery();
}

void VenueView::show4Wiews() { setViewsArrangement(fourViews); }
void VenueView::showIsometricView() { setViewsArrangement(isometricViewOnly); }
void VenueView::showSideView() { setViewsArrangement(sideViewOnly); }
void VenueView::showStageView() { setViewsArrangement(stageViewOnly); }
void VenueView::showTopView() { setViewsArrangement(topViewOnly); }

void VenueView::showColorScale()
{
    colorScaleShowing = true;
    rearrangeEvery();
}

void VenueView::hideColorScale()
{
    colorScaleShowing = false;
    rearrangeEvery();
}

void VenueView::resetViews() { fitViewsToVenue(); }

void VenueView::mouseDown(int px, int py, MouseMode)
{
    // A press outside every view leaves -1, which makes mouseMove ignore the drag.
    pressedView = -1;
    const int n = size();
    for (int i = 0; i < n; ++i) {
        VenueSubView* view = at(i);
        if (view != nullptr && view->isItInArea(px, py)) {
            pressedView = i;
            break;
        }
    }
    // While a point is armed the press is used to place it: pressed is not set here, so that press
    // starts no drag.
    if (!analysisPointArmed) {
        pressed = true;
        return;
    }
    // A press on the isometric view, on the colour scale or outside the views leaves the point
    // armed for the next press.
    if (pressedView == sideIndex || pressedView == stageIndex || pressedView == topIndex) {
        setAnalysePoint2d(analysisPointIndex, px, py);
        analysisPointArmed = false;
    }
}

void VenueView::mouseMove(int px, int py, MouseMode mode)
{
    // The last position is updated on every move, with or without a button held, so the first step
    // of a drag is measured from where the pointer just was.
    const double dx = px - lastX;
    const double dy = py - lastY;
    lastX = px;
    lastY = py;

    if (sideView != nullptr && sideView->isItInArea(px, py)) {
        // These hover numbers are not SubViewIndex values: side is 1, stage 2, top 3 and isometric
        // 4. The status bar switches on them.
        hoverView = 1;
        sideView->getViewOrbsceneCoord(px, py, hoverX, hoverY);
    } else if (topView != nullptr && topView->isItInArea(px, py)) {
        hoverView = 3;
        topView->getViewOrbsceneCoord(px, py, hoverX, hoverY);
    } else if (stageView != nullptr && stageView->isItInArea(px, py)) {
        hoverView = 2;
        stageView->getViewOrbsceneCoord(px, py, hoverX, hoverY);
    } else if (isometricView != nullptr && isometricView->isItInArea(px, py)) {
        hoverView = 4;
    }

    if (!pressed || pressedView == -1)
        return;
    switch (pressedView) {
    case isometricIndex:
        if (isometricView == nullptr)
            break;
        if (mode == rotate)
            isometricView->rotate(-dx * 0.4, dy * 0.4);
        else if (mode == zoom)
            isometricView->zoom(dy * 0.2);
        else if (mode == move)
            isometricView->move(dx * 0.1, dy * 0.1);
        break;
    case sideIndex:
        if (mode == zoom) {
            zoomOrthographic(dy * 0.2);
        } else if (mode == move) {
            // The other flat views follow along the axis they share with this one. With dx 10 and
            // dy 5 the side view moves by 1.0 and 0.5, the stage view takes only the vertical 0.5
            // and the top view only the horizontal 1.0.
            pan(sideView, dx * 0.1, dy * 0.1);
            pan(stageView, 0.0, dy * 0.1);
            pan(topView, dx * 0.1, 0.0);
        }
        break;
    case stageIndex:
        if (mode == zoom) {
            zoomOrthographic(dy * 0.2);
        } else if (mode == move) {
            pan(stageView, dx * 0.1, dy * 0.1);
            pan(sideView, 0.0, dy * 0.1);
            // Y runs across the stage view but up the top view, so the horizontal step becomes a
            // vertical one with its sign turned: dx 10 moves the top view by -1.0. Dragging the
            // top view does the reverse to the stage view.
            pan(topView, 0.0, -dx * 0.1);
        }
        break;
    case topIndex:
        if (mode == zoom) {
            zoomOrthographic(dy * 0.2);
        } else if (mode == move) {
            pan(topView, dx * 0.1, dy * 0.1);
            pan(sideView, dx * 0.1, 0.0);
            pan(stageView, -dy * 0.1, 0.0);
        }
        break;
    default:
        break;
    }
    setNeedUpdate();
}

void VenueView::mouseUp(int, int, MouseMode) { pressed = false; }

void VenueView::setSFRAnalysePoint(int index)
{
    analysisPointArmed = true;
    analysisPointIndex = index;
}

// Writes the point's coordinates from a pixel position. A locked point keeps its Z in both project
// kinds.
void VenueView::setAnalysePoint2d(int index, int px, int py)
{
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    const bool locked = sfr.getAnalysePointLocked(index);
    if (venue->is2D) {
        if (sideView == nullptr)
            return;
        // A 2D project reads the position through the side view and leaves Y alone. The view
        // coordinates go in as u and v and are replaced in place by world X, Y and Z.
        double u = 0.0, v = 0.0, w = 0.0;
        sideView->getViewOrbsceneCoord(px, py, u, v);
        sideView->transPointToWorld(&u, &v, &w);
        sfr.setAnalysePointX(index, u);
        if (!locked)
            sfr.setAnalysePointZ(index, w);
        return;
    }
    int under = -1;
    // Starting at topIndex leaves out the colour scale, which has no position in the venue.
    for (int i = topIndex; i >= isometricIndex; --i) {
        VenueSubView* view = at(i);
        if (view != nullptr && view->isItInArea(px, py)) {
            under = i;
            break;
        }
    }
    if (under == -1)
        return;
    VenueSubView* view = at(under);
    if (locked) {
        double hx = 0.0, hy = 0.0, hz = 0.0;
        // A result of 0 means the plane was hit; otherwise the point stays where it was.
        if (view->getIntersectionWithPlanAtXY(px, py, &hx, &hy, &hz) == 0) {
            sfr.setAnalysePointX(index, hx);
            sfr.setAnalysePointY(index, hy);
        }
        return;
    }
    double u = 0.0, v = 0.0, w = 0.0;
    view->getViewOrbsceneCoord(px, py, u, v);
    view->transPointToWorld(&u, &v, &w);
    // A flat view determines two coordinates, so the third keeps its stored value. An unlocked
    // point is not moved from the isometric view.
    if (under == sideIndex) {
        sfr.setAnalysePointX(index, u);
        sfr.setAnalysePointZ(index, w);
    } else if (under == stageIndex) {
        sfr.setAnalysePointY(index, v);
        sfr.setAnalysePointZ(index, w);
    } else if (under == topIndex) {
        sfr.setAnalysePointX(index, u);
        sfr.setAnalysePointY(index, v);
    }
}
