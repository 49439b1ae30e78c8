/*
 * Prints a speaker group's splay angles as a titled list, one line per cabinet. Binding a group
 * fetches the angle texts, measuring turns their number and the bitmap's font into sizes and
 * columns, and drawing builds the rows that the base class prints. Each step uses what the one
 * before left in the object, so they run in that order. The list classes differ only in a constant
 * row, a label table and a first label, defined by the macro at the end.
 */
#include <hardcopy/SplayAngleListWdgs.h>

#include <canvas/TBitmap.h>

#include <modelcore/Cabinet.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/SplayTables.h>

#include <cstring>
#include <span>

struct SplayAngleListType {
    // The single-type flown arrays read the label of the cabinet's index in this table; empty:
    // the cabinet answers for its own class and placement (getSplayAngleLit).
    std::span<const SplayAngleEntry> flownTable = {};
    // The label of the first line.
    const char* firstLabel = "1+grid:";
};

namespace {

const std::string listTitle = "Splay angles:";

// The label of a table row up to its NUL, never past the 16 bytes of the field. The index comes
// from a project file: one outside the table prints nothing rather than reading beyond it.
std::string tableLabel(std::span<const SplayAngleEntry> table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return {};
    const char* label = table[static_cast<std::size_t>(index)].label;
    return std::string(label, strnlen(label, sizeof(SplayAngleEntry::label)));
}

// N is deduced from the array itself, so the span carries the table's true length, which the
// bounds check in tableLabel relies on.
template <std::size_t N>
constexpr std::span<const SplayAngleEntry> whole(const SplayAngleEntry (&rows)[N])
{
    return {rows, N};
}

} // namespace

SplayAngleListWdg::SplayAngleListWdg(const SplayAngleListType& type) : type(type) {}

SplayAngleListWdg::~SplayAngleListWdg() = default;

void SplayAngleListWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    const int n = group->cabinetsSize();
    // A negative count becomes 0 here, before the cast to size_t could turn it into a huge size.
    rowsNo = n > 0 ? n : 0;
    angleTexts.resize(static_cast<std::size_t>(rowsNo));
    for (int i = 0; i < rowsNo; ++i) {
        Cabinet* cabinet = group->cabinetAt(i);
        std::string& text = angleTexts[static_cast<std::size_t>(i)];
        // A missing cabinet keeps its line with an empty text, so the numbers after it still match
        // the positions. The clearing matters on rebinding, when the string may hold the previous
        // group's angle.
        if (cabinet == nullptr)
            text.clear();
        else if (!type.flownTable.empty())
            text = tableLabel(type.flownTable, cabinet->getSplayAngleIndex());
        else
            text = cabinet->getSplayAngleLit(-1);
    }
}

void SplayAngleListWdg::measure()
{
    TCanvas* c = targetBitmap->Canvas;
    titleX = c->TextWidth("Pl");
    firstRowY = 2;
    labelX = c->TextWidth("Pl") + titleX;
    valueX = c->TextWidth(" Pl1+grid: ") + titleX;
    rowHeight = c->TextHeight(" Pl1+grid: ");
    width = c->TextWidth(" Pl1+grid: 5.9");
    // One line more than the cabinets, for the title: 12 cabinets at 9-pixel lines give 9 * 13 =
    // 117.
    height = c->TextHeight(" PlZ position: 105 ") * (rowsNo + 1);
}

void SplayAngleListWdg::draw()
{
    title = listTitle;
    // Sized anew rather than appended to, so drawing twice prints the same list.
    rows.resize(static_cast<std::size_t>(rowsNo));
    for (int i = 0; i < rowsNo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Labels count from 1: three cabinets read "1+grid:", "2:", "3:", or "1:" first where the
        // type says so.
        rows[k].label = i == 0 ? std::string(type.firstLabel) : std::to_string(i + 1) + ":";
        rows[k].value = k < angleTexts.size() ? angleTexts[k] : std::string();
    }
    PrintingWdgBase::draw();
}

// The arguments are designated initializers of SplayAngleListType. An empty list keeps the
// defaults: no table, so the cabinets supply their own labels, and "1+grid:" on the first line.
#define HARDCOPY_SPLAY_ROW(Name, ...)                                                              \
    static const SplayAngleListType Name##Row{__VA_ARGS__};                                        \
    const SplayAngleListType& Name::typeValues = Name##Row;                                        \
    Name::~Name() = default;

HARDCOPY_SPLAY_ROW(Q4NCArraySplayAngleListWdg, .flownTable = whole(Q4NCCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NMArraySplayAngleListWdg, .flownTable = whole(Q4NMCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NArraySplayAngleListWdg, .flownTable = whole(Q4NCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NDArraySplayAngleListWdg, .flownTable = whole(Q4NDCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NMDArraySplayAngleListWdg, .flownTable = whole(Q4NMDCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NCDArraySplayAngleListWdg, .flownTable = whole(Q4NCDCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NBArraySplayAngleListWdg, .flownTable = whole(Q4NBCabinet::SplayAngleTable))
HARDCOPY_SPLAY_ROW(Q4NMDMixedArraySplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NDMixedArraySplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NCDMixedArraySplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NBDMixedArraySplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NStackSplayAngleListWdg, .firstLabel = "1:")
HARDCOPY_SPLAY_ROW(Q4NMStackSplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NCStackSplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NMDStackSplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NMDMixedStackSplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NCDMixedStackSplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NCDStackSplayAngleListWdg, )
HARDCOPY_SPLAY_ROW(Q4NBStackSplayAngleListWdg, .firstLabel = "1:")
