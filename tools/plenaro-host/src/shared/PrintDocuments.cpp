/*
 * Turns the words of a print command into a PrintRequest and carries that request out on the open
 * project. One table, printDocuments, drives both halves: parsing takes the document names and
 * selecting options from it, and printing takes the preparation, the selection steps and the
 * descriptions. Parsing checks what can be judged without a project; whether a numbered group,
 * area or configuration exists is checked only when printing, against the global `venue`. Printing
 * then goes in a fixed order: prepare, select, build the print-out, collect its pages, write
 * previews, run the job or drop the print-out, and report.
 */
#include "PrintDocuments.h"

#include "CommandArgs.h"
#include "HostSystem.h"
#include "PrintJobReport.h"
#include "reports/ReportText.h"
#include "reports/RiggingReport.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintingInterface.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>
#include <printer/TPrinter.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <stdexcept>

namespace {

// Joins the names in table order for the error messages: "patch, rigging, calculations".
std::string documentNames()
{
    std::string names;
    for (const DocumentToPrint& d : printDocuments())
        names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

// Null both when the venue has no list of configurations and when nothing in the list is selected.
// A non-null result therefore also proves that v.patchConfs can be used, which the callers rely on
// for the index.
PatchConf* selectedConf(const Venue& v)
{
    return v.patchConfs ? v.patchConfs->selected : nullptr;
}

std::string patchConfLine(const Venue& v)
{
    PatchConf* conf = selectedConf(v);
    if (!conf)
        return "patch configuration: none selected";
    // Indexes are counted from 0 in the model and from 1 for the user, so the number shown here is
    // the one --patch-conf takes.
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
    return "{\"index\": " + std::to_string(v.patchConfs->getSelectedIndex() + 1) +
           ", \"classType\": " + jsonString(conf->getClassType()) + ", \"name\": " + jsonString(conf->getPtchConfName()) +
           ", \"predefined\": " + (conf->isDefaultConfiguration() ? "true" : "false") +
           ", \"controllerCount\": " + std::to_string(conf->getCtrlNo()) + "}";
}

// As with selectedConf, a non-null group implies that v.speakers exists.
SpeakerGroup* selectedGroup(const Venue& v)
{
    return v.speakers ? v.speakers->selected : nullptr;
}

std::string groupLine(const Venue& v)
{
    SpeakerGroup* g = selectedGroup(v);
    if (!g)
        return "speaker group: none selected";
    return "speaker group: " + std::to_string(v.speakers->getSelectedIndex() + 1) + ". " + g->getClassType() + " \"" +
           g->getName() + "\"";
}

// Gives the JSON word null when no group is selected, so the result can be placed after a key as
// it stands.
std::string groupJson(const Venue& v)
{
    using report::jsonString;
    SpeakerGroup* g = selectedGroup(v);
    if (!g)
        return "null";
    return "{\"index\": " + std::to_string(v.speakers->getSelectedIndex() + 1) +
           ", \"classType\": " + jsonString(g->getClassType()) + ", \"name\": " + jsonString(g->getName()) + "}";
}

// Describes the whole project as well as the selection, as this document covers a group and an
// area together. A list that does not exist counts as 0 entries. The lines are separated but the
// last has no line break, because printOpenProject adds it.
std::string calculationsLines(const Venue& v)
{
    SpeakerGroup* group = v.speakers ? v.speakers->selected : nullptr;
    AudienceArea* area = v.audAreas ? v.audAreas->selected : nullptr;
    std::string text = std::string("project: ") + (v.is2D ? "2D" : "3D") +
                       ", groups: " + std::to_string(v.speakers ? v.speakers->size() : 0) +
                       ", areas: " + std::to_string(v.audAreas ? v.audAreas->size() : 0) + "\n";
    text += group ? "group: " + std::to_string(v.speakers->getSelectedIndex() + 1) + ". " + group->getClassType() +
                        " \"" + group->getName() + "\""
                  : std::string("group: none selected");
    text += area ? "\narea: " + std::to_string(v.audAreas->getSelectedIndex() + 1) + ". \"" + area->getName() + "\""
                 : std::string("\narea: none selected");
    // "held" needs both the object and data in it; an object without data reads as "none", like no
    // object.
    text += std::string("\nfrequency response: ") +
            (v.spotFreqResponse && v.spotFreqResponse->hasData() ? "held" : "none");
    return text;
}

// Carries the facts of calculationsLines as one JSON object. The group, the area or both may be
// null while the counts are still given.
std::string calculationsJson(const Venue& v)
{
    using report::jsonString;
    SpeakerGroup* group = v.speakers ? v.speakers->selected : nullptr;
    AudienceArea* area = v.audAreas ? v.audAreas->selected : nullptr;
    std::string json = std::string("{\"is2D\": ") + (v.is2D ? "true" : "false") +
                       ", \"groupCount\": " + std::to_string(v.speakers ? v.speakers->size() : 0) +
                       ", \"areaCount\": " + std::to_string(v.audAreas ? v.audAreas->size() : 0) + ", \"group\": ";
    json += group ? "{\"index\": " + std::to_string(v.speakers->getSelectedIndex() + 1) +
                        ", \"classType\": " + jsonString(group->getClassType()) +
                        ", \"name\": " + jsonString(group->getName()) + "}"
                  : std::string("null");
    json += ", \"area\": ";
    json += area ? "{\"index\": " + std::to_string(v.audAreas->getSelectedIndex() + 1) +
                       ", \"name\": " + jsonString(area->getName()) + "}"
                 : std::string("null");
    json += std::string(", \"frequencyResponse\": ") +
            (v.spotFreqResponse && v.spotFreqResponse->hasData() ? "true" : "false") + "}";
    return json;
}

} // namespace

// Built on the first call and kept until the program ends. Requests hold pointers to these
// documents and their selections, so the table must not become a temporary or be changed after
// that call. Each count function returns 0 for a list that does not exist, while the select
// functions use the list unchecked: call select only with an index from 0 to count - 1.
const std::vector<DocumentToPrint>& printDocuments()
{
    static const std::vector<DocumentToPrint> documents = {
        {.name = "patch",
         .printOutType = 2,
         .selections = {{.option = "--patch-conf",
                         .what = "patch configuration",
                         .count = [](const Venue& v) { return v.patchConfs ? v.patchConfs->size() : 0; },
                         .select = [](Venue& v, int index) { v.patchConfs->select(index); }}},
         .describe = &patchConfLine,
         .describeJson = &patchConfJson},
        // The loads are those of the project as it stands: the rigging is recalculated as `rigging` does.
        {.name = "rigging",
         .printOutType = 3,
         .selections = {{.option = "--group",
                         .what = "speaker group",
                         .count = [](const Venue& v) { return v.speakers ? v.speakers->size() : 0; },
                         .select = [](Venue& v, int index) { v.speakers->select(index); }}},
         .describe = &groupLine,
         .describeJson = &groupJson,
         .prepare = [](Venue& v) { recalculateRigging(v); }},
        // The report of the analyses as the file holds them: nothing is calculated.
        {.name = "calculations",
         .printOutType = 1,
         .selections = {{.option = "--group",
                         .what = "speaker group",
                         .count = [](const Venue& v) { return v.speakers ? v.speakers->size() : 0; },
                         .select = [](Venue& v, int index) { v.speakers->select(index); }},
                        {.option = "--area",
                         .what = "audience area",
                         .count = [](const Venue& v) { return v.audAreas ? v.audAreas->size() : 0; },
                         .select = [](Venue& v, int index) { v.audAreas->select(index); }}},
         .describe = &calculationsLines,
         .describeJson = &calculationsJson,
         .showsVenue = true},
    };
    return documents;
}

namespace {

// `print`'s words of a file (fromFile) or of the project a session has open.
PrintRequest readPrintWords(const std::vector<std::string>& words, bool fromFile)
{
    PrintRequest request;
    // The printer's current settings are the starting point, so what the command line leaves alone
    // keeps its present value.
    request.options.setUp = Printer()->CurrentSettings();
    // Numbers are kept with their option name until all words are read, because --group 2 may come
    // before the --document that decides what it means.
    std::vector<std::pair<std::string, int>> given;
    std::vector<args::Option> options = printOptions(request.options, fromFile);
    // The readers refer to the local request and `given`, so they may run only inside this
    // function. A repeated --document replaces the earlier one, and the pointer is cleared first
    // so that an unknown name is refused even after a valid one.
    options.push_back(args::value("--document", [&request](const std::string& name) {
        request.document = nullptr;
        for (const DocumentToPrint& d : printDocuments())
            if (name == d.name)
                request.document = &d;
        if (!request.document)
            throw CommandLineError("--document takes " + documentNames() + ", not \"" + name + "\"");
    }));
    // Every document's selecting options are read; one that does not go with the document is refused below.
    for (const DocumentToPrint& d : printDocuments())
        for (const PrintSelection& sel : d.selections)
            if (std::none_of(options.begin(), options.end(), [&sel](const args::Option& o) { return o.name == sel.option; }))
                options.push_back(args::value(sel.option, [&given, option = std::string(sel.option)](const std::string& v) {
                    // Only the lower limit can be checked here; the upper one depends on the
                    // project and is checked in printOpenProject.
                    given.emplace_back(option, args::integer(option, v, 1, INT_MAX));
                }));
    // With doubleDashed, a word such as "-plan" reaches the word reader and can be a file name,
    // while an unknown "--plan" is refused.
    args::read(words, {.options = std::move(options),
                       .unknown = args::Unknown::doubleDashed,
                       .word = [&request, fromFile](const std::string& word) {
                           // With a project already open no plain word is accepted, and with a
                           // file only the first one is. An empty word is taken but leaves
                           // projectFile empty, so the check after reading still refuses it.
                           if (!fromFile || !request.projectFile.empty())
                               return false;
                           request.projectFile = word;
                           return true;
                       },
                       .unknownOption = args::naming("print does not take \"", "\"")});
    if (fromFile && request.projectFile.empty())
        throw CommandLineError("print takes a project file");
    if (!request.document)
        throw CommandLineError("print needs --document " + documentNames());
    // Ties each number to a selection of the chosen document. With --document calculations --group
    // 2 --area 1 the result is two pairs in that order; with --document patch the same --group 2
    // finds nothing and is refused. An option given twice stays twice, and the later one is
    // applied last.
    for (const auto& [option, number] : given) {
        const PrintSelection* found = nullptr;
        for (const PrintSelection& sel : request.document->selections)
            if (option == sel.option)
                found = &sel;
        if (!found)
            throw CommandLineError(option + " does not go with --document " + request.document->name);
        request.selections.emplace_back(found, number);
    }
    // Without a file or a preview folder the print-out would be built and dropped with nothing to
    // show for it, so one of them is required; both together are allowed.
    if (request.options.outFile.empty() && request.options.previewDir.empty())
        throw CommandLineError("print needs --out FILE or --preview DIR");
    return request;
}

} // namespace

PrintRequest parsePrintArgs(const std::vector<std::string>& words) { return readPrintWords(words, true); }

PrintRequest parseOpenProjectPrintArgs(const std::vector<std::string>& words) { return readPrintWords(words, false); }

// Needs a request with its document set, as both parse functions guarantee, and the globals
// `venue` and `printingViews`. Returns 0, or 1 when a job ran and did not succeed; other faults
// are thrown. The selections it makes stay in the project afterwards.
int printOpenProject(const PrintRequest& request, std::ostream& out, std::ostream& err)
{
    const DocumentToPrint& document = *request.document;
    const PrintOptions& options = request.options;
    if (!venue || !printingViews)
        throw std::runtime_error(!venue ? "no project is open" : "the printing library did not start");
    // Runs before the selections and before the print-out is built, so the pages are made from the
    // prepared project.
    if (document.prepare)
        document.prepare(*venue);
    for (const auto& [selection, number] : request.selections) {
        const int count = selection->count(*venue);
        // The number counts from 1: with two groups, --group 2 selects index 1, and --group 3
        // throws "there is no speaker group 3 (the project has 2)". This is a runtime_error and
        // not a CommandLineError, since the words were well formed and only this project lacks the
        // item. Selections before the failing one have already been made.
        if (number > count)
            throw std::runtime_error("there is no " + std::string(selection->what) + " " + std::to_string(number) +
                                     " (the project has " + std::to_string(count) + ")");
        selection->select(*venue, number - 1);
    }
    PrinterSettings setUp = options.setUp;
    // The file is named from where the user stands, not from the working folder.
    if (!options.outFile.empty())
        setUp.outputFile = std::filesystem::absolute(options.outFile).string();
    // A named object on purpose: it lives until the function returns and so spans the building,
    // the paging and the job. An unnamed temporary would be gone at the end of this line.
    const PrinterSetUpOverride forThisCommand(setUp);

    // As the host does: build the print-out, page through it for the preview, print it.
    PrintingInterface& printing = *printingViews;
    printing.createPrintOut(document.printOutType);
    std::vector<TBitmap*> pages;
    TBitmap* page = nullptr;
    printing.getCurrentPage(&page);
    // The end shows in two ways: no page, or the same page again because nextPage had nowhere to
    // go. With pages A, B and C, the call after C yields C once more and the loop stops with
    // three. Without the comparison it would add C for ever.
    while (page && (pages.empty() || pages.back() != page)) {
        // Borrowed pointers: nothing here deletes a page.
        pages.push_back(page);
        printing.nextPage();
        printing.getCurrentPage(&page);
    }
    std::vector<std::string> previews;
    // Written while the print-out still stands, before the job or destroyPrintOut below. After
    // this only the number of pages is used, not the bitmaps.
    if (!options.previewDir.empty())
        previews = printreport::writePreviews(pages, options.previewDir);
    // Taken after the selections, so the texts name what was chosen on the command line, or the
    // project's own selection when no option was given.
    const std::string selectedText = document.describe ? document.describe(*venue) : std::string();
    const std::string selectedJson = document.describeJson ? document.describeJson(*venue) : std::string("null");
    // Stays empty when only a preview was asked for. In that case no job runs and the print-out is
    // dropped explicitly.
    std::optional<PrintJobOutcome> job;
    if (!options.outFile.empty())
        job = printreport::runJob([&] { printing.printPrintOut(document.printOutType); }, setUp.outputFile, err);
    else
        printing.destroyPrintOut();

    if (options.json) {
        using report::jsonString;
        out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"document\": " << jsonString(document.name);
        // The key is left out for a document that offers nothing to select; for one that does, it
        // is present even if its value is null.
        if (!document.selections.empty())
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
        printreport::printPagesAndJobText(out, previews, job, setUp, pages.size());
    }
    // Comes after the report, so a failed job is still described on `out` before the status tells
    // of it. A preview alone has no job and ends with 0.
    if (job && !job->succeeded()) {
        err << "plenaro-host: the print job did not succeed\n";
        return 1;
    }
    return 0;
}
