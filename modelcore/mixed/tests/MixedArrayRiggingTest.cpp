// The rigging of the mixed flown arrays: the chain each type sends to the mechanics calculator
// (through the recording stand-in), the codes it refuses before any call, the rigging setters that
// refuse what the calculation can not take, the real calculator's results for every code the types
// accept, and the rigging hardware in the boxes.

#include "support/MixedArrayVenue.h"

#include <RecordingRigdll5.h>

#include <modelcore/FlownArraySafety.h>
#include <modelcore/Rigdll5.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>
#include <rigstatics/MechCalc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using mixed_test::MixedArrayVenue;
using mixed_test::MixedRow;
using mixed_test::runsOf;
using rigging_test::Recorder;

// What the last step of a calculation leaves in the lifting-bar read-outs.
enum class Holes { best, none, untouched };

// One rigging of one type: runs, codes and tilt, the elements above the cabinets, the
// centre-of-gravity correction and the read-outs.
struct ChainRow {
    const char* name;
    const char* className;
    int main;
    int down;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
    double tilt;
    std::vector<TElemName> head;
    TElemName mainKind;
    TElemName downKind;
    // Metres behind the front pick point times cos(tilt) added to the calculator's x; 0 for none.
    double rearDistance;
    Holes holes;
};

void PrintTo(const ChainRow& r, std::ostream* os) { *os << r.name; }

class MixedChains : public MixedArrayVenue, public ::testing::WithParamInterface<ChainRow> {};

// The chain is what the calculator sees of the array: a wrong element, order or angle gives loads
// of another rigging, and a lost correction or hole a wrong hanging point.
TEST_P(MixedChains, SendsTheTypesChain)
{
    const ChainRow& r = GetParam();
    auto* a = add<SpeakerArray>(r.className);
    ASSERT_NE(a, nullptr);
    MixedArrayVenue::setRuns(*a, r.main, r.down);
    a->setTilt(r.tilt);
    ASSERT_EQ(runsOf(*a).downRunCabinets(), r.down);
    rigging_test::rig(*a, r.grid, r.position, r.bar, r.barPosition, r.pickPoints);
    a->nearestHole = 9;
    a->actualAngle = 2.5;
    rigging_test::calculateRecorded(*a);

    const int n = r.main + r.down;
    ASSERT_EQ(Recorder::count, static_cast<int>(r.head.size()) + n);
    for (std::size_t k = 0; k < r.head.size(); ++k) {
        EXPECT_EQ(Recorder::spec.elems[k].kind, r.head[k]) << "element " << k + 1;
        EXPECT_EQ(Recorder::spec.elems[k].angle, 0.0) << "element " << k + 1;
    }
    for (int i = 0; i < n; ++i) {
        const TElemSpec& e = Recorder::spec.elems[r.head.size() + static_cast<std::size_t>(i)];
        EXPECT_EQ(e.kind, i < r.main ? r.mainKind : r.downKind) << "cabinet " << i;
        EXPECT_EQ(e.angle, i == 0 ? 0.0 : -a->cabinetAt(i)->getRealSplayAngle()) << "cabinet " << i;
    }
    EXPECT_EQ(Recorder::angle, quarterDegreeTilt(r.tilt));
    EXPECT_EQ(Recorder::support, asFLY);
    EXPECT_DOUBLE_EQ(a->getCOGXCoord(), 0.125 + std::cos(r.tilt * 0.017453277777777776) * r.rearDistance);
    EXPECT_FALSE(a->getCOGPositionOK());
    EXPECT_EQ(a->getArrayMass(), 512.25f);
    EXPECT_EQ(a->getSafetyLavel(), 1);
    switch (r.holes) {
    case Holes::best:
        EXPECT_EQ(a->nearestHole, 4);
        EXPECT_DOUBLE_EQ(a->getActualAngle(), 6.0);
        EXPECT_EQ(Recorder::calls.back(), "mechLiftBarAngle 4");
        break;
    case Holes::none:
        EXPECT_EQ(a->nearestHole, -1);
        EXPECT_EQ(a->getActualAngle(), 0.0);
        EXPECT_EQ(Recorder::calls.back(), "mechSafetyLevel");
        break;
    case Holes::untouched:
        EXPECT_EQ(a->nearestHole, 9);
        EXPECT_EQ(a->getActualAngle(), 2.5);
        EXPECT_EQ(Recorder::calls.back(), "mechSafetyLevel");
        break;
    }
}

constexpr double q4nmRear = 0.185;
constexpr double q4nRear = 0.2404;
constexpr double q4ncRear = 0.25;

INSTANTIATE_TEST_SUITE_P(
    Chains, MixedChains,
    ::testing::Values(
        ChainRow{"Q4NMDOwnGridFront", "Q4NMDMixedSpeakerArray", 12, 1, 'n', 'f', false, 'r', 1, -3.0, {eQ4NMGRIDF},
                 eQ4NM, eQ4NMD, 0.0, Holes::none},
        ChainRow{"Q4NMDRearBarOnePointRearGrid", "Q4NMDMixedSpeakerArray", 12, 1, 'n', 'r', true, 'r', 1, -3.0,
                 {eQ4NMLIFTBARR1P, eQ4NMGRIDR}, eQ4NM, eQ4NMD, q4nmRear, Holes::best},
        ChainRow{"Q4NMDFrontBarTwoPoints", "Q4NMDMixedSpeakerArray", 6, 2, 'n', 'f', true, 'f', 2, 1.13,
                 {eQ4NMLIFTBARF2P, eQ4NMGRIDF}, eQ4NM, eQ4NMD, 0.0, Holes::none},
        // The low-cost frame ignores the bar and chooses a hole like a one-point bar.
        ChainRow{"Q4NMDLowCostFrameWithBarSet", "Q4NMDMixedSpeakerArray", 12, 1, 'l', 'r', true, 'f', 2, -3.0,
                 {eQ4NCLWGRID}, eQ4NM, eQ4NMD, 0.0, Holes::best},
        ChainRow{"Q4NMDKovaFrontBarTwoPoints", "Q4NMDMixedSpeakerArray", 12, 1, 'c', 'f', true, 'f', 2, -3.0,
                 {eQ4NCLIFTBARF2P, eQ4NCKOVAGRIDF}, eQ4NM, eQ4NMD, 0.0, Holes::none},
        ChainRow{"Q4NMDKovaRearThreeDown", "Q4NMDMixedSpeakerArray", 4, 3, 'c', 'r', false, 'r', 1, -7.4,
                 {eQ4NCKOVAGRIDR}, eQ4NM, eQ4NMD, q4nmRear, Holes::none},
        // Any grid position other than front is the rear one; the lifting-bar read-outs stay.
        ChainRow{"Q4NDPositionX", "Q4NDMixedSpeakerArray", 12, 1, 'n', 'x', false, 'r', 1, -3.0, {eQ4NGRIDR}, eQ4N,
                 eQ4NDF, q4nRear, Holes::untouched},
        ChainRow{"Q4NDFrontIgnoresGridAndBar", "Q4NDMixedSpeakerArray", 6, 2, 'q', 'f', true, 'm', 5, 2.0,
                 {eQ4NGRIDF}, eQ4N, eQ4NDF, 0.0, Holes::untouched},
        ChainRow{"Q4NCDGridWithoutBar", "Q4NCDMixedSpeakerArray", 12, 2, 'n', 'f', false, 'r', 1, -3.0, {eQ4NCGRIDF},
                 eQ4NC, eQ4NCD, 0.0, Holes::none},
        ChainRow{"Q4NCDFrontBarOnePointRearGrid", "Q4NCDMixedSpeakerArray", 12, 1, 'n', 'r', true, 'f', 1, -3.0,
                 {eQ4NCLIFTBARF1P, eQ4NCGRIDR}, eQ4NC, eQ4NCD, q4ncRear, Holes::best},
        ChainRow{"Q4NCDKovaRearBarTwoPoints", "Q4NCDMixedSpeakerArray", 5, 3, 'c', 'r', true, 'r', 2, -3.0,
                 {eQ4NCLIFTBARR2P, eQ4NCKOVAGRIDR}, eQ4NC, eQ4NCD, q4ncRear, Holes::none},
        // The tilt is sent to the quarter degree (1.13 as 1.25); the correction uses it unrounded.
        ChainRow{"OrrowinFront", "Q4NBDMixedSpeakerArray", 12, 1, 'n', 'f', false, 'r', 1, 1.13, {eQ4NGRIDF}, eQ4N,
                 eQ4NDF, 0.0, Holes::untouched},
        ChainRow{"OrrowinRear", "Q4NBDMixedSpeakerArray", 6, 3, 'n', 'r', false, 'r', 1, 1.13, {eQ4NGRIDR}, eQ4N,
                 eQ4NDF, q4nRear, Holes::untouched}),
    [](const auto& info) { return std::string(info.param.name); });

// A rigging the calculator has no element for, as one row of a table.
struct BadRigging {
    const char* name;
    const char* className;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
};

void PrintTo(const BadRigging& r, std::ostream* os) { *os << r.name; }

class MixedBadRigging : public MixedArrayVenue, public ::testing::WithParamInterface<BadRigging> {};

// A code the calculator can not take throws MechCalcE before any call, so the last results stay.
TEST_P(MixedBadRigging, RefusedBeforeAnyCall)
{
    const BadRigging& r = GetParam();
    auto* a = add<SpeakerArray>(r.className);
    ASSERT_NE(a, nullptr);
    a->calculateSaftyLavel();
    const float mass = a->getArrayMass();
    a->nearestHole = 7;
    a->safetyLavel = 2;
    rigging_test::rig(*a, r.grid, r.position, r.bar, r.barPosition, r.pickPoints);
    ScopedRigdll5 fake(rigging_test::recordingTable);
    Recorder::reset();
    EXPECT_THROW(a->calculateSaftyLavel(), MechCalcE);
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(a->getArrayMass(), mass);
    EXPECT_EQ(a->nearestHole, 7);
    EXPECT_EQ(a->getSafetyLavel(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MixedBadRigging,
    ::testing::Values(BadRigging{"Q4NMDUnknownGrid", "Q4NMDMixedSpeakerArray", 'x', 'f', false, 'r', 1},
                      BadRigging{"Q4NMDBarPositionMiddle", "Q4NMDMixedSpeakerArray", 'n', 'f', true, 'm', 1},
                      BadRigging{"Q4NMDKovaBarThreePoints", "Q4NMDMixedSpeakerArray", 'c', 'f', true, 'f', 3},
                      BadRigging{"Q4NMDGridPositionMiddle", "Q4NMDMixedSpeakerArray", 'n', 'm', false, 'r', 1},
                      // The bar is tested first, whatever the grid.
                      BadRigging{"Q4NCDBarThreePoints", "Q4NCDMixedSpeakerArray", 'n', 'f', true, 'f', 3},
                      BadRigging{"Q4NCDBarThreePointsKova", "Q4NCDMixedSpeakerArray", 'c', 'r', true, 'r', 3},
                      BadRigging{"Q4NCDLowCostFrame", "Q4NCDMixedSpeakerArray", 'l', 'f', false, 'r', 1},
                      BadRigging{"Q4NCDGridPositionMiddle", "Q4NCDMixedSpeakerArray", 'c', 'm', false, 'r', 1}),
    [](const auto& info) { return std::string(info.param.name); });

// When no hole lies within the calculator's tolerance there is no hanging angle to ask for.
TEST_F(MixedArrayVenue, NoHoleInToleranceGivesNoAngle)
{
    for (const char* className : {"Q4NMDMixedSpeakerArray", "Q4NCDMixedSpeakerArray"}) {
        SCOPED_TRACE(className);
        auto* a = add<SpeakerArray>(className);
        ASSERT_NE(a, nullptr);
        rigging_test::rig(*a, 'n', 'f', true, 'r', 1);
        ScopedRigdll5 fake(rigging_test::recordingTable);
        Recorder::reset();
        Recorder::bestHole = -1;
        a->calculateSaftyLavel();
        EXPECT_EQ(a->nearestHole, -1);
        EXPECT_EQ(a->getActualAngle(), 0.0);
        EXPECT_EQ(Recorder::calls.back(), "mechLiftBarBestHole");
    }
}

// Every rigging a type's setters and project file take must be one the real calculator takes too,
// and a default array hangs safely: otherwise a placement would stop half way.
TEST_F(MixedArrayVenue, EveryAcceptedRiggingIsCalculated)
{
    struct Row {
        const char* className;
        std::string grids, positions, barPositions;
        int pickPoints;
    };
    for (const Row& row : {Row{"Q4NMDMixedSpeakerArray", "ncl", "fr", "fr", 2}, Row{"Q4NCDMixedSpeakerArray", "nc", "fr", "fr", 2},
                           Row{"Q4NDMixedSpeakerArray", "n", "fr", "r", 1}, Row{"Q4NBDMixedSpeakerArray", "n", "fr", "r", 1}}) {
        SCOPED_TRACE(row.className);
        auto* a = add<SpeakerArray>(row.className);
        ASSERT_NE(a, nullptr);
        a->calculateSaftyLavel();
        EXPECT_EQ(a->getSafetyLavel(), 1);
        EXPECT_GT(a->getArrayMass(), 100.0f);
        for (char grid : row.grids)
            for (char position : row.positions)
                for (bool bar : {false, true})
                    for (char barPosition : row.barPositions)
                        for (int points = 1; points <= row.pickPoints; ++points) {
                            rigging_test::rig(*a, grid, position, bar, barPosition, points);
                            EXPECT_NO_THROW(a->calculateSaftyLavel())
                                << grid << position << bar << barPosition << points;
                            EXPECT_GE(a->getSafetyLavel(), 1);
                        }
    }
}

// One rigging setter call: the type, the setter, and whether the code must be refused.
struct SetterRow {
    const char* name;
    const char* className;
    std::function<void(SpeakerGroup&)> set;
    // What the array's codes read afterwards, as grid type, grid position, bar position, points.
    std::string codes;
    bool refused;
};

void PrintTo(const SetterRow& r, std::ostream* os) { *os << r.name; }

template <class T>
std::function<void(SpeakerGroup&)> on(std::function<void(T&)> f)
{
    return [f](SpeakerGroup& g) { f(dynamic_cast<T&>(g)); };
}

class MixedRiggingSetters : public MixedArrayVenue, public ::testing::WithParamInterface<SetterRow> {};

// Placement reruns the calculation for every cabinet: a code it can not take, once stored, would stop
// every later placement half way. The setters refuse it and keep the old code; good codes go in.
TEST_P(MixedRiggingSetters, RefuseCodesTheCalculationCanNotTake)
{
    const SetterRow& r = GetParam();
    auto* a = add<SpeakerArray>(r.className);
    ASSERT_NE(a, nullptr);
    venue_test::Relay::reset();
    if (r.refused) {
        try {
            r.set(*a);
            ADD_FAILURE() << "the code was taken";
        } catch (const UserInputE& e) {
            EXPECT_NE(std::string(e.what()).find(r.className), std::string::npos) << e.what();
        }
        EXPECT_EQ(venue_test::Relay::riggingFrame, 0);
    } else {
        EXPECT_NO_THROW(r.set(*a));
    }
    const std::string codes{a->gridType, a->gridPosition, a->liftingBarPosition,
                            static_cast<char>('0' + a->liftingBarPickPointsNo)};
    EXPECT_EQ(codes, r.codes);
    EXPECT_NO_THROW(a->calculateSaftyLavel());
}

INSTANTIATE_TEST_SUITE_P(
    Setters, MixedRiggingSetters,
    ::testing::Values(
        SetterRow{"Q4NMDGridTypeX", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setGridType('x'); }), "nfr1", true},
        SetterRow{"Q4NMDLowCostFrame", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setGridType('l'); }), "lfr1", false},
        SetterRow{"Q4NMDGridPositionM", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setGridPosition('m'); }), "nfr1", true},
        SetterRow{"Q4NMDBarPositionNul", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setLiftingBarPosition('\0'); }), "nfr1", true},
        SetterRow{"Q4NMDBarFront", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setLiftingBarPosition('f'); }), "nff1", false},
        SetterRow{"Q4NMDThreePickPoints", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setLiftingBarPickPointsNo(3); }), "nfr1", true},
        SetterRow{"Q4NMDTwoPickPoints", "Q4NMDMixedSpeakerArray",
                  on<Q4NMDMixedSpeakerArray>([](auto& a) { a.setLiftingBarPickPointsNo(2); }), "nfr2", false},
        SetterRow{"Q4NCDLowCostFrame", "Q4NCDMixedSpeakerArray",
                  on<Q4NCDMixedSpeakerArray>([](auto& a) { a.setGridType('l'); }), "nfr1", true},
        SetterRow{"Q4NCDKova", "Q4NCDMixedSpeakerArray",
                  on<Q4NCDMixedSpeakerArray>([](auto& a) { a.setGridType('c'); }), "cfr1", false},
        SetterRow{"Q4NCDNoPickPoint", "Q4NCDMixedSpeakerArray",
                  on<Q4NCDMixedSpeakerArray>([](auto& a) { a.setLiftingBarPickPointsNo(0); }), "nfr1", true},
        SetterRow{"Q4NCDRearGrid", "Q4NCDMixedSpeakerArray",
                  on<Q4NCDMixedSpeakerArray>([](auto& a) { a.setGridPosition('r'); }), "nrr1", false},
        SetterRow{"Q4NDGridPositionX", "Q4NDMixedSpeakerArray",
                  on<Q4NDMixedSpeakerArray>([](auto& a) { a.setGridPosition('x'); }), "nfr1", true},
        SetterRow{"Q4NDRearGrid", "Q4NDMixedSpeakerArray",
                  on<Q4NDMixedSpeakerArray>([](auto& a) { a.setGridPosition('r'); }), "nrr1", false},
        SetterRow{"OrrowinGridPositionX", "Q4NBDMixedSpeakerArray",
                  on<Q4NBDMixedSpeakerArray>([](auto& a) { a.setGridPosition('x'); }), "nfr1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One rigging of a box table: the codes, and the hardware rectangle (front x, rear x, half width,
// height of the tilt frame) in the world box and in the local box.
struct BoxRow {
    const char* name;
    const char* className;
    char grid, position;
    bool bar;
    char barPosition;
    double world[4];
    double local[4];
};

void PrintTo(const BoxRow& r, std::ostream* os) { *os << r.name; }

// Arrays whose cabinets have no icons (the settings store is not the shipped data's), so that the
// boxes hold the array's origin and its rigging hardware only.
class MixedBoxes : public MixedArrayVenue, public ::testing::WithParamInterface<BoxRow> {
public:
    void SetUp() override
    {
        MixedArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        shipped.restore();
    }
};

// The views size the array's drawing and the venue by the boxes: a wrong hardware row draws the grid
// of another rigging, or leaves it out of the venue's extent.
TEST_P(MixedBoxes, HoldTheTypesRiggingHardware)
{
    const BoxRow& r = GetParam();
    auto* a = add<FlownSpeakerArray>(r.className);
    ASSERT_NE(a, nullptr);
    a->setManualDesign(true);
    a->setTilt(0.0);
    a->setRotation(0.0);
    rigging_test::rig(*a, r.grid, r.position, r.bar, r.barPosition, 1);
    const double X = a->getX(), Y = a->getY(), Z = a->getTopZ();
    double b[6];
    a->getSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
    const double want[6] = {X + std::min(0.0, r.world[1]), X + std::max(0.0, r.world[0]), Y - r.world[2],
                            Y + r.world[2], Z + std::min(0.0, r.world[3]), Z + r.world[3]};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(b[k], want[k], 1e-9) << "world " << k;
    a->getLocalSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
    const double local[6] = {std::min(0.0, r.local[1]), std::max(0.0, r.local[0]), -r.local[2], r.local[2],
                             std::min(0.0, r.local[3]), r.local[3]};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(b[k], local[k], 1e-9) << "local " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MixedBoxes,
    ::testing::Values(
        BoxRow{"Q4NMDOwnGridFront", "Q4NMDMixedSpeakerArray", 'n', 'f', false, 'r', {0.15, -0.6, 0.345, 0.0835},
               {0.15, -0.6, 0.345, 0.0835}},
        BoxRow{"Q4NMDOwnGridRearBarRear", "Q4NMDMixedSpeakerArray", 'n', 'r', true, 'r', {0.335, -0.62, 0.345, 0.1645},
               {0.335, -0.62, 0.345, 0.1645}},
        // Kept as the type does it: the world box shows the KOVA grid, the local box the own grid.
        BoxRow{"Q4NMDKovaFrontBarRear", "Q4NMDMixedSpeakerArray", 'c', 'f', true, 'r',
               {0.14996, -1.05304, 0.546, 0.205}, {0.15, -0.805, 0.345, 0.1645}},
        BoxRow{"Q4NMDKovaRear", "Q4NMDMixedSpeakerArray", 'c', 'r', false, 'r', {0.39996, -0.55304, 0.546, 0.10402},
               {0.335, -0.415, 0.345, 0.0835}},
        // The low-cost frame has no hardware row in the world box.
        BoxRow{"Q4NMDLowCostFrame", "Q4NMDMixedSpeakerArray", 'l', 'f', false, 'r', {0.0, 0.0, 0.0, 0.0},
               {0.15, -0.6, 0.345, 0.0835}},
        BoxRow{"Q4NDFront", "Q4NDMixedSpeakerArray", 'n', 'f', false, 'r', {0.1565, -1.054, 0.718, 0.1845},
               {0.1565, -1.054, 0.718, 0.1845}},
        BoxRow{"Q4NDRear", "Q4NDMixedSpeakerArray", 'n', 'r', false, 'r', {0.3876, -0.8229, 0.718, 0.1845},
               {0.3876, -0.8229, 0.718, 0.1845}},
        // Always the KOVA-grid rectangle, whatever the grid type.
        BoxRow{"Q4NCDGridFront", "Q4NCDMixedSpeakerArray", 'n', 'f', false, 'r', {0.14996, -0.80304, 0.546, 0.10402},
               {0.14996, -0.80304, 0.546, 0.10402}},
        BoxRow{"Q4NCDGridRearBarFront", "Q4NCDMixedSpeakerArray", 'n', 'r', true, 'f',
               {0.39996, -0.56004, 0.546, 0.205}, {0.39996, -0.56004, 0.546, 0.205}},
        BoxRow{"OrrowinRear", "Q4NBDMixedSpeakerArray", 'n', 'r', false, 'r', {0.3876, -0.8229, 0.718, 0.1845},
               {0.3876, -0.8229, 0.718, 0.1845}}),
    [](const auto& info) { return std::string(info.param.name); });

// Before init an array holds no cabinet: both boxes are six zeros.
TEST_F(MixedArrayVenue, BoxesWithoutCabinetsAreZero)
{
    for (const MixedRow& r : mixed_test::mixedRows()) {
        SCOPED_TRACE(r.className);
        std::unique_ptr<SpeakerGroup> g(venue->speakers->create(r.className));
        auto& a = dynamic_cast<FlownSpeakerArray&>(*g);
        double b[6] = {1, 2, 3, 4, 5, 6};
        a.getSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
        for (double v : b)
            EXPECT_EQ(v, 0.0);
        double l[6] = {1, 2, 3, 4, 5, 6};
        a.getLocalSpkBoundaries(l[0], l[1], l[2], l[3], l[4], l[5]);
        for (double v : l)
            EXPECT_EQ(v, 0.0);
    }
}

} // namespace
