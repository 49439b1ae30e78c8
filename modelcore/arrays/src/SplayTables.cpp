#include <modelcore/SplayTables.h>

#include <array>

namespace splaytables {

namespace {

template <std::size_t N>
constexpr SplayTableView view(const SplayAngleEntry (&rows)[N], int length)
{
    return {std::span<const SplayAngleEntry>(rows, N), length};
}

constexpr std::array<CabinetSplayTables, 7> families{{
    {"Q4NCCabinet", view(q4ncSplayAngleTable, q4ncSplayAngleTableLength),
     view(q4ncStackSplayTable, q4ncStackSplayAngleTableLength),
     view(q4ncStackGridSplayTable, q4ncStackGridSplayAngleTableLength)},
    {"Q4NMCabinet", view(q4nmSplayAngleTable, q4nmSplayAngleTableLength),
     view(q4nmStackSplayTable, q4nmStackSplayAngleTableLength),
     view(q4nmStackGridSplayTable, q4nmStackGridSplayAngleTableLength)},
    {"Q4NCabinet", view(q4nSplayAngleTable, q4nSplayAngleTableLength),
     view(q4nStackSplayTable, q4nStackSplayAngleTableLength),
     view(q4nStackGridSplayTable, q4nStackGridSplayAngleTableLength)},
    {"Q4NDCabinet", view(q4ndSplayAngleTable, q4ndSplayAngleTableLength), {}, {}},
    {"Q4NMDCabinet", view(q4nmdSplayAngleTable, q4nmdSplayAngleTableLength), {},
     view(q4nmdStackGridSplayTable, q4nmdStackGridSplayAngleTableLength)},
    {"Q4NCDCabinet", view(q4ncdSplayAngleTable, q4ncdSplayAngleTableLength),
     view(q4ncdStackSplayTable, q4ncdStackSplayAngleTableLength),
     view(q4ncdStackGridSplayTable, q4ncdStackGridSplayAngleTableLength)},
    {"Q4NBCabinet", view(q4nbSplayAngleTable, q4nbSplayAngleTableLength),
     view(q4nbStackSplayTable, q4nbStackSplayAngleTableLength),
     view(q4nbStackGridSplayTable, q4nbStackGridSplayAngleTableLength)},
}};

// A count beyond the stored rows, or a label that fills its 16 bytes, would let a reader run off
// the table; both are caught where the tables are built.
constexpr bool labelsEnded(SplayTableView t)
{
    for (const SplayAngleEntry& e : t.rows) {
        bool ended = false;
        for (char c : e.label)
            ended = ended || c == '\0';
        if (!ended || e.label[0] == '\0')
            return false;
    }
    return true;
}

constexpr bool sound(SplayTableView t)
{
    return t.length >= 0 && static_cast<std::size_t>(t.length) <= t.rows.size() && labelsEnded(t);
}

constexpr bool allSound()
{
    for (const CabinetSplayTables& f : families)
        if (!sound(f.flown) || !sound(f.stacked) || !sound(f.stackGrid) || f.flown.empty())
            return false;
    return true;
}
static_assert(allSound());

} // namespace

std::span<const CabinetSplayTables> allCabinetSplayTables()
{
    return families;
}

const CabinetSplayTables* findCabinetSplayTables(std::string_view cabinetClass)
{
    for (const CabinetSplayTables& f : families)
        if (f.cabinetClass == cabinetClass)
            return &f;
    return nullptr;
}

} // namespace splaytables
