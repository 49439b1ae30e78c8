// The flown-array base: the lowest cabinet's face angle, the polar pattern's place, aiming at the
// coverage stop, the rigging fields and the shared "SpeakerGroup" element of the project file.

#include "support/SpeakerGroupFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/ResultsLeftOut.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <memory>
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

const char* const wrongNodeText =
    "The Q4NSpeakerArray class can not load its data form a xml node with the specified name";

// A parsed document, freed with the object.
struct Doc {
    xmlDoc* doc = nullptr;
    explicit Doc(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "m.xml", nullptr, XML_PARSE_NONET))
    {
    }
    ~Doc() { xmlFreeDoc(doc); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    xmlNode* root() const { return xmlDocGetRootElement(doc); }
};

// Lowest cabinet ----------------------------------------------------------------------------

struct FaceCase {
    const char* name;
    double theta;
    double expected;
};

class LowerFaceAngles : public GroupScene, public ::testing::WithParamInterface<FaceCase> {};

// The lowest cabinet's bottom face lies 3.75 degrees below its axis; parallel to the group frame
// that is -3.75.
TEST_P(LowerFaceAngles, LastCabinetsAngleLess375)
{
    array->addCabinets(2);
    array->cabinets[0]->setTheta(-20.0);
    array->cabinets[1]->setTheta(GetParam().theta);
    EXPECT_NEAR(array->getLowerCabBottomFaceAngle(), GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, LowerFaceAngles,
                         ::testing::Values(FaceCase{"Parallel", 0.0, -3.75}, FaceCase{"SplayedDown", -10.0, -13.75},
                                           FaceCase{"Up", 5.0, 1.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without cabinets there is no lowest face: the answer is no number rather than an invented angle.
TEST_F(GroupScene, LowerFaceAngleWithoutCabinetsIsNoNumber)
{
    EXPECT_TRUE(std::isnan(array->getLowerCabBottomFaceAngle()));
}

// Polar pattern -----------------------------------------------------------------------------

// With cabinets the pattern sits at their mean place and angle in the tilt frame.
TEST_F(GroupScene, UpdateCenterTakesTheCabinetsMean)
{
    array->addCabinets(3);
    array->cabinets[0]->setX(0.3);
    array->cabinets[1]->setX(-0.6);
    array->cabinets[2]->setX(1.2);
    array->cabinets[0]->setZ(-0.1);
    array->cabinets[1]->setZ(-0.5);
    array->cabinets[2]->setZ(-1.5);
    array->cabinets[1]->setTheta(-3.0);
    array->cabinets[2]->setTheta(-6.0);
    array->moveto(4.0, 5.0, 10.0);
    array->setTilt(-8.0);
    array->updateCenter();
    const vertex p = fromWorld(*array->tiltFrame, array->polarPattern->coordSystem.center->x,
                               array->polarPattern->coordSystem.center->y, array->polarPattern->coordSystem.center->z);
    EXPECT_NEAR(p.x, 0.3, eps);
    EXPECT_NEAR(p.y, 0.0, eps);
    EXPECT_NEAR(p.z, -0.7, eps);
    EXPECT_NEAR(array->polarPattern->getTheta(), -3.0, 1e-6);
}

// Without cabinets the pattern sits at the group's origin with the group's tilt, wherever the
// group stands (taking the group's world coordinates as tilt-frame ones would put it elsewhere).
TEST_F(GroupScene, UpdateCenterWithoutCabinetsUsesTheGroupsOriginAndTilt)
{
    array->moveto(4.0, 5.0, 10.0);
    array->setTilt(-8.0);
    array->updateCenter();
    const vertex* c = array->polarPattern->coordSystem.center;
    EXPECT_NEAR(c->x, 4.0, eps);
    EXPECT_NEAR(c->y, 5.0, eps);
    EXPECT_NEAR(c->z, 10.0, eps);
    const vertex z = axis(array->polarPattern->coordSystem.zAxis);
    const vertex tz = axis(array->tiltFrame->coordSystem.zAxis);
    EXPECT_NEAR(z.x, tz.x, eps);
    EXPECT_NEAR(z.z, tz.z, eps);
}

// Aiming ------------------------------------------------------------------------------------

struct AimCase {
    const char* name;
    double rise;
    double earOffset;
    double raise;
};

class Aiming : public GroupScene, public ::testing::WithParamInterface<AimCase> {};

// The top cabinet ends pointing at the coverage stop raised by the ear-plane offset (all of it on
// a rising area, half of it on a flat one); only the tilt changes.
TEST_P(Aiming, TopCabinetPointsAtTheRaisedStop)
{
    const AimCase& c = GetParam();
    areas().clearAll();
    addArea(0.0, 0.0, 60.0, c.rise, 0x00ff00u, c.earOffset);
    array->addCabinets(3);
    array->positionCabinets();
    array->setManualDesign(true);
    array->moveto(0.0, 5.0, 12.0);
    array->setRotation(20.0);
    array->setCovStop(40.0);
    ASSERT_TRUE(array->covStopValid);
    const double tx = array->covStopX, ty = array->covStopY;
    const double tz = array->covStopZ + c.earOffset * c.raise;

    array->aimArray();

    double phi = 0.0, theta = 0.0;
    array->cabinets[0]->coordSystem.getPhiThetaToPoint(tx, ty, tz, &phi, &theta);
    EXPECT_NEAR(theta, pi / 2.0, 1e-6);
    EXPECT_NEAR(phi, 0.0, 1e-6);
    EXPECT_NEAR(array->getX(), 0.0, eps);
    EXPECT_NEAR(array->getY(), 5.0, eps);
    EXPECT_NEAR(array->getTopZ(), 12.0, eps);
    EXPECT_NEAR(array->getRotation(), 20.0, 1e-6);
    EXPECT_LT(array->getTilt(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Aiming,
                         ::testing::Values(AimCase{"FlatArea", 0.0, 1.2, 0.5}, AimCase{"RisingArea", 6.0, 1.2, 1.0},
                                           AimCase{"NoEarPlane", 6.0, 0.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a coverage stop point there is nothing to aim at: the tilt stays.
TEST_F(GroupScene, AimWithoutStopPointKeepsTheTilt)
{
    areas().clearAll();
    array->addCabinets(2);
    array->setManualDesign(true);
    array->setTilt(-4.0);
    array->setCovStop(40.0);
    ASSERT_FALSE(array->covStopValid);
    Fired::reset();
    array->aimArray();
    EXPECT_NEAR(array->getTilt(), -4.0, 1e-6);
    EXPECT_EQ(Fired::listSel, 1);
}

// Rigging -----------------------------------------------------------------------------------

// Every rigging field starts defined, so no array type can hand the calculator an unset value.
TEST_F(GroupScene, RiggingFieldsStartDefined)
{
    EXPECT_EQ(array->getGridType(), 'n');
    EXPECT_EQ(array->getGridPosition(), 'f');
    EXPECT_FALSE(array->usingLiftingBar);
    EXPECT_EQ(array->liftingBarPosition, 'r');
    EXPECT_EQ(array->liftingBarPickPointsNo, 1);
    EXPECT_EQ(array->getCabFrontLinksVal(), 0.0f);
    EXPECT_EQ(array->getGridRearPickPointSF(), 0.0f);
}

// The grid setters recalculate the rigging; the grid type also refreshes the rigging views.
TEST_F(GroupScene, GridSettersRecalculateTheRigging)
{
    array->safetyCalls = 0;
    array->setGridType('c');
    EXPECT_EQ(array->getGridType(), 'c');
    EXPECT_EQ(array->safetyCalls, 1);
    EXPECT_GE(Fired::riggingDrawing, 2);
    array->setGridPosition('r');
    EXPECT_EQ(array->getGridPosition(), 'r');
    EXPECT_EQ(array->safetyCalls, 2);
}

struct CodesCase {
    const char* name;
    const char* attributes;
    const char* refused;  // the attribute a ProjectLoadE must name, or null
    char gridType;
    char gridPosition;
    bool liftingBar;
    char barPosition;
    int pickPoints;
};

class RiggingCodes : public GroupScene, public ::testing::WithParamInterface<CodesCase> {};

// The five rigging codes load together: all of them, or the type's defaults when any is missing;
// a code the type can not describe fails the load naming the attribute instead of reaching the
// mechanics calculator.
TEST_P(RiggingCodes, LoadTogetherDefaultOrRefuse)
{
    const CodesCase& c = GetParam();
    RiggingCodeSet accepted;
    accepted.gridTypes = "nc";
    accepted.gridPositions = "fr";
    accepted.liftingBarPositions = "fr";
    accepted.maxLiftingBarPickPoints = 2;
    array->gridType = 'x';
    Doc doc(std::string("<SpeakerGroup ") + c.attributes + "/>");
    if (c.refused != nullptr) {
        try {
            array->loadRiggingCodes(doc.root(), accepted);
            FAIL() << "accepted";
        } catch (const ProjectLoadE& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("\"") + c.refused + "\""), std::string::npos) << what;
            EXPECT_NE(what.find("\"SpeakerGroup\""), std::string::npos) << what;
        }
        EXPECT_EQ(array->gridType, 'x');
        return;
    }
    array->loadRiggingCodes(doc.root(), accepted);
    EXPECT_EQ(array->gridType, c.gridType);
    EXPECT_EQ(array->gridPosition, c.gridPosition);
    EXPECT_EQ(array->usingLiftingBar, c.liftingBar);
    EXPECT_EQ(array->liftingBarPosition, c.barPosition);
    EXPECT_EQ(array->liftingBarPickPointsNo, c.pickPoints);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RiggingCodes,
    ::testing::Values(
        CodesCase{"AllPresent",
                  "GridType=\"99\" GridPosition=\"114\" UseingLiftingBar=\"1\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"2\"",
                  nullptr, 'c', 'r', true, 'f', 2},
        CodesCase{"NoneGivesDefaults", "", nullptr, 'n', 'f', false, 'r', 1},
        CodesCase{"OneMissingGivesAllDefaults",
                  "GridType=\"99\" GridPosition=\"114\" UseingLiftingBar=\"1\" LiftingBarPosition=\"102\"", nullptr,
                  'n', 'f', false, 'r', 1},
        CodesCase{"UnreadableGivesAllDefaults",
                  "GridType=\"c\" GridPosition=\"114\" UseingLiftingBar=\"1\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"2\"",
                  nullptr, 'n', 'f', false, 'r', 1},
        CodesCase{"UnknownGridType",
                  "GridType=\"108\" GridPosition=\"114\" UseingLiftingBar=\"0\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"1\"",
                  "GridType", 0, 0, false, 0, 0},
        CodesCase{"GridTypeBeyondACharacter",
                  "GridType=\"366\" GridPosition=\"114\" UseingLiftingBar=\"0\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"1\"",
                  "GridType", 0, 0, false, 0, 0},
        CodesCase{"UnknownGridPosition",
                  "GridType=\"110\" GridPosition=\"120\" UseingLiftingBar=\"0\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"1\"",
                  "GridPosition", 0, 0, false, 0, 0},
        CodesCase{"UnknownBarPosition",
                  "GridType=\"110\" GridPosition=\"114\" UseingLiftingBar=\"1\" LiftingBarPosition=\"0\" "
                  "LiftingBarPickPointsNo=\"1\"",
                  "LiftingBarPosition", 0, 0, false, 0, 0},
        CodesCase{"ThreePickPoints",
                  "GridType=\"110\" GridPosition=\"114\" UseingLiftingBar=\"1\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"3\"",
                  "LiftingBarPickPointsNo", 0, 0, false, 0, 0},
        CodesCase{"NoPickPoint",
                  "GridType=\"110\" GridPosition=\"114\" UseingLiftingBar=\"1\" LiftingBarPosition=\"102\" "
                  "LiftingBarPickPointsNo=\"0\"",
                  "LiftingBarPickPointsNo", 0, 0, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Project file ------------------------------------------------------------------------------

// The shared element names its attributes in the written order, then the polar pattern and the
// vertical SPL, and reads back into another array as the same group.
TEST_F(GroupScene, SharedElementRoundTrips)
{
    array->setManualDesign(true);
    array->setName("Main L");
    array->moveto(-3.5, 2.25, 11.0);
    array->setRotation(-15.0);
    array->setTilt(-6.5);
    array->setCovStart(7.0);
    array->setCovStop(42.5);

    xmlNode* node = array->createXmlNode();
    ASSERT_NE(node, nullptr);
    std::vector<std::string> names;
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next)
        names.emplace_back(reinterpret_cast<const char*>(a->name));
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "XCoord", "YCoord", "ZCoord", "Rotation", "Tilt", "CovStart",
                                               "CovStop"}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(node->name)), "SpeakerGroup");
    ASSERT_NE(node->children, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(node->children->name)), "PolarPattern");
    ASSERT_NE(node->children->next, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(node->children->next->name)), "VerticalSPL");

    auto* copy = static_cast<TestArray*>(venue->speakers->add("TestArray"));
    copy->setManualDesign(true);
    copy->loadFromXml(node);
    xmlFreeNode(node);
    EXPECT_EQ(copy->getName(), "Main L");
    EXPECT_NEAR(copy->getX(), -3.5, eps);
    EXPECT_NEAR(copy->getY(), 2.25, eps);
    EXPECT_NEAR(copy->getTopZ(), 11.0, eps);
    EXPECT_NEAR(copy->getRotation(), -15.0, 1e-6);
    EXPECT_NEAR(copy->getTilt(), -6.5, 1e-6);
    EXPECT_EQ(copy->getCovStart(), 7.0);
    EXPECT_EQ(copy->getCovStop(), 42.5);
    EXPECT_EQ(copy->recordingVertical->loads, 1);
}

// A reader that compares what results are made from must get the group's attributes and neither its
// polar pattern nor its vertical SPL, which it would otherwise pay to write and throw away.
TEST_F(GroupScene, ResultsLeftOutKeepEveryAttribute)
{
    array->setName("Main L");
    const XmlNodePtr whole(array->createXmlNode());
    XmlNodePtr bare;
    {
        const ResultsLeftOut without;
        bare.reset(array->createXmlNode());
    }
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(whole->children, nullptr);
    EXPECT_EQ(bare->children, nullptr);
    std::vector<std::string> wholeNames, bareNames;
    for (xmlAttr* a = whole->properties; a != nullptr; a = a->next)
        wholeNames.emplace_back(reinterpret_cast<const char*>(a->name));
    for (xmlAttr* a = bare->properties; a != nullptr; a = a->next)
        bareNames.emplace_back(reinterpret_cast<const char*>(a->name));
    EXPECT_EQ(bareNames, wholeNames);
}

// A foreign element is refused with the family's text before anything of the group changes.
TEST_F(GroupScene, ForeignElementIsRefusedUnchanged)
{
    Doc doc("<Speaker Name=\"x\" XCoord=\"9\" YCoord=\"9\" ZCoord=\"9\" Rotation=\"0\" Tilt=\"0\" CovStart=\"1\" "
            "CovStop=\"2\"/>");
    array->setName("kept");
    try {
        array->loadFromXml(doc.root());
        FAIL() << "accepted";
    } catch (const ProjectLoadE& e) {
        EXPECT_STREQ(e.what(), wrongNodeText);
    }
    EXPECT_EQ(array->getName(), "kept");
    EXPECT_NEAR(array->getX(), 0.0, eps);
}

// A missing attribute passes the attribute reader's error on, with the values before it applied.
TEST_F(GroupScene, MissingAttributeStopsAfterTheValuesBeforeIt)
{
    Doc doc("<SpeakerGroup Name=\"part\" XCoord=\"1\" YCoord=\"2\" ZCoord=\"3\" Rotation=\"10\" CovStart=\"4\" "
            "CovStop=\"5\"/>");
    array->setManualDesign(true);
    EXPECT_THROW(array->loadFromXml(doc.root()), XmlPropE);
    EXPECT_EQ(array->getName(), "part");
    EXPECT_NEAR(array->getTopZ(), 3.0, eps);
    EXPECT_NEAR(array->getRotation(), 10.0, 1e-6);
    EXPECT_EQ(array->getCovStart(), 0.0);
}

struct BadValueCase {
    const char* name;
    const char* attribute;
    const char* value;
};

class SharedElementValues : public GroupScene, public ::testing::WithParamInterface<BadValueCase> {};

// Values no user could have entered (beyond 100 km, beyond 3600 degrees) or no number at all fail
// the load naming the attribute, rather than put an array somewhere no view can reach.
TEST_P(SharedElementValues, ImpossibleValueFailsNamingTheAttribute)
{
    const BadValueCase& c = GetParam();
    std::string text = "<SpeakerGroup Name=\"a\" XCoord=\"1\" YCoord=\"2\" ZCoord=\"3\" Rotation=\"0\" Tilt=\"0\" "
                       "CovStart=\"4\" CovStop=\"5\"/>";
    const std::string key = std::string(c.attribute) + "=\"";
    const std::size_t at = text.find(" " + key) + 1;
    const std::size_t end = text.find('"', at + key.size());
    text.replace(at, end + 1 - at, key + c.value + "\"");
    Doc doc(text);
    array->setManualDesign(true);
    try {
        array->loadFromXml(doc.root());
        FAIL() << "accepted";
    } catch (const RecoverableException& e) {
        EXPECT_NE(std::string(e.what()).find(c.attribute), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("SpeakerGroup"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedElementValues,
                         ::testing::Values(BadValueCase{"FarX", "XCoord", "1e6"},
                                           BadValueCase{"FarBelow", "ZCoord", "-250000"},
                                           BadValueCase{"WildTilt", "Tilt", "5000"},
                                           BadValueCase{"WildRotation", "Rotation", "-3600.5"},
                                           BadValueCase{"FarCoverage", "CovStop", "1e300"},
                                           BadValueCase{"NotANumber", "CovStart", "nan"},
                                           BadValueCase{"Infinite", "YCoord", "inf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A first child that is no polar pattern ends the load quietly after all eight attributes; the
// vertical SPL is then not read.
TEST_F(GroupScene, ForeignFirstChildStillLoadsTheAttributes)
{
    Doc doc("<SpeakerGroup Name=\"b\" XCoord=\"1\" YCoord=\"2\" ZCoord=\"3\" Rotation=\"5\" Tilt=\"-2\" "
            "CovStart=\"4\" CovStop=\"50\"><Cabinets/><VerticalSPL/></SpeakerGroup>");
    array->setManualDesign(true);
    EXPECT_NO_THROW(array->loadFromXml(doc.root()));
    EXPECT_EQ(array->getName(), "b");
    EXPECT_NEAR(array->getTilt(), -2.0, 1e-6);
    EXPECT_EQ(array->getCovStop(), 50.0);
    EXPECT_EQ(array->recordingVertical->loads, 0);
}

// The vertical SPL's own failure never reaches the caller.
TEST_F(GroupScene, VerticalSplFailureIsIgnored)
{
    Doc doc("<SpeakerGroup Name=\"b\" XCoord=\"1\" YCoord=\"2\" ZCoord=\"3\" Rotation=\"5\" Tilt=\"-2\" "
            "CovStart=\"4\" CovStop=\"50\">\n  <PolarPattern/>\n  <VerticalSPL/>\n</SpeakerGroup>");
    array->setManualDesign(true);
    array->recordingVertical->failLoad = true;
    EXPECT_NO_THROW(array->loadFromXml(doc.root()));
    EXPECT_EQ(array->recordingVertical->loads, 1);
}

// A project with an array is written, validates against the project schema and opens again with
// the group where it was.
TEST_F(GroupScene, SavedProjectValidatesAndReopens)
{
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    array->setManualDesign(true);
    array->setName("Centre");
    array->moveto(2.0, 4.0, 9.0);
    array->setTilt(-3.25);
    array->setCovStart(6.0);
    const std::string file = path("array.prj");
    venue->saveProjectToFile(file);
    EXPECT_EQ(schema.problems(file), "");

    venue->loadProjectFormFile(file);
    ASSERT_EQ(venue->speakers->size(), 1);
    auto* reopened = dynamic_cast<TestArray*>(venue->speakers->at(0));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getName(), "Centre");
    EXPECT_NEAR(reopened->getX(), 2.0, eps);
    EXPECT_NEAR(reopened->getY(), 4.0, eps);
    EXPECT_NEAR(reopened->getTopZ(), 9.0, eps);
    EXPECT_NEAR(reopened->getTilt(), -3.25, 1e-6);
    EXPECT_EQ(reopened->getCovStart(), 6.0);
}

} // namespace
