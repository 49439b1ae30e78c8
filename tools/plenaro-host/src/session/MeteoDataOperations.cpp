// The air data presenter's lines (`MeteoDataEntryView.`).

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <string>
#include <vector>

namespace {

using namespace session;
using Args = std::vector<std::string>;

MeteoDataEntryView& mv() { return mainScreenView->analysisEntryView.meteoDataEntryView; }

void define(OperationTable& ops, SessionContext&)
{
    const Lines lines{ops};
    const std::string ms = "MeteoDataEntryView.";
    lines.withBool(ms + "enableAirAbsorbtion", [](bool b) { mv().enableAirAbsorbtion(b); });
    lines.withIndex(ms + "chooseSetting", "INDEX", [](int i) { mv().chooseSetting(i); });
    lines.withText(ms + "setTemperature", "TEXT", [](const std::string& t) { mv().setTemperature(t); });
    lines.withText(ms + "setRelHumidity", "TEXT", [](const std::string& t) { mv().setRelHumidity(t); });
    lines.withText(ms + "setSataticPressure", "TEXT", [](const std::string& t) { mv().setSataticPressure(t); });
    lines.withBool(ms + "setKpaUnits", [](bool b) { mv().setKpaUnits(b); });
    lines.reading(ms + "getMetoData", [](LineRecord& r) {
        bool enabled = false, kPa = false;
        int setting = intSentinel;
        std::vector<std::string> names = sentinelList<std::string>();
        std::string t = "?", h = "?", p = "?";
        mv().getMetoData(enabled, setting, names, t, h, p, kPa);
        r.outputs = {{"enabled", flag(enabled)}, {"setting", std::to_string(setting)}, {"names", texts(names)},
                     {"temperature", jsonText(t)}, {"humidity", jsonText(h)}, {"pressure", jsonText(p)},
                     {"kPa", flag(kPa)}};
    });
}

const bool registered = registerSessionPart({"meteoData", define, nullptr});

} // namespace
