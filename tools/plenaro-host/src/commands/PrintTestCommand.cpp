/*
 * Prints test pages with a border and three colour patches, to a file, to preview images or to
 * both, and reports the result. parsePrintTestArgs builds the request; runPrintTest opens the
 * project if one is given, applies the printer set-up, then lets PrinterTestPrnOut draw its pages
 * once. Previews and the print job both use those drawn pages, so drawing has to come first, and
 * the page geometry has to be set before that.
 */
#include "PrintTestCommand.h"

#include "shared/HostSystem.h"
#include "shared/PrintJobReport.h"
#include "shared/PrinterSetUp.h"
#include "reports/ReportText.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintPage.h>
#include <modelcore/Venue.h>
#include <prefstore/PrinterSettings.h>
#include <printer/TPrinter.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace {

// Accepts the text only if it is a number from first to last character: "12x" stops early, "+3"
// and " 3" do not parse, and a value too large for int comes back as an error. All of them end in
// the same message as a number out of range.
int parsePages(const std::string& text)
{
    int pages = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, pages);
    if (text.empty() || error != std::errc() || stop != end || pages < 1 || pages > PrintTestRequest::maxPages)
        throw CommandLineError("--pages takes a whole number from 1 to " + std::to_string(PrintTestRequest::maxPages)
                              + ", not \"" + text + "\"");
    return pages;
}

} // namespace

PrintTestRequest parsePrintTestArgs(const std::vector<std::string>& words)
{
    PrintTestRequest request;
    // The stored set-up goes in before printOptions binds to the request, so the options given
    // change only their own settings.
    request.options.setUp = Printer()->CurrentSettings();
    std::vector<args::Option> options = printOptions(request.options);
    options.push_back(args::value("--pages", [&request](const std::string& v) { request.pages = parsePages(v); },
                                  "a number"));
    args::read(words, {.options = std::move(options),
                       .unknown = args::Unknown::doubleDashed,
                       .word = [&request](const std::string& word) {
                           // The first plain word becomes the project file; a second is turned
                           // down by returning false, so it cannot replace the first.
                           if (!request.projectFile.empty())
                               return false;
                           request.projectFile = word;
                           return true;
                       },
                       .unknownOption = args::naming("print-test does not take \"", "\"")});
    if (request.options.outFile.empty() && request.options.previewDir.empty())
        throw CommandLineError("print-test needs --out FILE or --preview DIR");
    return request;
}

// One page of the printer test.
class PrinterTestPrnOut::Page : public PrintPageGeneric {
public:
    Page(std::string venueName, int number, int count)
        : venueName(std::move(venueName)), pageText(std::to_string(number) + "/" + std::to_string(count))
    {
    }

    void drawPage() override
    {
        PrintPageGeneric::drawPage();
        border.setTexts("Venue: ", venueName, "Page: ", pageText);
        // Three squares side by side, centred in the page below the header band.
        const int top = border.getHeaderHeight() + 3;
        // Clamped so that a page shorter than the header band gives 0, and the side below is then
        // at least 1. For a page 600 wide and 903 high with top at 103, free is 800, side min(100,
        // 266) = 100, gap 25 and left 125; the squares start at x = 125, 250 and 375, with y =
        // 453.
        const int free = std::max(0, pageHeight - top);
        const int side = std::max(1, std::min(pageWidth / 6, free / 3));
        const int gap = side / 4;
        const int left = (pageWidth - (3 * side + 2 * gap)) / 2;
        const int y = top + (free - side) / 2;
        TCanvas* canvas = pageBitmap->Canvas;
        const TColor patches[] = {clRed, clLime, clBlue};
        for (int i = 0; i < 3; ++i) {
            const int x = left + i * (side + gap);
            canvas->Brush->Color = patches[i];
            canvas->FillRect(TRect(x, y, x + side, y + side));
        }
        // Puts the brush back to white, so that the border is not drawn with the last patch's blue
        // still set on the canvas.
        canvas->Brush->Color = clWhite;
        border.draw();
    }

private:
    std::string venueName;
    std::string pageText;
};

PrinterTestPrnOut::PrinterTestPrnOut(const std::string& venueName, int count)
{
    for (int i = 1; i <= count; ++i) {
        // owned keeps the pages alive, while pages holds plain pointers to them in the same order
        // for drawing and printing; the two must stay in step.
        owned.push_back(std::make_unique<Page>(venueName, i, count));
        pages.push_back(owned.back().get());
    }
}

// Defined here, after Page, because destroying the owned pages needs the complete type.
PrinterTestPrnOut::~PrinterTestPrnOut() = default;

int runPrintTest(const PrintTestRequest& request, const HostRun& host)
{
    std::ostream& out = host.out;
    const PrintOptions& options = request.options;
    std::string venueName = "Unnamed";
    // Filled only when a project is given, and declared at function level so that the project
    // stays open until the report is written. Without one, venue is never read.
    std::optional<HostSystem> system;
    if (!request.projectFile.empty()) {
        system.emplace();
        system->openProject(request.projectFile);
        venueName = venue->projectName;
    }
    PrinterSettings setUp = options.setUp;
    // The file is named from where the user stands, not from the working folder.
    if (!options.outFile.empty())
        setUp.outputFile = std::filesystem::absolute(options.outFile).string();
    // The override has to precede setupPageGeometry, and both have to precede the drawing, or the
    // pages would be laid out for another set-up.
    const PrinterSetUpOverride forThisCommand(setUp);
    setupPageGeometry();

    PrinterTestPrnOut printOut(venueName, request.pages);
    printOut.drawPages();
    whitenUndrawnPages(printOut);

    std::vector<std::string> previews;
    if (!options.previewDir.empty()) {
        // These pointers are borrowed from the pages, which printOut keeps alive.
        std::vector<TBitmap*> bitmaps;
        for (PrintPageInterface* page : printOut.pages)
            bitmaps.push_back(page->pageBitmap);
        previews = printreport::writePreviews(bitmaps, options.previewDir);
    }
    // Stays empty when only previews are asked for; the command then returns 0 without a job to
    // judge.
    std::optional<PrintJobOutcome> job;
    if (!options.outFile.empty())
        job = printreport::runJob([&] { printOut.print(); }, setUp.outputFile, host.err);

    if (options.json) {
        using report::jsonString;
        // Without a project the page names none: "Unnamed".
        out << "{\n  "
            << (system ? report::jsonHead(venueName, ",\n  ") : report::jsonHead() + ",\n  \"projectName\": null")
            << ",\n  \"pages\": " << printOut.pages.size()
            << ",\n  \"pageGeometry\": {\"pageWidth\": " << pageWidth << ", \"pageHeight\": " << pageHeight
            << ", \"pageDpi\": " << pageDpi << ", \"pageInColour\": " << (pageInColour ? "true" : "false")
            << "},\n  ";
        printreport::printPreviewsAndJobJson(out, previews, job, setUp);
        out << "\n}\n";
    } else {
        out << "venue: " << venueName << '\n';
        printreport::printPagesAndJobText(out, previews, job, setUp, printOut.pages.size());
    }
    // Checked after the report is written, so a failed job still leaves full output along with
    // exit status 1.
    if (job && !job->succeeded()) {
        host.err << "plenaro-host: the print job did not succeed\n";
        return 1;
    }
    return 0;
}
