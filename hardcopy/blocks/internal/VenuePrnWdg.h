#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <glyphdraw/VenueMainView.h>

// The drawing of the venue on a page: the screen's arrangement of sub-views (isometric, side, stage
// and top views and the SPL colour-scale strip) rendered by the scene engine's printing context at
// the page's resolution in the widget's rectangle and copied onto the page, one pixel for one. It
// has no title, rows or frame and no measuring step: the page sets its rectangle.
//
// It is a venue view only while it draws: its rectangle is the page's, so a re-arrangement of the
// screen's views at any other time (a window resize while the print-out lives) must not lay the
// shared sub-views out in it.
class VenuePrnWdg : public PrintingWdgBase, public VenueMainView {
public:
    VenuePrnWdg();
    ~VenuePrnWdg() override;
    VenuePrnWdg(const VenuePrnWdg&) = delete;
    VenuePrnWdg& operator=(const VenuePrnWdg&) = delete;

    // Renders the venue into (left, top, width, height) of the target bitmap. Nothing is drawn
    // without a target, for a rectangle without width or height, when the printing context cannot
    // be had for it, or when there is no sub-view to draw (the screen's venue view not made, or
    // none shown); the page stays as it is. The side, stage and top views are fitted to the venue
    // for the shape of the page's quadrants (VenueMainView::fitOrthographicViews), their cameras
    // given back afterwards. Afterwards the screen's views are to be arranged again and
    // repainted.
    void draw() override;
    // The rendering step in the current (printing) context: the strip 53 pixels at 96 dpi, the
    // arrangement for the rectangle, the whole bitmap white, the scene's textures, and each
    // visible sub-view drawn with its texts at `dpi` (its own resolution and compiled lists given
    // back afterwards). Returns how many sub-views it drew.
    int drawSubViews(int dpi);
};
