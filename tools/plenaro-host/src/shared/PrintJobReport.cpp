/*
 * Writes drawn pages to disk as previews, runs a print job to its end, and reports both as JSON or
 * as text. The previews and the job are independent: a caller passes the file list from
 * writePreviews and, if it printed, the outcome from runJob to one of the two report functions. An
 * absent job becomes null in the JSON and leaves no line in the text.
 */
#include "PrintJobReport.h"

#include "PictureFolder.h"
#include "reports/ReportText.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hookrelay/CallBacks.h>

#include <filesystem>

namespace printreport {

std::vector<std::string> writePreviews(const std::vector<TBitmap*>& pages, const std::string& dir)
{
    std::vector<std::string> previews;
    makePictureFolder(dir);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Page numbers are not padded, so a sort by name puts page-10.png before page-2.png; the
        // returned list keeps the page order.
        previews.push_back((std::filesystem::path(dir) / ("page-" + std::to_string(i + 1) + ".png")).string());
        pages[i]->SaveToPngFile(previews.back());
    }
    return previews;
}

PrintJobOutcome runJob(const std::function<void()>& print, const std::string& outputFile, std::ostream& err)
{
    // Whatever was printing before is not this command's job.
    waitForPrintJobs();
    print();
    // The wait before print() emptied out earlier jobs, so what ends here is taken as this
    // command's. If several ended, only the last is reported; if none did, a default outcome
    // stands in, still given the output file below.
    std::vector<PrintJobOutcome> ended = waitForPrintJobs();
    PrintJobOutcome job = ended.empty() ? PrintJobOutcome{} : ended.back();
    job.outputFile = outputFile;
    const bool slotShown = callBacks && callBacks->showWarningMessageSlot;
    // With a warning slot in place the messages are not repeated here, but they stay in the
    // returned outcome, so the JSON lists them either way.
    if (!slotShown)
        for (const std::string& message : job.messages)
            err << "plenaro-host: " << message << '\n';
    return job;
}

void printPreviewsAndJobJson(std::ostream& out, const std::vector<std::string>& previews,
                             const std::optional<PrintJobOutcome>& job, const PrinterSettings& setUp)
{
    using report::jsonString;
    out << "\"previews\": [";
    for (std::size_t i = 0; i < previews.size(); ++i)
        out << (i ? ", " : "") << jsonString(previews[i]);
    out << "],\n  \"job\": ";
    if (!job) {
        out << "null";
        return;
    }
    // The copies figure comes from the printer set-up, while pagesPrinted comes from the job
    // itself, so the two can be compared.
    out << "{\"outputFile\": " << jsonString(job->outputFile) << ", \"destination\": " << jsonString(job->destination)
        << ", \"pagesPrinted\": " << job->pagesPrinted << ", \"copies\": " << setUp.copies
        << ", \"written\": " << (job->written ? "true" : "false") << ", \"sent\": " << (job->sent ? "true" : "false")
        << ", \"messages\": [";
    for (std::size_t i = 0; i < job->messages.size(); ++i)
        out << (i ? ", " : "") << jsonString(job->messages[i]);
    out << "]}";
}

void printPagesAndJobText(std::ostream& out, const std::vector<std::string>& previews,
                          const std::optional<PrintJobOutcome>& job, const PrinterSettings& setUp,
                          std::size_t pageCount)
{
    // With 6 pages printed from 3 drawn pages at 2 copies, the line below reads "6 pages: 3 x 2
    // copies"; a count of 1 gives "1 page".
    auto pages = [](long count) { return std::to_string(count) + (count == 1 ? " page" : " pages"); };
    out << "pages: " << pageCount << " of " << pageWidth << " x " << pageHeight << " pixels, drawn at " << pageDpi
        << " dpi, " << (pageInColour ? "colour" : "grey") << '\n';
    for (std::size_t i = 0; i < previews.size(); ++i)
        out << "  " << i + 1 << ". " << previews[i] << '\n';
    if (job && job->written)
        out << "printed: " << job->outputFile << " (" << pages(job->pagesPrinted) << ": " << pageCount << " x "
            << setUp.copies << (setUp.copies == 1 ? " copy" : " copies") << ", " << prefstore::paperName(setUp.paper)
            << ' ' << (setUp.landscape ? "landscape" : "portrait") << ", at the printer's " << setUp.dpi << " dpi)\n";
    if (job && job->sent)
        out << "sent to: " << job->destination << '\n';
}

} // namespace printreport
