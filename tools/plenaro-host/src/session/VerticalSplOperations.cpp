// The vertical SPL presenter's lines (`VerticalSplEntryView.`): its plane's graphs, settings and getters.

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace session;
using Args = std::vector<std::string>;

VerticalSplEntryView& vv() { return mainScreenView->analysisEntryView.verticalSplEntryView; }

void define(OperationTable& ops, SessionContext&)
{
    const Lines lines{ops};
    const std::string vs = "VerticalSplEntryView.";
    const std::vector<std::pair<const char*, void (VerticalSplEntryView::*)()>> vPlain = {
        {"showNormalGraph", &VerticalSplEntryView::showNormalGraph},
        {"showAnimatedGraph", &VerticalSplEntryView::showAnimatedGraph},
        {"calculateNormalGraph", &VerticalSplEntryView::calculateNormalGraph},
        {"clearNormalGraph", &VerticalSplEntryView::clearNormalGraph},
        {"calculateAnimatedGraph", &VerticalSplEntryView::calculateAnimatedGraph},
        {"clearAnimatedGraph", &VerticalSplEntryView::clearAnimatedGraph},
    };
    for (const auto& [name, f] : vPlain)
        lines.plain(vs + name, [f] { (vv().*f)(); });
    const std::vector<std::pair<const char*, void (VerticalSplEntryView::*)(int)>> vInt = {
        {"setMaxAmplIndex", &VerticalSplEntryView::setMaxAmplIndex},
        {"setMinAmplIndex", &VerticalSplEntryView::setMinAmplIndex},
        {"setSmoothingIndex", &VerticalSplEntryView::setSmoothingIndex},
        {"showFreq", &VerticalSplEntryView::showFreq},
        {"setMinFreq", &VerticalSplEntryView::setMinFreq},
        {"setMaxFreq", &VerticalSplEntryView::setMaxFreq},
        {"setFreqDist", &VerticalSplEntryView::setFreqDist},
        {"goToFrame", &VerticalSplEntryView::goToFrame},
    };
    for (const auto& [name, f] : vInt)
        lines.withIndex(vs + name, "INDEX", [f](int i) { (vv().*f)(i); });
    const std::vector<std::pair<const char*, int (VerticalSplEntryView::*)()>> vGetInt = {
        {"getMaxAmplIndex", &VerticalSplEntryView::getMaxAmplIndex},
        {"getMinAmplIndex", &VerticalSplEntryView::getMinAmplIndex},
        {"getSmoothingIndex", &VerticalSplEntryView::getSmoothingIndex},
        {"getMinFreq", &VerticalSplEntryView::getMinFreq},
        {"getMaxFreq", &VerticalSplEntryView::getMaxFreq},
        {"getFreqDist", &VerticalSplEntryView::getFreqDist},
        {"getVisibleFrame", &VerticalSplEntryView::getVisibleFrame},
        {"getFrameCount", &VerticalSplEntryView::getFrameCount},
    };
    for (const auto& [name, f] : vGetInt)
        lines.reading(vs + name, [f](LineRecord& r) { r.outputs = {{"result", std::to_string((vv().*f)())}}; });
    lines.reading(vs + "getResolution", [](LineRecord& r) { r.outputs = {{"result", jsonText(vv().getResolution())}}; });
    lines.reading(vs + "getVisibleFrameFreq",
                  [](LineRecord& r) { r.outputs = {{"result", jsonText(vv().getVisibleFrameFreq())}}; });
    lines.reading(vs + "getFreqIndices", [](LineRecord& r) { r.outputs = {{"result", ints(vv().getFreqIndices())}}; });
    lines.withText(vs + "setResolution", "TEXT", [](const std::string& t) { vv().setResolution(t); });
    ops[vs + "setFreqIndex"] = {"xx", "SLOT INDEX", [](const Args& a, LineRecord&) {
                                    vv().setFreqIndex(intArg(a[0], "setFreqIndex"), intArg(a[1], "setFreqIndex"));
                                }};
}

const bool registered = registerSessionPart({"verticalSpl", define, nullptr});

} // namespace
