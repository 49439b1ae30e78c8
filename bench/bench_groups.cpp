// Opening projects of many speaker groups: 50, 100, 200 and 400 Q4NC flown arrays of 12 cabinets
// over the 3D floor, each project opened by the venue as a user opens it. Prints the time per array
// of each size: opening grows linearly when that time stays the same.

#include "BenchFolder.h"
#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::vector<int> kSizes = {50, 100, 200, 400};

BenchVenue& sys()
{
    static BenchVenue s("bench_groups");
    return s;
}

// One project file per size, made once by adding arrays and saving at each size on the way.
struct Projects {
    BenchFolder dir{"bench_groups"};
    std::map<int, std::string> files;

    Projects()
    {
        sys();
        // The new project's own array is not one of the counted ones.
        venue->speakers->clearAll();
        int made = 0;
        for (int size : kSizes) {
            for (; made < size; ++made) {
                SpeakerGroup* g = sys().addGroup("Q4NCSpeakerArray");
                if (g == nullptr)
                    std::abort();
                g->setManualDesign(true);
                g->setY(-20.0 + 40.0 * (made % 20) / 19.0);
                g->setZ(12.0);
            }
            files[size] = (dir / ("groups-" + std::to_string(size) + ".prj")).string();
            venue->saveProjectToFile(files[size]);
        }
    }
};

Projects& projects()
{
    static Projects p;
    return p;
}

void BM_OpenArrays(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const std::string& file = projects().files.at(size);
    for (auto _ : state)
        venue->loadProjectFormFile(file);
    if (venue->speakers->size() != size)
        state.SkipWithError("the project did not open with all its arrays");
    state.counters["arrays"] = size;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    projects();
    for (int size : kSizes)
        benchmark::RegisterBenchmark("BM_OpenArrays", BM_OpenArrays)
            ->Arg(size)
            ->ArgName("arrays")
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nopening projects of flown arrays of 12 cabinets, time per array:\n");
    std::optional<double> first;
    for (int size : kSizes) {
        auto t = reporter.time("BM_OpenArrays/arrays:" + std::to_string(size));
        if (!t)
            continue;
        const double perArray = *t / size;
        if (!first)
            first = perArray;
        std::printf("  %3d arrays: %.1f ms, %.2f ms per array, %.2f x the per-array time of %d arrays\n", size, *t,
                    perArray, perArray / *first, kSizes.front());
    }
    benchmark::Shutdown();
    return 0;
}
