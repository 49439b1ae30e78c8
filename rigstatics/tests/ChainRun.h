/*
 * Turns short chain descriptions into library calls and gathers the answers into values that tests
 * can compare as a whole. A list of Entry goes through describe into calculate, after which
 * readAll or ask fills one record from the getters. The getters take no chain: they answer from
 * the library's state, and mechForce replaces the stored factors of its element, so the order of
 * reads is part of the result. The Pt helpers stand apart and call no library function.
 */
#pragma once

#include <rigstatics/MechCalc.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace rigtest {

// One entry of a chain as the tests write it.
struct Entry {
    TElemName kind;
    double angle;
};

// Entry i lands in slot i, while the library numbers elements from 1. Entries past the thirtieth
// are dropped.
inline TArraySpec describe(const std::vector<Entry>& entries)
{
    // The braces give the slots past the last entry defined values instead of leftover stack
    // contents.
    TArraySpec chain{};
    for (std::size_t i = 0; i < entries.size() && i < 30; ++i)
        chain.elems[i] = TElemSpec{entries[i].kind, entries[i].angle};
    return chain;
}

// The three calls every safety calculation starts with.
inline void calculate(const std::vector<Entry>& entries, double arrayAngle, std::int32_t support = asFLY)
{
    const TArraySpec chain = describe(entries);
    mechInit();
    // The count is the full list size, not the number describe kept: 31 entries fill 30 slots but
    // pass 31, which the library cuts to 30.
    mechSetArrayElems(&chain, static_cast<std::int32_t>(entries.size()), arrayAngle, support);
    mechCalculate();
}

// A grid on top, then cabinets: the first at 0, each further one at minus the splay.
inline std::vector<Entry> gridAndCabinets(TElemName grid, TElemName cabinet, int cabinets, double splay)
{
    std::vector<Entry> entries{{grid, 0}};
    // Each angle is relative to the element above, so the splay adds up down the chain: 4 cabinets
    // with splay 2 give 0, -2, -2, -2, and the last one stands at -6.
    for (int i = 0; i < cabinets; ++i)
        entries.push_back({cabinet, i == 0 ? 0.0 : -splay});
    return entries;
}

// A point of the tests' own plane geometry.
struct Pt {
    double x;
    double y;
};

// Turns about the origin, counterclockwise for positive degrees. A bottom link at (0; -0.37)
// turned by -4 lands near (-0.0258; -0.3691), so a negative angle swings it backwards.
inline Pt rotated(Pt p, double degrees)
{
    const double r = degrees * std::numbers::pi / 180;
    return Pt{std::cos(r) * p.x - std::sin(r) * p.y, std::sin(r) * p.x + std::cos(r) * p.y};
}

inline Pt plus(Pt a, Pt b)
{
    return Pt{a.x + b.x, a.y + b.y};
}

// Everything a caller can read after a calculation, read in the model's order.
struct Readout {
    double mass = 0;
    TVLoad pick1{};
    TSafetyFactor top1{};
    TVLoad pick2{};
    TSafetyFactor top2{};
    TWeakPoints weak{};
    TLoad frontForce{};
    TSafetyFactor frontFactor{};
    TLoad rearForce{};
    TSafetyFactor rearFactor{};
    T2DPoint cog{};
    T2DPoint zcog{};
    TSafetyLevel level = SAFE;
    std::int32_t bestHole = 0;
    TLiftBarAngs holes{};
    TLoad maxForce{};
    TSafetyFactor minFactor{};
};

// Needs a finished calculation, and a fresh one before a second readout is compared. top1 and top2
// are read before any mechForce and hold the factors mechCalculate stored; frontFactor and
// rearFactor follow a mechForce and hold those of the tilted geometry. An empty chain gives weak
// elements 0, for which the force and factor read zeros.
inline Readout readAll()
{
    Readout r;
    r.mass = mechMass();
    mechPickLoad(&r.pick1);
    mechSafetyFactor(&r.top1, 1);
    mechPickLoad(&r.pick2);
    mechSafetyFactor(&r.top2, 1);
    mechWeakElem(&r.weak);
    mechForce(&r.frontForce, r.weak.front);
    mechSafetyFactor(&r.frontFactor, r.weak.front);
    mechForce(&r.rearForce, r.weak.rear);
    mechSafetyFactor(&r.rearFactor, r.weak.rear);
    mechCOG(&r.cog);
    mechZCOG(&r.zcog);
    r.level = mechSafetyLevel();
    r.bestHole = mechLiftBarBestHole();
    mechLiftBarAngles(&r.holes);
    mechmaxForce(&r.maxForce);
    mechMinSafetyFactor(&r.minFactor);
    return r;
}

// Bit-for-bit equality of two readouts.
inline bool sameReadout(const Readout& a, const Readout& b)
{
    // NaN must match NaN here, or a readout spoiled by a non-finite angle would differ even from
    // itself.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    bool ok = same(a.mass, b.mass) && same(a.pick1.front, b.pick1.front) && same(a.pick1.rear, b.pick1.rear)
              && same(a.top1.front, b.top1.front) && same(a.top1.rear, b.top1.rear)
              && same(a.pick2.front, b.pick2.front) && same(a.pick2.rear, b.pick2.rear)
              && same(a.top2.front, b.top2.front) && same(a.top2.rear, b.top2.rear)
              && a.weak.front == b.weak.front && a.weak.rear == b.weak.rear
              && same(a.frontForce.front, b.frontForce.front) && same(a.frontForce.rear, b.frontForce.rear)
              && same(a.frontFactor.front, b.frontFactor.front) && same(a.frontFactor.rear, b.frontFactor.rear)
              && same(a.rearForce.front, b.rearForce.front) && same(a.rearForce.rear, b.rearForce.rear)
              && same(a.rearFactor.front, b.rearFactor.front) && same(a.rearFactor.rear, b.rearFactor.rear)
              && same(a.cog.x, b.cog.x) && same(a.cog.y, b.cog.y) && same(a.zcog.x, b.zcog.x)
              && same(a.zcog.y, b.zcog.y) && a.level == b.level && a.bestHole == b.bestHole
              && same(a.maxForce.front, b.maxForce.front) && same(a.maxForce.rear, b.maxForce.rear)
              && same(a.minFactor.front, b.minFactor.front) && same(a.minFactor.rear, b.minFactor.rear);
    for (int k = 0; k < 30; ++k)
        ok = ok && same(a.holes.angles[k], b.holes.angles[k]);
    return ok;
}

// Everything the getters tell about the chain that was calculated last, in the model's order.
struct Answers {
    double mass = 0;
    TVLoad picks{};
    TWeakPoints weak{};
    // Entries past the count given to ask stay zero, so they compare equal between two runs of the
    // same length.
    TLoad forces[30] = {};
    TSafetyFactor factors[30] = {};
    double internal[30][7] = {};
    T2DPoint cog{};
    T2DPoint zcog{};
    TSafetyLevel level = UNSAFE;
    std::int32_t hole = 0;
    TLiftBarAngs angles{};
    TLoad maxForce{};
    TSafetyFactor minFactor{};
    TWeakPoints weakAfter{};

    // Bit for bit, member by member (the padding between members holds nothing).
    bool operator==(const Answers& o) const
    {
        // Taking the arrays by reference keeps their full type, so sizeof covers all 30 entries
        // and not just a pointer.
        auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
        return same(mass, o.mass) && same(picks, o.picks) && same(weak, o.weak) && same(forces, o.forces) &&
               same(factors, o.factors) && same(internal, o.internal) && same(cog, o.cog) && same(zcog, o.zcog) &&
               level == o.level && hole == o.hole && same(angles, o.angles) && same(maxForce, o.maxForce) &&
               same(minFactor, o.minFactor) && same(weakAfter, o.weakAfter);
    }
};

// The count must not exceed 30, the size of the arrays; 0 skips the loop and leaves them zero.
inline Answers ask(int count)
{
    Answers a;
    a.mass = mechMass();
    mechPickLoad(&a.picks);
    mechWeakElem(&a.weak);
    for (int i = 1; i <= count; ++i) {
        mechForce(&a.forces[i - 1], i);
        // Read after mechForce on purpose: this gets the factors that call has just stored, not
        // those from mechCalculate.
        mechSafetyFactor(&a.factors[i - 1], i);
        double* t = a.internal[i - 1];
        mechExamineInternalForce(i, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]);
    }
    mechCOG(&a.cog);
    mechZCOG(&a.zcog);
    a.level = mechSafetyLevel();
    a.hole = mechLiftBarBestHole();
    mechLiftBarAngles(&a.angles);
    mechmaxForce(&a.maxForce);
    mechMinSafetyFactor(&a.minFactor);
    // A second read shows whether the calls since the first one changed the weakest elements.
    mechWeakElem(&a.weakAfter);
    return a;
}

} // namespace rigtest
