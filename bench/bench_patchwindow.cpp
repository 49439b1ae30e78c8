// The patch window's repaint: the patch diagram view's needsRepaint of an unchanged configuration,
// beside one after a connection change and beside the diagram view's own drawing called directly.
// The view is sized before every drawing (the view frame marks itself dirty on every size it is
// given), so a repaint draws the diagram whether or not the configuration changed; the ratios show
// what the presenter adds to the drawing. Built on the sample project with a user-defined
// configuration (three controllers, six cabinet groups), at the patch print widget's 575 x 365.

#include "PresenterBenchMain.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/PatchConnectionEntryView.h>
#include <entrylogic/PatchDiagramView.h>

#include <glyphdraw/PatchConnViewBase.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <glcontext/HostWindow.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kWidth = 575;
constexpr int kHeight = 365;

HostWindow& window()
{
    static HostWindow w(640, 480);
    return w;
}

// The system the library built at its load, started with the sample project; its configuration's
// diagram drawn once at the window's size.
PatchDiagramView* diagramView()
{
    static PatchDiagramView* view = []() -> PatchDiagramView* {
        if (mainScreenView == nullptr)
            return nullptr;
        try {
            mainScreenView->init(&window(), 640, 480);
            mainScreenView->loadProject(std::string(PLENARO_EXAMPLES_DIR) + "/q4nd-mixed-user-patch.prj");
            PatchDiagramView* v = mainScreenView->patchDiagramView;
            v->resized(kWidth, kHeight);
            v->needsRepaint();
            return v->currentView != nullptr ? v : nullptr;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_patchwindow: %s\n", e.what());
            return nullptr;
        }
    }();
    return view;
}

void BM_RepaintUnchanged(benchmark::State& state)
{
    PatchDiagramView* view = diagramView();
    if (view == nullptr) {
        state.SkipWithError("the presenter library built no patch window");
        return;
    }
    for (auto _ : state)
        view->needsRepaint();
}
BENCHMARK(BM_RepaintUnchanged)->Unit(benchmark::kMillisecond);

// Channel 1 or 2 of the first controller feeds the low section of group 0 in turn, as a user
// patching the table does, and the window repaints.
void BM_RepaintAfterConnectionChange(benchmark::State& state)
{
    PatchDiagramView* view = diagramView();
    if (view == nullptr) {
        state.SkipWithError("the presenter library built no patch window");
        return;
    }
    PatchConnectionEntryView patchTable;
    int channel = 0;
    for (auto _ : state) {
        channel = 1 - channel;
        patchTable.setConnection(channel, 0, 0);
        view->needsRepaint();
    }
    patchTable.setConnection(0, 0, 0);
}
BENCHMARK(BM_RepaintAfterConnectionChange)->Unit(benchmark::kMillisecond);

// The baseline: the diagram view drawing itself, asked directly with the view marked dirty.
void BM_ViewDrawnDirectly(benchmark::State& state)
{
    PatchDiagramView* view = diagramView();
    if (view == nullptr) {
        state.SkipWithError("the presenter library built no patch window");
        return;
    }
    PatchConnViewBase* diagram = view->currentView;
    for (auto _ : state) {
        diagram->dirty = true;
        diagram->draw();
    }
}
BENCHMARK(BM_ViewDrawnDirectly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return presenterBenchMain(argc, argv, "bench_patchwindow", [](const RatioReporter& r) {
        r.printRatio("repaint of an unchanged configuration against the view's own drawing", "repaint",
                     "BM_RepaintUnchanged", "draw", "BM_ViewDrawnDirectly");
        r.printRatio("repaint after a connection change against the view's own drawing", "repaint",
                     "BM_RepaintAfterConnectionChange", "draw", "BM_ViewDrawnDirectly");
        r.printRatio("repaint of an unchanged configuration against one after a change", "unchanged",
                     "BM_RepaintUnchanged", "changed", "BM_RepaintAfterConnectionChange");
    });
}
