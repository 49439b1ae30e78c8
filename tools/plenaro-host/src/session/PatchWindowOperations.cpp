// The patch window's lines: the controller window's and the patch table's presenters, reached as a
// host reaches them (the patch-configuration dispatcher's presenter of the current configuration,
// then its two members) and the patch diagram view, whose bitmap `writeBuffer patchDiagram` writes.

#include "reports/ProjectReport.h"
#include "SessionParts.h"

#include <entrylogic/ConrollerEntryView.h>
#include <entrylogic/MainScreenView.h>
#include <entrylogic/PatchConfEntryViews.h>
#include <entrylogic/PatchConnectionEntryView.h>
#include <entrylogic/PatchDiagramView.h>

#include <glyphdraw/PatchConnViewBase.h>

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace session;

// The presenter of the current configuration, as the host finds it. Without a current configuration
// there is none to find; the presenters keep no state, so the dispatcher's first one answers then
// (and says why the line is refused).
PatchConfEntryViewBase& currentPresenter(LineRecord& r)
{
    // The path is the selected type's name, then the presenter for that name, then the fallback.
    PatchConfEntryViews& d = mainScreenView->patchConfEntryViews;
    std::string type;
    d.getSelectedType(type);
    PatchConfEntryViewBase* view = nullptr;
    // An empty name means that nothing is selected, so the dispatcher is not asked and view stays
    // null.
    if (!type.empty())
        d.getSpecializedView(type, view);
    if (view != nullptr)
        return *view;
    // Takes the first entry that is not null, in the order of the container.
    for (const auto& [name, presenter] : d.patchConfViews)
        if (presenter != nullptr) {
            // The note names both the type that was missing and the presenter used instead, so a
            // refusal or an odd reading can be traced to the fallback.
            r.notes.push_back("no presenter for the current configuration" +
                              (type.empty() ? std::string(" (none is selected)") : " (" + type + ")") +
                              ": the one of " + name + " answers");
            return *presenter;
        }
    // Reached only when the container is empty or holds nothing but null entries.
    throw LineError("the patch-configuration dispatcher holds no presenter");
}

// Finds the presenter anew at each call, so a line after a change of selection reaches the new
// one. It takes the record because the fallback writes a note there; call it once per line, since
// a second call would repeat that note.
ConrollerEntryView& controller(LineRecord& r) { return currentPresenter(r).conrollerEntryView; }
PatchConnectionEntryView& patchTable(LineRecord& r) { return currentPresenter(r).patchConnectionEntryView; }
// Takes no record, as the diagram view hangs directly on the main screen and does not depend on
// the selected configuration.
PatchDiagramView& diagram() { return *mainScreenView->patchDiagramView; }

std::string intList(const std::vector<int>& v)
{
    // {4, 7} gives "[4, 7]" and an empty list "[]", because the separator is put before each item
    // but the first.
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "]";
}

void isDelayLocked(const Args& a, LineRecord& r)
{
    const bool locked = controller(r).isDelayLocked(intArg(a[0], ""));
    r.outputs.emplace_back("result", flag(locked));
}

void getChannelParams(const Args& a, LineRecord& r)
{
    // The starting values show what the call left unwritten; the flag alone has no such mark and
    // reads as false.
    bool enabled = false;
    std::string trim = "?", gain = "?";
    int section = intSentinel;
    // Trim and gain are both strings, so a swap would compile: the trim comes first, here and in
    // the outputs.
    controller(r).getChannelParams(intArg(a[0], ""), enabled, trim, gain, section);
    r.outputs = {{"enabled", flag(enabled)},
                 {"gainTrim", jsonText(trim)},
                 {"gain", jsonText(gain)},
                 {"section", std::to_string(section)}};
}

void getPsFilterParams(const Args& a, LineRecord& r)
{
    bool enabled = false;
    std::string freq = "?", q = "?", gain = "?";
    // The first argument is the channel, the second the filter, as in the usage text; the three
    // texts follow as frequency, q and gain.
    controller(r).getPsFilterParams(intArg(a[0], ""), intArg(a[1], ""), enabled, freq, q, gain);
    r.outputs = {{"enabled", flag(enabled)}, {"frequency", jsonText(freq)}, {"q", jsonText(q)}, {"gain", jsonText(gain)}};
}

// The three slider reads of a filter: a text and a position.
LineCall sliderRead(const char* text, void (ConrollerEntryView::*f)(int, int, std::string&, int&))
{
    // The member pointer selects the slider, and text is the name its reading goes out under. That
    // name is captured as a pointer, so it must be a literal or something else that outlives the
    // row.
    return [f, text](const Args& a, LineRecord& r) {
        std::string s = "?";
        int position = intSentinel;
        (controller(r).*f)(intArg(a[0], ""), intArg(a[1], ""), s, position);
        r.outputs = {{text, jsonText(s)}, {"position", std::to_string(position)}};
    };
}

void getGainTrim(const Args& a, LineRecord& r)
{
    // Gives the same text and position as sliderRead, but the member takes a channel alone, so its
    // signature does not fit that helper.
    std::string s = "?";
    int position = intSentinel;
    controller(r).getGainTrim(intArg(a[0], ""), s, position);
    r.outputs = {{"gainTrim", jsonText(s)}, {"position", std::to_string(position)}};
}

void getHFCutoff(const Args& a, LineRecord& r)
{
    r.outputs.emplace_back("result", jsonText(controller(r).getHFCutoff(intArg(a[0], ""))));
}

void getChannelDelay(const Args& a, LineRecord& r)
{
    r.outputs.emplace_back("result", jsonText(controller(r).getChannelDelay(intArg(a[0], ""))));
}

void getChannelDelayLock(const Args& a, LineRecord& r)
{
    r.outputs.emplace_back("result", flag(controller(r).getChannelDelayLock(intArg(a[0], ""))));
}

void getSliderParams(const Args& a, LineRecord& r)
{
    // The sentinels are for the positions, the "?" below for the texts.
    int fp = intSentinel, qp = intSentinel, gp = intSentinel, tp = intSentinel;
    std::string f = "?", q = "?", g = "?", t = "?";
    // Here each position comes before its text, the reverse of the single slider reads, and the
    // trim comes last. The outputs follow this order.
    controller(r).getSliderParams(intArg(a[0], ""), intArg(a[1], ""), fp, f, qp, q, gp, g, tp, t);
    r.outputs = {{"frequencyPosition", std::to_string(fp)},
                 {"frequency", jsonText(f)},
                 {"qPosition", std::to_string(qp)},
                 {"q", jsonText(q)},
                 {"gainPosition", std::to_string(gp)},
                 {"gain", jsonText(g)},
                 {"gainTrimPosition", std::to_string(tp)},
                 {"gainTrim", jsonText(t)}};
}

void getConnections(const Args& a, LineRecord& r)
{
    // The row's signature is "*", so the number of arguments is settled here: none gives the short
    // form, "down" alone the long one, and "up" or "down" with a second word is refused.
    const bool down = a.size() == 1 && a[0] == "down";
    if (!a.empty() && !down)
        throw LineError("getConnections takes nothing or \"down\"");
    // downCabinets keeps its sentinel in the short form, where it is neither passed nor printed.
    int cabinets = intSentinel, controllers = intSentinel, downCabinets = intSentinel, groupSize = intSentinel;
    std::vector<int> low = sentinelList<int>(), mid = sentinelList<int>(), high = sentinelList<int>();
    // Two overloads, told apart by their number of arguments: the long form has downCabinets in
    // third place, before the group size.
    if (down)
        patchTable(r).getConnections(cabinets, controllers, downCabinets, groupSize, low, mid, high);
    else
        patchTable(r).getConnections(cabinets, controllers, groupSize, low, mid, high);
    // Assigned first and appended to afterwards, so that downCabinets can stand between the
    // controllers and the group size when it is wanted.
    r.outputs = {{"cabinets", std::to_string(cabinets)}, {"controllers", std::to_string(controllers)}};
    if (down)
        r.outputs.emplace_back("downCabinets", std::to_string(downCabinets));
    r.outputs.emplace_back("groupSize", std::to_string(groupSize));
    r.outputs.emplace_back("low", intList(low));
    r.outputs.emplace_back("mid", intList(mid));
    r.outputs.emplace_back("high", intList(high));
}

void getConflicts(LineRecord& r)
{
    // Both are printed whatever the answer, so a text can be seen even when found is false.
    bool found = false;
    std::string text = "?";
    patchTable(r).getConflicts(found, text);
    r.outputs = {{"found", flag(found)}, {"text", jsonText(text)}};
}

void getBuffer(LineRecord& r)
{
    // The view hands out a pointer that is only read here and never deleted. If it stays null, the
    // output is the bare word null, not a size of zero.
    TBitmap* b = nullptr;
    diagram().getBuffer(b);
    r.outputs.emplace_back("bitmap", b == nullptr ? std::string("null")
                                                  : "{\"width\": " + std::to_string(b->Width()) +
                                                        ", \"height\": " + std::to_string(b->Height()) + "}");
}

LineRows lines(SessionContext&)
{
    using C = ConrollerEntryView;
    using P = PatchConnectionEntryView;
    using D = PatchDiagramView;
    // The accessors controller and patchTable take the record, unlike diagram; member() is given
    // each of them in the same way. The three slider rows share one function and differ in output
    // name and member.
    return joined({prefixed("ConrollerEntryView.", {
        {"incPSFreq", "xxi", "CHANNEL FILTER STEPS", member(controller, &C::incPSFreq)},
        {"incPSQ", "xxi", "CHANNEL FILTER STEPS", member(controller, &C::incPSQ)},
        {"incPSGain", "xxi", "CHANNEL FILTER STEPS", member(controller, &C::incPSGain)},
        {"enablePS", "xxb", "CHANNEL FILTER true|false", member(controller, &C::enablePS)},
        {"incHFCutFreq", "xi", "CHANNEL STEPS", member(controller, &C::incHFCutFreq)},
        {"incGainTrim", "xi", "CHANNEL STEPS", member(controller, &C::incGainTrim)},
        {"incDelay", "xd", "CHANNEL MS", member(controller, &C::incDelay)},
        {"setChannelDelay", "xd", "CHANNEL MS", member(controller, &C::setChannelDelay)},
        {"lockDelay", "xb", "CHANNEL true|false", member(controller, &C::lockDelay)},
        {"enableGain", "xb", "CHANNEL true|false", member(controller, &C::enableGain)},
        {"isDelayLocked", "x", "CHANNEL", isDelayLocked},
        {"showControllerWin", "x", "CONTROLLER", member(controller, &C::showControllerWin)},
        {"selectChannelFilter", "xx", "CHANNEL FILTER", member(controller, &C::selectChannelFilter)},
        {"doneEditing", "", "", member(controller, &C::doneEditing)},
        {"getChannelParams", "x", "CHANNEL", getChannelParams},
        {"getPsFilterParams", "xx", "CHANNEL FILTER", getPsFilterParams},
        {"getPSFilterFreq", "xx", "CHANNEL FILTER", sliderRead("frequency", &C::getPSFilterFreq)},
        {"getPSFilterQ", "xx", "CHANNEL FILTER", sliderRead("q", &C::getPSFilterQ)},
        {"getPSFilterGain", "xx", "CHANNEL FILTER", sliderRead("gain", &C::getPSFilterGain)},
        {"getGainTrim", "x", "CHANNEL", getGainTrim},
        {"getHFCutoff", "x", "CHANNEL", getHFCutoff},
        {"getChannelDelay", "x", "CHANNEL", getChannelDelay},
        {"getChannelDelayLock", "x", "CHANNEL", getChannelDelayLock},
        {"getSliderParams", "xx", "CHANNEL FILTER", getSliderParams},
    }), prefixed("PatchConnectionEntryView.", {
        {"showConnectionWin", "", "", member(patchTable, &P::showConnectionWin)},
        {"showPatchTableWin", "", "", member(patchTable, &P::showPatchTableWin)},
        {"setConnection", "xxx", "CHANNEL_NUMBER GROUP SECTION(0 low, 1 mid, 2 high)", member(patchTable, &P::setConnection)},
        {"setDefChannelFilterParams", "", "", member(patchTable, &P::setDefChannelFilterParams)},
        {"getConnections", "*", "[down] (with down: the form with the down-fill cabinets)", getConnections},
        {"getConflicts", "", "", reading(getConflicts)},
        {"setSinglePatch", "b", "true|false", member(patchTable, &P::setSinglePatch)},
    }), prefixed("PatchDiagramView.", {
        {"showAsDiagram", "", "", member(diagram, &D::showAsDiagram)},
        {"showAsTable", "", "", member(diagram, &D::showAsTable)},
        {"needsRepaint", "", "", member(diagram, &D::needsRepaint)},
        {"resized", "ii", "W H", member(diagram, &D::resized)},
        {"getBuffer", "", "", reading(getBuffer)},
    })});
}

void state(std::ostream& s)
{
    // The selection is read straight from the venue and not through a presenter, so printing the
    // state never triggers the fallback or its note.
    PatchConf* conf = venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
    s << ", \"patchWindow\": ";
    if (conf == nullptr) {
        s << "null";
    } else {
        // May be null, in which case the state shows -1 as the selected controller.
        const Controller* sel = conf->getSelectedController();
        // getIndexOf is raised by one before printing, so an index of 0 appears as 1.
        s << "{\"patchConfIndex\": " << venue->patchConfs->getIndexOf(conf) + 1
          << ", \"classType\": " << jsonText(conf->getClassType())
          << ", \"selectedController\": " << (sel != nullptr ? sel->index : -1)
          << ", \"singlePatchMode\": " << flag(conf->singlePatchMode) << ", \"controllers\": [";
        // A flag and not the position decides on the comma, because null controllers are skipped:
        // if the first entry is null, the second must still be written without a comma.
        bool first = true;
        for (const Controller* k : conf->controllers) {
            if (k == nullptr)
                continue;
            s << (first ? "" : ", ") << "{\"controllerIndex\": " << k->index << ", \"channels\": [";
            first = false;
            // Here the position can decide on the comma, since no channel is left out.
            for (std::size_t j = 0; j < k->channels.size(); ++j) {
                s << (j ? ", " : "");
                printControllerChannelJson(*k->channels[j], s);
            }
            s << "]}";
        }
        // Channel numbers as the patch table shows them: controller x 6 + channel, -7 for none; the
        // cabinet group counts from 1, as info --json counts an amplifier's.
        s << "], \"connections\": [";
        // g counts from 0 for the call and is printed from 1, so the first group asks for 0 and
        // shows 1.
        for (int g = 0; g < conf->getAmpsModsGrpsNo(); ++g) {
            s << (g ? ", " : "") << "{\"group\": " << g + 1;
            // The position in this table is the section number handed to the call: 0 low, 1 mid, 2
            // high.
            const char* names[3] = {"low", "mid", "high"};
            for (int sec = 0; sec < 3; ++sec) {
                // Both start at -1, so a section the call leaves unwritten gives -1 x 6 - 1 = -7.
                // Controller 1 with channel 2 gives 1 x 6 + 2 = 8. In this scope k is the channel,
                // not the controller of the loop above.
                int c = -1, k = -1;
                conf->getChannel2AmpConnection(c, k, g, sec);
                s << ", \"" << names[sec] << "\": " << c * 6 + k;
            }
            s << "}";
        }
        // Closes the list of connections and then the patchWindow object; the null case above
        // opened neither.
        s << "]}";
    }
    // Printed with or without a configuration, as the diagram belongs to the main screen. The view
    // itself must exist here.
    const PatchDiagramView& v = *mainScreenView->patchDiagramView;
    // May be null when no view is current; the kind is then null, while the class and the size are
    // still printed.
    PatchConnViewBase* current = v.currentView;
    s << ", \"patchDiagram\": {\"kind\": " << (current != nullptr ? jsonText(current->getViewType()) : "null")
      << ", \"shownClass\": " << jsonText(v.shownClass) << ", \"width\": " << v.width << ", \"height\": " << v.height
      << "}";
}

TBitmap* patchDiagramBitmap()
{
    // Both pointers are tested because diagram() dereferences them unchecked. A null result tells
    // the caller that there is no bitmap.
    if (mainScreenView == nullptr || mainScreenView->patchDiagramView == nullptr)
        return nullptr;
    TBitmap* bitmap = nullptr;
    // The same call as the getBuffer line, so what is written to a file is the bitmap whose size
    // that line reports. It stays null if the view supplies none.
    diagram().getBuffer(bitmap);
    return bitmap;
}

// The && fixes the order and short-circuits: the buffer is registered after the lines, and only if
// their registration returned true.
const bool registered =
    registerSessionPart({.name = "patch window", .lines = lines, .state = state}) &&
    registerBuffer("patchDiagram", patchDiagramBitmap);

} // namespace
