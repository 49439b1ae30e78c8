// The Q4NC flown array: factory, initialisation, cabinet list, placement, copies, rigging setters
// and bounding boxes, on a real venue with the shipped icons and factory configurations.

#include "support/FreshArrayChecks.h"
#include "support/LiftingBarArrayCases.h"
#include "support/Q4NCArrayFixture.h"

#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCCabinet.h>

#include <basetools/UnrecoverableException.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

using venue_test::Relay;
using q4nc_array_test::HardwareCase;
using q4nc_array_test::LinkCase;
using q4nc_array_test::Q4NCArrayVenue;

constexpr double tolerance = 1e-9;

// A new array must stand where the designer expects it, with its cabinets numbered and its own
// configuration serving it, or the first design a user sees is wrong.
TEST_F(Q4NCArrayVenue, InitGivesTwelveNumberedCabinets)
{
    flown_test::expectFreshArray(*array, {"Q4NCSpeakerArray", "Q4NC flown", "Q4NCCabinet", "Q4NCArrayPatchConf", 12});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Q4NCArrayVenue::indexes(*array), std::vector<int>(12, 0)) << "no audience: nothing to open for";
    flown_test::expectDefaultPlacement(*array);
    flown_test::expectDefaultRigging(*array);
    EXPECT_GE(venue->patchConfs->getIndexOf(array->ownPatchConf), 0);
}

struct CountCase {
    const char* name;
    int requested;
    int expected;
    bool changes;
};

class Q4NCCabinetCount : public Q4NCArrayVenue, public ::testing::WithParamInterface<CountCase> {};

// Only 1 to 16 cabinets are accepted; an ignored request must fire nothing, an accepted one must
// renumber and rebuild the configuration for the new count.
TEST_P(Q4NCCabinetCount, CountOutsideOneToSixteenIsIgnored)
{
    const CountCase& c = GetParam();
    array->setCabinetsNo(c.requested);
    EXPECT_EQ(array->cabinetsSize(), c.expected);
    EXPECT_EQ(Relay::splayList > 0, c.changes);
    EXPECT_EQ(Relay::listSel > 0, c.changes);
    for (int i = 0; i < array->cabinetsSize(); ++i)
        EXPECT_EQ(array->cabinetAt(i)->getCabinetIndex(), i);
    EXPECT_EQ(array->frontVectors.size(), static_cast<std::size_t>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Counts, Q4NCCabinetCount,
                         ::testing::Values(CountCase{"Seventeen", 17, 12, false}, CountCase{"Zero", 0, 12, false},
                                           CountCase{"Negative", -3, 12, false},
                                           CountCase{"Current", 12, 12, false}, CountCase{"One", 1, 1, true},
                                           CountCase{"Sixteen", 16, 16, true}, CountCase{"Fewer", 7, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Removing the selected bottom cabinet must move the selection up, never leave it on a freed cabinet.
TEST_F(Q4NCArrayVenue, RemovingSelectedBottomSelectsTheOneAbove)
{
    array->selectCabinet(11);
    array->removeCabinet();
    EXPECT_EQ(array->cabinetsSize(), 11);
    EXPECT_EQ(array->selectedCabinet(), array->cabinetAt(10));
    while (array->cabinetsSize() > 0)
        array->removeCabinet();
    EXPECT_EQ(array->selectedCabinet(), nullptr);
    array->removeCabinet();
    EXPECT_EQ(array->cabinetsSize(), 0);
}

struct PlacementCase {
    const char* name;
    std::vector<int> idx;
};

class Q4NCPlacement : public Q4NCArrayVenue, public ::testing::WithParamInterface<PlacementCase> {};

// The cabinets must sit where the front, drop and depth vectors put them: an error here moves every
// coverage and rigging result.
TEST_P(Q4NCPlacement, CabinetsSitOnTheSplayedFrontLine)
{
    const std::vector<int>& idx = GetParam().idx;
    setIndexes(*array, idx);
    const double d2r = std::numbers::pi / 180.0;
    std::complex<double> front{0.0, 0.0};
    double a = 0.0;
    for (std::size_t i = 0; i < idx.size(); ++i) {
        SCOPED_TRACE(i);
        a += Q4NCCabinet::SplayAngleTable[idx[i]].value;
        const std::complex<double> p = front + std::polar(0.1835, (-a - 90.0) * d2r) +
                                       std::polar(0.295, (-a - 180.0) * d2r);
        Cabinet* c = array->cabinetAt(static_cast<int>(i));
        EXPECT_NEAR(c->getX(), p.real(), 1e-9);
        EXPECT_NEAR(c->getZ(), p.imag(), 1e-9);
        EXPECT_NEAR(c->getTheta(), -a, 1e-9);
        EXPECT_NEAR(array->modAngle(static_cast<int>(i)), -a, 1e-12);
        const std::complex<double> m = array->mcVect(static_cast<int>(i));
        EXPECT_NEAR(m.real(), p.real(), 1e-12);
        EXPECT_NEAR(m.imag(), p.imag(), 1e-12);
        front += std::polar(0.3718, (-a - 90.0) * d2r);
    }
}

INSTANTIATE_TEST_SUITE_P(IndexSets, Q4NCPlacement,
                         ::testing::Values(PlacementCase{"Straight", std::vector<int>(12, 0)},
                                           PlacementCase{"TopSplayed", {3, 0, 0, 0}},
                                           PlacementCase{"Opening", {0, 1, 1, 2, 2, 3, 4, 5, 6, 7}},
                                           PlacementCase{"Single", {7}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Straight, cabinet i at x -0.295 and z -(0.3718 i + 0.1835).
TEST_F(Q4NCArrayVenue, StraightArrayMatchesTheWorkedValues)
{
    setIndexes(*array, std::vector<int>(12, 0));
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(array->cabinetAt(i)->getX(), -0.295, 1e-12);
        EXPECT_NEAR(array->cabinetAt(i)->getZ(), -(0.3718 * i + 0.1835), 1e-12);
        EXPECT_NEAR(array->cabinetAt(i)->getTheta(), 0.0, 1e-12);
    }
    // The bottom cabinet's lower front corner, to the millimetre: 12 - 12 * 0.3718.
    EXPECT_EQ(array->getBottomZ(), 7.538);
}

// The bottom height follows the tilt and splay of the last cabinet in world coordinates.
TEST_F(Q4NCArrayVenue, BottomFollowsTiltAndSplay)
{
    setIndexes(*array, {0, 2, 4, 7});
    array->setTilt(-3.0);
    Cabinet* last = array->cabinetAt(3);
    double x = 0.295, y = 0.0, z = -(0.3718 - 0.1835);
    last->coordSystem.transPointToWorld(&x, &y, &z);
    EXPECT_NEAR(array->getBottomZ(), std::round(z * 1000.0) / 1000.0, 1e-12);
    EXPECT_GT(array->getBottomZ(), 12.0 - 4 * 0.3718) << "a curved array ends higher than a straight one";
}

// A duplicate must be the mirror image 2 m further on, with the source's design and a name that
// tells it apart.
TEST_F(Q4NCArrayVenue, DuplicateMirrorsTheSource)
{
    setIndexes(*array, {0, 1, 2, 3, 4, 5, 6, 7});
    array->setRotation(25.0);
    array->setTilt(-2.0);
    array->setX(3.0);
    array->setMaxHeight(15.0);
    array->ownPatchConf->setUserDefinedInputLevel(-4.0);
    array->ownPatchConf->setInputLevelChoice(1);
    Q4NCSpeakerArray* copy = addArray();
    ASSERT_NE(copy, nullptr);
    array->makeDuplicate(copy, false, false, false);
    EXPECT_EQ(copy->getName(), "Q4NC flown copy");
    EXPECT_NEAR(copy->getY(), array->getY() + 2.0, tolerance);
    EXPECT_NEAR(copy->getX(), 3.0, tolerance);
    EXPECT_NEAR(copy->getRotation(), -25.0, 1e-6);
    EXPECT_NEAR(copy->getTilt(), -2.0, 1e-6);
    EXPECT_EQ(copy->getMaxHeight(), 15.0);
    EXPECT_TRUE(copy->getManualDesign());
    EXPECT_EQ(Q4NCArrayVenue::indexes(*copy), Q4NCArrayVenue::indexes(*array));
    EXPECT_EQ(copy->ownPatchConf->inputLevelChoice, 1);
    EXPECT_EQ(copy->ownPatchConf->getUserDefinedInputLevel(), -4.0);
    EXPECT_NE(copy->ownPatchConf, array->ownPatchConf);
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    EXPECT_TRUE(links.inputLinks.groups.empty());
    EXPECT_TRUE(links.geometryLinks.groups.empty());
}

class Q4NCDuplicateLinks : public Q4NCArrayVenue, public ::testing::WithParamInterface<LinkCase> {};

// Duplicating twice must gather the source and both copies in one group per list asked for; a patch
// link is never made without a geometry link.
TEST_P(Q4NCDuplicateLinks, CopiesJoinTheSourcesGroup)
{
    const LinkCase& l = GetParam();
    Q4NCSpeakerArray* first = addArray();
    Q4NCSpeakerArray* second = addArray();
    array->makeDuplicate(first, l.input, l.geometry, l.patch);
    array->makeDuplicate(second, l.input, l.geometry, l.patch);
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    const auto check = [&](LinkGroupList<SpeakerGroup*>& list, bool linked) {
        if (!linked) {
            EXPECT_TRUE(list.groups.empty());
            return;
        }
        ASSERT_EQ(list.groups.size(), 1u);
        const std::vector<SpeakerGroup*> expected = {array, first, second};
        EXPECT_EQ(static_cast<std::vector<SpeakerGroup*>&>(*list.groups[0]), expected) << "the source is the master";
    };
    check(links.inputLinks, l.inInput);
    check(links.geometryLinks, l.inGeometry);
    check(links.patchConfLinks, l.inPatch);
}

INSTANTIATE_TEST_SUITE_P(Flags, Q4NCDuplicateLinks, ::testing::ValuesIn(q4nc_array_test::duplicateLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Q4NCHardwareBox : public Q4NCArrayVenue, public ::testing::WithParamInterface<HardwareCase> {};

// The boxes must take in the rigging hardware above the top cabinet, or the views clip the grid
// and lifting bar.
TEST_P(Q4NCHardwareBox, BoxesTakeInTheRiggingHardware)
{
    const HardwareCase& h = GetParam();
    array->usingLiftingBar = h.bar;
    array->gridPosition = h.grid;
    array->liftingBarPosition = h.barPosition;
    setIndexes(*array, {0, 0, 0, 0});
    double lo[3], hi[3];
    array->getLocalSpkBoundaries(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
    EXPECT_NEAR(hi[0], h.xFront, 1e-9);
    EXPECT_LE(lo[0], h.xRear + 1e-9);
    EXPECT_NEAR(hi[2], h.zTop, 1e-9);
    EXPECT_LE(lo[1], -0.546 + 1e-9);
    EXPECT_GE(hi[1], 0.546 - 1e-9);
    EXPECT_LT(lo[2], -4 * 0.3718 + 0.05) << "down to the bottom cabinet";

    // World box: the same box moved to where the array stands (no rotation, no tilt).
    double wlo[3], whi[3];
    array->getSpkBoundaries(wlo[0], whi[0], wlo[1], whi[1], wlo[2], whi[2]);
    const double origin[3] = {array->getX(), array->getY(), array->getTopZ()};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(wlo[k], lo[k] + origin[k], 1e-9);
        EXPECT_NEAR(whi[k], hi[k] + origin[k], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Rigging, Q4NCHardwareBox, ::testing::ValuesIn(q4nc_array_test::hardwareCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without cabinets the world box is all zeros and the local one leaves its outputs alone.
TEST_F(Q4NCArrayVenue, EmptyArrayHasNoBox)
{
    while (array->cabinetsSize() > 0)
        array->removeCabinet();
    double b[6] = {7, 7, 7, 7, 7, 7};
    array->getSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
    for (double v : b)
        EXPECT_EQ(v, 0.0);
    double l[6] = {7, 7, 7, 7, 7, 7};
    array->getLocalSpkBoundaries(l[0], l[1], l[2], l[3], l[4], l[5]);
    for (double v : l)
        EXPECT_EQ(v, 7.0);
}

} // namespace
