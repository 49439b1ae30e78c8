#pragma once

#include "HostRun.h"
#include "shared/PrinterSetUp.h"

#include <hardcopy/PrintContext.h>
#include <prefstore/PrinterSettings.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host print-test` is asked for.
struct PrintTestRequest {
    static constexpr int maxPages = 20;

    // The project whose name heads the pages; none: "Unnamed".
    std::string projectFile;
    int pages = 1;
    // The printer options, where the PDF goes (--out), where page-<i>.png go (--preview), --json.
    PrintOptions options;
};

// Reads `print-test [FILE] (--out OUT.pdf | --preview DIR)... [--pages N] [printer options]
// [--json]` (words[0] is "print-test") over the stored printer set-up. Throws CommandLineError
// with the problem.
PrintTestRequest parsePrintTestArgs(const std::vector<std::string>& words);

// A printer test print-out on the generic page classes: `count` pages, each framed by the page
// border with "Venue: " and the venue's name and "Page: " with "i/count", and a red, a green and a
// blue patch side by side in the middle of the page below the header.
class PrinterTestPrnOut : public PrintContextGeneric {
public:
    PrinterTestPrnOut(const std::string& venueName, int count);
    ~PrinterTestPrnOut() override;

private:
    class Page;
    std::vector<std::unique_ptr<Page>> owned;
};

// Opens the project when one is given (as `info` does), sets the printer up for this command,
// takes the page geometry and draws the test print-out; writes each page as DIR/page-<i>.png
// with --preview, and with --out prints it through the printing library's print job (spool
// files, printing thread, PDF) into OUT and waits for the job. Returns 0, or 1 when the job
// failed (its messages are on `err` through the relay's warning slot, or here when there is no
// slot).
int runPrintTest(const PrintTestRequest& request, const HostRun& host);
