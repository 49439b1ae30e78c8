#pragma once

#include <vector>

class VenueSubView;

// The arrangement of the venue's five sub-views in an area of the host's OpenGL window: the four
// camera views as quadrants or one of them alone, and the SPL colour-scale strip along the left
// edge when it is shown. The sub-views, the arrangement and the update flags are shared by every
// instance; an instance holds only the rectangle it arranges into and the strip's width. The
// presenter's venue view and the printed venue page derive from it.
class VenueMainView {
public:
    enum ViewArrangements : unsigned char {
        fourViews = 0,
        isometricViewOnly = 1,
        sideViewOnly = 2,
        stageViewOnly = 3,
        topViewOnly = 4,
    };

    // Created and owned by the presenter's venue view; null until then.
    static VenueSubView* isometricView;
    static VenueSubView* sideView;
    static VenueSubView* stageView;
    static VenueSubView* topView;
    static VenueSubView* colorScaleView;
    // Every live instance, in the order of construction.
    static std::vector<VenueMainView*> venueViewList;
    static bool colorScaleShowing;
    static ViewArrangements viewArrangement;
    static bool needUpdate;
    // Raised by setNeedExtUpdate; nothing reads or clears it.
    static bool needExtUpdate;
    static int extUpdateCounter;
    static bool needResizeAndArrange;

    // The area in window pixels, lower-left corner (x, y) counted up; 0 until resizeViews.
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    // Width of the colour-scale strip in pixels.
    int colorScaleWidth = 60;

    VenueMainView();
    virtual ~VenueMainView();
    VenueMainView(const VenueMainView&) = delete;
    VenueMainView& operator=(const VenueMainView&) = delete;

    // Stores the area, then arranges every instance in list order (the last one's area wins).
    void resizeViews(int width, int height, int x, int y);
    // Lays the sub-views that exist out in this instance's area, then setNeedUpdate.
    void resizeAndArrange();
    static void setNeedUpdate();
    static void setNeedExtUpdate();
    // Fits the side, top and stage views to the venue's areas and speaker groups (in 2D also to
    // the lowest point of its average SPL result): they look at the centre of a box that holds
    // the origin, across its largest extent (the height and the depth as the side view's shape
    // shows them) plus 10. The isometric view, at the angles it has, is fitted to that box with
    // the grid, its labels and its Z arrow (VenueSubView::fitToBox). The strip is left as it is;
    // nothing is repainted.
    static void fitViewsToVenue();
    // The side, top and stage views alone fitted as fitViewsToVenue fits them, for views of
    // width over height `aspect` (a printed page's quadrants, for one).
    static void fitOrthographicViews(double aspect);
    // The sub-view at index i of the scene engine's camera list (the one of type i); null when i
    // is outside the list or the camera there is no sub-view.
    VenueSubView* at(int i);
    // The number of cameras in the scene engine's list.
    int size();
};
