#include "RiggingFixture.h"

#include <entrylogic/RiggingReadout.h>

#include <modelcore/Cabinet.h>

namespace entry_test {
namespace {

// The hosts are built against the parameter lists: callable with exactly these lvalues, in this order.
using S = std::string;
using L = std::vector<std::string>;
template <class P, class... A>
constexpr bool takes2D = requires(P p, A&... a) { p.getRiggingInfo2D(a...); };
template <class P, class... A>
constexpr bool takes3D = requires(P p, A&... a) { p.getRiggingInfo3D(a...); };

// Plain: 12 and 15 outputs.
template <class P>
constexpr bool plain2D = takes2D<P, char, S, S, S, S, S, S, L, int, S, S, S>;
template <class P>
constexpr bool plain3D = takes3D<P, int, char, S, S, S, S, S, S, S, S, L, int, S, S, S>;
// Grid: 15 and 18.
template <class P>
constexpr bool grid2D = takes2D<P, char, char, S, S, S, S, S, S, S, S, L, int, S, S, S>;
template <class P>
constexpr bool grid3D = takes3D<P, int, char, char, S, S, S, S, S, S, S, S, S, S, L, int, S, S, S>;
// Lifting bar: 18 and 21.
template <class P>
constexpr bool bar2D = takes2D<P, char, char, bool, char, int, S, S, S, S, S, S, S, S, L, int, S, S, S>;
template <class P>
constexpr bool bar3D = takes3D<P, int, char, char, bool, char, int, S, S, S, S, S, S, S, S, S, S, L, int, S, S, S>;

template <class P>
constexpr bool plainLayout = plain2D<P> && plain3D<P> && !grid2D<P> && !bar2D<P> && !grid3D<P> && !bar3D<P>;
template <class P>
constexpr bool gridLayout = grid2D<P> && grid3D<P> && !plain2D<P> && !bar2D<P> && !plain3D<P> && !bar3D<P>;
template <class P>
constexpr bool barLayout = bar2D<P> && bar3D<P> && !plain2D<P> && !grid2D<P> && !plain3D<P> && !grid3D<P>;

static_assert(barLayout<Q4NCArrayRiggingInfoEntryView> && barLayout<Q4NMArrayRiggingInfoEntryView> &&
              barLayout<Q4NMDArrayRiggingInfoEntryView> && barLayout<Q4NCDArrayRiggingInfoEntryView> &&
              barLayout<Q4NMDMixedArrayRiggingInfoEntryView> && barLayout<Q4NCDMixedArrayRiggingInfoEntryView>);
static_assert(plainLayout<Q4NArrayRiggingInfoEntryView> && plainLayout<Q4NDArrayRiggingInfoEntryView> &&
              plainLayout<Q4NBArrayRiggingInfoEntryView> && plainLayout<Q4NDMixedArrayRiggingInfoEntryView> &&
              plainLayout<Q4NBDMixedArrayRiggingInfoEntryView>);
static_assert(plainLayout<Q4NStackRiggingInfoEntryView> && plainLayout<Q4NBStackRiggingInfoEntryView>);
static_assert(gridLayout<Q4NMStackRiggingInfoEntryView> && gridLayout<Q4NMDStackRiggingInfoEntryView> &&
              gridLayout<Q4NCStackRiggingInfoEntryView>);
static_assert(barLayout<Q4NMDMixedStackRiggingInfoEntryView> && barLayout<Q4NCDMixedStackRiggingInfoEntryView> &&
              barLayout<Q4NCDStackRiggingInfoEntryView>);
// A different order is not taken: the 2D list with x and z swapped for a bool, or the 3D one without y.
static_assert(!takes2D<Q4NArrayRiggingInfoEntryView, char, S, S, S, S, bool, S, L, int, S, S, S>);
static_assert(!takes3D<Q4NArrayRiggingInfoEntryView, int, char, S, S, S, S, S, S, S, L, int, S, S, S>);

using RiggingReadouts = RiggingTest;

// The record's fields before a read-out, to tell what it wrote.
RiggingReadout untouched()
{
    RiggingReadout r;
    r.selectedIndex = -7;
    r.usingLiftingBar = true;
    r.liftingBarPosition = '#';
    r.liftingBarPickPointsNo = -7;
    r.splayAngles = {"kept 1", "kept 2"};
    return r;
}

bool same(const RiggingReadout& a, const RiggingReadout& b)
{
    return a.selectedIndex == b.selectedIndex && a.gridType == b.gridType && a.gridPosition == b.gridPosition &&
        a.usingLiftingBar == b.usingLiftingBar && a.liftingBarPosition == b.liftingBarPosition &&
        a.liftingBarPickPointsNo == b.liftingBarPickPointsNo && a.nearestHole == b.nearestHole &&
        a.actualAngle == b.actualAngle && a.highestPoint == b.highestPoint && a.lowestPoint == b.lowestPoint &&
        a.lowerCabAngle == b.lowerCabAngle && a.tilt == b.tilt && a.rotation == b.rotation && a.x == b.x &&
        a.y == b.y && a.z == b.z && a.splayAngles == b.splayAngles && a.safetyLevel == b.safetyLevel &&
        a.mass == b.mass && a.rearPickPointLoad == b.rearPickPointLoad && a.frontPickPointLoad == b.frontPickPointLoad;
}

// The values every layout shows, from the model as the conversions write them.
void expectCommon(const RiggingReadout& r, SpeakerArray& g, bool threeD, const std::string& what)
{
    NumVal2Str t;
    double x0, x1, y0, y1, z0, z1;
    g.getSpkBoundaries(x0, x1, y0, y1, z0, z1);
    EXPECT_EQ(r.tilt, t.convAng2Str(-g.getTilt())) << what;
    EXPECT_EQ(r.x, t.convDist2Str(g.getX())) << what;
    EXPECT_EQ(r.z, t.convDist2Str(g.getZ())) << what;
    EXPECT_EQ(r.rotation, threeD ? t.convAng2Str(g.getRotation()) : "?") << what;
    EXPECT_EQ(r.y, threeD ? t.convDist2Str(g.getY()) : "?") << what;
    EXPECT_EQ(r.highestPoint, t.convDist2Str(z1)) << what;
    EXPECT_EQ(r.lowestPoint, t.convDist2Str(z0)) << what;
    EXPECT_EQ(r.lowerCabAngle, t.convAng2Str(-g.getLowerCabBottomFaceAngle())) << what;
    EXPECT_EQ(r.safetyLevel, g.getSafetyLavel()) << what;
    EXPECT_EQ(r.mass, t.convWeight2Str(g.getArrayMass())) << what;
    EXPECT_EQ(r.rearPickPointLoad, t.convWeight2Str(g.getGridRearPickPointVal())) << what;
    EXPECT_EQ(r.frontPickPointLoad, t.convWeight2Str(g.getGridFrontPickPointVal())) << what;
    ASSERT_EQ(r.splayAngles.size(), 2u + g.cabinetsSize()) << what;
    EXPECT_EQ(r.splayAngles[0], "kept 1");
    EXPECT_EQ(r.splayAngles[1], "kept 2");
    EXPECT_EQ(r.selectedIndex, threeD ? venue->speakers->getSelectedIndex() : -7) << what;
}

void placeGroup(SpeakerGroup& g)
{
    g.setManualDesign(true);
    g.setX(1.25);
    g.setY(-2.5);
    g.setRotation(15.0);
    g.setTilt(2.5);
}

TEST_F(RiggingReadouts, FlownArrayOfTheLiftingBarLayout)
{
    auto& first = add<Q4NArrayRiggingInfoEntryView>();
    (void)first;
    auto& array = add<Q4NCArrayRiggingInfoEntryView>();
    placeGroup(array);
    array.setCabinetsNo(3);
    array.cabinetAt(1)->setSplayAngleIndex(7);
    array.setUsingLiftingBar(true);
    array.setLiftingBarPickPointsNo(1);
    array.setGridType('c');
    RiggingReadout r = untouched();
    auto& p = presenter<Q4NCArrayRiggingInfoEntryView>();
    readRigging(p, false, r);
    EXPECT_EQ(r.selectedIndex, 1);
    EXPECT_EQ(r.gridType, 'c');
    EXPECT_EQ(r.gridPosition, array.getGridPosition());
    EXPECT_TRUE(r.usingLiftingBar);
    EXPECT_EQ(r.liftingBarPosition, array.getLiftingBarPosition());
    EXPECT_EQ(r.liftingBarPickPointsNo, 1);
    NumVal2Str t;
    if (array.getNearestHole() < 0) {
        EXPECT_EQ(r.nearestHole, "---");
        EXPECT_EQ(r.actualAngle, "---");
    } else {
        EXPECT_EQ(r.nearestHole, t.convInt2Str(array.getNearestHole()));
        EXPECT_EQ(r.actualAngle, t.convAng2Str(array.getActualAngle()));
    }
    expectCommon(r, array, true, "Q4NC array");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.splayAngles[2 + i], Q4NCCabinet::SplayAngleTable[array.cabinetAt(i)->getSplayAngleIndex()].label);
    EXPECT_EQ(r.splayAngles[3], "7.5");

    // A negative hole shows as "---" in both, while the bar's codes stay the model's.
    array.nearestHole = -1;
    RiggingReadout none = untouched();
    readRigging(p, false, none);
    EXPECT_EQ(none.nearestHole, "---");
    EXPECT_EQ(none.actualAngle, "---");
    EXPECT_TRUE(none.usingLiftingBar);
    array.nearestHole = 0;
    readRigging(p, false, none);
    EXPECT_EQ(none.nearestHole, t.convInt2Str(0));
}

// The Q4ND names its first cabinet by the angle it hangs at: its table angle less the group's tilt.
TEST_F(RiggingReadouts, FlownArrayOfThePlainLayout)
{
    make2D();
    auto& array = add<Q4NDArrayRiggingInfoEntryView>();
    placeGroup(array);
    array.setCabinetsNo(3);
    RiggingReadout r = untouched();
    readRigging(presenter<Q4NDArrayRiggingInfoEntryView>(), true, r);
    EXPECT_EQ(r.gridType, '?');
    EXPECT_EQ(r.nearestHole, "?");
    EXPECT_EQ(r.liftingBarPickPointsNo, -7);
    EXPECT_EQ(r.gridPosition, array.getGridPosition());
    expectCommon(r, array, false, "Q4ND array");
    NumVal2Str t;
    const auto& table = Q4NDCabinet::SplayAngleTable;
    EXPECT_EQ(r.splayAngles[2], t.convAng2Str(table[array.cabinetAt(0)->getSplayAngleIndex()].value - array.getTilt()));
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(r.splayAngles[2 + i], table[array.cabinetAt(i)->getSplayAngleIndex()].label);
}

TEST_F(RiggingReadouts, MixedArrayNamesEachCabinetFromItsOwnTable)
{
    auto& array = add<Q4NCDMixedArrayRiggingInfoEntryView>();
    array.setCabinetsNo(12);
    array.setDownCabinetsNo(2);
    RiggingReadout r = untouched();
    readRigging(presenter<Q4NCDMixedArrayRiggingInfoEntryView>(), false, r);
    ASSERT_EQ(r.splayAngles.size(), 16u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(r.splayAngles[2 + i], array.cabinetAt(i)->getSplayAngleLit(-1));
    expectCommon(r, array, true, "Q4NCDMixed array");
}

TEST_F(RiggingReadouts, GroundStacksOfTheThreeLayouts)
{
    NumVal2Str t;
    {
        auto& stack = add<Q4NStackRiggingInfoEntryView>();
        placeGroup(stack);
        RiggingReadout r = untouched();
        readRigging(presenter<Q4NStackRiggingInfoEntryView>(), false, r);
        EXPECT_EQ(r.gridType, '?');
        EXPECT_EQ(r.nearestHole, "?");
        EXPECT_EQ(r.gridPosition, stack.getGridPosition());
        expectCommon(r, stack, true, "Q4N stack");
        for (int i = 0; i < stack.cabinetsSize(); ++i)
            EXPECT_EQ(r.splayAngles[2 + i], stack.cabinetAt(i)->getSplayAngleLit(-1));
    }
    {
        auto& stack = add<Q4NMStackRiggingInfoEntryView>();
        stack.setGridType('c');
        RiggingReadout r = untouched();
        readRigging(presenter<Q4NMStackRiggingInfoEntryView>(), false, r);
        EXPECT_EQ(r.gridType, 'c');
        EXPECT_EQ(r.nearestHole, t.convInt2Str(0));
        EXPECT_EQ(r.actualAngle, t.convAng2Str(0.0));
        EXPECT_EQ(r.liftingBarPickPointsNo, -7);
        expectCommon(r, stack, true, "Q4NM stack");
    }
    {
        // The Q4NC stack fills hole and angle as the others do.
        auto& stack = add<Q4NCStackRiggingInfoEntryView>();
        RiggingReadout r = untouched();
        readRigging(presenter<Q4NCStackRiggingInfoEntryView>(), false, r);
        EXPECT_EQ(r.nearestHole, t.convInt2Str(0));
        EXPECT_EQ(r.actualAngle, t.convAng2Str(0.0));
        expectCommon(r, stack, true, "Q4NC stack");
    }
    {
        // The lifting-bar layout's three bar outputs stay as they were passed.
        auto& stack = add<Q4NCDStackRiggingInfoEntryView>();
        RiggingReadout r = untouched();
        readRigging(presenter<Q4NCDStackRiggingInfoEntryView>(), false, r);
        EXPECT_TRUE(r.usingLiftingBar);
        EXPECT_EQ(r.liftingBarPosition, '#');
        EXPECT_EQ(r.liftingBarPickPointsNo, -7);
        EXPECT_EQ(r.gridType, stack.getGridType());
        EXPECT_EQ(r.nearestHole, t.convInt2Str(0));
        expectCommon(r, stack, true, "Q4NCD stack");
    }
}

// Without a group of its class, or in the other kind of project, every read-out returns with every
// output as passed; the lookup still keeps what it found.
TEST_F(RiggingReadouts, LeaveEveryOutputWithoutAGroupOfTheirClassOrInTheOtherKind)
{
    forEachRiggingPresenter([&]<class P>() {
        P& p = presenter<P>();
        RiggingReadout r = untouched();
        venue->speakers->clearAll();
        readRigging(p, false, r);
        readRigging(p, true, r);
        EXPECT_TRUE(same(r, untouched())) << P::classType;
        auto& group = add<P>();
        auto& other = std::string(P::viewTarget) == "Q4NBStack" ? static_cast<SpeakerGroup&>(add<Q4NStackRiggingInfoEntryView>())
                                                                : static_cast<SpeakerGroup&>(add<Q4NBStackRiggingInfoEntryView>());
        (void)other;
        readRigging(p, false, r);
        EXPECT_TRUE(same(r, untouched())) << P::classType;
        EXPECT_EQ(p.selectedArray, nullptr) << P::classType;
        venue->speakers->select(venue->speakers->getIndexOf(&group));
        // A 3D project: the 2D read-out finds the group but writes nothing.
        readRigging(p, true, r);
        EXPECT_TRUE(same(r, untouched())) << P::classType;
        EXPECT_EQ(p.selectedArray, &group) << P::classType;
        readRigging(p, false, r);
        EXPECT_FALSE(same(r, untouched())) << P::classType;
    });
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace entry_test
