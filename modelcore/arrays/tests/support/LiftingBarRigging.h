#pragma once
// The rigging checks shared by the flown arrays on the family grid with the optional lifting bar
// (Q4NC, Q4NCD): codes set directly, a calculation against the recording stand-in, and the checks
// of the chain sent, of a refused code and of the real calculator's results.

#include "RecordingRigdll5.h"

#include <modelcore/FlownArraySafety.h>
#include <modelcore/Rigdll5.h>

#include <basetools/UnrecoverableException.h>
#include <rigstatics/MechCalc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace rigging_test {

// The calls of a full safety sequence on a one-point lifting bar, in their order.
inline const std::vector<std::string> sequenceWithBar = {
    "mechInit",           "mechSetArrayElems",    "mechCalculate",     "mechMass",
    "mechPickLoad",       "mechSafetyFactor 1",   "mechPickLoad",      "mechSafetyFactor 1",
    "mechWeakElem",       "mechWeakElem",         "mechForce 3",       "mechSafetyFactor 3",
    "mechForce 5",        "mechSafetyFactor 5",   "mechCOG",           "mechSafetyLevel",
    "mechLiftBarBestHole", "mechLiftBarAngle 4",
};

// A rigging the calculator has no element for, as one row of a table.
struct BadCode {
    const char* name;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
};

inline void PrintTo(const BadCode& c, std::ostream* os) { *os << c.name; }

// Every array on the lifting-bar grids refuses all of these.
inline const std::vector<BadCode> liftingBarBadCodes = {
    {"LowCostGrid", 'l', 'f', false, 'r', 1},
    {"GridPositionMiddle", 'n', 'm', false, 'r', 1},
    {"KovaPositionNone", 'c', '\0', false, 'r', 1},
    {"BarPositionMiddle", 'n', 'f', true, 'm', 1},
    {"BarPositionMiddleOnKovaRear", 'c', 'r', true, 'm', 1},
    {"BarThreePoints", 'n', 'f', true, 'f', 3},
    // The bar is checked first, even under a grid code that is bad too.
    {"BarThreePointsUnderLowCostGrid", 'l', 'f', true, 'f', 3},
    {"BarNoPoints", 'c', 'r', true, 'r', 0},
};

inline std::string badCodeName(const ::testing::TestParamInfo<BadCode>& info) { return info.param.name; }

// One rigging combination: the codes and tilt, the chain head, the angle sent and the read-outs.
struct ChainCase {
    const char* name;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
    double tilt;
    std::vector<TElemName> head; // the elements above the cabinets
    double sentAngle;
    bool rearOffset;
    int hole;
    double actualAngle;
};

inline void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

// A scene holding a lifting-bar flown array `array`, with the rigging helpers on top.
template <class Scene>
class LiftingBarRigging : public Scene {
public:
    void SetUp() override
    {
        Scene::SetUp();
        Recorder::reset();
    }

    void rig(char grid, char position, bool bar, char barPosition, int pickPoints)
    {
        rigging_test::rig(*this->array, grid, position, bar, barPosition, pickPoints);
    }

    void calculateRecorded() { rigging_test::calculateRecorded(*this->array); }

    // The chain sent for the array as rigged: `head` above the cabinets (angle 0), then each cabinet
    // of kind `cabinet` at its splay angle, the top one at 0.
    void expectChain(const std::vector<TElemName>& head, TElemName cabinet)
    {
        const int n = this->array->cabinetsSize();
        ASSERT_EQ(Recorder::count, static_cast<int>(head.size()) + n);
        for (std::size_t k = 0; k < head.size(); ++k) {
            EXPECT_EQ(Recorder::spec.elems[k].kind, head[k]) << "element " << k + 1;
            EXPECT_EQ(Recorder::spec.elems[k].angle, 0.0) << "element " << k + 1;
        }
        for (int i = 0; i < n; ++i) {
            const TElemSpec& e = Recorder::spec.elems[head.size() + static_cast<std::size_t>(i)];
            EXPECT_EQ(e.kind, cabinet) << "cabinet " << i;
            const double expected = i == 0 ? 0.0 : -this->array->cabinetAt(i)->getRealSplayAngle();
            EXPECT_EQ(e.angle, expected) << "cabinet " << i;
        }
    }

    // The array's cabinets rigged and tilted as `c` says must send its chain, its angle and the flown
    // support, and keep the read-outs the stand-in gives.
    void expectChainCase(const ChainCase& c, TElemName cabinet)
    {
        auto* a = this->array;
        rig(c.grid, c.position, c.bar, c.barPosition, c.pickPoints);
        a->setTilt(c.tilt);
        a->nearestHole = 99;
        a->actualAngle = 99.0;
        calculateRecorded();

        expectChain(c.head, cabinet);
        EXPECT_EQ(Recorder::angle, c.sentAngle);
        EXPECT_EQ(Recorder::support, asFLY);
        const double offset = c.rearOffset ? std::cos(c.tilt * 0.017453277777777776) * 0.25 : 0.0;
        EXPECT_DOUBLE_EQ(a->getCOGXCoord(), 0.125 + offset);
        EXPECT_FALSE(a->getCOGPositionOK());
        EXPECT_EQ(a->getNearestHole(), c.hole);
        EXPECT_DOUBLE_EQ(a->getActualAngle(), c.actualAngle);
    }

    // With a calculated standard rigging in place, the bad code must throw before any call and leave
    // the last results.
    void expectRefusedBeforeAnyCall(const BadCode& c)
    {
        auto* a = this->array;
        rig('n', 'f', false, 'r', 1);
        calculateRecorded();
        const float mass = a->getArrayMass();
        const double cog = a->getCOGXCoord();
        a->safetyLavel = 2;
        a->nearestHole = 7;

        rig(c.grid, c.position, c.bar, c.barPosition, c.pickPoints);
        ScopedRigdll5 fake(recordingTable);
        Recorder::reset();
        EXPECT_THROW(a->calculateSaftyLavel(), MechCalcE);
        EXPECT_TRUE(Recorder::calls.empty());
        EXPECT_EQ(a->getArrayMass(), mass);
        EXPECT_EQ(a->getCOGXCoord(), cog);
        EXPECT_EQ(a->getSafetyLavel(), 2);
        EXPECT_EQ(a->getNearestHole(), 7);
    }

    // On the standard rear grid at a tilt of -2.6 degrees, the array must store what the real
    // calculator gives for the same chain (sent at -2.5).
    void expectRealCalculatorResults(TElemName cabinet)
    {
        auto* a = this->array;
        rig('n', 'r', false, 'r', 1);
        a->setTilt(-2.6);
        a->calculateSaftyLavel();

        RiggingChain chain;
        chain.add(eQ4NCGRIDR, 0.0);
        chain.addCabinets(*a, cabinet);
        mechInit();
        mechSetArrayElems(&chain.spec, chain.count, -2.5, asFLY);
        mechCalculate();
        TVLoad picks{};
        mechPickLoad(&picks);
        T2DPoint cog{};
        mechCOG(&cog);
        EXPECT_EQ(a->getArrayMass(), static_cast<float>(mechMass()));
        EXPECT_GT(a->getArrayMass(), 0.0f);
        EXPECT_EQ(a->getGridFrontPickPointVal(), static_cast<float>(picks.front));
        EXPECT_EQ(a->getGridRearPickPointVal(), static_cast<float>(picks.rear));
        EXPECT_DOUBLE_EQ(a->getCOGXCoord(), cog.x + std::cos(-2.6 * 0.017453277777777776) * 0.25);
        EXPECT_EQ(a->getSafetyLavel(), mechSafetyLevel() + 1);
        EXPECT_EQ(a->getNearestHole(), -1);
    }
};

} // namespace rigging_test
