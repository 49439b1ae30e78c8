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

// Goes through mainScreenView on every call, and is passed to member() as the finder, so the rows
// hold no reference to the presenter from the time the table was built.
SPLGraphEntryView& splv() { return mainScreenView->analysisEntryView.splGraphEntryView; }

// Reads the 2D settings through one call with many output arguments. The integers share the array
// v, and their meaning is fixed only by their position in the call and in the output list below.
void getSpl2DParams(LineRecord& r)
{
    std::string res = "?";
    int v[11];
    // Filling the array first means that an integer the presenter leaves alone is printed as the
    // sentinel and not as an indeterminate value.
    std::fill(std::begin(v), std::end(v), intSentinel);
    std::vector<int> f = sentinelList<int>(), avr = sentinelList<int>(), order = sentinelList<int>();
    // The frequency list stands between v[1] and v[2], so the integers after it are numbered one
    // lower than a plain count of them with the list would suggest: v[2] is the shown slot and
    // v[9] the average curve.
    splv().getSpl2DParams(res, v[0], v[1], f, v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], avr, order);
    // The assignment replaces the record's whole output list at once. The braces also fix the
    // order in which the outputs appear, which differs from the call's only in being written out
    // by name.
    r.outputs = {{"resolution", jsonText(res)}, {"maxDbIndex", std::to_string(v[0])},
                 {"minDbIndex", std::to_string(v[1])}, {"freqIndices", ints(f)},
                 {"shownSlot", std::to_string(v[2])}, {"smoothing", std::to_string(v[3])},
                 {"animMinFreq", std::to_string(v[4])}, {"animMaxFreq", std::to_string(v[5])},
                 {"animFreqDist", std::to_string(v[6])}, {"avrMinFreq", std::to_string(v[7])},
                 {"avrMaxFreq", std::to_string(v[8])}, {"avrCurve", std::to_string(v[9])},
                 {"averagePlaneOrder", ints(avr)}, {"planeOrder", ints(order)}};
}

// The 3D settings begin with three flag lists, for the planes, their calculability and the
// speakers, and have no plane orders at the end.
void getSpl3DParams(LineRecord& r)
{
    std::vector<bool> inList = sentinelList<bool>(), calculable = sentinelList<bool>();
    std::vector<bool> groups = sentinelList<bool>();
    std::string res = "?";
    int v[11];
    std::fill(std::begin(v), std::end(v), intSentinel);
    std::vector<int> f = sentinelList<int>();
    // From the resolution on, the arguments follow the 2D call, so each v[n] has the same meaning
    // in both read-outs; v[3], for instance, is the smoothing in either. Keep the two mappings in
    // step.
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
}

// Although named as an update, the call hands values back: the presenter fills in the frame and
// its label, and both are recorded as outputs.
void updateTrackBarPos(LineRecord& r)
{
    int frame = intSentinel;
    std::string label = "?";
    splv().updateTrackBarPos(frame, label);
    r.outputs = {{"frame", std::to_string(frame)}, {"label", jsonText(label)}};
}

// Works like the track bar read-out, with the count returned through the argument and the sentinel
// showing if it was not set.
void updateFrameCount(LineRecord& r)
{
    int count = intSentinel;
    splv().updateFrameCount(count);
    r.outputs = {{"count", std::to_string(count)}};
}

LineRows lines(SessionContext&)
{
    using V = SPLGraphEntryView;
    // Each row gives a method name, a pattern with one letter per argument, the help text for
    // those arguments and the action. Setters and commands go through member(), which takes the
    // finder and the method; the four functions above fill a record and go through reading(). The
    // two list setters use the pattern b*, for a run of flags of open length, and move the
    // collected vector on to the presenter.
    return prefixed("SPLGraphEntryView.", {
        {"showNormalGraph", "", "", member(splv, &V::showNormalGraph)},
        {"showAnimatedGraph", "", "", member(splv, &V::showAnimatedGraph)},
        {"showAverageGraph", "", "", member(splv, &V::showAverageGraph)},
        {"setDefaultResolution", "", "", member(splv, &V::setDefaultResolution)},
        {"showGraph", "", "", member(splv, &V::showGraph)},
        {"clearGraph", "", "", member(splv, &V::clearGraph)},
        {"calcAnim", "", "", member(splv, &V::calcAnim)},
        {"clearAnimation", "", "", member(splv, &V::clearAnimation)},
        {"animRew", "", "", member(splv, &V::animRew)},
        {"animStop", "", "", member(splv, &V::animStop)},
        {"animPlay", "", "", member(splv, &V::animPlay)},
        {"animPause", "", "", member(splv, &V::animPause)},
        {"animFwd", "", "", member(splv, &V::animFwd)},
        {"calculateAverageSpl", "", "", member(splv, &V::calculateAverageSpl)},
        {"clearAverageSpl", "", "", member(splv, &V::clearAverageSpl)},
        {"refreshGraphs", "", "", member(splv, &V::refreshGraphs)},
        {"setMaxDbIndex", "x", "INDEX", member(splv, &V::setMaxDbIndex)},
        {"setMinDbIndex", "x", "INDEX", member(splv, &V::setMinDbIndex)},
        {"setSmoothingIndex", "x", "INDEX", member(splv, &V::setSmoothingIndex)},
        {"showFreq", "x", "INDEX", member(splv, &V::showFreq)},
        {"setMinFreqIndex", "x", "INDEX", member(splv, &V::setMinFreqIndex)},
        {"setMaxFreqIndex", "x", "INDEX", member(splv, &V::setMaxFreqIndex)},
        {"setFreqDistIndex", "x", "INDEX", member(splv, &V::setFreqDistIndex)},
        {"goToFrame", "x", "INDEX", member(splv, &V::goToFrame)},
        {"setMinAvrFreq", "x", "INDEX", member(splv, &V::setMinAvrFreq)},
        {"setMaxAvrFreq", "x", "INDEX", member(splv, &V::setMaxAvrFreq)},
        {"reorderPlanesAverageSpl", "x", "INDEX", member(splv, &V::reorderPlanesAverageSpl)},
        {"setAvrCCurve", "i", "CODE (-3 flat, -2 A, -1 C)", member(splv, &V::setAvrCCurve)},
        {"setPlaneList", "b*", "[true|false]...", withFlags([](std::vector<bool> v) { splv().setPlaneList(std::move(v)); })},
        {"setSpeakerList", "b*", "[true|false]...", withFlags([](std::vector<bool> v) { splv().setSpeakerList(std::move(v)); })},
        {"setResolution", "t", "TEXT", member(splv, &V::setResolution)},
        {"setFreqIndex", "xx", "SLOT INDEX", member(splv, &V::setFreqIndex)},
        {"reorderPlanesSpl", "xxx", "A B C", member(splv, &V::reorderPlanesSpl)},
        {"getSpl2DParams", "", "", reading(getSpl2DParams)},
        {"getSpl3DParams", "", "", reading(getSpl3DParams)},
        {"updateTrackBarPos", "", "", reading(updateTrackBarPos)},
        {"updateFrameCount", "", "", reading(updateFrameCount)},
    });
}

// Registration happens while this constant is initialised. Only lines are supplied, with no state
// function, so what this presenter holds is seen through its read-outs.
const bool registered = registerSessionPart({.name = "splGraph", .lines = lines});

} // namespace
