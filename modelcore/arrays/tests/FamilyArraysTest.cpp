// The Q4NM, Q4NMD and Q4ND flown arrays as the user builds them: what init gives, the cabinet
// counts each takes, the down-fill top row and attenuation, the placement, the automatic design
// (splay sweep or aiming by tilt, which must end when the probe misses) and the copies.

#include "support/FamilyArrayVenue.h"
#include "support/FreshArrayChecks.h"

#include <modelcore/AutoSplay.h>
#include <modelcore/DownFillArray.h>
#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using family_array_test::FamilyArrayVenue;

// One row per type: what init must give and the counts setCabinetsNo takes.
struct TypeCase {
    const char* type;
    const char* caption;
    const char* cabinet;
    const char* conf;
    int minCabinets, maxCabinets, initialCabinets;
    // The top cabinet's splay index and real angle after init; -1: the plain array's 0.
    int topIndex;
    double topAngle;
    // The modes init gives, top first.
    const char* modes;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.type; }

const TypeCase q4nm{"Q4NMSpeakerArray", "Q4NM flown", "Q4NMCabinet", "Q4NMArrayPatchConf", 1, 16, 12, 0, 0.0,
                    "nnnnnnnnnnnn"};
const TypeCase q4nmd{"Q4NMDSpeakerArray", "Q4NMD flown", "Q4NMDCabinet", "Q4NMDArrayPatchConf", 1, 7, 2, 2, 10.81, "ul"};
const TypeCase q4nd{"Q4NDSpeakerArray", "Q4ND flown", "Q4NDCabinet", "Q4NDArrayPatchConf", 1, 7, 3, 2, 10.0, "uul"};

std::string modes(const SpeakerGroup& a)
{
    std::string m;
    for (Cabinet* c : a.cabinets)
        m += c->getMode();
    return m;
}

using FamilyTypes = family_array_test::FamilyTypeVenue<TypeCase>;

// The factory must make each type under its own name with its caption, cabinets, configuration and
// automatic design; a wrong value shows another array than the one the user picked.
TEST_P(FamilyTypes, InitGivesTheTypesArray)
{
    const TypeCase& c = GetParam();
    flown_test::expectFreshArray(*a, {c.type, c.caption, c.cabinet, c.conf, c.initialCabinets});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(a->cabinetAt(0)->getSplayAngleIndex(), c.topIndex);
    EXPECT_DOUBLE_EQ(a->cabinetAt(0)->getRealSplayAngle(), c.topAngle);
    EXPECT_EQ(modes(*a), c.modes);
}

// Counts outside the type's range are ignored; the range's ends are taken.
TEST_P(FamilyTypes, CabinetCountStaysWithinTheTypesRange)
{
    const TypeCase& c = GetParam();
    a->setManualDesign(true);
    a->setCabinetsNo(c.maxCabinets + 1);
    EXPECT_EQ(a->getCabinetsNo(), c.initialCabinets);
    a->setCabinetsNo(c.minCabinets - 1);
    EXPECT_EQ(a->getCabinetsNo(), c.initialCabinets);
    a->setCabinetsNo(c.maxCabinets);
    EXPECT_EQ(a->getCabinetsNo(), c.maxCabinets);
    a->setCabinetsNo(c.minCabinets);
    EXPECT_EQ(a->getCabinetsNo(), c.minCabinets);
    for (int i = 0; i < a->getCabinetsNo(); ++i)
        EXPECT_EQ(a->cabinetAt(i)->getCabinetIndex(), i);
}

INSTANTIATE_TEST_SUITE_P(Types, FamilyTypes, ::testing::Values(q4nm, q4nmd, q4nd),
                         [](const auto& info) { return std::string(info.param.type); });

// The down-fill types: both, with their attenuation flag.
class DownFill : public FamilyTypes {
public:
    void setAttenuation(bool on)
    {
        if (auto* d = dynamic_cast<Q4NDSpeakerArray*>(a))
            d->setAutoAttenuation(on);
        else
            dynamic_cast<Q4NMDSpeakerArray*>(a)->setAutoAttenuation(on);
    }
    bool attenuation() const
    {
        if (auto* d = dynamic_cast<Q4NDSpeakerArray*>(a))
            return d->getAutoAttenuation();
        return dynamic_cast<Q4NMDSpeakerArray*>(a)->getAutoAttenuation();
    }
};

// Setting the current count again must still put the top cabinet back on its row, re-apply the
// attenuation and rebuild the patch; the Q4NC-type early return would leave a stale design.
TEST_P(DownFill, CurrentCountStillRunsTheFullUpdate)
{
    a->setManualDesign(true);
    a->cabinetAt(0)->setSplayAngleIndex(0);
    for (Cabinet* c : a->cabinets)
        c->setMode('u');
    a->ownPatchConf->amplifiers.clear();
    a->setCabinetsNo(a->getCabinetsNo());
    EXPECT_EQ(a->cabinetAt(0)->getSplayAngleIndex(), downfill::topCabinetIndex);
    EXPECT_EQ(modes(*a), GetParam().modes);
    EXPECT_FALSE(a->ownPatchConf->amplifiers.empty()) << "the patch is rebuilt";
    a->setCabinetsNo(0);
    a->setCabinetsNo(8);
    EXPECT_EQ(a->getCabinetsNo(), GetParam().initialCabinets);
}

// The attenuation follows the flag through count changes, only the bottom cabinet softened.
TEST_P(DownFill, AttenuationFollowsTheFlag)
{
    a->setManualDesign(true);
    a->setCabinetsNo(1);
    EXPECT_EQ(modes(*a), "l");
    a->setCabinetsNo(3);
    EXPECT_EQ(modes(*a), "uul");
    setAttenuation(false);
    EXPECT_EQ(modes(*a), "uuu");
    a->setCabinetsNo(5);
    EXPECT_EQ(modes(*a), "uuuuu");
}

// A duplicate, and a geometry copy, take the flag: a copy with its bottom cabinet loud (or soft)
// unlike the original plays differently.
TEST_P(DownFill, CopiesKeepTheAttenuationFlag)
{
    setAttenuation(false);
    auto* copy = add(GetParam().type);
    ASSERT_NE(copy, nullptr);
    a->makeDuplicate(copy, false, false, false);
    FlownSpeakerArray* keep = a;
    a = copy;
    EXPECT_FALSE(attenuation());
    EXPECT_EQ(modes(*copy), std::string(static_cast<std::size_t>(copy->getCabinetsNo()), 'u'));
    a = keep;
    setAttenuation(true);
    copy->copyGeometryFrom(a);
    a = copy;
    EXPECT_TRUE(attenuation());
    EXPECT_EQ(modes(*copy).back(), 'l');
}

// Where the aiming of `g` must end: the splay sum minus the depression of the audience point 2 m
// beyond the coverage start, seen from the bottom cabinet at tilt 0 (the tilt is put back).
double aimingTarget(FlownSpeakerArray& g)
{
    const double tilt = g.getTilt();
    g.setTilt(0.0);
    double xr = 0.0, zr = 0.0;
    EXPECT_TRUE(autosplay::referencePoint(g, xr, zr));
    const autosplay::BottomCabinetAim aim = autosplay::bottomCabinetAim(
        g.arrayType().cabinet->flown.rows, g.cabinets, FamilyArrayVenue::indexes(g), g.cabinetsSize() - 1, xr, zr);
    g.setTilt(tilt);
    return aim.totalSplay - aim.depression;
}

// The automatic design turns only the tilt: the bottom cabinet ends within half a degree of the
// audience point 2 m beyond the coverage start, the splay angles as they were.
TEST_P(DownFill, AimingTiltsTowardsTheAudience)
{
    addFloor(0.0, 0.0, 40.0);
    a->setZ(9.0);
    a->setCovStart(6.0);
    a->setManualDesign(false);
    a->autoCalcualteSplayAnglesIfNecessary();
    EXPECT_EQ(indexes(*a).front(), downfill::topCabinetIndex);
    const double tilt = a->getTilt();
    EXPECT_LT(std::fabs(tilt - aimingTarget(*a)), 0.5);
    EXPECT_NEAR(std::remainder(tilt, 0.25), 0.0, 1e-6);
    EXPECT_NE(tilt, 0.0);
}

// A new array is aimed with its top cabinet already on its row: aimed with row 0 (20 degrees), its
// tilt would be off by the difference until the next change.
TEST_P(DownFill, NewArrayIsAimedWithItsTopRow)
{
    addFloor(0.0, 0.0, 40.0);
    auto* b = add(GetParam().type);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->getManualDesign());
    EXPECT_LT(std::fabs(b->getTilt() - aimingTarget(*b)), 0.5);
}

// With no audience under the probe the aiming has no target: the tilt must stay 0 and finite, the
// call must end (a NaN target would never be reached).
TEST_P(DownFill, AimingWithoutAudienceKeepsTiltZero)
{
    areas().clearAll();
    a->setTilt(5.0);
    a->setManualDesign(false);
    a->autoCalcualteSplayAnglesIfNecessary();
    EXPECT_NEAR(a->getTilt(), 0.0, 1e-9);
    EXPECT_EQ(indexes(*a).front(), downfill::topCabinetIndex);
}

// In manual design nothing is aimed.
TEST_P(DownFill, ManualDesignIsNotAimed)
{
    addFloor(0.0, 0.0, 40.0);
    a->setManualDesign(true);
    a->setTilt(3.0);
    a->autoCalcualteSplayAnglesIfNecessary();
    EXPECT_NEAR(a->getTilt(), 3.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Types, DownFill, ::testing::Values(q4nmd, q4nd),
                         [](const auto& info) { return std::string(info.param.type); });

// One row per placement worked value: cabinet count and the placement points of the cabinets in
// the array's frame, top first (top cabinet at its fixed row, the others at 20 degrees).
struct PlacementCase {
    const char* name;
    const char* type;
    std::vector<std::complex<double>> points;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

using FamilyPlacement = family_array_test::FamilyTypeVenue<PlacementCase>;

// A wrong vector, angle or depth puts a cabinet where it does not hang, which shifts every result.
TEST_P(FamilyPlacement, CabinetsSitAtTheirWorkedPoints)
{
    const PlacementCase& c = GetParam();
    a->setManualDesign(true);
    a->setCabinetsNo(static_cast<int>(c.points.size()));
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const std::complex<double> p = a->mcVect(static_cast<int>(i));
        EXPECT_NEAR(p.real(), c.points[i].real(), 1e-9) << i;
        EXPECT_NEAR(p.imag(), c.points[i].imag(), 1e-9) << i;
        EXPECT_NEAR(a->cabinetAt(static_cast<int>(i))->getX(), c.points[i].real(), 1e-9) << i;
    }
}

// Q4NMD: the second cabinet's depth is its own 0.185 plus the upper cabinet's 0.007; Q4ND keeps its
// depth alone (its fourth dimension is not used).
INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyPlacement,
    ::testing::Values(PlacementCase{"Q4NMDTwo",
                                    "Q4NMDSpeakerArray",
                                    {{-0.20548939980624126, -0.0898035025334242},
                                     {-0.28491719431579515, -0.2990580939061684}}},
                      PlacementCase{"Q4NDThree",
                                    "Q4NDSpeakerArray",
                                    {{-0.3914869080322575, -0.16147213641784358},
                                     {-0.5102754670417358, -0.512211258671196},
                                     {-0.7418600442397447, -0.8011701436957264}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Q4NM's automatic design is the Q4NC's sweep over its own table: on a floor it opens the
// array from the bottom up within the table, the top cabinet straight; without audience it stays
// straight.
TEST_F(FamilyArrayVenue, Q4NMSweepOpensTheArrayWithinItsTable)
{
    addFloor(0.0, 0.0, 40.0);
    auto* a = add("Q4NMSpeakerArray");
    ASSERT_NE(a, nullptr);
    a->setCabinetsNo(8);
    a->setZ(10.0);
    a->autoCalcualteSplayAnglesIfNecessary();
    const std::vector<int> idx = indexes(*a);
    EXPECT_EQ(idx.front(), 0);
    int opened = 0;
    for (int i : idx) {
        EXPECT_GE(i, 0);
        EXPECT_LE(i, 7);
        opened += i;
    }
    EXPECT_GT(opened, 0);
    areas().clearAll();
    a->autoCalcualteSplayAnglesIfNecessary();
    EXPECT_EQ(indexes(*a), std::vector<int>(8, 0));
}

} // namespace
