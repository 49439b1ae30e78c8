// The rigging print-out of a 16-cabinet Q4NC array at 600 dpi (A4: pages of 2266 x 3245 at 285 dpi),
// built whole as the host asks for it (page, border, the five blocks of the column, both rigging
// views rendered and copied), beside drawing the same two rigging views alone on bitmaps of the same
// sizes, made, bound, drawn and deleted as the page does. The ratio is the page's own cost; a headed
// blank page of the same size shows how much of it every page pays before its blocks.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include "VenueRiggingPrnOut.h"

#include <canvas/TBitmap.h>
#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintPage.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Venue.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kCabinets = 16;

struct Scene {
    BenchVenue core{"bench_rigging_print"};
    Q4NCSpeakerArray* array = core.addRequired<Q4NCSpeakerArray>("Q4NCSpeakerArray");
    // The drawing's halves as the page sizes them.
    int half = 0;
    int height = 0;
    int column = 0;

    Scene()
    {
        array->setCabinetsNo(kCabinets);
        array->calculateSaftyLavel();
        setupPageGeometry();
        VenueRiggingPrnOut printOut;
        printOut.drawPages();
        column = printOut.riggingPage.columnWidth();
        half = static_cast<int>(printOut.riggingPage.riggingInfoWdg.getWidth() * 0.5);
        height = printOut.riggingPage.riggingInfoWdg.getHeight();
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_RiggingPrintOut(benchmark::State& state)
{
    scene();
    for (auto _ : state) {
        VenueRiggingPrnOut printOut;
        printOut.drawPages();
        benchmark::DoNotOptimize(printOut.riggingPage.pageBitmap);
    }
}
BENCHMARK(BM_RiggingPrintOut)->Unit(benchmark::kMillisecond);

void BM_RiggingViewsAlone(benchmark::State& state)
{
    Scene& s = scene();
    RiggingViewFactory factory;
    ShapeBase::Context grid, side;
    grid.init();
    side.init();
    const std::string name = s.array->getClassType();
    for (auto _ : state) {
        std::unique_ptr<RiggingGridViewBase> gridView(factory.riggingGridView.create(name));
        std::unique_ptr<RiggingArrayViewBase> sideView(factory.riggingArrayView.create(name));
        gridView->setContext(&grid);
        sideView->setContext(&side);
        for (ShapeBase::Context* c : {&grid, &side}) {
            c->bitmap->SetSize(s.half, s.height);
            c->setFontDpi(pageDpi);
        }
        grid.clear();
        gridView->setBoSpeakerGroup(s.array);
        gridView->draw();
        side.clear();
        sideView->setBoSpeakerGroup(s.array);
        sideView->draw();
        benchmark::DoNotOptimize(side.bitmap);
    }
}
BENCHMARK(BM_RiggingViewsAlone)->Unit(benchmark::kMillisecond);

// What every page costs before its blocks: the white page bitmap of the page size and its border.
class HeadedPage : public PrintPageGeneric {
public:
    void drawPage() override
    {
        PrintPageGeneric::drawPage();
        border.setTexts("Venue: ", venue->projectName, "", "");
        border.draw();
    }
};

void BM_HeadedBlankPage(benchmark::State& state)
{
    scene();
    for (auto _ : state) {
        HeadedPage page;
        page.drawPage();
        benchmark::DoNotOptimize(page.pageBitmap);
    }
}
BENCHMARK(BM_HeadedBlankPage)->Unit(benchmark::kMillisecond);

double noCheck() { return 0.0; }

void printSummary(const RatioReporter& reporter, double)
{
    Scene& s = scene();
    std::printf("\nrigging print-out: %d-cabinet %s, page %d x %d at %d dpi, column %d, views %d x %d each\n",
                s.array->cabinetsSize(), s.array->getClassType().c_str(), pageWidth, pageHeight, pageDpi, s.column,
                s.half, s.height);
    reporter.printRatio("rigging print-out", "the whole page", "BM_RiggingPrintOut", "the two views alone",
                        "BM_RiggingViewsAlone");
    reporter.printRatio("rigging print-out", "the whole page", "BM_RiggingPrintOut", "a headed blank page",
                        "BM_HeadedBlankPage");
}

} // namespace

int main(int argc, char** argv)
{
    return runComparison(argc, argv, noCheck, printSummary);
}
