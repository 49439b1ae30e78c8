// The cabinet, section and acoustic-source bases: a cabinet's place and angle in its group, its
// aiming ray, its icon's corners and highlighting, its "Cabinet" element, a section's input from
// the patch and the reference frame's distance and angles.

#include "support/PatchConfTestSupport.h"
#include "support/SpeakerGroupFixture.h"

#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/Amplifier.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>

#include <basetools/XmlProp.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using group_test::GroupScene;
using group_test::TestArray;
using group_test::TestCabinet;
using group_test::pi;

constexpr double eps = 1e-9;

// Rows of the case tables print as their names.
template <class Row>
    requires requires(const Row& r) { r.name; }
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// Construction ------------------------------------------------------------------------------

// A cabinet made with its four dimensions keeps them and starts at the top of the flown table,
// in normal placement and mode; any other start would pick another splay table.
TEST(CabinetConstruction, FourValueConstructorStartsNormal)
{
    TestCabinet c;
    EXPECT_EQ(c.frontStep, 0.3718);
    EXPECT_EQ(c.refDepth, 0.295);
    EXPECT_EQ(c.refDrop, 0.1835);
    EXPECT_EQ(c.fourthDim, 0.0);
    EXPECT_EQ(c.getPlacementMode(), Cabinet::NORMAL);
    EXPECT_EQ(c.getSplayAngleIndex(), 0);
    EXPECT_EQ(c.getRealSplayAngle(), TestCabinet::table[0]);
    EXPECT_EQ(c.getMode(), 'n');
    EXPECT_TRUE(c.acousticalSrcRefs.empty());
    EXPECT_EQ(c.rayObject, nullptr);
    EXPECT_EQ(Cabinet::NORMAL, 0);
    EXPECT_EQ(Cabinet::FLOWN, 1);
    EXPECT_EQ(Cabinet::STACKED, 2);
    EXPECT_EQ(Cabinet::STACKGRID, 3);
    EXPECT_EQ(Cabinet::xmlNodeName, "Cabinet");
}

// Before init there is no ray to refresh; the call must not touch anything.
TEST(CabinetConstruction, RefreshRayBeforeInitDoesNothing)
{
    TestCabinet c;
    c.rayLength = 12.5;
    c.refreshRay();
    EXPECT_EQ(c.rayLength, 12.5);
}

// Place in the group ------------------------------------------------------------------------

class CabinetInGroup : public GroupScene {
public:
    Cabinet* cab = nullptr;
    void SetUp() override
    {
        GroupScene::SetUp();
        if (HasFatalFailure())
            return;
        array->setManualDesign(true);
        array->iconFile = writeIcon(12);
        array->addCabinets(2);
        cab = array->cabinets[1];
        array->positionCabinets();
    }
};

// setX keeps z and puts the cabinet back into the group's x-z plane (y 0), in a moved, rotated
// and tilted group.
TEST_F(CabinetInGroup, SetXKeepsZAndForcesYToZero)
{
    array->moveto(3.0, -2.0, 8.0);
    array->setRotation(35.0);
    array->setTilt(-12.0);
    cab->moveParent(0.0, 0.7, 0.0);
    const double z = cab->getZ();
    cab->setX(1.5);
    EXPECT_NEAR(cab->getX(), 1.5, eps);
    EXPECT_NEAR(cab->getZ(), z, eps);
    const vertex p = fromWorld(*array->tiltFrame, cab->coordSystem.center->x, cab->coordSystem.center->y,
                               cab->coordSystem.center->z);
    EXPECT_NEAR(p.y, 0.0, eps);
    cab->moveParent(0.0, -0.4, 0.0);
    cab->setZ(-2.0);
    EXPECT_NEAR(cab->getX(), 1.5, eps);
    EXPECT_NEAR(cab->getZ(), -2.0, eps);
}

class CabinetTheta : public CabinetInGroup, public ::testing::WithParamInterface<double> {};

// Theta reads back as set against the group's frame, with its sign: a positive theta raises the
// cabinet's aiming axis.
TEST_P(CabinetTheta, ReadsBackAndRaisesTheAxis)
{
    array->setRotation(-50.0);
    cab->setTheta(7.0);
    cab->setTheta(GetParam());
    EXPECT_NEAR(cab->getTheta(), GetParam(), 1e-6);
    const vertex x = axis(cab->coordSystem.xAxis);
    EXPECT_NEAR(x.z, std::sin(GetParam() * pi / 180.0), eps);
}

INSTANTIATE_TEST_SUITE_P(Angles, CabinetTheta, ::testing::Values(0.0, 12.0, -33.5, 80.0),
                         [](const auto& info) {
                             return "deg" + std::to_string(static_cast<int>(std::lround(info.param + 1000.0)));
                         });

// Ray ---------------------------------------------------------------------------------------

struct RayCase {
    const char* name;
    double groupY;
    bool removeAreas;
    double length;  // expected length, computed below when negative
    bool coloured;
};

class CabinetRays : public CabinetInGroup, public ::testing::WithParamInterface<RayCase> {};

// The ray ends where the cabinet's axis meets the audience: in the area's colour when it meets a
// face, black for only a plane, 10000 m long and black when it meets nothing.
TEST_P(CabinetRays, LengthAndColourFollowTheHit)
{
    const RayCase& c = GetParam();
    if (c.removeAreas)
        areas().clearAll();
    array->moveto(0.0, c.groupY, 10.0);
    array->setTilt(-30.0);
    cab->refreshRay();
    // The cabinet stands 0.5 m below the group's top, aiming 30 degrees down.
    const double drop = 10.0 - cab->coordSystem.center->z;
    const double expected = c.length >= 0.0 ? c.length : (10.0 - drop) / std::sin(30.0 * pi / 180.0);
    EXPECT_NEAR(cab->getRayLength(), expected, 1e-6);
    poly3d* body = cab->rayObject->units.front();
    poly2d* line = body->units.front();
    double r = 0.0, g = 0.0, b = 0.0;
    if (c.coloured)
        floorArea->getColorOrbscene(r, g, b);
    ASSERT_TRUE(!c.coloured || r + g + b > 0.0);
    EXPECT_EQ(line->color[0], r);
    EXPECT_EQ(line->color[1], g);
    EXPECT_EQ(line->color[2], b);
    // The end vertex is the point ray length along the cabinet's axis.
    const vertex end = toWorld(*cab, cab->getRayLength(), 0.0, 0.0);
    EXPECT_NEAR(body->vertexPool.units[0]->x, end.x, 1e-6);
    EXPECT_NEAR(body->vertexPool.units[0]->z, end.z, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, CabinetRays,
                         ::testing::Values(RayCase{"MeetsTheFloor", 5.0, false, -1.0, true},
                                           RayCase{"BesideTheFloor", 50.0, false, -1.0, false},
                                           RayCase{"MeetsNothing", 5.0, true, 10000.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving the group re-aims its cabinets' rays (geometryChanged); a stale ray would show the old
// distance to the audience.
TEST_F(CabinetInGroup, MovingTheGroupReaimsTheRays)
{
    array->moveto(0.0, 5.0, 10.0);
    array->setTilt(-30.0);
    const double before = cab->getRayLength();
    array->setZ(6.0);
    EXPECT_NEAR(cab->getRayLength(), cab->coordSystem.center->z / std::sin(30.0 * pi / 180.0), 1e-6);
    EXPECT_LT(cab->getRayLength(), before);
    areas().clearAll();
    array->setX(1.0);
    EXPECT_EQ(cab->getRayLength(), 10000.0);
}

// Corners and highlight ---------------------------------------------------------------------

// The eight corners are pool vertices 1 to 8 of the icon's body, in world coordinates after the
// cabinet moved with its group.
TEST_F(CabinetInGroup, CornersAreIconVerticesOneToEight)
{
    array->moveto(1.0, 2.0, 3.0);
    double x[8] = {}, y[8] = {}, z[8] = {};
    ASSERT_EQ(cab->getCornersWorldCoord(x, y, z), 0);
    const auto& pool = cab->icon->units.front()->vertexPool.units;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(x[i], pool[static_cast<std::size_t>(i) + 1]->x) << i;
        EXPECT_EQ(y[i], pool[static_cast<std::size_t>(i) + 1]->y) << i;
        EXPECT_EQ(z[i], pool[static_cast<std::size_t>(i) + 1]->z) << i;
    }
    // Vertex 1 of the file is (0.01, 0.1, 1) in the icon; the cabinet hangs 0.5 m below the top.
    EXPECT_NEAR(x[0], 1.0 + 0.01, eps);
    EXPECT_NEAR(y[0], 2.0 + 0.1, eps);
    EXPECT_NEAR(z[0], 3.0 - 0.5 + 1.0, eps);
}

// An icon with fewer than nine vertices has no eight corners: the call says so and writes
// nothing, where reading vertex 8 would run past the pool.
TEST_F(GroupScene, CornersOfASmallIconAreRefused)
{
    array->iconFile = writeIcon(8, "small.xml");
    array->addCabinets(1);
    double x[8], y[8], z[8];
    for (int i = 0; i < 8; ++i)
        x[i] = y[i] = z[i] = -7.0;
    EXPECT_EQ(array->cabinets[0]->getCornersWorldCoord(x, y, z), 1);
    EXPECT_EQ(x[0], -7.0);
    TestCabinet bare;
    EXPECT_EQ(bare.getCornersWorldCoord(x, y, z), 1);
}

// highlight marks the icon's points, highlightArray its faces; each undo clears only its own.
TEST_F(CabinetInGroup, HighlightMarksPointsAndArrayHighlightMarksFaces)
{
    poly3d* body = cab->icon->units.front();
    cab->highlight();
    for (vertex* v : body->vertexPool.units)
        EXPECT_TRUE(v->getHighlight());
    EXPECT_FALSE(body->units.front()->getHighlight());
    cab->highlightArray();
    EXPECT_TRUE(body->units.front()->getHighlight());
    cab->unhighlight();
    for (vertex* v : body->vertexPool.units)
        EXPECT_FALSE(v->getHighlight());
    EXPECT_TRUE(body->units.front()->getHighlight());
    cab->unhighlightArray();
    EXPECT_FALSE(body->units.front()->getHighlight());
}

// Project file ------------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    const char* element;
    char expected;
};

class CabinetModes : public ::testing::TestWithParam<ModeCase> {};

// "Mode" is read back when it is one of the modes; missing, unreadable or unknown gives 'n', and
// the element's name is not looked at.
TEST_P(CabinetModes, LoadNeverFails)
{
    patchconftest::ParsedXml doc(GetParam().element);
    TestCabinet c;
    c.setMode('u');
    EXPECT_NO_THROW(c.loadFromXml(doc.root()));
    EXPECT_EQ(c.getMode(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CabinetModes,
                         ::testing::Values(ModeCase{"Lower", "<Cabinet Mode=\"l\"/>", 'l'},
                                           ModeCase{"Upper", "<Cabinet Mode=\"u\"/>", 'u'},
                                           ModeCase{"AsCode", "<Cabinet Mode=\"108\"/>", 'l'},
                                           ModeCase{"Missing", "<Cabinet/>", 'n'},
                                           ModeCase{"Unreadable", "<Cabinet Mode=\"lu\"/>", 'n'},
                                           ModeCase{"Unknown", "<Cabinet Mode=\"x\"/>", 'n'},
                                           ModeCase{"OtherName", "<Box Mode=\"l\"/>", 'l'}),
                         [](const auto& info) { return std::string(info.param.name); });

// The element is "Cabinet" with the one-character "Mode", read back equal.
TEST(CabinetXml, ModeRoundTrips)
{
    TestCabinet c;
    c.setMode('l');
    xmlNode* node = c.createXmlNode();
    EXPECT_STREQ(reinterpret_cast<const char*>(node->name), "Cabinet");
    EXPECT_EQ(xmlGetStrProp(node, "Mode"), "l");
    TestCabinet d;
    d.loadFromXml(node);
    xmlFreeNode(node);
    EXPECT_EQ(d.getMode(), 'l');
}

// Sections ----------------------------------------------------------------------------------

// The section's input is a copy of the transfer function of the channel feeding its amplifier;
// with no amplifier or no channel it has no input rather than a dereferenced null.
TEST(SectionInput, CopiesTheFeedingChannelsTransferFunction)
{
    CallBacks relay;
    CallBacks* previous = callBacks;
    callBacks = &relay;
    {
        patchconftest::ProbeA conf;
        conf.crateAndConnectAmps();
        TestCabinet cab;
        Section* hf = cab.hfSection;
        EXPECT_EQ(hf->name, "HF");
        EXPECT_EQ(hf->cabinet, &cab);
        EXPECT_EQ(hf->sourceInput, static_cast<AcousticalSourceInput*>(hf));
        EXPECT_TRUE(hf->getSourceInputFunction().empty());

        hf->patchElement = &conf.amplifiers[0];
        EXPECT_TRUE(hf->getSourceInputFunction().empty());

        Channel* ch = conf.controllers[0]->channels[2];
        conf.amplifiers[0].channel = ch;
        ch->transFunc = {{1.0, 2.0}, {-0.5, 0.25}, {3.0, 0.0}};
        const std::vector<std::complex<double>> h = hf->getSourceInputFunction();
        EXPECT_EQ(h, ch->transFunc);
        ch->transFunc[0] = {9.0, 9.0};
        EXPECT_EQ(h[0], std::complex<double>(1.0, 2.0));
    }
    callBacks = previous;
}

// A section made without name or cabinet says so.
TEST(SectionInput, DefaultSectionIsInvalid)
{
    Section s;
    EXPECT_EQ(s.name, "Invalid section");
    EXPECT_EQ(s.cabinet, nullptr);
    EXPECT_EQ(s.patchElement, nullptr);
}

// Reference frame ---------------------------------------------------------------------------

class TestReference : public AcousticalSourceReference {
public:
    std::string getDataFilePath() override { return "test.dat"; }
};

struct DptCase {
    const char* name;
    double x, y, z;
    double distance, phi, theta;
};

class ReferenceAngles : public ::testing::TestWithParam<DptCase> {};

// Distance and the direction angles of a world point from the reference frame, in degrees
// (the frame's getPhiThetaToPoint times 57.29577951308232); the frame stands at (1, 1, 1) turned
// by 90 degrees about z, so its x axis is the world's y.
TEST_P(ReferenceAngles, DistanceAndDegrees)
{
    const DptCase& c = GetParam();
    TestReference ref;
    ref.moveto(1.0, 1.0, 1.0);
    ref.rotateThis(0.0, 0.0, pi / 2.0);
    double d = 0.0, phi = 0.0, theta = 0.0;
    ref.transPointFromWorldToDPT(c.x, c.y, c.z, &d, &phi, &theta);
    EXPECT_NEAR(d, c.distance, 1e-9);
    EXPECT_NEAR(phi, c.phi, 1e-5);
    EXPECT_NEAR(theta, c.theta, 1e-5);
    double rawPhi = 0.0, rawTheta = 0.0;
    ref.coordSystem.getPhiThetaToPoint(c.x, c.y, c.z, &rawPhi, &rawTheta);
    EXPECT_EQ(phi, rawPhi * 57.29577951308232);
    EXPECT_EQ(theta, rawTheta * 57.29577951308232);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceAngles,
                         ::testing::Values(DptCase{"TwoMetresAhead", 1.0, 3.0, 1.0, 2.0, 0.0, 90.0},
                                           DptCase{"ToTheLeft", -2.0, 1.0, 1.0, 3.0, 90.0, 90.0},
                                           DptCase{"Below", 1.0, 1.0, -3.0, 4.0, 0.0, 180.0},
                                           DptCase{"AheadLeft", 0.0, 2.0, 1.0, std::sqrt(2.0), 45.0, 90.0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
