#pragma once

// The splay angles the rigging of each cabinet type allows, one table per placement. The
// presenter and printing libraries read these rows directly, so the row layout is fixed: a
// double, then a 16-byte NUL-terminated label, 24 bytes and no padding.
//
// The cabinet classes expose these arrays under their own static names: `SplayAngleTable`,
// `StackSplayTable`, `StackGridSplayTable`, each preceded by its count `SplayAngleTableLength`,
// `StackSplayAngleTableLength`, `StackGridSplayAngleTableLength` (for example
// `static constexpr const auto& SplayAngleTable = splaytables::q4ncSplayAngleTable;`).
//
// A count can be smaller than the rows stored: the rows behind it are never offered by
// increaseSplayAngle and are reached only by setting the index directly (the stacks and the
// down-fill arrays use them).

#include <cstddef>
#include <span>
#include <string_view>

// One allowed splay angle: the angle the geometry really produces and the nominal angle printed
// on the rigging, which is what the user is shown.
struct SplayAngleEntry {
    double value;   // degrees; positive turns a cabinet down against the one above
    char label[16]; // NUL-terminated
};

static_assert(sizeof(SplayAngleEntry) == 24);
static_assert(offsetof(SplayAngleEntry, value) == 0);
static_assert(offsetof(SplayAngleEntry, label) == 8);

namespace splaytables {

// Q4NC ---------------------------------------------------------------------

inline constexpr int q4ncSplayAngleTableLength = 8;
inline constexpr SplayAngleEntry q4ncSplayAngleTable[] = {
    {0.0, "0"}, {1.0, "1"}, {2.0, "2"}, {3.0, "3"}, {4.0, "4"}, {5.0, "5"}, {6.0, "6"}, {7.5, "7.5"},
};

inline constexpr int q4ncStackSplayAngleTableLength = 8;
inline constexpr SplayAngleEntry q4ncStackSplayTable[] = {
    {0.0, "0"}, {1.0, "1"}, {2.0, "2"}, {3.0, "3"}, {4.0, "4"}, {5.0, "5"}, {6.0, "6"}, {7.5, "7.5"},
    // beyond the count
    {11.75, "11.75"},
};

inline constexpr int q4ncStackGridSplayAngleTableLength = 11;
inline constexpr SplayAngleEntry q4ncStackGridSplayTable[] = {
    {-10.0, "-10"}, {-9.0, "-9"}, {-8.0, "-8"}, {-7.0, "-7"}, {-6.0, "-6"}, {-5.0, "-5"},
    {-4.0, "-4"},   {-2.5, "-2.5"}, {-2.0, "-2"}, {0.0, "0"}, {2.0, "2"},
};

// Q4NM ---------------------------------------------------------------------

inline constexpr int q4nmSplayAngleTableLength = 8;
inline constexpr SplayAngleEntry q4nmSplayAngleTable[] = {
    {0.0, "0"}, {1.0, "1"}, {2.0, "2"}, {3.0, "3"}, {4.0, "4"}, {5.0, "5"}, {6.0, "6"}, {7.5, "7.5"},
};

// Stacked, the rigging yields angles a little off the nominal ones.
inline constexpr int q4nmStackSplayAngleTableLength = 8;
inline constexpr SplayAngleEntry q4nmStackSplayTable[] = {
    {0.62, "0"}, {0.43, "1"}, {1.42, "2"}, {2.51, "3"}, {3.54, "4"}, {4.54, "5"}, {5.63, "6"}, {7.13, "7.5"},
    // beyond the count
    {9.6, "9.6*"},
};

inline constexpr int q4nmStackGridSplayAngleTableLength = 14;
inline constexpr SplayAngleEntry q4nmStackGridSplayTable[] = {
    {-10.5, "-10.5"}, {-9.5, "-9.5"}, {-9.0, "-9"}, {-7.5, "-7.5"}, {-6.5, "-6.5"}, {-5.5, "-5.5"}, {-4.0, "-4"},
    {-3.0, "-3"},     {-2.0, "-2"},   {-1.0, "-1"}, {0.0, "0"},     {1.0, "1.0"},   {2.25, "2.25"}, {3.75, "3.75"},
};

// Q4N ----------------------------------------------------------------------

inline constexpr int q4nSplayAngleTableLength = 7;
inline constexpr SplayAngleEntry q4nSplayAngleTable[] = {
    {0.0, "0"}, {1.0, "1"}, {2.12, "2"}, {3.12, "3"}, {4.27, "4.5"}, {6.0, "6"}, {7.5, "7.5"},
};

// The fifth row is 4.0 here, not 4.27 as flown; its label is "4.5" in both.
inline constexpr int q4nStackSplayAngleTableLength = 7;
inline constexpr SplayAngleEntry q4nStackSplayTable[] = {
    {0.0, "0"}, {1.0, "1"}, {2.0, "2"}, {3.0, "3"}, {4.0, "4.5"}, {6.0, "6"}, {7.5, "7.5"},
};

inline constexpr int q4nStackGridSplayAngleTableLength = 12;
inline constexpr SplayAngleEntry q4nStackGridSplayTable[] = {
    {-10.0, "-10"}, {-9.0, "-9"}, {-8.0, "-8"}, {-7.0, "-7"}, {-5.5, "-5.5"}, {-4.0, "-4"},
    {-2.5, "-2.5"}, {-2.0, "-2"}, {-1.0, "-1"}, {0.0, "0"},   {1.0, "1.0"},   {2.5, "2.5"},
};

// Q4ND: one table for every placement ----------------------------------------

inline constexpr int q4ndSplayAngleTableLength = 1;
inline constexpr SplayAngleEntry q4ndSplayAngleTable[] = {
    {20.0, "20"},
    // beyond the count
    {12.25, "12.25"},
    {10.0, "10"},
};

// Q4NMD: no stacked table --------------------------------------------------

inline constexpr int q4nmdSplayAngleTableLength = 1;
inline constexpr SplayAngleEntry q4nmdSplayAngleTable[] = {
    {20.0, "20"},
    // beyond the count
    {10.75, "10.75"},
    {10.81, "10.81"},
};

inline constexpr int q4nmdStackGridSplayAngleTableLength = 12;
inline constexpr SplayAngleEntry q4nmdStackGridSplayTable[] = {
    {-20.0, "-20"}, {-19.0, "-19"}, {-18.0, "-18"}, {-17.0, "-17"}, {-16.0, "-16"}, {-15.0, "-15"},
    {-14.0, "-14"}, {-13.0, "-13"}, {-12.0, "-12"}, {-11.0, "-11"}, {-10.0, "-10"}, {-9.0, "-9"},
};

// What a stacked Q4NMD cabinet reports, whatever its index.
inline constexpr SplayAngleEntry q4nmdStackedAngle = {20.0, "20"};

// Q4NCD --------------------------------------------------------------------

// Not sorted: 12.25 sits between 10 and 10.5. The row behind the count is the top cabinet's.
inline constexpr int q4ncdSplayAngleTableLength = 22;
inline constexpr SplayAngleEntry q4ncdSplayAngleTable[] = {
    {10.0, "10"},   {12.25, "12.25"}, {10.5, "10.5"}, {11.0, "11"},   {11.5, "11.5"}, {12.0, "12"},
    {12.5, "12.5"}, {13.0, "13"},     {13.5, "13.5"}, {14.0, "14"},   {14.5, "14.5"}, {15.0, "15"},
    {15.5, "15.5"}, {16.0, "16"},     {16.5, "16.5"}, {17.0, "17"},   {17.5, "17.5"}, {18.0, "18"},
    {18.5, "18.5"}, {19.0, "19"},     {19.5, "19.5"}, {20.0, "20"},
    // beyond the count
    {6.17, "6"},
};

inline constexpr int q4ncdStackSplayAngleTableLength = 1;
inline constexpr SplayAngleEntry q4ncdStackSplayTable[] = {
    {20.0, "20"},
    // beyond the count
    {11.75, "11.75"},
};

inline constexpr int q4ncdStackGridSplayAngleTableLength = 11;
inline constexpr SplayAngleEntry q4ncdStackGridSplayTable[] = {
    {-20.0, "-20"}, {-19.0, "-19"}, {-18.0, "-18"}, {-17.0, "-17"}, {-16.0, "-16"}, {-15.0, "-15"},
    {-14.0, "-14"}, {-13.0, "-13"}, {-12.0, "-12"}, {-11.0, "-11"}, {-10.0, "-10"},
};

// Q4NB ---------------------------------------------------------------------

inline constexpr int q4nbSplayAngleTableLength = 7;
inline constexpr SplayAngleEntry q4nbSplayAngleTable[] = {
    {0.5, "0.5"}, {1.0, "1"}, {2.12, "2"}, {3.12, "3"}, {4.27, "4.5"}, {6.0, "6"}, {7.5, "7.5"},
};

inline constexpr int q4nbStackSplayAngleTableLength = 7;
inline constexpr SplayAngleEntry q4nbStackSplayTable[] = {
    {0.0, "0"}, {1.0, "1"}, {2.0, "2"}, {3.0, "3"}, {4.0, "4.5"}, {6.0, "6"}, {7.5, "7.5"},
};

inline constexpr int q4nbStackGridSplayAngleTableLength = 12;
inline constexpr SplayAngleEntry q4nbStackGridSplayTable[] = {
    {-9.5, "-9.5"}, {-9.0, "-9"}, {-8.0, "-8"}, {-7.0, "-7"}, {-5.5, "-5.5"}, {-4.0, "-4"},
    {-2.5, "-2.5"}, {-2.0, "-2"}, {-1.0, "-1"}, {0.0, "0"},   {1.0, "1.0"},   {2.5, "2.5"},
};

// One table with its count: `rows` holds every stored row, the first `length` of them offered.
struct SplayTableView {
    std::span<const SplayAngleEntry> rows;
    int length = 0;

    constexpr bool empty() const { return rows.empty(); }
};

// A table with every row stored and the first `length` offered.
template <std::size_t N>
constexpr SplayTableView view(const SplayAngleEntry (&rows)[N], int length)
{
    return {std::span<const SplayAngleEntry>(rows, N), length};
}

// The tables of one cabinet class; a table the type does not have is empty.
struct CabinetSplayTables {
    std::string_view cabinetClass;
    SplayTableView flown;     // SplayAngleTable
    SplayTableView stacked;   // StackSplayTable
    SplayTableView stackGrid; // StackGridSplayTable
};

// Every cabinet class of the family, in the order Q4NC, Q4NM, Q4N, Q4ND, Q4NMD, Q4NCD, Q4NB.
std::span<const CabinetSplayTables> allCabinetSplayTables();
// The tables of a cabinet class ("Q4NCCabinet"), or null for a class not in the family.
const CabinetSplayTables* findCabinetSplayTables(std::string_view cabinetClass);

} // namespace splaytables
