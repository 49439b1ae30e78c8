#include <modelcore/SplayTables.h>

#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <array>

namespace splaytables {

namespace {

// The tables as each cabinet type's row holds them, so the two can never differ.
constexpr CabinetSplayTables tablesOf(const CabinetType& type)
{
    return {type.className, type.flown, type.stacked, type.stackGrid};
}

constexpr std::array<CabinetSplayTables, 7> families{{
    tablesOf(Q4NCCabinet::typeValues),
    tablesOf(Q4NMCabinet::typeValues),
    tablesOf(Q4NCabinet::typeValues),
    tablesOf(Q4NDCabinet::typeValues),
    tablesOf(Q4NMDCabinet::typeValues),
    tablesOf(Q4NCDCabinet::typeValues),
    tablesOf(Q4NBCabinet::typeValues),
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
