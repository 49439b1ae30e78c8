// The venue view's repaint debounce: a timer tick after a burst of 1000 update requests costs what a
// tick after one request costs (one drawing of the visible sub-views and one swap), and a tick adds
// little to drawing the sub-views and swapping directly. Built on the sample project in four views.

#include "RatioReporter.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

HostWindow& window()
{
    static HostWindow w(kWidth, kHeight);
    return w;
}

// The system the library built at its load, started on the window with the sample project.
bool started()
{
    static const bool ok = [] {
        if (mainScreenView == nullptr)
            return false;
        mainScreenView->init(&window(), kWidth, kHeight);
        mainScreenView->loadProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
        mainScreenView->venueView->show4Wiews();
        mainScreenView->paintInterval();
        return true;
    }();
    return ok;
}

void requests(int n)
{
    for (int i = 0; i < n; ++i)
        callBacks->venueViewCallBacks.setNeedUpdate();
}

void BM_TickAfterThousandRequests(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    for (auto _ : state) {
        requests(1000);
        mainScreenView->paintInterval();
    }
}
BENCHMARK(BM_TickAfterThousandRequests)->Unit(benchmark::kMillisecond);

void BM_TickAfterOneRequest(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    for (auto _ : state) {
        requests(1);
        mainScreenView->paintInterval();
    }
}
BENCHMARK(BM_TickAfterOneRequest)->Unit(benchmark::kMillisecond);

// The baseline: the visible sub-views drawn and the frame swapped without the venue view.
void BM_SubViewsDrawnDirectly(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    VenueView& view = *mainScreenView->venueView;
    for (auto _ : state) {
        for (int i = 0; i < view.size(); ++i) {
            VenueSubView* sub = view.at(i);
            if (sub == nullptr || !sub->visible)
                continue;
            sub->resolution = 96;
            sub->drawFrame();
        }
        orbscene->systemSwapBuffers();
    }
}
BENCHMARK(BM_SubViewsDrawnDirectly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The library builds the system when the program loads, with the settings of PLENARO_CONFIG_DIR:
    // without one the program starts again with a folder of its own, never the user's.
    if (::getenv("PLENARO_CONFIG_DIR") == nullptr) {
        const std::string folder =
            (std::filesystem::temp_directory_path() / ("bench-presenter-" + std::to_string(::getpid()))).string();
        ::setenv("PLENARO_CONFIG_DIR", folder.c_str(), 1);
        ::setenv("PLENARO_BENCH_OWN_CONFIG", "1", 1);
        ::execv("/proc/self/exe", argv);
        std::perror("bench_presenter: cannot start again");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("tick after 1000 requests against after one", "1000 requests", "BM_TickAfterThousandRequests",
                        "one request", "BM_TickAfterOneRequest");
    reporter.printRatio("tick after one request against drawing directly", "tick", "BM_TickAfterOneRequest",
                        "direct", "BM_SubViewsDrawnDirectly");
    benchmark::Shutdown();
    MainScreenView::destroyScreenViews();
    if (::getenv("PLENARO_BENCH_OWN_CONFIG") != nullptr) {
        std::error_code ec;
        std::filesystem::remove_all(::getenv("PLENARO_CONFIG_DIR"), ec);
    }
    return 0;
}
