// The calculations print-out of examples/all-groups.prj at 600 dpi as `plenaro-host print --document
// calculations --dpi 600 --out OUT.pdf` makes it, in one process with the project open as the host
// opens it: the pages drawn, spooled, printed by the printing thread into the PDF, waited for. Beside
// it cairo alone writes the same three page images (the pages of --preview) into a PDF, each into the
// rectangle the print job gives it. Prints the ratio.

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "StraightPdf.h"

#include "shared/ConsoleCallBacks.h"
#include "shared/HostSettings.h"
#include "shared/HostSystem.h"
#include "shared/PrintDocuments.h"
#include "shared/ScreenVenueView.h"

#include <hardcopy/Prnutils.h>
#include <modelcore/Venue.h>
#include <printer/PrintJobs.h>
#include <printer/TPrinter.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kProject = std::string(PLENARO_EXAMPLES_DIR) + "/all-groups.prj";

// The print command's words for the project.
std::vector<std::string> printWords(const std::string& where, const std::string& to)
{
    return {"print", kProject, "--document", "calculations", "--dpi", "600", where, to};
}

// The host as `print` builds it, on a settings folder of the run's own, with the project open.
struct Scene {
    BenchFolder folder{"bench-printout"};
    std::optional<HostSettings> hostSettings;
    std::optional<ConsoleRelay> relay;
    std::unique_ptr<HostSystem> system;
    std::unique_ptr<ScreenVenueView> screen;
    PrintRequest toPdf;
    std::string straightPdf;
    // The preview's page images and where the print job puts them, in PDF points.
    std::vector<cairo_surface_t*> pages;
    SheetPlace place{};

    Scene()
    {
        hostSettings.emplace(HostPaths{folder / "config", {}});
        relay.emplace(Answer::ok);
        system = std::make_unique<HostSystem>(screenWindowWidth, screenWindowHeight);
        screen = std::make_unique<ScreenVenueView>(screenWindowWidth, screenWindowHeight);
        system->openProject(kProject);
        ScreenVenueView::setViewsArrangement(ScreenVenueView::arrangementOnOpening(*venue));

        toPdf = parsePrintArgs(printWords("--out", (folder / "printout.pdf").string()));
        straightPdf = (folder / "straight.pdf").string();
        const PrintRequest preview = parsePrintArgs(printWords("--preview", (folder / "preview").string()));
        std::ostringstream out, err;
        if (printOpenProject(preview, out, err) != 0)
            throw std::runtime_error("the preview failed: " + err.str());
        for (int i = 1; fs::exists(folder / "preview" / ("page-" + std::to_string(i) + ".png")); ++i)
            pages.push_back(cairo_image_surface_create_from_png(
                (folder / "preview" / ("page-" + std::to_string(i) + ".png")).c_str()));

        // The rectangle of the printing thread: 95 % of the usable area, from the printable corner.
        TPrinter printer(preview.options.setUp, straightPdf);
        PrinterPageMetrics metrics{};
        getPrinterPageMetrics(printer.Canvas->Handle(), &metrics);
        const PageImageRect rect = pageImageRect(metrics);
        const DeviceCaps caps = printer.Caps();
        const double scale = 72.0 / caps.logPixelsX;
        const PaperPoints sheet = paperPoints(preview.options.setUp.paper);
        place = {sheet.width,
                 sheet.height,
                 (caps.physicalOffsetX + rect.left) * scale,
                 (caps.physicalOffsetY + rect.top) * scale,
                 rect.width * scale,
                 rect.height * scale};
    }
    ~Scene()
    {
        waitForPrintJobs();
        for (cairo_surface_t* page : pages)
            cairo_surface_destroy(page);
        screen.reset();
        system.reset();
        relay.reset();
        hostSettings.reset();
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_HostPrintOut(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        std::ostringstream out, err;
        if (printOpenProject(s.toPdf, out, err) != 0) {
            state.SkipWithError("the print-out failed");
            return;
        }
    }
    state.counters["pages"] = static_cast<double>(s.pages.size());
}
BENCHMARK(BM_HostPrintOut)->Unit(benchmark::kMillisecond)->UseRealTime();

// The preview's pages, each scaled into the print job's rectangle of its own sheet.
void BM_CairoPages(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
        if (!writeStraightPdf(s.straightPdf, s.pages, s.place))
            state.SkipWithError("cairo failed");
}
BENCHMARK(BM_CairoPages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\n%zu pages of %s at 600 dpi\n", scene().pages.size(), kProject.c_str());
        reporter.printRatio("calculations print-out against cairo alone", "print-out", "BM_HostPrintOut", "cairo alone",
                            "BM_CairoPages");
    });
}
