#include "support/HostScene.h"

#include "shared/HostSystem.h"
#include "commands/PrintCommand.h"
#include "commands/PrintTestCommand.h"
#include "commands/PrinterCommand.h"
#include "reports/ReportText.h"
#include "shared/SplPictures.h"
#include "support/WritingTo.h"

#include <PdfTools.h>

#include <hardcopy/PageGeometry.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>
#include <orbscene/Texture.h>
#include <prefstore/Settings.h>
#include <printer/TPrinter.h>

#include <canvas/CanvasLog.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Png readPng(const std::string& file)
{
    Png png;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        png.width = cairo_image_surface_get_width(s);
        png.height = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x)
                png.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFFu);
    }
    cairo_surface_destroy(s);
    return png;
}

struct Result {
    int status;
    std::string out;
    std::string err;
};

class PrintCommands : public HostScene {
protected:
    PrintCommands() : HostScene("plenaro-print-") {}

    // The command read and run as the host runs it: a wrong command line is status 2, said on err.
    template <class Parse, class Run>
    static Result command(const char* name, const std::vector<std::string>& options, Parse parse, Run run)
    {
        std::vector<std::string> args{name};
        args.insert(args.end(), options.begin(), options.end());
        std::ostringstream out, err;
        try {
            const auto request = parse(args);
            const int status = run(request, writingTo(out, err));
            return {status, out.str(), err.str()};
        } catch (const CommandLineError& e) {
            return {2, out.str(), e.what()};
        }
    }
    Result printer(const std::vector<std::string>& options)
    {
        return command("printer", options, parsePrinterArgs, runPrinter);
    }
    Result printTest(const std::vector<std::string>& options)
    {
        return command("print-test", options, parsePrintTestArgs, runPrintTest);
    }
};

void expectContains(const std::string& text, const std::vector<std::string>& parts)
{
    for (const std::string& part : parts)
        EXPECT_NE(text.find(part), std::string::npos) << "missing \"" << part << "\" in\n" << text;
}

// The user checks what the printer reports before printing; the options, however spelt, must reach the
// caps, the device mode and the page geometry alike.
TEST_F(PrintCommands, PrinterShowsCapsDeviceModeAndPageGeometryOfTheOptions)
{
    struct Row {
        const char* name;
        std::vector<std::string> options;
        std::vector<std::string> shown;
    };
    const std::vector<Row> rows = {
        {"stored defaults", {},
         {"set-up: A4, portrait, 1 copy, 600 dpi, colour\n", "  HORZRES: 4760\n  VERTRES: 6816\n",
          "  NUMCOLORS: 16777216\n  PHYSICALWIDTH: 4960\n  PHYSICALHEIGHT: 7016\n  PHYSICALOFFSETX: 100\n",
          "device mode (156 bytes):\n  dmDeviceName: Plenaro PDF printer\n", "  dmFields: 0x00002d03\n",
          "  dmPaperSize: 9 (A4)\n", "pageWidth: 2266\n  pageHeight: 3245\n  pageDpi: 285\n  pageInColour: yes\n",
          "output file: " + (dir / "config" / "work" / "Plenaro print job.pdf").string() + "\n"}},
        {"letter landscape grey at 300 dpi, 3 copies",
         {"--paper", "Letter", "--landscape", "--dpi", "300", "--grey", "--copies", "3"},
         {"set-up: Letter, landscape, 3 copies, 300 dpi, grey\n", "  HORZRES: 3200\n  VERTRES: 2450\n",
          "  NUMCOLORS: 2\n", "  dmOrientation: 2 (landscape)\n  dmPaperSize: 1 (Letter)\n  dmCopies: 3\n",
          "  dmPrintQuality: 300\n  dmYResolution: 300\n  dmColor: 1 (grey)\n",
          "pageWidth: 1451\n  pageHeight: 1111\n  pageDpi: 136\n  pageInColour: no\n"}},
        {"A3 at 1200 dpi", {"--paper", "a3", "--dpi", "1200"},
         {"  HORZRES: 13632\n  VERTRES: 19442\n", "  dmPaperSize: 8 (A3)\n", "pageWidth: 3245\n  pageHeight: 4629\n"}},
        {"values after '=', grey spelt --gray",
         {"--paper=Letter", "--landscape", "--dpi=300", "--gray", "--copies=3"},
         {"set-up: Letter, landscape, 3 copies, 300 dpi, grey\n"}},
        {"colour spelt --color", {"--grey", "--color"}, {"set-up: A4, portrait, 1 copy, 600 dpi, colour\n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = printer(row.options);
        EXPECT_EQ(r.status, 0) << r.err;
        expectContains(r.out, row.shown);
    }
}

// Scripts read the JSON form; its keys are the device's own names.
TEST_F(PrintCommands, PrinterJsonHoldsTheSameNumbers)
{
    const Result r = printer({"--json", "--paper", "A5"});
    EXPECT_EQ(r.status, 0) << r.err;
    expectContains(r.out, {"\"paper\": \"A5\"", "\"deviceCaps\": {\"HORZRES\": 3296, \"VERTRES\": 4760",
                           "\"devMode\": {\"dmDeviceName\": \"Plenaro PDF printer\", \"dmSpecVersion\": 1025, "
                           "\"dmSize\": 156",
                           "\"dmPaperSize\": 11",
                           "\"pageGeometry\": {\"pageWidth\": 1569, \"pageHeight\": 2266, \"pageDpi\": 285, "
                           "\"pageInColour\": true}"});
}

// The options hold for this command only: neither the saved set-up nor the one in memory, which a
// later command of the same process reads, may change behind them.
TEST_F(PrintCommands, OptionsDoNotChangeTheStoredSetUp)
{
    PrinterSettings mine;
    mine.copies = 4;
    settings->setPrinter(mine);
    ASSERT_EQ(printer({"--paper", "Legal", "--grey"}).status, 0);
    EXPECT_EQ(settings->printer(), mine);
    ASSERT_EQ(printTest({"--preview", (dir / "p").string(), "--dpi", "150", "--landscape"}).status, 0);
    EXPECT_EQ(settings->printer(), mine);
    EXPECT_EQ(Settings(false, dir / "config", PLENARO_TEST_DATA_DIR).printer(), PrinterSettings());
}

// A value outside what an option takes is a wrong command line (exit 2) whose message names the
// setting; nothing is drawn or written.
TEST_F(PrintCommands, BadOptionValuesExitTwoNamingTheSetting)
{
    struct Row {
        const char* name;
        std::vector<std::string> options;
        const char* said;
    };
    const std::vector<Row> rows = {
        {"unknown paper", {"--paper", "B5"}, "The printer's paper must be A3, A4, A5, Letter or Legal, not \"B5\""},
        {"no copies", {"--copies", "0"}, "The printer's copies must be a whole number from 1 to 99"},
        {"copies not a number", {"--copies", "two"}, "The printer's copies"},
        {"resolution too high", {"--dpi", "2400"}, "The printer's resolution must be a whole number of dpi from 150"},
        {"value missing", {"--dpi"}, "--dpi needs a value"},
        {"unknown option", {"--duplex"}, "does not take \"--duplex\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result p = printer(row.options);
        EXPECT_EQ(p.status, 2);
        EXPECT_EQ(p.out, "");
        EXPECT_NE(p.err.find(row.said), std::string::npos) << p.err;
        std::vector<std::string> testOptions{"--preview", (dir / "never").string()};
        testOptions.insert(testOptions.end(), row.options.begin(), row.options.end());
        const Result t = printTest(testOptions);
        EXPECT_EQ(t.status, 2);
        EXPECT_NE(t.err.find(row.said), std::string::npos) << t.err;
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> testOnly = {
        {{"--pages", "3"}, "print-test needs --out FILE or --preview DIR"},
        {{"--out"}, "--out needs a file"},
        {{"--preview"}, "--preview needs a folder"},
        {{"--preview", "out", "--pages", "0"}, "--pages takes a whole number from 1 to 20, not \"0\""},
        {{"--preview", "out", "--pages", "21"}, "--pages takes a whole number from 1 to 20"},
        {{"--preview", "out", "one.prj", "two.prj"}, "does not take \"two.prj\""},
    };
    for (const auto& [options, said] : testOnly) {
        SCOPED_TRACE(said);
        const Result t = printTest(options);
        EXPECT_EQ(t.status, 2);
        EXPECT_NE(t.err.find(said), std::string::npos) << t.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "never"));
}

// The printer test must give framed pages of the size the printer options make, in colour or
// grey, with the three patches in the middle, one file per page.
TEST_F(PrintCommands, PrintTestWritesFramedPagesOfThePrintersSize)
{
    struct Row {
        const char* name;
        std::vector<std::string> options;
        int pages, width, height;
        std::uint32_t red, green, blue;  // as the PNG holds them
    };
    const std::vector<Row> rows = {
        {"A4 default, one page", {}, 1, 2266, 3245, 0xFF0000, 0x00FF00, 0x0000FF},
        {"A5 landscape at 300 dpi, three pages", {"--pages", "3", "--paper", "A5", "--landscape", "--dpi", "300"},
         3, 1079, 747, 0xFF0000, 0x00FF00, 0x0000FF},
        {"grey letter", {"--pages", "2", "--paper", "Letter", "--grey", "--dpi", "150"}, 2, 555, 725, 0x7F7F7F,
         0xDCDCDC, 0x4C4C4C},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path out = dir / "preview";
        std::filesystem::remove_all(out);
        std::vector<std::string> options{"--preview", out.string()};
        options.insert(options.end(), row.options.begin(), row.options.end());
        const Result r = printTest(options);
        ASSERT_EQ(r.status, 0) << r.err;
        expectContains(r.out, {"venue: Unnamed\n", "pages: " + std::to_string(row.pages) + " of "
                                                       + std::to_string(row.width) + " x " + std::to_string(row.height)});
        for (int i = 1; i <= row.pages; ++i) {
            SCOPED_TRACE(i);
            const Png png = readPng((out / ("page-" + std::to_string(i) + ".png")).string());
            ASSERT_EQ(png.width, row.width);
            ASSERT_EQ(png.height, row.height);
            // The frame: left edge, the right one at width - 2, the bottom one at height - 2.
            const int midY = row.height / 2;
            EXPECT_EQ(png.at(0, midY), 0u);
            EXPECT_EQ(png.at(row.width - 2, midY), 0u);
            EXPECT_EQ(png.at(row.width - 1, midY), 0xFFFFFFu);
            EXPECT_EQ(png.at(row.width / 2, row.height - 2), 0u);
            // The patches side by side across the middle, the centre one under the page's centre.
            const int side = std::min(row.width / 6, row.height / 3);
            const int step = side + side / 4;
            const int centreX = row.width / 2;
            int y = -1;
            for (int probe = row.height / 8; probe < row.height && y < 0; ++probe)
                if (png.at(centreX, probe) == row.green)
                    y = probe + side / 2;
            ASSERT_GT(y, 0) << "no middle patch";
            EXPECT_EQ(png.at(centreX - step, y), row.red);
            EXPECT_EQ(png.at(centreX, y), row.green);
            EXPECT_EQ(png.at(centreX + step, y), row.blue);
        }
        EXPECT_FALSE(std::filesystem::exists(out / ("page-" + std::to_string(row.pages + 1) + ".png")));
    }
}

// With a project the pages are headed with its name, as every print-out's are.
TEST_F(PrintCommands, PrintTestHeadsThePagesWithTheProjectsName)
{
    const Result r = printTest({std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj", "--preview",
                                (dir / "named").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    expectContains(r.out, {"venue: q4nc-array\n"});
    const Result unnamed = printTest({"--preview", (dir / "unnamed").string()});
    ASSERT_EQ(unnamed.status, 0);
    const Png named = readPng((dir / "named" / "page-1.png").string());
    const Png plain = readPng((dir / "unnamed" / "page-1.png").string());
    ASSERT_EQ(named.width, plain.width);
    EXPECT_NE(named.pixels, plain.pixels);
}

// print-test --out goes the whole way of a print job (spool files, printing thread, PDF) and
// waits for it: the PDF must hold pages x copies pages of the set-up's paper and orientation,
// each the page image at its own size and at the resolution the options give, and a grey job no
// colour. A job that fails is exit 1 with its message, the old file kept.
TEST_F(PrintCommands, PrintTestOutPrintsThePdfOfTheOptions)
{
    struct Row {
        const char* name;
        std::vector<std::string> options;
        int pages;
        double width, height;      // points
        int imageWidth, imageHeight;
        int dpi, rectWidth;        // device pixels the image spans across
        bool grey;
    };
    const std::vector<Row> rows = {
        {"A5 landscape at 300 dpi, two pages", {"--pages", "2", "--paper", "A5", "--landscape", "--dpi", "300"},
         2, 595.276, 419.528, 1079, 747, 300, 2261, false},
        {"grey letter, three pages, two copies",
         {"--pages", "3", "--copies", "2", "--paper", "Letter", "--grey", "--dpi", "150"}, 6, 612, 792, 555, 725,
         150, 1163, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string pdf = (dir / "job.pdf").string();
        std::vector<std::string> options{"--out", pdf};
        options.insert(options.end(), row.options.begin(), row.options.end());
        const Result r = printTest(options);
        ASSERT_EQ(r.status, 0) << r.err;
        expectContains(r.out, {"printed: " + pdf + " (" + std::to_string(row.pages) + " pages: "});
        const pdftools::Info info = pdftools::info(pdf);
        EXPECT_EQ(info.pages, row.pages);
        EXPECT_EQ(info.title, "Plenaro print job");
        for (const pdftools::PageSize& size : info.sizes) {
            EXPECT_NEAR(size.width, row.width, 0.01);
            EXPECT_NEAR(size.height, row.height, 0.01);
        }
        const std::vector<pdftools::Image> images = pdftools::images(pdf);
        ASSERT_EQ(images.size(), static_cast<std::size_t>(row.pages));
        for (const pdftools::Image& image : images) {
            EXPECT_EQ(image.width, row.imageWidth);
            EXPECT_EQ(image.height, row.imageHeight);
            EXPECT_NEAR(image.xPpi, double(row.imageWidth) * row.dpi / row.rectWidth, 1.0);
        }
        if (row.grey) {
            const pdftools::Raster page = pdftools::render(pdf, 1, 30, (dir / "render").string());
            for (std::uint32_t p : page.pixels)
                ASSERT_TRUE(pdftools::isGrey(p)) << std::hex << p;
        }
        EXPECT_TRUE(std::filesystem::is_empty(dir / "config" / "work" / "TmpDir"));
    }

    const std::string blocked = (dir / "no-folder" / "job.pdf").string();
    const Result failed = printTest({"--out", blocked, "--json"});
    EXPECT_EQ(failed.status, 1);
    expectContains(failed.err, {"The print job could not be written to \"" + blocked + "\": "});
    expectContains(failed.out, {"\"job\": {\"outputFile\": " + report::jsonString(blocked), "\"written\": false"});
    EXPECT_FALSE(std::filesystem::exists(blocked));
}

// A spot response calculated and saved with the project is printed as the file holds it: the
// response page second, for a 2D and a 3D sample (which adds its object-list page); the print itself
// calculates nothing.
TEST_F(PrintCommands, CalculationsReportPrintsTheSavedResponseSecond)
{
    struct Row {
        const char* sample;
        int pages;
    };
    for (const Row& row : {Row{"q4nb-array.prj", 2}, Row{"q4nc-array.prj", 3}}) {
        SCOPED_TRACE(row.sample);
        const std::string saved = (dir / (std::string("sfr-") + row.sample)).string();
        {
            HostSystem calculating(HostSystem::Options{.engine = true, .observer = {}});
            calculating.openProject(std::string(PLENARO_EXAMPLES_DIR) + "/" + row.sample);
            SpotFreqResponse& sfr = *venue->spotFreqResponse;
            ASSERT_FALSE(sfr.hasData());
            sfr.refreshSpkArraysIndexList();
            sfr.setDefaultAnalysisPoints();
            sfr.drawGraph();
            ASSERT_TRUE(sfr.hasData());
            calculating.saveProject(saved);
        }
        const std::filesystem::path preview = dir / (std::string("preview-") + row.sample);
        std::ostringstream out, err;
        ASSERT_EQ(runPrint(parsePrintArgs({"print", saved, "--document", "calculations", "--preview", preview.string(), "--json"}),
                          writingTo(out, err)),
                  0)
            << err.str();
        expectContains(out.str(), {"\"frequencyResponse\": true", "\"pages\": " + std::to_string(row.pages) + ","});
        // The response page holds the graph: far from white below its header.
        const Png page = readPng((preview / "page-2.png").string());
        ASSERT_GT(page.width, 0);
        int dark = 0;
        for (std::uint32_t p : page.pixels)
            dark += (p & 0xFF) < 128 ? 1 : 0;
        EXPECT_GT(dark, page.width * 4);
    }
}

// The sample with an SPL result calculated and saved with it, as a user keeps one: in 3D its areas'
// textures, on the colour scale fitted to the levels as `spl` fits it; in 2D the graph's curves.
// Returns the file and the colours (0xRRGGBB) of the first area's texture, none in 2D.
std::pair<std::string, std::set<std::uint32_t>> savedWithSplResult(const std::filesystem::path& dir,
                                                                   const std::string& sample)
{
    const std::string saved = (dir / ("spl-" + sample)).string();
    HostSystem calculating(HostSystem::Options{.engine = true, .observer = {}});
    calculating.openProject(std::string(PLENARO_EXAMPLES_DIR) + "/" + sample);
    SplDistributions& spl = *venue->splDistributions;
    NormalSplDist& normal = *spl.normal;
    normal.keepResults = true;
    normal.calculate();
    if (splhost::fitScaleToLevels(normal.lastLevels))
        normal.recolour();
    spl.showNormalGraph();
    std::set<std::uint32_t> colours;
    const AudienceArea::SPLGraphTexture& result = venue->audAreas->at(0)->currentSPL.at(0);
    int w = 0, h = 0;
    char* texels = nullptr;
    if (!venue->is2D && result.isSet() && result.texture->getTextureDataParms(&w, &h, &texels) == 0)
        for (int i = 0; i < w * h; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(texels) + 4 * i;
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    calculating.saveProject(saved);
    return {saved, colours};
}

// The venue page of a project printed by the host showed a rectangle of black: nothing had drawn
// the venue views it copies. It must show the venue as the screen does, the saved result with it:
// in 3D the colours of the area's texture, in 2D and 3D the colour-scale strip of the result.
TEST_F(PrintCommands, CalculationsVenuePageShowsTheSavedResult)
{
    struct Row {
        const char* sample;
        bool threeD;
    };
    for (const Row& row : {Row{"q4nb-array.prj", false}, Row{"q4nc-array.prj", true}}) {
        SCOPED_TRACE(row.sample);
        const auto [saved, textureColours] = savedWithSplResult(dir, row.sample);
        ASSERT_EQ(textureColours.empty(), !row.threeD);
        const std::filesystem::path preview = dir / (std::string("venue-") + row.sample);
        std::ostringstream out, err;
        ASSERT_EQ(runPrint(parsePrintArgs({"print", saved, "--document", "calculations", "--preview", preview.string()}),
                          writingTo(out, err)),
                  0)
            << err.str();
        const Png page = readPng((preview / "page-1.png").string());
        ASSERT_GT(page.width, 0);
        std::size_t black = 0;
        std::set<std::uint32_t> shown;
        for (std::uint32_t p : page.pixels) {
            black += p == 0;
            shown.insert(p);
        }
        // Texts, frames and the array's lines are black: a few per cent of the page at most.
        EXPECT_LT(black, page.pixels.size() / 30) << "of " << page.pixels.size();
        std::size_t onPage = 0;
        for (std::uint32_t c : textureColours)
            onPage += shown.count(c);
        EXPECT_GE(onPage, textureColours.size() / 4) << "of the texture's " << textureColours.size() << " colours";
        // The strip's bar runs down the venue's left edge (5 to 25 pixels at 96 dpi): one colour a row.
        std::set<std::uint32_t> bar;
        const int x = 15 * pageDpi / 96;
        for (int y = 0; y < page.height; ++y)
            bar.insert(page.at(x, y));
        EXPECT_GT(bar.size(), 100u);
    }
}

// The rigging page of every group of the sample of all nineteen types: the grid detail and the
// side view each keep their bars, grids, cabinets and holes inside their pane, clear of the
// pane's frame lines (the mounting-holes grids' front blocks ran into the middle line, their tabs
// into the header).
TEST_F(PrintCommands, RiggingPageKeepsEveryDrawingInsideItsPane)
{
    const std::string project = std::string(PLENARO_EXAMPLES_DIR) + "/all-groups.prj";
    for (int group = 1; group <= 19; ++group) {
        SCOPED_TRACE("group " + std::to_string(group));
        std::vector<std::shared_ptr<const CanvasLog>> logs;
        {
            CanvasLogging logging;
            // printed through the printing interface as print does, without writing the pages
            PrintRequest request = parsePrintArgs({"print", project, "--document", "rigging", "--group",
                                                   std::to_string(group), "--preview", "unused"});
            request.options.previewDir.clear();
            std::ostringstream out, err;
            ASSERT_EQ(runPrint(request, writingTo(out, err)), 0) << err.str();
            logs = logging.logs();
        }
        int panes = 0;
        for (const auto& log : logs) {
            bool drawing = false;
            for (const LoggedOp& logged : log->ops) {
                const CanvasOp& op = logged.op;
                if (op.kind != CanvasOp::Polygon && op.kind != CanvasOp::Ellipse)
                    continue;
                drawing = true;
                for (const TPoint& p : op.points)
                    ASSERT_TRUE(p.X >= 2 && p.X <= log->width - 2 && p.Y >= 2 && p.Y <= log->height - 2)
                        << "on the " << log->width << "x" << log->height << " bitmap: " << describe(op);
            }
            panes += drawing;
        }
        EXPECT_GE(panes, 2);
    }
}

// A name of any length prints in work that grows with its length: fitting a name to its block cut
// it a character at a time, measuring the whole rest each time, so a calculations print-out of an
// area named with 32,000 characters took 12 s and one of 64,000 46 s. A name four times as long
// costs at most four times the text measured, in each print-out that shows it.
TEST_F(PrintCommands, LongNamesCostWhatTheirLengthCosts)
{
    struct Case {
        const char* document;
        // The sample's name the case lengthens.
        const char* renamed;
    };
    const std::string sample = std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj";
    std::ifstream in(sample, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Case& c : {Case{"calculations", "New area"}, Case{"calculations", "Main centre"},
                          Case{"rigging", "Main centre"}}) {
        SCOPED_TRACE(std::string(c.document) + ", " + c.renamed);
        const auto measured = [&](std::size_t length) -> std::size_t {
            std::string name;
            while (name.size() < length)
                name += "Left hang, upstage of the truss ";
            name.resize(length);
            std::string project = text;
            const std::string old = std::string("Name=\"") + c.renamed + "\"";
            const std::size_t at = project.find(old);
            EXPECT_NE(at, std::string::npos);
            if (at == std::string::npos)
                return 0;
            project.replace(at, old.size(), "Name=\"" + name + "\"");
            const std::filesystem::path file = dir / "long.prj";
            std::ofstream(file, std::ios::binary) << project;
            CanvasLogging logging;
            PrintRequest request = parsePrintArgs({"print", file.string(), "--document", c.document, "--preview", "unused"});
            request.options.previewDir.clear();
            std::ostringstream out, err;
            EXPECT_EQ(runPrint(request, writingTo(out, err)), 0) << err.str();
            return logging.textBytesMeasured();
        };
        const std::size_t shortName = measured(4000);
        const std::size_t longName = measured(16000);
        EXPECT_GT(shortName, 4000u) << "the name is printed";
        EXPECT_LE(longName, 4 * shortName);
    }
}

} // namespace
