#pragma once

#include "PrinterCommand.h"

#include <prefstore/PrinterSettings.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class Venue;

// A print-out `print --document NAME` makes: the print-out type the printing interface builds
// and, where the document is about one object of the venue, the option that picks it (from 1, as
// `info` numbers them) and how the venue's selection is read and set. A new document is a row of
// `printDocuments`.
struct PrintDocument {
    const char* name;
    // The type `PrintingInterface::createPrintOut` takes.
    int printOutType;
    // The option naming the object printed ("--patch-conf"), or null when the document prints the
    // whole project.
    const char* selectOption = nullptr;
    // How the object is named in messages ("patch configuration").
    const char* selectWhat = nullptr;
    int (*count)(const Venue&) = nullptr;
    // Selects the object of that index from 0.
    void (*select)(Venue&, int index) = nullptr;
    // One line about the selected object for the text report, and its JSON object ("null" when
    // none is selected).
    std::string (*describe)(const Venue&) = nullptr;
    std::string (*describeJson)(const Venue&) = nullptr;
    // Brings the model up to date for the print-out once the project is open; none: as loaded.
    void (*prepare)(Venue&) = nullptr;
};

// Every document `print` makes.
const std::vector<PrintDocument>& printDocuments();

// What `plenaro-host print` is asked for.
struct PrintRequest {
    std::string projectFile;
    const PrintDocument* document = nullptr;
    // The number after the document's option, from 1; none keeps the project's selection.
    std::optional<int> selection;
    PrintOptions options;
};

// Reads `print FILE --document NAME (--out OUT.pdf | --preview DIR)... [--patch-conf N | --group N] [--json]
// [printer options]` (args[0] is "print") over the stored printer set-up. A document's option
// given with another document is refused. Throws CommandLineError with the problem.
PrintRequest parsePrintArgs(const std::vector<std::string>& args, const PrinterSettings& stored);

// Opens the project (as `info` does), selects the object asked for, sets the printer up for this
// command and builds the document through the printing interface (`printingViews`), as the host
// does: the pages as page-<i>.png with --preview (paged through with getCurrentPage and
// nextPage), and with --out printed through the print job into OUT, waited for. Returns 0, or 1
// when the job failed; a number naming nothing in the project throws (exit 1).
int runPrint(const PrintRequest& request, std::ostream& out, std::ostream& err);

// The whole command: 0 done, 1 the work failed, 2 for a wrong command line (said on `err`).
int printCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
