/*
 * Condenses a list of levels in one pass to the minimum, maximum and arithmetic mean of the
 * entries that DataProc::hasLevel accepts.
 */
#include <modelcore/SplLevels.h>

#include <acoucalc/DataProc.h>

SplLevels SplLevels::of(const std::vector<double>& values, int area, int slot)
{
    SplLevels levels;
    levels.areaIndex = area;
    levels.slot = slot;
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        if (!DataProc::hasLevel(v))
            continue;
        if (levels.points == 0 || v < levels.minDb)
            levels.minDb = v;
        // The strict comparison keeps the first of equal maxima; maxIndex counts skipped entries
        // too.
        if (levels.points == 0 || v > levels.maxDb) {
            levels.maxDb = v;
            levels.maxIndex = static_cast<int>(i);
        }
        sum += v;
        ++levels.points;
    }
    levels.meanDb = levels.points > 0 ? sum / levels.points : 0.0;
    return levels;
}
