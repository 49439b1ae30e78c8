// The whole single-frequency SPL map of a large design: two 12-cabinet Q4NC arrays (72 sections)
// over a 98 x 98 m floor at 0.5 m resolution (39,204 points), 1 kHz, on 1 and 8 engine threads. The
// whole NormalSplDist::calculate (the points, the sources' frames, the sections' feed, the engine
// placing every point in every frame, the colour texture handed to the area) against the engine
// call alone on the same plane prepared with the angle lists, with as many threads, in the same
// run; the ratio is what the analyses add to the engine.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/NormalSplDist.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/SplDistributions.h>

#include <acoucalc/DataProc.h>
#include <prefstore/Locations.h>
#include <prefstore/Settings.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr unsigned kThreads = 8;
// The whole map's time over the engine's alone that the analyses may add.
constexpr double kGoal = 1.1;

// A single-frequency distribution whose plane preparation the benchmark can run on its own.
struct PreparedDistribution : NormalSplDist3D {
    using NormalSplDist3D::NormalSplDist3D;
    using SplDistributionBase::preparePlane;
};

struct System : BenchVenue {
    System() : BenchVenue("bench_splmap")
    {
        settings = new Settings(true, std::filesystem::temp_directory_path() / "bench_splmap-settings",
                                prefstore::dataFolder().string());
        AudienceArea* floor = venue->audAreas->at(0);
        floor->setY(-49.0);
        floor->setLength(98.0);
        floor->setWidth(98.0);
        for (double y : {-4.0, 4.0}) {
            auto* g = addRequired<SpeakerGroup>("Q4NCSpeakerArray");
            g->setY(y);
            g->setZ(12.0);
        }
        venue->splDistributions->setResolution(0.5);
        dataProc = new DataProc();
        normal().centreFreqIndexes = {17, 0, 0, 0};
    }
    ~System()
    {
        delete dataProc;
        dataProc = nullptr;
        delete settings;
        settings = nullptr;
    }
    NormalSplDist& normal() { return *venue->splDistributions->normal; }
};

System& sys()
{
    static System s;
    return s;
}

void BM_WholeMap(benchmark::State& state)
{
    NormalSplDist& normal = sys().normal();
    dataProc->setThreadCount(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        normal.calculate();
        benchmark::DoNotOptimize(normal.lastLevels.data());
    }
    if (normal.lastLevels.empty() || normal.lastLevels[0].points == 0)
        state.SkipWithError("the calculation gave no levels");
    else
        state.counters["points"] = normal.lastLevels[0].points;
}
BENCHMARK(BM_WholeMap)->Arg(1)->Arg(kThreads)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineOnSamePlane(benchmark::State& state)
{
    sys();
    PreparedDistribution d(venue->splDistributions);
    d.refreshSpkGroupsIndexList();
    d.refreshAreasIndexList();
    PlaneData plane;
    d.preparePlane(plane, venue->audAreas->at(0));
    plane.centreFreq = 1000.0;
    d.setControllerSysFunction(plane);
    dataProc->setThreadCount(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        dataProc->calculateSPLDistrib(&plane);
        benchmark::DoNotOptimize(plane.splValues.data());
    }
    std::size_t sections = 0;
    for (const SpkArrayData& g : plane.spkArrays)
        for (const ModuleData& m : g.modules)
            sections += m.sections.size();
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["points"] = static_cast<double>(plane.splValues.size());
}
BENCHMARK(BM_EngineOnSamePlane)
    ->Arg(1)
    ->Arg(kThreads)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\nwhole single-frequency SPL map, 72 sections over 39,204 points:\n");
        for (unsigned n : {1u, kThreads}) {
            auto whole = reporter.time(threadsRow("BM_WholeMap", n));
            auto engine = reporter.time(threadsRow("BM_EngineOnSamePlane", n));
            if (whole && engine)
                std::printf("  %u engine threads: whole calculation %.3f ms, engine alone %.3f ms, ratio %.2f "
                            "(goal %.2f: %s)\n",
                            n, *whole, *engine, *whole / *engine, kGoal, *whole / *engine <= kGoal ? "met" : "not met");
        }
    });
}
