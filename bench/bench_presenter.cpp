// The venue view's repaint debounce: a timer tick after a burst of 1000 update requests costs what a
// tick after one request costs (one drawing of the visible sub-views and one swap), and a tick adds
// little to drawing the sub-views and swapping directly. Built on the sample project in four views.

#include "PresenterBenchMain.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>

#include <benchmark/benchmark.h>

#include <string>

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
    return presenterBenchMain(argc, argv, "bench_presenter", [](const RatioReporter& r) {
        r.printRatio("tick after 1000 requests against after one", "1000 requests", "BM_TickAfterThousandRequests",
                     "one request", "BM_TickAfterOneRequest");
        r.printRatio("tick after one request against drawing directly", "tick", "BM_TickAfterOneRequest",
                     "direct", "BM_SubViewsDrawnDirectly");
    });
}
