// The automatic design (splay angles, or the tilt of the down-fill types) of each single-type flown
// array type at its largest cabinet count up to 16, over the same 3D audience floor of 60 x 40 m,
// created through the speaker-group factory by class name; beside the floor every design stands
// on in the same run: the one vertical probe through the audience that finds the point to aim at.
// Prints each type's ratio to that probe and to the Q4NC array.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/AutoSplay.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FlownSpeakerArray.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The single-type flown arrays; a type whose class is not registered is left out of the run.
const std::vector<std::string> arrayTypes = {
    "Q4NCSpeakerArray", "Q4NCDSpeakerArray", "Q4NSpeakerArray",   "Q4NBSpeakerArray",
    "Q4NMSpeakerArray", "Q4NDSpeakerArray",  "Q4NMDSpeakerArray",
};

constexpr int wantedCabinets = 16;
const char* const probeName = "BM_AudienceProbe";

BenchVenue& sys()
{
    static BenchVenue s("bench_arrays");
    return s;
}

// The design inputs every type gets: hung at 14 m, covering 6 to 62 m, manual design so that only
// the timed call designs.
void place(SpeakerGroup& g)
{
    g.setY(0.0);
    g.setZ(14.0);
    g.setCovStart(6.0);
    g.setCovStop(62.0);
    g.setManualDesign(true);
}

// 16 cabinets, or the most the type takes below that.
void setLargestCount(SpeakerGroup& g)
{
    auto* array = dynamic_cast<FlownSpeakerArray*>(&g);
    if (array == nullptr)
        return;
    for (int n = wantedCabinets; n >= 1; --n) {
        array->setCabinetsNo(n);
        if (g.cabinetsSize() == n)
            return;
    }
}

std::string benchName(const std::string& type) { return "BM_AutoDesign_" + type; }

void BM_AudienceProbe(benchmark::State& state, SpeakerGroup* g)
{
    double x = 0.0, z = 0.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(autosplay::referencePoint(*g, x, z));
    state.counters["x"] = x;
}

void BM_AutoDesign(benchmark::State& state, SpeakerGroup* g)
{
    for (auto _ : state)
        g->autocalculateSplayAngles();
    state.counters["cabinets"] = g->cabinetsSize();
    state.counters["tilt"] = g->getTilt();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::vector<std::string> registered;
    SpeakerGroup* first = nullptr;
    for (const std::string& type : arrayTypes) {
        SpeakerGroup* g = sys().addGroup(type);
        if (g == nullptr) {
            std::printf("%s: not registered, left out\n", type.c_str());
            continue;
        }
        place(*g);
        setLargestCount(*g);
        if (first == nullptr)
            first = g;
        registered.push_back(type);
        benchmark::RegisterBenchmark(benchName(type).c_str(), BM_AutoDesign, g)->Unit(benchmark::kMicrosecond);
    }
    if (first == nullptr) {
        std::fprintf(stderr, "bench_arrays: no flown array type is registered\n");
        return 1;
    }
    benchmark::RegisterBenchmark(probeName, BM_AudienceProbe, first)->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAutomatic design over a 60 x 40 m floor (16 cabinets, or the type's most):\n");
    for (const std::string& type : registered) {
        const std::string name = benchName(type);
        reporter.printRatio(type.c_str(), "design", name.c_str(), "audience probe", probeName, "us");
        if (type != arrayTypes.front())
            reporter.printRatio(type.c_str(), "design", name.c_str(), "Q4NC design",
                                benchName(arrayTypes.front()).c_str(), "us");
    }
    benchmark::Shutdown();
    return 0;
}
