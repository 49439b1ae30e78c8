// The Q4NC flown array's two calculations: the rigging safety of a 24-cabinet array (beside the
// same chain sent once to the mechanics calculator directly, the floor it stands on), and the
// automatic splay design of a 16-cabinet array over a 3D audience area of 60 x 40 m (beside one
// vertical probe through the audience, the unit the design's cost is counted in). Prints both
// ratios after the table.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/AutoSplay.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/Q4NCSpeakerArray.h>

#include <rigstatics/MechCalc.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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
Q4NCSpeakerArray* splayArray16()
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
    return a;
}

void BM_AutoSplay16CabinetsOver60x40(benchmark::State& state)
{
    Q4NCSpeakerArray* a = splayArray16();
    for (auto _ : state)
        a->autocalculateSplayAngles();
    int top = 0;
    for (int i = 0; i < a->cabinetsSize(); ++i)
        top = std::max(top, a->cabinetAt(i)->getSplayAngleIndex());
    state.counters["largestIndex"] = top;
}
BENCHMARK(BM_AutoSplay16CabinetsOver60x40)->Unit(benchmark::kMillisecond);

// The unit of the design's cost: the one vertical line through the audience that finds the point
// the bottom cabinet aims at.
void BM_AudienceProbe(benchmark::State& state)
{
    Q4NCSpeakerArray* a = splayArray16();
    double x = 0.0, z = 0.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(autosplay::referencePoint(*a, x, z));
}
BENCHMARK(BM_AudienceProbe)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\n");
        reporter.printRatio("rigging safety, 24 cabinets", "array", "BM_SafetyLevel24Cabinets", "calculator once",
                            "BM_CalculatorChain24Cabinets", "us");
        if (auto t = reporter.time("BM_SafetyLevel24Cabinets"))
            std::printf("  the array's calculation: %.2f us\n", *t);
        // The design is timed in ms, the probe in us.
        auto design = reporter.time("BM_AutoSplay16CabinetsOver60x40");
        auto probe = reporter.time("BM_AudienceProbe");
        if (design && probe)
            std::printf("automatic splay, 16 cabinets: design %.3f ms, one probe %.2f us, the design costs %.0f probes\n",
                        *design, *probe, *design * 1000.0 / *probe);
    });
}
