// The ground stacks over the same 3D audience floor of 60 x 40 m as the flown arrays, created through
// the speaker-group factory by class name: the automatic design and the safety of a 6-cabinet Q4N
// stack against the rigging safety of a 6-cabinet Q4N flown array (the one calculation they share),
// and of a 5 + 1 Q4NM/Q4NMD stack against a 6-cabinet Q4NM stack. Prints the ratios.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The venue is built on the first call, which main reaches through addStack only after the
// arguments were accepted, so a refused command line ends before any venue exists. All the groups
// of the run then stand in this one venue.
BenchVenue& sys()
{
    static BenchVenue s("bench_stacks");
    return s;
}

// The design inputs every stack gets: on the floor at the stage's edge, covering 3 to 40 m, manual
// design so that only the timed call designs.
void place(SpeakerGroup& g)
{
    g.setY(0.0);
    g.setZ(0.0);
    g.setCovStart(3.0);
    g.setCovStop(40.0);
    g.setManualDesign(true);
}

// Gives null in two cases: dynamic_cast yields null for a null pointer or a group that is no
// GroundStack, or the stack holds another count than asked. For the mixed stacks the count is the
// main run alone: 5 here is the 5 of "5 + 1".
GroundStack* addStack(const char* className, int cabinets)
{
    auto* s = dynamic_cast<GroundStack*>(sys().addGroup(className));
    if (s == nullptr)
        return nullptr;
    place(*s);
    // Set after place(), so manual design is already on when the count changes.
    s->setCabinetsNo(cabinets);
    // The count is read back because a stack of another size would be timed under a row name that
    // says 6 or 5_1.
    return s->mainRunCabinets() == cabinets ? s : nullptr;
}

// Every iteration designs the same group again, so from the second one on it starts from the
// angles the previous one left. The counter is read after the loop, outside the timing.
void BM_Design(benchmark::State& state, SpeakerGroup* g)
{
    for (auto _ : state)
        g->autocalculateSplayAngles();
    state.counters["cabinets"] = g->cabinetsSize();
}

// Taking the base class lets one function time stacks and the flown array alike. A stack's design
// row is registered before its safety row, so in a full run in that order safety works on the
// designed stack; the flown array has no design row and is measured as main set it up.
void BM_Safety(benchmark::State& state, SpeakerGroup* g)
{
    for (auto _ : state)
        g->calculateSaftyLavel();
    state.counters["cabinets"] = g->cabinetsSize();
}

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv, so whatever is left over is unknown
    // and ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GroundStack* q4n = addStack("Q4NStack", 6);
    GroundStack* mixed = addStack("Q4NMDMixedStack", 5);
    GroundStack* q4nm = addStack("Q4NMStack", 6);
    GroundStack* q4ncdMixed = addStack("Q4NCDMixedStack", 5);
    GroundStack* q4nc = addStack("Q4NCStack", 6);
    GroundStack* q4nb = addStack("Q4NBStack", 6);
    auto* flown = dynamic_cast<FlownSpeakerArray*>(sys().addGroup("Q4NSpeakerArray"));
    if (flown != nullptr) {
        // The flown array does not go through place(): it hangs at 12 m and keeps the coverage it
        // was created with.
        flown->setZ(12.0);
        flown->setManualDesign(true);
        flown->setCabinetsNo(6);
    }
    // Tested before anything is registered, since BM_Design and BM_Safety use their pointer
    // unchecked.
    if (q4n == nullptr || mixed == nullptr || q4nm == nullptr || flown == nullptr || q4ncdMixed == nullptr ||
        q4nc == nullptr || q4nb == nullptr) {
        std::fprintf(stderr, "bench_stacks: a stack or array class is not registered or takes no such count\n");
        return 1;
    }
    const auto us = benchmark::kMicrosecond;
    // The row names are the keys for the ratios below, so a renamed row must be changed in both
    // places. The unit likewise has to agree with the "us" passed there.
    benchmark::RegisterBenchmark("BM_Design_Q4NStack_6", BM_Design, q4n)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NStack_6", BM_Safety, q4n)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NSpeakerArray_6", BM_Safety, flown)->Unit(us);
    benchmark::RegisterBenchmark("BM_Design_Q4NMDMixedStack_5_1", BM_Design, mixed)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NMDMixedStack_5_1", BM_Safety, mixed)->Unit(us);
    benchmark::RegisterBenchmark("BM_Design_Q4NMStack_6", BM_Design, q4nm)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NMStack_6", BM_Safety, q4nm)->Unit(us);
    benchmark::RegisterBenchmark("BM_Design_Q4NCDMixedStack_5_1", BM_Design, q4ncdMixed)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NCDMixedStack_5_1", BM_Safety, q4ncdMixed)->Unit(us);
    benchmark::RegisterBenchmark("BM_Design_Q4NCStack_6", BM_Design, q4nc)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NCStack_6", BM_Safety, q4nc)->Unit(us);
    benchmark::RegisterBenchmark("BM_Design_Q4NBStack_6", BM_Design, q4nb)->Unit(us);
    benchmark::RegisterBenchmark("BM_Safety_Q4NBStack_6", BM_Safety, q4nb)->Unit(us);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nGround stacks over a 60 x 40 m floor:\n");
    // The flown safety row serves both Q4N lines, so this first ratio sets a design against a
    // safety calculation, not like against like.
    reporter.printRatio("Q4N stack design, 6 cabinets", "stack design", "BM_Design_Q4NStack_6", "flown safety",
                        "BM_Safety_Q4NSpeakerArray_6", "us");
    reporter.printRatio("Q4N stack safety, 6 cabinets", "stack safety", "BM_Safety_Q4NStack_6", "flown safety",
                        "BM_Safety_Q4NSpeakerArray_6", "us");
    // Both sides have six cabinets, 5 + 1 against 6, so the ratio shows the cost of mixing and not
    // of a different count.
    reporter.printRatio("Q4NM/Q4NMD stack design, 5 + 1", "mixed", "BM_Design_Q4NMDMixedStack_5_1", "Q4NM 6",
                        "BM_Design_Q4NMStack_6", "us");
    reporter.printRatio("Q4NM/Q4NMD stack safety, 5 + 1", "mixed", "BM_Safety_Q4NMDMixedStack_5_1", "Q4NM 6",
                        "BM_Safety_Q4NMStack_6", "us");
    reporter.printRatio("Q4NC/Q4NCD stack design, 5 + 1", "mixed", "BM_Design_Q4NCDMixedStack_5_1", "Q4NC 6",
                        "BM_Design_Q4NCStack_6", "us");
    reporter.printRatio("Q4NC/Q4NCD stack safety, 5 + 1", "mixed", "BM_Safety_Q4NCDMixedStack_5_1", "Q4NC 6",
                        "BM_Safety_Q4NCStack_6", "us");
    // The label differs from the class name: these are the Q4NBStack rows, set against the Q4N
    // stack and not the flown array.
    reporter.printRatio("Orrowin stack design, 6 cabinets", "Orrowin", "BM_Design_Q4NBStack_6", "Q4N 6",
                        "BM_Design_Q4NStack_6", "us");
    reporter.printRatio("Orrowin stack safety, 6 cabinets", "Orrowin", "BM_Safety_Q4NBStack_6", "Q4N 6",
                        "BM_Safety_Q4NStack_6", "us");
    benchmark::Shutdown();
    return 0;
}
