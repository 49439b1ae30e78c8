// The rigging window's repaint: RiggingInfoView::needsRepaint (the views of the selected group's class
// found, both bitmaps sized, cleared and drawn; no view or bitmap made) against the same two views
// bound and drawn straight into their contexts, in the same run. On the sample project's Q4NC array,
// bitmaps of 400 x 400.

#include "PresenterBenchMain.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/RiggingInfoView.h>

#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <glcontext/HostWindow.h>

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

bool started()
{
    static const bool ok = [] {
        if (mainScreenView == nullptr)
            return false;
        mainScreenView->init(&window(), kWidth, kHeight);
        mainScreenView->loadProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj");
        if (venue->speakers->selected == nullptr)
            venue->speakers->select(0);
        mainScreenView->riggingInfoView->resized(800, 400);
        return mainScreenView->riggingInfoView->currentGridView != nullptr;
    }();
    return ok;
}

void BM_NeedsRepaint(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("no rigging picture of the sample project");
        return;
    }
    RiggingInfoView& view = *mainScreenView->riggingInfoView;
    for (auto _ : state)
        view.needsRepaint();
}
BENCHMARK(BM_NeedsRepaint)->Unit(benchmark::kMillisecond);

// The baseline: the two views of the class, bound and drawn on their cleared contexts.
void BM_ViewsDrawnStraight(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("no rigging picture of the sample project");
        return;
    }
    RiggingInfoView& view = *mainScreenView->riggingInfoView;
    SpeakerGroup* group = venue->speakers->selected;
    RiggingGridViewBase& grid = *view.currentGridView;
    RiggingArrayViewBase& side = *view.currentSideView;
    for (auto _ : state) {
        view.gridContext.clear();
        grid.setBoSpeakerGroup(group);
        grid.draw();
        view.sideContext.clear();
        side.setBoSpeakerGroup(group);
        side.draw();
    }
}
BENCHMARK(BM_ViewsDrawnStraight)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return presenterBenchMain(argc, argv, "bench_rigging_view", [](const RatioReporter& r) {
        r.printRatio("rigging repaint against the two views drawn straight", "needsRepaint", "BM_NeedsRepaint",
                     "straight", "BM_ViewsDrawnStraight");
    });
}
