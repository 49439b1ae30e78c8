// The spot-response presenters' lines: `SFRGraphEntryView.` (the analysis points, the graph and its
// settings) and the graph view `SfrGraphView.` (its mouse, size and zoom); its bitmap for `writeBuffer`.

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>
#include <entrylogic/SfrGraphView.h>

#include <canvas/TBitmap.h>
#include <canvas/TRect.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace session;

// Handed to member as a function, so the presenter is looked up when a line runs and not while the
// table is built. mainScreenView must exist by then.
SFRGraphEntryView& fv() { return mainScreenView->analysisEntryView.sfrGraphEntryView; }

TBitmap* sfrGraphBitmap()
{
    // A missing screen or view gives null, which writeBuffer reports as having no picture. The
    // same happens when getBuffer leaves the pointer as it was, since it starts null.
    if (mainScreenView == nullptr || mainScreenView->sfrGraphView == nullptr)
        return nullptr;
    TBitmap* bitmap = nullptr;
    mainScreenView->sfrGraphView->getBuffer(bitmap);
    return bitmap;
}

void getSfr2DParams(LineRecord& r)
{
    // Each list goes in with three sentinels. A presenter that appends one text "5" shows as ["?",
    // "?", "?", "5"], one that clears first as ["5"].
    std::vector<std::string> x = sentinelList<std::string>(), z = sentinelList<std::string>();
    std::vector<std::string> level = sentinelList<std::string>();
    // The sentinel of a flag is false, so an untouched list reads [false, false, false]; here only
    // the length of three hints that nothing was filled.
    std::vector<bool> enabled = sentinelList<bool>(), locked = sentinelList<bool>();
    // The four numbers are passed by position, and the outputs below name them in that order:
    // smoothing, distance, minimum, maximum. One left unfilled prints as -99999.
    int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
    fv().getSfr2DParams(x, z, enabled, locked, level, v[0], v[1], v[2], v[3]);
    r.outputs = {{"x", texts(x)}, {"z", texts(z)}, {"enabled", flags(enabled)}, {"locked", flags(locked)},
                 {"averageLevels", texts(level)}, {"smoothing", std::to_string(v[0])},
                 {"amplDistIndex", std::to_string(v[1])}, {"minAmplIndex", std::to_string(v[2])},
                 {"maxAmplIndex", std::to_string(v[3])}};
}

void getSfr3DParams(LineRecord& r)
{
    std::vector<std::string> x = sentinelList<std::string>(), y = sentinelList<std::string>();
    std::vector<std::string> z = sentinelList<std::string>(), level = sentinelList<std::string>();
    std::vector<bool> enabled = sentinelList<bool>(), locked = sentinelList<bool>();
    std::vector<bool> groups = sentinelList<bool>();
    int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
    // Takes what the 2D call takes plus y after x and one more flag list at the very end, after
    // the four numbers. That last list is printed as speakerList, the name under which
    // setSpeakerList sets it.
    fv().getSfr3DParams(x, y, z, enabled, locked, level, v[0], v[1], v[2], v[3], groups);
    r.outputs = {{"x", texts(x)}, {"y", texts(y)}, {"z", texts(z)}, {"enabled", flags(enabled)},
                 {"locked", flags(locked)}, {"averageLevels", texts(level)},
                 {"smoothing", std::to_string(v[0])}, {"amplDistIndex", std::to_string(v[1])},
                 {"minAmplIndex", std::to_string(v[2])}, {"maxAmplIndex", std::to_string(v[3])},
                 {"speakerList", flags(groups)}};
}

// Dereferences both pointers, so the lines of the graph view need the screen and its graph view to
// exist; sfrGraphBitmap tests for them because it may be asked without either.
SfrGraphView& gv() { return *mainScreenView->sfrGraphView; }

// The graph's mouse: a button's moves, at a point of the graph's bitmap.
LineCall mouse(void (SfrGraphView::*f)(int, int, MouseHandlerInterface::MouseMode))
{
    // The mode is fixed to move for the down, move and up handlers alike, so a script gives only
    // the point. These handlers take a third parameter that no word supplies, which is why the
    // rows use this helper instead of member.
    return [f](const Args& a, LineRecord&) { (gv().*f)(intArg(a[0], "x"), intArg(a[1], "y"), MouseHandlerInterface::move); };
}

void getCurrentZoomRect(LineRecord& r)
{
    // All four sides start at the sentinel, so a view that sets no rectangle prints [-99999,
    // -99999, -99999, -99999]. The printed order is left, top, right, bottom.
    TRect rect(intSentinel, intSentinel, intSentinel, intSentinel);
    gv().getCurrentZoomRect(rect);
    r.outputs = {{"rect", ints({rect.Left, rect.Top, rect.Right, rect.Bottom})}};
}

LineRows lines(SessionContext&)
{
    using V = SFRGraphEntryView;
    // The kinds in each row must agree with the parameters of the function beside it, because
    // member picks a[0], a[1] and so on by position and converts each by parameter type. Indexes
    // are marked x so that a refusal can name them, while pixels are plain i. setSpeakerList goes
    // through withFlags since its number of values is open, and the getters go through reading
    // because they write outputs.
    return joined({prefixed("SFRGraphEntryView.", {
        {"setDefaultAnalysisPoints", "", "", member(fv, &V::setDefaultAnalysisPoints)},
        {"drawGraph", "", "", member(fv, &V::drawGraph)},
        {"clearGraph", "", "", member(fv, &V::clearGraph)},
        {"zoomIn", "", "", member(fv, &V::zoomIn)},
        {"zoomOut", "", "", member(fv, &V::zoomOut)},
        {"dezoom", "", "", member(fv, &V::dezoom)},
        {"zoomArea", "", "", member(fv, &V::zoomArea)},
        {"setDistLock", "x", "INDEX", member(fv, &V::setDistLock)},
        {"peekDist", "x", "INDEX", member(fv, &V::peekDist)},
        {"setSmoothingIndex", "x", "INDEX", member(fv, &V::setSmoothingIndex)},
        {"setAmplDistIndex", "x", "INDEX", member(fv, &V::setAmplDistIndex)},
        {"setMinAmplIndex", "x", "INDEX", member(fv, &V::setMinAmplIndex)},
        {"setMaxAmplIndex", "x", "INDEX", member(fv, &V::setMaxAmplIndex)},
        {"setMinAvrFreq", "x", "INDEX", member(fv, &V::setMinAvrFreq)},
        {"setMaxAvrFreq", "x", "INDEX", member(fv, &V::setMaxAvrFreq)},
        {"setAvrCCurve", "b", "true|false", member(fv, &V::setAvrCCurve)},
        {"setSpeakerList", "b*", "[true|false]...", withFlags([](std::vector<bool> v) { fv().setSpeakerList(std::move(v)); })},
        {"setDistEnabled", "xb", "POINT true|false", member(fv, &V::setDistEnabled)},
        {"setDistX", "xt", "POINT TEXT", member(fv, &V::setDistX)},
        {"setDistY", "xt", "POINT TEXT", member(fv, &V::setDistY)},
        {"setDistZ", "xt", "POINT TEXT", member(fv, &V::setDistZ)},
        {"getSfr2DParams", "", "", reading(getSfr2DParams)},
        {"getSfr3DParams", "", "", reading(getSfr3DParams)},
    }), prefixed("SfrGraphView.", {
        {"mouseDown", "ii", "X Y (graph bitmap pixels)", mouse(&SfrGraphView::mouseDown)},
        {"mouseMove", "ii", "X Y (graph bitmap pixels)", mouse(&SfrGraphView::mouseMove)},
        {"mouseUp", "ii", "X Y (graph bitmap pixels)", mouse(&SfrGraphView::mouseUp)},
        {"resized", "ii", "W H", resizing([](int w, int h) { gv().resized(w, h); })},
        {"needsRepaint", "", "", member(gv, &SfrGraphView::needsRepaint)},
        {"getCurrentZoomRect", "", "", reading(getCurrentZoomRect)},
    })});
}

// registerSessionPart returns true, so the right side of && runs as well and both registrations
// happen while this constant is initialized.
const bool registered =
    registerSessionPart({.name = "sfrGraph", .lines = lines}) && registerBuffer("sfrGraph", sfrGraphBitmap);

} // namespace
