#include <modelcore/StackDesign.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stack_design {

namespace {

constexpr double radToDeg = 180.0 / std::numbers::pi;
constexpr int passLimit = 1000;

} // namespace

int aimIndex(std::span<const double> thresholds, double alpha)
{
    for (std::size_t k = 0; k < thresholds.size(); ++k)
        if (alpha >= thresholds[k])
            return static_cast<int>(k);
    return static_cast<int>(thresholds.size());
}

double aimAngle(double frontHeight, double dz, double dx)
{
    if (!std::isfinite(dx) || !std::isfinite(dz))
        return std::nan("");
    // The angle goes on past 90 degrees for a point behind the cabinet rather than turning over to
    // its mirror image: near a point straight below, the stack's own last design (which moves the
    // cabinet by millimetres) would otherwise decide between aiming fully down and fully up.
    return std::atan2(0.5 * frontHeight + dz, dx) * radToDeg;
}

bool fanReaches(double fan, double dz, double dx)
{
    // The point's elevation from the top cabinet, past -90 degrees when it lies behind it (see
    // aimAngle): a point straight below is reached by any fan, whichever side of it the top stands.
    const double reach = std::atan2(-dz, -dx) * radToDeg + 2.5;
    return fan > reach;
}

std::vector<int> zoneSearch(std::vector<int> idx, int start, int cabinets, int topCap,
                            const std::function<bool(const std::vector<int>&)>& covers)
{
    const int n = cabinets;
    if (start < 0 || start >= static_cast<int>(idx.size()) || idx.size() < 2)
        return idx;
    // L[1] .. L[6]; L[0] = 0 never moves.
    int L[7] = {0, n - 1, n, n + 1, n + 2, n + 3, n + 4};
    const int fall = (n + 3) / 5;
    int i = start;
    int passes = 0;
    bool stop = false;
    bool done = false;
    while (!stop && !done) {
        int& v = idx[static_cast<std::size_t>(i)];
        ++v;
        const int second = idx[1];
        if (i >= L[6]) {
            if (second > topCap)
                stop = true;
            v = std::min(v, topCap);
        } else if (i >= L[5]) {
            if (second > 6)
                stop = true;
            v = std::min(v, 6);
        } else if (i >= L[4]) {
            v = std::min(v, 5);
        } else if (i >= L[3]) {
            v = std::min(v, 4);
        } else if (i >= L[2]) {
            v = std::min(v, 3);
        } else if (i >= L[1]) {
            v = std::min(v, 2);
        } else {
            v = std::min(v, 1);
        }
        if (idx[0] >= 6)
            stop = true;
        --i;
        if (i < 0) {
            i = start;
            if (++passes > passLimit)
                stop = true;
            for (int k = 1; k <= 6; ++k)
                L[k] -= fall;
        }
        if (!stop)
            done = covers(idx);
    }
    return idx;
}

void raiseLowIndexes(std::vector<int>& idx)
{
    for (std::size_t k = 0; k + 1 < idx.size(); ++k)
        if (idx[k] <= 1)
            idx[k] = 2;
}

} // namespace stack_design
