// The single-frequency SPL distribution as the user asks for it: a 12-cabinet Q4NC array over a
// 60 x 40 m floor at 1 m resolution (2,604 points), 1 kHz, on one engine thread. The whole
// calculation (sources' angles, the sections' feed, the engine, the colour texture handed to the
// area) against the engine call alone on the same prepared record, in the same run; the ratio is
// what the analyses add to the engine.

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

namespace {

// A single-frequency distribution whose plane preparation the benchmark can run on its own.
struct PreparedDistribution : NormalSplDist3D {
    using NormalSplDist3D::NormalSplDist3D;
    using SplDistributionBase::preparePlane;
};

struct System : BenchVenue {
    System() : BenchVenue("bench_spl")
    {
        settings = new Settings(true, std::filesystem::temp_directory_path() / "bench_spl-settings",
                                prefstore::dataFolder().string());
        addRequired<SpeakerGroup>("Q4NCSpeakerArray")->setZ(12.0);
        venue->splDistributions->setResolution(1.0);
        dataProc = new DataProc();
        dataProc->setThreadCount(1);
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

void BM_Distribution(benchmark::State& state)
{
    NormalSplDist& normal = sys().normal();
    for (auto _ : state) {
        normal.calculate();
        benchmark::DoNotOptimize(normal.lastLevels.data());
    }
    if (normal.lastLevels.empty() || normal.lastLevels[0].points == 0)
        state.SkipWithError("the calculation gave no levels");
}
BENCHMARK(BM_Distribution)->Unit(benchmark::kMillisecond);

void BM_EngineOnly(benchmark::State& state)
{
    PreparedDistribution d(venue->splDistributions);
    d.refreshSpkGroupsIndexList();
    d.refreshAreasIndexList();
    PlaneData plane;
    d.preparePlane(plane, venue->audAreas->at(0));
    plane.centreFreq = 1000.0;
    d.setControllerSysFunction(plane);
    for (auto _ : state) {
        dataProc->calculateSPLDistrib(&plane);
        benchmark::DoNotOptimize(plane.splValues.data());
    }
}
BENCHMARK(BM_EngineOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("\nsingle-frequency SPL, one area", "whole calculation", "BM_Distribution", "engine alone",
                        "BM_EngineOnly");
    benchmark::Shutdown();
    return 0;
}
