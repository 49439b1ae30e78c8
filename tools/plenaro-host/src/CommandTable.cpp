/*
 * Turns the words of a command line into one command run and its exit status. readHostOptions
 * takes the program's own options out first and hands the rest to runCommand, which looks the
 * first word up in a table of rows, lets the row's reader turn the words into a request and gives
 * that request to the row's runner. The request travels between the two as a std::any, so a single
 * table can hold commands with different request types. The same rows feed the whole help, one
 * command's help and the usage shown after a wrong command line. Failures inside a command arrive
 * as exceptions, and runCommand turns the kinds it knows into a message on stderr and status 1 or
 * 2.
 */
#include "CommandTable.h"

#include "commands/AddGroupCommand.h"
#include "shared/CommandArgs.h"
#include "commands/ControlsCommand.h"
#include "commands/EntityTreeCommand.h"
#include "HelpLayout.h"
#include "commands/MechCommand.h"
#include "commands/PatchGlyphsCommand.h"
#include "commands/PatchViewCommand.h"
#include "commands/PolarCommand.h"
#include "commands/PrintBlockCommand.h"
#include "commands/PrintCommand.h"
#include "commands/PrintTestCommand.h"
#include "commands/PrinterCommand.h"
#include "shared/PrinterSetUp.h"
#include "commands/ProjectCommands.h"
#include "commands/RenderCommand.h"
#include "commands/RiggingCommand.h"
#include "commands/RiggingPartsCommand.h"
#include "commands/RiggingViewCommand.h"
#include "commands/SessionCommand.h"
#include "commands/SfrCommand.h"
#include "commands/SplAnimationCommand.h"
#include "commands/SplCommand.h"
#include "commands/VenueViewCommand.h"
#include "commands/VerticalSplCommand.h"

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>

#include <algorithm>
#include <any>
#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <ostream>

namespace {

using Words = std::vector<std::string>;

// One command of the host.
struct Command {
    // The key findCommand compares with the typed word, and the name the help prints. It has to be
    // unique in the table, because the search stops at the first match and a second row of the
    // same name could not be reached.
    const char* name;
    // Its ways of calling it and what each does: its part of the help, and the usage a wrong command line of
    // it shows.
    std::vector<help::Form> forms;
    // Reads the words (its name first) into what `run` takes; CommandLineError for a wrong command line.
    std::any (*read)(const Words& words);
    // Runs what `read` gave; the exit status.
    int (*run)(const std::any& request, const HostRun& host);
    // Whether the host makes the settings store's objects and the relay before its words are read (the
    // printing commands read the stored printer set-up); the session's presenter library makes its own.
    bool hostSettings = true;
    // What a placeholder of its forms stands for ("printer options").
    help::Placeholder where = {};
};

// A row's reader and runner from a command's own two functions (HostRun.h): the request passes between
// them as it is.
template <auto parse>
std::any reads(const Words& words)
{
    // The any holds exactly the type `parse` returns. That type has to be the one the row's runner
    // takes: nothing compares the two when the table is compiled, and a mismatched pair shows only
    // when the command is run.
    return parse(words);
}

// Declared without a body because it is used only inside decltype: from a runner's signature it
// deduces the request type. A runner that does not have the form int(const Request&, const
// HostRun&) fails to compile here.
template <class Request>
Request requestOf(int (*)(const Request&, const HostRun&));

template <auto run>
int runs(const std::any& request, const HostRun& host)
{
    // The cast to a const reference reads the request in place, without copying it. It matches the
    // stored type exactly, with no conversions; another type throws std::bad_any_cast, which
    // runCommand reports as a failed command with status 1.
    return run(std::any_cast<const decltype(requestOf(run))&>(request), host);
}

// What `help` was asked for: the whole list, or one command's part of it.
struct HelpRequest {
    // Null asks for the whole list. Otherwise it points at a row of the static table, so it stays
    // valid for as long as the request does.
    const Command* command = nullptr;
};
// Declared ahead of the table because the `help` row names both functions, while their bodies go
// back to the table through findCommand and helpText.
HelpRequest readHelp(const Words& words);
int printHelp(const HelpRequest& request, const HostRun& host);

// Opens the full help, and serves alone as the usage when one of the program's own options is
// wrong. It ends in a newline because further lines are appended straight after it.
constexpr const char* usageHead =
    "usage: plenaro-host [--yes|--no] [--config-dir DIR] [--data-dir DIR] [--threads N] [COMMAND [ARGS]]\n";
// Closes the full help only; the help of one command leaves it out. The thread range is written
// here and again in threadCount, and the exit statuses are those runCommand returns, so a change
// to either has to be made in both places.
constexpr const char* usageTail =
    "--yes / --no answer the system's questions OK / Cancel (default --no).\n"
    "--threads N calculates on N threads (1 to 1024; default every CPU the process may use).\n"
    "An option's value may follow it as the next word or after '=': --freq 2000, --freq=2000.\n"
    "--help or -h after a command, or help COMMAND, prints that command's part of this text; --version the version.\n"
    "exit status: 0 done, 1 the work failed, 2 a wrong command line.\n";

// In the order the help lists them.
const std::vector<Command>& commandTable()
{
    // Has to stand before the table, whose rows copy it while they are built. Three rows share it,
    // which is why helpText removes repeated meanings.
    static const help::Placeholder printerOptions{"printer options", printerOptionsUsage()};
    // Built on the first call and constant from then on, so pointers to its rows stay good.
    // Building it only takes the addresses of readers and runners and calls none of them, so the
    // `help` row does not re-enter this function. The designated fields have to follow the order
    // in which Command declares them. Where a form's words are split over several literals, each
    // piece needs its blank at the joint, as the layout breaks lines only at blanks outside
    // brackets. spl-anim and vspl-anim share a reader and a runner, and the name in the first word
    // tells them apart.
    static const std::vector<Command> table = {
        {.name = "info",
         .forms = {{"", "print the settings and data the system finds (the default)"},
                   {"FILE [--json]", "open a project and print its content (as one JSON object with --json)"}},
         .read = reads<parseInfoArgs>,
         .run = runs<runInfo>},
        {.name = "new",
         .forms = {{"[--3d] OUT [--json]", "make a new project (2D, or turned into 3D) and save it to OUT"}},
         .read = reads<parseNewArgs>,
         .run = runs<runNew>},
        {.name = "resave",
         .forms = {{"IN OUT [--json]", "open a project and save it again"}},
         .read = reads<parseResaveArgs>,
         .run = runs<runResave>},
        {.name = "add-group",
         .forms = {{"FILE CLASS OUT [--cabinets N] [--down N] [--at X,Y,Z] [--rotation DEG] [--tilt DEG] [--manual] "
                    "[--sub-height H] [--json]",
                    "open a project, add a speaker group of the class (its cabinets, the down run of a mixed\n"
                    "class, its place and angles as given; --manual keeps its splay angles from the automatic\n"
                    "design; --sub-height raises a ground stack H metres above its base) and save the project\n"
                    "to OUT"}},
         .read = reads<parseAddGroupArgs>,
         .run = runs<runAddGroup>},
        {.name = "mech",
         .forms = {{"CHAINFILE [--json]", "compute the rigging mechanics of a chain described in a text file"}},
         .read = reads<parseMechArgs>,
         .run = runs<runMech>},
        {.name = "spl",
         .forms = {{"FILE [--freq HZ] [--out DIR] [--scale fit|project] [--json]",
                    "open a project, calculate the SPL of its selected groups over its audience areas at the\n"
                    "third-octave frequency nearest HZ (default 1000), print each area's levels, write the\n"
                    "areas' textures (3D) or the 2D graph as PNG into DIR; the colour scale is fitted to\n"
                    "the levels unless --scale project keeps the project's"},
                   {"FILE --band LOW HIGH [--weighting flat|A|C] [--out DIR] [--scale fit|project] [--json]",
                    "the same averaged over the band between the third-octave frequencies nearest LOW and\n"
                    "HIGH, weighted (default flat); writes area-N.png (3D) or spl-2d-average.png (2D)"}},
         .read = reads<parseSplArgs>,
         .run = runs<runSpl>},
        {.name = "vspl",
         .forms = {{"FILE [--group N] [--freq HZ[,HZ...]] [--out DIR] [--json]",
                    "calculate the SPL on the vertical plane through group N (default the selected one) at up\n"
                    "to four frequencies (default 500,1000,2000,4000), print each slot's plane and levels,\n"
                    "write vspl-S.png per slot and vspl-scene.png, the venue from the side"}},
         .read = reads<parseVsplArgs>,
         .run = runs<runVspl>},
        {.name = "spl-anim",
         .forms = {{"FILE --from HZ --to HZ [--per-octave 12|3|1] [--out DIR] [--json]",
                    "calculate the animated SPL over the areas from one frequency to the other, V frames an\n"
                    "octave (default 3), print every frame's levels and write frame-NNN-AREA.png (3D) or\n"
                    "frame-NNN.png (2D)"}},
         .read = reads<parseAnimationArgs>,
         .run = runs<runAnimation>},
        {.name = "vspl-anim",
         .forms = {{"FILE [--group N] --from HZ --to HZ [--per-octave 12|3|1] [--out DIR] [--json]",
                    "the same on the vertical plane through group N (default the selected one); writes\n"
                    "frame-NNN.png"}},
         .read = reads<parseAnimationArgs>,
         .run = runs<runAnimation>},
        {.name = "polar",
         .forms = {{"FILE [--group N] [--plane h|v|both] [--freq HZ[,HZ...]] [--distance M] [--normalize] "
                    "[--anim FROM TO [--per-octave 12|3|1]] [--out DIR] [--json]",
                    "calculate the polar patterns of group N (default every group) in its horizontal and\n"
                    "vertical plane at up to four frequencies, print each curve's -6 dB beam width and\n"
                    "write polar-G-h.png / polar-G-v.png, or one picture a frame with --anim"}},
         .read = reads<parsePolarArgs>,
         .run = runs<runPolar>},
        {.name = "sfr",
         .forms = {{"FILE [--point X,Y[,Z]]... [--smoothing N] [--out DIR] [--json]",
                    "calculate the spot frequency response at up to six points (without Z on the ear planes;\n"
                    "default the project's default points) with 1/N octave smoothing, print each point's\n"
                    "band average and write sfr.png"}},
         .read = reads<parseSfrArgs>,
         .run = runs<runSfr>},
        {.name = "rigging",
         .forms = {{"FILE [--force N] [--json]",
                    "open a project, recalculate and print the rigging safety of every flown array and\n"
                    "ground stack; --force sets every stack's horizontal force (newtons) first"}},
         .read = reads<parseRiggingArgs>,
         .run = runs<runRigging>},
        {.name = "entity-tree",
         .forms = {{"IN.xml OUT.xml", "load an entity-tree file, print the problems met, write it again"}},
         .read = reads<parseEntityTreeArgs>,
         .run = runs<runEntityTree>},
        {.name = "render",
         .forms = {{"IN.xml OUT.png [--size WxH]",
                    "draw an entity-tree file as the venue window would and write the frame (default 640x480)"}},
         .read = reads<parseRenderArgs>,
         .run = runs<runRender>},
        {.name = "printer",
         .forms = {{printerOptionsUsage() + " [--json]",
                    "print the printer's device capabilities, device mode and page geometry; the options\n"
                    "override the stored printer set-up for this command"}},
         .read = reads<parsePrinterArgs>,
         .run = runs<runPrinter>},
        {.name = "print-test",
         .forms = {{"[FILE] (--out OUT.pdf | --preview DIR)... [--pages N] [printer options] [--json]",
                    "draw a printer test print-out of N pages (1 to 20); print it through a print job\n"
                    "into OUT.pdf and wait for it, and/or write DIR/page-<i>.png"}},
         .read = reads<parsePrintTestArgs>,
         .run = runs<runPrintTest>,
         .where = printerOptions},
        {.name = "print",
         .forms = {{"FILE --document patch (--out OUT.pdf | --preview DIR)... [--patch-conf N] [printer options] [--json]"},
                   {"FILE --document rigging (--out OUT.pdf | --preview DIR)... [--group N] [printer options] [--json]"},
                   {"FILE --document calculations (--out OUT.pdf | --preview DIR)... [--group N] [--area N] "
                    "[printer options] [--json]",
                    "build a print-out of the project as the host asks the printing library for it (patch:\n"
                    "the patch page and, for a user-defined configuration, its controller pages, of\n"
                    "configuration N; rigging: the rigging page of group N, the rigging recalculated as\n"
                    "rigging does; calculations: the venue page with group N and area N, the frequency\n"
                    "response page when the file holds one, the object lists in 3D, nothing calculated;\n"
                    "numbered from 1 as info numbers them; default the selected one);\n"
                    "print it into OUT.pdf and wait for the job, and/or write DIR/page-<i>.png"}},
         .read = reads<parsePrintArgs>,
         .run = runs<runPrint>,
         .where = printerOptions},
        {.name = "print-block",
         .forms = {{"FILE speaker|grid|loads|bounds|meteo|units|spl|area|sfr-legend|controller OUT.png "
                    "[--group N] [--area N] [--splay] [--patch-conf N --controller K] [--json] [printer options]",
                    "draw one block as a page draws it (the speaker block of group N from 1, with its\n"
                    "splay-angle list with --splay; its rigging grid, loads or boundaries block, the\n"
                    "rigging recalculated; the block of area N; the frequency response's legend;\n"
                    "controller K of patch configuration N), write its rectangle and print its rows"}},
         .read = reads<parsePrintBlockArgs>,
         .run = runs<runPrintBlock>,
         .where = printerOptions},
        {.name = "controls",
         .forms = {{"[IN.xml] [--size WxH] [--extended] [--type TEXT] [--screenshot OUT.png]",
                    "show the custom controls in a window: a tool box \"View\" over the frame size in a\n"
                    "submit edit box, the file, and an OpenGL panel with IN.xml's frame (examples/box.xml);\n"
                    "--type types TEXT and Enter, --screenshot writes the screen and ends (needs a display)"}},
         .read = reads<parseControlsArgs>,
         .run = runs<runControls>},
        {.name = "rigging-parts",
         .forms = {{"OUT.png [--dpi DPI] [--imperial]",
                    "draw every cabinet profile, flying grid and lifting bar on a labelled panel with ruler\n"
                    "and background grid (feet with --imperial) at DPI (24 to 600, default 96)"}},
         .read = reads<parseRiggingPartsArgs>,
         .run = runs<runRiggingParts>},
        {.name = "venue-view",
         .forms = {{"FILE OUT.png [--size WxH] [--arrangement 0..4] [--colour-scale] [--dpi DPI] "
                    "[--rotate DPHI,DTHETA] [--zoom STEP] [--pick X,Y] [--json]",
                    "open a project on a window of WxH (default 800x600), arrange and draw the venue's\n"
                    "sub-views as the venue view does and write the frame; --pick (window pixels, y up)\n"
                    "prints the sub-view under the point and the audience point it picks"}},
         .read = reads<parseVenueViewArgs>,
         .run = runs<runVenueView>},
        {.name = "session",
         .forms = {{"[SCRIPT|-|?] [--json] [--slots] [--strict] [--size WxH]",
                    "load the presenter library, start it on a window of WxH (default 640x480) and run the\n"
                    "script's lines (presenter operations and host events; - or none: standard input),\n"
                    "printing under each line's number and text a summary of the slots it fired (each with\n"
                    "--slots), its questions, warnings, refusals and outputs, with --json one JSON object a\n"
                    "line, and at the end a count of the lines run, refused and unreadable (with --strict a\n"
                    "refused line ends it with 1).\n"
                    "\"session ?\" lists the lines it takes; their syntax is in the Session section of\n"
                    "tools/plenaro-host/README.md"}},
         .read = reads<parseSessionArgs>,
         .run = runs<runSession>,
         .hostSettings = false},
        {.name = "patch-view",
         .forms = {{"FILE OUTDIR [--size WxH] [--table | --diagram] [--json]",
                    "open a project and draw each patch configuration as the patch window does: its\n"
                    "connection diagram as OUTDIR/N-diagram.png (575x365) and its table as N-table.png\n"
                    "(410x210; larger where the drawing needs it, unless --size), N from 1; print its\n"
                    "class, groups, glyphs drawn and arrowed slots"}},
         .read = reads<parsePatchViewArgs>,
         .run = runs<runPatchView>},
        {.name = "rigging-view",
         .forms = {{"FILE OUTDIR [--size WxH] [--dpi DPI] [--imperial] [--force N] [--json]",
                    "open a project, recalculate its rigging (--force sets every stack's horizontal force\n"
                    "first) and draw every speaker group as the rigging window does: its side view as\n"
                    "OUTDIR/N-side.png and its grid detail as N-grid.png (default 800x600, DPI 24 to 600,\n"
                    "default 96; feet with --imperial), N from 1; print each group's class and views"},
                   {"--list", "print the rigging views of every speaker-group class as JSON"}},
         .read = reads<parseRiggingViewArgs>,
         .run = runs<runRiggingView>},
        {.name = "patch-glyphs",
         .forms = {{"OUTDIR", "write the ten amplifier and arrow glyphs of the patch diagrams as PNG"}},
         .read = reads<parsePatchGlyphsArgs>,
         .run = runs<runPatchGlyphs>},
        {.name = "help",
         .forms = {{"[COMMAND]", "print this text, or the part of it on one command"}},
         .read = reads<readHelp>,
         .run = runs<printHelp>,
         .hostSettings = false},
    };
    return table;
}

// Gives the row of exactly this name, or null when there is none; abbreviations and other letter
// cases do not match. Callers have to test for null before using the result.
const Command* findCommand(const std::string& name)
{
    const std::vector<Command>& table = commandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&name](const Command& c) { return name == c.name; });
    // Takes the address of the element in the static vector, not of a copy, so the caller may keep
    // the pointer.
    return found == table.end() ? nullptr : &*found;
}

// The command's part of the help, with what its placeholders stand for.
std::string commandHelp(const Command& command)
{
    // A command without a placeholder adds nothing here, because help::meaning gives an empty
    // string when the name is empty.
    return help::entry(command.name, command.forms) + help::meaning(command.where);
}

constexpr const char* whereCommandsAre = "the commands: plenaro-host help\n";

// A wrong command line: what is wrong, how the command or the program is called, where the rest is.
int wrongCommandLine(const std::string& what, const std::string& usage, const std::string& more)
{
    // Everything goes to stderr, so standard output holds no part of the complaint when a script
    // captures it. `usage` and `more` bring their own newlines, and an empty `usage` leaves no
    // blank line.
    std::cerr << "plenaro-host: " << what << '\n' << usage << more;
    return 2;
}

// The form for an error inside a known command. For `new` it prints the complaint, then "usage:
// plenaro-host new [--3d] OUT [--json]", then "more: plenaro-host help new".
int wrongCommandLine(const std::string& what, const Command& command)
{
    // Compared as a std::string, since two `const char*` would compare addresses. A wrong use of
    // `help` itself is sent to the list of commands, as "more: plenaro-host help help" would lead
    // back to the usage just shown.
    const bool isHelp = std::string(command.name) == "help";
    return wrongCommandLine(what, help::usage(command.name, command.forms) + help::meaning(command.where),
                            isHelp ? whereCommandsAre : std::string("more: plenaro-host help ") + command.name + '\n');
}

// Turns the optional name into a table row. A CommandLineError thrown here is caught in runCommand
// while `help` is the running command, so the user sees the usage of `help` and the pointer to the
// list.
HelpRequest readHelp(const Words& words)
{
    HelpRequest request;
    std::vector<std::string> names;
    args::read(words, {.word = args::into(names, 1), .unknownOption = args::naming("help takes a command's name, not \"", "\"")});
    // Looks up and stores in one condition: with no name the lookup is skipped and `command` stays
    // null, which means the whole list. With a name, null after the lookup means the name is
    // unknown.
    if (!names.empty() && (request.command = findCommand(names[0])) == nullptr)
        throw CommandLineError("unknown command \"" + names[0] + "\"");
    return request;
}

int printHelp(const HelpRequest& request, const HostRun& host)
{
    // Writes to the stream of the HostRun instead of naming std::cout, so the text goes wherever
    // the run's output goes.
    host.out << (request.command != nullptr ? commandHelp(*request.command) : helpText());
    return 0;
}

// The project's version, as the build gives it.
std::string versionText()
{
    return std::string("plenaro-host ") + PLENARO_VERSION + '\n';
}

// The value of --threads: a whole number of threads from 1 to 1024.
unsigned threadCount(const std::string& text)
{
    // from_chars skips no blanks, and for an unsigned type it takes no minus sign, so " 8", "+8"
    // and "-1" all fail to parse.
    unsigned n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Three separate ways to be wrong: `ec` covers text without a leading number and numbers too
    // large for unsigned, the `end` test covers leftovers such as "8x", and the range test covers
    // 0 and 1025. An empty text fails through `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 1024)
        throw CommandLineError("--threads takes a number of threads from 1 to 1024, not \"" + text + "\"");
    return n;
}

} // namespace

// Joins the head, the entry of each row in table order, the placeholders' meanings and the tail.
// It reads the table on each call, so a new row appears in the help without a change here.
std::string helpText()
{
    // The seven blanks put the second way of calling under the first, past the width of "usage: ".
    std::string text = std::string(usageHead) + "       plenaro-host --version\ncommands:\n";
    std::vector<std::string> meanings;
    for (const Command& c : commandTable()) {
        // A form's text starts beside it only if the form leaves two columns before column 20. "
        // help [COMMAND]" is 16 long, so its text follows after four blanks; "  info FILE
        // [--json]" is 20 long, so its text goes on the next line.
        text += help::entry(c.name, c.forms);
        // Keeps the first occurrence of each meaning, so the printer options are explained once
        // although several commands use them. Rows without a placeholder give an empty string,
        // which is stored once and adds nothing to the text.
        if (std::find(meanings.begin(), meanings.end(), help::meaning(c.where)) == meanings.end())
            meanings.push_back(help::meaning(c.where));
    }
    for (const std::string& meaning : meanings)
        text += meaning;
    return text + usageTail;
}

int wrongCommandLine(const std::string& what)
{
    // The three arguments select the overload that does the printing, so this is no call to
    // itself. The long option notes are not shown, only the usage line and where the commands are
    // listed.
    return wrongCommandLine(what, usageHead, whereCommandsAre);
}

// Fills `options` as the words are read, so after a CommandLineError it may already hold some of
// the values. The result may be empty, which runCommand takes as `info`.
std::vector<std::string> readHostOptions(const std::vector<std::string>& words, HostOptions& options)
{
    // Taken wherever they stand; every other word is the command's. Help asked for after a command's
    // name is that command's.
    Words rest;
    // Three states: no value means help was not asked for, an empty string means it was asked for
    // before a command's name, and anything else is the name of the command it was asked for.
    std::optional<std::string> helpFor;
    auto folder = [](const char* name, std::filesystem::path& into) {
        // The returned option is used after this lambda has ended. Its inner lambda refers to the
        // field of `options` passed in as `into`, which outlives the reading, and not to a local.
        return args::value(name, [&into](const std::string& v) { into = v; }, "a folder");
    };
    auto askHelp = [&rest, &helpFor] {
        // Looks at the words collected so far, so the place of the option counts: "spl --help"
        // finds "spl" in `rest`, while "--help spl" finds it empty. The first request stands, and
        // a later one does not change it.
        if (!helpFor)
            helpFor = rest.empty() ? std::string() : rest[0];
    };
    args::read(words,
               {.options = {args::flag("--yes", [&options] { options.answer = Answer::ok; }),
                            args::flag("--no", [&options] { options.answer = Answer::cancel; }),
                            folder("--config-dir", options.paths.configDir),
                            folder("--data-dir", options.paths.dataDir),
                            args::value("--threads", [&options](const std::string& v) { options.threads = threadCount(v); },
                                        "a number of threads"),
                            args::flag("--version", [&options] { options.version = true; }),
                            args::alsoSpelt(args::flag("--help", askHelp), "-h")},
                .unknown = args::Unknown::none,
                .word = [&rest](const std::string& word) {
                    // Order has to be kept: the first word stored becomes the command's name, both
                    // for runCommand and for askHelp.
                    rest.push_back(word);
                    return true;
                }},
               0);
    // A request for help replaces the whole command, so its other words are dropped: "spl a.x
    // --help" gives "help spl", and "--help spl" gives plain "help". "help --help" also gives
    // plain "help" instead of help on `help`. An unknown name is passed on and refused later by
    // readHelp.
    if (helpFor)
        return helpFor->empty() || *helpFor == "help" ? Words{"help"} : Words{"help", *helpFor};
    return rest;
}

int runCommand(const std::vector<std::string>& words, const HostOptions& options)
{
    // Comes before the lookup and before any settings object is made, so --version works whatever
    // other words stand beside it, even an unknown command.
    if (options.version) {
        std::cout << versionText();
        return 0;
    }
    // The name stays as the first word because the readers expect it there. `info` put in here
    // therefore goes through the same path as `info` typed by the user.
    const Words commandWords = words.empty() ? Words{"info"} : words;
    const std::string& name = commandWords[0];
    // An option-like first word that readHostOptions left over is reported as an option, with the
    // program's usage. A lone "-" is too short for this test and is reported as an unknown
    // command.
    if (name.size() > 1 && name[0] == '-')
        return wrongCommandLine("unknown option \"" + name + "\"");
    const Command* command = findCommand(name);
    // There is no row to take a usage from, so that part is empty and only the pointer to the list
    // follows. Below this point `command` is not null, which the handlers rely on too.
    if (command == nullptr)
        return wrongCommandLine("unknown command \"" + name + "\"", "", whereCommandsAre);
    // The first handler that fits is taken, so CommandLineError has to stay first to give status
    // 2, and RecoverableException has to stay above std::exception to keep its detailed message. A
    // throw destroys the objects made in this block before a handler prints. Exceptions of other
    // types go on to the caller.
    try {
        // In the presenter core's order: the settings store's two objects, then the relay; the
        // system follows with the command that needs it, and they all go in the reverse order.
        std::optional<HostSettings> settings;
        std::optional<ConsoleRelay> relay;
        // The two optionals are declared outside this condition so that they live until the
        // command has ended. For `session` and `help` both stay empty.
        if (command->hostSettings) {
            settings.emplace(options.paths);
            relay.emplace(options.answer);
        }
        // Runs after the settings are in place because a reader may already need them. A wrong
        // command line is therefore found only after these objects have been made.
        const std::any request = command->read(commandWords);
        // The settings pointer is null for rows with `hostSettings` false, so their runners must
        // not follow it. Otherwise it points into this block and must not be kept after the runner
        // returns.
        HostRun host{std::cout, std::cerr, options, settings ? &*settings : nullptr};
        return command->run(request, host);
    } catch (const CommandLineError& e) {
        // Reached from the runner as well as from the reader: a runner that finds a bad value only
        // while working can throw the same type and still give the command's usage and status 2.
        return wrongCommandLine(e.what(), *command);
    } catch (const RecoverableException& e) {
        // The user's message, and where the system has one, what exactly was wrong.
        const std::string detail = e.whatDetailed();
        std::cerr << "plenaro-host: " << e.what();
        // The detail is added only when it says something new. A message "A" with detail "B"
        // prints "A (B)"; with an empty detail or "A" again it prints just "A".
        if (!detail.empty() && detail != e.what())
            std::cerr << " (" << detail << ")";
        std::cerr << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "plenaro-host: " << e.what() << '\n';
        return 1;
    } catch (const UnrecoverableException& e) {
        // The model's own failures (a rigging code the calculator can not take, ...) are no
        // std::exception: they end the command with a message, not the process with an abort.
        std::cerr << "plenaro-host: " << e.what() << '\n';
        return 1;
    }
}
