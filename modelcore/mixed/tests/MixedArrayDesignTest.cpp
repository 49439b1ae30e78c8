// The automatic design of the mixed flown arrays: the two searches on their own (what they give up
// on, what they undo, their caps), the coverage test's margins, and the design of real arrays over a
// floor (the down run's rows kept, one main cabinet, no audience under the coverage start).

#include "support/MixedArrayVenue.h"

#include <modelcore/AudAreas.h>
#include <modelcore/MixedArrayDesign.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using mixed_test::indexes;
using mixed_test::MixedArrayVenue;
using mixed_test::MixedRow;
using mixed_test::MixedTypeVenue;
using mixed_test::runsOf;
using mixed_test::typeOf;

const mixed_design::SplayDesign& designOf(const char* className)
{
    for (const MixedRow& r : mixed_test::mixedRows())
        if (std::string(r.className) == className)
            return r.row->design;
    throw std::logic_error("no such row");
}

// A search run with a coverage test that answers from a list of answers (false once they are used
// up), counting its calls.
struct SearchRun {
    std::vector<int> v;
    int calls = 0;
};

SearchRun search(const char* className, int main, std::vector<int> down, std::vector<bool> answers = {})
{
    const mixed_design::SplayDesign& d = designOf(className);
    std::vector<int> v(static_cast<std::size_t>(main), 0);
    v.insert(v.end(), down.begin(), down.end());
    SearchRun run;
    run.v = d.search(d, v, main, [&](std::vector<int>&) {
        const std::size_t k = static_cast<std::size_t>(run.calls++);
        return k < answers.size() && answers[k];
    });
    return run;
}

// One search case: the type, the runs, what the coverage test answers, and what must come of it.
struct SearchCase {
    const char* name;
    const char* className;
    int main;
    std::vector<int> down;
    std::vector<bool> answers;
    std::vector<int> want;
    // -1: not checked.
    int wantCalls;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class MixedSearch : public ::testing::TestWithParam<SearchCase> {};

// The searches must end where their rules end them and never touch the top cabinet or the down run:
// a search that runs on, or opens the wrong cabinet, gives an array that points past its audience.
TEST_P(MixedSearch, EndsWhereItsRulesEndIt)
{
    const SearchCase& c = GetParam();
    const SearchRun run = search(c.className, c.main, c.down, c.answers);
    if (!c.want.empty()) {
        EXPECT_EQ(run.v, c.want);
    }
    if (c.wantCalls >= 0) {
        EXPECT_EQ(run.calls, c.wantCalls);
    }
    EXPECT_EQ(run.v[0], c.main == 1 ? run.v[0] : 0);
    for (std::size_t i = static_cast<std::size_t>(c.main); i < run.v.size(); ++i)
        EXPECT_EQ(run.v[i], c.down[i - static_cast<std::size_t>(c.main)]) << "down cabinet " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Searches, MixedSearch,
    ::testing::Values(
        // Covered at the first raise: the raised entry goes back, the array stays straight.
        SearchCase{"Q4NMDCoveredAtOnce", "Q4NMDMixedSpeakerArray", 6, {1}, {true}, {0, 0, 0, 0, 0, 0, 1}, 1},
        SearchCase{"Q4NDCoveredAtOnce", "Q4NDMixedSpeakerArray", 6, {1, 0}, {true}, {0, 0, 0, 0, 0, 0, 1, 0}, 1},
        SearchCase{"Q4NCDCoveredAtOnce", "Q4NCDMixedSpeakerArray", 6, {0}, {true}, {0, 0, 0, 0, 0, 0, 0}, 1},
        // Two main cabinets: the entry above the index reached lies in the down run, so cabinet 1
        // stays raised and the first down cabinet keeps its row (as written the Q4ND and Q4NCD types
        // would reset that down row, or write past the list without a down run).
        SearchCase{"Q4NMDTwoMainCoveredAtOnce", "Q4NMDMixedSpeakerArray", 2, {1}, {true}, {0, 1, 1}, 1},
        SearchCase{"Q4NDTwoMainCoveredAtOnce", "Q4NDMixedSpeakerArray", 2, {1}, {true}, {0, 1, 1}, 1},
        SearchCase{"Q4NCDTwoMainNoDownRun", "Q4NCDMixedSpeakerArray", 2, {}, {true}, {0, 1}, 1},
        // Covered at the second raise: kept.
        SearchCase{"Q4NMDCoveredSecond", "Q4NMDMixedSpeakerArray", 4, {1}, {false, true}, {0, 0, 1, 1, 1}, 2},
        // Never covered: the bottom main cabinet stops at M - 1, and so does the search.
        SearchCase{"Q4NMDNeverCovered", "Q4NMDMixedSpeakerArray", 12, {1, 2, 0}, {}, {}, -1},
        SearchCase{"Q4NDNeverCovered", "Q4NDMixedSpeakerArray", 12, {1}, {}, {}, -1},
        SearchCase{"Q4NCDNeverCovered", "Q4NCDMixedSpeakerArray", 15, {0, 3}, {}, {}, -1},
        // Zones that do not move (a step of (1 + 3) / 5 = 0): the search gives up after 1000 passes,
        // one raise and one check each, plus the first.
        SearchCase{"Q4NDGivesUpAfter1000Passes", "Q4NDMixedSpeakerArray", 2, {1}, {}, {0, 2, 1}, 1001},
        SearchCase{"OrrowinGivesUpAfter1000Passes", "Q4NBDMixedSpeakerArray", 2, {1}, {}, {0, 2, 1}, 1001},
        // The Orrowin's single main cabinet is raised to its first row, unless the first check covers.
        SearchCase{"OrrowinOneMainCabinet", "Q4NBDMixedSpeakerArray", 1, {1}, {}, {1, 1}, 1},
        SearchCase{"OrrowinOneMainCabinetCovered", "Q4NBDMixedSpeakerArray", 1, {1}, {true}, {0, 1}, 1},
        SearchCase{"OrrowinCoveredAtOnce", "Q4NBDMixedSpeakerArray", 8, {1, 1}, {true},
                   {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 1},
        SearchCase{"OrrowinNeverCovered", "Q4NBDMixedSpeakerArray", 16, {1, 0, 0}, {}, {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// However far below the audience lies, no main cabinet leaves the rows the rigging allows, and the
// bottom one reaches the last usable row before the search ends.
TEST(MixedSearchCaps, MainRunStaysWithinTheUsableRows)
{
    struct Row {
        const char* className;
        int main;
        int largest;
    };
    for (const Row r : {Row{"Q4NMDMixedSpeakerArray", 12, 7}, Row{"Q4NDMixedSpeakerArray", 12, 6},
                        Row{"Q4NCDMixedSpeakerArray", 15, 7}, Row{"Q4NBDMixedSpeakerArray", 16, 6},
                        Row{"Q4NMDMixedSpeakerArray", 3, 7}}) {
        SCOPED_TRACE(r.className + std::string(" ") + std::to_string(r.main));
        const SearchRun run = search(r.className, r.main, {1});
        const std::vector<int> main(run.v.begin(), run.v.begin() + r.main);
        EXPECT_LE(*std::max_element(main.begin(), main.end()), r.largest);
        EXPECT_EQ(main.back(), r.largest);
        EXPECT_LT(run.calls, 1000 * r.main);
    }
}

// The coverage test compares the depression of the target seen from the lowest cabinet's front
// face with the splay above it, by the type's margin: 10 degrees (none for the Q4NCD type, which
// covers a target on its horizontal at once).
TEST(MixedCoverage, MarginsOfTheTypes)
{
    struct Row {
        const char* name;
        const char* className;
        // Target depression below the horizontal through B minus the splay sum S, degrees.
        double aboveSplay;
        // Or, when set, the depression itself.
        bool absolute;
        double depression;
        bool covers;
    };
    const std::vector<Row> rows = {
        {"Q4NMDFiveBelowTheAxis", "Q4NMDMixedSpeakerArray", 5.0, false, 0.0, true},
        {"Q4NMDJustWithinTheMargin", "Q4NMDMixedSpeakerArray", 9.99, false, 0.0, true},
        {"Q4NMDBeyondTheMargin", "Q4NMDMixedSpeakerArray", 10.5, false, 0.0, false},
        {"Q4NMDWellAbove", "Q4NMDMixedSpeakerArray", 0.0, true, -10.0, true},
        {"Q4NCDOnTheHorizontal", "Q4NCDMixedSpeakerArray", 0.0, true, 0.0, true},
        {"Q4NCDFiveBelowTheAxis", "Q4NCDMixedSpeakerArray", 5.0, false, 0.0, false},
        {"Q4NCDJustAboveTheAxis", "Q4NCDMixedSpeakerArray", -0.01, false, 0.0, true},
        {"OrrowinBeyondTheMargin", "Q4NBDMixedSpeakerArray", 11.0, false, 0.0, false},
    };
    // Cabinets of the three table types, not hung anywhere: the test reads their values only.
    Q4NMCabinet m0, m1;
    Q4NMDCabinet d;
    std::vector<Cabinet*> cabinets = {&m0, &m1, &d};
    const std::vector<int> v = {0, 3, 1};
    const double s = 0.0 + 3.0 + 10.75;
    const double d2r = std::numbers::pi / 180.0;
    const std::complex<double> b = std::polar(m0.frontStep, (-90.0 - 0.0) * d2r) +
                                   std::polar(m1.frontStep, (-90.0 - 3.0) * d2r) +
                                   std::polar(d.refDrop, (-90.0 - s) * d2r);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double depression = r.absolute ? r.depression : s + r.aboveSplay;
        // A target 5 m ahead of B at that depression.
        const double x = b.real() + 5.0;
        const double z = b.imag() - 5.0 * std::tan(depression * d2r);
        EXPECT_EQ(mixed_design::covers(cabinets, v, 2, x, z, designOf(r.className).coverageMargin), r.covers);
    }
    EXPECT_THROW(mixed_design::covers(cabinets, v, 3, 0.0, 0.0, 10.0), std::out_of_range);
}

// Real arrays over a floor: the venue of the array tests, the array hung 12 m up over a floor from
// 0 m to 60 m.
class MixedDesign : public MixedTypeVenue {
public:
    void SetUp() override
    {
        MixedTypeVenue::SetUp();
        if (HasFatalFailure())
            return;
        addFloor(0.0, 0.0, 60.0);
    }

    void design()
    {
        a->setManualDesign(false);
        a->autoCalcualteSplayAnglesIfNecessary();
    }
};

// The design opens the main run only: the top cabinet stays on row 0, the down run on its rows, and
// the result reaches the coverage start unless the bottom main cabinet ran out of rows.
TEST_P(MixedDesign, OpensTheMainRunToTheCoverageStart)
{
    const MixedRow& r = GetParam();
    MixedArrayVenue::setRuns(*a, 10, 2);
    MixedArrayVenue::setIndexes(*a, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1});
    // Steep enough that no type's straight main run reaches it.
    a->setCovStart(2.5);
    a->setCovStop(50.0);
    design();
    const std::vector<int> idx = indexes(*a);
    SCOPED_TRACE(::testing::PrintToString(idx));
    EXPECT_EQ(idx[0], 0);
    EXPECT_GT(*std::max_element(idx.begin() + 1, idx.begin() + 10), 0);
    for (int i = 1; i < 10; ++i)
        EXPECT_LE(idx[static_cast<std::size_t>(i)], r.lastDesignIndex) << i;
    // The Q4NMD type puts its first down cabinet back on its first row before the search.
    EXPECT_EQ(idx[10], std::string(r.className) == "Q4NMDMixedSpeakerArray" ? 1 : 2);
    EXPECT_EQ(idx[11], 1);
}

// With one main cabinet the Q4NM, Q4N and Q4NC mixed designs only aim the array; the Orrowin's opens
// its one cabinet unless it reaches already.
TEST_P(MixedDesign, OneMainCabinet)
{
    MixedArrayVenue::setRuns(*a, 1, 1);
    MixedArrayVenue::setIndexes(*a, {0, 2});
    a->setCovStart(3.0);
    design();
    const std::vector<int> idx = indexes(*a);
    if (std::string(GetParam().className) == "Q4NBDMixedSpeakerArray")
        EXPECT_LE(idx[0], 1);
    else
        EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 2);
}

// Without audience under the coverage start there is no point to reach: the design keeps the rows
// the array has rather than opening towards an undefined target.
TEST_P(MixedDesign, NoAudienceUnderTheCoverageStartKeepsTheRows)
{
    MixedArrayVenue::setRuns(*a, 6, 2);
    const std::vector<int> before = {0, 1, 2, 3, 2, 1, 2, 1};
    MixedArrayVenue::setIndexes(*a, before);
    // A point on a face's plane beyond the face still counts as met; without any area nothing is.
    areas().clearAll();
    design();
    EXPECT_EQ(indexes(*a), before);
}

INSTANTIATE_TEST_SUITE_P(Types, MixedDesign, ::testing::ValuesIn(mixed_test::mixedRows()), mixed_test::rowName);

} // namespace
