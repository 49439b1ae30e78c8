// The memories presenter's lines (`MemoryEntryView.`): the three memories stored, shown, cleared and noted.

#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace session;
using Args = std::vector<std::string>;

MemoryEntryView& memv() { return mainScreenView->analysisEntryView.memoryEntryView; }

void define(OperationTable& ops, SessionContext&)
{
    const Lines lines{ops};
    const std::string mems = "MemoryEntryView.";
    lines.withIndex(mems + "store", "MEMORY (0 to 2)", [](int m) { memv().store(m); });
    lines.withIndex(mems + "clear", "MEMORY (0 to 2)", [](int m) { memv().clear(m); });
    lines.withIndex(mems + "showSPL", "MEMORY (0 to 2)", [](int m) { memv().showSPL(m); });
    lines.plain(mems + "showCurrentSPL", [] { memv().showCurrentSPL(); });
    ops[mems + "show"] = {"xb", "MEMORY true|false", [](const Args& a, LineRecord&) {
                              memv().show(intArg(a[0], "show"), boolArg(a[1], "show"));
                          }};
    lines.reading(mems + "getMemories", [](LineRecord& r) {
        bool a = false, b = false, c = false;
        memv().getMemories(a, b, c);
        r.outputs = {{"a", flag(a)}, {"b", flag(b)}, {"c", flag(c)}};
    });
    const std::vector<std::pair<const char*, void (MemoryEntryView::*)(bool&)>> hasData = {
        {"memoryAHasData", &MemoryEntryView::memoryAHasData},
        {"memoryBHasData", &MemoryEntryView::memoryBHasData},
        {"memoryCHasData", &MemoryEntryView::memoryCHasData},
    };
    for (const auto& [name, f] : hasData)
        lines.reading(mems + name, [f](LineRecord& r) {
            bool filled = false;
            (memv().*f)(filled);
            r.outputs = {{"result", flag(filled)}};
        });
    ops[mems + "getNote"] = {"x", "MEMORY", [](const Args& a, LineRecord& r) {
                                 std::string note = "?";
                                 memv().getNote(intArg(a[0], "getNote"), note);
                                 r.outputs = {{"note", jsonText(note)}};
                             }};
    ops[mems + "setNote"] = {"xt", "MEMORY TEXT", [](const Args& a, LineRecord&) {
                                 memv().setNote(intArg(a[0], "setNote"), a[1]);
                             }};
}

const bool registered = registerSessionPart({"memories", define, nullptr});

} // namespace
