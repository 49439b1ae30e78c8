/*
 * Splits script lines into words, reads and writes their values, and keeps the tables that parts
 * and bitmaps register in. A line's text goes through wordsOf, its words through intArg, boolArg
 * or doubleArg, and the adapters such as withIndex wrap a plain function so that it receives the
 * values already read. Whatever cannot be read leaves as a LineError before the wrapped function
 * runs. The tables fill during static initialization, and the pointer to the running line is
 * shared state through which SessionContext::failed marks the current record.
 */
#include "SessionParts.h"

#include "reports/ReportText.h"

#include <canvas/TBitmap.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace session {

std::string jsonText(const std::string& s) { return report::jsonString(s); }

std::string number(double v) { return report::jsonNumber(v); }

std::string number(float v) { return report::jsonNumber(v); }

std::string flag(bool b) { return b ? "true" : "false"; }

std::string ints(const std::vector<int>& v)
{
    return list(v, [](int i) { return std::to_string(i); });
}

std::string flags(const std::vector<bool>& v)
{
    return list(v, [](bool b) { return flag(b); });
}

std::string texts(const std::vector<std::string>& v)
{
    return list(v, [](const std::string& t) { return jsonText(t); });
}

// A quote opens a text only at the start of a word: `setName "a b" c"d` gives setName, a b and
// c"d. Runs of blanks give no empty words, so an empty value has to be written as "".
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            // The search starts after the opening quote, so for "" the end is the very next
            // character and the word pushed is empty.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                throw LineError("a text opened with \" is not closed");
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw LineError("a closing \" must end the word");
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    // Every name handed on would end at the byte: "a.prj<NUL>b.prj" would write a.prj.
    for (std::size_t w = 0; w < words.size(); ++w)
        if (words[w].find('\0') != std::string::npos)
            throw LineError("word " + std::to_string(w + 1) + " holds a NUL byte, which would cut it short");
    return words;
}

// from_chars skips no blanks and takes no plus sign, so "+5" and " 5" are refused. "12x" stops
// before the end of the word, and a value beyond int comes back as an error code; both end in the
// LineError.
int intArg(const std::string& w, const char* what)
{
    int v = 0;
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || p != w.data() + w.size())
        throw LineError(std::string(what) + " takes a whole number, not \"" + w + "\"");
    return v;
}

bool boolArg(const std::string& w, const char* what)
{
    if (w == "true")
        return true;
    if (w == "false")
        return false;
    throw LineError(std::string(what) + " takes true or false, not \"" + w + "\"");
}

double doubleArg(const std::string& w, const char* what)
{
    // strtod reads the C locale's '.' here: the host never changes the locale.
    char* end = nullptr;
    const double v = w.empty() ? 0.0 : std::strtod(w.c_str(), &end);
    // The empty word needs its own test, because strtod reads nothing from it and its end would
    // still match the end of the word. The finite test refuses "inf", "nan" and overflows such as
    // 1e999, which strtod itself accepts.
    if (w.empty() || end != w.c_str() + w.size() || !std::isfinite(v))
        throw LineError(std::string(what) + " takes a number, not \"" + w + "\"");
    return v;
}

namespace {

// Borrowed, not owned: the record has to stay alive until setRunningLine is given another pointer
// or null.
LineRecord* running = nullptr;

} // namespace

LineRows prefixed(const std::string& prefix, LineRows rows)
{
    for (LineRow& row : rows)
        row.name = prefix + row.name;
    return rows;
}

LineRows joined(std::vector<LineRows> tables)
{
    LineRows all;
    for (LineRows& table : tables)
        all.insert(all.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
    return all;
}

LineCall doing(std::function<void()> f)
{
    return [f = std::move(f)](const Args&, LineRecord&) { f(); };
}

LineCall reading(std::function<void(LineRecord&)> f)
{
    return [f = std::move(f)](const Args&, LineRecord& r) { f(r); };
}

// Takes a[0] without looking at the count, so the row using it must declare one value in its
// kinds; withBool and withText rely on the same.
LineCall withIndex(std::function<void(int)> f)
{
    return [f = std::move(f)](const Args& a, LineRecord&) { f(intArg(a[0], "")); };
}

LineCall withBool(std::function<void(bool)> f)
{
    return [f = std::move(f)](const Args& a, LineRecord&) { f(boolArg(a[0], "")); };
}

LineCall withText(std::function<void(const std::string&)> f)
{
    return [f = std::move(f)](const Args& a, LineRecord&) { f(a[0]); };
}

LineCall withFlags(std::function<void(std::vector<bool>)> f)
{
    return [f = std::move(f)](const Args& a, LineRecord&) {
        // The whole list is read before f is called, so one bad word calls nothing. A line without
        // words passes an empty list.
        std::vector<bool> v;
        for (const std::string& w : a)
            v.push_back(boolArg(w, ""));
        f(std::move(v));
    };
}

LineCall resizing(std::function<void(int, int)> resize)
{
    return [resize = std::move(resize)](const Args& a, LineRecord&) {
        const int w = intArg(a[0], "resized"), h = intArg(a[1], "resized");
        // Both sides are checked before the call; 0 and 16384 themselves pass.
        if (w < 0 || h < 0 || w > 16384 || h > 16384)
            throw LineError("resized takes sides of 0 to 16384 pixels");
        resize(w, h);
    };
}

LineRecord* runningLine() { return running; }
void setRunningLine(LineRecord* line) { running = line; }

namespace {

std::vector<SessionPart>& parts()
{
    // A local static is built on first use, so a part may register from its own file's static
    // initialization whichever file is initialized first. buffers() depends on the same rule.
    static std::vector<SessionPart> all;
    return all;
}

} // namespace

const std::vector<SessionPart>& sessionParts() { return parts(); }

bool registerSessionPart(SessionPart part)
{
    auto& all = parts();
    // Inserts before the first greater name, which keeps the list sorted at each step: with
    // "buffers" and "speakerEntry" present, "sfrGraph" goes between them. Equal names stay in the
    // order they came.
    const auto at = std::find_if(all.begin(), all.end(), [&](const SessionPart& p) { return p.name > part.name; });
    all.insert(at, std::move(part));
    return true;
}

namespace {

std::map<std::string, BufferSource>& buffers()
{
    static std::map<std::string, BufferSource> all;
    return all;
}

// `writeBuffer NAME OUT.png`: the named bitmap as PNG; one that is missing or cannot be written is
// said and makes the status 1.
void writeBuffer(const Args& a, LineRecord& r, SessionContext& context)
{
    const auto found = buffers().find(a[0]);
    if (found == buffers().end()) {
        std::string names;
        for (const auto& [name, source] : buffers())
            names += (names.empty() ? "" : ", ") + name;
        throw LineError("writeBuffer knows no bitmap \"" + a[0] + "\" (" + names + ")");
    }
    // The source is asked each time the line runs, so the picture is the one that exists now.
    TBitmap* bitmap = found->second();
    // The line was readable, so this is a note and a failed line rather than a LineError.
    if (bitmap == nullptr || bitmap->Width() < 1 || bitmap->Height() < 1) {
        r.notes.push_back("not written: " + a[0] + " has no picture");
        context.failed();
        return;
    }
    try {
        bitmap->SaveToPngFile(a[1]);
    } catch (const std::exception& e) {
        r.notes.push_back(std::string("not written: ") + e.what());
        context.failed();
        return;
    }
    r.notes.push_back("wrote " + a[1] + " (" + std::to_string(bitmap->Width()) + "x" + std::to_string(bitmap->Height()) +
                      ")");
}

LineRows bufferLines(SessionContext& context)
{
    // The row holds the context by reference, so the context must outlive the table of lines.
    return {
        {"writeBuffer", "tt", "NAME OUT.png", [&context](const Args& a, LineRecord& r) { writeBuffer(a, r, context); }},
    };
}

const bool buffersRegistered = registerSessionPart({.name = "buffers", .lines = bufferLines});

} // namespace

bool registerBuffer(const std::string& name, BufferSource source)
{
    // A second source under the same name replaces the first. The result is true so that the call
    // can initialize a constant or be chained with &&.
    buffers()[name] = source;
    return true;
}

} // namespace session
