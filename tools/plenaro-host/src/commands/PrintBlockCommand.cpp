/*
 * Draws one report block into a PNG file and reports what it holds, as text or JSON.
 * parsePrintBlockArgs turns the command's words into a request and refuses options the chosen
 * block does not read; runPrintBlock then opens the project, selects group and area, draws and
 * reports. The controller kind leaves that path early for printControllerBlock. The helpers work
 * on the global venue, so the project must be open before chooseGroup, chooseArea or the two
 * report printers run, and the printer set-up must be in place before drawBlock sets up the page
 * geometry.
 */
#include "PrintBlockCommand.h"

#include "shared/CommandArgs.h"
#include "ControllerBlock.h"
#include "shared/HostSystem.h"
#include "shared/PrinterSetUp.h"
#include "reports/ReportText.h"
#include "reports/RiggingReport.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintBlocks.h>
#include <hardcopy/PrintPage.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>
#include <printer/TPrinter.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

// The controller block prints a configuration's controller, not a page subject: the host draws it
// through its own helper.
constexpr const char* controllerKind = "controller";

// The controller is tested by name because it is drawn by the host and does not come from the
// library's block list. Parsing relies on this check before it asks which options a kind reads.
bool knownKind(const std::string& name) { return name == controllerKind || hardcopy::findBlockKind(name) != nullptr; }

// Default filter of kindNames, so that a call without arguments lists the controller and every
// library block.
bool anyKind(const std::string&) { return true; }

// The blocks `chosen` keeps, as the usage names them.
std::string kindNames(bool (*chosen)(const std::string& kind) = &anyKind)
{
    std::string names;
    for (const hardcopy::BlockKind& kind : hardcopy::blockKinds())
        if (chosen(kind.name))
            names += (names.empty() ? "" : "|") + std::string(kind.name);
    // Appended after the loop, since the loop walks only the library's kinds; the same filter
    // decides whether it is named.
    if (chosen(controllerKind))
        names += (names.empty() ? "" : "|") + std::string(controllerKind);
    return names;
}

// Gives false for a name the library does not know, which includes "controller", so --group is
// refused there without a special case.
bool printsGroup(const std::string& kind)
{
    const hardcopy::BlockKind* block = hardcopy::findBlockKind(kind);
    return block != nullptr && block->printsGroup;
}

bool printsArea(const std::string& kind)
{
    const hardcopy::BlockKind* block = hardcopy::findBlockKind(kind);
    return block != nullptr && block->printsArea;
}

bool isController(const std::string& kind) { return kind == controllerKind; }

// A number option and the blocks that read it; given to another block it is refused, as `print` refuses a
// document's option given to another document.
struct NumberOption {
    const char* name;
    // A pointer to member lets one table serve twice: parsing writes the number through it, and
    // the later check reads it back from the same request.
    int PrintBlockRequest::*number;
    bool (*readBy)(const std::string& kind);
};

// A new number option needs a row here and an int field in PrintBlockRequest that starts at 0,
// because 0 is how the check recognises an option that was not given.
constexpr NumberOption numberOptions[] = {
    {.name = "--group", .number = &PrintBlockRequest::group, .readBy = &printsGroup},
    {.name = "--area", .number = &PrintBlockRequest::area, .readBy = &printsArea},
    {.name = "--patch-conf", .number = &PrintBlockRequest::patchConf, .readBy = &isController},
    {.name = "--controller", .number = &PrintBlockRequest::controller, .readBy = &isController},
};

// Group `number` (from 1; 0 the selected, else the first), selected as a user selects it; null for
// a project without groups when the block does not print one.
SpeakerGroup* chooseGroup(int number, bool needed)
{
    Speakers& speakers = *venue->speakers;
    if (speakers.size() == 0) {
        // An explicit number fails even when the block prints no group, since the user named a
        // group that cannot exist.
        if (needed || number != 0)
            throw std::runtime_error("the project has no speaker group");
        return nullptr;
    }
    // A negative selected index is raised to 0, so the first group is used when none is selected.
    // A given number counts from 1: --group 3 becomes index 2, which needs at least three groups
    // to pass the next check.
    int index = number == 0 ? std::max(0, speakers.getSelectedIndex()) : number - 1;
    if (index >= speakers.size())
        throw std::runtime_error("there is no speaker group " + std::to_string(number) + " (the project has "
                                 + std::to_string(speakers.size()) + ")");
    // The selection matters beyond this function: the reports print getSelectedIndex() + 1 as the
    // group's number, so it has to match the group returned here.
    speakers.select(index);
    return speakers.at(index);
}

// Area `number` (from 1; 0 the selected, else the first), selected as a user selects it.
AudienceArea* chooseArea(int number)
{
    AudAreas& areas = *venue->audAreas;
    // Unlike chooseGroup this never returns null. It is called only for blocks that print an area,
    // and printBlockJson dereferences the area on that basis.
    if (areas.size() == 0)
        throw std::runtime_error("the project has no audience area");
    const int index = number == 0 ? std::max(0, areas.getSelectedIndex()) : number - 1;
    if (index >= areas.size())
        throw std::runtime_error("there is no audience area " + std::to_string(number) + " (the project has "
                                 + std::to_string(areas.size()) + ")");
    areas.select(index);
    return areas.at(index);
}

// Writes every row, blank ones included, so the array has as many entries as the block has rows;
// no rows give [].
void jsonRows(std::ostream& out, const std::vector<PrintingWdgBase::WdgVar>& rows)
{
    out << '[';
    for (std::size_t i = 0; i < rows.size(); ++i)
        out << (i ? ", " : "") << "{\"label\": " << report::jsonString(rows[i].label)
            << ", \"value\": " << report::jsonString(rows[i].value) << '}';
    out << ']';
}

void textRows(std::ostream& out, const std::vector<PrintingWdgBase::WdgVar>& rows)
{
    for (const auto& row : rows) {
        // Rows with neither label nor value are left out of the text, while the JSON keeps them. A
        // row with only one of the two is still printed.
        if (row.label.empty() && row.value.empty())
            continue;
        out << "  " << row.label;
        if (!row.value.empty())
            out << ' ' << row.value;
        out << '\n';
    }
}

} // namespace

PrintBlockRequest parsePrintBlockArgs(const std::vector<std::string>& words)
{
    PrintBlockRequest r;
    // Starts from the stored set-up before the printer options are bound to it, so an option that
    // is not given leaves the stored value.
    r.setUp = Printer()->CurrentSettings();
    std::vector<std::string> positional;
    // The returned option keeps a reference to the request's field, so r must stay alive until
    // args::read has run. The lower limit of 1 keeps a typed 0 from being taken for "not given".
    auto number = [](const char* option, int& into) {
        return args::value(option, [option, &into](const std::string& v) { into = args::integer(option, v, 1, INT_MAX); });
    };
    std::vector<args::Option> options;
    for (const NumberOption& o : numberOptions)
        options.push_back(number(o.name, r.*o.number));
    options.push_back(args::flag("--splay", r.showSplayAngles));
    options.push_back(args::flag("--json", r.json));
    for (args::Option& o : printerOptions(r.setUp))
        options.push_back(std::move(o));
    args::read(words, {.options = std::move(options),
                       .unknown = args::Unknown::doubleDashed,
                       .word = args::into(positional),
                       .unknownOption = args::naming("print-block does not take \"", "\"")});
    // Checks the number of positional words before they are indexed below.
    args::files("print-block", positional, 3, "a project file, a block and the PNG file to write");
    r.projectFile = positional[0];
    r.kind = positional[1];
    r.outFile = positional[2];
    if (!knownKind(r.kind))
        throw CommandLineError("print-block prints " + kindNames() + ", not \"" + r.kind + "\"");
    // Runs after the kind is known to be valid, and after all words are read, so options may stand
    // before or after the kind. With --area 2 and the kind controller, area is 2 and printsArea is
    // false, so the error names the blocks that do take --area.
    for (const NumberOption& o : numberOptions)
        if (r.*o.number != 0 && !o.readBy(r.kind))
            throw CommandLineError(std::string(o.name) + " does not go with print-block " + r.kind + "; it is for "
                                   + kindNames(o.readBy));
    if (isController(r.kind) && (r.patchConf == 0 || r.controller == 0))
        throw CommandLineError("print-block controller needs --patch-conf N and --controller K");
    return r;
}

namespace {

// `print-block FILE controller`: the host's own block of a configuration's controller.
int printControllerBlock(const PrintBlockRequest& request, std::ostream& out)
{
    HostSystem system;
    system.openProject(request.projectFile);
    // Named, so that it lives until the function returns and covers the drawing in the next line;
    // an unnamed temporary would be gone before it.
    const PrinterSetUpOverride forThisCommand(request.setUp);
    const ControllerBlockReport report = controllerBlock(request.patchConf, request.controller, request.outFile);
    if (request.json)
        printControllerBlockJson(report, out);
    else
        printControllerBlockText(report, out);
    return 0;
}

// A block as a page draws it, with the group and area it shows (null where it shows none) and the size
// of the picture written.
struct DrawnBlock {
    hardcopy::PrintedBlock block;
    SpeakerGroup* group;
    AudienceArea* area;
    int width;
    int height;
};

// Draws the block on a page of the printer set up for this command and writes its rectangle, with the
// frame's closing lines at x = width and y = height.
DrawnBlock drawBlock(const hardcopy::BlockKind& kind, const PrintBlockRequest& request, SpeakerGroup* group,
                     AudienceArea* area)
{
    // Must come before the page bitmap is prepared and follow the caller's printer override, so
    // that the page has the size this command's options give.
    setupPageGeometry();
    TBitmap page;
    PrintPageGeneric::preparePageBitmap(page);
    const hardcopy::PrintedBlock block = kind.print(page, {.group = group, .showSplayAngles = request.showSplayAngles, .area = area});
    // Stops before anything is written, so an empty block leaves no PNG file behind.
    if (block.width <= 0 || block.height <= 0)
        throw std::runtime_error("the " + request.kind + " block of this project prints nothing");
    // The extra pixel takes in the closing line at x = width, but the picture never grows past the
    // page. On a page 1000 wide, a block of 300 gives 301 and a block of 1000 stays at 1000.
    const int w = std::min(block.width + 1, page.Width());
    const int h = std::min(block.height + 1, page.Height());
    // Cuts the page down to the block's rectangle, which works because the block is drawn at the
    // top left corner.
    page.SetSize(w, h);
    page.SaveToPngFile(request.outFile);
    // The group is shown with the block that prints it.
    return {.block = block,
            .group = kind.printsGroup ? group : nullptr,
            .area = kind.printsArea ? area : nullptr,
            .width = w,
            .height = h};
}

void printBlockJson(const hardcopy::BlockKind& kind, const PrintBlockRequest& request, const DrawnBlock& drawn,
                    std::ostream& out)
{
    using report::jsonString;
    const hardcopy::PrintedBlock& block = drawn.block;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"kind\": " << jsonString(request.kind) << ",\n  \"group\": ";
    // The "group" key is always present and null when the block shows no group, whereas "area"
    // appears only for blocks that print one.
    if (drawn.group == nullptr)
        out << "null";
    else
        out << "{\"index\": " << venue->speakers->getSelectedIndex() + 1 << ", \"classType\": "
            << jsonString(drawn.group->getClassType()) << ", \"name\": " << jsonString(drawn.group->getName()) << '}';
    if (kind.printsArea)
        out << ",\n  \"area\": {\"index\": " << venue->audAreas->getSelectedIndex() + 1
            << ", \"name\": " << jsonString(drawn.area->getName()) << '}';
    out << ",\n  \"classType\": " << jsonString(block.classType) << ",\n  \"width\": " << block.width
        << ",\n  \"height\": " << block.height << ",\n  \"title\": " << jsonString(block.title)
        << ",\n  \"rows\": ";
    jsonRows(out, block.rows);
    // Blocks that print a group always get a "list" key, null when there is no list. Other blocks
    // get the key only when they have a list.
    if (kind.printsGroup || block.hasList) {
        out << ",\n  \"list\": ";
        if (!block.hasList) {
            out << "null";
        } else {
            out << "{\"title\": " << jsonString(block.listTitle) << ", \"rows\": ";
            jsonRows(out, block.listRows);
            out << '}';
        }
    }
    // pngWidth and pngHeight are the size of the file written and can differ from the block's
    // width and height above by the closing line.
    out << ",\n  \"pageGeometry\": {\"pageWidth\": " << pageWidth << ", \"pageHeight\": " << pageHeight
        << ", \"pageDpi\": " << pageDpi << ", \"pageInColour\": " << (pageInColour ? "true" : "false")
        << "},\n  \"png\": " << jsonString(request.outFile) << ", \"pngWidth\": " << drawn.width
        << ", \"pngHeight\": " << drawn.height << "\n}\n";
}

void printBlockText(const PrintBlockRequest& request, const DrawnBlock& drawn, std::ostream& out)
{
    const hardcopy::PrintedBlock& block = drawn.block;
    out << "project: " << venue->projectName << '\n';
    if (drawn.group != nullptr)
        out << "group: " << venue->speakers->getSelectedIndex() + 1 << ". " << drawn.group->getClassType() << " \""
            << drawn.group->getName() << "\"\n";
    if (drawn.area != nullptr)
        out << "area: " << venue->audAreas->getSelectedIndex() + 1 << ". \"" << drawn.area->getName() << "\"\n";
    out << "block: " << block.classType << ", " << block.width << " x " << block.height << " at " << pageDpi
        << " dpi\n";
    if (!block.title.empty())
        out << block.title << '\n';
    textRows(out, block.rows);
    if (block.hasList) {
        if (!block.listTitle.empty())
            out << block.listTitle << '\n';
        textRows(out, block.listRows);
    }
    out << "wrote " << request.outFile << " (" << drawn.width << "x" << drawn.height << ")\n";
}

} // namespace

int runPrintBlock(const PrintBlockRequest& request, const HostRun& host)
{
    // Has to come before the lookup below, whose result is dereferenced unchecked. That relies on
    // request.kind having passed knownKind in parsePrintBlockArgs.
    if (request.kind == controllerKind)
        return printControllerBlock(request, host.out);
    const hardcopy::BlockKind& kind = *hardcopy::findBlockKind(request.kind);
    HostSystem system;
    system.openProject(request.projectFile);
    // As `rigging` does, so that the block prints the loads of the project as it stands.
    if (kind.readsRigging)
        recalculateRigging(*venue);
    // Called for every library block, even one that prints no group: the selected or first group
    // is then still selected and handed to the drawing, and null is accepted if the project has
    // none.
    SpeakerGroup* group = chooseGroup(request.group, kind.printsGroup);
    AudienceArea* area = kind.printsArea ? chooseArea(request.area) : nullptr;
    const PrinterSetUpOverride forThisCommand(request.setUp);
    const DrawnBlock drawn = drawBlock(kind, request, group, area);
    if (request.json)
        printBlockJson(kind, request, drawn, host.out);
    else
        printBlockText(request, drawn, host.out);
    return 0;
}
