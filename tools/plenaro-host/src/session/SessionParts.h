#pragma once
// What the session module's parts share: a line's record, the row of a line the script may give, the
// helpers that read a line's values and write its outputs, and the registry through which each part (the
// lines of one group of presenters, in this folder) adds its table of lines and its part of the state.

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class HostWindow;
class TBitmap;

namespace session {

// A line that cannot be read: printed with its number, skipped.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What one line made the system do, in order.
struct LineRecord {
    std::vector<std::string> slots;
    std::vector<std::pair<std::string, bool>> questions;
    std::vector<std::string> warnings;
    std::string refusalClass;
    std::string refusal;
    // The indexes the line passed where the refusal's message does not name them: each argument's
    // name (from the operation's help) and value.
    std::vector<std::pair<std::string, int>> refusedIndexes;
    // Name and JSON value.
    std::vector<std::pair<std::string, std::string>> outputs;
    std::vector<std::string> notes;
    // A host line whose own work failed (a file not written, a document not printed).
    bool failed = false;
};

using Args = std::vector<std::string>;
// What a line does with its values (the words after its name).
using LineCall = std::function<void(const Args&, LineRecord&)>;

// One line a script may give, as the command table holds a row for each command: its name, the kinds of
// its values, how they are written and what it does. The kinds: i int, x an index as the model counts it
// (from 0; a refusal names it), b bool, d number, t text, one letter a value; "n" an optional count, "b*"
// any number of true/false, "*" any words the call reads. The session reads every value of a kind before
// the call, so that a line it cannot read calls nothing. The usage names the values (`?` lists it, a line
// of the wrong length shows it, a refused index is named by its word).
struct LineRow {
    std::string name;
    std::string args;
    std::string usage;
    LineCall call;
};
using LineRows = std::vector<LineRow>;

// The rows with `prefix` before each name: the presenter as the script names it ("MemoryEntryView.").
LineRows prefixed(const std::string& prefix, LineRows rows);
// The tables one after the other.
LineRows joined(std::vector<LineRows> tables);

// Every line of the session by its name.
using OperationTable = std::map<std::string, LineRow>;

// The reference outputs start from these, so that an output the operation did not fill shows.
constexpr int intSentinel = -99999;

template <class T>
T sentinel();
template <>
inline std::string sentinel<std::string>() { return "?"; }
template <>
inline int sentinel<int>() { return intSentinel; }
template <>
inline bool sentinel<bool>() { return false; }

// A list output starts as three sentinels, so that a session shows whether the presenter appends to
// the list it is given or clears it first.
template <class T>
std::vector<T> sentinelList()
{
    return std::vector<T>(3, sentinel<T>());
}

// The session's JSON strings and numbers are the commands': the shortest text that reads back exactly,
// a float in the digits it holds, null for infinities and NaN.
std::string jsonText(const std::string& s);
std::string number(double v);
std::string number(float v);
// JSON true or false.
std::string flag(bool b);
// A JSON list of the values, each written by `each`.
template <class T, class F>
std::string list(const std::vector<T>& v, F each)
{
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + each(v[i]);
    return s + "]";
}
std::string ints(const std::vector<int>& v);
std::string flags(const std::vector<bool>& v);
std::string texts(const std::vector<std::string>& v);
// The words of a line: blanks part them, "..." holds blanks, "" is an empty text, a quote inside a word
// is kept as it stands; a text whose closing quote does not end its word, or is missing, and a word
// holding a NUL byte are a LineError.
std::vector<std::string> wordsOf(const std::string& line);
int intArg(const std::string& w, const char* what);
bool boolArg(const std::string& w, const char* what);
double doubleArg(const std::string& w, const char* what);

// What a row does, from a function of the line's values read as their kinds say: none (`doing`; `reading`
// writes the line's outputs), an index or a whole number, true/false, a text, a list of flags.
LineCall doing(std::function<void()> f);
LineCall reading(std::function<void(LineRecord&)> f);
LineCall withIndex(std::function<void(int)> f);
LineCall withBool(std::function<void(bool)> f);
LineCall withText(std::function<void(const std::string&)> f);
LineCall withFlags(std::function<void(std::vector<bool>)> f);
// A bitmap view's `resized W H`: sides of 0 to 16384 pixels.
LineCall resizing(std::function<void(int, int)> resize);

template <class T>
T valueOf(const std::string& word)
{
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, int>)
        return intArg(word, "");
    else if constexpr (std::is_same_v<V, bool>)
        return boolArg(word, "");
    else if constexpr (std::is_same_v<V, double>)
        return doubleArg(word, "");
    else
        return word;
}

// A presenter's member called with the line's values, each read as the member takes it; `of` finds the
// presenter as the line runs (given the line's record where it notes how it found it).
template <class Of, class View, class... Values>
LineCall member(Of of, void (View::*f)(Values...))
{
    return [of, f](const Args& a, LineRecord& r) {
        View& view = [&]() -> View& {
            if constexpr (std::is_invocable_v<Of, LineRecord&>)
                return of(r);
            else
                return of();
        }();
        [&]<std::size_t... i>(std::index_sequence<i...>) {
            (view.*f)(valueOf<Values>(a[i])...);
        }(std::index_sequence_for<Values...>{});
    };
}

// The record of the line being run (null between lines), for what the system calls outside an
// operation's own code, such as the message box.
LineRecord* runningLine();
void setRunningLine(LineRecord* line);

// What a part's operations may use of the running session.
struct SessionContext {
    HostWindow& window;
    // The session's exit status: a host line whose own work failed calls failed(), which also counts
    // the line as refused.
    int& status;
    // How the host answers the system's questions: yes (OK) or no (Cancel).
    bool& yes;
    void failed()
    {
        status = status == 0 ? 1 : status;
        if (LineRecord* line = runningLine())
            line->failed = true;
    }
};

// One group of presenters' lines, as the session starts: `start` (may be null) hooks the part into the
// system, then `lines` gives its rows. state (may be null) writes its members of the JSON state object,
// each as `, "name": value`; lineDone (may be null) adds what the part has to say after every line run.
struct SessionPart {
    std::string name;
    LineRows (*lines)(SessionContext&);
    void (*state)(std::ostream&) = nullptr;
    void (*lineDone)(LineRecord&) = nullptr;
    void (*start)() = nullptr;
};

// Every part, in name order (so the state reads the same in every build).
const std::vector<SessionPart>& sessionParts();
// For a part's file: `const bool registered = registerSessionPart({...});`.
bool registerSessionPart(SessionPart part);

// A bitmap a part offers to `writeBuffer NAME OUT.png` (a view's drawing, as the host would show it);
// the source gives null while there is none.
using BufferSource = TBitmap* (*)();
bool registerBuffer(const std::string& name, BufferSource source);

} // namespace session
