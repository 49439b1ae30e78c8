// The automatic design (splay angles, or the tilt of the down-fill types) of each single-type flown
// array type at its largest cabinet count up to 16, over the same 3D audience floor of 60 x 40 m,
// created through the speaker-group factory by class name; beside the floor every design stands
// on in the same run: the one vertical probe through the audience that finds the point to aim at.
// Prints each type's ratio to that probe and to the Q4NC array. Then the mixed arrays against the
// single-type arrays of their main cabinet at the same length: the automatic design of a 12 + 3
// Q4NM/Q4NMD array against a 15-cabinet Q4NM array and of a 12 + 3 Orrowin/Q4ND array against a
// 15-cabinet Orrowin array, and the rigging safety of a 15 + 3 Q4NC/Q4NCD array against a 16-cabinet
// Q4NC array.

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

void BM_Safety(benchmark::State& state, SpeakerGroup* g)
{
    for (auto _ : state)
        g->calculateSaftyLavel();
    state.counters["cabinets"] = g->cabinetsSize();
}

// One side of a mixed comparison: the class, the main run (or every cabinet) and the down run.
struct Side {
    const char* name;
    const char* className;
    int cabinets;
    int down;
};

// One comparison: the mixed array, the single-type array, and what is timed.
struct Comparison {
    Side mixed;
    Side single;
    bool design;
};

const Comparison comparisons[] = {
    {{"BM_MixedDesign_Q4NMDMixed_12_3", "Q4NMDMixedSpeakerArray", 12, 3},
     {"BM_MixedDesign_Q4NM_15", "Q4NMSpeakerArray", 15, 0}, true},
    {{"BM_MixedDesign_Q4NBDMixed_12_3", "Q4NBDMixedSpeakerArray", 12, 3},
     {"BM_MixedDesign_Q4NB_15", "Q4NBSpeakerArray", 15, 0}, true},
    {{"BM_MixedSafety_Q4NCDMixed_15_3", "Q4NCDMixedSpeakerArray", 15, 3},
     {"BM_MixedSafety_Q4NC_16", "Q4NCSpeakerArray", 16, 0}, false},
};

// The side's array placed as the designs are, at its counts; null when its class is not registered
// or does not take them.
SpeakerGroup* addSide(const Side& side)
{
    auto* array = dynamic_cast<FlownSpeakerArray*>(sys().addGroup(side.className));
    if (array == nullptr)
        return nullptr;
    place(*array);
    array->setCabinetsNo(side.cabinets);
    array->setDownCabinetsNo(side.down);
    const bool counts = array->mainRunCabinets() == side.cabinets && array->downRunCabinets() == side.down;
    return counts ? array : nullptr;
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

    std::vector<const Comparison*> compared;
    for (const Comparison& c : comparisons) {
        SpeakerGroup* mixed = addSide(c.mixed);
        SpeakerGroup* single = addSide(c.single);
        if (mixed == nullptr || single == nullptr) {
            std::printf("%s against %s: a class is not registered or does not take the counts, left out\n",
                        c.mixed.className, c.single.className);
            continue;
        }
        for (auto [side, g] : {std::pair{&c.mixed, mixed}, std::pair{&c.single, single}})
            benchmark::RegisterBenchmark(side->name, c.design ? BM_AutoDesign : BM_Safety, g)
                ->Unit(benchmark::kMicrosecond);
        compared.push_back(&c);
    }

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
    std::printf("\nMixed arrays against the single-type arrays of their main cabinet:\n");
    for (const Comparison* c : compared) {
        const std::string what = std::string(c->mixed.className) + " " + std::to_string(c->mixed.cabinets) + " + " +
                                 std::to_string(c->mixed.down) + " against " + c->single.className + " " +
                                 std::to_string(c->single.cabinets);
        reporter.printRatio(what.c_str(), c->design ? "design" : "safety", c->mixed.name, "single",
                            c->single.name, "us");
    }
    benchmark::Shutdown();
    return 0;
}
