/*
 * Formats one set of SPL levels, as a sentence with one decimal or as JSON members without
 * enclosing braces.
 */
#include "LevelsReport.h"

#include "ReportText.h"

#include <cstdio>

namespace report {

std::string levelsText(const SplLevels& levels)
{
    // Without points the minimum, maximum and mean describe nothing, so none is printed.
    if (levels.points <= 0)
        return "no level (no source reaches it)";
    char buf[160];
    std::snprintf(buf, sizeof buf, "min %.1f dB, max %.1f dB, mean %.1f dB (%d points)", levels.minDb, levels.maxDb,
                  levels.meanDb, levels.points);
    return buf;
}

std::string levelsJson(const SplLevels& levels)
{
    return "\"points\": " + std::to_string(levels.points) + ", \"minDb\": " + jsonNumber(levels.minDb) +
           ", \"maxDb\": " + jsonNumber(levels.maxDb) + ", \"meanDb\": " + jsonNumber(levels.meanDb);
}

} // namespace report
