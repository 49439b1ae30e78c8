// The session lines of the rigging panel: the rigging presenters by class name, their dispatcher,
// the rigging view and its two bitmaps. Message boxes print as `messagebox "CAPTION": TEXT`.

#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/RiggingInfoEntryViews.h>
#include <entrylogic/RiggingInfoPresenters.h>
#include <entrylogic/RiggingInfoView.h>
#include <entrylogic/RiggingReadout.h>

#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>
#include <desktop/MessageBox.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace session;

// A note of the line being run; outside any line on stderr, since the session's own output is only
// its lines' records.
int showBox(void*, const std::string& text, const std::string& caption, unsigned)
{
    const std::string line = "messagebox " + jsonText(caption) + ": " + text;
    if (LineRecord* running = runningLine())
        running->notes.push_back(line);
    else
        std::cerr << line << '\n';
    // The button flags are ignored, so a box that also offers Cancel is answered with OK. The
    // --yes style of answer that Recorder::asked gives to its question does not apply here.
    return IDOK;
}

// Looks the presenter up by P::viewTarget at each call. The cast is unchecked, so the view filed
// under that name must exist and be a P; the getSpecializedView line below can be used to see
// which class a name leads to.
template <class P>
P& presenterOf()
{
    RiggingInfoEntryViewBase* view = nullptr;
    mainScreenView->riggingInfoEntryViews.getSpecializedView(P::viewTarget, view);
    return *static_cast<P*>(view);
}

// Throws before the setter is called: "r" gives 'r', while "rf" or an empty word ends in a
// LineError, which the session reports as an unreadable line and not as a refusal.
char codeArg(const std::string& w, const char* what)
{
    if (w.size() != 1)
        throw LineError(std::string(what) + " takes one character, not \"" + w + "\"");
    return w[0];
}

// Builds the text from a count and a character, so a NUL code stays a text of one character
// instead of becoming an empty one.
std::string charText(char c) { return jsonText(std::string(1, c)); }

// Gives a JSON array: the texts a and b become ["a", "b"], and an empty list becomes [].
std::string listText(const std::vector<std::string>& list)
{
    std::string s = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        s += (i ? ", " : "") + jsonText(list[i]);
    return s + "]";
}

// The outputs of the presenter's layout, in its order.
template <class P>
void readOutputs(P& p, bool twoD, LineRecord& r)
{
    // The integers and the angle list start as sentinels, so a field that readRigging does not
    // fill can be told from a real reading.
    RiggingReadout o;
    o.selectedIndex = intSentinel;
    o.liftingBarPickPointsNo = intSentinel;
    o.safetyLevel = intSentinel;
    o.splayAngles = sentinelList<std::string>();
    readRigging(p, twoD, o);
    constexpr RiggingLayout layout = P::typeValues.layout;
    auto& out = r.outputs;
    // A 2D reading has no selectedIndex here and no rotation or y further down; the other outputs
    // depend on the layout alone.
    if (!twoD)
        out.emplace_back("selectedIndex", std::to_string(o.selectedIndex));
    // The layouts build on each other: plain has neither grid type, nearest hole nor actual angle,
    // the others have all three, and liftingBar adds its own three outputs after gridPosition.
    if (layout != RiggingLayout::plain)
        out.emplace_back("gridType", charText(o.gridType));
    out.emplace_back("gridPosition", charText(o.gridPosition));
    if (layout == RiggingLayout::liftingBar) {
        out.emplace_back("usingLiftingBar", o.usingLiftingBar ? "true" : "false");
        out.emplace_back("liftingBarPosition", charText(o.liftingBarPosition));
        out.emplace_back("liftingBarPickPointsNo", std::to_string(o.liftingBarPickPointsNo));
    }
    if (layout != RiggingLayout::plain) {
        out.emplace_back("nearestHole", jsonText(o.nearestHole));
        out.emplace_back("actualAngle", jsonText(o.actualAngle));
    }
    out.emplace_back("highestPoint", jsonText(o.highestPoint));
    out.emplace_back("lowestPoint", jsonText(o.lowestPoint));
    out.emplace_back("lowerCabAngle", jsonText(o.lowerCabAngle));
    out.emplace_back("tilt", jsonText(o.tilt));
    if (!twoD)
        out.emplace_back("rotation", jsonText(o.rotation));
    out.emplace_back("x", jsonText(o.x));
    if (!twoD)
        out.emplace_back("y", jsonText(o.y));
    out.emplace_back("z", jsonText(o.z));
    out.emplace_back("splayAngles", listText(o.splayAngles));
    out.emplace_back("safetyLevel", std::to_string(o.safetyLevel));
    out.emplace_back("mass", jsonText(o.mass));
    out.emplace_back("rearPickPointLoad", jsonText(o.rearPickPointLoad));
    out.emplace_back("frontPickPointLoad", jsonText(o.frontPickPointLoad));
}

// The type code of a model class name: "Q4NCDSpeakerArray" and "Q4NCDStack" are "Q4NCD".
std::string typeCode(std::string modelClass)
{
    // At most one suffix is cut, the first that fits: "Q4NCDStack" has 10 characters, less 5
    // leaves "Q4NCD". A name with neither ending comes back whole.
    for (const std::string suffix : {"SpeakerArray", "Stack"})
        if (modelClass.ends_with(suffix))
            return modelClass.substr(0, modelClass.size() - suffix.size());
    return modelClass;
}

// A setter of one character's code, the word it takes said by name when the word is longer.
template <class P, class Presenter>
LineCall withCode(void (Presenter::*set)(char), const char* what)
{
    // Presenter is deduced apart from P, because a setter inherited from a base class has that
    // base in its pointer type. The lambda keeps only the pointer what, so the text must outlive
    // the table; the callers pass literals. a[0] exists because dispatch has checked the count of
    // values.
    return [set, what](const Args& a, LineRecord&) { (presenterOf<P>().*set)(codeArg(a[0], what)); };
}

template <class P>
void checkFindSelected(LineRecord& r)
{
    // The selected object is printed as its place in the venue's speakers, since a pointer would
    // mean nothing in a record.
    r.outputs.emplace_back("selected", std::to_string(venue->speakers->getIndexOf(presenterOf<P>().checkFindSelected())));
}

template <class P, bool twoD>
void getRiggingInfo(LineRecord& r)
{
    readOutputs(presenterOf<P>(), twoD, r);
}

// what is called without an object, so it has to be a static member of the presenter.
template <class P, auto what>
void result(LineRecord& r)
{
    r.outputs.emplace_back("result", jsonText(what()));
}

// The lines of one rigging presenter, by its class name: every type's, then those of the types that have
// them (a grid type, a lifting bar, a stack's horizontal force).
template <class P>
LineRows presenterLines()
{
    LineRows rows = {
        {"checkFindSelected" + typeCode(P::viewTarget), "", "", reading(checkFindSelected<P>)},
        {"setGridPosition", "t", "r|f", withCode<P>(&P::setGridPosition, "setGridPosition")},
        {"getRiggingInfo2D", "", "", reading(getRiggingInfo<P, true>)},
        {"getRiggingInfo3D", "", "", reading(getRiggingInfo<P, false>)},
        {"viewDetailes", "", "", member(presenterOf<P>, &P::viewDetailes)},
        {"writeSettingsAndShowDetailedWin", "", "", member(presenterOf<P>, &P::writeSettingsAndShowDetailedWin)},
        {"getCreateType", "", "", reading(result<P, &P::getCreateType>)},
        {"getViewTarget", "", "", reading(result<P, &P::getViewTarget>)},
    };
    // Tested at compile time: a type without this setter gets no row, and dispatch then answers
    // the name with "no operation".
    if constexpr (requires(P p) { p.setGridType('n'); })
        rows.push_back({"setGridType", "t", "CODE", withCode<P>(&P::setGridType, "setGridType")});
    // One test stands for three rows, so a type that has setUsingLiftingBar must have the other
    // two setters as well.
    if constexpr (requires(P p) { p.setUsingLiftingBar(true); })
        rows.insert(rows.end(), {{"setUsingLiftingBar", "b", "true|false", member(presenterOf<P>, &P::setUsingLiftingBar)},
                                 {"setLiftingBarPosition", "t", "r|f", withCode<P>(&P::setLiftingBarPosition, "setLiftingBarPosition")},
                                 {"setLiftingBarPickPointsNo", "i", "1|2", member(presenterOf<P>, &P::setLiftingBarPickPointsNo)}});
    // Index 3 stands for 100 + 50 x 3 = 250 newtons. argumentName skips the bracketed part of this
    // help, so a refused value is still called "index".
    if constexpr (requires(P p) { p.setHorizontalForceIndex(0); })
        rows.push_back({"setHorizontalForceIndex", "x", "INDEX (100 + 50 x INDEX newtons)",
                        member(presenterOf<P>, &P::setHorizontalForceIndex)});
    return prefixed(std::string(P::classType) + ".", std::move(rows));
}

std::string bitmapSize(TBitmap* b)
{
    // Both forms are valid JSON, as outputs are printed without quoting: a missing bitmap gives
    // null, one of 640 by 480 gives [640, 480].
    return b == nullptr ? "null" : "[" + std::to_string(b->Width()) + ", " + std::to_string(b->Height()) + "]";
}

void getSpecializedView(const Args& a, LineRecord& r)
{
    RiggingInfoEntryViewBase* view = nullptr;
    mainScreenView->riggingInfoEntryViews.getSpecializedView(a[0], view);
    std::string found = "null";
    // Tries every presenter type in turn. dynamic_cast also accepts a class derived from P, so
    // where two types fit, the later one's name replaces the earlier.
    forEachRiggingPresenter([&]<class P>() {
        if (view != nullptr && dynamic_cast<P*>(view) != nullptr)
            found = jsonText(P::classType);
    });
    r.outputs.emplace_back("view", found);
}

RiggingInfoView& riggingView() { return *mainScreenView->riggingInfoView; }

void getBuffers(LineRecord& r)
{
    TBitmap* grid = nullptr;
    TBitmap* side = nullptr;
    riggingView().getBuffers(grid, side);
    r.outputs.emplace_back("grid", bitmapSize(grid));
    r.outputs.emplace_back("side", bitmapSize(side));
}

// The two bitmaps of getBuffers as PNG files.
void writeBuffers(const Args& a, LineRecord& r, SessionContext& context)
{
    // The array lines up with the arguments: bitmaps[0] is the grid and goes to a[0], bitmaps[1]
    // is the side and goes to a[1].
    TBitmap* bitmaps[2] = {nullptr, nullptr};
    riggingView().getBuffers(bitmaps[0], bitmaps[1]);
    for (int i = 0; i < 2; ++i) {
        TBitmap* b = bitmaps[i];
        if (b == nullptr || b->Width() == 0 || b->Height() == 0) {
            r.notes.push_back("not written: " + a[i] + " (no rigging picture yet)");
            context.failed();
            // Goes on to the other picture, so a missing grid does not keep the side from being
            // written.
            continue;
        }
        // Caught here and not left to dispatch, which would end the line at the first failed file
        // and record it as a refusal by the system.
        try {
            b->SaveToPngFile(a[i]);
        } catch (const std::exception& e) {
            r.notes.push_back("not written: " + std::string(e.what()));
            context.failed();
            continue;
        }
        r.notes.push_back("wrote " + a[i] + " (" + std::to_string(b->Width()) + "x" + std::to_string(b->Height()) + ")");
    }
}

// The start hook of this part, run by defineOperations after the system's init and before the
// first script line; showBox receives the boxes from then on.
void showBoxes() { setMessageBoxHandler(&showBox, nullptr); }

LineRows lines(SessionContext& context)
{
    // The inner braces make one table of the lines that belong to no single presenter. The
    // writeBuffers row holds context by reference, so the context must live as long as the rows
    // are called.
    std::vector<LineRows> tables{{
        {"RiggingInfoEntryViews.getSpecializedView", "t", "CLASS", getSpecializedView},
        {"RiggingInfoView.resized", "ii", "W H", resizing([](int w, int h) { riggingView().resized(w, h); })},
        {"RiggingInfoView.needsRepaint", "", "", member(riggingView, &RiggingInfoView::needsRepaint)},
        {"RiggingInfoView.getBuffers", "", "", reading(getBuffers)},
        {"writeBuffers", "tt", "GRID.png SIDE.png", [&context](const Args& a, LineRecord& r) { writeBuffers(a, r, context); }},
    }};
    // Adds one table for each presenter type, so a type new to forEachRiggingPresenter gets its
    // lines without a change here.
    forEachRiggingPresenter([&]<class P>() { tables.push_back(presenterLines<P>()); });
    return joined(std::move(tables));
}

// Each group's rigging settings and results, the group numbered from 1; a stack's horizontal force too.
void state(std::ostream& s)
{
    // Starts with a comma because stateJson calls this hook inside an object that already has
    // members.
    s << ", \"rigging\": [";
    // Without a venue or its speakers the count is 0 and the list prints as [].
    const int n = venue != nullptr && venue->speakers != nullptr ? venue->speakers->size() : 0;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        SpeakerArray* g = venue->speakers->at(i)->asSpeakerArray();
        // Entries that are no speaker array are left out but keep their number: if the second of
        // three is one, the indexes printed are 1 and 3. That is also why the comma depends on
        // first and not on i.
        if (g == nullptr)
            continue;
        s << (first ? "" : ", ") << "{\"index\": " << i + 1 << ", \"classType\": " << jsonText(g->getClassType())
          << ", \"gridType\": " << charText(g->gridType) << ", \"gridPosition\": " << charText(g->gridPosition)
          << ", \"usingLiftingBar\": " << (g->usingLiftingBar ? "true" : "false")
          << ", \"liftingBarPosition\": " << charText(g->liftingBarPosition)
          << ", \"liftingBarPickPointsNo\": " << g->liftingBarPickPointsNo << ", \"nearestHole\": " << g->nearestHole
          << ", \"actualAngle\": " << number(g->getActualAngle()) << ", \"safetyLevel\": " << g->getSafetyLavel()
          << ", \"mass\": " << number(g->getArrayMass())
          << ", \"rearPickPointLoad\": " << number(g->getGridRearPickPointVal())
          << ", \"frontPickPointLoad\": " << number(g->getGridFrontPickPointVal());
        if (g->riggingKind() == SpeakerGroup::RiggingKind::standing)
            s << ", \"horizontalForce\": " << g->getHorizontalForce();
        s << "}";
        first = false;
    }
    s << "]";
}

const bool registered =
    registerSessionPart({.name = "rigging", .lines = lines, .state = state, .start = showBoxes});

} // namespace
