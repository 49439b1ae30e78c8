#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/MeteoDefaultsTable.h>
#include <basetools/NumVal2Str.h>
#include <basetools/SiToImperialConst.h>
#include <basetools/Str2NumVal.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

struct NamedTable {
    const char* name;
    const TableRow* rows;
    const int* length;
};

class EveryTable : public ::testing::TestWithParam<NamedTable> {};

// Callers copy labels up to their NUL and index rows up to the exported length: every label must
// be terminated inside its 16 bytes, and every row up to the length readable (ASan checks it).
TEST_P(EveryTable, LabelsAreTerminatedAndRowsReadable)
{
    const NamedTable& t = GetParam();
    ASSERT_GT(*t.length, 0);
    for (int i = 0; i < *t.length; ++i) {
        const TableRow& row = t.rows[i];
        EXPECT_NE(std::memchr(row.label, '\0', sizeof row.label), nullptr) << t.name << " row " << i;
        EXPECT_GT(std::strlen(row.label), 0u) << t.name << " row " << i;
        EXPECT_TRUE(std::isfinite(row.value)) << t.name << " row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EveryTable,
    ::testing::Values(NamedTable{"ISO3", ISO3CenterFreqTable, &ISO3FreqsTableLength},
                      NamedTable{"Plenaro36", Plenaro36CenterFreqTable, &Plenaro36FreqsTableLength},
                      NamedTable{"Ctrl36", Ctrl36CenterFreqTable, &Ctrl36FreqsTableLength},
                      NamedTable{"CtrlQ", CtrlQTable, &CtrlQTableLength},
                      NamedTable{"Smoothing", SmoothingTable, &SmoothingTableLength},
                      NamedTable{"FreqDist", FreqDistTable, &FreqDistTableLength},
                      NamedTable{"SPLMax", SPLMaxDbTable, &SPLMaxDbTableLength},
                      NamedTable{"SPLMin", SPLMinDbTable, &SPLMinDbTableLength},
                      NamedTable{"SFRMax", SFRMaxDbTable, &SFRMaxDbTableLength},
                      NamedTable{"SFRMin", SFRMinDbTable, &SFRMinDbTableLength},
                      NamedTable{"PPMax", PPMaxDbTable, &PPMaxDbTableLength},
                      NamedTable{"PPMin", PPMinDbTable, &PPMinDbTableLength},
                      NamedTable{"AmplDist", AmplDistTable, &AmplDistTableLength},
                      NamedTable{"PPAngleDist", PPAngleDistTable, &PPAngleDistTableLength}),
    [](const auto& info) { return std::string(info.param.name); });

// The first grid row strictly within 0.001 Hz of a value, as the animations search it; -1 if none.
int gridRowOf(double hz)
{
    for (int i = 0; i < Plenaro36FreqsTableLength; ++i)
        if (hz + 0.001 > Plenaro36CenterFreqTable[i].value && hz - 0.001 < Plenaro36CenterFreqTable[i].value)
            return i;
    return -1;
}

// The animations start and end on the grid rows of third-octave frequencies; a third-octave row
// off the grid would leave them without a start or end.
TEST(FrequencyTables, ThirdOctaveRowsLieOnTheGrid)
{
    ASSERT_EQ(ISO3FreqsTableLength, 31);
    for (int i = 1; i < ISO3FreqsTableLength; ++i) {
        const int row = gridRowOf(ISO3CenterFreqTable[i].value);
        ASSERT_GE(row, 0) << ISO3CenterFreqTable[i].label;
        EXPECT_EQ(row, 12 * i - 2);
        EXPECT_STREQ(Plenaro36CenterFreqTable[row].label, ISO3CenterFreqTable[i].label);
    }
}

// The analyses' default rows must be the frequencies a sound engineer expects there.
TEST(FrequencyTables, DefaultRowsAreTheExpectedThirdOctaves)
{
    struct Expected {
        int row;
        double hz;
        const char* label;
    };
    const Expected expected[] = {{1, 25, "25 Hz"},    {5, 63, "63 Hz"},       {14, 500, "500 Hz"},
                                 {17, 1000, "1 kHz"}, {20, 2000, "2 kHz"},    {23, 4000, "4 kHz"},
                                 {26, 8000, "8 kHz"}, {30, 20000, "20 kHz"}};
    for (const Expected& e : expected) {
        EXPECT_STREQ(ISO3CenterFreqTable[e.row].label, e.label);
        EXPECT_NEAR(ISO3CenterFreqTable[e.row].value, e.hz, e.hz * 0.02) << e.label;
    }
    EXPECT_EQ(ISO3CenterFreqTable[0].value, 0.0) << "row 0 marks an unused slot";
    EXPECT_STREQ(ISO3CenterFreqTable[0].label, "---");
}

// The transfer functions are sampled on the grid: it must rise by exactly 1/36 octave per row,
// cover the frequency-response band 50 Hz to 20 kHz and every third-octave row, and carry
// distinct labels so that animation frames can be told apart.
TEST(FrequencyTables, GridsStepByAThirtySixthOctave)
{
    for (const auto& [rows, length] : {std::pair<const TableRow*, int>{Plenaro36CenterFreqTable, Plenaro36FreqsTableLength},
                                       std::pair<const TableRow*, int>{Ctrl36CenterFreqTable, Ctrl36FreqsTableLength}}) {
        std::set<std::string> labels;
        for (int i = 0; i < length; ++i) {
            labels.insert(rows[i].label);
            if (i > 0) {
                EXPECT_NEAR(rows[i].value / rows[i - 1].value, std::exp2(1.0 / 36.0), 1e-12) << i;
            }
        }
        EXPECT_EQ(static_cast<int>(labels.size()), length);
    }
    EXPECT_LT(Plenaro36CenterFreqTable[0].value, ISO3CenterFreqTable[1].value);
    EXPECT_LT(Plenaro36CenterFreqTable[0].value, 50.0);
    EXPECT_GT(Plenaro36CenterFreqTable[Plenaro36FreqsTableLength - 1].value, 20000.0);
    EXPECT_GT(Plenaro36CenterFreqTable[Plenaro36FreqsTableLength - 1].value,
              ISO3CenterFreqTable[ISO3FreqsTableLength - 1].value);
    EXPECT_EQ(Ctrl36CenterFreqTable[240].value, 1000.0);
}

// An animation step of 1/3 octave between grid rows 10 and 46 must visit exactly the third
// octaves 25, 31.5, 40 and 50 Hz; every step must be a whole number of grid rows.
TEST(FrequencyTables, AnimationStepsLandOnWholeRows)
{
    for (int i = 0; i < FreqDistTableLength; ++i) {
        const double step = 12.0 / FreqDistTable[i].value * 3.0;
        EXPECT_EQ(step, std::round(step)) << FreqDistTable[i].label;
    }
    ASSERT_GT(FreqDistTableLength, 1);
    EXPECT_EQ(FreqDistTable[1].value, 3.0) << "the default step is a third octave";
    const char* frames[] = {"25 Hz", "31.5 Hz", "40 Hz", "50 Hz"};
    for (int k = 0; k < 4; ++k)
        EXPECT_STREQ(Plenaro36CenterFreqTable[10 + 12 * k].label, frames[k]);
    EXPECT_EQ(gridRowOf(ISO3CenterFreqTable[1].value), 10);
    EXPECT_EQ(gridRowOf(ISO3CenterFreqTable[4].value), 46);
    EXPECT_GE(SmoothingTableLength, FreqDistTableLength) << "a step index must also be a smoothing row";
    for (int i = 0; i < SmoothingTableLength; ++i)
        EXPECT_GT(SmoothingTable[i].value, 0.0);
}

// Stepping a filter's Q passes over a -1.0 row by one more row: that row must have usable rows
// on both sides, and the shelf row must exist.
TEST(FrequencyTables, QTableHasSkippableAndShelfRows)
{
    int skipRows = 0;
    int shelfRows = 0;
    for (int i = 0; i < CtrlQTableLength; ++i) {
        const double q = CtrlQTable[i].value;
        if (q == -1.0) {
            ++skipRows;
            ASSERT_GT(i, 0);
            ASSERT_LT(i, CtrlQTableLength - 1);
            EXPECT_NE(CtrlQTable[i - 1].value, -1.0);
            EXPECT_NE(CtrlQTable[i + 1].value, -1.0);
        } else if (q == -2.0) {
            ++shelfRows;
            EXPECT_STREQ(CtrlQTable[i].label, "Shelf");
        } else {
            EXPECT_GT(q, 0.0) << i;
        }
    }
    EXPECT_GE(skipRows, 1);
    EXPECT_GE(shelfRows, 1);
    EXPECT_GT(CtrlQTable[0].value, 0.0) << "a new filter starts on a usable Q";
}

// The controllers' default crossovers sit on fixed rows of the controller grid; those rows must
// be the low and the high crossover of a three-way cabinet.
TEST(FrequencyTables, ControllerCrossoverRowsAreSensible)
{
    ASSERT_GT(Ctrl36FreqsTableLength, 296);
    for (int row : {163, 171}) {
        EXPECT_GT(Ctrl36CenterFreqTable[row].value, 150.0);
        EXPECT_LT(Ctrl36CenterFreqTable[row].value, 400.0);
    }
    for (int row : {290, 293, 296}) {
        EXPECT_GT(Ctrl36CenterFreqTable[row].value, 1500.0);
        EXPECT_LT(Ctrl36CenterFreqTable[row].value, 4000.0);
    }
}

// The graphs open with their default rows; each default range must be a usable one.
TEST(GraphTables, DefaultRangesAreOrdered)
{
    EXPECT_LT(SPLMinDbTable[4].value, SPLMaxDbTable[0].value);
    EXPECT_LT(SFRMinDbTable[4].value, SFRMaxDbTable[0].value);
    EXPECT_LT(PPMinDbTable[5].value, PPMaxDbTable[3].value);
    EXPECT_EQ(PPMaxDbTable[3].value, 0.0);
    for (const auto& [rows, length] : {std::pair<const TableRow*, int>{SPLMaxDbTable, SPLMaxDbTableLength},
                                       std::pair<const TableRow*, int>{SPLMinDbTable, SPLMinDbTableLength},
                                       std::pair<const TableRow*, int>{SFRMaxDbTable, SFRMaxDbTableLength},
                                       std::pair<const TableRow*, int>{SFRMinDbTable, SFRMinDbTableLength},
                                       std::pair<const TableRow*, int>{PPMaxDbTable, PPMaxDbTableLength},
                                       std::pair<const TableRow*, int>{PPMinDbTable, PPMinDbTableLength}})
        for (int i = 1; i < length; ++i) {
            EXPECT_LT(rows[i].value, rows[i - 1].value) << rows[i].label;
        }
    EXPECT_GT(AmplDistTable[1].value, 0.0);
    EXPECT_GT(AmplDistTable[2].value, 0.0);
    EXPECT_EQ(PPAngleDistTable[3].value, 30.0);
    for (int i = 0; i < PPAngleDistTableLength; ++i)
        EXPECT_EQ(std::fmod(360.0, PPAngleDistTable[i].value), 0.0);
}

// Six analysis points each need a colour of their own in 0x00BBGGRR form.
TEST(GraphTables, SixDistinctPointColours)
{
    ASSERT_GE(GraphsColorTableLength, 6);
    std::set<std::uint32_t> colours(GraphsColorTable, GraphsColorTable + GraphsColorTableLength);
    EXPECT_EQ(static_cast<int>(colours.size()), GraphsColorTableLength);
    for (std::uint32_t c : colours)
        EXPECT_EQ(c >> 24, 0u);
}

// Curves of points whose colours print as like greys are told apart by their dashes alone: every
// point needs a pattern of its own, of dashes and gaps in pairs, none of them empty.
TEST(GraphTables, EveryPointHasItsOwnDashPattern)
{
    ASSERT_EQ(GraphsDashTableLength, GraphsColorTableLength);
    std::set<std::vector<int>> patterns;
    for (int i = 0; i < GraphsDashTableLength; ++i) {
        const DashPattern& d = GraphsDashTable[i];
        EXPECT_EQ(d.count % 2, 0) << "point " << i;
        ASSERT_LE(d.count, static_cast<int>(std::size(d.lengths)));
        std::vector<int> lengths(d.lengths, d.lengths + d.count);
        for (int l : lengths)
            EXPECT_GT(l, 0) << "point " << i;
        EXPECT_LE(std::accumulate(lengths.begin(), lengths.end(), 0), longestDashPeriod());
        patterns.insert(lengths);
    }
    EXPECT_EQ(static_cast<int>(patterns.size()), GraphsDashTableLength);
    EXPECT_EQ(longestDashPeriod(), 28);
}

// Restores the unit flags that a test changes.
class UnitFlags : public ::testing::Test {
protected:
    void TearDown() override
    {
        SiToImperialConst::siUnits = si;
        SiToImperialConst::kPaUnits = kPa;
    }
    bool si = SiToImperialConst::siUnits;
    bool kPa = SiToImperialConst::kPaUnits;
};

// The predefined climates are real ones, and the text shown for each value reads back to the very
// same number in every unit system, so that entering the shown text changes nothing.
TEST_F(UnitFlags, MeteoDefaultsAreRealAndReadBackExactly)
{
    ASSERT_GT(MeteoDefaultsTableLength, 0);
    EXPECT_EQ(MeteoDefaultsTable[0].temperature, 20.0);
    for (int i = 0; i < MeteoDefaultsTableLength; ++i) {
        const MeteoDefaultsRow& row = MeteoDefaultsTable[i];
        EXPECT_NE(std::memchr(row.name, '\0', sizeof row.name), nullptr);
        EXPECT_GT(std::strlen(row.name), 0u);
        EXPECT_GE(row.temperature, -30.0);
        EXPECT_LE(row.temperature, 50.0);
        EXPECT_GE(row.relHumidity, 5.0);
        EXPECT_LE(row.relHumidity, 100.0);
        EXPECT_GE(row.staticPres, 70.0);
        EXPECT_LE(row.staticPres, 105.0);
        for (bool si : {true, false})
            for (bool kPa : {true, false}) {
                SiToImperialConst::siUnits = si;
                SiToImperialConst::kPaUnits = kPa;
                EXPECT_EQ(Str2NumVal::convStr2Temp(NumVal2Str::convTemp2Str(row.temperature)), row.temperature) << i;
                EXPECT_EQ(Str2NumVal::convStr2Humidity(NumVal2Str::convHumidity2Str(row.relHumidity)),
                          row.relHumidity)
                    << i;
                EXPECT_EQ(Str2NumVal::convStr2Pres(NumVal2Str::convPres2Str(row.staticPres)), row.staticPres) << i;
            }
    }
}

} // namespace
