// The memories presenter's lines (`MemoryEntryView.`): the three memories stored, shown, cleared and noted.

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <string>
#include <vector>

namespace {

using namespace session;

// Only mainScreenView is a pointer on this path, so it is the one thing that must be non-null.
MemoryEntryView& memv() { return mainScreenView->analysisEntryView.memoryEntryView; }

void getMemories(LineRecord& r)
{
    // A bool has no spare value for a sentinel, so a flag the call leaves unwritten reads as
    // false.
    bool a = false, b = false, c = false;
    memv().getMemories(a, b, c);
    r.outputs = {{"a", flag(a)}, {"b", flag(b)}, {"c", flag(c)}};
}

// Whether one memory holds levels, as its own member says.
template <void (MemoryEntryView::*hasData)(bool&)>
void memoryHasData(LineRecord& r)
{
    // The member is a template argument, not a captured value, so each instantiation is an
    // ordinary function that reading() takes like getMemories.
    bool filled = false;
    (memv().*hasData)(filled);
    r.outputs = {{"result", flag(filled)}};
}

void getNote(const Args& a, LineRecord& r)
{
    // A "?" in the output means that the call left the text alone, unless the note itself is "?".
    std::string note = "?";
    memv().getNote(intArg(a[0], "getNote"), note);
    r.outputs = {{"note", jsonText(note)}};
}

LineRows lines(SessionContext&)
{
    // The three memoryHasData rows differ only in their template argument. getNote is entered
    // directly because it needs the index from its arguments, while setNote can go through
    // member().
    return prefixed("MemoryEntryView.", {
        {"store", "x", "MEMORY (0 to 2)", member(memv, &MemoryEntryView::store)},
        {"clear", "x", "MEMORY (0 to 2)", member(memv, &MemoryEntryView::clear)},
        {"showSPL", "x", "MEMORY (0 to 2)", member(memv, &MemoryEntryView::showSPL)},
        {"showCurrentSPL", "", "", member(memv, &MemoryEntryView::showCurrentSPL)},
        {"show", "xb", "MEMORY true|false", member(memv, &MemoryEntryView::show)},
        {"getMemories", "", "", reading(getMemories)},
        {"memoryAHasData", "", "", reading(memoryHasData<&MemoryEntryView::memoryAHasData>)},
        {"memoryBHasData", "", "", reading(memoryHasData<&MemoryEntryView::memoryBHasData>)},
        {"memoryCHasData", "", "", reading(memoryHasData<&MemoryEntryView::memoryCHasData>)},
        {"getNote", "x", "MEMORY", getNote},
        {"setNote", "xt", "MEMORY TEXT", member(memv, &MemoryEntryView::setNote)},
    });
}

const bool registered = registerSessionPart({.name = "memories", .lines = lines});

} // namespace
