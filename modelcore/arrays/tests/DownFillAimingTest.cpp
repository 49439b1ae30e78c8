// The down-fill arrays' shared pieces on their own: the quarter-degree tilt stepping, the lenient
// coverage test and the bottom cabinet's attenuation pattern.

#include <modelcore/AutoSplay.h>
#include <modelcore/DownFillArray.h>
#include <modelcore/Q4NDCabinet.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row per aiming target: where the steps go and where they stop.
struct StepCase {
    const char* name;
    double target;
    std::vector<double> tilts;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class TiltStepping : public ::testing::TestWithParam<StepCase> {};

// The aiming must take at least one step and stop at the first quarter degree strictly within half
// a degree of the target; another stop rule tilts the array differently from the design it reports.
TEST_P(TiltStepping, StopsAtTheFirstQuarterDegreeWithinHalfADegree)
{
    const StepCase& c = GetParam();
    std::vector<double> seen;
    const double reached = downfill::stepTiltTowards(0.0, c.target, [&](double t) { seen.push_back(t); });
    EXPECT_EQ(seen, c.tilts);
    EXPECT_EQ(reached, c.tilts.empty() ? 0.0 : c.tilts.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, TiltStepping,
                         ::testing::Values(StepCase{"JustAbove", 0.1, {0.25}},
                                           StepCase{"OneDegreeDown", -1.0, {-0.25, -0.5, -0.75}},
                                           StepCase{"ZeroStillSteps", 0.0, {-0.25}},
                                           StepCase{"HalfDegreeUp", 0.5, {0.25}},
                                           StepCase{"NaNTakesNoStep", std::nan(""), {}},
                                           StepCase{"InfinityTakesNoStep",
                                                    std::numeric_limits<double>::infinity(),
                                                    {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A far target is reached in finitely many steps, never past the step limit (no hang).
TEST(TiltStepping, FarTargetEndsWithinTheStepLimit)
{
    int steps = 0;
    const double reached = downfill::stepTiltTowards(0.0, 100.0, [&](double) { ++steps; });
    EXPECT_EQ(reached, 99.75);
    EXPECT_EQ(steps, 399);
    steps = 0;
    downfill::stepTiltTowards(0.0, 1e9, [&](double) { ++steps; });
    EXPECT_EQ(steps, downfill::aimingStepLimit);
}

// One row per coverage question on the bottom cabinet's aim.
struct CoverCase {
    const char* name;
    double total;
    double depression;
    bool covered;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class DownFillCoverage : public ::testing::TestWithParam<CoverCase> {};

// The down-fill test is the plain one shifted by 10 degrees; the plain thresholds would report
// a down-fill array short of the audience it covers.
TEST_P(DownFillCoverage, AllowsTenDegreesOfMargin)
{
    const CoverCase& c = GetParam();
    EXPECT_EQ(downfill::covers({c.total, c.depression}), c.covered);
}

INSTANTIATE_TEST_SUITE_P(Cases, DownFillCoverage,
                         ::testing::Values(CoverCase{"AboveMinusTen", 0.0, -10.0, true},
                                           CoverCase{"SlightlyUp", 0.0, -9.0, true},
                                           CoverCase{"WithinTenOfTheSplay", 20.0, 30.0, true},
                                           CoverCase{"BeyondTenOfTheSplay", 20.0, 30.01, false},
                                           CoverCase{"SteepWithoutSplay", 0.0, 45.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per cabinet count and flag: the modes each cabinet gets.
struct ModeCase {
    const char* name;
    int cabinets;
    bool on;
    std::string modes;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class Attenuation : public ::testing::TestWithParam<ModeCase> {};

// Only the bottom cabinet is softened, and switching off restores every cabinet: a stale 'l'
// leaves a cabinet 3 dB low in every result.
TEST_P(Attenuation, SoftensOnlyTheBottomCabinet)
{
    const ModeCase& c = GetParam();
    std::vector<Q4NDCabinet> owned(static_cast<std::size_t>(c.cabinets));
    std::vector<Cabinet*> cabinets;
    for (Q4NDCabinet& k : owned) {
        k.setMode('l');
        cabinets.push_back(&k);
    }
    downfill::applyAttenuation(cabinets, c.on);
    std::string modes;
    for (Cabinet* k : cabinets)
        modes += k->getMode();
    EXPECT_EQ(modes, c.modes);
}

INSTANTIATE_TEST_SUITE_P(Cases, Attenuation,
                         ::testing::Values(ModeCase{"OneOn", 1, true, "l"}, ModeCase{"ThreeOn", 3, true, "uul"},
                                           ModeCase{"ThreeOff", 3, false, "uuu"}, ModeCase{"NoneOn", 0, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
