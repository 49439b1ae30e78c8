// The SPL graph presenter's lines (`SPLGraphEntryView.`): the graphs shown and calculated, their
// colour scale, frequencies, animation and band average, and its two read-outs of the settings.

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace session;
using Args = std::vector<std::string>;

SPLGraphEntryView& splv() { return mainScreenView->analysisEntryView.splGraphEntryView; }

void define(OperationTable& ops, SessionContext&)
{
    const Lines lines{ops};
    const std::string s = "SPLGraphEntryView.";
    const std::vector<std::pair<const char*, void (SPLGraphEntryView::*)()>> splPlain = {
        {"showNormalGraph", &SPLGraphEntryView::showNormalGraph},
        {"showAnimatedGraph", &SPLGraphEntryView::showAnimatedGraph},
        {"showAverageGraph", &SPLGraphEntryView::showAverageGraph},
        {"setDefaultResolution", &SPLGraphEntryView::setDefaultResolution},
        {"showGraph", &SPLGraphEntryView::showGraph},
        {"clearGraph", &SPLGraphEntryView::clearGraph},
        {"calcAnim", &SPLGraphEntryView::calcAnim},
        {"clearAnimation", &SPLGraphEntryView::clearAnimation},
        {"animRew", &SPLGraphEntryView::animRew},
        {"animStop", &SPLGraphEntryView::animStop},
        {"animPlay", &SPLGraphEntryView::animPlay},
        {"animPause", &SPLGraphEntryView::animPause},
        {"animFwd", &SPLGraphEntryView::animFwd},
        {"calculateAverageSpl", &SPLGraphEntryView::calculateAverageSpl},
        {"clearAverageSpl", &SPLGraphEntryView::clearAverageSpl},
        {"refreshGraphs", &SPLGraphEntryView::refreshGraphs},
    };
    for (const auto& [name, f] : splPlain)
        lines.plain(s + name, [f] { (splv().*f)(); });
    const std::vector<std::pair<const char*, void (SPLGraphEntryView::*)(int)>> splInt = {
        {"setMaxDbIndex", &SPLGraphEntryView::setMaxDbIndex},
        {"setMinDbIndex", &SPLGraphEntryView::setMinDbIndex},
        {"setSmoothingIndex", &SPLGraphEntryView::setSmoothingIndex},
        {"showFreq", &SPLGraphEntryView::showFreq},
        {"setMinFreqIndex", &SPLGraphEntryView::setMinFreqIndex},
        {"setMaxFreqIndex", &SPLGraphEntryView::setMaxFreqIndex},
        {"setFreqDistIndex", &SPLGraphEntryView::setFreqDistIndex},
        {"goToFrame", &SPLGraphEntryView::goToFrame},
        {"setMinAvrFreq", &SPLGraphEntryView::setMinAvrFreq},
        {"setMaxAvrFreq", &SPLGraphEntryView::setMaxAvrFreq},
        {"reorderPlanesAverageSpl", &SPLGraphEntryView::reorderPlanesAverageSpl},
    };
    for (const auto& [name, f] : splInt)
        lines.withIndex(s + name, "INDEX", [f](int i) { (splv().*f)(i); });
    ops[s + "setAvrCCurve"] = {"i", "CODE (-3 flat, -2 A, -1 C)", [](const Args& a, LineRecord&) {
                                   splv().setAvrCCurve(intArg(a[0], "setAvrCCurve"));
                               }};
    lines.withFlags(s + "setPlaneList", [](std::vector<bool> v) { splv().setPlaneList(std::move(v)); });
    lines.withFlags(s + "setSpeakerList", [](std::vector<bool> v) { splv().setSpeakerList(std::move(v)); });
    lines.withText(s + "setResolution", "TEXT", [](const std::string& t) { splv().setResolution(t); });
    ops[s + "setFreqIndex"] = {"xx", "SLOT INDEX", [](const Args& a, LineRecord&) {
                                   splv().setFreqIndex(intArg(a[0], "setFreqIndex"), intArg(a[1], "setFreqIndex"));
                               }};
    ops[s + "reorderPlanesSpl"] = {"xxx", "A B C", [](const Args& a, LineRecord&) {
                                       splv().reorderPlanesSpl(intArg(a[0], ""), intArg(a[1], ""), intArg(a[2], ""));
                                   }};
    lines.reading(s + "getSpl2DParams", [](LineRecord& r) {
        std::string res = "?";
        int v[11];
        std::fill(std::begin(v), std::end(v), intSentinel);
        std::vector<int> f = sentinelList<int>(), avr = sentinelList<int>(), order = sentinelList<int>();
        splv().getSpl2DParams(res, v[0], v[1], f, v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], avr, order);
        r.outputs = {{"resolution", jsonText(res)}, {"maxDbIndex", std::to_string(v[0])},
                     {"minDbIndex", std::to_string(v[1])}, {"freqIndices", ints(f)},
                     {"shownSlot", std::to_string(v[2])}, {"smoothing", std::to_string(v[3])},
                     {"animMinFreq", std::to_string(v[4])}, {"animMaxFreq", std::to_string(v[5])},
                     {"animFreqDist", std::to_string(v[6])}, {"avrMinFreq", std::to_string(v[7])},
                     {"avrMaxFreq", std::to_string(v[8])}, {"avrCurve", std::to_string(v[9])},
                     {"averagePlaneOrder", ints(avr)}, {"planeOrder", ints(order)}};
    });
    lines.reading(s + "getSpl3DParams", [](LineRecord& r) {
        std::vector<bool> inList = sentinelList<bool>(), calculable = sentinelList<bool>();
        std::vector<bool> groups = sentinelList<bool>();
        std::string res = "?";
        int v[11];
        std::fill(std::begin(v), std::end(v), intSentinel);
        std::vector<int> f = sentinelList<int>();
        splv().getSpl3DParams(inList, calculable, groups, res, v[0], v[1], f, v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                              v[9]);
        r.outputs = {{"planeList", flags(inList)}, {"calculable", flags(calculable)},
                     {"speakerList", flags(groups)}, {"resolution", jsonText(res)},
                     {"maxDbIndex", std::to_string(v[0])}, {"minDbIndex", std::to_string(v[1])},
                     {"freqIndices", ints(f)}, {"shownSlot", std::to_string(v[2])},
                     {"smoothing", std::to_string(v[3])}, {"animMinFreq", std::to_string(v[4])},
                     {"animMaxFreq", std::to_string(v[5])}, {"animFreqDist", std::to_string(v[6])},
                     {"avrMinFreq", std::to_string(v[7])}, {"avrMaxFreq", std::to_string(v[8])},
                     {"avrCurve", std::to_string(v[9])}};
    });
    lines.reading(s + "updateTrackBarPos", [](LineRecord& r) {
        int frame = intSentinel;
        std::string label = "?";
        splv().updateTrackBarPos(frame, label);
        r.outputs = {{"frame", std::to_string(frame)}, {"label", jsonText(label)}};
    });
    lines.reading(s + "updateFrameCount", [](LineRecord& r) {
        int count = intSentinel;
        splv().updateFrameCount(count);
        r.outputs = {{"count", std::to_string(count)}};
    });
}

const bool registered = registerSessionPart({"splGraph", define, nullptr});

} // namespace
