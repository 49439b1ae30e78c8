/*
 * Draws the venue's sub-views into a host window, saves the frame as a PNG and reports where each
 * sub-view lies and, if asked, which point of the audience a pixel falls on. The parsed request
 * passes through drawing, writing, picking and printing in turn. Drawing arranges the sub-views,
 * so picking and both printers depend on it having run. All steps share one ScreenVenueView and
 * the global venue and orbscene, which are used only while the HostSystem is alive.
 */
#include "VenueViewCommand.h"
#include "shared/CommandArgs.h"
#include "shared/HostSystem.h"
#include "shared/ShownFrame.h"
#include "reports/ReportText.h"
#include "shared/ScreenVenueView.h"

#include <glcontext/HostWindow.h>
#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <modelcore/Venue.h>

#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>

#include <cmath>
#include <stdexcept>

// Words that are not options are gathered in a list and told apart by position alone: the project
// file comes first, the picture second. Any count other than two is refused, so a forgotten output
// name cannot pass.
VenueViewRequest parseVenueViewArgs(const std::vector<std::string>& words)
{
    VenueViewRequest r;
    std::vector<std::string> files;
    args::read(words,
               {.options = {args::value("--size", [&r](const std::string& v) { args::size(v, r.width, r.height); }),
                            args::value("--arrangement",
                                        [&r](const std::string& v) { r.arrangement = args::integer("--arrangement", v, 0, 4); }),
                            args::alsoSpelt(args::flag("--colour-scale", r.colorScale), "--color-scale"),
                            args::value("--dpi",
                                        [&r](const std::string& v) {
                                            // dpiGiven separates a typed --dpi 96 from the default
                                            // of 96, because only a typed value sets the width of
                                            // the colour-scale strip in drawViews.
                                            r.dpi = args::integer("--dpi", v, 24, 600);
                                            r.dpiGiven = true;
                                        }),
                            args::value("--rotate", [&r](const std::string& v) { r.rotate = args::numberPair("--rotate", v); }),
                            args::value("--zoom", [&r](const std::string& v) { r.zoom = args::number("--zoom", v); }),
                            args::value("--pick", [&r](const std::string& v) { r.pick = args::integerPair("--pick", v); }),
                            args::flag("--json", r.json)},
                .unknown = args::Unknown::doubleDashed,
                .word = args::into(files),
                .unknownOption = args::naming("venue-view does not take \"", "\"")});
    if (files.size() != 2)
        throw CommandLineError("venue-view takes a project file and the PNG file to write");
    r.projectFile = files[0];
    r.out = files[1];
    return r;
}

namespace {

// Indexed by VenueSubView::getType(), so the order must match the type numbers: 0 to 3 are the
// camera views and 4 is the colour-scale strip.
const char* const viewNames[5] = {"isometric", "side", "stage", "top", "colour scale"};

struct Pick {
    // The sub-view under the point: its place in the list from 0 and its type; -1 for none.
    int index = -1;
    // Also the index into viewNames in the text report, so it must be tested for -1 first.
    int view = -1;
    // Stays 1 when no sub-view is hit. The coordinates below mean something only when this is 0.
    int result = 1;
    double x = 0, y = 0, z = 0;
};

// The sub-views arranged on the window as the venue view arranges them, turned and zoomed as asked, drawn
// at the resolution asked for and shown.
void drawViews(ScreenVenueView& main, const VenueViewRequest& request)
{
    // Both settings are static members, so they apply to the class rather than to this view and
    // remain set afterwards. They have to be in place before resizeViews lays out the rectangles.
    VenueMainView::viewArrangement = static_cast<VenueMainView::ViewArrangements>(request.arrangement);
    VenueMainView::colorScaleShowing = request.colorScale;
    // At a resolution of its own the strip is as wide as on the printed page.
    if (request.dpiGiven)
        main.colorScaleWidth = static_cast<int>(request.dpi / 96.0 * 53);
    // Comes after the strip's width is set, so the layout can take it into account. At 192 dpi the
    // strip is 192 / 96 * 53 = 106 wide; at 100 dpi it is 55.2, cut to 55.
    main.resizeViews(request.width, request.height, 0, 0);

    // All cameras are moved before anything is drawn. Types above 3 are passed over because the
    // strip has no camera to turn; hidden camera views are turned and zoomed too.
    for (int i = 0; i < main.size(); ++i) {
        VenueSubView* v = main.at(i);
        if (v == nullptr || v->getType() > 3)
            continue;
        if (request.rotate)
            v->rotate(request.rotate->first, request.rotate->second);
        if (request.zoom)
            v->zoom(*request.zoom);
    }
    for (int i = 0; i < main.size(); ++i) {
        VenueSubView* v = main.at(i);
        if (v == nullptr || !v->visible)
            continue;
        v->resolution = request.dpi;
        v->drawFrame();
    }
    // One swap after all the sub-views, since they share the window; runVenueView writes the shown
    // frame after this.
    orbscene->systemSwapBuffers();
}

// The sub-view under the window point and the audience point it picks there.
Pick pickAt(ScreenVenueView& main, int px, int py)
{
    // The first sub-view in list order that contains the point wins, even if its own answer is
    // that no audience face lies there. Without a hit the defaults are returned: index and view
    // -1, result 1.
    Pick pick;
    for (int i = 0; i < main.size(); ++i) {
        VenueSubView* v = main.at(i);
        if (v != nullptr && v->isItInArea(px, py)) {
            pick.index = i;
            pick.view = v->getType();
            pick.result = v->getIntersectionWithPlanAtXY(px, py, &pick.x, &pick.y, &pick.z);
            break;
        }
    }
    return pick;
}

void printJson(ScreenVenueView& main, const VenueViewRequest& request, const Pick& pick, std::ostream& out)
{
    using report::jsonNumber;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"views\": [";
    // Changes to a comma after the first entry written, not after index 0, so skipped sub-views
    // leave no stray comma.
    const char* separator = "\n";
    for (int i = 0; i < main.size(); ++i) {
        VenueSubView* v = main.at(i);
        if (v == nullptr || v->display == nullptr)
            continue;
        const DisplayIO& d = *v->display;
        // The index is the place in the whole list, from 1. Skipped entries therefore leave gaps
        // in the numbers, and the pick's view number below refers to the same count.
        out << separator << "    {\"index\": " << i + 1 << ", \"type\": " << v->getType() << ", \"x\": " << d.x << ", \"y\": " << d.y
            << ", \"width\": " << d.width << ", \"height\": " << d.height
            << ", \"visible\": " << (v->visible ? "true" : "false") << "}";
        separator = ",\n";
    }
    out << "\n  ],\n  \"pick\": ";
    if (!request.pick) {
        out << "null";
    } else {
        out << "{\"x\": " << request.pick->first << ", \"y\": " << request.pick->second << ", \"view\": ";
        // A pixel outside every sub-view gives null for view and type, yet still result 1 and a
        // null point, so the keys are the same in each case.
        if (pick.index < 0)
            out << "null, \"type\": null";
        else
            out << pick.index + 1 << ", \"type\": " << pick.view;
        out << ", \"result\": " << pick.result << ", \"point\": ";
        if (pick.view >= 0 && pick.result == 0)
            out << "[" << jsonNumber(pick.x) << ", " << jsonNumber(pick.y) << ", " << jsonNumber(pick.z) << "]";
        else
            out << "null";
        out << "}";
    }
    out << ",\n  \"png\": " << report::jsonString(request.out) << "\n}\n";
}

// Gives the same facts as printJson, but leaves the pick line out when no pixel was asked for,
// where the JSON has null.
void printText(ScreenVenueView& main, const VenueViewRequest& request, const Pick& pick, const HostWindow& window,
               std::ostream& out)
{
    using report::number;
    out << "views:\n";
    for (int i = 0; i < main.size(); ++i) {
        VenueSubView* v = main.at(i);
        if (v == nullptr || v->display == nullptr)
            continue;
        const DisplayIO& d = *v->display;
        out << "  " << i + 1 << ". " << viewNames[v->getType()] << ": " << d.x << "," << d.y << " " << d.width
            << "x" << d.height << (v->visible ? ", shown" : ", hidden") << "\n";
    }
    if (request.pick) {
        out << "pick " << request.pick->first << "," << request.pick->second << ": ";
        if (pick.view < 0)
            out << "no view\n";
        else if (pick.result != 0)
            out << viewNames[pick.view] << " view, result 1 (no audience face under the point)\n";
        else
            out << viewNames[pick.view] << " view, result 0, point " << number(pick.x) << ", " << number(pick.y) << ", "
                << number(pick.z) << "\n";
    }
    // The size comes from the window, not from the request, so it tells what was really shown.
    out << "wrote " << request.out << " (" << window.shownWidth() << "x" << window.shownHeight() << ")\n";
}

} // namespace

// The ScreenVenueView is made before the project is opened, because opening fits the views to the
// venue. The frame is written before the pick is looked up, so picking cannot affect the picture.
int runVenueView(const VenueViewRequest& request, const HostRun& host)
{
    HostSystem system(request.width, request.height);
    ScreenVenueView main(request.width, request.height);
    system.openProject(request.projectFile);
    drawViews(main, request);
    writeShownFrame(system.window(), request.out);
    // The empty Pick is only a filler: both printers test request.pick before reading it.
    const Pick pick = request.pick ? pickAt(main, request.pick->first, request.pick->second) : Pick{};
    if (request.json)
        printJson(main, request, pick, host.out);
    else
        printText(main, request, pick, system.window(), host.out);
    return 0;
}
