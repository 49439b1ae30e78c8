// The polar pattern presenter's lines (`PolarPatternEntryView.`): the patterns and their animation, their
// settings and read-outs.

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

PolarPatternEntryView& pv() { return mainScreenView->analysisEntryView.polarPatternEntryView; }

void define(OperationTable& ops, SessionContext&)
{
    const Lines lines{ops};
    const std::string ps = "PolarPatternEntryView.";
    const std::vector<std::pair<const char*, void (PolarPatternEntryView::*)()>> pPlain = {
        {"showNormalGraph", &PolarPatternEntryView::showNormalGraph},
        {"showAnimatedGraph", &PolarPatternEntryView::showAnimatedGraph},
        {"showVerticalGraph", &PolarPatternEntryView::showVerticalGraph},
        {"showHorizontalGraph", &PolarPatternEntryView::showHorizontalGraph},
        {"clearVerticalGraph", &PolarPatternEntryView::clearVerticalGraph},
        {"clearHorizontalGraph", &PolarPatternEntryView::clearHorizontalGraph},
        {"calcVerticalAnim", &PolarPatternEntryView::calcVerticalAnim},
        {"calcHorizontalAnim", &PolarPatternEntryView::calcHorizontalAnim},
        {"clearAnimations", &PolarPatternEntryView::clearAnimations},
        {"animRew", &PolarPatternEntryView::animRew},
        {"animStop", &PolarPatternEntryView::animStop},
        {"animPlay", &PolarPatternEntryView::animPlay},
        {"animPause", &PolarPatternEntryView::animPause},
        {"animFwd", &PolarPatternEntryView::animFwd},
    };
    for (const auto& [name, f] : pPlain)
        lines.plain(ps + name, [f] { (pv().*f)(); });
    const std::vector<std::pair<const char*, void (PolarPatternEntryView::*)(int)>> pInt = {
        {"setMaxDbIndex", &PolarPatternEntryView::setMaxDbIndex},
        {"setMinDbIndex", &PolarPatternEntryView::setMinDbIndex},
        {"setAmplDistIndex", &PolarPatternEntryView::setAmplDistIndex},
        {"setAngleDistIndex", &PolarPatternEntryView::setAngleDistIndex},
        {"setFreq1Index", &PolarPatternEntryView::setFreq1Index},
        {"setFreq2Index", &PolarPatternEntryView::setFreq2Index},
        {"setFreq3Index", &PolarPatternEntryView::setFreq3Index},
        {"setFreq4Index", &PolarPatternEntryView::setFreq4Index},
        {"setSmoothingIndex", &PolarPatternEntryView::setSmoothingIndex},
        {"setMaxFreqIndex", &PolarPatternEntryView::setMaxFreqIndex},
        {"setMinFreqIndex", &PolarPatternEntryView::setMinFreqIndex},
        {"setFreqDistIndex", &PolarPatternEntryView::setFreqDistIndex},
        {"goToFrame", &PolarPatternEntryView::goToFrame},
    };
    for (const auto& [name, f] : pInt)
        lines.withIndex(ps + name, "INDEX", [f](int i) { (pv().*f)(i); });
    lines.withText(ps + "setCalcDist", "TEXT", [](const std::string& t) { pv().setCalcDist(t); });
    lines.withBool(ps + "setNormalize", [](bool b) { pv().setNormalize(b); });
    lines.reading(ps + "getPolarPatternParams", [](LineRecord& r) {
        std::string dist = "?";
        int v[9];
        std::fill(std::begin(v), std::end(v), intSentinel);
        bool normalize = false, normalShown = false;
        std::vector<int> f = sentinelList<int>();
        pv().getPolarPatternParams(dist, v[0], v[1], v[2], v[3], normalize, normalShown, f, v[4], v[5], v[6], v[7]);
        r.outputs = {{"calcDist", jsonText(dist)},           {"maxDbIndex", std::to_string(v[0])},
                     {"minDbIndex", std::to_string(v[1])},   {"amplDistIndex", std::to_string(v[2])},
                     {"angleDistIndex", std::to_string(v[3])}, {"normalize", flag(normalize)},
                     {"normalShown", flag(normalShown)},     {"freqIndices", ints(f)},
                     {"smoothing", std::to_string(v[4])},    {"maxFreqIndex", std::to_string(v[5])},
                     {"minFreqIndex", std::to_string(v[6])}, {"freqDistIndex", std::to_string(v[7])}};
    });
    lines.reading(ps + "getTrackBarPos", [](LineRecord& r) {
        int frame = intSentinel;
        std::string label = "?";
        pv().getTrackBarPos(frame, label);
        r.outputs = {{"frame", std::to_string(frame)}, {"label", jsonText(label)}};
    });
    lines.reading(ps + "getFrameCount", [](LineRecord& r) {
        int count = intSentinel;
        pv().getFrameCount(count);
        r.outputs = {{"count", std::to_string(count)}};
    });
}

const bool registered = registerSessionPart({"polarPattern", define, nullptr});

} // namespace
