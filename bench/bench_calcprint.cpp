// The venue page of the calculations print-out of a 3D project with 200 audience areas, on the page
// a 600 dpi A4 printer gives (2266 x 3245 at 285 dpi): the printing context made at the venue's
// rectangle, the scene's textures and lists made anew in it, the sub-views drawn and the picture
// copied onto the page, with the page's other blocks; beside it one frame of the same sub-views
// drawn in the window context at the same size. Beside those, the object-list pages of 200 groups,
// and the area block of an area named by a thousand to 64,000 characters.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include "AudienceAreaPrnWdg.h"
#include "CalculationsPrnOut.h"

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>
#include <hardcopy/PageGeometry.h>
#include <canvas/TBitmap.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Speakers.h>
#include <orbscene/GInterface.h>
#include <orbscene/engine.h>

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int areaCount = 200;
constexpr int groupCount = 200;

// The venue page's layout on that page leaves the venue drawing this wide (the column's width is
// measured once the venue is made).
int venueWidth = 0;
int venueHeight = 0;

class Scene {
public:
    Scene() : core("bench_calcprint", BenchSetup::Arrays, 2266, 3245)
    {
        pageWidth = 2266;
        pageHeight = 3245;
        pageDpi = 285;
        pageInColour = true;
        AudAreas& areas = *venue->audAreas;
        for (int i = 1; i < areaCount; ++i)
            areas.addSimple(5.0 + 0.3 * i, 0.0, 8.0, 0.5);
        areas.select(0);
        VenueSubView** slots[5] = {&VenueMainView::isometricView, &VenueMainView::sideView, &VenueMainView::stageView,
                                   &VenueMainView::topView, &VenueMainView::colorScaleView};
        for (int type = 0; type < 5; ++type) {
            auto* view = new VenueSubView();
            orbscene->renderEngine->visualList.appendUnit(view);
            view->setup();
            view->init(type);
            *slots[type] = view;
        }
        orbscene->systemStoreEntityTree();
        VenuePrnOutP page;
        page.drawPage();
        venueWidth = page.venueWdg.PrintingWdgBase::getWidth();
        venueHeight = page.venueWdg.PrintingWdgBase::getHeight();
        screen = std::make_unique<VenueMainView>();
    }
    ~Scene()
    {
        screen.reset();
        VenueMainView::isometricView = VenueMainView::sideView = VenueMainView::stageView = VenueMainView::topView =
            VenueMainView::colorScaleView = nullptr;
    }

    void addGroups()
    {
        while (venue->speakers->size() < groupCount)
            core.addGroup("Q4NCSpeakerArray");
    }

    BenchVenue core;
    std::unique_ptr<VenueMainView> screen;
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_VenuePage(benchmark::State& state)
{
    scene();
    for (auto _ : state) {
        VenuePrnOutP page;
        page.drawPage();
        benchmark::DoNotOptimize(page.pageBitmap);
    }
}
BENCHMARK(BM_VenuePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the screen's venue view of the venue drawing's size in the window context.
void BM_WindowFrame(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.screen->resizeViews(venueWidth, venueHeight, 0, 0);
        for (int i = 0; i < s.screen->size(); ++i)
            if (VenueSubView* view = s.screen->at(i); view != nullptr && view->visible)
                view->drawFrame();
        glFinish();
    }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The object-list pages of the groups, drawn one after the other as the print-out draws them.
void BM_GroupListPages(benchmark::State& state)
{
    Scene& s = scene();
    s.addGroups();
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (int next = 0; next < groupCount; ++pages) {
            VenueObjListPrnOutP page;
            page.firstObjIndex = next;
            page.drawPage();
            next = page.nextObjIndex;
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GroupListPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The block of the first area named by N characters, bound, measured and drawn on the page as the
// venue page does: its name is cut at the block's frame. Cut a character at a time, the cut cost
// the square of the name's length (64,000 characters took most of a minute).
void BM_AreaBlockWithLongName(benchmark::State& state)
{
    scene();
    AudienceArea* area = venue->audAreas->at(0);
    std::string kept = area->getName();
    std::string name;
    while (name.size() < static_cast<std::size_t>(state.range(0)))
        name += "Left hang, upstage of the truss ";
    name.resize(static_cast<std::size_t>(state.range(0)));
    area->setName(name);
    TBitmap page;
    PrintPageGeneric::preparePageBitmap(page);
    for (auto _ : state) {
        AudienceAreaPrnWdg block;
        block.targetBitmap = &page;
        block.setBoAudArea(area);
        block.measure();
        block.draw();
        benchmark::DoNotOptimize(block.getWidth());
    }
    area->setName(kept);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AreaBlockWithLongName)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\nvenue drawing %d x %d at 285 dpi, %d areas\n", venueWidth, venueHeight, areaCount);
        reporter.printRatio("venue page against one window frame", "venue page", "BM_VenuePage", "window frame",
                            "BM_WindowFrame");
        reporter.printRatio("object-list pages of 200 groups against one window frame", "group pages",
                            "BM_GroupListPages", "window frame", "BM_WindowFrame");
    });
}
