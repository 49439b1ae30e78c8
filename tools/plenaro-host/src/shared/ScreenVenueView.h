#pragma once

#include <glyphdraw/VenueMainView.h>

#include <hookrelay/CallBacks.h>

class Venue;

// The host's main window, as large as a user's first one: what the commands that show the venue
// draw into when not told otherwise.
constexpr int screenWindowWidth = 800;
constexpr int screenWindowHeight = 600;

// The venue view of the main window as the presenter library makes it, for the commands that draw
// or print the venue without that library: the five sub-views in type order in the scene engine's
// camera list (which deletes them with the engine, they are forgotten by VenueMainView's statics
// before), the mid-grey borders, the view arranged in the window, and the relay's four venue-view
// slots filled as the presenter fills them. Made on a system that draws and before the project is
// opened, so that opening it fits the side, stage and top views to the venue and shows the colour
// scale of a result the project shows, as on the screen.
class ScreenVenueView : public VenueMainView {
public:
    // The views as the presenter starts them (the side view alone, no strip) in a window of
    // width x height.
    ScreenVenueView(int width, int height);
    // The host's own slots again.
    ~ScreenVenueView() override;
    ScreenVenueView(const ScreenVenueView&) = delete;
    ScreenVenueView& operator=(const ScreenVenueView&) = delete;

    // The arrangement the presenter gives a project it opens: the side view alone in 2D, the four
    // views in 3D.
    static ViewArrangements arrangementOnOpening(const Venue& v);
    // Stored, and every venue view arranged again, as the presenter's view does.
    static void setViewsArrangement(ViewArrangements arrangement);

private:
    static void showColorScale();
    static void hideColorScale();
    static void arrangeEvery();

    VenueViewCallBacks hostSlots;
};
