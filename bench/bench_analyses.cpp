// The SPL presenter's calculation on the sample project: showGraph costs what the normal distribution's
// calculate, showCurrent and the graphs' refresh cost when called directly (the views' reset is all it
// adds); and a cancel pressed in the progress slot returns from showGraph in a small part of the time a
// whole calculation takes.

#include "PresenterBenchMain.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

HostWindow& window()
{
    static HostWindow w(kWidth, kHeight);
    return w;
}

// The system the library built at its load, started with the sample project on a 2 m grid.
bool started()
{
    static const bool ok = [] {
        if (mainScreenView == nullptr || dataProc == nullptr)
            return false;
        mainScreenView->init(&window(), kWidth, kHeight);
        mainScreenView->loadProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
        venue->speakers->select(0);
        venue->splDistributions->setResolution(2.0);
        dataProc->setThreadCount(2);
        return true;
    }();
    return ok;
}

// The progress slot as the host's window with a Cancel pressed at the first report: the moment of
// the press is kept.
bool cancelling = false;
Clock::time_point pressed;
void progress(int)
{
    if (!cancelling || mainScreenView == nullptr)
        return;
    cancelling = false;
    pressed = Clock::now();
    mainScreenView->analysisEntryView.abortAnalysis();
}

void BM_ShowGraph(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    for (auto _ : state)
        mainScreenView->analysisEntryView.splGraphEntryView.showGraph();
}
BENCHMARK(BM_ShowGraph)->Unit(benchmark::kMillisecond);

// The baseline: the model's steps called directly.
void BM_ModelStepsDirectly(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    SplDistributions& spl = *venue->splDistributions;
    for (auto _ : state) {
        spl.normal->calculate();
        spl.normal->showCurrent();
        spl.refreshGraphs();
    }
}
BENCHMARK(BM_ModelStepsDirectly)->Unit(benchmark::kMillisecond);

// From the Cancel in the progress slot to showGraph's return.
void BM_CancelToReturn(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    AnalysisCallBacks& slots = callBacks->analysisCallBacks;
    const ProgressSlot before = slots.progressSlot;
    slots.progressSlot = &progress;
    for (auto _ : state) {
        cancelling = true;
        pressed = Clock::now();
        mainScreenView->analysisEntryView.splGraphEntryView.showGraph();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - pressed).count());
    }
    slots.progressSlot = before;
}
BENCHMARK(BM_CancelToReturn)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return presenterBenchMain(argc, argv, "bench_analyses", [](const RatioReporter& r) {
        r.printRatio("showGraph against the model's steps called directly", "showGraph", "BM_ShowGraph", "direct",
                     "BM_ModelStepsDirectly");
        r.printRatio("a whole calculation against a cancel's return", "whole", "BM_ShowGraph", "cancel",
                     "BM_CancelToReturn");
    });
}
