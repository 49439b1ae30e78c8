// The Q4NC flown array's two calculations: the rigging safety of a 24-cabinet array (beside the
// same chain sent to the mechanics calculator directly, the floor it stands on), and the automatic
// splay design of a 16-cabinet array over a 3D audience area of 60 x 40 m.

#include "BenchVenue.h"

#include <modelcore/Cabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/Q4NCSpeakerArray.h>

#include <rigstatics/MechCalc.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

struct System : BenchVenue {
    System() : BenchVenue("bench_q4nc") {}
    Q4NCSpeakerArray* addArray() { return addRequired<Q4NCSpeakerArray>("Q4NCSpeakerArray"); }
};

System& sys()
{
    static System s;
    return s;
}

// 24 cabinets, beyond what the user can set (16) but within the calculator's 30 elements: the
// cabinets are added and their indexes stored directly, past the predefined patch configurations.
Q4NCSpeakerArray* riggedArray24()
{
    static Q4NCSpeakerArray* array = [] {
        Q4NCSpeakerArray* a = sys().addArray();
        a->setManualDesign(true);
        while (a->cabinetsSize() < 24)
            a->addCabinet();
        for (int i = 0; i < a->cabinetsSize(); ++i)
            a->cabinetAt(i)->splayAngleIndex = i % 8;
        a->positionCabinets();
        a->gridType = 'n';
        a->gridPosition = 'r';
        a->usingLiftingBar = true;
        a->liftingBarPosition = 'f';
        a->liftingBarPickPointsNo = 1;
        a->setTilt(-3.2);
        return a;
    }();
    return array;
}

void BM_SafetyLevel24Cabinets(benchmark::State& state)
{
    Q4NCSpeakerArray* a = riggedArray24();
    for (auto _ : state) {
        a->calculateSaftyLavel();
        benchmark::DoNotOptimize(a->safetyLavel);
    }
    state.counters["level"] = a->getSafetyLavel();
}
BENCHMARK(BM_SafetyLevel24Cabinets)->Unit(benchmark::kMicrosecond);

// The floor: the same chain and calls straight into the calculator.
void BM_CalculatorChain24Cabinets(benchmark::State& state)
{
    Q4NCSpeakerArray* a = riggedArray24();
    RiggingChain chain;
    chain.add(eQ4NCLIFTBARF1P, 0.0);
    chain.add(eQ4NCGRIDR, 0.0);
    chain.addCabinets(*a, eQ4NC);
    for (auto _ : state) {
        mechInit();
        mechSetArrayElems(&chain.spec, chain.count, -3.25, asFLY);
        mechCalculate();
        TVLoad picks{};
        mechPickLoad(&picks);
        TWeakPoints weak{};
        mechWeakElem(&weak);
        TLoad force{};
        mechForce(&force, weak.front);
        T2DPoint cog{};
        mechCOG(&cog);
        benchmark::DoNotOptimize(mechSafetyLevel());
        benchmark::DoNotOptimize(mechLiftBarAngle(mechLiftBarBestHole()));
    }
}
BENCHMARK(BM_CalculatorChain24Cabinets)->Unit(benchmark::kMicrosecond);

// Aiming, the probe onto the floor, the sweep with its coverage tests and the two settings of the
// indexes (each repositioning the cabinets and reloading the patch configuration).
void BM_AutoSplay16CabinetsOver60x40(benchmark::State& state)
{
    static Q4NCSpeakerArray* a = [] {
        Q4NCSpeakerArray* arr = sys().addArray();
        arr->setY(0.0);
        arr->setZ(14.0);
        arr->setCovStart(6.0);
        arr->setCovStop(62.0);
        arr->setCabinetsNo(16);
        arr->setManualDesign(true);
        return arr;
    }();
    for (auto _ : state)
        a->autocalculateSplayAngles();
    int top = 0;
    for (int i = 0; i < a->cabinetsSize(); ++i)
        top = std::max(top, a->cabinetAt(i)->getSplayAngleIndex());
    state.counters["largestIndex"] = top;
}
BENCHMARK(BM_AutoSplay16CabinetsOver60x40)->Unit(benchmark::kMillisecond);

} // namespace
