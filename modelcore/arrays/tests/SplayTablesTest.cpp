#include <modelcore/SplayTables.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using splaytables::CabinetSplayTables;
using splaytables::SplayTableView;

enum class Placement { Flown, Stacked, StackGrid };

// One table as the rigging data gives it: its rows (value and label) and its count, written out
// here apart from the header.
struct TableCase {
    std::string name;
    const char* cabinetClass;
    Placement placement;
    int length;
    std::vector<std::pair<double, std::string>> rows;
};

// Test names show the table's name only.
void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<std::pair<double, std::string>> zeroToSevenAndAHalf = {
    {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7.5, "7.5"}};

std::vector<std::pair<double, std::string>> degreesFrom(int first, int last)
{
    std::vector<std::pair<double, std::string>> rows;
    for (int d = first; d <= last; ++d)
        rows.push_back({d, std::to_string(d)});
    return rows;
}

std::vector<std::pair<double, std::string>> plus(std::vector<std::pair<double, std::string>> rows,
                                                 std::pair<double, std::string> extra)
{
    rows.push_back(std::move(extra));
    return rows;
}

const std::vector<TableCase> cases = {
    {"Q4NC_flown", "Q4NCCabinet", Placement::Flown, 8, zeroToSevenAndAHalf},
    {"Q4NC_stacked", "Q4NCCabinet", Placement::Stacked, 8, plus(zeroToSevenAndAHalf, {11.75, "11.75"})},
    {"Q4NC_stackGrid", "Q4NCCabinet", Placement::StackGrid, 11,
     {{-10, "-10"}, {-9, "-9"}, {-8, "-8"}, {-7, "-7"}, {-6, "-6"}, {-5, "-5"}, {-4, "-4"}, {-2.5, "-2.5"},
      {-2, "-2"}, {0, "0"}, {2, "2"}}},
    {"Q4NM_flown", "Q4NMCabinet", Placement::Flown, 8, zeroToSevenAndAHalf},
    {"Q4NM_stacked", "Q4NMCabinet", Placement::Stacked, 8,
     {{0.62, "0"}, {0.43, "1"}, {1.42, "2"}, {2.51, "3"}, {3.54, "4"}, {4.54, "5"}, {5.63, "6"}, {7.13, "7.5"},
      {9.6, "9.6*"}}},
    {"Q4NM_stackGrid", "Q4NMCabinet", Placement::StackGrid, 14,
     {{-10.5, "-10.5"}, {-9.5, "-9.5"}, {-9, "-9"}, {-7.5, "-7.5"}, {-6.5, "-6.5"}, {-5.5, "-5.5"}, {-4, "-4"},
      {-3, "-3"}, {-2, "-2"}, {-1, "-1"}, {0, "0"}, {1, "1.0"}, {2.25, "2.25"}, {3.75, "3.75"}}},
    {"Q4N_flown", "Q4NCabinet", Placement::Flown, 7,
     {{0, "0"}, {1, "1"}, {2.12, "2"}, {3.12, "3"}, {4.27, "4.5"}, {6, "6"}, {7.5, "7.5"}}},
    {"Q4N_stacked", "Q4NCabinet", Placement::Stacked, 7,
     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4.0, "4.5"}, {6, "6"}, {7.5, "7.5"}}},
    {"Q4N_stackGrid", "Q4NCabinet", Placement::StackGrid, 12,
     {{-10, "-10"}, {-9, "-9"}, {-8, "-8"}, {-7, "-7"}, {-5.5, "-5.5"}, {-4, "-4"}, {-2.5, "-2.5"}, {-2, "-2"},
      {-1, "-1"}, {0, "0"}, {1, "1.0"}, {2.5, "2.5"}}},
    {"Q4ND_flown", "Q4NDCabinet", Placement::Flown, 1, {{20, "20"}, {12.25, "12.25"}, {10, "10"}}},
    {"Q4ND_stacked", "Q4NDCabinet", Placement::Stacked, 0, {}},
    {"Q4ND_stackGrid", "Q4NDCabinet", Placement::StackGrid, 0, {}},
    {"Q4NMD_flown", "Q4NMDCabinet", Placement::Flown, 1, {{20, "20"}, {10.75, "10.75"}, {10.81, "10.81"}}},
    {"Q4NMD_stacked", "Q4NMDCabinet", Placement::Stacked, 0, {}},
    {"Q4NMD_stackGrid", "Q4NMDCabinet", Placement::StackGrid, 12, degreesFrom(-20, -9)},
    {"Q4NCD_flown", "Q4NCDCabinet", Placement::Flown, 22,
     {{10, "10"},     {12.25, "12.25"}, {10.5, "10.5"}, {11, "11"},     {11.5, "11.5"}, {12, "12"},
      {12.5, "12.5"}, {13, "13"},       {13.5, "13.5"}, {14, "14"},     {14.5, "14.5"}, {15, "15"},
      {15.5, "15.5"}, {16, "16"},       {16.5, "16.5"}, {17, "17"},     {17.5, "17.5"}, {18, "18"},
      {18.5, "18.5"}, {19, "19"},       {19.5, "19.5"}, {20, "20"},     {6.17, "6"}}},
    {"Q4NCD_stacked", "Q4NCDCabinet", Placement::Stacked, 1, {{20, "20"}, {11.75, "11.75"}}},
    {"Q4NCD_stackGrid", "Q4NCDCabinet", Placement::StackGrid, 11, degreesFrom(-20, -10)},
    {"Q4NB_flown", "Q4NBCabinet", Placement::Flown, 7,
     {{0.5, "0.5"}, {1, "1"}, {2.12, "2"}, {3.12, "3"}, {4.27, "4.5"}, {6, "6"}, {7.5, "7.5"}}},
    {"Q4NB_stacked", "Q4NBCabinet", Placement::Stacked, 7,
     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4.0, "4.5"}, {6, "6"}, {7.5, "7.5"}}},
    {"Q4NB_stackGrid", "Q4NBCabinet", Placement::StackGrid, 12,
     {{-9.5, "-9.5"}, {-9, "-9"}, {-8, "-8"}, {-7, "-7"}, {-5.5, "-5.5"}, {-4, "-4"}, {-2.5, "-2.5"}, {-2, "-2"},
      {-1, "-1"}, {0, "0"}, {1, "1.0"}, {2.5, "2.5"}}},
};

SplayTableView tableOf(const CabinetSplayTables& t, Placement p)
{
    switch (p) {
    case Placement::Flown:
        return t.flown;
    case Placement::Stacked:
        return t.stacked;
    case Placement::StackGrid:
        break;
    }
    return t.stackGrid;
}

const CabinetSplayTables& family(const char* cabinetClass)
{
    const CabinetSplayTables* t = splaytables::findCabinetSplayTables(cabinetClass);
    if (t == nullptr)
        throw std::runtime_error(std::string("no tables for ") + cabinetClass);
    return *t;
}

class SplayTable : public ::testing::TestWithParam<TableCase> {};

// A wrong value moves every cabinet of an array, a wrong label lies to the user, and a count
// that takes in a row stored beyond it lets the user step onto angles the rigging reserves.
TEST_P(SplayTable, HoldsExactlyTheRowsAndCountOfItsType)
{
    const TableCase& c = GetParam();
    SplayTableView t = tableOf(family(c.cabinetClass), c.placement);
    EXPECT_EQ(t.length, c.length);
    ASSERT_EQ(t.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(t.rows[i].value, c.rows[i].first);
        EXPECT_STREQ(t.rows[i].label, c.rows[i].second.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(AllTables, SplayTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// The family's counts are what the cabinet classes export; they must be the same numbers the views
// carry, and the automatic splay design takes 8, 8 and 7 as constants of its own.
TEST(SplayTables, NamedCountsAreTheViewsCounts)
{
    using namespace splaytables;
    EXPECT_EQ(family("Q4NCCabinet").flown.length, q4ncSplayAngleTableLength);
    EXPECT_EQ(family("Q4NCCabinet").stacked.length, q4ncStackSplayAngleTableLength);
    EXPECT_EQ(family("Q4NCCabinet").stackGrid.length, q4ncStackGridSplayAngleTableLength);
    EXPECT_EQ(family("Q4NMDCabinet").stackGrid.length, q4nmdStackGridSplayAngleTableLength);
    EXPECT_EQ(family("Q4NBCabinet").stacked.length, q4nbStackSplayAngleTableLength);
    EXPECT_EQ(q4ncSplayAngleTableLength, 8);
    EXPECT_EQ(q4nmSplayAngleTableLength, 8);
    EXPECT_EQ(q4nSplayAngleTableLength, 7);
    // The views are the exported arrays themselves, not copies of them.
    EXPECT_EQ(family("Q4NCCabinet").flown.rows.data(), q4ncSplayAngleTable);
    EXPECT_EQ(family("Q4NDCabinet").flown.rows.data(), q4ndSplayAngleTable);
    EXPECT_EQ(family("Q4NCDCabinet").flown.rows.data(), q4ncdSplayAngleTable);
    EXPECT_EQ(splaytables::findCabinetSplayTables("Q4NCSpeakerArray"), nullptr);
    EXPECT_EQ(splaytables::allCabinetSplayTables().size(), 7u);
}

// Opening the splay one step at a time must turn cabinets further down, and a stack's bottom
// cabinet steps from most upward to most downward; only the rows the rigging data sets apart may
// break the order.
TEST(SplayTables, CountedRowsRiseExceptWhereTheRiggingSaysOtherwise)
{
    struct Exception {
        const char* cabinetClass;
        Placement placement;
        int row; // the row that is not above the one before it
    };
    const std::vector<Exception> exceptions = {
        {"Q4NMCabinet", Placement::Stacked, 1},  // 0.43 after 0.62
        {"Q4NCDCabinet", Placement::Flown, 2},   // 10.5 after 12.25
    };
    for (const CabinetSplayTables& f : splaytables::allCabinetSplayTables())
        for (Placement p : {Placement::Flown, Placement::Stacked, Placement::StackGrid}) {
            SplayTableView t = tableOf(f, p);
            for (int i = 1; i < t.length; ++i) {
                bool expectedFall = false;
                for (const Exception& e : exceptions)
                    expectedFall = expectedFall || (f.cabinetClass == e.cabinetClass && p == e.placement && i == e.row);
                SCOPED_TRACE(std::string(f.cabinetClass) + " row " + std::to_string(i));
                if (expectedFall)
                    EXPECT_LT(t.rows[i].value, t.rows[i - 1].value);
                else
                    EXPECT_GT(t.rows[i].value, t.rows[i - 1].value);
            }
        }
}

// The listed edge cases: a nominal label over a different real angle, and rows reached only by
// setting the index beyond the count.
TEST(SplayTables, LabelsAndRowsBeyondTheCountAsTheRiggingGivesThem)
{
    using namespace splaytables;
    EXPECT_EQ(q4nSplayAngleTable[4].value, 4.27);
    EXPECT_STREQ(q4nSplayAngleTable[4].label, "4.5");
    EXPECT_EQ(q4nStackSplayTable[4].value, 4.0);
    EXPECT_STREQ(q4nStackSplayTable[4].label, "4.5");
    // Index 2 of the down-fill table is stored though the count is 1.
    EXPECT_EQ(q4ndSplayAngleTableLength, 1);
    EXPECT_EQ(q4ndSplayAngleTable[2].value, 10.0);
    EXPECT_STREQ(q4ndSplayAngleTable[2].label, "10");
    // The ninth stacked Q4NC row.
    EXPECT_EQ(q4ncStackSplayTable[8].value, 11.75);
    EXPECT_EQ(q4ncStackSplayAngleTableLength, 8);
    // A stacked Q4NMD cabinet stands at a fixed angle.
    EXPECT_EQ(q4nmdStackedAngle.value, 20.0);
    EXPECT_STREQ(q4nmdStackedAngle.label, "20");
    // The Q4NCD top cabinet's row behind the count.
    EXPECT_EQ(q4ncdSplayAngleTable[22].value, 6.17);
    EXPECT_STREQ(q4ncdSplayAngleTable[22].label, "6");
}

// Other libraries read the rows by their bytes: a double at offset 0, the label at offset 8,
// 24 bytes a row; padding or a reordered field would shift every row they read.
TEST(SplayTables, RowsKeepTheExportedByteLayout)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(splaytables::q4nmStackSplayTable);
    double value = 0.0;
    std::memcpy(&value, bytes + 8 * 24, sizeof value);
    EXPECT_EQ(value, 9.6);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 * 24 + 8), "9.6*");
    std::memcpy(&value, bytes + 7 * 24, sizeof value);
    EXPECT_EQ(value, 7.13);
    EXPECT_EQ(sizeof(splaytables::q4nmStackSplayTable), 9 * 24u);
}

} // namespace
