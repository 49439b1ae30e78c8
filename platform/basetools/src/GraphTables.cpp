/*
 * Supplies fixed choice lists for graph scales, distances, colours and line patterns, and one
 * function that measures the patterns. Rows of the value tables pair a number with the text that
 * names it, so the two must be edited together. Each table is followed by a length that std::size
 * takes from the array, so adding or removing a row needs no count to be changed. All of it is
 * constant data; only longestDashPeriod computes anything.
 */
#include <basetools/GraphTables.h>

#include <algorithm>
#include <iterator>

const TableRow SPLMaxDbTable[] = {
    {140.0, "140 dB"}, {135.0, "135 dB"}, {130.0, "130 dB"}, {125.0, "125 dB"}, {120.0, "120 dB"},
    {115.0, "115 dB"}, {110.0, "110 dB"}, {105.0, "105 dB"}, {100.0, "100 dB"},
};
// A const at namespace scope is private to its source file by default; extern gives the length
// external linkage.
extern const int SPLMaxDbTableLength = static_cast<int>(std::size(SPLMaxDbTable));

// Steps are 5 dB down to 80 dB and 10 dB below. The values from 100 to 130 dB also occur in
// SPLMaxDbTable, so the two tables alone do not keep a minimum below a maximum.
const TableRow SPLMinDbTable[] = {
    {130.0, "130 dB"}, {125.0, "125 dB"}, {120.0, "120 dB"}, {115.0, "115 dB"}, {110.0, "110 dB"},
    {105.0, "105 dB"}, {100.0, "100 dB"}, {95.0, "95 dB"},   {90.0, "90 dB"},   {85.0, "85 dB"},
    {80.0, "80 dB"},   {70.0, "70 dB"},   {60.0, "60 dB"},
};
extern const int SPLMinDbTableLength = static_cast<int>(std::size(SPLMinDbTable));

const TableRow SFRMaxDbTable[] = {
    {140.0, "140 dB"}, {130.0, "130 dB"}, {120.0, "120 dB"}, {110.0, "110 dB"},
    {100.0, "100 dB"}, {90.0, "90 dB"},   {80.0, "80 dB"},
};
extern const int SFRMaxDbTableLength = static_cast<int>(std::size(SFRMaxDbTable));

const TableRow SFRMinDbTable[] = {
    {120.0, "120 dB"}, {110.0, "110 dB"}, {100.0, "100 dB"}, {90.0, "90 dB"}, {80.0, "80 dB"},
    {70.0, "70 dB"},   {60.0, "60 dB"},   {50.0, "50 dB"},   {40.0, "40 dB"},
};
extern const int SFRMinDbTableLength = static_cast<int>(std::size(SFRMinDbTable));

const TableRow PPMaxDbTable[] = {
    {15.0, "+15 dB"}, {10.0, "+10 dB"}, {5.0, "+5 dB"}, {0.0, "0 dB"}, {-5.0, "-5 dB"}, {-10.0, "-10 dB"},
};
extern const int PPMaxDbTableLength = static_cast<int>(std::size(PPMaxDbTable));

const TableRow PPMinDbTable[] = {
    {-5.0, "-5 dB"},   {-10.0, "-10 dB"}, {-15.0, "-15 dB"}, {-20.0, "-20 dB"}, {-25.0, "-25 dB"},
    {-30.0, "-30 dB"}, {-35.0, "-35 dB"}, {-40.0, "-40 dB"}, {-50.0, "-50 dB"}, {-60.0, "-60 dB"},
};
extern const int PPMinDbTableLength = static_cast<int>(std::size(PPMinDbTable));

const TableRow AmplDistTable[] = {
    {3.0, "3 dB"}, {5.0, "5 dB"}, {6.0, "6 dB"}, {10.0, "10 dB"}, {12.0, "12 dB"}, {20.0, "20 dB"},
};
extern const int AmplDistTableLength = static_cast<int>(std::size(AmplDistTable));

// Every angle divides a full circle evenly: 5 gives 72 steps, 45 gives 8 and 90 gives 4.
const TableRow PPAngleDistTable[] = {
    {5.0, "5\u00B0"}, {10.0, "10\u00B0"}, {15.0, "15\u00B0"}, {30.0, "30\u00B0"}, {45.0, "45\u00B0"}, {90.0, "90\u00B0"},
};
extern const int PPAngleDistTableLength = static_cast<int>(std::size(PPAngleDistTable));

// Red, sky blue, dark green, magenta, orange, teal: apart from each other and from the SPL colours.
// Every marker stands apart from an area of the default blue also on a grey page, where pure blue
// vanished as it does in colour and the first magenta came too near.
const std::uint32_t GraphsColorTable[] = {
    0x000000FF, 0x00FFBE00, 0x0000A000, 0x00DC00DC, 0x000080FF, 0x00A0A000,
};
extern const int GraphsColorTableLength = static_cast<int>(std::size(GraphsColorTable));

// Solid, dashes, dots, dash-dot, short dashes, dash-dot-dot.
const DashPattern GraphsDashTable[] = {
    {.count = 0, .lengths = {}},
    {.count = 2, .lengths = {12, 6}},
    {.count = 2, .lengths = {2, 4}},
    {.count = 4, .lengths = {12, 4, 2, 4}},
    {.count = 2, .lengths = {5, 4}},
    {.count = 6, .lengths = {12, 4, 2, 4, 2, 4}},
};
// There are six patterns and six colours, so one index fits both tables only while they keep equal
// lengths.
extern const int GraphsDashTableLength = static_cast<int>(std::size(GraphsDashTable));

// Sums the strokes and gaps of each pattern and keeps the largest sum. The present periods are 0,
// 18, 6, 22, 9 and 28, so the result is 28.
int longestDashPeriod()
{
    int longest = 0;
    for (const DashPattern& pattern : GraphsDashTable) {
        int period = 0;
        // Only the first count entries belong to the pattern; the solid line has none and adds a
        // period of 0.
        for (int i = 0; i < pattern.count; ++i)
            period += pattern.lengths[i];
        longest = std::max(longest, period);
    }
    return longest;
}
