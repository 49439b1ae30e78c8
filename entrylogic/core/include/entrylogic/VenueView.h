#pragma once

#include <entrylogic/MouseHandlerInterface.h>

#include <glyphdraw/VenueMainView.h>

class VenueSubView;

// The venue as the host's main window shows it: the arrangement of the five sub-views, the
// repaint timing, the fitting of the side, stage and top views to the venue, the mouse
// navigation and the placing of the spot-response analysis points with a click.
class VenueView : public VenueMainView, public MouseHandlerInterface {
public:
    // Which sub-view the pointer was last over: 1 side, 2 stage, 3 top, 4 isometric; 0 before any.
    char hoverView = 0;
    // The pointer's last position in the hovered orthographic view's plane.
    double hoverX = 0.0;
    double hoverY = 0.0;
    // Index of the sub-view under the last press; -1 for none.
    int pressedView = -1;
    // The next press in the side, stage or top view places analysis point analysisPointIndex.
    bool analysisPointArmed = false;
    int analysisPointIndex = 0;

    VenueView();
    // Takes the five sub-views out of the scene engine (while it exists) and clears their statics.
    ~VenueView() override;

    void mouseDown(int x, int y, MouseMode mode) override;
    void mouseMove(int x, int y, MouseMode mode) override;
    void mouseUp(int x, int y, MouseMode mode) override;

    void init();
    // A new sub-view of the type (0 perspective, 1 side, 2 stage, 3 top, 4 colour scale),
    // appended to the scene engine's list and initialised.
    VenueSubView* addView(int type);
    void getViewsSizePos(int& width, int& height, int& left, int& top);
    // One tick of the host's repaint timer.
    void refreshViews();

    void setViewsArrangement(VenueMainView::ViewArrangements arrangement);
    void show4Wiews();
    void showIsometricView();
    void showSideView();
    void showStageView();
    void showTopView();

    static void showColorScale();
    static void hideColorScale();
    // Fits the side, top and stage views to the venue's areas and speaker groups.
    static void resetViews();

    void setSFRAnalysePoint(int index);
    void setAnalysePoint2d(int index, int x, int y);

private:
    // Every visible sub-view in index order at screen resolution, then one swap.
    void drawAll();
    static void rearrangeEvery();
};
