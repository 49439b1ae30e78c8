#pragma once

#include <printer/PrintJobs.h>
#include <prefstore/PrinterSettings.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class TBitmap;

// What the printing commands (print-test, print) share once their pages are drawn.
namespace printreport {

// Writes each page as DIR/page-<i>.png (i from 1; DIR made when missing) and gives the files.
std::vector<std::string> writePreviews(const std::vector<TBitmap*>& pages, const std::string& dir);

// Runs `print` (which spools a print job) after every earlier job has ended and waits for that job;
// its outcome with `outputFile`. The job's messages go to `err` when the relay has no warning slot
// to show them.
PrintJobOutcome runJob(const std::function<void()>& print, const std::string& outputFile, std::ostream& err);

// `"previews": [...], "job": {...} | null` (no braces around), as the commands' JSON ends.
void printPreviewsAndJobJson(std::ostream& out, const std::vector<std::string>& previews,
                             const std::optional<PrintJobOutcome>& job, const PrinterSettings& setUp);
// The text report's end: "pages: ..." (`pageCount` pages drawn, the page bitmaps' size and resolution), the
// preview lines, "printed: ..." (at the printer's resolution) and "sent to: ...".
void printPagesAndJobText(std::ostream& out, const std::vector<std::string>& previews,
                          const std::optional<PrintJobOutcome>& job, const PrinterSettings& setUp,
                          std::size_t pageCount);

} // namespace printreport
