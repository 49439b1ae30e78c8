// The Q4NCD flown array: factory, initialisation, cabinet count and attenuation, placement, copies,
// rigging setters, bounding boxes and its patch configuration, on a real venue with the shipped
// icons and factory configurations.

#include "support/FreshArrayChecks.h"
#include "support/LiftingBarArrayCases.h"
#include "support/Q4NCArrayFixture.h"

#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Section.h>

#include <basetools/UnrecoverableException.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using venue_test::Relay;
using q4nc_array_test::HardwareCase;
using q4nc_array_test::LinkCase;
using Q4NCDArrayVenue = q4nc_array_test::FlownArrayVenue<Q4NCDSpeakerArray>;

constexpr double tolerance = 1e-9;

std::vector<char> modes(const Q4NCDSpeakerArray& a)
{
    std::vector<char> m;
    for (Cabinet* c : a.cabinets)
        m.push_back(c->getMode());
    return m;
}

// A new array must stand where the designer expects it: two numbered cabinets, the top one at its
// own 6.17 degree row, its own configuration serving it, its bottom cabinet attenuated at once.
TEST_F(Q4NCDArrayVenue, InitGivesTwoCabinetsWithTheTopOnItsOwnRow)
{
    flown_test::expectFreshArray(*array,
                                 {"Q4NCDSpeakerArray", "Q4NCD flown", "Q4NCDCabinet", "Q4NCDArrayPatchConf", 2});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Q4NCDArrayVenue::indexes(*array), (std::vector<int>{22, 0}));
    EXPECT_EQ(array->cabinetAt(0)->getRealSplayAngle(), 6.17);
    flown_test::expectDefaultPlacement(*array);
    flown_test::expectDefaultRigging(*array);
    EXPECT_TRUE(array->getAutoAttenuation());
    EXPECT_EQ(modes(*array), (std::vector<char>{'u', 'l'}));
    EXPECT_NEAR(array->getTilt(), 0.0, 1e-9) << "no audience: nothing to aim at";
}

// The array's own configuration class must serve it both ways and carry the factory tuning for the
// array, or the first SPL a user calculates uses no filters.
TEST_F(Q4NCDArrayVenue, OwnConfigurationServesTheArrayWithItsFactoryTuning)
{
    Q4NCDArrayPatchConf* conf = array->q4ncdPatchConf();
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(array->patchConf, conf);
    EXPECT_EQ(conf->speakerGroup, array);
    EXPECT_EQ(std::count(conf->speakerGroups.begin(), conf->speakerGroups.end(), static_cast<SpeakerGroup*>(array)),
              1);
    EXPECT_GE(venue->patchConfs->getIndexOf(conf), 0);
    for (int n : {2, 4, 1, 3}) {
        SCOPED_TRACE(n);
        array->setCabinetsNo(n);
        EXPECT_GT(conf->getAmpsModsGrpsNo(), 0);
        bool isDefault = false, isModified = true, autoCurvature = false;
        std::string name;
        char type = '?', curvature = '?';
        int modNo = -1;
        conf->getConfiguration(isDefault, name, isModified, type, modNo, autoCurvature, curvature);
        EXPECT_TRUE(isDefault);
        EXPECT_EQ(modNo, 4) << "one tuning whatever the length";
        for (Cabinet* c : array->cabinets) {
            auto* cabinet = static_cast<SectionedCabinet*>(c);
            for (Section* s : {cabinet->lfSection, cabinet->mfSection, cabinet->hfSection})
                EXPECT_NE(s->patchElement, nullptr) << "cabinet " << c->getCabinetIndex() << " " << s->name;
        }
    }
}

struct CountCase {
    const char* name;
    int requested;
    int expected;
    bool reruns;
};

class Q4NCDCabinetCount : public Q4NCDArrayVenue, public ::testing::WithParamInterface<CountCase> {};

// Only 1 to 4 cabinets are accepted and an ignored request fires nothing; an accepted one (the
// current count too) puts the top cabinet on its row, renumbers, re-places and re-attenuates.
TEST_P(Q4NCDCabinetCount, CountOutsideOneToFourIsIgnored)
{
    const CountCase& c = GetParam();
    array->setManualDesign(true);
    array->cabinetAt(0)->splayAngleIndex = 3;
    array->cabinetAt(1)->setMode('n');
    Relay::reset();
    array->setCabinetsNo(c.requested);
    EXPECT_EQ(array->cabinetsSize(), c.expected);
    EXPECT_EQ(Relay::splayList > 0, c.reruns);
    EXPECT_EQ(array->cabinetAt(0)->getSplayAngleIndex(), c.reruns ? 22 : 3);
    for (int i = 0; i < array->cabinetsSize(); ++i)
        EXPECT_EQ(array->cabinetAt(i)->getCabinetIndex(), i);
    EXPECT_EQ(array->cabinets.back()->getMode(), c.reruns ? 'l' : 'n');
    EXPECT_EQ(array->frontVectors.size(), static_cast<std::size_t>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Counts, Q4NCDCabinetCount,
                         ::testing::Values(CountCase{"Five", 5, 2, false}, CountCase{"Zero", 0, 2, false},
                                           CountCase{"Negative", -1, 2, false}, CountCase{"Current", 2, 2, true},
                                           CountCase{"One", 1, 1, true}, CountCase{"Three", 3, 3, true},
                                           CountCase{"Four", 4, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AttenuationCase {
    const char* name;
    int cabinets;
    bool on;
    std::vector<char> modes;
};

class Q4NCDAttenuation : public Q4NCDArrayVenue, public ::testing::WithParamInterface<AttenuationCase> {};

// Only the bottom cabinet plays softer, and only with the flag on; a wrong mode cuts the wrong
// cabinet's HF and MF.
TEST_P(Q4NCDAttenuation, OnlyTheBottomCabinetIsCut)
{
    const AttenuationCase& a = GetParam();
    array->setCabinetsNo(a.cabinets);
    array->setAutoAttenuation(a.on);
    EXPECT_EQ(array->getAutoAttenuation(), a.on);
    EXPECT_EQ(modes(*array), a.modes);
    array->setCabinetsNo(a.cabinets);
    EXPECT_EQ(modes(*array), a.modes) << "setCabinetsNo re-applies the flag";
}

INSTANTIATE_TEST_SUITE_P(Flags, Q4NCDAttenuation,
                         ::testing::Values(AttenuationCase{"OneOn", 1, true, {'l'}},
                                           AttenuationCase{"FourOn", 4, true, {'u', 'u', 'u', 'l'}},
                                           AttenuationCase{"FourOff", 4, false, {'u', 'u', 'u', 'u'}},
                                           AttenuationCase{"OneOff", 1, false, {'u'}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    std::vector<int> idx;
    // Worked values: x, z and theta of each cabinet in the tilt frame.
    std::vector<std::vector<double>> expected;
};

class Q4NCDPlacement : public Q4NCDArrayVenue, public ::testing::WithParamInterface<PlacementCase> {};

// The cabinets must sit where the hinge, drop and depth vectors put them at the accumulated
// angles (the top cabinet's own included): an error moves every coverage and rigging result.
TEST_P(Q4NCDPlacement, CabinetsSitOnTheSplayedHingeLine)
{
    const PlacementCase& p = GetParam();
    setIndexes(*array, p.idx);
    ASSERT_EQ(array->cabinetsSize(), static_cast<int>(p.expected.size()));
    for (int i = 0; i < array->cabinetsSize(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<double>& e = p.expected[static_cast<std::size_t>(i)];
        Cabinet* c = array->cabinetAt(i);
        EXPECT_NEAR(c->getX(), e[0], tolerance);
        EXPECT_NEAR(c->getZ(), e[1], tolerance);
        EXPECT_NEAR(c->getTheta(), e[2], tolerance);
        EXPECT_NEAR(array->modAngle(i), e[2], 1e-12);
        EXPECT_NEAR(array->mcVect(i).real(), e[0], tolerance);
        EXPECT_NEAR(array->mcVect(i).imag(), e[1], tolerance);
    }
    // Cabinet 1 hangs one hinge-to-hinge vector below cabinet 0's hinge.
    if (array->cabinetsSize() >= 2) {
        const double d2r = std::numbers::pi / 180.0;
        const std::complex<double> hinge = std::polar(0.456, (-90.0 - 6.17) * d2r);
        EXPECT_NEAR(std::abs(array->frontVectors[0] - hinge), 0.0, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    IndexSets, Q4NCDPlacement,
    ::testing::Values(PlacementCase{"TopAndStraight",
                                    {22, 0},
                                    {{-0.269136679427, -0.177501712068, -6.17},
                                     {-0.344881072295, -0.581428531759, -16.17}}},
                      PlacementCase{"FourOpening",
                                    {22, 0, 5, 21},
                                    {{-0.269136679427, -0.177501712068, -6.17},
                                     {-0.344881072295, -0.581428531759, -16.17},
                                     {-0.492033476667, -0.955075383258, -28.17},
                                     {-0.710053038357, -1.245128071414, -48.17}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bottom height is the world z of (d2, 0, d3 - d1) of the bottom cabinet, to the millimetre.
TEST_F(Q4NCDArrayVenue, BottomIsTheBottomCabinetsLowerFrontCorner)
{
    setIndexes(*array, {22, 0, 5});
    array->setTilt(-3.0);
    Cabinet* last = array->cabinetAt(2);
    double x = 0.2485, y = 0.0, z = 0.2054 - 0.456;
    last->coordSystem.transPointToWorld(&x, &y, &z);
    EXPECT_NEAR(array->getBottomZ(), std::round(z * 1000.0) / 1000.0, 1e-12);
    EXPECT_LT(array->getBottomZ(), 12.0);
}

// A duplicate must be the mirror image 2 m further on with the source's design, attenuation and
// input level, and a name that tells it apart.
TEST_F(Q4NCDArrayVenue, DuplicateMirrorsTheSource)
{
    setIndexes(*array, {22, 3, 7, 21});
    array->setRotation(30.0);
    array->setTilt(-2.0);
    array->setX(3.0);
    array->setMaxHeight(15.0);
    array->setAutoAttenuation(false);
    array->ownPatchConf->setUserDefinedInputLevel(-4.0);
    array->ownPatchConf->setInputLevelChoice(1);
    Q4NCDSpeakerArray* copy = addArray();
    ASSERT_NE(copy, nullptr);
    array->makeDuplicate(copy, false, true, false);
    EXPECT_EQ(copy->getName(), "Q4NCD flown copy");
    EXPECT_NEAR(copy->getY(), array->getY() + 2.0, tolerance);
    EXPECT_NEAR(copy->getX(), 3.0, tolerance);
    EXPECT_NEAR(copy->getRotation(), -30.0, 1e-6);
    EXPECT_NEAR(copy->getTilt(), -2.0, 1e-6);
    EXPECT_EQ(copy->getMaxHeight(), 15.0);
    EXPECT_TRUE(copy->getManualDesign());
    EXPECT_FALSE(copy->getAutoAttenuation());
    EXPECT_EQ(modes(*copy), (std::vector<char>{'u', 'u', 'u', 'u'}));
    EXPECT_EQ(Q4NCDArrayVenue::indexes(*copy), Q4NCDArrayVenue::indexes(*array));
    EXPECT_EQ(copy->ownPatchConf->inputLevelChoice, 1);
    EXPECT_EQ(copy->ownPatchConf->getUserDefinedInputLevel(), -4.0);
    EXPECT_NE(copy->ownPatchConf, array->ownPatchConf);
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    EXPECT_TRUE(links.inputLinks.groups.empty());
    EXPECT_EQ(links.geometryLinks.groups.size(), 1u);
    EXPECT_TRUE(links.patchConfLinks.groups.empty());
}

class Q4NCDDuplicateLinks : public Q4NCDArrayVenue, public ::testing::WithParamInterface<LinkCase> {};

// A patch-configuration link is made only together with a geometry link.
TEST_P(Q4NCDDuplicateLinks, PatchLinkOnlyWithGeometryLink)
{
    const LinkCase& l = GetParam();
    Q4NCDSpeakerArray* copy = addArray();
    array->makeDuplicate(copy, l.input, l.geometry, l.patch);
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    EXPECT_EQ(links.inputLinks.groups.size(), l.inInput ? 1u : 0u);
    EXPECT_EQ(links.geometryLinks.groups.size(), l.inGeometry ? 1u : 0u);
    EXPECT_EQ(links.patchConfLinks.groups.size(), l.inPatch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Flags, Q4NCDDuplicateLinks, ::testing::ValuesIn(q4nc_array_test::duplicateLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another array class is not copied from: its fields mean other things.
TEST_F(Q4NCDArrayVenue, CopiesFromAnotherClassAreIgnored)
{
    auto* other = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
    ASSERT_NE(other, nullptr);
    other->setRotation(40.0);
    array->copyGeometryFrom(other);
    EXPECT_NEAR(array->getRotation(), 0.0, 1e-9);
    EXPECT_EQ(array->cabinetsSize(), 2);
}

class Q4NCDHardwareBox : public Q4NCDArrayVenue, public ::testing::WithParamInterface<HardwareCase> {};

// The boxes must take in the rigging hardware above the top cabinet (or nothing for codes without
// hardware), or the views clip the grid and lifting bar.
TEST_P(Q4NCDHardwareBox, BoxesTakeInTheRiggingHardware)
{
    const HardwareCase& h = GetParam();
    setIndexes(*array, {22, 0, 0});
    array->usingLiftingBar = h.bar;
    array->gridPosition = h.grid;
    array->liftingBarPosition = h.barPosition;
    double lo[3], hi[3];
    array->getLocalSpkBoundaries(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
    // What the cabinets alone give: every corner in the array's frame.
    double clo[3] = {0, 0, 0}, chi[3] = {0, 0, 0};
    for (Cabinet* c : array->cabinets) {
        double x[8], y[8], z[8];
        ASSERT_EQ(c->getCornersWorldCoord(x, y, z), 0);
        for (int k = 0; k < 8; ++k) {
            array->coordSystem.transPointFromWorld(&x[k], &y[k], &z[k]);
            const double p[3] = {x[k], y[k], z[k]};
            for (int d = 0; d < 3; ++d) {
                clo[d] = std::min(clo[d], p[d]);
                chi[d] = std::max(chi[d], p[d]);
            }
        }
    }
    if (!h.hasHardware) {
        for (int d = 0; d < 3; ++d) {
            EXPECT_NEAR(lo[d], clo[d], 1e-9);
            EXPECT_NEAR(hi[d], chi[d], 1e-9);
        }
        return;
    }
    EXPECT_NEAR(hi[0], std::max(h.xFront, chi[0]), 1e-9);
    EXPECT_NEAR(lo[0], std::min(h.xRear, clo[0]), 1e-9);
    EXPECT_NEAR(hi[2], h.zTop, 1e-9);
    EXPECT_NEAR(lo[1], std::min(-0.546, clo[1]), 1e-9);
    EXPECT_NEAR(hi[1], std::max(0.546, chi[1]), 1e-9);
}

// The shared rows and codes that name no hardware.
std::vector<HardwareCase> downFillHardwareCases()
{
    std::vector<HardwareCase> cases = q4nc_array_test::hardwareCases;
    cases.push_back({"UnknownGridPosition", false, 'm', 'r', false, 0, 0, 0});
    cases.push_back({"UnknownBarPosition", true, 'f', 'm', false, 0, 0, 0});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rigging, Q4NCDHardwareBox, ::testing::ValuesIn(downFillHardwareCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The world box is the local one moved to where the array stands (no rotation, no tilt).
TEST_F(Q4NCDArrayVenue, WorldBoxIsTheLocalBoxInPlace)
{
    setIndexes(*array, {22, 4, 9});
    array->setX(1.5);
    double lo[3], hi[3], wlo[3], whi[3];
    array->getLocalSpkBoundaries(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
    array->getSpkBoundaries(wlo[0], whi[0], wlo[1], whi[1], wlo[2], whi[2]);
    const double origin[3] = {array->getX(), array->getY(), array->getTopZ()};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(wlo[k], lo[k] + origin[k], 1e-9);
        EXPECT_NEAR(whi[k], hi[k] + origin[k], 1e-9);
    }
}

// Without cabinets the local box is the array's origin alone.
TEST_F(Q4NCDArrayVenue, EmptyArrayHasTheOriginAsBox)
{
    while (array->cabinetsSize() > 0)
        array->removeCabinet();
    double l[6] = {7, 7, 7, 7, 7, 7};
    array->getLocalSpkBoundaries(l[0], l[1], l[2], l[3], l[4], l[5]);
    for (double v : l)
        EXPECT_EQ(v, 0.0);
}

} // namespace
