// The rigging of the Q4NM, Q4NMD and Q4ND flown arrays: the chain each describes by grid type,
// lifting bar and grid position, the fixed top-cabinet angles and rear-grid corrections, the codes
// refused before any call, against a recording stand-in and against the real calculator; and the
// rigging outline each adds to its box.

#include "support/FamilyArrayVenue.h"
#include "support/RecordingRigdll5.h"

#include <modelcore/Cabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/Rigdll5.h>

#include <basetools/UnrecoverableException.h>
#include <rigstatics/MechCalc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using family_array_test::FamilyArrayVenue;
using rigging_test::Recorder;
using rigging_test::recordingTable;

constexpr double k = 0.017453277777777776;

// One row per rigging combination and type: the elements above the cabinets, the cabinet element
// with the top cabinet's angle, the rear-grid constant applied (0 none) and the hole read-out.
struct ChainCase {
    const char* name;
    const char* type;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
    std::vector<TElemName> head;
    TElemName cabinet;
    double topAngle;
    double rearConstant;
    int hole; // 99: left as it was
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class FamilyRiggingScene : public FamilyArrayVenue {
public:
    FlownSpeakerArray* a = nullptr;

    void make(const char* type, int cabinets)
    {
        a = add(type);
        ASSERT_NE(a, nullptr) << type;
        a->setManualDesign(true);
        a->setCabinetsNo(cabinets);
    }

    void rig(char grid, char position, bool bar, char barPosition, int pickPoints)
    {
        rigging_test::rig(*a, grid, position, bar, barPosition, pickPoints);
    }

    void calculateRecorded() { rigging_test::calculateRecorded(*a); }
};

class FamilyRigging : public FamilyRiggingScene, public ::testing::WithParamInterface<ChainCase> {};

// A wrong element kind, angle, count, correction or read-out makes the calculator rate another
// rigging than the one the user built.
TEST_P(FamilyRigging, ChainDescribesTheRigging)
{
    const ChainCase& c = GetParam();
    make(c.type, 4);
    rig(c.grid, c.position, c.bar, c.barPosition, c.pickPoints);
    a->setTilt(-3.0);
    a->nearestHole = 99;
    a->actualAngle = 99.0;
    calculateRecorded();

    const int n = a->cabinetsSize();
    ASSERT_EQ(Recorder::count, static_cast<int>(c.head.size()) + n);
    for (std::size_t e = 0; e < c.head.size(); ++e) {
        EXPECT_EQ(Recorder::spec.elems[e].kind, c.head[e]) << "element " << e + 1;
        EXPECT_EQ(Recorder::spec.elems[e].angle, 0.0) << "element " << e + 1;
    }
    for (int i = 0; i < n; ++i) {
        const TElemSpec& e = Recorder::spec.elems[c.head.size() + static_cast<std::size_t>(i)];
        EXPECT_EQ(e.kind, c.cabinet) << "cabinet " << i;
        EXPECT_EQ(e.angle, i == 0 ? c.topAngle : -a->cabinetAt(i)->getRealSplayAngle()) << "cabinet " << i;
    }
    EXPECT_EQ(Recorder::angle, -3.0);
    EXPECT_DOUBLE_EQ(a->getCOGXCoord(), 0.125 + (c.rearConstant != 0.0 ? std::cos(-3.0 * k) * c.rearConstant : 0.0));
    EXPECT_EQ(a->nearestHole, c.hole);
    EXPECT_DOUBLE_EQ(a->actualAngle, c.hole == 99 ? 99.0 : c.hole > 0 ? c.hole * 1.5 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyRigging,
    ::testing::Values(
        ChainCase{"Q4NMOwnGridFront", "Q4NMSpeakerArray", 'n', 'f', false, 'r', 1, {eQ4NMGRIDF}, eQ4NM, 0.0, 0.0, -1},
        ChainCase{"Q4NMOwnGridRear", "Q4NMSpeakerArray", 'n', 'r', false, 'r', 1, {eQ4NMGRIDR}, eQ4NM, 0.0, 0.185, -1},
        ChainCase{"Q4NMOwnBarF1", "Q4NMSpeakerArray", 'n', 'f', true, 'f', 1, {eQ4NMLIFTBARF1P, eQ4NMGRIDF}, eQ4NM,
                  0.0, 0.0, 4},
        ChainCase{"Q4NMOwnBarF2", "Q4NMSpeakerArray", 'n', 'f', true, 'f', 2, {eQ4NMLIFTBARF2P, eQ4NMGRIDF}, eQ4NM,
                  0.0, 0.0, -1},
        ChainCase{"Q4NMOwnBarR1", "Q4NMSpeakerArray", 'n', 'f', true, 'r', 1, {eQ4NMLIFTBARR1P, eQ4NMGRIDF}, eQ4NM,
                  0.0, 0.0, 4},
        ChainCase{"Q4NMOwnBarR2Rear", "Q4NMSpeakerArray", 'n', 'r', true, 'r', 2, {eQ4NMLIFTBARR2P, eQ4NMGRIDR},
                  eQ4NM, 0.0, 0.185, -1},
        ChainCase{"Q4NMKovaRearBarFront", "Q4NMSpeakerArray", 'c', 'f', true, 'r', 1,
                  {eQ4NCLIFTBARR1P, eQ4NCKOVAGRIDF}, eQ4NM, 0.0, 0.0, 4},
        ChainCase{"Q4NMKovaRearBarRear", "Q4NMSpeakerArray", 'c', 'r', true, 'r', 1,
                  {eQ4NCLIFTBARR1P, eQ4NCKOVAGRIDR}, eQ4NM, 0.0, 0.185, 4},
        ChainCase{"Q4NMKovaNoBar", "Q4NMSpeakerArray", 'c', 'f', false, 'r', 1, {eQ4NCKOVAGRIDF}, eQ4NM, 0.0, 0.0, -1},
        // The frame ignores the bar and its position but still has holes to ask for.
        ChainCase{"Q4NMFrameWithBar", "Q4NMSpeakerArray", 'l', 'r', true, 'r', 2, {eQ4NCLWGRID}, eQ4NM, 0.0, 0.0, 4},
        ChainCase{"Q4NMFrameOddCodes", "Q4NMSpeakerArray", 'l', 'x', true, 'x', 7, {eQ4NCLWGRID}, eQ4NM, 0.0, 0.0, 4},
        ChainCase{"Q4NMDOwnGridFront", "Q4NMDSpeakerArray", 'n', 'f', false, 'r', 1, {eQ4NMGRIDF}, eQ4NMD, -10.75, 0.0,
                  -1},
        // A rear bar shifts the centre of gravity even below a front grid position.
        ChainCase{"Q4NMDRearBarFrontGrid", "Q4NMDSpeakerArray", 'n', 'f', true, 'r', 2,
                  {eQ4NMLIFTBARR2P, eQ4NMGRIDF}, eQ4NMD, -10.75, 0.185, -1},
        ChainCase{"Q4NMDFrontBarRearGrid", "Q4NMDSpeakerArray", 'c', 'r', true, 'f', 1,
                  {eQ4NCLIFTBARF1P, eQ4NCKOVAGRIDR}, eQ4NMD, -10.75, 0.185, 4},
        ChainCase{"Q4NMDFrame", "Q4NMDSpeakerArray", 'l', 'f', false, 'r', 1, {eQ4NCLWGRID}, eQ4NMD, -10.75, 0.0, 4},
        ChainCase{"Q4NDFront", "Q4NDSpeakerArray", 'n', 'f', false, 'r', 1, {eQ4NGRIDF}, eQ4NDF, -10.0, 0.0, 99},
        ChainCase{"Q4NDRear", "Q4NDSpeakerArray", 'n', 'r', false, 'r', 1, {eQ4NGRIDR}, eQ4NDF, -10.0, 0.2404, 99},
        // The Q4ND rejects no position: anything but front hangs from the rear.
        ChainCase{"Q4NDOddPosition", "Q4NDSpeakerArray", 'x', 'm', true, 'x', 9, {eQ4NGRIDR}, eQ4NDF, -10.0, 0.2404,
                  99}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per code the calculator can not take.
struct BadCodeCase {
    const char* name;
    const char* type;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
};

void PrintTo(const BadCodeCase& c, std::ostream* os) { *os << c.name; }

class FamilyRiggingBadCodes : public FamilyRiggingScene, public ::testing::WithParamInterface<BadCodeCase> {};

// An unknown code fails with MechCalcE before the calculator is called, the last results kept.
TEST_P(FamilyRiggingBadCodes, RefusedBeforeAnyCallKeepingResults)
{
    const BadCodeCase& c = GetParam();
    make(c.type, 3);
    rig(c.grid, c.position, c.bar, c.barPosition, c.pickPoints);
    a->arrayMass = 77.0f;
    ScopedRigdll5 fake(recordingTable);
    Recorder::reset();
    EXPECT_THROW(a->calculateSaftyLavel(), MechCalcE);
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(a->arrayMass, 77.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyRiggingBadCodes,
    ::testing::Values(BadCodeCase{"Q4NMUnknownGrid", "Q4NMSpeakerArray", 'x', 'f', false, 'r', 1},
                      BadCodeCase{"Q4NMOwnGridMiddle", "Q4NMSpeakerArray", 'n', 'm', false, 'r', 1},
                      BadCodeCase{"Q4NMKovaBarMiddle", "Q4NMSpeakerArray", 'c', 'f', true, 'm', 1},
                      BadCodeCase{"Q4NMOwnThreePickPoints", "Q4NMSpeakerArray", 'n', 'f', true, 'f', 3},
                      BadCodeCase{"Q4NMDUnknownGrid", "Q4NMDSpeakerArray", 'q', 'f', false, 'r', 1},
                      BadCodeCase{"Q4NMDBarNoPickPoints", "Q4NMDSpeakerArray", 'n', 'r', true, 'r', 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per type against the real calculator.
class FamilyRealRigging : public FamilyRiggingScene {};

// The arrays must store what the real calculator gives for the chain they describe, and a
// straight short array is rated safe.
TEST_F(FamilyRealRigging, RealCalculatorResultsAreStored)
{
    struct Row {
        const char* type;
        TElemName grid;
        TElemName cabinet;
        double topAngle;
    };
    for (const Row& r : {Row{"Q4NMSpeakerArray", eQ4NMGRIDF, eQ4NM, 0.0}, Row{"Q4NMDSpeakerArray", eQ4NMGRIDF, eQ4NMD, -10.75},
                         Row{"Q4NDSpeakerArray", eQ4NGRIDF, eQ4NDF, -10.0}}) {
        make(r.type, 3);
        rig('n', 'f', false, 'r', 1);
        a->setTilt(-1.1);
        a->calculateSaftyLavel();
        RiggingChain chain;
        chain.add(r.grid, 0.0);
        chain.addCabinets(*a, r.cabinet, r.topAngle);
        mechInit();
        mechSetArrayElems(&chain.spec, chain.count, -1.0, asFLY);
        mechCalculate();
        T2DPoint cog{};
        mechCOG(&cog);
        EXPECT_GT(a->getArrayMass(), 0.0f) << r.type;
        EXPECT_EQ(a->getArrayMass(), static_cast<float>(mechMass())) << r.type;
        EXPECT_DOUBLE_EQ(a->getCOGXCoord(), cog.x) << r.type;
        EXPECT_EQ(a->getSafetyLavel(), mechSafetyLevel() + 1) << r.type;
        EXPECT_EQ(a->getSafetyLavel(), 1) << r.type;
    }
}

// The low-cost frame is in the real calculator's catalogue with holes of its own.
TEST_F(FamilyRealRigging, RealCalculatorTakesTheLowCostFrame)
{
    make("Q4NMSpeakerArray", 6);
    rig('l', 'f', false, 'r', 1);
    a->calculateSaftyLavel();
    EXPECT_GT(a->getArrayMass(), 0.0f);
    EXPECT_GE(a->getSafetyLavel(), 1);
    EXPECT_LE(a->getSafetyLavel(), 3);
}

// One row per outline case: the rigging rectangle the world box must reach (tilt frame = world
// here: no tilt, no rotation, at the origin), or none beyond the cabinets.
struct OutlineCase {
    const char* name;
    const char* type;
    char grid, position;
    bool bar;
    char barPosition;
    bool hardware;
    double xFront, xRear, halfWidth, zTop;
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class FamilyOutline : public FamilyRiggingScene, public ::testing::WithParamInterface<OutlineCase> {};

// The box is what views frame and collisions test: it must hold the grid hardware of the chosen
// rigging, and for the low-cost frame at least every cabinet corner.
TEST_P(FamilyOutline, WorldBoxHoldsTheRiggingHardware)
{
    const OutlineCase& c = GetParam();
    make(c.type, 2);
    a->setX(0.0);
    a->setY(0.0);
    a->setZ(0.0);
    a->setTilt(0.0);
    rig(c.grid, c.position, c.bar, c.barPosition, 1);
    double box[6];
    a->getSpkBoundaries(box[0], box[1], box[2], box[3], box[4], box[5]);
    double cab[6] = {1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (Cabinet* cb : a->cabinets) {
        double x[8], y[8], z[8];
        ASSERT_EQ(cb->getCornersWorldCoord(x, y, z), 0);
        for (int i = 0; i < 8; ++i) {
            cab[0] = std::min(cab[0], x[i]), cab[1] = std::max(cab[1], x[i]);
            cab[2] = std::min(cab[2], y[i]), cab[3] = std::max(cab[3], y[i]);
            cab[4] = std::min(cab[4], z[i]), cab[5] = std::max(cab[5], z[i]);
        }
    }
    EXPECT_LE(box[0], cab[0] + 1e-9);
    EXPECT_GE(box[1], cab[1] - 1e-9);
    EXPECT_LE(box[4], cab[4] + 1e-9);
    if (!c.hardware) {
        // Nothing but the cabinets and the hanging point.
        EXPECT_NEAR(box[5], std::max(cab[5], 0.0), 1e-9);
        EXPECT_NEAR(box[3], std::max(cab[3], 0.0), 1e-9);
        return;
    }
    EXPECT_NEAR(box[5], std::max(cab[5], c.zTop), 1e-9);
    EXPECT_NEAR(box[1], std::max(cab[1], c.xFront), 1e-9);
    EXPECT_NEAR(box[0], std::min(cab[0], c.xRear), 1e-9);
    EXPECT_NEAR(box[3], std::max(cab[3], c.halfWidth), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyOutline,
    ::testing::Values(OutlineCase{"Q4NMOwnFront", "Q4NMSpeakerArray", 'n', 'f', false, 'r', true, 0.15, -0.6, 0.345, 0.0835},
                      OutlineCase{"Q4NMOwnRear", "Q4NMSpeakerArray", 'n', 'r', false, 'r', true, 0.335, -0.415, 0.345,
                                  0.0835},
                      OutlineCase{"Q4NMOwnFrontBarRear", "Q4NMSpeakerArray", 'n', 'f', true, 'r', true, 0.15, -0.805,
                                  0.345, 0.1645},
                      OutlineCase{"Q4NMOwnRearBarFront", "Q4NMSpeakerArray", 'n', 'r', true, 'f', true, 0.335, -0.422,
                                  0.345, 0.1645},
                      OutlineCase{"Q4NMDOwnRearBarRear", "Q4NMDSpeakerArray", 'n', 'r', true, 'r', true, 0.335, -0.62,
                                  0.345, 0.1645},
                      OutlineCase{"Q4NMKovaAsQ4NC", "Q4NMSpeakerArray", 'c', 'f', false, 'r', true, 0.14996, -0.80304,
                                  0.546, 0.10402},
                      OutlineCase{"Q4NMFrameAddsNothing", "Q4NMSpeakerArray", 'l', 'f', true, 'r', false, 0, 0, 0, 0},
                      OutlineCase{"Q4NDFront", "Q4NDSpeakerArray", 'n', 'f', false, 'r', true, 0.1565, -1.054, 0.718,
                                  0.1845},
                      OutlineCase{"Q4NDRear", "Q4NDSpeakerArray", 'n', 'r', false, 'r', true, 0.3876, -0.8229, 0.718,
                                  0.1845}),
    [](const auto& info) { return std::string(info.param.name); });

// The local box always adds the Q4NC-type grid outline, whatever the grid type.
TEST_F(FamilyRealRigging, LocalBoxUsesTheQ4NCTypeOutline)
{
    make("Q4NMSpeakerArray", 2);
    a->setX(0.0);
    a->setY(0.0);
    a->setZ(0.0);
    for (char grid : {'n', 'l'}) {
        rig(grid, 'f', false, 'r', 1);
        double b[6];
        a->getLocalSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
        EXPECT_NEAR(b[5], 0.10402, 1e-9) << grid;
        EXPECT_NEAR(b[3], 0.546, 1e-9) << grid;
    }
}

} // namespace
