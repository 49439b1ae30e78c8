#pragma once
// A recording stand-in for the mechanics calculator's function table: every call is logged in
// order with its element, the chain sent is kept, and the answers are told apart by call and
// element so that each stored result shows which call gave it.

#include <modelcore/Rigdll5.h>

#include <rigstatics/MechCalc.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rigging_test {

// What the stand-in was called with, in order, and what it answers.
struct Recorder {
    static inline std::vector<std::string> calls;
    static inline TArraySpec spec{};
    static inline int count = -1;
    static inline double angle = 0.0;
    static inline int support = -1;
    static inline int pickLoadCalls = 0;
    static inline int weakCalls = 0;
    static inline TSafetyLevel level = SAFE;
    static inline int bestHole = 4;

    static void reset()
    {
        calls.clear();
        spec = TArraySpec{};
        count = -1;
        angle = 0.0;
        support = -1;
        pickLoadCalls = weakCalls = 0;
        level = SAFE;
        bestHole = 4;
    }
    static void log(std::string c) { calls.push_back(std::move(c)); }
};

inline const Rigdll5 recordingTable = {
    [] { Recorder::log("mechInit"); return std::int32_t{1}; },
    [](const TArraySpec* chain, std::int32_t count, double angle, std::int32_t support) {
        Recorder::log("mechSetArrayElems");
        Recorder::spec = *chain;
        Recorder::count = count;
        Recorder::angle = angle;
        Recorder::support = support;
        return std::int32_t{1};
    },
    [] { Recorder::log("mechCalculate"); return std::int32_t{1}; },
    [](TVLoad* out) {
        Recorder::log("mechPickLoad");
        const double k = ++Recorder::pickLoadCalls;
        *out = TVLoad{100.0 * k + 1.0, 100.0 * k + 2.0};
    },
    [](TLoad* out, std::int32_t element) {
        Recorder::log("mechForce " + std::to_string(element));
        *out = TLoad{10.0 * element + 1.0, 10.0 * element + 2.0};
    },
    [](TLoad*) { Recorder::log("mechmaxForce"); },
    [](TSafetyFactor*) { Recorder::log("mechMinSafetyFactor"); },
    [] { Recorder::log("mechSafetyLevel"); return Recorder::level; },
    [](TSafetyChecks*) { Recorder::log("mechSafetyChecks"); },
    [] { Recorder::log("mechMass"); return 512.25; },
    [](T2DPoint* out) {
        Recorder::log("mechCOG");
        *out = T2DPoint{0.125, -3.0, 1.0};
    },
    [](T2DPoint*) { Recorder::log("mechZCOG"); },
    [](TWeakPoints* out) {
        Recorder::log("mechWeakElem");
        const int k = ++Recorder::weakCalls;
        *out = TWeakPoints{k == 1 ? 3 : 30, k == 1 ? 40 : 5};
    },
    [](TSafetyFactor* out, std::int32_t element) {
        Recorder::log("mechSafetyFactor " + std::to_string(element));
        *out = TSafetyFactor{element + 0.5, element + 0.75};
    },
    [](TLiftBarAngs*) { Recorder::log("mechLiftBarAngles"); },
    [] { Recorder::log("mechLiftBarBestHole"); return std::int32_t{Recorder::bestHole}; },
    [](std::int32_t hole) {
        Recorder::log("mechLiftBarAngle " + std::to_string(hole));
        return hole * 1.5;
    },
    [](std::int32_t, double*, double*, double*, double*, double*, double*, double*) {
        Recorder::log("mechExamineInternalForce");
    },
};

// Rigging codes set on the array's fields directly: the setters' refreshes run a calculation of their
// own.
template <class ArrayT>
void rig(ArrayT& a, char grid, char position, bool bar, char barPosition, int pickPoints)
{
    a.gridType = grid;
    a.gridPosition = position;
    a.usingLiftingBar = bar;
    a.liftingBarPosition = barPosition;
    a.liftingBarPickPointsNo = pickPoints;
}

// The array's safety calculation against the recording stand-in, the record fresh.
template <class ArrayT>
void calculateRecorded(ArrayT& a)
{
    ScopedRigdll5 fake(recordingTable);
    Recorder::reset();
    a.calculateSaftyLavel();
}

} // namespace rigging_test
