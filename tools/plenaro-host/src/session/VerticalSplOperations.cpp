// The vertical SPL presenter's lines (`VerticalSplEntryView.`): its plane's graphs, settings and getters.

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace session;

// Reaches the presenter afresh on each call; both the rows using member() and the getters using
// result() go through it, so mainScreenView must be set before a line runs.
VerticalSplEntryView& vv() { return mainScreenView->analysisEntryView.verticalSplEntryView; }

// A read-out of one value, as `result`.
template <class Value, Value (VerticalSplEntryView::*get)()>
void result(LineRecord& r)
{
    // The getter is a template argument and not a parameter, so each instance is an ordinary
    // function taking just the record, which is the form reading() is given elsewhere too.
    const Value v = (vv().*get)();
    // The type picks the formatting at compile time: an int 12 is written as 12, a string goes
    // through jsonText, and whatever remains is treated as a list of integers. A getter of another
    // type needs its own branch ahead of the last one, unless ints() accepts it.
    if constexpr (std::is_same_v<Value, int>)
        r.outputs = {{"result", std::to_string(v)}};
    else if constexpr (std::is_same_v<Value, std::string>)
        r.outputs = {{"result", jsonText(v)}};
    else
        r.outputs = {{"result", ints(v)}};
}

LineRows lines(SessionContext&)
{
    using V = VerticalSplEntryView;
    // In the getter rows the first template argument must be the exact return type of the method,
    // since the member pointer has to match it; a getter changed from int to another type stops
    // compiling here until its row is changed too. The setters and commands need no such type,
    // because member() is given the method itself.
    return prefixed("VerticalSplEntryView.", {
        {"showNormalGraph", "", "", member(vv, &V::showNormalGraph)},
        {"showAnimatedGraph", "", "", member(vv, &V::showAnimatedGraph)},
        {"calculateNormalGraph", "", "", member(vv, &V::calculateNormalGraph)},
        {"clearNormalGraph", "", "", member(vv, &V::clearNormalGraph)},
        {"calculateAnimatedGraph", "", "", member(vv, &V::calculateAnimatedGraph)},
        {"clearAnimatedGraph", "", "", member(vv, &V::clearAnimatedGraph)},
        {"setMaxAmplIndex", "x", "INDEX", member(vv, &V::setMaxAmplIndex)},
        {"setMinAmplIndex", "x", "INDEX", member(vv, &V::setMinAmplIndex)},
        {"setSmoothingIndex", "x", "INDEX", member(vv, &V::setSmoothingIndex)},
        {"showFreq", "x", "INDEX", member(vv, &V::showFreq)},
        {"setMinFreq", "x", "INDEX", member(vv, &V::setMinFreq)},
        {"setMaxFreq", "x", "INDEX", member(vv, &V::setMaxFreq)},
        {"setFreqDist", "x", "INDEX", member(vv, &V::setFreqDist)},
        {"goToFrame", "x", "INDEX", member(vv, &V::goToFrame)},
        {"getMaxAmplIndex", "", "", reading(result<int, &V::getMaxAmplIndex>)},
        {"getMinAmplIndex", "", "", reading(result<int, &V::getMinAmplIndex>)},
        {"getSmoothingIndex", "", "", reading(result<int, &V::getSmoothingIndex>)},
        {"getMinFreq", "", "", reading(result<int, &V::getMinFreq>)},
        {"getMaxFreq", "", "", reading(result<int, &V::getMaxFreq>)},
        {"getFreqDist", "", "", reading(result<int, &V::getFreqDist>)},
        {"getVisibleFrame", "", "", reading(result<int, &V::getVisibleFrame>)},
        {"getFrameCount", "", "", reading(result<int, &V::getFrameCount>)},
        {"getResolution", "", "", reading(result<std::string, &V::getResolution>)},
        {"getVisibleFrameFreq", "", "", reading(result<std::string, &V::getVisibleFrameFreq>)},
        {"getFreqIndices", "", "", reading(result<std::vector<int>, &V::getFreqIndices>)},
        {"setResolution", "t", "TEXT", member(vv, &V::setResolution)},
        {"setFreqIndex", "xx", "SLOT INDEX", member(vv, &V::setFreqIndex)},
    });
}

// Initialising the constant adds these lines to the session at program start; no state function
// goes with them.
const bool registered = registerSessionPart({.name = "verticalSpl", .lines = lines});

} // namespace
