// The main screen view's lines (`MainScreenView.`: its ticks, the project made, opened and saved, the
// window's attributes) and the venue view's (`VenueView.`: its arrangement, its sub-views shown, its
// mouse and the analysis points it places).

#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueMainView.h>

#include <string>
#include <vector>

namespace {

using namespace session;

// Reads the global pointer at each call and keeps no reference, so a line acts on the object the
// pointer holds at that moment. The row table below passes this function itself, not its result.
// mainScreenView has to be set before a line runs, and its venueView too for the accessor that
// follows.
MainScreenView& screen() { return *mainScreenView; }
VenueView& view() { return *mainScreenView->venueView; }

void getPrgWorkingDir(LineRecord& r)
{
    r.outputs.emplace_back("result", jsonText(screen().getPrgWorkingDir()));
}

void getMainWinAtribs(LineRecord& r)
{
    // An argument the call leaves unwritten is printed as the sentinel instead of as an
    // indeterminate value.
    int v[5] = {intSentinel, intSentinel, intSentinel, intSentinel, intSentinel};
    screen().getMainWinAtribs(v[0], v[1], v[2], v[3], v[4]);
    // The outputs count from 1 to match the usage text of setMainWinAtribs: v[0] goes out as a1,
    // v[4] as a5.
    for (int i = 0; i < 5; ++i)
        r.outputs.emplace_back("a" + std::to_string(i + 1), std::to_string(v[i]));
}

void new3DProject(LineRecord& r)
{
    // The member is still called, and the note is added only once it has returned.
    screen().new3DProject();
    r.notes.push_back("new3DProject does nothing in this system: MainScreenView.new2DProject makes a new project, "
                      "MainScreenView.changeTo3D turns it into a 3D one");
}

void saveProject(const Args& a, LineRecord& r)
{
    // An exception from here skips the note, so "wrote" is reported only after a save that
    // returned.
    screen().saveProject(a[0]);
    r.notes.push_back("wrote " + a[0]);
}

void setViewsArrangement(const Args& a, LineRecord&)
{
    // The range is checked on the plain int, before the cast: 0 and 4 pass, -1 and 5 are refused
    // and the view is not touched.
    const int v = intArg(a[0], "setViewsArrangement");
    if (v < 0 || v > 4)
        throw LineError("setViewsArrangement takes 0 to 4");
    view().setViewsArrangement(static_cast<VenueMainView::ViewArrangements>(v));
}

void getViewsSizePos(LineRecord& r)
{
    int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
    view().getViewsSizePos(v[0], v[1], v[2], v[3]);
    // The names pair by position with the arguments above: v[0] is the width, v[3] the top.
    const char* names[4] = {"width", "height", "left", "top"};
    for (int i = 0; i < 4; ++i)
        r.outputs.emplace_back(names[i], std::to_string(v[i]));
}

// A button's press, move or release at a point of the window, in one of the three modes.
LineCall mouse(const std::string& name, void (VenueView::*f)(int, int, MouseHandlerInterface::MouseMode))
{
    // The closure owns a copy of the name, because the parameter is a reference to a temporary
    // made from the literal in the table and the closure outlives it.
    return [f, name](const Args& a, LineRecord&) {
        // The mode is the third argument but is read first, so a mode of 3 is refused before the
        // view receives the event.
        const int mode = intArg(a[2], name.c_str());
        if (mode < 0 || mode > 2)
            throw LineError(name + " takes a mode of 0, 1 or 2");
        (view().*f)(intArg(a[0], ""), intArg(a[1], ""), static_cast<MouseHandlerInterface::MouseMode>(mode));
    };
}

LineRows lines(SessionContext&)
{
    using M = MainScreenView;
    using V = VenueView;
    // Each row gives a name, one letter per argument, the usage text and the call. Functions that
    // take only the record go through reading(); those that also take the arguments, such as
    // saveProject, are entered as they are.
    return joined({prefixed("MainScreenView.", {
        {"formPaint", "", "", member(screen, &M::formPaint)},
        {"paintInterval", "", "", member(screen, &M::paintInterval)},
        {"onIdle", "", "", member(screen, &M::onIdle)},
        {"useSiUnits", "b", "true|false", member(screen, &M::useSiUnits)},
        {"getPrgWorkingDir", "", "", reading(getPrgWorkingDir)},
        {"setMainWinAtribs", "iiiii", "A1 A2 A3 A4 A5", member(screen, &M::setMainWinAtribs)},
        {"getMainWinAtribs", "", "", reading(getMainWinAtribs)},
        {"new2DProject", "", "", member(screen, &M::new2DProject)},
        {"new3DProject", "", "", reading(new3DProject)},
        {"changeTo3D", "", "", member(screen, &M::changeTo3D)},
        {"loadProject", "t", "PATH", member(screen, &M::loadProject)},
        {"saveProject", "t", "PATH", saveProject},
    }), prefixed("VenueView.", {
        {"refreshViews", "", "", member(view, &V::refreshViews)},
        {"setViewsArrangement", "i", "0..4", setViewsArrangement},
        {"show4Wiews", "", "", member(view, &V::show4Wiews)},
        {"showIsometricView", "", "", member(view, &V::showIsometricView)},
        {"showSideView", "", "", member(view, &V::showSideView)},
        {"showStageView", "", "", member(view, &V::showStageView)},
        {"showTopView", "", "", member(view, &V::showTopView)},
        {"showColorScale", "", "", doing(&V::showColorScale)},
        {"hideColorScale", "", "", doing(&V::hideColorScale)},
        {"resetViews", "", "", doing(&V::resetViews)},
        {"getViewsSizePos", "", "", reading(getViewsSizePos)},
        {"mouseDown", "iii", "X Y MODE(0 rotate, 1 zoom, 2 move)", mouse("mouseDown", &V::mouseDown)},
        {"mouseMove", "iii", "X Y MODE(0 rotate, 1 zoom, 2 move)", mouse("mouseMove", &V::mouseMove)},
        {"mouseUp", "iii", "X Y MODE(0 rotate, 1 zoom, 2 move)", mouse("mouseUp", &V::mouseUp)},
        {"setSFRAnalysePoint", "x", "INDEX", member(view, &V::setSFRAnalysePoint)},
        {"setAnalysePoint2d", "xii", "INDEX X Y", member(view, &V::setAnalysePoint2d)},
    })});
}

// The constant exists for its initialiser: the registration happens during static initialisation,
// with no other file having to name this one.
const bool registered = registerSessionPart({.name = "mainScreen", .lines = lines});

} // namespace
