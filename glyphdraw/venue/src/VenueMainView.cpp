#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>

#include <algorithm>
#include <cmath>

VenueSubView* VenueMainView::isometricView = nullptr;
VenueSubView* VenueMainView::sideView = nullptr;
VenueSubView* VenueMainView::stageView = nullptr;
VenueSubView* VenueMainView::topView = nullptr;
VenueSubView* VenueMainView::colorScaleView = nullptr;
// Constant-initialised: empty before any other static of the system can make an instance.
constinit std::vector<VenueMainView*> VenueMainView::venueViewList;
bool VenueMainView::colorScaleShowing = false;
VenueMainView::ViewArrangements VenueMainView::viewArrangement = VenueMainView::fourViews;
bool VenueMainView::needUpdate = false;
bool VenueMainView::needExtUpdate = false;
int VenueMainView::extUpdateCounter = 0;
bool VenueMainView::needResizeAndArrange = false;

namespace {

int truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

void arrange(VenueSubView* view, int x, int y, int width, int height)
{
    if (view == nullptr)
        return;
    view->setSize(x, y, width, height);
    view->visible = true;
}

void hide(VenueSubView* view)
{
    if (view != nullptr)
        view->visible = false;
}

}  // namespace

VenueMainView::VenueMainView() { venueViewList.push_back(this); }

VenueMainView::~VenueMainView() { std::erase(venueViewList, this); }

void VenueMainView::resizeViews(int w, int h, int px, int py)
{
    width = w;
    height = h;
    x = px;
    y = py;
    // A copy: an instance that arranges may not add or remove instances, but must not be able to
    // invalidate the walk if it does.
    const std::vector<VenueMainView*> instances = venueViewList;
    for (VenueMainView* v : instances)
        v->resizeAndArrange();
}

void VenueMainView::resizeAndArrange()
{
    int w = width, px = x;
    const int h = height, py = y;
    const int c = colorScaleWidth;
    if (colorScaleShowing) {
        arrange(colorScaleView, px, py, c, h);
        w -= c;
        px += c;
    } else {
        hide(colorScaleView);
    }
    VenueSubView* const cameras[5] = {nullptr, isometricView, sideView, stageView, topView};
    if (viewArrangement == fourViews) {
        const int hw = truncated(w * 0.5), hh = truncated(h * 0.5);
        const int mx = truncated(px + w * 0.5), my = truncated(py + h * 0.5);
        arrange(sideView, px, my, hw, hh);
        arrange(stageView, mx, my, hw, hh);
        arrange(topView, px, py, hw, hh);
        arrange(isometricView, mx, py, hw, hh);
    } else if (viewArrangement <= topViewOnly) {
        // One view alone; the others keep their rectangles but are not shown.
        for (int i = 1; i <= 4; ++i)
            if (i != viewArrangement)
                hide(cameras[i]);
        arrange(cameras[viewArrangement], px, py, w, h);
    }
    setNeedUpdate();
}

void VenueMainView::setNeedUpdate() { needUpdate = true; }

void VenueMainView::setNeedExtUpdate()
{
    extUpdateCounter = 0;
    needExtUpdate = true;
}

namespace {

// The box the orthographic views are fitted to: the venue's areas and speaker groups (in 2D the
// lowest point of its average SPL result too), made to hold the origin.
struct VenueBox {
    double lo[3];
    double hi[3];
};

VenueBox venueBox()
{
    double area[6] = {0, 0, 0, 0, 0, 0};
    double spk[6] = {0, 0, 0, 0, 0, 0};
    venue->audAreas->getPlanesBoudaries(area[0], area[1], area[2], area[3], area[4], area[5]);
    venue->speakers->getSpkBoudaries(spk[0], spk[1], spk[2], spk[3], spk[4], spk[5]);
    VenueBox box{};
    for (int axis = 0; axis < 3; ++axis) {
        box.lo[axis] = std::min(area[2 * axis], spk[2 * axis]);
        box.hi[axis] = std::max(area[2 * axis + 1], spk[2 * axis + 1]);
    }
    if (venue->is2D) {
        if (auto* average = dynamic_cast<AverageSplDist2D*>(venue->splDistributions->average)) {
            double lowest = 0.0;
            if (average->getSplLowerBoudary(lowest) == 0)
                box.lo[2] = std::min(box.lo[2], lowest);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        box.lo[axis] = std::min(box.lo[axis], 0.0);
        box.hi[axis] = std::max(box.hi[axis], 0.0);
    }
    return box;
}

} // namespace

void VenueMainView::fitViewsToVenue()
{
    double aspect = 0.0;
    if (sideView != nullptr && sideView->display != nullptr && sideView->display->height > 0)
        aspect = static_cast<double>(sideView->display->width) / sideView->display->height;
    fitOrthographicViews(aspect);

    // The isometric view at its start looks at a point beside the venue from a fixed distance:
    // most of a venue lay outside it. It takes in the same box and what the grid draws around it.
    if (isometricView == nullptr)
        return;
    VenueBox box = venueBox();
    if (venue->gridAndStage != nullptr) {
        double grid[6];
        venue->gridAndStage->getDrawnBoundaries(grid[0], grid[1], grid[2], grid[3], grid[4], grid[5]);
        for (int axis = 0; axis < 3; ++axis) {
            box.lo[axis] = std::min(box.lo[axis], grid[2 * axis]);
            box.hi[axis] = std::max(box.hi[axis], grid[2 * axis + 1]);
        }
    }
    isometricView->fitToBox(box.lo[0], box.hi[0], box.lo[1], box.hi[1], box.lo[2], box.hi[2]);
}

void VenueMainView::fitOrthographicViews(double aspect)
{
    const VenueBox box = venueBox();
    double centre[3], extent[3];
    for (int axis = 0; axis < 3; ++axis) {
        centre[axis] = (box.lo[axis] + box.hi[axis]) / 2.0;
        extent[axis] = box.hi[axis] - box.lo[axis];
    }
    // The side and stage views show the height, the top view the depth, aspect times smaller than
    // across; the three views share one shape.
    const double fitted = std::max({extent[0], extent[1], aspect * extent[2], aspect * extent[1]});
    VenueSubView* const fittedViews[3] = {sideView, topView, stageView};
    for (VenueSubView* v : fittedViews) {
        if (v == nullptr)
            continue;
        v->setPointOfIntX(centre[0]);
        v->setPointOfIntY(centre[1]);
        v->setPointOfIntZ(centre[2]);
    }
    for (VenueSubView* v : fittedViews) {
        if (v == nullptr)
            continue;
        double zoomFactor = fitted + 10.0;
        v->setZoomFactor(zoomFactor);
    }
    for (VenueSubView* v : fittedViews)
        if (v != nullptr)
            v->positionCamera();
}

VenueSubView* VenueMainView::at(int i)
{
    if (i < 0 || i >= size())
        return nullptr;
    return dynamic_cast<VenueSubView*>(orbscene->renderEngine->visualList.getUnitAt(i));
}

int VenueMainView::size()
{
    if (orbscene == nullptr || orbscene->renderEngine == nullptr)
        return 0;
    return orbscene->renderEngine->visualList.count;
}
