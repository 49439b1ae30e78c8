#pragma once

#include "HostRun.h"
#include "shared/ScreenVenueView.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What `plenaro-host venue-view` is asked for.
struct VenueViewRequest {
    std::string projectFile;
    std::string out;
    int width = screenWindowWidth;
    int height = screenWindowHeight;
    // VenueMainView::ViewArrangements, 0 to 4.
    int arrangement = 0;
    bool colorScale = false;
    int dpi = 96;
    bool dpiGiven = false;
    // Degrees added to phi and theta of the four camera views.
    std::optional<std::pair<double, double>> rotate;
    // Metres taken off the orthographic square sizes and the perspective distance.
    std::optional<double> zoom;
    // A window pixel, x from the left and y from the bottom.
    std::optional<std::pair<int, int>> pick;
    bool json = false;
};

// Reads `venue-view FILE OUT.png [--size WxH] [--arrangement 0..4] [--colour-scale] [--dpi DPI]
// [--rotate DPHI,DTHETA] [--zoom STEP] [--pick X,Y] [--json]` (words[0] is the command); CommandLineError
// otherwise.
VenueViewRequest parseVenueViewArgs(const std::vector<std::string>& words);

// Makes the venue view of the screen (ScreenVenueView) on a host window of the size asked and opens
// the project into it, as the presenter does: the side, stage and top views fitted to the venue.
// Then arranges the views as asked (with the colour-scale strip when asked), turns and zooms the
// camera views, draws every visible sub-view at the resolution asked, swaps, writes the frame as
// PNG, and prints the views' rectangles and, when asked, what lies under the picked pixel.
int runVenueView(const VenueViewRequest& request, const HostRun& host);
