// plenaro-host: plays the host application's part without a GUI, so that a user can run the system from a
// terminal and tests can drive it as a host would.

#include "AddGroupCommand.h"
#include "ChainFile.h"
#include "CommandLine.h"
#include "ConsoleCallBacks.h"
#include "ControlsCommand.h"
#include "EntityTreeCommand.h"
#include "HostSettings.h"
#include "CommandArgs.h"
#include "RenderCommand.h"
#include "HostSystem.h"
#include "PatchGlyphsCommand.h"
#include "PatchViewCommand.h"
#include "PrintCommand.h"
#include "PrintBlockCommand.h"
#include "PrintTestCommand.h"
#include "PrinterCommand.h"
#include "ProjectReport.h"
#include "RiggingPartsCommand.h"
#include "RiggingReport.h"
#include "RiggingViewCommand.h"
#include "SessionCommand.h"
#include "SplAnimationCommand.h"
#include "SplCommand.h"
#include "VerticalSplCommand.h"
#include "AcousticPatternCommands.h"
#include "VenueViewCommand.h"

#include <basetools/RecoverableException.h>
#include <basetools/SafeFileRead.h>
#include <basetools/UnrecoverableException.h>
#include <modelcore/Venue.h>
#include <printer/TPrinter.h>
#include <rigstatics/MechCalc.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Printed to standard output by `help` with status 0, and to standard error by wrongCommandLine()
// with status 2. The text is written by hand and nothing checks it against the code: the option
// lists given to readWords(), the branches of main() and defaults such as 640x480 for `render` are
// kept elsewhere, so a new command or option has to be added in both places.
constexpr const char* kUsage =
    "usage: plenaro-host [--yes|--no] [--config-dir DIR] [--data-dir DIR] [--threads N] [COMMAND [ARGS]]\n"
    "commands:\n"
    "  info              print the settings and data the system finds (the default)\n"
    "  info FILE [--json]  open a project and print its content (as one JSON object with --json)\n"
    "  new [--3d] OUT    make a new project (2D, or turned into 3D) and save it to OUT\n"
    "  resave IN OUT     open a project and save it again\n"
    "  add-group FILE CLASS OUT [--cabinets N] [--down N] [--at X,Y,Z] [--rotation DEG] [--tilt DEG] [--manual]\n"
    "                    [--sub-height H]\n"
    "                    open a project, add a speaker group of the class (its cabinets, the down run of a mixed\n"
    "                    class, its place and angles as given; --manual keeps its splay angles from the automatic\n"
    "                    design; --sub-height raises a ground stack H metres above its base) and save the project\n"
    "                    to OUT\n"
    "  mech CHAINFILE    compute the rigging mechanics of a chain described in a text file\n"
    "  spl FILE [--freq HZ] [--out DIR] [--scale fit|project] [--json]\n"
    "                    open a project, calculate the SPL of its selected groups over its audience areas at the\n"
    "                    third-octave frequency nearest HZ (default 1000), print each area's levels, write the\n"
    "                    areas' textures (3D) or the 2D graph as PNG into DIR; the colour scale is fitted to\n"
    "                    the levels unless --scale project keeps the project's\n"
    "  spl FILE --band LOW HIGH [--weighting flat|A|C] [--out DIR] [--scale fit|project] [--json]\n"
    "                    the same averaged over the band between the third-octave frequencies nearest LOW and\n"
    "                    HIGH, weighted (default flat); writes area-N.png (3D) or spl-2d-average.png (2D)\n"
    "  vspl FILE [--group N] [--freq HZ[,HZ...]] [--out DIR] [--json]\n"
    "                    calculate the SPL on the vertical plane through group N (default the selected one) at up\n"
    "                    to four frequencies (default 500,1000,2000,4000), print each slot's plane and levels,\n"
    "                    write vspl-S.png per slot and vspl-scene.png, the venue from the side\n"
    "  spl-anim FILE --from HZ --to HZ [--per-octave 12|3|1] [--out DIR] [--json]\n"
    "  vspl-anim FILE [--group N] --from HZ --to HZ [--per-octave 12|3|1] [--out DIR] [--json]\n"
    "                    calculate the animated SPL over the areas (or the group's vertical plane) from one\n"
    "                    frequency to the other, V frames an octave (default 3), print every frame's levels and\n"
    "                    write frame-NNN-AREA.png (3D) or frame-NNN.png (2D and the plane)\n"
    "  polar FILE [--group N] [--plane h|v|both] [--freq HZ[,HZ...]] [--distance M] [--normalize]\n"
    "        [--anim FROM TO [--per-octave 12|3|1]] [--out DIR] [--json]\n"
    "                    calculate the polar patterns of group N (default every group) in its horizontal and\n"
    "                    vertical plane at up to four frequencies, print each curve's -6 dB beam width and\n"
    "                    write polar-G-h.png / polar-G-v.png, or one picture a frame with --anim\n"
    "  sfr FILE [--point X,Y[,Z]]... [--smoothing N] [--out DIR] [--json]\n"
    "                    calculate the spot frequency response at up to six points (without Z on the ear planes;\n"
    "                    default the project's default points) with 1/N octave smoothing, print each point's\n"
    "                    band average and write sfr.png\n"
    "  rigging FILE [--force N] [--json]\n"
    "                    open a project, recalculate and print the rigging safety of every flown array and\n"
    "                    ground stack; --force sets every stack's horizontal force (newtons) first\n"
    "  entity-tree IN.xml OUT.xml\n"
    "                    load an entity-tree file, print the problems met, write it again\n"
    "  render IN.xml OUT.png [--size WxH]\n"
    "                    draw an entity-tree file as the venue window would and write the frame (default 640x480)\n"
    "  printer [--paper A3|A4|A5|Letter|Legal] [--landscape] [--copies N] [--dpi N] [--grey] [--json]\n"
    "                    print the printer's device capabilities, device mode and page geometry; the options\n"
    "                    override the stored printer set-up for this command\n"
    "  print-test [FILE] (--out OUT.pdf | --preview DIR)... [--pages N] [printer options] [--json]\n"
    "                    draw a printer test print-out of N pages (1 to 20); print it through a print job\n"
    "                    into OUT.pdf and wait for it, and/or write DIR/page-<i>.png\n"
    "  print FILE --document patch|rigging|calculations (--out OUT.pdf | --preview DIR)... [--patch-conf N]\n"
    "        [--group N] [--area N] [printer options] [--json]\n"
    "                    build a print-out of the project as the host asks the printing library for it (patch:\n"
    "                    the patch page and, for a user-defined configuration, its controller pages, of\n"
    "                    configuration N; rigging: the rigging page of group N, the rigging recalculated as\n"
    "                    rigging does; calculations: the venue page with group N and area N, the frequency\n"
    "                    response page when the file holds one, the object lists in 3D, nothing calculated;\n"
    "                    numbered from 1 as info numbers them; default the selected one);\n"
    "                    print it into OUT.pdf and wait for the job, and/or write DIR/page-<i>.png\n"
    "  print-block FILE speaker|grid|loads|bounds|meteo|units|spl|area|sfr-legend|controller OUT.png\n"
    "              [--group N] [--area N] [--splay] [--patch-conf N --controller K] [--json] [printer options]\n"
    "                    draw one block as a page draws it (the speaker block of group N from 1, with its\n"
    "                    splay-angle list with --splay; its rigging grid, loads or boundaries block, the\n"
    "                    rigging recalculated; the block of area N; the frequency response's legend;\n"
    "                    controller K of patch configuration N), write its rectangle and print its rows\n"
    "  controls [IN.xml] [--size WxH] [--extended] [--type TEXT] [--screenshot OUT.png]\n"
    "                    show the custom controls in a window: a tool box \"View\" over the frame size in a\n"
    "                    submit edit box, the file, and an OpenGL panel with IN.xml's frame (examples/box.xml);\n"
    "                    --type types TEXT and Enter, --screenshot writes the screen and ends (needs a display)\n"
    "  rigging-parts OUT.png [--dpi DPI] [--imperial]\n"
    "                    draw every cabinet profile, flying grid and lifting bar on a labelled panel with ruler\n"
    "                    and background grid (feet with --imperial) at DPI (24 to 600, default 96)\n"
    "  venue-view FILE OUT.png [--size WxH] [--arrangement 0..4] [--color-scale] [--dpi DPI]\n"
    "             [--rotate DPHI,DTHETA] [--zoom STEP] [--pick X,Y] [--json]\n"
    "                    open a project on a window of WxH (default 800x600), arrange and draw the venue's\n"
    "                    sub-views as the venue view does and write the frame; --pick (window pixels, y up)\n"
    "                    prints the sub-view under the point and the audience point it picks\n"
    "  session [SCRIPT|-|?] [--json] [--slots] [--size WxH]\n"
    "                    load the presenter library, start it on a window of WxH (default 640x480) and run the\n"
    "                    script's lines (presenter operations and host events; - or none: standard input),\n"
    "                    printing under each line's number and text a summary of the slots it fired (each with\n"
    "                    --slots), its questions, warnings, refusals and outputs; with --json one JSON object a\n"
    "                    line. \"session ?\" lists the lines it takes; their syntax is in the Session section of\n"
    "                    tools/plenaro-host/README.md\n"
    "  patch-view FILE OUTDIR [--size WxH] [--table | --diagram] [--json]\n"
    "                    open a project and draw each patch configuration as the patch window does: its\n"
    "                    connection diagram as OUTDIR/N-diagram.png (575x365) and its table as N-table.png\n"
    "                    (410x210; larger where the drawing needs it, unless --size), N from 1; print its\n"
    "                    class, groups, glyphs drawn and arrowed slots\n"
    "  rigging-view FILE OUTDIR [--size WxH] [--dpi DPI] [--imperial] [--force N] [--json]\n"
    "                    open a project, recalculate its rigging (--force sets every stack's horizontal force\n"
    "                    first) and draw every speaker group as the rigging window does: its side view as\n"
    "                    OUTDIR/N-side.png and its grid detail as N-grid.png (default 800x600, DPI 24 to 600,\n"
    "                    default 96; feet with --imperial), N from 1; print each group's class and views\n"
    "  rigging-view --list\n"
    "                    print the rigging views of every speaker-group class as JSON\n"
    "  patch-glyphs OUTDIR\n"
    "                    write the ten amplifier and arrow glyphs of the patch diagrams as PNG\n"
    "  help              print this text\n"
    "--yes / --no answer the system's questions OK / Cancel (default --no).\n"
    "--threads N calculates on N threads (1 to 1024; default every CPU the process may use).\n"
    "exit status: 0 done, 1 the work failed, 2 a wrong command line.\n";

// A chain file is a few lines; anything much larger is no chain file.
constexpr std::size_t maxChainFileBytes = 1024u * 1024u;

// The switch has no default branch, so a compiler that warns about unhandled enumerators can point
// here when a level is added.
const char* levelName(TSafetyLevel level)
{
    switch (level) {
    case SAFE: return "SAFE";
    case CAUTION: return "CAUTION";
    case UNSAFE: return "UNSAFE";
    }
    // Reached with a value outside the three levels. The result goes to a %s of printf, which must
    // not be given a null pointer.
    return "?";
}

// Reads the chain, loads it into the calculator, then queries and prints the results. The mech
// calls take no handle: each query answers for the chain set and calculated before it, so the
// order of the steps matters and two chains can not be worked on side by side. Read failures leave
// as ChainFileError, and a normal return gives 0.
int runMech(const std::string& path)
{
    // Through the shared safe reader: a pipe named as the chain file is refused unread.
    std::string text;
    // The try block covers the reading alone, so whatever readChain() throws further down is not
    // reworded here.
    try {
        // The cap is 1024 * 1024 = 1048576 bytes; the message for a file that is too large repeats
        // it from e.cap().
        text = readRegularFile(path, maxChainFileBytes);
    } catch (const FileReadE& e) {
        // The shared beginning of the messages, except for a file that can not be opened, which
        // has its own wording.
        const std::string refused = "cannot read the chain file \"" + path + "\": ";
        switch (e.fault()) {
        case FileReadE::Fault::cannotOpen:
            throw ChainFileError("cannot open the chain file \"" + path + "\"");
        case FileReadE::Fault::notRegular:
            throw ChainFileError(refused + "it is not a regular file");
        case FileReadE::Fault::tooLarge:
            throw ChainFileError(refused + "it is larger than " + std::to_string(e.cap()) + " bytes");
        // Leaves the switch for the throw below, the one place that adds the system's error text.
        // A fault without a case of its own would end there too.
        case FileReadE::Fault::cannotRead:
            break;
        }
        throw ChainFileError(refused + std::strerror(e.error()));
    }
    // The parser works on the text already in memory, so the file is not opened a second time. The
    // path goes along as a separate argument because a string stream has no name.
    std::istringstream in(text);
    const ChainDescription chain = readChain(in, path);

    // Init, elements, calculation, in this order, before the first query below. `chain` is a local
    // that lives to the end of the function, so the pointer to its spec stays valid through every
    // query, whether or not the calculator holds on to it.
    mechInit();
    mechSetArrayElems(&chain.spec, chain.count, chain.arrayAngle, chain.support);
    mechCalculate();

    // Any support other than asFLY is printed as "stacked".
    std::printf("chain: %d elements, angle %.2f deg, %s\n", chain.count, chain.arrayAngle,
                chain.support == asFLY ? "flown" : "stacked");
    // The column widths (3, 18, 9, 12, 12, 10, 10) are repeated in the row format inside the loop;
    // change both together or the table no longer lines up.
    std::printf("  %-3s %-18s %9s %12s %12s %10s %10s\n", "#", "element", "angle", "front kgf", "rear kgf",
                "SF front", "SF rear");
    // The calculator counts elements from 1 and the spec's array from 0, so i = 3 asks for
    // mechForce(&force, 3) but reads elems[2]. The printed number is the calculator's, the same
    // numbering the weakest elements use below.
    for (int i = 1; i <= chain.count; ++i) {
        // Cleared anew for each element, so a field that a query does not write prints as 0 and
        // not as the previous element's value.
        TLoad force{};
        TSafetyFactor sf{};
        mechForce(&force, i);
        mechSafetyFactor(&sf, i);
        std::printf("  %-3d %-18s %9.2f %12.1f %12.1f %10.2f %10.2f\n", i, elementName(chain.spec.elems[i - 1].kind),
                    chain.spec.elems[i - 1].angle, force.front, force.rear, sf.front, sf.rear);
    }
    // Zeroed for the same reason as the loads of a single element: the queries below fill them
    // through pointers, and the prints read them without a test.
    TVLoad picks{};
    T2DPoint cog{};
    TWeakPoints weak{};
    TSafetyFactor minSf{};
    mechPickLoad(&picks);
    mechCOG(&cog);
    mechMinSafetyFactor(&minSf);
    // Holds element numbers, not loads. Front and rear have one each, because the smallest factor
    // of the front and that of the rear may belong to different elements.
    mechWeakElem(&weak);
    const TSafetyLevel level = mechSafetyLevel();
    std::printf("mass: %.1f kg\n", mechMass());
    std::printf("centre of gravity: x %.4f m, y %.4f m\n", cog.x, cog.y);
    std::printf("pick loads: front %.1f kgf, rear %.1f kgf\n", picks.front, picks.rear);
    std::printf("minimum safety factor: front %.2f (element %d), rear %.2f (element %d)\n", minSf.front, weak.front,
                minSf.rear, weak.rear);
    // A hole number above 0 is needed before the bar's angle is asked for; with 0 or less the line
    // is left out altogether.
    const int hole = mechLiftBarBestHole();
    if (hole > 0)
        std::printf("lifting bar: best hole %d, angle %.2f deg\n", hole, mechLiftBarAngle(hole));
    std::printf("safety level: %s\n", levelName(level));
    // The status tells that the calculation ran, not how it came out: a chain rated UNSAFE also
    // ends with 0, so a calling script has to read the printed safety level.
    return 0;
}

// The value of --threads: a whole number of threads from 1 to 1024.
unsigned threadCount(const std::string& text)
{
    unsigned n = 0;
    // from_chars skips no blanks and takes no plus sign, and for an unsigned type no minus sign
    // either, so " 8", "+8" and "-8" fail at once. It stops at the first character that is no
    // digit.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Comparing `end` with the end of the text refuses "8x", which parses as 8 with the "x" left
    // over. A number too large for unsigned is reported through `ec`. 0 is refused although main()
    // uses it for every CPU: that choice is made by leaving the option out.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 1024)
        throw CommandLineError("--threads takes a number of threads from 1 to 1024, not \"" + text + "\"");
    return n;
}

// A wrong command line: what is wrong, then how the program is called.
int wrongCommandLine(const std::string& what)
{
    // Goes to standard error, so a caller that reads a command's results from standard output
    // never finds the usage text among them.
    std::cerr << "plenaro-host: " << what << '\n' << kUsage;
    return 2;
}

// A command's words after its name: its values in order and the options it was given, each with
// its value when it takes one.
struct Words {
    // In the order they were typed, with the options taken out: `render a.xml --size 800x600
    // b.png` gives a.xml and b.png.
    std::vector<std::string> values;
    // A flag is stored with an empty text. As each option has one entry, the last value counts
    // when an option is repeated.
    std::map<std::string, std::string> options;
    // Tells presence, not content. Callers test it before options.at(), which throws
    // std::out_of_range for an option that was not given.
    bool has(const std::string& option) const { return options.count(option) != 0; }
};

// Reads the words after the command's name. `accepted` maps each option the command knows to
// whether it takes a value. An unknown option, an option without its value or a count of values
// outside minValues..maxValues is a wrong command line, named with `usage`.
Words readWords(const std::vector<std::string>& rest, const std::map<std::string, bool>& accepted,
                std::size_t minValues, std::size_t maxValues, const std::string& usage)
{
    Words words;
    // Starts at 1 because rest[0] is the command's name. With no words at all, as when `info` is
    // the default, the loop does not run and the result is empty.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const std::string& word = rest[i];
        // A lone "-" counts as a value, which is how `session -` names standard input, and so does
        // an empty word. Everything longer that begins with a dash is looked up as an option, so a
        // negative number can stand only as an option's value.
        if (word.size() < 2 || word[0] != '-') {
            words.values.push_back(word);
            continue;
        }
        const auto known = accepted.find(word);
        if (known == accepted.end())
            throw CommandLineError("unknown option \"" + word + "\"; " + usage);
        if (!known->second) {
            // The subscript alone creates the entry with an empty text, which is enough for has().
            words.options[word];
            continue;
        }
        // The bound has to be tested before rest[++i] is read, as the option may be the last word.
        if (i + 1 >= rest.size())
            throw CommandLineError(word + " needs a value; " + usage);
        // The next word is taken whatever it looks like, so `--tilt -5` stores "-5". The increment
        // also steps over it: in {render, in, out, --size, 800x600} the option is at i = 3, its
        // value is read at 4, and the loop ends at 5.
        words.options[word] = rest[++i];
    }
    // Checked after the loop, so an unknown option or a missing option value is reported ahead of
    // a wrong number of values. Equal limits, as in 2, 2, ask for exactly that many.
    if (words.values.size() < minValues || words.values.size() > maxValues)
        throw CommandLineError(usage);
    return words;
}

} // namespace

// Works in two passes. The first takes the program-wide options out of the line wherever they
// stand and keeps the other words in order in `rest`; the second picks the command by rest[0] and
// lets it read the remainder. `help` and `session` leave early, before the settings and the relay
// exist; the other commands run inside the large try block, whose handlers turn exceptions into
// the exit status.
int main(int argc, char** argv)
{
    // Cancel unless --yes is given; when both --yes and --no are given, the later one counts.
    Answer answer = Answer::cancel;
    HostPaths paths;
    // 0: every CPU the process may use.
    unsigned threads = 0;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the word after the option and moves the loop's `i` onto it, so that word is not
        // examined again. It is accepted even when it begins with a dash. When there is no next
        // word it throws, which is why each turn of the loop has its own handler.
        auto value = [&](const char* option, const char* what = "a folder") {
            if (i + 1 >= argc)
                throw CommandLineError(std::string(option) + " needs " + what);
            return std::string(argv[++i]);
        };
        // The handlers further down do not cover this loop, so a CommandLineError thrown here has
        // to be caught on the spot to end with status 2.
        try {
            if (arg == "--yes")
                answer = Answer::ok;
            else if (arg == "--no")
                answer = Answer::cancel;
            else if (arg == "--config-dir")
                paths.configDir = value("--config-dir");
            else if (arg == "--data-dir")
                paths.dataDir = value("--data-dir");
            else if (arg == "--threads")
                threads = threadCount(value("--threads", "a number of threads"));
            else if (arg == "-h" || arg == "--help")
                rest = {"help"};
            else
                rest.push_back(arg);
        } catch (const CommandLineError& e) {
            return wrongCommandLine(e.what());
        }
    }
    // Set ahead of every command, `session` included, and before any HostSystem is made below.
    HostSystem::setEngineThreads(threads);
    // No words left means `info` without a file, which prints the settings. `rest` may therefore
    // be empty when readWords() gets it.
    const std::string command = rest.empty() ? "info" : rest[0];
    // Answered before the settings are built, so the text can be had whatever the configuration
    // folder holds. Asking for help replaces the words read so far, and later ones are added
    // behind it, so `info --help` and `--help info` both end here.
    if (command == "help") {
        std::cout << kUsage;
        return 0;
    }
    // The first pass hands on options it does not know, so a mistyped one in front of the command
    // arrives as the command: `--thread 4 info` is refused here as unknown option "--thread". A
    // lone "-" passes and is refused below as an unknown command.
    if (command.size() > 1 && command[0] == '-')
        return wrongCommandLine("unknown option \"" + command + "\"");

    // This branch returns by itself, so the HostSettings and ConsoleRelay made further down never
    // exist beside a session. It needs its own handler for wrong command lines for the same
    // reason.
    if (command == "session") {
        // The presenter library makes its own settings and relay when the session loads it.
        try {
            const Words words =
                readWords(rest, {{"--json", false}, {"--slots", false}, {"--size", true}}, 0, 1,
                          "session takes a script (or - for standard input, ? for the list of lines), --json, "
                          "--slots and --size WxH");
            SessionArgs args;
            // Without a script name, and likewise without --size, the members keep the values
            // SessionArgs starts with.
            if (!words.values.empty())
                args.script = words.values[0];
            args.json = words.has("--json");
            args.slots = words.has("--slots");
            if (words.has("--size"))
                parseSize(words.options.at("--size"), args.width, args.height);
            return runSession(args, paths, answer == Answer::ok);
        } catch (const CommandLineError& e) {
            return wrongCommandLine(e.what());
        }
    }

    // Stays 0 for the branches that do not assign it, such as `new` or `rigging`; those report a
    // failure by throwing.
    int status = 0;
    // The objects made inside are destroyed before a handler's body runs, so the handlers have to
    // manage with the exception alone and can not use the settings, the relay or a system.
    try {
        // In the presenter core's order: the settings store's two objects, then the relay; the
        // system follows with the command that needs it, and they all go in the reverse order.
        HostSettings hostSettings(paths);
        ConsoleRelay relay(answer);
        if (command == "info") {
            const Words words = readWords(rest, {{"--json", false}}, 0, 1,
                                          "info takes a project file and optionally --json");
            // --json applies to a project's content; the settings print has no JSON form here, so
            // the option without a file is a wrong command line.
            if (words.values.empty() && words.has("--json"))
                throw CommandLineError("info takes a project file and optionally --json");
            if (words.values.empty()) {
                hostSettings.print(std::cout);
            } else {
                // `venue` is the global project, read here after openProject() and while the
                // system is still in scope. Keep the prints inside this block.
                HostSystem system;
                system.openProject(words.values[0]);
                if (words.has("--json"))
                    printProjectJson(*venue, std::cout);
                else
                    printProject(*venue, std::cout);
            }
        } else if (command == "new") {
            const Words words = readWords(rest, {{"--3d", false}}, 1, 1, "new takes [--3d] and the file to write");
            HostSystem system;
            system.newProject(words.has("--3d"));
            system.saveProject(words.values[0]);
        } else if (command == "resave") {
            const Words words = readWords(rest, {}, 2, 2, "resave takes the file to open and the file to write");
            HostSystem system;
            system.openProject(words.values[0]);
            system.saveProject(words.values[1]);
        } else if (command == "add-group") {
            const std::string usage = "add-group takes a project file, a speaker-group class and the file to "
                                      "write, and optionally --cabinets N, --down N, --at X,Y,Z, --rotation DEG, "
                                      "--tilt DEG, --manual, --sub-height H";
            const Words words = readWords(rest,
                                          {{"--cabinets", true}, {"--down", true}, {"--at", true}, {"--rotation", true},
                                           {"--tilt", true}, {"--manual", false}, {"--sub-height", true}},
                                          3, 3, usage);
            // Filled by position: project file, speaker-group class, output file, in the order of
            // the command's values. The options that are not given leave the request's own
            // defaults in place.
            AddGroupRequest request{words.values[0], words.values[1], words.values[2]};
            if (words.has("--cabinets"))
                request.cabinets = countOption("--cabinets", words.options.at("--cabinets"));
            if (words.has("--down"))
                request.down = countOption("--down", words.options.at("--down"));
            if (words.has("--at"))
                request.at = pointOption("--at", words.options.at("--at"));
            if (words.has("--rotation"))
                request.rotation = angleOption("--rotation", words.options.at("--rotation"));
            if (words.has("--tilt"))
                request.tilt = angleOption("--tilt", words.options.at("--tilt"));
            request.manual = words.has("--manual");
            if (words.has("--sub-height"))
                request.subHeight = heightOption("--sub-height", words.options.at("--sub-height"));
            addGroup(request, std::cout);
        } else if (command == "rigging") {
            const Words words = readWords(rest, {{"--json", false}, {"--force", true}}, 1, 1,
                                          "rigging takes a project file and optionally --force N and --json");
            // Empty means that no force was asked for, which is different from a force of 0. The
            // text is converted before the project is opened, so a bad number is reported without
            // loading anything.
            std::optional<int> force;
            if (words.has("--force"))
                force = forceOption("--force", words.options.at("--force"));
            HostSystem system;
            system.openProject(words.values[0]);
            // Has to come before either print, as both read the results from the project.
            recalculateRigging(*venue, force);
            if (words.has("--json"))
                printRiggingJson(*venue, std::cout);
            else
                printRigging(*venue, std::cout);
        } else if (command == "spl") {
            // The arguments are parsed completely before the run function is entered, so a wrong
            // command line ends with status 2 before any calculation. The branches below that pair
            // a parse with a run function work the same way.
            status = runSpl(parseSplArgs(rest), std::cout);
        } else if (command == "vspl") {
            status = runVspl(parseVsplArgs(rest), std::cout);
        } else if (command == "spl-anim" || command == "vspl-anim") {
            // One pair of functions serves both names. `rest` is handed over whole, with the
            // command's name still in rest[0], as that is what tells the two apart.
            status = runAnimation(parseAnimationArgs(rest), std::cout);
        } else if (command == "polar") {
            status = runPolar(parsePolarArgs(rest), std::cout);
        } else if (command == "sfr") {
            status = runSfr(parseSfrArgs(rest), std::cout);
        } else if (command == "printer") {
            status = printerCommand(rest, std::cout, std::cerr);
        } else if (command == "print") {
            status = printCommand(rest, std::cout, std::cerr);
        } else if (command == "print-test") {
            status = printTestCommand(rest, std::cout, std::cerr);
        } else if (command == "print-block") {
            // The printer's current settings go in with the words because this command takes
            // printer options too, which override the stored set-up.
            status = runPrintBlock(parsePrintBlockArgs(rest, Printer()->CurrentSettings()), std::cout);
        } else if (command == "mech") {
            const Words words = readWords(rest, {}, 1, 1, "mech takes one chain file");
            status = runMech(words.values[0]);
        } else if (command == "entity-tree") {
            const Words words = readWords(rest, {}, 2, 2, "entity-tree takes an input and an output file");
            status = runEntityTree(words.values[0], words.values[1]);
        } else if (command == "render") {
            const Words words = readWords(rest, {{"--size", true}}, 2, 2,
                                          "render takes an input file, an output file and optionally --size WxH");
            // The frame size used without --size. parseSize() writes both numbers, so neither
            // default survives when the option is given.
            int width = 640, height = 480;
            if (words.has("--size"))
                parseSize(words.options.at("--size"), width, height);
            status = runRender(words.values[0], words.values[1], width, height);
        } else if (command == "controls") {
            status = runControlsCommand(rest);
        } else if (command == "rigging-parts") {
            status = runRiggingParts(parseRiggingPartsArgs(rest), std::cout);
        } else if (command == "venue-view") {
            status = runVenueView(parseVenueViewArgs(rest), std::cout);
        } else if (command == "patch-view") {
            status = runPatchView(parsePatchViewArgs(rest), std::cout);
        } else if (command == "rigging-view") {
            status = runRiggingView(parseRiggingViewArgs(rest), std::cout);
        } else if (command == "patch-glyphs") {
            status = runPatchGlyphs(parsePatchGlyphsArgs(rest), std::cout);
        } else {
            // Thrown and not returned, so an unknown command takes the same way out as a bad
            // option: message, usage text, status 2.
            throw CommandLineError("unknown command \"" + command + "\"");
        }
    } catch (const CommandLineError& e) {
        // Handlers are tried from the top, so this one stands ahead of the more general ones,
        // which would turn a wrong command line into status 1 without the usage text.
        status = wrongCommandLine(e.what());
    } catch (const RecoverableException& e) {
        // The user's message, and where the system has one, what exactly was wrong.
        const std::string detail = e.whatDetailed();
        std::cerr << "plenaro-host: " << e.what();
        // The detail is added when there is one and it says something else than the message, so
        // the same sentence is not printed twice.
        if (!detail.empty() && detail != e.what())
            std::cerr << " (" << detail << ")";
        std::cerr << '\n';
        status = 1;
    } catch (const std::exception& e) {
        std::cerr << "plenaro-host: " << e.what() << '\n';
        status = 1;
    } catch (const UnrecoverableException& e) {
        // The model's own failures (a rigging code the calculator can not take, ...) are no
        // std::exception: they end the command with a message, not the process with an abort.
        std::cerr << "plenaro-host: " << e.what() << '\n';
        status = 1;
    }
    return status;
}
