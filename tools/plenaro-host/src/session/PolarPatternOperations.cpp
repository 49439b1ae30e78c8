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

// The rows below take this function itself, not its result, so the path through mainScreenView is
// followed when pv is called. There is no null check here: Session::run returns before running a
// line when mainScreenView is null.
PolarPatternEntryView& pv() { return mainScreenView->analysisEntryView.polarPatternEntryView; }

// Each out variable gets a placeholder first, so an int the presenter leaves alone prints as
// intSentinel and not as an undefined value. The two flags start at false, so for them an unset
// value looks like a real false.
void getPolarPatternParams(LineRecord& r)
{
    std::string dist = "?";
    int v[9];
    std::fill(std::begin(v), std::end(v), intSentinel);
    bool normalize = false, normalShown = false;
    std::vector<int> f = sentinelList<int>();
    // The ints go by position: v[0] to v[3] stand before the two flags, v[4] to v[7] after the
    // frequency list. The names below must keep that order, as the compiler accepts two swapped
    // ints.
    pv().getPolarPatternParams(dist, v[0], v[1], v[2], v[3], normalize, normalShown, f, v[4], v[5], v[6], v[7]);
    // Each value is a ready piece of JSON, since printRecord writes it as it is: texts pass
    // through jsonText, numbers through to_string.
    r.outputs = {{"calcDist", jsonText(dist)},           {"maxDbIndex", std::to_string(v[0])},
                 {"minDbIndex", std::to_string(v[1])},   {"amplDistIndex", std::to_string(v[2])},
                 {"angleDistIndex", std::to_string(v[3])}, {"normalize", flag(normalize)},
                 {"normalShown", flag(normalShown)},     {"freqIndices", ints(f)},
                 {"smoothing", std::to_string(v[4])},    {"maxFreqIndex", std::to_string(v[5])},
                 {"minFreqIndex", std::to_string(v[6])}, {"freqDistIndex", std::to_string(v[7])}};
}

void getTrackBarPos(LineRecord& r)
{
    int frame = intSentinel;
    std::string label = "?";
    pv().getTrackBarPos(frame, label);
    r.outputs = {{"frame", std::to_string(frame)}, {"label", jsonText(label)}};
}

void getFrameCount(LineRecord& r)
{
    int count = intSentinel;
    pv().getFrameCount(count);
    r.outputs = {{"count", std::to_string(count)}};
}

// The second field has one letter for each value, which Session::dispatch checks against the words
// given. An "x" is read as an integer and, if the call is refused with a message that lacks the
// number, is named beside the refusal. So goToFrame without a value never reaches the presenter.
LineRows lines(SessionContext&)
{
    using V = PolarPatternEntryView;
    return prefixed("PolarPatternEntryView.", {
        {"showNormalGraph", "", "", member(pv, &V::showNormalGraph)},
        {"showAnimatedGraph", "", "", member(pv, &V::showAnimatedGraph)},
        {"showVerticalGraph", "", "", member(pv, &V::showVerticalGraph)},
        {"showHorizontalGraph", "", "", member(pv, &V::showHorizontalGraph)},
        {"clearVerticalGraph", "", "", member(pv, &V::clearVerticalGraph)},
        {"clearHorizontalGraph", "", "", member(pv, &V::clearHorizontalGraph)},
        {"calcVerticalAnim", "", "", member(pv, &V::calcVerticalAnim)},
        {"calcHorizontalAnim", "", "", member(pv, &V::calcHorizontalAnim)},
        {"clearAnimations", "", "", member(pv, &V::clearAnimations)},
        {"animRew", "", "", member(pv, &V::animRew)},
        {"animStop", "", "", member(pv, &V::animStop)},
        {"animPlay", "", "", member(pv, &V::animPlay)},
        {"animPause", "", "", member(pv, &V::animPause)},
        {"animFwd", "", "", member(pv, &V::animFwd)},
        {"setMaxDbIndex", "x", "INDEX", member(pv, &V::setMaxDbIndex)},
        {"setMinDbIndex", "x", "INDEX", member(pv, &V::setMinDbIndex)},
        {"setAmplDistIndex", "x", "INDEX", member(pv, &V::setAmplDistIndex)},
        {"setAngleDistIndex", "x", "INDEX", member(pv, &V::setAngleDistIndex)},
        {"setFreq1Index", "x", "INDEX", member(pv, &V::setFreq1Index)},
        {"setFreq2Index", "x", "INDEX", member(pv, &V::setFreq2Index)},
        {"setFreq3Index", "x", "INDEX", member(pv, &V::setFreq3Index)},
        {"setFreq4Index", "x", "INDEX", member(pv, &V::setFreq4Index)},
        {"setSmoothingIndex", "x", "INDEX", member(pv, &V::setSmoothingIndex)},
        {"setMaxFreqIndex", "x", "INDEX", member(pv, &V::setMaxFreqIndex)},
        {"setMinFreqIndex", "x", "INDEX", member(pv, &V::setMinFreqIndex)},
        {"setFreqDistIndex", "x", "INDEX", member(pv, &V::setFreqDistIndex)},
        {"goToFrame", "x", "INDEX", member(pv, &V::goToFrame)},
        {"setCalcDist", "t", "TEXT", member(pv, &V::setCalcDist)},
        {"setNormalize", "b", "true|false", member(pv, &V::setNormalize)},
        {"getPolarPatternParams", "", "", reading(getPolarPatternParams)},
        {"getTrackBarPos", "", "", reading(getTrackBarPos)},
        {"getFrameCount", "", "", reading(getFrameCount)},
    });
}

// Runs while static objects are constructed, so no other code has to name this part; lines is
// called later, by Session::defineOperations.
const bool registered = registerSessionPart({.name = "polarPattern", .lines = lines});

} // namespace
