// The ground stacks as their users build them: a new stack of every type, its counts, its cabinets
// stacked from the bottom, the sub height, duplicates and the shared configurations of the one-rack
// types.

#include "support/StackVenue.h"

#include <modelcore/FamilyCabinet.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PolarPattern.h>

#include <basetools/RecoverableException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using stack_test::StackRow;
using stack_test::StackTypeVenue;
using stack_test::StackVenue;

std::string cabinetClass(Cabinet* c) { return c->getClassType(); }

// A new stack is what every later operation starts from: a wrong count, mode, place or default
// shows as a wrong design, a wrong safety or a wrong project file.
TEST_P(StackTypeVenue, NewStackHasItsTypesCabinetsPlaceAndDefaults)
{
    const StackRow& r = GetParam();
    const bool mixed = std::string(r.downCabinet).size() > 0;
    EXPECT_EQ(s->getClassType(), r.className);
    EXPECT_EQ(s->getName(), r.caption);
    ASSERT_NE(s->patchConf, nullptr);
    EXPECT_EQ(s->patchConf->getClassType(), r.patchConfClass);
    EXPECT_EQ(s->patchConf, s->stackPatchConf);
    const int n = r.initialMain + (mixed ? 1 : 0);
    ASSERT_EQ(s->cabinetsSize(), n);
    EXPECT_EQ(s->mainRunCabinets(), r.initialMain);
    EXPECT_EQ(s->downRunCabinets(), mixed ? 1 : 0);
    EXPECT_EQ(s->sectionedCabinets.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Cabinet* c = s->cabinetAt(i);
        EXPECT_EQ(cabinetClass(c), mixed && i == n - 1 ? r.downCabinet : r.mainCabinet) << i;
        EXPECT_EQ(c->getPlacementMode(), i == n - 1 ? Cabinet::STACKGRID : Cabinet::STACKED) << i;
        EXPECT_EQ(c->getCabinetIndex(), i);
        EXPECT_EQ(static_cast<Cabinet*>(s->sectionedCabinets[static_cast<std::size_t>(i)]), c);
    }
    EXPECT_EQ(s->getSelectedCabinetIndex(), 1);
    EXPECT_DOUBLE_EQ(s->getX(), 0.0);
    EXPECT_DOUBLE_EQ(s->getY(), 2.0);
    EXPECT_DOUBLE_EQ(s->getZ(), r.initialZ);
    EXPECT_NEAR(s->getTilt(), 0.0, 1e-9);
    EXPECT_EQ(s->getSubHeight(), 0.0);
    EXPECT_EQ(s->getHorizontalForce(), 100);
    EXPECT_EQ(s->getGridType(), 'n');
    EXPECT_EQ(s->getGridPosition(), 'f');
    EXPECT_FALSE(s->getUsingLiftingBar());
    EXPECT_EQ(s->getLiftingBarPosition(), 'r');
    EXPECT_EQ(s->getLiftingBarPickPointsNo(), 1);
    EXPECT_EQ(s->getNearestHole(), 0);
    EXPECT_EQ(s->getManualDesign(), r.manualDesign);
    EXPECT_EQ(s->getCovStart(), r.covStart);
    EXPECT_EQ(s->getCovStop(), r.covStop);
    EXPECT_EQ(s->getMaxHeight(), 20.0);
    EXPECT_EQ(s->getMinHeight(), 2.0);
    EXPECT_EQ(s->getCabFrontLinksVal(), 10000.0f);
    EXPECT_EQ(s->getCabFrontLinksSF(), 0.0f);
    EXPECT_EQ(s->getCabRearLinksVal(), 10000.0f);
    EXPECT_EQ(s->getActualAngle(), 0.0);
    if (mixed) {
        if (r.row->resetsTopCabinetRow) {
            EXPECT_EQ(s->cabinetAt(0)->getSplayAngleIndex(), 0);
        }
        EXPECT_TRUE(s->getAutoAttenuation());
        EXPECT_EQ(s->cabinetAt(n - 1)->getMode(), 'u');
        if (auto* q4nmd = dynamic_cast<Q4NMDMixedStack*>(s)) {
            EXPECT_EQ(q4nmd->getCabinetsNo(), 5);
        }
        EXPECT_EQ(static_cast<SpeakerGroup&>(*s).getCabinetsNo(), 6);
    }
    // A stack never re-seats its bottom: asking it to leaves it where it stands.
    s->setBottomZ(7.0);
    s->resetBottomZ();
    EXPECT_DOUBLE_EQ(s->getZ(), r.initialZ);
}

// One row per count request: the count asked of the main run and the main run it leaves.
struct CountCase {
    const char* name;
    const char* className;
    int asked;
    int main;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class StackCounts : public StackVenue, public ::testing::WithParamInterface<CountCase> {};

// A count outside a type's range must change nothing (or be brought into it, the Q4NMD stack), and
// every count leaves the bottom cabinet, and only it, on the grid; a wrong mode reads the wrong
// splay table.
TEST_P(StackCounts, CountsStayInTheTypesRange)
{
    const CountCase& c = GetParam();
    GroundStack* s = add(c.className);
    ASSERT_NE(s, nullptr);
    s->setCabinetsNo(c.asked);
    EXPECT_EQ(s->mainRunCabinets(), c.main);
    const int n = s->cabinetsSize();
    EXPECT_EQ(n, c.main + s->downRunCabinets());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(s->cabinetAt(i)->getPlacementMode(), i == n - 1 ? Cabinet::STACKGRID : Cabinet::STACKED) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Types, StackCounts,
    ::testing::Values(CountCase{"Q4NSeven", "Q4NStack", 7, 6}, CountCase{"Q4NZero", "Q4NStack", 0, 6},
                      CountCase{"Q4NOne", "Q4NStack", 1, 1}, CountCase{"Q4NMSeven", "Q4NMStack", 7, 6},
                      CountCase{"Q4NMThree", "Q4NMStack", 3, 3}, CountCase{"Q4NCZero", "Q4NCStack", 0, 6},
                      CountCase{"Q4NCFour", "Q4NCStack", 4, 4}, CountCase{"Q4NMDFive", "Q4NMDStack", 5, 3},
                      CountCase{"Q4NMDZero", "Q4NMDStack", 0, 1}, CountCase{"Q4NMDThree", "Q4NMDStack", 3, 3},
                      CountCase{"MixedSix", "Q4NMDMixedStack", 6, 5}, CountCase{"MixedZero", "Q4NMDMixedStack", 0, 5},
                      CountCase{"MixedOne", "Q4NMDMixedStack", 1, 1},
                      CountCase{"Q4NCDMixedSix", "Q4NCDMixedStack", 6, 5},
                      CountCase{"Q4NCDMixedZero", "Q4NCDMixedStack", 0, 5},
                      CountCase{"Q4NCDMixedThree", "Q4NCDMixedStack", 3, 3},
                      CountCase{"Q4NCDFour", "Q4NCDStack", 4, 2}, CountCase{"Q4NCDZero", "Q4NCDStack", 0, 2},
                      CountCase{"Q4NCDThree", "Q4NCDStack", 3, 3}, CountCase{"Q4NBSeven", "Q4NBStack", 7, 6},
                      CountCase{"Q4NBZero", "Q4NBStack", 0, 6}, CountCase{"Q4NBTwo", "Q4NBStack", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The mixed stack's down cabinet is its bottom: no count of either run may take it away or add a
// second one.
TEST_F(StackVenue, MixedStackKeepsItsOneDownCabinet)
{
    GroundStack* s = add("Q4NMDMixedStack");
    ASSERT_NE(s, nullptr);
    for (int down : {0, 2, -1})
        s->setDownCabinetsNo(down);
    EXPECT_EQ(s->downRunCabinets(), 1);
    s->setCabinetsNo(1);
    ASSERT_EQ(s->cabinetsSize(), 2);
    s->removeCabinet();
    EXPECT_EQ(s->mainRunCabinets(), 0);
    ASSERT_EQ(s->cabinetsSize(), 1);
    EXPECT_EQ(cabinetClass(s->cabinetAt(0)), "Q4NMDCabinet");
    s->removeCabinet();
    EXPECT_EQ(s->cabinetsSize(), 1);
    s->addCabinet();
    EXPECT_EQ(cabinetClass(s->cabinetAt(0)), "Q4NMCabinet");
    EXPECT_EQ(cabinetClass(s->cabinetAt(1)), "Q4NMDCabinet");
}

// Setting the down run's one count again places the cabinets at once in the Q4NM/Q4NMD stack; the
// Q4NC/Q4NCD stack leaves them where they stand until the next placing. Guards either type taking
// the other's order (the Q4NC/Q4NCD stack's count never changes its cabinets, so nothing is to place).
TEST_F(StackVenue, DownRunCountPlacesTheCabinetsOnlyInTheQ4NMTypes)
{
    struct Row {
        const char* className;
        bool places;
    };
    for (const Row& r : {Row{"Q4NMDMixedStack", true}, Row{"Q4NCDMixedStack", false}}) {
        SCOPED_TRACE(r.className);
        GroundStack* s = add(r.className);
        ASSERT_NE(s, nullptr);
        s->setManualDesign(true);
        Cabinet* top = s->cabinetAt(0);
        Cabinet* bottom = s->cabinetAt(s->cabinetsSize() - 1);
        const double x = top->getX(), z = top->getZ();
        // Another grid row, given without placing: every cabinet above the bottom one would move.
        bottom->splayAngleIndex = bottom->splayAngleIndex == 2 ? 5 : 2;
        s->setDownCabinetsNo(1);
        const double afterX = top->getX(), afterZ = top->getZ();
        s->positionCabinets();
        ASSERT_GT(std::abs(top->getX() - x) + std::abs(top->getZ() - z), 1e-3) << "the new row moves the top";
        if (r.places) {
            EXPECT_DOUBLE_EQ(afterX, top->getX());
            EXPECT_DOUBLE_EQ(afterZ, top->getZ());
        } else {
            EXPECT_DOUBLE_EQ(afterX, x);
            EXPECT_DOUBLE_EQ(afterZ, z);
        }
    }
}

// Removing the selected bottom cabinet must leave a selection on a cabinet that still exists.
TEST_F(StackVenue, RemovingTheSelectedBottomCabinetSelectsTheOneAbove)
{
    GroundStack* s = add("Q4NStack");
    ASSERT_NE(s, nullptr);
    s->setCabinetsNo(2);
    s->selectCabinet(1);
    s->removeCabinet();
    ASSERT_EQ(s->cabinetsSize(), 1);
    EXPECT_EQ(s->getSelectedCabinetIndex(), 0);
    s->removeCabinet();
    s->removeCabinet();
    EXPECT_EQ(s->cabinetsSize(), 0);
    EXPECT_EQ(s->selectedCabinet(), nullptr);
}

// A point of a cabinet's own frame in the stack's tilt frame.
void inTiltFrame(GroundStack& s, Cabinet* c, double x, double z, double& ox, double& oz)
{
    double y = 0.0;
    c->coordSystem.transPointToWorld(&x, &y, &z);
    s.tiltFrame->coordSystem.transPointFromWorld(&x, &y, &z);
    ox = x;
    oz = z;
}

// A level Q4N stack stands its bottom reference point on the grid at (0, 0.125), every cabinet
// 0.3521 behind it; another placement would aim and judge the stack from a wrong point.
TEST_F(StackVenue, LevelQ4NStackStandsOnItsGrid)
{
    GroundStack* s = add("Q4NStack");
    ASSERT_NE(s, nullptr);
    // Row 0 of the stacked table, and the grid row whose angle is 0.
    Cabinet* bottom = s->cabinetAt(5);
    int level = -1;
    for (int k = 0; k < 12 && level < 0; ++k)
        if (bottom->getSplayAngleVal(k) == 0.0)
            level = k;
    ASSERT_GE(level, 0);
    std::vector<int> idx(6, 0);
    idx[5] = level;
    StackVenue::setIndexes(*s, idx);
    ASSERT_EQ(s->cabinetAt(0)->getRealSplayAngle(), 0.0);
    for (Cabinet* c : s->cabinets)
        EXPECT_NEAR(c->getX(), -0.3521, 1e-12);
    double x = 0.0, z = 0.0;
    inTiltFrame(*s, bottom, bottom->refDepth, bottom->refDrop - bottom->frontStep, x, z);
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(z, 0.125, 1e-9);
    // The Q4N cabinets are 0.4951 high: each stands on the one below it.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(s->cabinetAt(i)->getZ() - s->cabinetAt(i + 1)->getZ(), 0.4951, 1e-9) << i;
}

// One row per stacking type: where the bottom cabinet's bottom front corner stands on the grid,
// whatever its aim; and whether each cabinet's bottom front corner is the top front corner of the
// one below it (the types whose stacking offset is the cabinet's own front step less its drop).
struct StandRow {
    const char* className;
    double x, z;
    bool columnCloses;
};

void PrintTo(const StandRow& r, std::ostream* os) { *os << r.className; }

class StackStanding : public StackVenue, public ::testing::WithParamInterface<StandRow> {};

// A column that does not close leaves gaps or overlaps between the cabinets the views and the
// acoustic calculation both see; a grid point that moves with the aim lifts or sinks the stack.
TEST_P(StackStanding, ColumnStandsOnTheGridPoint)
{
    const StandRow& r = GetParam();
    GroundStack* s = add(r.className);
    ASSERT_NE(s, nullptr);
    const int n = s->cabinetsSize();
    for (int aim : {0, 3, 7}) {
        std::vector<int> idx(static_cast<std::size_t>(n), 2);
        idx.back() = aim;
        StackVenue::setIndexes(*s, idx);
        Cabinet* bottom = s->cabinetAt(n - 1);
        double x = 0.0, z = 0.0;
        inTiltFrame(*s, bottom, bottom->refDepth, bottom->refDrop - bottom->frontStep, x, z);
        EXPECT_NEAR(x, r.x, 1e-9) << aim;
        EXPECT_NEAR(z, r.z, 1e-9) << aim;
        if (!r.columnCloses)
            continue;
        for (int i = 0; i + 1 < n; ++i) {
            Cabinet* c = s->cabinetAt(i);
            Cabinet* below = s->cabinetAt(i + 1);
            double bx = 0.0, bz = 0.0, tx = 0.0, tz = 0.0;
            inTiltFrame(*s, c, c->refDepth, c->refDrop - c->frontStep, bx, bz);
            inTiltFrame(*s, below, below->refDepth, below->refDrop, tx, tz);
            EXPECT_NEAR(bx, tx, 1e-9) << aim << " " << i;
            EXPECT_NEAR(bz, tz, 1e-9) << aim << " " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, StackStanding,
                         ::testing::Values(StandRow{"Q4NStack", 0.0, 0.125, true},
                                           StandRow{"Q4NMStack", 0.0, 0.076, true},
                                           StandRow{"Q4NMDStack", -0.01, 0.075, true},
                                           StandRow{"Q4NMDMixedStack", -0.01, 0.065, false},
                                           StandRow{"Q4NCDMixedStack", -0.01, 0.15, false},
                                           StandRow{"Q4NCDStack", -0.01, 0.15, true},
                                           StandRow{"Q4NBStack", 0.0, 0.125, true}),
                         [](const auto& info) { return std::string(info.param.className); });

// The sub height raises the group above the base level the user gives; a lift applied twice (or
// lost) puts the stack at another height than the user set.
TEST_P(StackTypeVenue, SubHeightRaisesTheStackAboveItsBase)
{
    const double z0 = GetParam().initialZ;
    s->setSubHeight(0.5);
    EXPECT_DOUBLE_EQ(s->getZ(), z0 + 0.5);
    s->setSubHeight(0.2);
    EXPECT_DOUBLE_EQ(s->getZ(), z0 + 0.2);
    s->setSubHeight(0.0);
    EXPECT_DOUBLE_EQ(s->getZ(), z0);
    s->setSubHeight(0.5);
    s->setZ(3.0);
    EXPECT_DOUBLE_EQ(s->getZ(), 3.5);
    // Moving the venue's stacks moves the base; the sub height stays under the stack.
    s->offsetBy(1.0, -1.0, 1.0);
    EXPECT_DOUBLE_EQ(s->getZ(), 4.5);
    EXPECT_DOUBLE_EQ(s->getX(), 1.0);
    EXPECT_EQ(s->getSubHeight(), 0.5);
}

// A sub height, or a height with it, beyond what the project file's reader takes (100 km) is refused
// and the stack stays: it used to be stored and saved as a "ZCoord" no project could be opened with.
TEST_P(StackTypeVenue, HeightsNoProjectFileHoldsAreRefused)
{
    s->setSubHeight(0.5);
    s->setZ(2.0);
    const double z = s->getZ();
    EXPECT_THROW(s->setSubHeight(99999.0), UserInputE);
    EXPECT_THROW(s->setSubHeight(1e300), UserInputE);
    EXPECT_THROW(s->setSubHeight(-100000.5), UserInputE);
    EXPECT_THROW(s->setSubHeight(std::nan("")), UserInputE);
    EXPECT_THROW(s->setZ(99999.7), UserInputE);
    EXPECT_EQ(s->getSubHeight(), 0.5);
    EXPECT_DOUBLE_EQ(s->getZ(), z);
    // Up to the limit is taken, and the stack comes back down from there.
    s->setSubHeight(99998.0);
    EXPECT_DOUBLE_EQ(s->getZ(), 100000.0);
    s->setSubHeight(0.0);
    EXPECT_DOUBLE_EQ(s->getZ(), 2.0);
}

// A duplicate is the mirror image of its source at the same height, 2 m further along y, in
// manual design with the same rows; a copied height that re-adds the sub height lifts the copy.
TEST_P(StackTypeVenue, DuplicateMirrorsItsSource)
{
    s->setManualDesign(true);
    s->setCabinetsNo(s->stackType().maxCabinetsNo - 1 > 0 ? s->stackType().maxCabinetsNo - 1 : 1);
    std::vector<int> idx = stack_test::indexes(*s);
    idx.front() = 3;
    StackVenue::setIndexes(*s, idx);
    s->setRotation(20.0);
    s->setSubHeight(0.5);
    s->setX(4.0);
    auto* copy = dynamic_cast<GroundStack*>(venue->speakers->create(s->getClassType()));
    ASSERT_NE(copy, nullptr);
    venue->speakers->attach(copy);
    s->makeDuplicate(copy, true, false, true);
    EXPECT_EQ(copy->getName(), s->getName() + " copy");
    EXPECT_DOUBLE_EQ(copy->getY(), s->getY() + 2.0);
    EXPECT_DOUBLE_EQ(copy->getX(), 4.0);
    EXPECT_NEAR(copy->getRotation(), -20.0, 1e-9);
    EXPECT_DOUBLE_EQ(copy->getZ(), s->getZ());
    EXPECT_EQ(copy->getSubHeight(), 0.5);
    EXPECT_TRUE(copy->getManualDesign());
    EXPECT_EQ(copy->mainRunCabinets(), s->mainRunCabinets());
    EXPECT_EQ(stack_test::indexes(*copy), stack_test::indexes(*s));
    // A configuration link only comes with a geometry link.
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    EXPECT_NE(links.inputLinks.findGroup(copy), nullptr);
    EXPECT_EQ(links.geometryLinks.findGroup(copy), nullptr);
    EXPECT_EQ(links.patchConfLinks.findGroup(copy), nullptr);
}

// Where the stack's polar pattern stands, in the tilt frame: the mean place and angle of its cabinets.
struct PatternPlace {
    double x, z, theta;
};

PatternPlace cabinetsMean(SpeakerGroup& g)
{
    PatternPlace m{0.0, 0.0, 0.0};
    for (Cabinet* c : g.cabinets) {
        m.x += c->getX();
        m.z += c->getZ();
        m.theta += c->getTheta();
    }
    const double n = static_cast<double>(g.cabinets.size());
    return {m.x / n, m.z / n, m.theta / n};
}

PatternPlace patternPlace(SpeakerArray& g)
{
    const vertex* c = g.polarPattern->coordSystem.center;
    double x = c->x, y = c->y, z = c->z;
    g.tiltFrame->coordSystem.transPointFromWorld(&x, &y, &z);
    return {x, z, g.polarPattern->getTheta()};
}

// While it holds no results the polar pattern measures the stack from the mean place and angle of its
// cabinets, after init and after every new aim, count or height; a pattern left where the stack stood
// measures cabinets that are no longer there.
TEST_P(StackTypeVenue, PolarPatternFollowsTheCabinetsMean)
{
    ASSERT_NE(s->polarPattern, nullptr);
    ASSERT_FALSE(s->polarPattern->hasData());
    auto expectCentred = [&](const char* when) {
        const PatternPlace want = cabinetsMean(*s);
        const PatternPlace got = patternPlace(*s);
        EXPECT_NEAR(got.x, want.x, 1e-9) << when;
        EXPECT_NEAR(got.z, want.z, 1e-9) << when;
        EXPECT_NEAR(got.theta, want.theta, 1e-9) << when;
    };
    expectCentred("new");
    const PatternPlace before = patternPlace(*s);
    std::vector<int> idx = stack_test::indexes(*s);
    idx.back() = idx.back() == 3 ? 5 : 3;
    if (idx.size() > 2)
        idx[idx.size() - 2] = 2;
    StackVenue::setIndexes(*s, idx);
    expectCentred("re-aimed");
    EXPECT_GT(std::abs(patternPlace(*s).theta - before.theta), 0.1) << "the new aim turns the pattern";
    s->setCabinetsNo(1);
    expectCentred("one main cabinet");
    s->setSubHeight(0.5);
    expectCentred("raised");
}

// Every placement ends in one refresh of what depends on the geometry (the safety for the new column,
// the rigging views, the group list): the Q4N stack after each cabinet, the others once after all of
// them; a placement without it leaves the safety and the rigging views of the column before.
TEST_P(StackTypeVenue, PlacementRefreshesTheSafetyAndTheRiggingViews)
{
    const bool each = !GetParam().row->stacking.placesOnce;
    const int refreshes = each ? s->cabinetsSize() : 1;
    s->arrayMass = 0.0f;
    venue_test::Relay::reset();
    s->positionCabinets();
    EXPECT_EQ(venue_test::Relay::listSel, refreshes);
    EXPECT_GE(venue_test::Relay::riggingFrame, refreshes);
    EXPECT_GE(venue_test::Relay::riggingDrawing, refreshes);
    EXPECT_GT(s->getStackMass(), 0.0f) << "the safety ran again";
    EXPECT_GE(venue_test::Relay::needUpdate, refreshes + 1);
}

// A rigging code changes the drawing of the stack and its grid: every setter refreshes the frame and
// the drawing of the rigging views, whatever code it is given, the unchanged one too.
TEST_P(StackTypeVenue, RiggingSettersRefreshBothRiggingViews)
{
    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"grid type", [&] { s->setGridType(GetParam().row->gridTypes[0]); }},
        {"grid position", [&] { s->setGridPosition('r'); }},
        {"lifting bar", [&] { s->setUsingLiftingBar(true); }},
        {"lifting-bar position", [&] { s->setLiftingBarPosition('f'); }},
    };
    for (const auto& [what, set] : setters) {
        venue_test::Relay::reset();
        set();
        EXPECT_GE(venue_test::Relay::riggingFrame, 1) << what;
        EXPECT_GE(venue_test::Relay::riggingDrawing, 1) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, StackTypeVenue, ::testing::ValuesIn(stack_test::stackRows()), stack_test::rowName);

// The one-rack stacks share a configuration between a first and a second stack; the one left
// after a deletion must be the configuration's only, first stack, and the last one takes it away,
// or the configuration points at a deleted stack.
TEST_F(StackVenue, SharedConfigurationPassesToTheStackThatStays)
{
    for (const char* cls : {"Q4NMStack", "Q4NMDStack", "Q4NMDMixedStack"}) {
        GroundStack* first = add(cls);
        ASSERT_NE(first, nullptr) << cls;
        GroundStack* second = first->addPartner();
        ASSERT_NE(second, nullptr) << cls;
        EXPECT_EQ(first->addPartner(), nullptr) << cls;
        EXPECT_EQ(second->addPartner(), nullptr) << cls;
        EXPECT_EQ(first->pairRole(), GroundStack::PairRole::first);
        EXPECT_EQ(second->pairRole(), GroundStack::PairRole::second);
        EXPECT_EQ(first->partner(), second);
        EXPECT_EQ(second->stackPatchConf, first->stackPatchConf);
        ArrayPatchConf* conf = first->stackPatchConf;
        removeGroup(first);
        EXPECT_EQ(venue->patchConfs->getIndexOf(conf), 0) << cls;
        EXPECT_EQ(conf->speakerGroup, second);
        EXPECT_EQ(dynamic_cast<OneRackPatchConf*>(conf)->secondSpeakerGroup, nullptr);
        EXPECT_EQ(second->pairRole(), GroundStack::PairRole::first);
        removeGroup(second);
        EXPECT_EQ(venue->patchConfs->size(), 0) << cls;
    }
    // The other types have no second stack.
    GroundStack* q4n = add("Q4NStack");
    ASSERT_NE(q4n, nullptr);
    EXPECT_EQ(q4n->addPartner(), nullptr);
}

// The Q4NC stack selected as such makes its own configuration the venue's selected one, as the
// flown arrays on the same grid do, without the group's patch-view refreshes; the views would show
// another stack's configuration otherwise.
TEST_F(StackVenue, SelectedQ4NCStackSelectsItsConfiguration)
{
    auto* first = dynamic_cast<Q4NCStack*>(add("Q4NCStack"));
    auto* second = dynamic_cast<Q4NCStack*>(add("Q4NCStack"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(venue->patchConfs->selected, second->stackPatchConf);
    static int patchViewRefreshes;
    patchViewRefreshes = 0;
    const auto keptSel = callBacks->patchConfCallBacks.updatePatchConfSelSlot1;
    const auto keptCanvas = callBacks->patchDiagramCallBacks.cnavasRefreshSlot;
    callBacks->patchConfCallBacks.updatePatchConfSelSlot1 = [] { ++patchViewRefreshes; };
    callBacks->patchDiagramCallBacks.cnavasRefreshSlot = [] { ++patchViewRefreshes; };
    venue->speakers->setHighlighting(true);
    first->selectThis();
    EXPECT_EQ(venue->patchConfs->selected, first->stackPatchConf);
    EXPECT_EQ(patchViewRefreshes, 0);
    // Through the group, the group's selection refreshes the patch views.
    static_cast<SpeakerGroup*>(second)->selectThis();
    EXPECT_EQ(venue->patchConfs->selected, second->stackPatchConf);
    EXPECT_EQ(patchViewRefreshes, 2);
    second->unselectThis();
    first->selectThis();
    first->unselectThis();
    EXPECT_EQ(venue->patchConfs->selected, first->stackPatchConf) << "unselecting keeps the configuration";
    venue->speakers->setHighlighting(false);
    callBacks->patchConfCallBacks.updatePatchConfSelSlot1 = keptSel;
    callBacks->patchDiagramCallBacks.cnavasRefreshSlot = keptCanvas;
}

} // namespace

// Stacks whose cabinets have no icons (the settings store is not the shipped data's), so that the
// boxes hold the stack's origin and its grid only.
class StackGridBoxes : public StackVenue {
public:
    void SetUp() override
    {
        StackVenue::SetUp();
        if (HasFatalFailure())
            return;
        shipped.restore();
    }

    // The top of the local box above the grid's own origin.
    static double localGridHeight(GroundStack& s)
    {
        double b[6];
        s.getLocalSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
        double x = 0.0, y = 0.0, z = 0.0;
        s.tiltFrame->coordSystem.transPointToWorld(&x, &y, &z);
        s.coordSystem.transPointFromWorld(&x, &y, &z);
        return b[5] - z;
    }
};

// The views size the stack's drawing by the local box: the Q4NM/Q4NMD stack's own grid stands
// 0.1645 m high with its lifting bar at either pick point, as every bar row of that grid does (the
// Q4NMD stack's grid the same), and 0.0835 m without the bar.
TEST_F(StackGridBoxes, MixedStackOwnGridHeightWithAndWithoutTheBar)
{
    struct Case {
        char position;
        bool bar;
        char barPosition;
        double height;
    };
    for (const char* cls : {"Q4NMDMixedStack", "Q4NMDStack"}) {
        for (const Case& c : {Case{'f', false, 'r', 0.0835}, Case{'r', false, 'r', 0.0835},
                              Case{'f', true, 'r', 0.1645}, Case{'r', true, 'r', 0.1645},
                              Case{'r', true, 'f', 0.1645}}) {
            emptyVenue();
            GroundStack* s = add(cls);
            ASSERT_NE(s, nullptr) << cls;
            s->setManualDesign(true);
            s->setTilt(0.0);
            s->setRotation(0.0);
            s->setGridType('n');
            s->setGridPosition(c.position);
            s->setLiftingBarPosition(c.barPosition);
            s->setUsingLiftingBar(c.bar);
            EXPECT_NEAR(localGridHeight(*s), c.height, 1e-9)
                << cls << " at " << c.position << (c.bar ? " with the bar at " : " without the bar ") << c.barPosition;
        }
    }
}
