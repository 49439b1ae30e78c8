#pragma once
// The print-outs `print` makes of a project file and a session's `print` line of the project it has
// open: the documents, how their command line reads, and how one is printed.

#include "PrinterSetUp.h"

#include <prefstore/PrinterSettings.h>

#include <optional>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

class Venue;

// An object of the venue a document is about, picked by an option ("--patch-conf N", from 1, as
// `info` numbers them).
struct PrintSelection {
    const char* option;
    // How the object is named in messages ("patch configuration").
    const char* what;
    int (*count)(const Venue&);
    // Selects the object of that index from 0.
    void (*select)(Venue&, int index);
};

// (Not named PrintDocument: the printer layer's document class has that name, and a second class of
// it in the program would take over its destructor.)
// A print-out `print --document NAME` makes: the print-out type the printing interface builds, the
// options that pick the objects it is about and how the selection is reported. A new document is a
// row of `printDocuments`.
struct DocumentToPrint {
    const char* name;
    // The type `PrintingInterface::createPrintOut` takes.
    int printOutType;
    std::vector<PrintSelection> selections = {};
    // Lines about the selected objects for the text report, and their JSON object ("null" when
    // none is selected).
    std::string (*describe)(const Venue&) = nullptr;
    std::string (*describeJson)(const Venue&) = nullptr;
    // Brings the model up to date for the print-out once the project is open; none: as loaded.
    void (*prepare)(Venue&) = nullptr;
    // Whether a page copies the venue view: a project opened for it is opened into the screen's
    // view (ScreenVenueView) on a window as large as venue-view's, as the screen would show it.
    bool showsVenue = false;
};

// Every document `print` makes.
const std::vector<DocumentToPrint>& printDocuments();

// What `plenaro-host print` is asked for.
struct PrintRequest {
    std::string projectFile;
    const DocumentToPrint* document = nullptr;
    // Each selecting option given, with its number from 1; an option not given keeps the project's
    // selection.
    std::vector<std::pair<const PrintSelection*, int>> selections;
    PrintOptions options;
};

// Reads `print FILE --document NAME (--out OUT.pdf | --preview DIR)... [--patch-conf N] [--group N]
// [--area N] [--json] [printer options]` (words[0] is "print") over the stored printer set-up. A
// document's option given with another document is refused. Throws CommandLineError with the problem.
PrintRequest parsePrintArgs(const std::vector<std::string>& words);
// The same for the project a session has open: its line names no file and takes no --json (the session
// reports the line).
PrintRequest parseOpenProjectPrintArgs(const std::vector<std::string>& words);

// Prints the document of the project open in `venue`: selects the object asked for, sets the
// printer up for this command and builds the document through the printing interface
// (`printingViews`), as the host does: the pages as page-<i>.png with --preview (paged through
// with getCurrentPage and nextPage), and with --out printed through the print job into OUT, waited
// for. Returns 0, or 1 when the job failed; a number naming nothing in the project throws.
int printOpenProject(const PrintRequest& request, std::ostream& out, std::ostream& err);
