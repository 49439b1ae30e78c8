// The host's own lines: the window's ticks, paints and size, its frame written, the session's project
// printed as `plenaro-host print` prints a file, and the answer the host gives the system's questions.

#include "SessionParts.h"

#include "shared/PrintDocuments.h"
#include "shared/ShownFrame.h"

#include <entrylogic/MainScreenView.h>

#include <glcontext/HostWindow.h>

#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace session;

// Told by the window's count of shown frames: a tick that draws nothing costs no pass over the frame.
bool tickSwapped(HostWindow& window)
{
    // Taken before the tick, as only the difference tells whether something was shown; two frames
    // within one tick would still count as one.
    const std::uint64_t before = window.shownCount();
    mainScreenView->paintInterval();
    return window.shownCount() != before;
}

void paintInterval(const Args& a, LineRecord& r, SessionContext& context)
{
    // Without an argument a single tick is run.
    const int ticks = a.empty() ? 1 : intArg(a[0], "paintInterval");
    if (ticks < 1 || ticks > 100000)
        throw LineError("paintInterval takes 1 to 100000 ticks");
    // One note per tick that showed a frame: of three ticks where the first and last draw, two
    // notes remain.
    for (int i = 0; i < ticks; ++i)
        if (tickSwapped(context.window))
            r.notes.push_back("frame shown");
}

void formResize(const Args& a, SessionContext& context)
{
    const int w = intArg(a[0], "formResize"), h = intArg(a[1], "formResize");
    // Both sides are checked before either call, so a refused size leaves window and view as they
    // were.
    if (w < 1 || h < 1 || w > 16384 || h > 16384)
        throw LineError("formResize takes sides of 1 to 16384 pixels");
    // The window is resized first, so it already has the new size when the view is told.
    context.window.resize(w, h);
    mainScreenView->formResize(w, h);
}

void writeFrame(const Args& a, LineRecord& r, SessionContext& context)
{
    // A failed write becomes a note and a failure on the context instead of an exception leaving
    // the handler; the return keeps the success note from following it.
    try {
        writeShownFrame(context.window, a[0]);
    } catch (const std::exception& e) {
        r.notes.push_back(std::string("not written: ") + e.what());
        context.failed();
        return;
    }
    r.notes.push_back("wrote " + a[0] + " (" + std::to_string(context.window.shownWidth()) + "x" +
                      std::to_string(context.window.shownHeight()) + ")");
}

// The document of the session's project, as `plenaro-host print` makes it of a file.
void print(const Args& a, LineRecord& r, SessionContext& context)
{
    // The parser is given the command word in front, as on a command line: "--document patch"
    // becomes print, --document, patch.
    std::vector<std::string> words{"print"};
    words.insert(words.end(), a.begin(), a.end());
    PrintRequest print;
    try {
        print = parseOpenProjectPrintArgs(words);
    } catch (const CommandLineError& e) {
        // Rethrown as the error of a badly written line, before anything is printed.
        throw LineError(e.what());
    }
    std::ostringstream out, err;
    // Starts as a failure, so that an exception from the printing, which skips the assignment,
    // still counts as one.
    int printed = 1;
    try {
        printed = printOpenProject(print, out, err);
    } catch (const std::exception& e) {
        // Added after whatever was already written to err, so earlier messages are kept and
        // reported too.
        err << e.what() << '\n';
    }
    std::istringstream said(out.str()), failed(err.str());
    for (std::string line; std::getline(said, line);)
        r.notes.push_back(line);
    const std::string prefix = "plenaro-host: ";
    // rfind with position 0 can match only at the start, so it tests for the prefix:
    // "plenaro-host: no such group" is noted as "not printed: no such group".
    for (std::string line; std::getline(failed, line);)
        r.notes.push_back("not printed: " + (line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line));
    if (printed != 0)
        context.failed();
}

void answer(const Args& a, SessionContext& context)
{
    // The match is exact, so "Yes" or "y" is refused and the previous answer stays.
    if (a[0] != "yes" && a[0] != "no")
        throw LineError("answer takes yes or no, not \"" + a[0] + "\"");
    context.yes = a[0] == "yes";
}

LineRows lines(SessionContext& context)
{
    // The lambdas hold the context by reference, so it must outlive these rows. "n" marks an
    // argument that may be left out, and "*" passes all words on for print to parse itself.
    return {
        {"paintInterval", "n", "[TICKS]", [&context](const Args& a, LineRecord& r) { paintInterval(a, r, context); }},
        {"onIdle", "", "", doing([] { mainScreenView->onIdle(); })},
        {"formPaint", "", "", doing([] { mainScreenView->formPaint(); })},
        {"formResize", "ii", "W H", [&context](const Args& a, LineRecord&) { formResize(a, context); }},
        {"writeFrame", "t", "OUT.png", [&context](const Args& a, LineRecord& r) { writeFrame(a, r, context); }},
        {"print", "*",
         "--document patch|rigging|calculations (--out OUT.pdf | --preview DIR)... [--patch-conf N] [--group N] "
         "[--area N] [printer options]",
         [&context](const Args& a, LineRecord& r) { print(a, r, context); }},
        {"answer", "t", "yes|no", [&context](const Args& a, LineRecord&) { answer(a, context); }},
    };
}

// This part sets no state function, so that member keeps its default.
const bool registered = registerSessionPart({.name = "host", .lines = lines});

} // namespace
