// The session module: plays the host's part for the presenter library it is linked with. It fills
// every slot of the relay but the venue view's four with handlers that record the slot's name,
// starts the system on a window, and runs the script's lines: presenter operations, by the
// presenters' and their members' own names, and the host's own events, each a row of a part's table
// (the *Operations.cpp files of this folder).

#include "SessionModule.h"
#include "SessionParts.h"

#include "reports/ProjectReport.h"
#include "reports/ReportText.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/VenueView.h>

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <modelcore/RethrowableE.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>
#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>
#include <hookrelay/SlotTable.h>
#include <orbscene/DisplayIO.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace session;

// The listener behind the relay's slots. It keeps no record of its own but writes to whichever
// line is running; a slot fired while none is running leaves no trace.
class Recorder : public relay_slots::Listener {
public:
    bool yes = false;

    void fired(int slot) override
    {
        if (LineRecord* line = runningLine())
            line->slots.emplace_back(relay_slots::table[slot].name);
    }
    // Only the slot named showOkCancelMessageSlot counts as a question and is answered by yes, 1
    // or 0. Any other text is kept as a warning and answered with 1. The answer is stored with the
    // question, as it stood at that moment.
    int asked(int slot, const std::string& text) override
    {
        const bool question = std::string(relay_slots::table[slot].name) == "showOkCancelMessageSlot";
        if (LineRecord* line = runningLine()) {
            if (question)
                line->questions.emplace_back(text, yes);
            else
                line->warnings.push_back(text);
        }
        return question ? (yes ? 1 : 0) : 1;
    }
};

// The name of argument i in an operation's help ("SLOT INDEX", "CHANNEL FILTER", "INDEX (from 0)"):
// its word there in small letters, or "index" where the help gives none.
std::string argumentName(const std::string& help, std::size_t i)
{
    // Starts with one empty word, so that back() is valid from the first character on.
    std::vector<std::string> words(1);
    int depth = 0;
    for (const char c : help) {
        // Text in brackets is dropped, spaces included: "INDEX (from 0)" gives "INDEX" and an
        // empty word. The closing bracket brings depth back to 0 before the tests below, so it has
        // to be kept out by name.
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ' ' && depth == 0)
            words.emplace_back();
        else if (depth == 0 && c != ')')
            words.back() += c;
    }
    if (i >= words.size() || words[i].empty())
        return "index";
    std::string name;
    for (const char c : words[i]) {
        if (c == '_')
            name += ' ';
        else if (c >= 'A' && c <= 'Z')
            name += static_cast<char>(c - 'A' + 'a');
        else
            return "index";
    }
    return name;
}

// Whether a message names the number v (not as a part of a longer number).
bool namesNumber(const std::string& message, int v)
{
    // With v = 1, "index 12" does not count, because a digit follows the 1; with v = 12 it does.
    // For v = 5 the text "-5" does not count either, but for v = -5 the sign is part of the digits
    // searched for. After a rejected place the search goes on one character later.
    const std::string digits = std::to_string(v);
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = message.find(digits); at != std::string::npos; at = message.find(digits, at + 1)) {
        const std::size_t end = at + digits.size();
        if ((at == 0 || (!isDigit(message[at - 1]) && (v < 0 || message[at - 1] != '-'))) &&
            (end == message.size() || !isDigit(message[end])))
            return true;
    }
    return false;
}

// Continuation lines of a printed text, indented below the item they belong to.
std::string indented(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // A break at the end of the text or before another break gets no indent, so no line
        // consists of spaces alone. "a", break, "b" puts four spaces before the b, two more than
        // printText puts before the item.
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] != '\n')
            out += "    ";
    }
    return out;
}

// One run of a script against the presenter library. run starts the system and collects the
// operations, then hands each line to runLine, which has dispatch fill a LineRecord and prints it.
// While a line runs, its record is reachable through runningLine(), which is how Recorder and the
// message box handler add to it.
class Session {
public:
    explicit Session(const SessionRequest& r) : request(r), window(r.width, r.height) { recorder.yes = r.yes; }

    int run()
    {
        // Both globals come from the linked library and are dereferenced without further checks
        // from here on.
        if (mainScreenView == nullptr || callBacks == nullptr) {
            std::cerr << "plenaro-host: the presenter library did not build the system\n";
            return 1;
        }
        // Has to come before init, so that slots fired during the start already reach the
        // recorder.
        relay_slots::fillEvery(*callBacks, &recorder, true);
        LineRecord start;
        setRunningLine(&start);
        mainScreenView->init(&window, request.width, request.height);
        setRunningLine(nullptr);
        if (!request.json)
            std::cout << "session: " << request.width << "x" << request.height << " window\n";
        // In JSON this calls the parts' state hooks, and does so before defineOperations has run
        // their start hooks, so a state hook must not depend on its start hook.
        printRecord(0, "init", start);
        defineOperations();

        std::ifstream file;
        // The script name "?" stands for a script of that single line, so the listing takes the
        // same path as any other line. Without a script name the lines come from standard input.
        std::istringstream listing("?\n");
        std::istream* in = &std::cin;
        if (request.script != nullptr && std::string(request.script) == "?") {
            in = &listing;
        } else if (request.script != nullptr) {
            file.open(request.script);
            if (!file) {
                std::cerr << "plenaro-host: cannot open the session script \"" << request.script << "\"\n";
                // The recorder is a member of this session, so the relay must let go of it before
                // run returns, here as at the normal end.
                relay_slots::setListener(nullptr);
                return 1;
            }
            in = &file;
        }
        std::string text;
        int n = 0;
        while (std::getline(*in, text)) {
            // Blank lines and comments count too, so the number printed is the line's place in the
            // script.
            ++n;
            // getline leaves the carriage return of a script with Windows line ends, which would
            // otherwise stick to the last word.
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            runLine(n, text);
        }
        relay_slots::setListener(nullptr);
        printSummary();
        // Only a clean status is raised to 1; the 2 left by an unreadable line stays.
        if (request.strict && linesRefused > 0 && status == 0)
            status = 1;
        return status;
    }

private:
    void runLine(int n, const std::string& text)
    {
        std::vector<std::string> words;
        try {
            words = wordsOf(text);
        } catch (const LineError& e) {
            lineError(n, text, e.what());
            return;
        }
        // An empty first word is no fault for the test: index 0 of an empty string reads as NUL,
        // so the line goes on to dispatch.
        if (words.empty() || words[0][0] == '#')
            return;
        LineRecord record;
        setRunningLine(&record);
        try {
            dispatch(words, record);
        } catch (const LineError& e) {
            // record is local to this call, so the pointer to it is cleared before it goes out of
            // scope. Nothing of the record is printed on this path; the line appears with its
            // error alone.
            setRunningLine(nullptr);
            lineError(n, text, e.what());
            return;
        }
        // The hooks run while the record is still the running one, so slots they fire are kept
        // with this line. They also run before the count below, which sees a failure they mark.
        for (const SessionPart& part : sessionParts())
            if (part.lineDone != nullptr)
                part.lineDone(record);
        setRunningLine(nullptr);
        ++linesRun;
        if (!record.refusalClass.empty() || record.failed)
            ++linesRefused;
        printRecord(n, text, record);
    }

    void lineError(int n, const std::string& text, const std::string& what)
    {
        ++linesUnreadable;
        if (request.json) {
            std::cout << "{" << report::jsonHead() << ", \"line\": " << n << ", \"text\": " << jsonText(text)
                      << ", \"error\": " << jsonText(what)
                      << "}\n";
        } else {
            // A NUL byte, which a terminal would not show, as the manual writes it.
            std::string shown;
            for (const char c : text)
                shown += c == '\0' ? std::string("<NUL>") : std::string(1, c);
            std::cout << "line " << n << ": " << shown << "\n  error: " << what << '\n';
        }
        // The session goes on with the next line; only the exit status remembers the error.
        status = 2;
    }

    // How many lines ran (a refused one among them), how many of them were refused (by the system, or a
    // host line whose own work failed) and how many could not be read; comments and blank lines are none.
    void printSummary() const
    {
        if (request.json)
            std::cout << "{" << report::jsonHead() << ", \"summary\": {\"linesRun\": " << linesRun << ", \"linesRefused\": " << linesRefused
                      << ", \"linesUnreadable\": " << linesUnreadable << "}}\n";
        else
            std::cout << "summary: " << linesRun << " line" << (linesRun == 1 ? "" : "s") << " run, " << linesRefused
                      << " refused, " << linesUnreadable << " unreadable\n";
    }

    // Finds the row for the first word, checks the other words against it and makes the call. A
    // LineError leaves this method and makes the line unreadable; other exceptions from the call
    // are turned into a refusal in the record, and the line still counts as run.
    void dispatch(const std::vector<std::string>& w, LineRecord& record)
    {
        const std::string& name = w[0];
        const std::vector<std::string> args(w.begin() + 1, w.end());
        // Answered before the lookup, so "?" needs no row and is not in its own listing.
        if (name == "?") {
            record.notes.push_back("the lines with their arguments; the indexes count from 0, as the model counts "
                                   "them (the Session section of tools/plenaro-host/README.md says more)");
            for (const auto& [op, o] : operations)
                record.notes.push_back(op + (o.usage.empty() ? "" : " " + o.usage));
            return;
        }
        const auto found = operations.find(name);
        if (found == operations.end())
            throw LineError("no operation \"" + name + "\" (? lists them)");
        const LineRow& op = found->second;
        // Three values of args are not read letter by letter: "n" is at most one value, "*" any
        // words, "b*" any number of flags. They skip the count check, since the length of "b*",
        // for example, says nothing about how many words may follow.
        const bool optionalCount = op.args == "n";
        const bool anyWords = op.args == "*";
        const bool anyFlags = op.args == "b*";
        if (!optionalCount && !anyWords && !anyFlags && args.size() != op.args.size())
            throw LineError(name + " takes " + std::to_string(op.args.size()) + " value" +
                            (op.args.size() == 1 ? "" : "s") + (op.usage.empty() ? "" : ": " + op.usage));
        if (optionalCount && args.size() > 1)
            throw LineError(name + " takes at most one value: " + op.usage);
        // The arguments are read before the call, so that a refused line calls nothing.
        for (std::size_t i = 0; i < args.size() && !optionalCount && !anyWords; ++i) {
            // The results are thrown away; the readers are called for the LineError they raise on
            // a bad word. A "t" word is not checked here, so an operation may still raise a
            // LineError itself, as codeArg does.
            const char kind = anyFlags ? 'b' : op.args[i];
            if (kind == 'i' || kind == 'x')
                intArg(args[i], name.c_str());
            else if (kind == 'b')
                boolArg(args[i], name.c_str());
            else if (kind == 'd')
                doubleArg(args[i], name.c_str());
        }
        // The first handler that fits wins, so a narrower class must stand before its bases, or
        // its refusals would print under the wider name. LineError comes first and is passed on,
        // as it means a badly written line and not a refusal.
        try {
            op.call(args, record);
        } catch (const LineError&) {
            throw;
        } catch (const RethrowableE& e) {
            refuse(record, "RethrowableE", e.what());
        } catch (const UserInputE& e) {
            refuse(record, "UserInputE", e.what());
        } catch (const RecoverableException& e) {
            refuse(record, "RecoverableException", e.what());
        } catch (const std::exception& e) {
            refuse(record, "std::exception", e.what());
        } catch (const UnrecoverableException& e) {
            refuse(record, "UnrecoverableException", e.what());
        } catch (...) {
            refuse(record, "unknown", "an object that is no exception class");
        }
        // The free forms have no letter for each argument, so the loop below could not look up
        // op.args[i] for them.
        if (record.refusalClass.empty() || optionalCount || anyWords || anyFlags)
            return;
        // A presenter's message need not say which index it refused.
        for (std::size_t i = 0; i < args.size(); ++i)
            if (op.args[i] == 'x') {
                const int index = intArg(args[i], name.c_str());
                if (!namesNumber(record.refusal, index))
                    record.refusedIndexes.emplace_back(argumentName(op.usage, i), index);
            }
    }

    // A non-empty refusalClass is what marks a record as refused in the counts and in both
    // outputs, so kind must not be empty.
    static void refuse(LineRecord& record, const char* kind, const std::string& what)
    {
        record.refusalClass = kind;
        record.refusal = what;
    }

    // Every part's lines, the part hooked into the system first.
    void defineOperations()
    {
        for (const SessionPart& part : sessionParts()) {
            if (part.start != nullptr)
                part.start();
            for (LineRow& row : part.lines(context))
                operations[row.name] = std::move(row);
        }
    }

    // Builds the state as one line, since each JSON record is printed on a line of its own. The
    // project is printed with breaks and then flattened, the view and analysis points are written
    // here, and the parts add their members last.
    std::string stateJson() const
    {
        std::ostringstream project;
        printProjectJson(*venue, project, report::JsonPlace::nested);
        std::string flat;
        // JSON texts hold no raw line break: dropping the breaks and their indents keeps the object.
        const std::string p = project.str();
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i] == '\n') {
                while (i + 1 < p.size() && p[i + 1] == ' ')
                    ++i;
                continue;
            }
            flat += p[i];
        }
        while (!flat.empty() && (flat.back() == '\n' || flat.back() == ' '))
            flat.pop_back();
        const VenueView& v = *mainScreenView->venueView;
        std::ostringstream s;
        s << "{\"project\": " << flat << ", \"venueView\": {\"arrangement\": " << int(VenueMainView::viewArrangement)
          << ", \"colorScaleShowing\": " << (VenueMainView::colorScaleShowing ? "true" : "false")
          << ", \"needUpdate\": " << (VenueMainView::needUpdate ? "true" : "false")
          << ", \"needExtUpdate\": " << (VenueMainView::needExtUpdate ? "true" : "false")
          << ", \"needResizeAndArrange\": " << (VenueMainView::needResizeAndArrange ? "true" : "false")
          << ", \"extUpdateCounter\": " << VenueMainView::extUpdateCounter << ", \"hoverView\": " << int(v.hoverView)
          << ", \"hoverPosition\": [" << number(v.hoverX) << ", " << number(v.hoverY) << "]"
          << ", \"pressed\": " << (v.pressed ? "true" : "false") << ", \"pressedView\": " << v.pressedView
          << ", \"analysisPointArmed\": " << (v.analysisPointArmed ? "true" : "false")
          << ", \"analysisPointIndex\": " << v.analysisPointIndex << ", \"subViews\": [";
        VenueView& mv = *mainScreenView->venueView;
        for (int i = 0; i < mv.size(); ++i) {
            VenueSubView* sv = mv.at(i);
            s << (i ? ", " : "");
            // A missing sub-view prints as null, so the ones after it keep their place in the
            // list.
            if (sv == nullptr) {
                s << "null";
                continue;
            }
            const DisplayIO* d = sv->display;
            // Numbers printed in the state start at 1 while the operations' indexes start at 0:
            // the sub-view at place 0 has "index": 1. Without a display the rectangle is all
            // zeros.
            s << "{\"index\": " << i + 1 << ", \"type\": " << sv->getType() << ", \"visible\": "
              << (sv->visible ? "true" : "false") << ", \"rect\": [" << (d ? d->x : 0) << ", " << (d ? d->y : 0) << ", "
              << (d ? d->width : 0) << ", " << (d ? d->height : 0) << "], \"zoom\": " << number(sv->getZoomFactor())
              << ", \"camera\": {\"distance\": " << number(sv->getDistance()) << ", \"theta\": " << number(sv->getTheta())
              << ", \"phi\": " << number(sv->getPhi()) << "}, \"pointOfInterest\": [" << number(sv->getPointOfIntX())
              << ", " << number(sv->getPointOfIntY()) << ", " << number(sv->getPointOfIntZ()) << "]}";
        }
        s << "]}, \"analysisPoints\": [";
        const SpotFreqResponse* sfr = venue->spotFreqResponse;
        // Without a response object the loop never starts and the list prints as [].
        for (int i = 0; i < 6 && sfr != nullptr; ++i)
            s << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"x\": " << number(sfr->getAnalysePointX(i))
              << ", \"y\": " << number(sfr->getAnalysePointY(i)) << ", \"z\": " << number(sfr->getAnalysePointZ(i))
              << ", \"enabled\": " << (sfr->getAnalysePointEnabled(i) ? "true" : "false")
              << ", \"locked\": " << (sfr->getAnalysePointLocked(i) ? "true" : "false") << "}";
        s << "]";
        // Each hook writes straight into the open object, so it has to begin with a comma and
        // leave balanced brackets behind.
        for (const SessionPart& part : sessionParts())
            if (part.state != nullptr)
                part.state(s);
        s << "}";
        return s.str();
    }

    // In JSON each record has the same members in the same order, empty lists included, and
    // refusal is null when nothing was refused. The state is read here, after the line has run.
    void printRecord(int n, const std::string& text, const LineRecord& r) const
    {
        if (!request.json) {
            printText(n, text, r);
            return;
        }
        std::cout << "{" << report::jsonHead() << ", \"line\": " << n << ", \"text\": " << jsonText(text)
                  << ", \"slots\": [";
        for (std::size_t i = 0; i < r.slots.size(); ++i)
            std::cout << (i ? ", " : "") << jsonText(r.slots[i]);
        std::cout << "], \"questions\": [";
        for (std::size_t i = 0; i < r.questions.size(); ++i)
            std::cout << (i ? ", " : "") << "{\"text\": " << jsonText(r.questions[i].first)
                      << ", \"answer\": " << (r.questions[i].second ? "\"yes\"" : "\"no\"") << "}";
        std::cout << "], \"warnings\": [";
        for (std::size_t i = 0; i < r.warnings.size(); ++i)
            std::cout << (i ? ", " : "") << jsonText(r.warnings[i]);
        std::cout << "], \"refusal\": ";
        if (r.refusalClass.empty()) {
            std::cout << "null";
        } else {
            std::cout << "{\"class\": " << jsonText(r.refusalClass) << ", \"message\": " << jsonText(r.refusal)
                      << ", \"indexes\": {";
            for (std::size_t i = 0; i < r.refusedIndexes.size(); ++i)
                std::cout << (i ? ", " : "") << jsonText(r.refusedIndexes[i].first) << ": "
                          << r.refusedIndexes[i].second;
            std::cout << "}}";
        }
        std::cout << ", \"outputs\": {";
        // The name is quoted but the value is written as it stands, so an operation must store
        // valid JSON in its outputs; a raw text would break the whole record.
        for (std::size_t i = 0; i < r.outputs.size(); ++i)
            std::cout << (i ? ", " : "") << jsonText(r.outputs[i].first) << ": " << r.outputs[i].second;
        std::cout << "}, \"notes\": [";
        for (std::size_t i = 0; i < r.notes.size(); ++i)
            std::cout << (i ? ", " : "") << jsonText(r.notes[i]);
        std::cout << "], \"state\": " << stateJson() << "}\n";
    }

    // The line's number and text, then what it did below it: the slots as one summary (each in order
    // with --slots), then in full its questions, warnings, refusal, outputs and notes.
    void printText(int n, const std::string& text, const LineRecord& r) const
    {
        std::cout << "line " << n << ": " << text << '\n';
        auto item = [](const std::string& t) { std::cout << "  " << indented(t) << '\n'; };
        if (request.slots) {
            for (const std::string& s : r.slots)
                item("slot: " + s);
        } else if (!r.slots.empty()) {
            // A list and not a map, so the names stay in the order they first fired: A, B, A
            // prints as "slots fired: 3 (A x2, B x1)".
            std::vector<std::pair<std::string, int>> counts;
            for (const std::string& s : r.slots) {
                auto seen = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == s; });
                if (seen == counts.end())
                    counts.emplace_back(s, 1);
                else
                    ++seen->second;
            }
            std::string summary = "slots fired: " + std::to_string(r.slots.size()) + " (";
            for (std::size_t i = 0; i < counts.size(); ++i)
                summary += (i ? ", " : "") + counts[i].first + " x" + std::to_string(counts[i].second);
            item(summary + ")");
        }
        for (const auto& [q, yes] : r.questions)
            item("question: " + q + " -> " + (yes ? "yes" : "no"));
        for (const std::string& w : r.warnings)
            item("warning: " + w);
        if (!r.refusalClass.empty()) {
            std::string refusal = "refused " + r.refusalClass + ": " + r.refusal;
            // The first index opens the bracket and the last item call closes it, so a refusal
            // without indexes has no bracket at all.
            for (std::size_t i = 0; i < r.refusedIndexes.size(); ++i)
                refusal += (i ? ", " : " (") + r.refusedIndexes[i].first + " " +
                           std::to_string(r.refusedIndexes[i].second);
            item(refusal + (r.refusedIndexes.empty() ? "" : ")"));
        }
        for (const auto& [k, v] : r.outputs)
            item(k + ": " + v);
        for (const std::string& s : r.notes)
            item(s);
    }

    // Held by reference, so the caller's request must live as long as the session.
    const SessionRequest& request;
    HostWindow window;
    Recorder recorder;
    OperationTable operations;
    // The exit status: 0 unless something went wrong, 1 for refused lines in strict mode, 2 once a
    // line could not be read. A failed start returns 1 directly.
    int status = 0;
    // Members are constructed in the order they are declared, so the context has to stay below
    // window, status and recorder, which it is built from.
    SessionContext context{window, status, recorder.yes};
    int linesRun = 0;
    int linesRefused = 0;
    int linesUnreadable = 0;
};

} // namespace

// C linkage and default visibility keep the name plain and exported, so it can be found by that
// name in the built library. request must not be null and has to stay valid until the call
// returns; the window and recorder live only as long as the call.
extern "C" __attribute__((visibility("default"))) int plenaroRunSession(const SessionRequest* request)
{
    Session session(*request);
    return session.run();
}
