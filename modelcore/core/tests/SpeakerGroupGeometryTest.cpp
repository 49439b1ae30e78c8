// The speaker-group base: moving, rotating and tilting a group, its coverage points on the
// audience and their lines, the splay sums and the search for a requested bottom height.

#include "support/SpeakerGroupFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <orbscene/AdvancedVektor.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using group_test::Fired;
using group_test::GroupScene;
using group_test::TestArray;
using group_test::pi;

constexpr double eps = 1e-9;

// Rows of the case tables print as their names.
template <class Row>
    requires requires(const Row& r) { r.name; }
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// Position ----------------------------------------------------------------------------------

struct MoveCase {
    const char* name;
    void (*apply)(SpeakerGroup&);
    double x, y, z;
};

class GroupMoves : public GroupScene, public ::testing::WithParamInterface<MoveCase> {};

// Each setter moves only its own coordinate and leaves the design and rigging views up to date;
// a setter that skipped geometryChanged or the automatic design would leave stale rays and angles.
TEST_P(GroupMoves, SetterMovesOneCoordinateAndRedesigns)
{
    const MoveCase& c = GetParam();
    array->moveto(1.0, 2.0, 3.0);
    array->autocalcCalls = array->safetyCalls = 0;
    c.apply(*array);
    EXPECT_NEAR(array->getX(), c.x, eps);
    EXPECT_NEAR(array->getY(), c.y, eps);
    EXPECT_NEAR(array->getTopZ(), c.z, eps);
    EXPECT_DOUBLE_EQ(array->getZ(), array->getTopZ());
    EXPECT_GE(array->safetyCalls, 1);
    EXPECT_GE(array->autocalcCalls, 1);
    EXPECT_GE(Fired::riggingDrawing, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, GroupMoves,
    ::testing::Values(MoveCase{"setX", [](SpeakerGroup& g) { g.setX(-4.5); }, -4.5, 2.0, 3.0},
                      MoveCase{"setY", [](SpeakerGroup& g) { g.setY(7.25); }, 1.0, 7.25, 3.0},
                      MoveCase{"setZ", [](SpeakerGroup& g) { g.setZ(12.0); }, 1.0, 2.0, 12.0},
                      MoveCase{"setTopZ", [](SpeakerGroup& g) { g.setTopZ(-1.0); }, 1.0, 2.0, -1.0},
                      MoveCase{"offsetBy", [](SpeakerGroup& g) { g.offsetBy(0.5, -1.0, 2.0); }, 1.5, 1.0, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The achieved bottom follows a new top height; without it the heights the views show would lag.
TEST_F(GroupScene, SetTopZRecordsTheAchievedBottom)
{
    array->length = 2.5;
    array->setTopZ(10.0);
    EXPECT_DOUBLE_EQ(array->bottomZ, 7.5);
}

// The design heights follow the venue's origin; a group would otherwise be redesigned at the old
// heights after the origin moved.
TEST_F(GroupScene, VenueOriginShiftMovesTheDesignHeights)
{
    array->setMaxHeight(20.0);
    array->setMinHeight(3.0);
    Fired::reset();
    array->venueOriginHasChanged(1.0, 2.0, -0.5);
    EXPECT_DOUBLE_EQ(array->getMaxHeight(), 19.5);
    EXPECT_DOUBLE_EQ(array->getMinHeight(), 2.5);
    EXPECT_EQ(Fired::listSel, 1);
}

// Rotation ----------------------------------------------------------------------------------

class GroupRotation : public GroupScene, public ::testing::WithParamInterface<double> {};

// The rotation reads back as set, with its sign, and turns the group's aiming axis about the
// vertical; a wrong sign rule would mirror every array read from a file.
TEST_P(GroupRotation, ReadsBackAndTurnsTheAimingAxis)
{
    const double deg = GetParam();
    array->setRotation(25.0);
    array->setRotation(deg);
    EXPECT_NEAR(array->getRotation(), deg, 1e-6);
    const vertex x = axis(array->coordSystem.xAxis);
    EXPECT_NEAR(x.x, std::cos(deg * pi / 180.0), eps);
    EXPECT_NEAR(x.y, std::sin(deg * pi / 180.0), eps);
    EXPECT_NEAR(x.z, 0.0, eps);
}

INSTANTIATE_TEST_SUITE_P(Angles, GroupRotation, ::testing::Values(0.0, 30.0, -45.0, 90.0, 179.0, -120.0),
                         [](const auto& info) {
                             return "deg" + std::to_string(static_cast<int>(std::lround(info.param + 1000.0)));
                         });

// Tilt --------------------------------------------------------------------------------------

class GroupTilt : public GroupScene, public ::testing::WithParamInterface<double> {};

// A positive tilt raises the aiming axis of the tilt frame, reads back as set, and leaves the
// vertical SPL planes vertical; the planes tilting along would show SPL on a slanted plane.
TEST_P(GroupTilt, RaisesTheTiltFrameAndKeepsTheSplPlanesVertical)
{
    const double deg = GetParam();
    array->setRotation(30.0);
    array->setTilt(-7.0);
    array->setTilt(deg);
    EXPECT_NEAR(array->getTilt(), deg, 1e-6);
    const vertex x = axis(array->tiltFrame->coordSystem.xAxis);
    EXPECT_NEAR(x.z, std::sin(deg * pi / 180.0), eps);
    for (Entity* plane : {static_cast<Entity*>(array->normalVerticalSplDist),
                          static_cast<Entity*>(array->animatedVerticalSplDist)}) {
        const vertex z = axis(plane->coordSystem.zAxis);
        EXPECT_NEAR(z.z, 1.0, eps);
    }
    EXPECT_NEAR(array->getRotation(), 30.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, GroupTilt, ::testing::Values(0.0, 10.0, -20.0, 45.0, -89.0),
                         [](const auto& info) {
                             return "deg" + std::to_string(static_cast<int>(std::lround(info.param + 1000.0)));
                         });

// Setting the same tilt again turns nothing: a relative turn computed from a stale angle would
// make the array creep on every refresh.
TEST_F(GroupScene, SameTiltTwiceRotatesNothing)
{
    array->setTilt(12.5);
    const vertex before = axis(array->tiltFrame->coordSystem.xAxis);
    Fired::reset();
    array->setTilt(12.5);
    const vertex after = axis(array->tiltFrame->coordSystem.xAxis);
    EXPECT_NEAR(after.x, before.x, 1e-12);
    EXPECT_NEAR(after.z, before.z, 1e-12);
    EXPECT_EQ(Fired::splayList, 1);
}

// Cabinets hang in the tilt frame: tilting the group turns them about the group's y axis.
TEST_F(GroupScene, TiltCarriesTheCabinets)
{
    array->addCabinets(2);
    array->positionCabinets();
    array->setTilt(-10.0);
    EXPECT_NEAR(array->cabinets[1]->getTheta(), 0.0, 1e-6);
    const vertex p = fromWorld(*array, array->cabinets[1]->coordSystem.center->x,
                               array->cabinets[1]->coordSystem.center->y, array->cabinets[1]->coordSystem.center->z);
    // (0, 0, -0.5) of the tilt frame, turned down by 10 degrees about y.
    EXPECT_NEAR(p.x, -0.5 * std::sin(10.0 * pi / 180.0), eps);
    EXPECT_NEAR(p.z, -0.5 * std::cos(10.0 * pi / 180.0), eps);
}

// Names -------------------------------------------------------------------------------------

// Renaming refreshes the group lists; a silent rename would leave the old name on screen.
TEST_F(GroupScene, SetNameRefreshesTheLists)
{
    array->setName("Left hang");
    EXPECT_EQ(array->getName(), "Left hang");
    EXPECT_EQ(Fired::list, 1);
    EXPECT_EQ(Fired::listSel, 1);
}

// Coverage ----------------------------------------------------------------------------------

// A coverage start above the floor finds the floor point and its area, and the start line is
// drawn from the ground to that point in red.
TEST_F(GroupScene, CoverageStartFindsTheFloorBelow)
{
    array->setManualDesign(true);
    array->moveto(0.0, 5.0, 12.0);
    array->setCovStart(10.0);
    EXPECT_TRUE(array->covStartValid);
    EXPECT_TRUE(array->getCovStartPointInPlane());
    EXPECT_EQ(array->getCovStartIntFace(), floorArea);
    EXPECT_NEAR(array->covStartX, 10.0, eps);
    EXPECT_NEAR(array->covStartY, 5.0, eps);
    EXPECT_NEAR(array->covStartZ, 0.0, eps);
    ASSERT_NE(array->covStartLine, nullptr);
    EXPECT_EQ(array->covStartLine->count, 2);
    EXPECT_EQ(array->covStartLine->color[0], 1.0);
    EXPECT_EQ(array->covStartLine->color[1], 0.0);
    EXPECT_EQ(array->covStartLine->color[2], 0.0);
    EXPECT_NEAR(array->covMarkerVertices[1]->x, 10.0, eps);
    EXPECT_NEAR(array->covMarkerVertices[1]->z, 0.0, eps);
}

struct ProbeCase {
    const char* name;
    double groupY;
    double distance;
    bool removeAreas;
    bool valid;
    bool inPlane;
    bool hasArea;
};

class CoverageProbes : public GroupScene, public ::testing::WithParamInterface<ProbeCase> {};

// The three probe outcomes: a face met inside, only its plane met (beside the area), or nothing
// (no audience at all). Only a face met inside names an area; a line is drawn for the first two.
TEST_P(CoverageProbes, ResultDecidesPointAreaAndLine)
{
    const ProbeCase& c = GetParam();
    array->setManualDesign(true);
    array->moveto(0.0, 5.0, 12.0);
    array->setCovStart(20.0);
    array->setCovStop(40.0);
    ASSERT_NE(array->covStartLine, nullptr);
    if (c.removeAreas)
        areas().clearAll();
    array->moveto(0.0, c.groupY, 12.0);
    array->setCovStart(c.distance);
    array->setCovStop(c.distance + 5.0);
    EXPECT_EQ(array->covStartValid, c.valid);
    EXPECT_EQ(array->covStopValid, c.valid);
    EXPECT_EQ(array->getCovStartPointInPlane(), c.inPlane);
    EXPECT_EQ(array->getCovStartIntFace() != nullptr, c.hasArea);
    EXPECT_EQ(array->getCovStopIntFace() != nullptr, c.hasArea);
    EXPECT_EQ(array->covStartLine != nullptr, c.valid);
    EXPECT_EQ(array->covStopLine != nullptr, c.valid);
    EXPECT_EQ(array->covMarkerBody->count, c.valid ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CoverageProbes,
                         ::testing::Values(ProbeCase{"FaceMet", 5.0, 10.0, false, true, true, true},
                                           ProbeCase{"PlaneOnly", 50.0, 10.0, false, true, false, false},
                                           ProbeCase{"NothingMet", 5.0, 10.0, true, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stop probe keeps what the aiming needs of the area it met: its approximate height and its
// ear-plane offset; a plane-only hit keeps them too but names no area.
TEST_F(GroupScene, CoverageStopKeepsTheHitAreasHeights)
{
    areas().clearAll();
    AudienceArea* rake = addArea(0.0, 1.0, 60.0, 6.0, 0x00ff00u, 1.2);
    array->setManualDesign(true);
    array->moveto(0.0, 5.0, 20.0);
    array->setCovStop(30.0);
    EXPECT_TRUE(array->covStopValid);
    EXPECT_EQ(array->getCovStopIntFace(), rake);
    EXPECT_NEAR(array->covStopAproxHeight, rake->getAproxHeight(), eps);
    EXPECT_NEAR(array->covStopEarHightPlaneOffset, 1.2, eps);
    // Half way up a 6 m rise over 60 m, lifted by the 1.2 m ear plane.
    EXPECT_NEAR(array->covStopZ, 1.0 + 3.0 + 1.2, 1e-6);

    array->moveto(0.0, 45.0, 20.0);
    array->setCovStop(30.0);
    EXPECT_TRUE(array->covStopValid);
    EXPECT_EQ(array->getCovStopIntFace(), nullptr);
    EXPECT_NEAR(array->covStopEarHightPlaneOffset, 1.2, eps);
}

// In automatic design every coverage change redesigns the array; by hand it does not.
TEST_F(GroupScene, CoverageChangeRedesignsOnlyInAutomaticDesign)
{
    array->setManualDesign(false);
    array->autocalcCalls = 0;
    array->setCovStart(8.0);
    EXPECT_EQ(array->autocalcCalls, 1);
    array->setManualDesign(true);
    array->autocalcCalls = 0;
    array->setCovStop(60.0);
    EXPECT_EQ(array->autocalcCalls, 0);
    EXPECT_EQ(array->getCovStop(), 60.0);
}

// Splay sums --------------------------------------------------------------------------------

struct ModAngleCase {
    const char* name;
    std::vector<int> indexes;
    int i;
    double expected;
};

class ModAngles : public GroupScene, public ::testing::WithParamInterface<ModAngleCase> {};

// modAngle is minus the sum of the real splay angles from the top cabinet down to cabinet i, the
// top cabinet's own angle included; an off-by-one would tilt every cabinet's face.
TEST_P(ModAngles, NegatedSumDownToTheCabinet)
{
    const ModAngleCase& c = GetParam();
    array->addCabinets(static_cast<int>(c.indexes.size()));
    for (std::size_t k = 0; k < c.indexes.size(); ++k)
        array->cabinets[k]->splayAngleIndex = c.indexes[k];
    EXPECT_DOUBLE_EQ(array->modAngle(c.i), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModAngles,
                         ::testing::Values(ModAngleCase{"AllFlat", {0, 0, 0, 0}, 3, 0.0},
                                           ModAngleCase{"TopCounts", {2, 0, 0}, 0, -2.0},
                                           ModAngleCase{"DownToSecond", {1, 3, 7}, 1, -4.0},
                                           ModAngleCase{"DownToLast", {1, 3, 7}, 2, -19.0},
                                           ModAngleCase{"BeyondTheLastSumsAll", {1, 3, 7}, 5, -19.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// setAllSplayAng applies every index, places the cabinets once and ignores indexes beyond the
// cabinets (which would otherwise be written past the list).
TEST_F(GroupScene, SetAllSplayAngAppliesAndPlacesOnce)
{
    array->addCabinets(3);
    array->positionCalls = 0;
    std::vector<int> idx = {1, 2, 4, 6, 6};
    array->setAllSplayAng(idx);
    EXPECT_EQ(array->cabinets[0]->getSplayAngleIndex(), 1);
    EXPECT_EQ(array->cabinets[1]->getSplayAngleIndex(), 2);
    EXPECT_EQ(array->cabinets[2]->getSplayAngleIndex(), 4);
    EXPECT_EQ(array->positionCalls, 1);
    EXPECT_NEAR(array->cabinets[2]->getTheta(), -(1.0 + 2.0 + 5.0), 1e-6);
    EXPECT_EQ(Fired::listSel >= 1, true);
}

// Bottom height -----------------------------------------------------------------------------

// A reachable request is met in the first pass and the search stops at the next check: one move,
// one geometry update.
TEST_F(GroupScene, ReachableBottomEndsAfterTheFirstPassThatMeetsIt)
{
    array->addCabinets(4);
    array->setManualDesign(false);
    array->moveto(0.0, 2.0, 12.0);
    array->autocalcCalls = array->safetyCalls = 0;
    array->setBottomZ(4.0);
    EXPECT_DOUBLE_EQ(array->getTopZ(), 7.0);
    EXPECT_DOUBLE_EQ(array->bottomZ, 4.0);
    EXPECT_EQ(array->safetyCalls, 1);
    // Before and after the move, and at the start of the pass that finds it met.
    EXPECT_EQ(array->autocalcCalls, 3);
}

struct QuantisedCase {
    const char* name;
    double request;
    int geometryUpdates;
    bool belowByLessThanAMillimetre;
};

class QuantisedBottom : public GroupScene, public ::testing::WithParamInterface<QuantisedCase> {};

// A bottom rounded to millimetres can not meet a request within 0.05 mm: all ten passes run and
// the search ends at the request's millimetre. When the passes end below the request the group is
// raised by the shortfall once more (the eleventh update); the rounding can still leave the
// bottom below the request by less than a millimetre.
TEST_P(QuantisedBottom, TenPassesThenRaisedToTheRequestsMillimetre)
{
    const QuantisedCase& c = GetParam();
    array->setManualDesign(true);
    array->roundBottom = true;
    array->moveto(0.0, 2.0, 12.0);
    array->safetyCalls = 0;
    array->setBottomZ(c.request);
    EXPECT_EQ(array->safetyCalls, c.geometryUpdates);
    EXPECT_DOUBLE_EQ(array->bottomZ, array->getBottomZ());
    if (c.belowByLessThanAMillimetre) {
        EXPECT_LT(array->getBottomZ(), c.request);
        EXPECT_GT(array->getBottomZ(), c.request - 0.001);
    } else {
        EXPECT_GE(array->getBottomZ(), c.request);
        EXPECT_LT(array->getBottomZ(), c.request + 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuantisedBottom,
                         ::testing::Values(QuantisedCase{"EndsAbove", 5.0006, 10, false},
                                           QuantisedCase{"EndsBelowThenRaised", 5.0004, 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The automatic design grows the array as it rises: the search still converges, redesigning at
// every step.
TEST_F(GroupScene, BottomSearchFollowsAGrowingDesign)
{
    array->addCabinets(6);
    array->setManualDesign(false);
    array->moveto(0.0, 2.0, 12.0);
    array->onAutocalc = [](TestArray& a) { a.length = 1.0 + 0.25 * a.getTopZ(); };
    array->setBottomZ(6.0);
    EXPECT_NEAR(array->getBottomZ(), 6.0, 0.00005);
    EXPECT_NEAR(array->bottomZ, array->getBottomZ(), 1e-12);
}

struct SplayCountCase {
    const char* name;
    int cabinets;
    bool manual;
    bool redesigns;
};

class BottomSearchDesign : public GroupScene, public ::testing::WithParamInterface<SplayCountCase> {};

// An automatic design follows the search whatever the number of cabinets, and its last run is at
// the height the search ends at: a design left from the old height is one a reopened project, which
// designs where the group stands, would not show. A design by hand is never redone.
TEST_P(BottomSearchDesign, RedesignsEveryAutomaticArrayWhereItEnds)
{
    const SplayCountCase& c = GetParam();
    array->addCabinets(c.cabinets);
    array->setManualDesign(c.manual);
    array->moveto(0.0, 2.0, 12.0);
    array->autocalcCalls = 0;
    double designedAt = -1.0;
    array->onAutocalc = [&designedAt](TestArray& a) { designedAt = a.getTopZ(); };
    array->setBottomZ(3.0);
    EXPECT_EQ(array->autocalcCalls > 0, c.redesigns);
    EXPECT_DOUBLE_EQ(array->bottomZ, 3.0);
    if (c.redesigns) {
        EXPECT_DOUBLE_EQ(designedAt, array->getTopZ());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BottomSearchDesign,
                         ::testing::Values(SplayCountCase{"NoCabinet", 0, false, true},
                                           SplayCountCase{"ThreeCabinets", 3, false, true},
                                           SplayCountCase{"FourCabinets", 4, false, true},
                                           SplayCountCase{"ThreeCabinetsByHand", 3, true, false},
                                           SplayCountCase{"FourCabinetsByHand", 4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The automatic design starts at the minimum height, in automatic mode.
TEST_F(GroupScene, AutoDesignArrayGoesAutomaticAtTheMinimumHeight)
{
    array->setManualDesign(true);
    array->setMinHeight(2.5);
    array->autoDesignArray();
    EXPECT_FALSE(array->getManualDesign());
    EXPECT_DOUBLE_EQ(array->getBottomZ(), 2.5);
}

// Heights given at the top or the bottom: switching records the achieved bottom.
TEST_F(GroupScene, SetTopCoordRecordsTheBottom)
{
    array->moveto(0.0, 0.0, 9.0);
    array->setTopCoord(false);
    EXPECT_FALSE(array->getTopCoord());
    EXPECT_DOUBLE_EQ(array->bottomZ, 6.0);
}

} // namespace
