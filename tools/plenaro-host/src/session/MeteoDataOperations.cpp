// The air data presenter's lines (`MeteoDataEntryView.`).

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <string>
#include <vector>

namespace {

using namespace session;

// Looked up again for each line, so no reference to the presenter outlives a change of
// mainScreenView.
MeteoDataEntryView& mv() { return mainScreenView->analysisEntryView.meteoDataEntryView; }

void getMetoData(LineRecord& r)
{
    // Every out-argument gets a starting value here, so one the call does not write is printed as
    // that value: false for the flags, the sentinel for the setting, "?" for the texts.
    bool enabled = false, kPa = false;
    int setting = intSentinel;
    std::vector<std::string> names = sentinelList<std::string>();
    std::string t = "?", h = "?", p = "?";
    // The order matters, as the three texts have the same type and a swap would still compile:
    // temperature, humidity, pressure, then the unit flag.
    mv().getMetoData(enabled, setting, names, t, h, p, kPa);
    // The air values are texts, not numbers, and so are quoted through jsonText. The assignment
    // replaces the whole list of outputs.
    r.outputs = {{"enabled", flag(enabled)}, {"setting", std::to_string(setting)}, {"names", texts(names)},
                 {"temperature", jsonText(t)}, {"humidity", jsonText(h)}, {"pressure", jsonText(p)},
                 {"kPa", flag(kPa)}};
}

LineRows lines(SessionContext&)
{
    return prefixed("MeteoDataEntryView.", {
        {"enableAirAbsorbtion", "b", "true|false", member(mv, &MeteoDataEntryView::enableAirAbsorbtion)},
        {"chooseSetting", "x", "INDEX", member(mv, &MeteoDataEntryView::chooseSetting)},
        {"setTemperature", "t", "TEXT", member(mv, &MeteoDataEntryView::setTemperature)},
        {"setRelHumidity", "t", "TEXT", member(mv, &MeteoDataEntryView::setRelHumidity)},
        {"setSataticPressure", "t", "TEXT", member(mv, &MeteoDataEntryView::setSataticPressure)},
        {"setKpaUnits", "b", "true|false", member(mv, &MeteoDataEntryView::setKpaUnits)},
        {"getMetoData", "", "", reading(getMetoData)},
    });
}

const bool registered = registerSessionPart({.name = "meteoData", .lines = lines});

} // namespace
