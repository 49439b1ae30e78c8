/*
 * Opens the splay indexes of a main run until its lowest cabinet reaches a point on the audience.
 * The target function finds that point and gives it in the tilt frame, the frame in which covers
 * then tests a set of indexes. The two searches know no geometry: they raise one index at a time,
 * from the bottom cabinet upwards, and ask the callback after each raise. They work on their own
 * copy of the indexes and write only main-run entries, so the group's rows change only if the
 * caller applies the result.
 */
#include <modelcore/MixedArrayDesign.h>

#include "SceneProbe.h"

#include <modelcore/Cabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <basetools/Rounding.h>

#include <orbscene/CoordSystem.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

namespace mixed_design {

namespace {

// In orrowinZoneSearch a clamped index raises no stop, so with two or more main cabinets this
// limit alone ends a search whose target stays out of reach.
constexpr int passLimit = 1000;
constexpr double degToRad = std::numbers::pi / 180.0;

int& at(std::vector<int>& v, int i) { return v[static_cast<std::size_t>(i)]; }

// One pass from the bottom: a step of more than one index between neighbours is evened out.
void smooth(std::vector<int>& v, int last)
{
    // Each change keeps the sum of the indexes: 0, 1, 4 becomes 0, 2, 3. A single pass can leave
    // or open a step further down, as 0, 0, 2, 3 becomes 0, 1, 1, 3. Stopping at k = 2 leaves the
    // top cabinet's index alone.
    for (int k = last; k >= 2; --k)
        if (at(v, k) - at(v, k - 1) > 1) {
            ++at(v, k - 1);
            --at(v, k);
        }
}

} // namespace

std::vector<int> zoneSearch(const SplayDesign& design, std::vector<int> v, int mainRun, const Covers& covers)
{
    if (mainRun < 2 || static_cast<int>(v.size()) < mainRun)
        return v;
    const int M = design.usableSteps;
    const int last = mainRun - 1;
    const int step = design.zoneStepByLength ? (last + 3) / 5 : 1;
    int m = doubleToInt(last * design.secondZoneStart);
    // These zones start below the bottom cabinet and move in as passes complete. From a straight
    // run with last = 10, m = 5 and step = 1, the first pass sets indexes 1 to 10 to 1; the
    // second, with m = 4, takes 4 to 10 to 2 and holds 1 to 3 at 1.
    int t[6] = {0, last + 1, last + 2, last + 3, last + 4, last + 5}; // t[1] .. t[5]

    int idx = last;
    int passes = 0;
    bool stop = false;
    bool done = false;
    bool firstStep = true;
    do {
        int& value = at(v, idx);
        ++value;
        if (idx >= t[5]) {
            // Read before the clamp: with M = 8, raising v[1] from 7 to 8 ends the search, and the
            // clamp puts 7 back.
            if (at(v, 1) > M - 1)
                stop = true;
            value = std::min(value, M - 1);
        } else if (idx >= t[4]) {
            if (at(v, 1) > M - 1)
                stop = true;
            value = std::min(value, 6);
        } else if (idx >= t[3]) {
            value = std::min(value, 5);
        } else if (idx >= t[2]) {
            value = std::min(value, 4);
        } else if (idx >= t[1]) {
            value = std::min(value, 3);
        } else if (idx >= m) {
            value = std::min(value, 2);
        } else {
            value = std::min(value, 1);
        }
        if (at(v, last) > M - 1) {
            stop = true;
            at(v, last) = M - 1;
        }
        --idx;
        if (idx < 0)
            done = true;
        if (idx == 0) {
            // A pass is complete; the top cabinet is never raised.
            idx = last;
            if (++passes > passLimit)
                stop = true;
            m = std::max(m - step, 0);
            for (int k = 1; k <= 5; ++k)
                t[k] = std::max(t[k] - step, 0);
        }
        if (covers(v)) {
            done = true;
            // Covered at once: the raised entry goes back, so an array that already reaches the
            // target stays straight. Only a main-run entry: the index just above lies in the down
            // run (or past the list) when the main run has two cabinets.
            if (firstStep && idx + 1 < mainRun)
                at(v, idx + 1) = 0;
        }
        firstStep = false;
    } while (!done && !stop);

    if (design.smooths)
        smooth(v, last);
    return v;
}

std::vector<int> orrowinZoneSearch(const SplayDesign& design, std::vector<int> v, int mainRun, const Covers& covers)
{
    (void)design;
    if (mainRun < 1 || static_cast<int>(v.size()) < mainRun)
        return v;
    const int last = mainRun - 1;
    // Twelve cabinets give 14 / 5 = 2. Two give 4 / 5 = 0, so the zones stay put and the bottom
    // index is held at 2.
    const int step = (last + 3) / 5;
    int t[7] = {0, last, last + 1, last + 2, last + 3, last + 4, last + 5}; // t[1] .. t[6]

    int i = last;
    int passes = 0;
    // Checked at the head of the loop only, so that the coverage check and its undo still run in
    // the step that sets them.
    bool stop = false;
    bool abort = false;
    bool firstCheck = true;
    while (!stop && !abort) {
        // Kept because i may jump back to last before the coverage check needs the raised entry.
        const int raised = i;
        int& value = at(v, i);
        ++value;
        if (i >= t[6] || i >= t[5])
            value = std::min(value, 6);
        else if (i >= t[4])
            value = std::min(value, 5);
        else if (i >= t[3])
            value = std::min(value, 4);
        else if (i >= t[2])
            value = std::min(value, 3);
        else if (i >= t[1])
            value = std::min(value, 2);
        else
            value = std::min(value, 1);

        --i;
        // Reached only with a single main cabinet, where i starts at 0; longer runs go back to
        // last at 0.
        if (i < 0)
            stop = true;
        if (i == 0) {
            i = last;
            if (++passes > passLimit)
                abort = true;
            for (int k = 1; k <= 6; ++k)
                t[k] = std::max(t[k] - step, 0);
        }

        if (covers(v)) {
            stop = true;
            if (firstCheck)
                at(v, raised) = 0;
        }
        firstCheck = false;
    }

    smooth(v, last);
    return v;
}

bool covers(const std::vector<Cabinet*>& cabinets, const std::vector<int>& v, int bottom, double x, double z,
            double margin)
{
    if (bottom < 0 || static_cast<std::size_t>(bottom) >= v.size() ||
        static_cast<std::size_t>(bottom) >= cabinets.size())
        throw std::out_of_range("the lowest cabinet lies outside the splay indexes or the cabinets");
    double total = 0.0;
    std::complex<double> b{0.0, 0.0};
    for (int i = 0; i <= bottom; ++i) {
        Cabinet* c = cabinets[static_cast<std::size_t>(i)];
        // The cabinet's own angle is added before its step, so the step follows its tilted front:
        // straight down at a total of 0, down and backwards at a positive total.
        total += c->getSplayAngleVal(v[static_cast<std::size_t>(i)]);
        if (i < bottom)
            b += std::polar(c->frontStep, (-90.0 - total) * degToRad);
    }
    b += std::polar(cabinets[static_cast<std::size_t>(bottom)]->refDrop, (-90.0 - total) * degToRad);
    // Positive when the target lies below the reference point. At a = 12 and a total of 5 degrees,
    // a margin of 10 covers (2 <= 5) and a margin of 0 does not.
    const double a = std::atan2(b.imag() - z, x - b.real()) * 180.0 / std::numbers::pi;
    return a <= -margin || a - margin <= total;
}

bool target(SpeakerGroup& group, double beyond, double& x, double& z)
{
    if (group.tiltFrame == nullptr)
        return false;
    const scene_probe::Hit hit = scene_probe::verticalProbe(group.coordSystem, group.getCovStart() + beyond);
    if (hit.result != 0 && hit.result != 1)
        return false;
    // Local copies keep the caller's x and z untouched if the transformed point is not finite.
    double px = hit.x, py = hit.y, pz = hit.z;
    group.tiltFrame->coordSystem.transPointFromWorld(&px, &py, &pz);
    if (!std::isfinite(px) || !std::isfinite(pz))
        return false;
    x = px;
    z = pz;
    return true;
}

} // namespace mixed_design
