/*
 * Turns a `print` command line into a request and carries it out: opens the project, builds one
 * print-out through the printing interface, writes its pages as previews, prints it, or does both,
 * and reports as text or JSON. The table in printDocuments drives both halves: the parser matches
 * names and options against its rows, and the run calls the row's functions to prepare, count,
 * select and describe. Those functions work on the venue, so the project is opened before any is
 * called. The printer set-up is overridden before the print-out is built and stays so until the
 * report is written.
 */
#include "PrintCommand.h"

#include "CommandArgs.h"
#include "HostSystem.h"
#include "PrintJobReport.h"
#include "ReportText.h"
#include "RiggingReport.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintingInterface.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>
#include <printer/TPrinter.h>

#include <climits>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* printUsage =
    "usage: plenaro-host print FILE --document patch|rigging (--out OUT.pdf | --preview DIR)...\n"
    "                          [--patch-conf N (patch) | --group N (rigging)]\n"
    "                          [--paper A3|A4|A5|Letter|Legal] [--landscape|--portrait] [--copies N]\n"
    "                          [--dpi N] [--grey|--colour] [--json]\n";

// Joins the table's names for messages, giving "patch, rigging"; a new row shows up there by
// itself.
std::string documentNames()
{
    std::string names;
    for (const PrintDocument& d : printDocuments())
        names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

// Null both when the project has no list of configurations and when nothing in it is selected, so
// callers test one pointer.
PatchConf* selectedConf(const Venue& v)
{
    return v.patchConfs ? v.patchConfs->selected : nullptr;
}

std::string patchConfLine(const Venue& v)
{
    // A non-null result also means that v.patchConfs is set, so the line below follows it without
    // a test. The index counts from 0: index 0 prints as 1, the number --patch-conf takes.
    PatchConf* conf = selectedConf(v);
    if (!conf)
        return "patch configuration: none selected";
    return "patch configuration: " + std::to_string(v.patchConfs->getSelectedIndex() + 1) + ". " + conf->getClassType() +
           " \"" + conf->getPtchConfName() + "\", " + (conf->isDefaultConfiguration() ? "predefined" : "user-defined") +
           ", " + std::to_string(conf->getCtrlNo()) + (conf->getCtrlNo() == 1 ? " controller" : " controllers");
}

std::string patchConfJson(const Venue& v)
{
    using report::jsonString;
    PatchConf* conf = selectedConf(v);
    if (!conf)
        return "null";
    // runPrint inserts this as a finished JSON value, so the strings are escaped here and "null"
    // stands without quotes.
    return "{\"index\": " + std::to_string(v.patchConfs->getSelectedIndex() + 1) +
           ", \"classType\": " + jsonString(conf->getClassType()) + ", \"name\": " + jsonString(conf->getPtchConfName()) +
           ", \"predefined\": " + (conf->isDefaultConfiguration() ? "true" : "false") +
           ", \"controllers\": " + std::to_string(conf->getCtrlNo()) + "}";
}

SpeakerGroup* selectedGroup(const Venue& v)
{
    return v.speakers ? v.speakers->selected : nullptr;
}

std::string groupLine(const Venue& v)
{
    // Non-null only if v.speakers is set too, which the index below relies on.
    SpeakerGroup* g = selectedGroup(v);
    if (!g)
        return "speaker group: none selected";
    return "speaker group: " + std::to_string(v.speakers->getSelectedIndex() + 1) + ". " + g->getClassType() + " \"" +
           g->getName() + "\"";
}

std::string groupJson(const Venue& v)
{
    using report::jsonString;
    SpeakerGroup* g = selectedGroup(v);
    if (!g)
        return "null";
    return "{\"index\": " + std::to_string(v.speakers->getSelectedIndex() + 1) +
           ", \"classType\": " + jsonString(g->getClassType()) + ", \"name\": " + jsonString(g->getName()) + "}";
}

} // namespace

const std::vector<PrintDocument>& printDocuments()
{
    // Built on the first call and never changed, so the row pointers that parsePrintArgs puts in a
    // request stay valid. The initialisers must follow the order of PrintDocument's fields. The
    // count of 0 for a missing list matters: it makes runPrint refuse any number before select,
    // which follows the list pointer without a test.
    static const std::vector<PrintDocument> documents = {
        {.name = "patch",
         .printOutType = 2,
         .selectOption = "--patch-conf",
         .selectWhat = "patch configuration",
         .count = [](const Venue& v) { return v.patchConfs ? v.patchConfs->size() : 0; },
         .select = [](Venue& v, int index) { v.patchConfs->select(index); },
         .describe = &patchConfLine,
         .describeJson = &patchConfJson},
        // The loads are those of the project as it stands: the rigging is recalculated as `rigging` does.
        {.name = "rigging",
         .printOutType = 3,
         .selectOption = "--group",
         .selectWhat = "speaker group",
         .count = [](const Venue& v) { return v.speakers ? v.speakers->size() : 0; },
         .select = [](Venue& v, int index) { v.speakers->select(index); },
         .describe = &groupLine,
         .describeJson = &groupJson,
         .prepare = [](Venue& v) { recalculateRigging(v); }},
    };
    return documents;
}

PrintRequest parsePrintArgs(const std::vector<std::string>& args, const PrinterSettings& stored)
{
    PrintRequest request;
    // The stored set-up is the base: options given on the line replace single fields, the rest
    // stays as stored.
    request.options.setUp = stored;
    // Kept until the whole line is read, since the option may come before the document: `--group 2
    // --document rigging` works like the other order.
    std::string selectOptionGiven;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Looks the word up among the options of all documents, not just the chosen one, so an
        // option of the wrong document gets its own message after the loop.
        const PrintDocument* selecting = nullptr;
        for (const PrintDocument& d : printDocuments())
            if (d.selectOption && arg == d.selectOption)
                selecting = &d;
        if (arg == "--document") {
            const std::string name = args::values(args, i, 1)[0];
            // Cleared so that an unknown name is caught even when an earlier --document had set a
            // row.
            request.document = nullptr;
            for (const PrintDocument& d : printDocuments())
                if (name == d.name)
                    request.document = &d;
            if (!request.document)
                throw CommandLineError("--document takes " + documentNames() + ", not \"" + name + "\"");
        } else if (selecting) {
            selectOptionGiven = arg;
            // The lower bound of 1 keeps the later step to an index from 0 from going negative.
            // Whether the project has that many objects can only be tested once it is open.
            request.selection = args::integer(arg, args::values(args, i, 1)[0], 1, INT_MAX);
        } else if (takePrintOption(args, i, request.options)) {
        } else if (arg.rfind("--", 0) == 0 || !request.projectFile.empty()) {
            // The branch above is empty because takePrintOption has already stored the option
            // while being tested. What arrives here is an unknown option or a second file name.
            throw CommandLineError("print does not take \"" + arg + "\"");
        } else {
            request.projectFile = arg;
        }
    }
    if (request.projectFile.empty())
        throw CommandLineError("print takes a project file");
    if (!request.document)
        throw CommandLineError("print needs --document " + documentNames());
    if (!selectOptionGiven.empty()
        && (!request.document->selectOption || selectOptionGiven != request.document->selectOption))
        throw CommandLineError(selectOptionGiven + " does not go with --document " + request.document->name);
    // Both may be given; one run then writes the previews and prints the PDF from the same
    // print-out.
    if (request.options.outFile.empty() && request.options.previewDir.empty())
        throw CommandLineError("print needs --out FILE or --preview DIR");
    return request;
}

int runPrint(const PrintRequest& request, std::ostream& out, std::ostream& err)
{
    const PrintDocument& document = *request.document;
    const PrintOptions& options = request.options;
    HostSystem system;
    system.openProject(request.projectFile);
    // Comes before the print-out is built, so that the pages show the recalculated figures.
    if (document.prepare)
        document.prepare(*venue);
    if (request.selection) {
        // The request counts from 1 and select from 0: with 3 groups, number 3 selects index 2 and
        // number 4 throws.
        const int count = document.count(*venue);
        if (*request.selection > count)
            throw std::runtime_error("there is no " + std::string(document.selectWhat) + " " +
                                     std::to_string(*request.selection) + " (the project has " + std::to_string(count) +
                                     ")");
        document.select(*venue, *request.selection - 1);
    }
    PrinterSettings setUp = options.setUp;
    // The file is named from where the user stands, not from the working folder.
    if (!options.outFile.empty())
        setUp.outputFile = std::filesystem::absolute(options.outFile).string();
    // Has to be a named object: a temporary would put the store's own set-up back at the end of
    // this statement. It lasts until the function returns or throws.
    const PrinterSetUpOverride forThisCommand(setUp);

    // As the host does: build the print-out, page through it for the preview, print it.
    PrintingInterface& printing = *printingViews;
    printing.createPrintOut(document.printOutType);
    std::vector<TBitmap*> pages;
    TBitmap* page = nullptr;
    printing.getCurrentPage(&page);
    // Ends when there is no page, or when nextPage leaves the current page where it was, which
    // marks the last one. Pages A, B, C are collected in three rounds; the next read gives C again
    // and the loop stops with 3.
    while (page && (pages.empty() || pages.back() != page)) {
        pages.push_back(page);
        printing.nextPage();
        printing.getCurrentPage(&page);
    }
    std::vector<std::string> previews;
    // The pages are borrowed pointers, so they are written before the print-out is printed or
    // destroyed; after that only their number is used.
    if (!options.previewDir.empty())
        previews = printreport::writePreviews(pages, options.previewDir);
    const std::string selectedText = document.describe ? document.describe(*venue) : std::string();
    const std::string selectedJson = document.describeJson ? document.describeJson(*venue) : std::string("null");
    // Stays empty for a preview alone, which skips the failure test at the end.
    std::optional<PrintJobOutcome> job;
    if (!options.outFile.empty())
        job = printreport::runJob([&] { printing.printPrintOut(document.printOutType); }, setUp.outputFile, err);
    else
        printing.destroyPrintOut();

    if (options.json) {
        using report::jsonString;
        out << "{\n  \"venue\": " << jsonString(venue->projectName) << ",\n  \"document\": " << jsonString(document.name);
        if (document.selectOption)
            out << ",\n  \"selected\": " << selectedJson;
        out << ",\n  \"pages\": " << pages.size() << ",\n  \"pageGeometry\": {\"pageWidth\": " << pageWidth
            << ", \"pageHeight\": " << pageHeight << ", \"pageDpi\": " << pageDpi
            << ", \"pageInColour\": " << (pageInColour ? "true" : "false") << "},\n  ";
        printreport::printPreviewsAndJobJson(out, previews, job, setUp);
        out << "\n}\n";
    } else {
        out << "venue: " << venue->projectName << '\n' << "document: " << document.name << '\n';
        if (!selectedText.empty())
            out << selectedText << '\n';
        out << "pages: " << pages.size() << " of " << pageWidth << " x " << pageHeight << " at " << pageDpi << " dpi, "
            << (pageInColour ? "colour" : "grey") << '\n';
        printreport::printPreviewsAndJobText(out, previews, job, setUp, pages.size());
    }
    // Tested after the report is written, so a failed job still leaves its report on `out` beside
    // the status 1.
    if (job && !job->succeeded()) {
        err << "plenaro-host: the print job did not succeed\n";
        return 1;
    }
    return 0;
}

int printCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    PrintRequest request;
    // Only the reading of the command line is guarded, which keeps the usage text and status 2 for
    // that. Whatever runPrint throws goes on to the caller.
    try {
        request = parsePrintArgs(args, Printer()->CurrentSettings());
    } catch (const CommandLineError& e) {
        err << "plenaro-host: " << e.what() << '\n' << printUsage;
        return 2;
    }
    return runPrint(request, out, err);
}
