// A 3-page A4 print job at 600 dpi without pauses, the whole way (spool files, printing thread,
// PDF), beside cairo writing the same three page images straight into a PDF at the same place.

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "StraightPdf.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>
#include <prefstore/Settings.h>
#include <printer/PrintJobs.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A drawn page: white, a frame and three colour patches, as the test print-out has.
class BenchPage : public PrintPageGeneric {
public:
    void drawPage() override
    {
        PrintPageGeneric::drawPage();
        TCanvas* canvas = pageBitmap->Canvas;
        const TColor patches[] = {clRed, clLime, clBlue};
        const int side = pageWidth / 6;
        for (int i = 0; i < 3; ++i) {
            canvas->Brush->Color = patches[i];
            canvas->FillRect(TRect(side * (1 + 2 * i), pageHeight / 2, side * (2 + 2 * i), pageHeight / 2 + side));
        }
        border.draw();
    }
};

class BenchPrnOut : public PrintContextGeneric {
public:
    BenchPrnOut()
    {
        for (int i = 0; i < 3; ++i) {
            owned.push_back(std::make_unique<BenchPage>());
            pages.push_back(owned.back().get());
        }
    }

    std::vector<std::unique_ptr<BenchPage>> owned;
};

// The settings store on a private folder, set up for A4 at 600 dpi in colour.
struct Scene {
    BenchFolder folder{"bench-print"};
    std::unique_ptr<Settings> store;
    std::unique_ptr<BenchPrnOut> printOut;
    std::string output;

    Scene()
    {
        fs::create_directories(folder / "data");
        store = std::make_unique<Settings>(true, folder / "config", folder / "data");
        settings = store.get();
        PrinterSettings setUp;
        output = (folder / "job.pdf").string();
        setUp.outputFile = output;
        store->setPrinter(setUp);
        setupPageGeometry();
        printOut = std::make_unique<BenchPrnOut>();
        printOut->drawPages();
    }
    ~Scene()
    {
        waitForPrintJobs();
        printOut.reset();
        settings = nullptr;
        store.reset();
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_PrintJob(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.printOut->print();
        const std::vector<PrintJobOutcome> ended = waitForPrintJobs();
        if (ended.size() != 1 || !ended[0].succeeded())
            state.SkipWithError("the print job failed");
    }
}
BENCHMARK(BM_PrintJob)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same images into the same rectangles of an A4 PDF: the page at 600 dpi is 4960 x 7016 with
// 100 unprintable, the image 4522 x 6475 at 219, 270.
void BM_CairoStraight(benchmark::State& state)
{
    Scene& s = scene();
    std::vector<cairo_surface_t*> images;
    for (PrintPageInterface* page : s.printOut->pages) {
        TBitmap& b = *page->pageBitmap;
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.Width(), b.Height());
        unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < b.Height(); ++y) {
            const auto* row = static_cast<const unsigned char*>(b.ScanLine(y));
            auto* to = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < b.Width(); ++x)
                to[x] = (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
        }
        cairo_surface_mark_dirty(image);
        images.push_back(image);
    }
    const std::string file = (s.folder / "straight.pdf").string();
    // A4 in points; the rectangle in device pixels at 600 dpi.
    const double points = 72.0 / 600;
    const SheetPlace place{595.2756, 841.8898, 219 * points, 270 * points, 4522 * points, 6475 * points};
    for (auto _ : state)
        if (!writeStraightPdf(file, images, place))
            state.SkipWithError("cairo failed");
    for (cairo_surface_t* image : images)
        cairo_surface_destroy(image);
}
BENCHMARK(BM_CairoStraight)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("\n3-page A4 print job at 600 dpi", "spool, thread, PDF", "BM_PrintJob", "cairo straight",
                            "BM_CairoStraight");
    });
}
