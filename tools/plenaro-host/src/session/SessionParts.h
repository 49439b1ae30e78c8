#pragma once
// What the session module's parts share: a line's record, an operation of the script, the helpers
// that read a line's values and write its outputs, and the registry through which each part (the
// operations of one group of presenters, in session/) adds its lines and its part of the state.

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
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

struct Operation {
    // Argument kinds: i int, x an index as the model counts it (from 0; a refusal names it), b bool,
    // d number, t text; "n" an optional count, "*" any words the call reads.
    std::string args;
    std::string help;
    std::function<void(const std::vector<std::string>&, LineRecord&)> call;
};

using OperationTable = std::map<std::string, Operation>;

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

// The lines of a presenter by the kind of their arguments, each added to `ops` under its name.
struct Lines {
    OperationTable& ops;

    // No argument.
    void plain(const std::string& name, std::function<void()> f) const;
    // An index as the model counts it (a row of a table, a slot, a frame, a point, a memory; from 0).
    void withIndex(const std::string& name, const char* help, std::function<void(int)> f) const;
    void withBool(const std::string& name, std::function<void(bool)> f) const;
    void withText(const std::string& name, const char* help, std::function<void(const std::string&)> f) const;
    // A list of flags: true/false words.
    void withFlags(const std::string& name, std::function<void(std::vector<bool>)> f) const;
    // No argument; the call writes its outputs.
    void reading(const std::string& name, std::function<void(LineRecord&)> f) const;
};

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
    void failed()
    {
        status = status == 0 ? 1 : status;
        if (LineRecord* line = runningLine())
            line->failed = true;
    }
};

// One group of presenters' lines. state (may be null) writes its members of the JSON state object,
// each as `, "name": value`; lineDone (may be null) adds what the part has to say after every line run.
struct SessionPart {
    std::string name;
    void (*define)(OperationTable&, SessionContext&);
    void (*state)(std::ostream&);
    void (*lineDone)(LineRecord&) = nullptr;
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
