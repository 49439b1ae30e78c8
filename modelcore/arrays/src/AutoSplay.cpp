#include <modelcore/AutoSplay.h>

#include "SceneProbe.h"

#include <modelcore/Cabinet.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Venue.h>

#include <basetools/Rounding.h>

#include <orbscene/CoordSystem.h>
#include <orbscene/GInterface.h>
#include <orbscene/world.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace autosplay {

namespace {

constexpr int sweepLimit = 1000;

void cap(int& value, int c)
{
    value = std::min(value, c);
}

} // namespace

std::vector<int> searchIndexes(const SplayDesignType& type, int cabinets,
                               const std::function<bool(std::vector<int>&, int&)>& covers)
{
    std::vector<int> idx(static_cast<std::size_t>(std::max(cabinets, 0)), 0);
    // One cabinet has nothing to open; the top cabinet is never raised.
    if (cabinets < 2)
        return idx;
    const int L = type.usableSteps;
    int last = cabinets - 1;

    int t[8] = {0, 0, 0, 0, 0, 0, 0, 0}; // t[1] .. t[7]
    t[1] = 0;
    t[2] = doubleToInt(last * type.secondZoneStart);
    t[3] = last + 1;
    t[4] = last + 2;
    t[5] = last + 3;
    t[6] = last + 4;
    t[7] = last + 5;

    int a = last;
    bool done = false;
    bool stop = false;
    bool firstPass = true;
    int sweeps = 0;
    while (!done && !stop) {
        const int raised = a;
        int& v = idx[static_cast<std::size_t>(a)];
        ++v;
        if (a >= t[7]) {
            if (idx[1] > L - 1)
                stop = true;
            if (L == 8)
                cap(v, 7);
            else if (L == 7)
                cap(v, 6);
        } else if (a >= t[6]) {
            if (idx[1] > L - 1)
                stop = true;
            cap(v, 6);
        } else if (a >= t[5]) {
            cap(v, 5);
        } else if (a >= t[4]) {
            cap(v, 4);
        } else if (a >= t[3]) {
            cap(v, 3);
        } else if (a >= t[2]) {
            cap(v, 2);
        } else if (a >= t[1]) {
            cap(v, 1);
        }
        if (idx[static_cast<std::size_t>(last)] > L - 1) {
            stop = true;
            idx[static_cast<std::size_t>(last)] = L - 1;
        }
        --a;
        if (a < 0)
            done = true;
        if (a == 0) {
            a = last;
            ++sweeps;
            if (sweeps > sweepLimit)
                stop = true;
            int g = 1;
            if (L == 7)
                g = (last + 3) / 5 + type.zoneStepBonus;
            for (int k = 2; k <= 7; ++k)
                t[k] = std::max(t[k] - g, 0);
        }
        if (covers(idx, last)) {
            done = true;
            if (firstPass)
                idx[static_cast<std::size_t>(raised)] = 0;
        }
        firstPass = false;
    }

    if (L == 7) {
        for (int i = last; i >= 2; --i) {
            auto& lower = idx[static_cast<std::size_t>(i)];
            auto& upper = idx[static_cast<std::size_t>(i - 1)];
            if (lower - upper > 1) {
                ++upper;
                --lower;
            }
        }
    }
    return idx;
}

BottomCabinetAim bottomCabinetAim(std::span<const SplayAngleEntry> table, const std::vector<Cabinet*>& cabinets,
                                  const std::vector<int>& idx, int last, double xr, double zr)
{
    if (last < 0 || static_cast<std::size_t>(last) >= idx.size() || static_cast<std::size_t>(last) >= cabinets.size())
        throw std::out_of_range("the bottom cabinet lies outside the splay indexes or the cabinets");
    auto angle = [&](int i) {
        const int k = idx[static_cast<std::size_t>(i)];
        if (k < 0 || static_cast<std::size_t>(k) >= table.size())
            throw std::out_of_range("a splay index lies outside the splay-angle table");
        return table[static_cast<std::size_t>(k)].value;
    };
    constexpr double degToRad = std::numbers::pi / 180.0;

    double total = 0.0;
    for (int i = 0; i <= last; ++i)
        total += angle(i);

    double px = 0.0, pz = 0.0;
    double e = 0.0;
    for (int i = 0; i < last; ++i) {
        e += angle(i);
        const double t = (-e - 90.0) * degToRad;
        px += cabinets[static_cast<std::size_t>(i)]->frontStep * std::cos(t);
        pz += cabinets[static_cast<std::size_t>(i)]->frontStep * std::sin(t);
    }
    const double t = (-total - 90.0) * degToRad;
    px += cabinets[static_cast<std::size_t>(last)]->refDrop * std::cos(t);
    pz += cabinets[static_cast<std::size_t>(last)]->refDrop * std::sin(t);

    return {total, std::atan2(pz - zr, xr - px) * 180.0 / std::numbers::pi};
}

bool bottomCabinetCovers(std::span<const SplayAngleEntry> table, const std::vector<Cabinet*>& cabinets,
                         const std::vector<int>& idx, int last, double xr, double zr)
{
    const BottomCabinetAim aim = bottomCabinetAim(table, cabinets, idx, last, xr, zr);
    if (std::isnan(aim.depression) || aim.depression <= 0.0)
        return true;
    return aim.totalSplay >= aim.depression;
}

bool referencePoint(SpeakerGroup& group, double& xr, double& zr)
{
    if (group.tiltFrame == nullptr)
        return false;
    // The vertical line 2 m beyond the coverage start, through the venue's audience faces.
    const scene_probe::Hit hit = scene_probe::verticalProbe(group.coordSystem, group.getCovStart() + 2.0);
    if (hit.result != 0 && hit.result != 1)
        return false;
    double x = hit.x, y = hit.y, z = hit.z;
    group.tiltFrame->coordSystem.transPointFromWorld(&x, &y, &z);
    if (!std::isfinite(x) || !std::isfinite(z))
        return false;
    xr = x;
    zr = z;
    return true;
}

} // namespace autosplay
