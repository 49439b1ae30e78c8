/*
 * Judges how well the current chain hangs and hands the results out through C getters. Everything
 * works on the single MechState: judgeChain gathers the smallest joint factors, the load split at
 * element 1 and the lifting-bar hole into a set of checks, levelOf reduces them to the worst one,
 * and safetyLevel keeps both until chainChanged clears levelKnown. The hole search reads the
 * angles and the array angle already stored in the state, so those have to be in place before a
 * chain is judged.
 */
#include "MechState.h"
#include "SafetyRule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rigstatics {

namespace {

constexpr double radToDeg = 180.0 / std::numbers::pi;
// Start value for the minimum search. A joint whose factor is infinite or at least this large
// never replaces it, so its weak element number stays 0.
constexpr double noFactor = 1e12;

// -atan(c / d) in degrees, taking the limit where the centre of gravity stands level
// with the bar.
double hangingAngle(double c, double d)
{
    // Dividing by zero is avoided here. With d = +0, c = 0.3 gives -90 and c = -0.3 gives 90; a c
    // of zero or NaN is handed back as it is.
    if (d == 0) {
        if (c == 0 || std::isnan(c))
            return c;
        return (std::signbit(c) == std::signbit(d)) ? -90.0 : 90.0;
    }
    return -std::atan(c / d) * radToDeg;
}

} // namespace

TSafetyFactor minSafetyFactor()
{
    MechState& st = state();
    st.header.weakFront = 0;
    st.header.weakRear = 0;
    maxForce();
    double mf = noFactor;
    double mr = noFactor;
    for (int i = 1; i <= st.count; ++i) {
        const TElemData& e = *st.elem(i);
        // Magnitudes are compared but the signed factor is kept. The strict test leaves the
        // lowest-numbered element as the weakest when several tie.
        if (std::fabs(e.frontSF) < std::fabs(mf)) {
            mf = e.frontSF;
            st.header.weakFront = i;
        }
        if (std::fabs(e.rearSF) < std::fabs(mr)) {
            mr = e.rearSF;
            st.header.weakRear = i;
        }
    }
    return TSafetyFactor{mf, mr};
}

PickLoads pickLoads()
{
    MechState& st = state();
    const TElemData* top = st.elem(1);
    if (top == nullptr)
        return PickLoads{};
    const T2DPoint p = top->point(top->pivot);
    const T2DPoint r = top->point(top->rear);
    const T2DPoint& g = st.cog;
    const double a = p.x - g.x;
    const double b = g.x - r.x;
    const double w = massBelow(1);
    if (a + b == 0)
        return PickLoads{};
    PickLoads loads;
    // Moments about the pivot: a + b is the distance between the pick points. For mass 127, pivot
    // at 0, rear at -0.7048 and centre of gravity at -0.352, the rear takes 127 * 0.352 / 0.7048 =
    // 63.43 and the pivot 63.57. A centre of gravity outside the two points makes one load
    // negative.
    loads.rear = w * a / (a + b);
    loads.pivot = w - loads.rear;
    loads.splittable = true;
    return loads;
}

TSafetyLevel safetyLevel()
{
    MechState& st = state();
    // Asked again of the same chain: what the first asking found and left behind (weakest joints,
    // stored factors) is what asking again would find and leave.
    if (st.levelKnown)
        return st.level;
    st.checks = judgeChain();
    st.level = levelOf(st.checks);
    // Set last, once checks and level both belong to this chain.
    st.levelKnown = true;
    return st.level;
}

TSafetyChecks judgeChain()
{
    const TSafetyFactor factors = minSafetyFactor();
    TSafetyChecks checks{.frontFactor = levelForFactor(factors.front),
                         .rearFactor = levelForFactor(factors.rear),
                         .pickLoadSplit = SAFE,
                         .frontPickLoad = SAFE,
                         .rearPickLoad = SAFE,
                         .liftBarHole = SAFE,
                         .onePickPoint = 0};
    // A load that cannot be split, or is not a number, is as bad as a negative one.
    const PickLoads loads = pickLoads();
    if (!loads.splittable) {
        checks.pickLoadSplit = UNSAFE;
    } else {
        if (!(loads.pivot >= 0))
            checks.frontPickLoad = UNSAFE;
        if (!(loads.rear >= 0))
            checks.rearPickLoad = UNSAFE;
    }
    const TElemData* top = state().elem(1);
    if (top != nullptr && top->pickPoints == 1) {
        checks.onePickPoint = 1;
        if (liftBarBestHole() < 0)
            checks.liftBarHole = UNSAFE;
    }
    return checks;
}

TSafetyLevel levelOf(const TSafetyChecks& c)
{
    // Relies on worse levels having larger enum values. onePickPoint is a flag, not a level, and
    // stays out.
    return std::max({c.frontFactor, c.rearFactor, c.pickLoadSplit, c.frontPickLoad, c.rearPickLoad, c.liftBarHole});
}

void calcLiftBarAngles(double (&out)[maxHoles])
{
    MechState& st = state();
    const TElemData* bar = st.elem(1);
    if (bar == nullptr || bar->holes < 2)
        return;
    const int holes = bar->holes > maxHoles ? maxHoles : bar->holes;
    const T2DPoint end2 = bar->point(2);
    const T2DPoint end3 = bar->point(3);
    const T2DPoint& z = st.zcog;
    // Spacing of holes laid evenly from point 2 to point 3; fewer than two holes returned above,
    // so the divisor is at least 1. With 23 holes from 0.2432 to -0.65 it is 0.8932 / 22 = 0.0406.
    const double s = (end2.x - end3.x) / (holes - 1);
    double a[maxHoles] = {};
    for (int k = 1; k <= holes; ++k) {
        const double c = end2.x - z.x - (k - 1) * s;
        a[k - 1] = hangingAngle(c, z.y - end2.y);
    }
    // Other kinds leave out untouched, as do the early returns.
    switch (bar->kind) {
    case eQ4NCLIFTBARR1P:
    case eQ4NMLIFTBARR1P:
    case eQ4NCLWGRID:
        for (int k = 1; k <= holes; ++k)
            out[k - 1] = a[k - 1];
        break;
    case eQ4NCLIFTBARF1P:
    case eQ4NMLIFTBARF1P:
        // A front bar's holes are counted from its other end.
        for (int k = 1; k <= holes; ++k)
            out[k - 1] = a[holes - k];
        break;
    default:
        break;
    }
}

int liftBarBestHole()
{
    MechState& st = state();
    double best = 10000;
    int hole = 0;
    const TElemData* top = st.elem(1);
    if (top != nullptr && top->holes > 0) {
        const int holes = top->holes > maxHoles ? maxHoles : top->holes;
        for (int k = 1; k <= holes; ++k) {
            const double d = std::fabs(st.header.holeAngles[k - 1] - st.arrayAngle);
            // On a tie the lower hole number wins.
            if (d < best) {
                best = d;
                hole = k;
            }
        }
    }
    if (best > mechBestHoleLimit)
        hole = -1;
    return hole;
}

} // namespace rigstatics

using namespace rigstatics;

extern "C" {

void mechMinSafetyFactor(TSafetyFactor* out)
{
    const TSafetyFactor factors = minSafetyFactor();
    if (out != nullptr)
        *out = factors;
}

void mechWeakElem(TWeakPoints* out)
{
    if (out != nullptr)
        *out = TWeakPoints{state().header.weakFront, state().header.weakRear};
}

void mechPickLoad(TVLoad* out)
{
    const PickLoads loads = pickLoads();
    if (out != nullptr)
        *out = TVLoad{loads.pivot, loads.rear};
}

TSafetyLevel mechSafetyLevel()
{
    return safetyLevel();
}

void mechSafetyChecks(TSafetyChecks* out)
{
    // Called for its effect: it fills the stored checks if this chain has not been judged yet.
    safetyLevel();
    if (out != nullptr)
        *out = state().checks;
}

void mechLiftBarAngles(TLiftBarAngs* out)
{
    if (out == nullptr)
        return;
    for (int k = 0; k < maxHoles; ++k)
        out->angles[k] = state().header.holeAngles[k];
}

std::int32_t mechLiftBarBestHole()
{
    return liftBarBestHole();
}

double mechLiftBarAngle(std::int32_t hole)
{
    if (hole < 1 || hole > maxHoles)
        return 0;
    return state().header.holeAngles[hole - 1];
}

} // extern "C"
