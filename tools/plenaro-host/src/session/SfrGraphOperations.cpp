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
using Args = std::vector<std::string>;

SFRGraphEntryView& fv() { return mainScreenView->analysisEntryView.sfrGraphEntryView; }

TBitmap* sfrGraphBitmap()
{
    if (mainScreenView == nullptr || mainScreenView->sfrGraphView == nullptr)
        return nullptr;
    TBitmap* bitmap = nullptr;
    mainScreenView->sfrGraphView->getBuffer(bitmap);
    return bitmap;
}

void define(OperationTable& ops, SessionContext&)
{
    const Lines lines{ops};
    const std::string fs = "SFRGraphEntryView.";
    const std::vector<std::pair<const char*, void (SFRGraphEntryView::*)()>> fPlain = {
        {"setDefaultAnalysisPoints", &SFRGraphEntryView::setDefaultAnalysisPoints},
        {"drawGraph", &SFRGraphEntryView::drawGraph},
        {"clearGraph", &SFRGraphEntryView::clearGraph},
        {"zoomIn", &SFRGraphEntryView::zoomIn},
        {"zoomOut", &SFRGraphEntryView::zoomOut},
        {"dezoom", &SFRGraphEntryView::dezoom},
        {"zoomArea", &SFRGraphEntryView::zoomArea},
    };
    for (const auto& [name, f] : fPlain)
        lines.plain(fs + name, [f] { (fv().*f)(); });
    const std::vector<std::pair<const char*, void (SFRGraphEntryView::*)(int)>> fInt = {
        {"setDistLock", &SFRGraphEntryView::setDistLock},
        {"peekDist", &SFRGraphEntryView::peekDist},
        {"setSmoothingIndex", &SFRGraphEntryView::setSmoothingIndex},
        {"setAmplDistIndex", &SFRGraphEntryView::setAmplDistIndex},
        {"setMinAmplIndex", &SFRGraphEntryView::setMinAmplIndex},
        {"setMaxAmplIndex", &SFRGraphEntryView::setMaxAmplIndex},
        {"setMinAvrFreq", &SFRGraphEntryView::setMinAvrFreq},
        {"setMaxAvrFreq", &SFRGraphEntryView::setMaxAvrFreq},
    };
    for (const auto& [name, f] : fInt)
        lines.withIndex(fs + name, "INDEX", [f](int i) { (fv().*f)(i); });
    lines.withBool(fs + "setAvrCCurve", [](bool b) { fv().setAvrCCurve(b); });
    lines.withFlags(fs + "setSpeakerList", [](std::vector<bool> v) { fv().setSpeakerList(std::move(v)); });
    ops[fs + "setDistEnabled"] = {"xb", "POINT true|false", [](const Args& a, LineRecord&) {
                                      fv().setDistEnabled(intArg(a[0], "setDistEnabled"),
                                                          boolArg(a[1], "setDistEnabled"));
                                  }};
    const std::vector<std::pair<const char*, void (SFRGraphEntryView::*)(int, std::string)>> fCoord = {
        {"setDistX", &SFRGraphEntryView::setDistX},
        {"setDistY", &SFRGraphEntryView::setDistY},
        {"setDistZ", &SFRGraphEntryView::setDistZ},
    };
    for (const auto& [name, f] : fCoord)
        ops[fs + name] = {"xt", "POINT TEXT", [f](const Args& a, LineRecord&) {
                              (fv().*f)(intArg(a[0], "point"), a[1]);
                          }};
    lines.reading(fs + "getSfr2DParams", [](LineRecord& r) {
        std::vector<std::string> x = sentinelList<std::string>(), z = sentinelList<std::string>();
        std::vector<std::string> level = sentinelList<std::string>();
        std::vector<bool> enabled = sentinelList<bool>(), locked = sentinelList<bool>();
        int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
        fv().getSfr2DParams(x, z, enabled, locked, level, v[0], v[1], v[2], v[3]);
        r.outputs = {{"x", texts(x)}, {"z", texts(z)}, {"enabled", flags(enabled)}, {"locked", flags(locked)},
                     {"averageLevels", texts(level)}, {"smoothing", std::to_string(v[0])},
                     {"amplDistIndex", std::to_string(v[1])}, {"minAmplIndex", std::to_string(v[2])},
                     {"maxAmplIndex", std::to_string(v[3])}};
    });
    lines.reading(fs + "getSfr3DParams", [](LineRecord& r) {
        std::vector<std::string> x = sentinelList<std::string>(), y = sentinelList<std::string>();
        std::vector<std::string> z = sentinelList<std::string>(), level = sentinelList<std::string>();
        std::vector<bool> enabled = sentinelList<bool>(), locked = sentinelList<bool>();
        std::vector<bool> groups = sentinelList<bool>();
        int v[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
        fv().getSfr3DParams(x, y, z, enabled, locked, level, v[0], v[1], v[2], v[3], groups);
        r.outputs = {{"x", texts(x)}, {"y", texts(y)}, {"z", texts(z)}, {"enabled", flags(enabled)},
                     {"locked", flags(locked)}, {"averageLevels", texts(level)},
                     {"smoothing", std::to_string(v[0])}, {"amplDistIndex", std::to_string(v[1])},
                     {"minAmplIndex", std::to_string(v[2])}, {"maxAmplIndex", std::to_string(v[3])},
                     {"speakerList", flags(groups)}};
    });
    auto gv = []() -> SfrGraphView& { return *mainScreenView->sfrGraphView; };
    const std::vector<std::pair<const char*, void (SfrGraphView::*)(int, int, MouseHandlerInterface::MouseMode)>>
        mouse = {{"mouseDown", &SfrGraphView::mouseDown},
                 {"mouseMove", &SfrGraphView::mouseMove},
                 {"mouseUp", &SfrGraphView::mouseUp}};
    for (const auto& [name, f] : mouse)
        ops[std::string("SfrGraphView.") + name] = {
            "ii", "X Y (graph bitmap pixels)", [gv, f](const Args& a, LineRecord&) {
                (gv().*f)(intArg(a[0], "x"), intArg(a[1], "y"), MouseHandlerInterface::move);
            }};
    ops["SfrGraphView.resized"] = {"ii", "W H", [gv](const Args& a, LineRecord&) {
                                       const int w = intArg(a[0], "resized"), h = intArg(a[1], "resized");
                                       if (w < 0 || h < 0 || w > 16384 || h > 16384)
                                           throw LineError("resized takes sides of 0 to 16384 pixels");
                                       gv().resized(w, h);
                                   }};
    lines.plain("SfrGraphView.needsRepaint", [gv] { gv().needsRepaint(); });
    lines.reading("SfrGraphView.getCurrentZoomRect", [gv](LineRecord& r) {
        TRect rect(intSentinel, intSentinel, intSentinel, intSentinel);
        gv().getCurrentZoomRect(rect);
        r.outputs = {{"rect", ints({rect.Left, rect.Top, rect.Right, rect.Bottom})}};
    });
}

const bool registered = registerSessionPart({"sfrGraph", define, nullptr}) && registerBuffer("sfrGraph", sfrGraphBitmap);

} // namespace
