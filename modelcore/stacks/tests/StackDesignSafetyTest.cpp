// The aiming of a stack's bottom cabinet, the splay search above it and the safety of a stack: the
// rules as free functions on plain values, and the real stacks in a venue with an audience floor,
// against the recording stand-in of the mechanics calculator and against the real one.

#include "support/StackVenue.h"

#include <RecordingRigdll5.h>

#include <modelcore/Rigdll5.h>
#include <modelcore/StackDesign.h>
#include <modelcore/StackRules.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using rigging_test::Recorder;
using stack_test::StackRow;
using stack_test::StackTypeVenue;
using stack_test::StackVenue;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One row per aiming angle: the type's thresholds, the angle and the grid row it must give.
struct AimCase {
    const char* name;
    std::span<const double> thresholds;
    double alpha;
    int row;
};

void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

class AimRows : public ::testing::TestWithParam<AimCase> {};

// Each comparison is "at or above the threshold", in table order; below the last one (and for an
// angle that is no number) the row after it. An off-by-one here aims every stack a grid step off.
TEST_P(AimRows, FirstThresholdReachedGivesTheRow)
{
    EXPECT_EQ(stack_design::aimIndex(GetParam().thresholds, GetParam().alpha), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Types, AimRows,
    ::testing::Values(AimCase{"Q4NTop", stack_aim::q4n, 9.5, 0}, AimCase{"Q4NHigh", stack_aim::q4n, 40.0, 0},
                      AimCase{"Q4NAtTwoThreeQuarters", stack_aim::q4n, 2.75, 6},
                      AimCase{"Q4NJustBelow", stack_aim::q4n, 2.7, 7},
                      AimCase{"Q4NLastThreshold", stack_aim::q4n, -1.75, 10},
                      AimCase{"Q4NLooksUp", stack_aim::q4n, -1.8, 11}, AimCase{"Q4NNaN", stack_aim::q4n, nan, 11},
                      AimCase{"Q4NMLast", stack_aim::q4nm, -3.5, 13}, AimCase{"Q4NMStep", stack_aim::q4nm, -1.63, 11},
                      AimCase{"Q4NCLast", stack_aim::q4nc, -1.5, 10}, AimCase{"Q4NCFirst", stack_aim::q4nc, 9.5, 0},
                      // The Q4NCD grid under the Q4NC/Q4NCD and the Q4NCD stacks.
                      AimCase{"Q4NCDJustBelowFirst", stack_aim::q4nc, 9.4999, 1},
                      AimCase{"Q4NCDLevel", stack_aim::q4nc, 0.0, 9},
                      AimCase{"Q4NCDAtMinusOne", stack_aim::q4nc, -1.0, 9},
                      AimCase{"Q4NCDBelowMinusOne", stack_aim::q4nc, -1.0001, 10},
                      AimCase{"Q4NCDNaN", stack_aim::q4nc, nan, 10},
                      // The Orrowin stack on the Q4N grid.
                      AimCase{"Q4NBBelowLast", stack_aim::q4n, -1.76, 11}, AimCase{"Q4NBSixQuarter", stack_aim::q4n, 6.25, 3},
                      // The mixed stack's table reads a = -alpha: a <= -19.5 gives 0, -9.4 gives 11.
                      AimCase{"Q4NMDAtMinusNineteenHalf", stack_aim::q4nmd, 19.5, 0},
                      AimCase{"Q4NMDAtMinusNinePointFour", stack_aim::q4nmd, 9.4, 11},
                      AimCase{"Q4NMDAtMinusNineHalf", stack_aim::q4nmd, 9.5, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The aim turns on past 90 degrees for a point behind the cabinet instead of flipping to its mirror
// image: a point just behind or just ahead of the cabinet, straight below it, both aim fully down.
// It used to aim fully up from one side, so that a coverage start at the stack flipped the design
// with every millimetre the last design moved the cabinet. Distances that are no numbers are no aim:
// the table's last row, never a division by zero carried into an index.
TEST(StackAim, PointsBelowAimDownFromEitherSide)
{
    EXPECT_NEAR(stack_design::aimAngle(0.5, 0.75, 1.0), 45.0, 1e-12);
    EXPECT_NEAR(stack_design::aimAngle(0.5, 0.75, -1.0), 135.0, 1e-12);
    EXPECT_NEAR(stack_design::aimAngle(0.4951, 1.0, 0.0), 90.0, 1e-12);
    for (double dx : {-0.0035, 0.0, 0.0007})
        EXPECT_EQ(stack_design::aimIndex(stack_aim::q4nc, stack_design::aimAngle(0.4951, 0.07, dx)), 0) << dx;
    EXPECT_EQ(stack_design::aimIndex(stack_aim::q4n, stack_design::aimAngle(0.4951, -2.0, 0.0)), 11);
    EXPECT_EQ(stack_design::aimIndex(stack_aim::q4n, stack_design::aimAngle(0.4951, -2.0, -0.001)), 11);
    EXPECT_TRUE(std::isnan(stack_design::aimAngle(0.4951, nan, 3.0)));
    EXPECT_TRUE(std::isnan(stack_design::aimAngle(0.4951, 1.0, nan)));
}

// The search must end by one of its three stops whatever the coverage asks, and apply what it
// reached: a top cabinet at 6, cabinet 1 beyond its zone's cap, or 1000 passes.
TEST(StackSearch, EndsAtItsStopsAndKeepsWhatItReached)
{
    int calls = 0;
    const auto never = [&](const std::vector<int>&) {
        ++calls;
        return false;
    };
    // Six cabinets, the bottom one aimed at row 4: the caps open one zone a pass from the bottom up.
    const std::vector<int> six = stack_design::zoneSearch({0, 0, 0, 0, 0, 4}, 4, 6, 6, never);
    // Ended by the top cabinet or by cabinet 1 at the top cap, long before the pass limit.
    EXPECT_TRUE(six[0] >= 6 || six[1] == 6) << six[0] << " " << six[1];
    EXPECT_EQ(six[5], 4);
    EXPECT_LT(calls, 1000 * 6);
    for (int k = 1; k < 5; ++k)
        EXPECT_LE(six[static_cast<std::size_t>(k)], 6) << k;
    // Two cabinets: only the top one is searched, one step a pass.
    calls = 0;
    const std::vector<int> two = stack_design::zoneSearch({0, 3}, 0, 2, 7, never);
    EXPECT_EQ(two[1], 3);
    EXPECT_GE(two[0], 1);
    EXPECT_LE(two[0], 7);
    // Covered at the first check: one step, then done.
    const std::vector<int> at = stack_design::zoneSearch({0, 0, 0, 2}, 1, 4, 6, [](const auto&) { return true; });
    EXPECT_EQ(at, (std::vector<int>{0, 1, 0, 2}));
    // Nothing to search from: the indexes as they came.
    EXPECT_EQ(stack_design::zoneSearch({5}, -1, 1, 6, never), std::vector<int>{5});
    std::vector<int> low = {0, 1, 3, 0};
    stack_design::raiseLowIndexes(low);
    EXPECT_EQ(low, (std::vector<int>{2, 2, 3, 0}));
}

// The fan reaches a point when it opens more than the point's elevation plus 2.5 degrees. A point
// straight below the top cabinet is reached by any fan from either side of it; it used to ask for
// no fan from one side and more than any fan from the other, so that the search flipped between its
// smallest and its largest splays with every design.
TEST(StackSearch, FanReachesWithTwoAndAHalfDegreesToSpare)
{
    // A point 1 m ahead of the top cabinet and 1 m above it.
    EXPECT_TRUE(stack_design::fanReaches(47.6, -1.0, -1.0));
    EXPECT_FALSE(stack_design::fanReaches(47.5, -1.0, -1.0));
    // 1 m ahead and 1 m below.
    EXPECT_TRUE(stack_design::fanReaches(-42.4, 1.0, -1.0));
    EXPECT_FALSE(stack_design::fanReaches(-42.5, 1.0, -1.0));
    for (double dx : {-0.03, 0.0, 0.04})
        EXPECT_TRUE(stack_design::fanReaches(10.0, 12.0, dx)) << dx;
    EXPECT_FALSE(stack_design::fanReaches(10.0, 1.0, 0.0) && stack_design::fanReaches(10.0, -1.0, 0.0));
}

// Stacks in a venue with an audience floor, designed automatically.
class StackDesignVenue : public StackTypeVenue {
public:
    void SetUp() override
    {
        StackTypeVenue::SetUp();
        if (HasFatalFailure())
            return;
        addFloor(0.0, 0.0, 60.0, 3.0);
        s->setZ(0.0);
        s->setCovStart(3.0);
        s->setCovStop(40.0);
    }
};

// After a design the bottom cabinet is aimed, no cabinet above it is below row 2 (the mixed stack's
// resting cabinet keeps its row 8 when it is the only one), and the stack is placed with the rows
// it reports; a stack placed with other rows than it shows misleads every later calculation.
TEST_P(StackDesignVenue, DesignAimsTheBottomAndOpensTheFanAboveIt)
{
    s->setManualDesign(false);
    const int n = s->cabinetsSize();
    ASSERT_TRUE(s->covStartValid);
    const std::vector<int> idx = stack_test::indexes(*s);
    const bool searched = s->stackType().aiming.searchesSplay();
    for (int i = 0; i + 1 < n; ++i) {
        if (searched)
            EXPECT_GE(idx[static_cast<std::size_t>(i)], 2) << i;
        else
            EXPECT_EQ(idx[static_cast<std::size_t>(i)], 0) << i;
    }
    // The same design run again gives the same rows.
    s->autocalculateSplayAngles();
    EXPECT_EQ(stack_test::indexes(*s), idx);
    // Placed with its rows: every cabinet's angle is the splay of it and those below it.
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(s->cabinetAt(i)->getTheta(), -s->modAngle(i), 1e-9) << i;
    EXPECT_NEAR(s->getTilt(), 0.0, 1e-9);

    // A smaller stack of one main cabinet: the aim only, placed with its new angle.
    s->setCabinetsNo(1);
    Cabinet* bottom = s->cabinetAt(s->cabinetsSize() - 1);
    EXPECT_NEAR(bottom->getTheta(), bottom->getRealSplayAngle(), 1e-9);
    if (s->downRunCabinets() == 1) {
        EXPECT_EQ(s->cabinetAt(0)->getSplayAngleIndex(), 8);
    }
}

// A new stack shows the rows its automatic design gives, placed with them: a row set after the design
// (the mixed stack's top cabinet on row 0) is one the next design, and the reopened project, takes
// back.
TEST_P(StackDesignVenue, ANewStackShowsTheRowsItsDesignGives)
{
    GroundStack* made = add(GetParam().className);
    ASSERT_NE(made, nullptr);
    ASSERT_FALSE(made->getManualDesign());
    ASSERT_TRUE(made->covStartValid);
    const std::vector<int> idx = stack_test::indexes(*made);
    made->refresh();
    EXPECT_EQ(stack_test::indexes(*made), idx);
    for (int i = 0; i < made->cabinetsSize(); ++i)
        EXPECT_NEAR(made->cabinetAt(i)->getTheta(), -made->modAngle(i), 1e-9) << i;
}

// Without audience under the coverage start or stop there is nothing to aim at: the rows stay as
// they are rather than running towards a point nothing has set.
TEST_P(StackDesignVenue, NoAudienceKeepsTheRows)
{
    StackVenue::setIndexes(*s, std::vector<int>(static_cast<std::size_t>(s->cabinetsSize()), 3));
    areas().clearAll();
    const std::vector<int> before = stack_test::indexes(*s);
    s->setManualDesign(false);
    EXPECT_FALSE(s->covStartValid);
    EXPECT_EQ(stack_test::indexes(*s).back(), before.back());
    if (s->stackType().aiming.searchesSplay()) {
        EXPECT_EQ(stack_test::indexes(*s), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, StackDesignVenue, ::testing::ValuesIn(stack_test::stackRows()), stack_test::rowName);

// A Q4N stack whose bottom cabinet looks up at the coverage start gets the grid's last row; one
// that looks down steeply its first, a point straight below too.
TEST_F(StackVenue, Q4NBottomAimFollowsTheCoverageStart)
{
    addFloor(0.0, 0.0, 60.0, 0.0);
    GroundStack* s = add("Q4NStack");
    ASSERT_NE(s, nullptr);
    s->setManualDesign(true);
    s->setZ(0.0);
    s->setCovStart(30.0);
    s->recalcCovStartPoint();
    ASSERT_TRUE(s->covStartValid);
    s->covStartZ = 5.0;
    s->aimBottomCab();
    EXPECT_EQ(s->cabinetAt(5)->getSplayAngleIndex(), 11);
    s->covStartZ = -5.0;
    s->aimBottomCab();
    EXPECT_EQ(s->cabinetAt(5)->getSplayAngleIndex(), 0);
    // Straight below the cabinet it looks fully down, straight above fully up.
    Cabinet* bottom = s->cabinetAt(5);
    double x = bottom->refDepth, y = 0.0, z = bottom->refDrop - bottom->frontStep;
    bottom->coordSystem.transPointToWorld(&x, &y, &z);
    s->covStartX = x;
    s->aimBottomCab();
    EXPECT_EQ(s->cabinetAt(5)->getSplayAngleIndex(), 0);
    s->covStartZ = 5.0;
    s->aimBottomCab();
    EXPECT_EQ(s->cabinetAt(5)->getSplayAngleIndex(), 11);
}

// Safety ---------------------------------------------------------------------------------------

// One row per type: the chain's elements, the support, the mass from the stand-in's 512.25 kg and
// the shift of the region at the rear pick point.
struct SafetyRow {
    const char* className;
    TElemName main, down;
    int support;
    double mass;
    double rearShift;
};

void PrintTo(const SafetyRow& r, std::ostream* os) { *os << r.className; }

class StackChains : public StackVenue, public ::testing::WithParamInterface<SafetyRow> {};

// The chain is what the calculator sees of the stack: each cabinet at the splay of the one above
// it, the array at minus the bottom cabinet's angle, the type's support; the mass and the region
// are the type's. A wrong sign or element gives the loads of another stack.
TEST_P(StackChains, SendsTheColumnAndJudgesAgainstTheRegion)
{
    const SafetyRow& r = GetParam();
    GroundStack* s = add(r.className);
    ASSERT_NE(s, nullptr);
    const int n = s->cabinetsSize();
    std::vector<int> idx(static_cast<std::size_t>(n), 3);
    idx.front() = 1;
    idx.back() = 5;
    StackVenue::setIndexes(*s, idx);
    rigging_test::calculateRecorded(*s);
    ASSERT_EQ(Recorder::count, n);
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(Recorder::spec.elems[k].kind, k == n - 1 && r.down != r.main ? r.down : r.main) << k;
        const double angle = k == 0 ? 0.0 : -s->cabinetAt(k - 1)->getRealSplayAngle();
        EXPECT_DOUBLE_EQ(Recorder::spec.elems[k].angle, angle) << k;
    }
    // The bottom cabinet's angle in the frame is its own splay (the mixed stack sends that).
    EXPECT_NEAR(Recorder::angle, -s->cabinetAt(n - 1)->getRealSplayAngle(), 1e-9);
    EXPECT_EQ(Recorder::support, r.support);
    EXPECT_FLOAT_EQ(s->getArrayMass(), static_cast<float>(r.mass));
    EXPECT_FLOAT_EQ(s->getGridFrontPickPointVal(), 101.0f);
    EXPECT_FLOAT_EQ(s->getGridRearPickPointVal(), 202.0f);
    EXPECT_FLOAT_EQ(s->getGridFrontPickPointSF(), 1.5f);
    EXPECT_FLOAT_EQ(s->getGridRearPickPointSF(), 1.75f);
    EXPECT_DOUBLE_EQ(s->getCOGXCoord(), 0.125);
    EXPECT_FALSE(s->getCOGPositionOK());
    // The calculator's own verdict is not asked for; the links are not asked about.
    for (const std::string& call : Recorder::calls) {
        EXPECT_NE(call, "mechSafetyLevel");
        EXPECT_EQ(call.rfind("mechForce", 0), std::string::npos) << call;
    }
    EXPECT_EQ(s->getCabFrontLinksVal(), 10000.0f);
    EXPECT_EQ(s->getCabRearLinksSF(), 0.0f);
    EXPECT_EQ(s->getNearestHole(), 0);
    EXPECT_EQ(s->getActualAngle(), 0.0);

    double front = 0.0, rear = 0.0, judgedFront = 0.0, judgedRear = 0.0;
    s->getHorizontalSafetyRegion(front, rear);
    s->gridPosition = 'r';
    s->getJudgedSafetyRegion(judgedFront, judgedRear);
    EXPECT_NEAR(judgedFront - front, r.rearShift, 1e-12);
    EXPECT_NEAR(judgedRear - rear, r.rearShift, 1e-12);
    s->gridPosition = 'f';
    rigging_test::calculateRecorded(*s);
    EXPECT_EQ(s->getSafetyLavel(), 0.125 <= front && 0.125 >= rear ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Types, StackChains,
                         ::testing::Values(SafetyRow{"Q4NStack", eQ4N, eQ4N, asFLY, 512.25, 0.2401},
                                           SafetyRow{"Q4NMStack", eQ4NM, eQ4NM, asSTACK, 552.25, 0.19},
                                           SafetyRow{"Q4NCStack", eQ4NC, eQ4NC, asFLY, 557.25, 0.0},
                                           // 30 kg a cabinet and 40: the calculator's mass not asked.
                                           SafetyRow{"Q4NMDStack", eQ4NMD, eQ4NMD, asFLY, 100.0, 0.185},
                                           SafetyRow{"Q4NMDMixedStack", eQ4NM, eQ4NMD, asFLY, 552.25, 0.0},
                                           // The mass as the calculator gives it.
                                           SafetyRow{"Q4NBStack", eQ4N, eQ4N, asFLY, 512.25, 0.0}),
                         [](const auto& info) { return std::string(info.param.className); });

// One row per region case: the type's limits, cabinets, force, height and mass, and the region.
struct RegionCase {
    const char* name;
    stack_rules::RegionLimits limits;
    int cabinets;
    double force, height, mass;
    double front, rear;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class RegionRows : public ::testing::TestWithParam<RegionCase> {};

constexpr stack_rules::RegionLimits q4nLimits{0.18171, -1.0286};
constexpr stack_rules::RegionLimits q4nmLimits{0.135, -0.615, true, -0.24};
constexpr stack_rules::RegionLimits mixedLimits{0.165, -0.595};

// The region narrows from both sides by t = F h / (m 9.81), never widens beyond the constants,
// and the one-rack types' limits meet at -0.24 rather than cross; before any calculation (no
// mass) a push closes it with limits a user can read, never a NaN.
TEST_P(RegionRows, NarrowsByTheForceAndHeight)
{
    const RegionCase& c = GetParam();
    const stack_rules::SafetyRegion r = stack_rules::region(c.limits, c.cabinets, c.force, c.height, c.mass);
    EXPECT_NEAR(r.front, c.front, 1e-3);
    EXPECT_NEAR(r.rear, c.rear, 1e-3);
    EXPECT_TRUE(std::isfinite(r.front) && std::isfinite(r.rear));
}

INSTANTIATE_TEST_SUITE_P(
    Types, RegionRows,
    ::testing::Values(RegionCase{"OneCabinetAnyForce", q4nLimits, 1, 1e9, 3.0, 100.0, 0.18171, -1.0286},
                      RegionCase{"NoForce", q4nLimits, 6, 0.0, 3.0, 100.0, 0.18171, -1.0286},
                      RegionCase{"MixedExample", mixedLimits, 6, 100.0, 1.0, 100.0, 0.063, -0.493},
                      RegionCase{"DoubleForce", mixedLimits, 6, 200.0, 1.0, 100.0, 0.165 - 0.2039, -0.595 + 0.2039},
                      RegionCase{"Q4NMHugeForceMeets", q4nmLimits, 6, 1e7, 3.0, 300.0, -0.24, -0.24},
                      RegionCase{"Q4NHugeForceEmpty", q4nLimits, 6, 1e7, 3.0, 300.0, 0.18171 - 10193.68,
                                 -1.0286 + 10193.68},
                      RegionCase{"NoMassNoPush", q4nLimits, 6, 0.0, 3.0, 0.0, 0.18171, -1.0286},
                      RegionCase{"NoMassPushedCloses", q4nLimits, 6, 100.0, 3.0, 0.0, -1.0286, 0.18171},
                      RegionCase{"NoMassPushedQ4NMMeets", q4nmLimits, 6, 100.0, 3.0, 0.0, -0.24, -0.24},
                      RegionCase{"Q4NCDNoForce", Q4NCDMixedStack::regionLimits, 6, 0.0, 2.0, 300.0, 0.135, -0.615},
                      RegionCase{"Q4NCDHugeForceMeets", Q4NCDMixedStack::regionLimits, 6, 1e7, 2.0, 300.0, -0.24,
                                 -0.24},
                      RegionCase{"Q4NBHugeForceMeets", Q4NBStack::typeValues.safety.limits, 6, 1e7, 3.0, 300.0,
                                 -0.1208675, -0.1208675},
                      RegionCase{"Q4NBNoMassPushedMeets", Q4NBStack::typeValues.safety.limits, 6, 100.0, 3.0, 0.0,
                                 -0.1208675, -0.1208675}),
    [](const auto& info) { return std::string(info.param.name); });

// A centre of gravity on a limit is safe, just beyond either unsafe; a stack reports 1 or 3 only.
TEST_F(StackVenue, CentreOfGravityOnALimitIsSafe)
{
    GroundStack* s = add("Q4NStack");
    ASSERT_NE(s, nullptr);
    s->setHorizontalForce(0);
    double front = 0.0, rear = 0.0;
    s->getHorizontalSafetyRegion(front, rear);
    EXPECT_DOUBLE_EQ(front, 0.18171);
    EXPECT_DOUBLE_EQ(rear, -1.0286);
    static double cog = 0.0;
    Rigdll5 table = rigging_test::recordingTable;
    table.mechCOG = [](T2DPoint* out) { *out = T2DPoint{cog, 0.0, 0.0}; };
    ScopedRigdll5 fake(table);
    for (auto [x, level] : {std::pair{front, 1}, std::pair{rear, 1}, std::pair{front + 1e-9, 3},
                            std::pair{rear - 1e-9, 3}, std::pair{0.0, 1}, std::pair{nan, 3}}) {
        cog = x;
        s->calculateSaftyLavel();
        EXPECT_EQ(s->getSafetyLavel(), level) << x;
    }
    // At the rear pick point both limits move forward by 0.2401.
    s->gridPosition = 'r';
    cog = front + 0.2401;
    s->calculateSaftyLavel();
    EXPECT_EQ(s->getSafetyLavel(), 1);
    cog = rear;
    s->calculateSaftyLavel();
    EXPECT_EQ(s->getSafetyLavel(), 3);
}

// With the real calculator: a one-cabinet Q4N stack sends one element and keeps the constant
// region whatever the force; doubling the force doubles the narrowing of a taller one; three Q4NMD
// cabinets weigh 130 kg.
TEST_F(StackVenue, RealCalculatorResultsFollowTheForce)
{
    GroundStack* one = add("Q4NStack");
    ASSERT_NE(one, nullptr);
    one->setCabinetsNo(1);
    for (int f : {0, 100, 100000}) {
        one->setHorizontalForce(f);
        double front = 0.0, rear = 0.0;
        one->getHorizontalSafetyRegion(front, rear);
        EXPECT_DOUBLE_EQ(front, 0.18171) << f;
        EXPECT_DOUBLE_EQ(rear, -1.0286) << f;
    }
    GroundStack* six = add("Q4NStack");
    ASSERT_NE(six, nullptr);
    six->setHorizontalForce(100);
    EXPECT_GT(six->getArrayMass(), 0.0f);
    double f1 = 0.0, r1 = 0.0, f2 = 0.0, r2 = 0.0;
    six->getHorizontalSafetyRegion(f1, r1);
    six->setHorizontalForce(200);
    six->getHorizontalSafetyRegion(f2, r2);
    EXPECT_NEAR(0.18171 - f2, 2.0 * (0.18171 - f1), 1e-9);
    EXPECT_NEAR(r2 + 1.0286, 2.0 * (r1 + 1.0286), 1e-9);
    EXPECT_TRUE(six->getSafetyLavel() == 1 || six->getSafetyLavel() == 3);
    GroundStack* q4nmd = add("Q4NMDStack");
    ASSERT_NE(q4nmd, nullptr);
    q4nmd->setCabinetsNo(3);
    q4nmd->calculateSaftyLavel();
    EXPECT_FLOAT_EQ(q4nmd->getArrayMass(), 130.0f);
    // Under a huge force the Q4NM limits meet; the Q4N region is empty and every stack unsafe.
    GroundStack* q4nm = add("Q4NMStack");
    ASSERT_NE(q4nm, nullptr);
    q4nm->setHorizontalForce(100000000);
    double front = 0.0, rear = 0.0;
    q4nm->getHorizontalSafetyRegion(front, rear);
    EXPECT_DOUBLE_EQ(front, -0.24);
    EXPECT_DOUBLE_EQ(rear, -0.24);
    six->setHorizontalForce(100000000);
    six->getHorizontalSafetyRegion(front, rear);
    EXPECT_LT(front, rear);
    EXPECT_EQ(six->getSafetyLavel(), 3);
}

class StackRegionVenue : public StackTypeVenue {};

// Before any calculation a stack has no mass; its region is still finite.
TEST_P(StackRegionVenue, RegionBeforeAnyCalculationIsFinite)
{
    s->arrayMass = 0.0f;
    double front = nan, rear = nan;
    s->getHorizontalSafetyRegion(front, rear);
    EXPECT_TRUE(std::isfinite(front));
    EXPECT_TRUE(std::isfinite(rear));
    s->horizontalForce = 0;
    s->getHorizontalSafetyRegion(front, rear);
    EXPECT_EQ(front, s->stackType().safety.limits.front);
    EXPECT_EQ(rear, s->stackType().safety.limits.rear);
}

INSTANTIATE_TEST_SUITE_P(Types, StackRegionVenue, ::testing::ValuesIn(stack_test::stackRows()), stack_test::rowName);

} // namespace
