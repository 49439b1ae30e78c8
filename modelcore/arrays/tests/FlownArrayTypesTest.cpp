// What the plain flown-array types share, one row per type: defaults, count limits, placement,
// automatic design limits and the project-file round trip; and, for the types hung from the plain
// Q4N grid, their rigging chain, hardware outline and grid-position attribute.

#include "support/ArrayXmlSupport.h"
#include "support/FlownArrayScene.h"
#include "support/FlownDesign.h"
#include "support/ProjectRoundTrip.h"
#include "support/FreshArrayChecks.h"
#include "support/RecordingRigdll5.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/AutoSplay.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>
#include <modelcore/Rigdll5.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using array_xml_test::cabinetElement;
using array_xml_test::child;
using array_xml_test::Node;
using venue_test::Relay;
using flown_test::FlownArrayScene;
using rigging_test::Recorder;

// One flown-array type: what a fresh array of it is and where its design stops.
struct FlownTypeRow {
    const char* className;
    const char* caption;
    const char* patchConfClass;
    const char* cabinetClass;
    int minCabinets;
    int maxCabinets;
    int initialCabinets;
    // The largest splay index the automatic design gives.
    int lastDesignIndex;
    // Whether the design puts the array straight even when no audience lies under its probe.
    bool straightensWithoutAudience;
};

// Add a row for every plain flown-array type.
const FlownTypeRow flownTypes[] = {
    {"Q4NCSpeakerArray", "Q4NC flown", "Q4NCArrayPatchConf", "Q4NCCabinet", 1, 16, 12, 7, true},
    {"Q4NSpeakerArray", "Q4N flown", "Q4NArrayPatchConf", "Q4NCabinet", 1, 16, 12, 6, false},
    {"Q4NBSpeakerArray", "Orrowin flown", "Q4NBArrayPatchConf", "Q4NBCabinet", 1, 16, 12, 6, true},
};

class FlownTypes : public FlownArrayScene, public ::testing::WithParamInterface<FlownTypeRow> {
public:
    std::string arrayClass() const override { return GetParam().className; }
};

std::string rowName(const ::testing::TestParamInfo<FlownTypeRow>& info) { return info.param.className; }

// A fresh array that is not the type's (caption, count, cabinets, configuration, place) starts the
// user off with the wrong hang.
TEST_P(FlownTypes, NewArrayCarriesTheTypesDefaults)
{
    const FlownTypeRow& t = GetParam();
    // Without audience the automatic design has nothing to open towards.
    areas().clearAll();
    array = addArray();
    ASSERT_NE(array, nullptr);
    flown_test::expectFreshArray(*array, {t.className, t.caption, t.cabinetClass, t.patchConfClass, t.initialCabinets});
    if (HasFatalFailure())
        return;
    for (int i = 0; i < array->cabinetsSize(); ++i)
        EXPECT_EQ(array->cabinetAt(i)->getSplayAngleIndex(), 0) << i;
    flown_test::expectDefaultPlacement(*array);
}

// A count the type's rigging does not allow, or the current one, must change and fire nothing.
TEST_P(FlownTypes, CountOutsideTheRangeChangesNothing)
{
    const FlownTypeRow& t = GetParam();
    // In manual design a count change fires the splay list once, without a design run's refreshes.
    array->setManualDesign(true);
    Relay::reset();
    for (int n : {t.minCabinets - 1, t.maxCabinets + 1, t.initialCabinets}) {
        array->setCabinetsNo(n);
        EXPECT_EQ(array->cabinetsSize(), t.initialCabinets) << n;
    }
    EXPECT_EQ(Relay::splayList, 0);
    array->setCabinetsNo(t.maxCabinets);
    EXPECT_EQ(array->cabinetsSize(), t.maxCabinets);
    EXPECT_EQ(array->cabinetAt(t.maxCabinets - 1)->getCabinetIndex(), t.maxCabinets - 1);
    EXPECT_EQ(Relay::splayList, 1);
    array->setCabinetsNo(t.minCabinets);
    EXPECT_EQ(array->cabinetsSize(), t.minCabinets);
}

// The cabinets must sit where the type's front, drop and depth vectors put them: an error moves
// every coverage and rigging result.
TEST_P(FlownTypes, CabinetsSitOnTheSplayedFrontLine)
{
    const std::vector<int> idx = {0, 1, 2, 3, 4, 5, 6, 6, 3};
    setIndexes(*array, idx);
    const CabinetType& spec = cabinetType(*array);
    const double d2r = std::numbers::pi / 180.0;
    std::complex<double> front{0.0, 0.0};
    double a = 0.0;
    for (std::size_t i = 0; i < idx.size(); ++i) {
        SCOPED_TRACE(i);
        a += spec.flown.rows[static_cast<std::size_t>(idx[i])].value;
        const std::complex<double> p =
            front + std::polar(spec.refDrop, (-a - 90.0) * d2r) + std::polar(spec.refDepth, (-a - 180.0) * d2r);
        Cabinet* c = array->cabinetAt(static_cast<int>(i));
        EXPECT_NEAR(c->getX(), p.real(), 1e-9);
        EXPECT_NEAR(c->getZ(), p.imag(), 1e-9);
        EXPECT_NEAR(c->getTheta(), -a, 1e-9);
        front += std::polar(spec.frontStep, (-a - 90.0) * d2r);
    }
}

// However far the audience lies below, the automatic design stays within the rows the rigging
// allows and never turns the top cabinet.
TEST_P(FlownTypes, DesignStaysWithinTheTypesRows)
{
    array->setManualDesign(true);
    array->setCabinetsNo(16);
    array->setZ(40.0);
    array->setCovStart(1.0);
    array->setManualDesign(false);
    array->autoCalcualteSplayAnglesIfNecessary();
    const std::vector<int> idx = indexes(*array);
    EXPECT_EQ(idx.front(), 0);
    EXPECT_LE(*std::max_element(idx.begin(), idx.end()), GetParam().lastDesignIndex);
    EXPECT_GT(*std::max_element(idx.begin(), idx.end()), 0) << "a steep audience opens the array";
}

// With no audience under the probe there is no target: the types that straighten first leave the
// array straight, the Q4N keeps the indexes it had; none opens towards an undefined point.
TEST_P(FlownTypes, NoAudienceLeavesTheDesignAsTheTypeSays)
{
    setIndexes(*array, {0, 2, 3, 1});
    areas().clearAll();
    array->setManualDesign(false);
    array->autoCalcualteSplayAnglesIfNecessary();
    const std::vector<int> expected =
        GetParam().straightensWithoutAudience ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 2, 3, 1};
    EXPECT_EQ(indexes(*array), expected);
}

// The bottom cabinet covers a point exactly while the depression towards it is at most the sum of
// the splay angles: no margin either way.
TEST_P(FlownTypes, CoverageEndsAtTheBottomCabinetsAngle)
{
    setIndexes(*array, {0, 2, 4});
    const CabinetType& spec = cabinetType(*array);
    const double d2r = std::numbers::pi / 180.0;
    const auto& rows = spec.flown.rows;
    const double s0 = rows[0].value, total = rows[0].value + rows[2].value + rows[4].value;
    const std::complex<double> p = std::polar(spec.frontStep, (-s0 - 90.0) * d2r) +
                                   std::polar(spec.frontStep, (-(s0 + rows[2].value) - 90.0) * d2r) +
                                   std::polar(spec.refDrop, (-total - 90.0) * d2r);
    for (double over : {5.0, 0.1, -0.1, -5.0}) {
        SCOPED_TRACE(over);
        const double phi = (total + over) * d2r;
        double x = p.real() + 20.0 * std::cos(phi), z = p.imag() - 20.0 * std::sin(phi);
        std::vector<int> idx = {0, 2, 4};
        int last = 2;
        EXPECT_EQ(array->coversWholeArea(idx, last, x, z), over < 0.0);
    }
}

// Saving and reopening must keep every setting and write the same bytes again; anything lost or
// reordered shows as a changed file.
TEST_P(FlownTypes, ReopenedProjectKeepsEverySettingByteForByte)
{
    const array_xml_test::FlownDesign designed{
        {0, 1, 2, 3, 4, 5, 6, 6, 2}, "Side hang", -4.5, 7.25, 11.0, -15.5, -1.75, 17.0, 2.5, {3.0, 5.5, 9.0}, 'r'};
    array_xml_test::design(*array, designed);
    project_test::expectValidatesReopensAndResaves(*this, "first.prj", [&] {
        auto* a = array_xml_test::onlyArray<FlownSpeakerArray>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getClassType(), GetParam().className);
        array_xml_test::expectDesignKept(*a, designed, true);
        array_xml_test::expectOwnLinkRestored(*a);
    });
}

// A duplicate must be the mirror image 2 m further on with the source's design, of the same class.
TEST_P(FlownTypes, DuplicateMirrorsTheSource)
{
    setIndexes(*array, {0, 1, 2, 3});
    array->setRotation(30.0);
    FlownSpeakerArray* copy = addArray();
    ASSERT_NE(copy, nullptr);
    array->makeDuplicate(copy, true, true, true);
    EXPECT_EQ(copy->getName(), std::string(GetParam().caption) + " copy");
    EXPECT_NEAR(copy->getRotation(), -30.0, 1e-9);
    EXPECT_NEAR(copy->getY(), array->getY() + 2.0, 1e-9);
    EXPECT_EQ(indexes(*copy), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(copy->getManualDesign());
    EXPECT_NE(copy->ownPatchConf, array->ownPatchConf);
}

INSTANTIATE_TEST_SUITE_P(Types, FlownTypes, ::testing::ValuesIn(flownTypes), rowName);

// The types hung from the plain Q4N grid, without grid type or lifting bar.
struct PlainGridRow {
    const char* className;
    // Metres behind the front pick point of the rear one: the centre-of-gravity correction.
    double rearDistance;
};

// Add a row for every type on the plain Q4N grid.
const PlainGridRow plainGridTypes[] = {
    {"Q4NSpeakerArray", 0.185},
    {"Q4NBSpeakerArray", 0.2404},
};

class PlainGrid : public FlownArrayScene, public ::testing::WithParamInterface<PlainGridRow> {
public:
    std::string arrayClass() const override { return GetParam().className; }

    void calculateRecorded() { rigging_test::calculateRecorded(*array); }
};

std::string plainName(const ::testing::TestParamInfo<PlainGridRow>& info) { return info.param.className; }

// The chain must be the grid by its position (front, else rear), then every cabinet with minus its
// splay angle, with the quarter-degree tilt and the rear correction of the type; the lifting-bar
// read-outs are none of these types' business.
TEST_P(PlainGrid, ChainDescribesTheGridAndCabinets)
{
    const std::vector<int> idx = {0, 1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    setIndexes(*array, idx);
    array->setTilt(3.2);
    struct Position {
        char code;
        TElemName grid;
        bool rear;
    };
    for (const Position& p : {Position{'f', eQ4NGRIDF, false}, Position{'r', eQ4NGRIDR, true},
                              Position{'x', eQ4NGRIDR, true}}) {
        SCOPED_TRACE(p.code);
        array->gridPosition = p.code;
        array->nearestHole = 7;
        array->actualAngle = 2.5;
        ASSERT_NO_THROW(calculateRecorded());
        ASSERT_EQ(Recorder::count, 17);
        EXPECT_EQ(Recorder::angle, 3.25);
        EXPECT_EQ(Recorder::support, asFLY);
        EXPECT_EQ(Recorder::spec.elems[0].kind, p.grid);
        EXPECT_EQ(Recorder::spec.elems[0].angle, 0.0);
        EXPECT_EQ(Recorder::spec.elems[1].kind, eQ4N);
        EXPECT_EQ(Recorder::spec.elems[1].angle, 0.0);
        for (int i = 1; i < 16; ++i) {
            EXPECT_EQ(Recorder::spec.elems[i + 1].kind, eQ4N) << i;
            EXPECT_EQ(Recorder::spec.elems[i + 1].angle, -array->cabinetAt(i)->getRealSplayAngle()) << i;
        }
        const double offset = p.rear ? std::cos(3.2 * riggingDegToRad) * GetParam().rearDistance : 0.0;
        EXPECT_DOUBLE_EQ(array->getCOGXCoord(), 0.125 + offset);
        EXPECT_FALSE(array->getCOGPositionOK());
        EXPECT_EQ(array->getArrayMass(), 512.25f);
        EXPECT_EQ(array->nearestHole, 7);
        EXPECT_EQ(array->actualAngle, 2.5);
        EXPECT_EQ(std::count(Recorder::calls.begin(), Recorder::calls.end(), "mechLiftBarBestHole"), 0);
        EXPECT_EQ(Recorder::calls.back(), "mechSafetyLevel");
    }
}

// At tilt 0 the rear correction is the type's whole constant.
TEST_P(PlainGrid, RearGridAtTiltZeroAddsTheWholeConstant)
{
    array->setTilt(0.0);
    array->gridPosition = 'r';
    calculateRecorded();
    EXPECT_DOUBLE_EQ(array->getCOGXCoord(), 0.125 + GetParam().rearDistance);
}

// The real calculator must take the chain and leave a verdict and loads in the array.
TEST_P(PlainGrid, RealCalculatorResultsAreStored)
{
    setIndexes(*array, {0, 1, 2, 3, 4, 5, 6, 6});
    array->setTilt(-2.0);
    for (char position : {'f', 'r'}) {
        SCOPED_TRACE(position);
        array->gridPosition = position;
        array->safetyLavel = 0;
        array->calculateSaftyLavel();
        EXPECT_GT(array->getArrayMass(), 0.0f);
        EXPECT_GE(array->getSafetyLavel(), 1);
        EXPECT_LE(array->getSafetyLavel(), 3);
        EXPECT_GT(array->getGridFrontPickPointVal() + array->getGridRearPickPointVal(), 0.0f);
        EXPECT_TRUE(std::isfinite(array->getCOGXCoord()));
    }
}

// The boxes must take in the grid above the top cabinet, moved back with a rear pick point.
TEST_P(PlainGrid, BoxesTakeInTheGrid)
{
    setIndexes(*array, {0, 0, 0, 0});
    // The automatic design tilted the array when it was made; the outline is given untilted.
    array->setTilt(0.0);
    for (char position : {'f', 'r'}) {
        SCOPED_TRACE(position);
        array->gridPosition = position;
        const double shift = position == 'r' ? 0.2311 : 0.0;
        double lo[3], hi[3];
        array->getLocalSpkBoundaries(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
        EXPECT_NEAR(hi[0], 0.1565 + shift, 1e-9);
        EXPECT_LE(lo[0], -1.054 + shift + 1e-9);
        EXPECT_NEAR(hi[2], 0.1845, 1e-9);
        EXPECT_LE(lo[1], -0.718 + 1e-9);
        EXPECT_GE(hi[1], 0.718 - 1e-9);
    }
}

// The element carries the grid position as a code and the fixed down-fill values, and none of the
// attributes of a grid type or lifting bar these types do not have.
TEST_P(PlainGrid, ElementWritesOnlyTheGridPosition)
{
    array->setGridPosition('r');
    Node node(array->createXmlNode());
    EXPECT_EQ(xmlGetIntProp(node.get(), "GridPosition"), 114);
    EXPECT_EQ(xmlGetIntProp(node.get(), "DownCabinetsNo"), 0);
    EXPECT_TRUE(xmlGetBoolProp(node.get(), "AutoAttenuation"));
    EXPECT_EQ(xmlGetIntProp(node.get(), "CabinetsNo"), 12);
    for (const char* absent : {"GridType", "UseingLiftingBar", "LiftingBarPosition", "LiftingBarPickPointsNo"})
        EXPECT_FALSE(xmlHasProp(node.get(), array_xml_test::X(absent))) << absent;
    EXPECT_EQ(xmlGetStrProp(cabinetElement(node.get(), 0), "Type"), array->cabinetAt(0)->getClassType());
}

struct GridCodeCase {
    const char* name;
    const char* value; // null: the attribute is left out
    char loaded;       // 0: the load fails, naming this code
    const char* code;
};

const GridCodeCase gridCodes[] = {
    {"Missing", nullptr, 'f', ""},   {"Rear", "114", 'r', ""},     {"FrontAsCharacter", "f", 'f', ""},
    {"Unknown", "120", 0, "code 120"}, {"DigitAsCharacter", "7", 0, "code 55"}, {"UnknownCharacter", "x", 0, "code 120"},
};

// A file's grid position is front when missing; a code the array can not hang from fails the load
// naming the attribute, before the rigging calculation could meet it.
TEST_P(PlainGrid, GridPositionFromTheFileIsCheckedOrFront)
{
    for (const GridCodeCase& c : gridCodes) {
        SCOPED_TRACE(c.name);
        Node node = array_xml_test::unlinkedElement(*array);
        if (c.value == nullptr)
            xmlUnsetProp(node.get(), array_xml_test::X("GridPosition"));
        else
            xmlSetStrProp(node.get(), "GridPosition", c.value);
        auto* a = dynamic_cast<FlownSpeakerArray*>(venue->speakers->create(GetParam().className));
        ASSERT_NE(a, nullptr);
        venue->speakers->appendSub(a);
        if (c.loaded == 0) {
            try {
                a->loadFromXml(node.get());
                ADD_FAILURE() << "loaded";
            } catch (const ProjectLoadE& e) {
                EXPECT_NE(std::string(e.what()).find("GridPosition"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.code), std::string::npos) << e.what();
            }
        } else {
            a->loadFromXml(node.get());
            EXPECT_EQ(a->getGridPosition(), c.loaded);
        }
        venue->speakers->deleteSub(a);
    }
}

// The down-run values the element carries are fixed: whatever a file holds there, the array reads
// nothing of it and writes 0 and true again.
TEST_P(PlainGrid, DownRunValuesOfTheFileAreIgnored)
{
    Node node = array_xml_test::unlinkedElement(*array);
    xmlSetIntProp(node.get(), "DownCabinetsNo", 3);
    xmlSetBoolProp(node.get(), "AutoAttenuation", false);
    auto* a = dynamic_cast<FlownSpeakerArray*>(venue->speakers->create(GetParam().className));
    ASSERT_NE(a, nullptr);
    venue->speakers->appendSub(a);
    a->loadFromXml(node.get());
    EXPECT_EQ(a->cabinetsSize(), array->cabinetsSize());
    Node again(a->createXmlNode());
    EXPECT_EQ(xmlGetIntProp(again.get(), "DownCabinetsNo"), 0);
    EXPECT_TRUE(xmlGetBoolProp(again.get(), "AutoAttenuation"));
    venue->speakers->deleteSub(a);
}

INSTANTIATE_TEST_SUITE_P(Types, PlainGrid, ::testing::ValuesIn(plainGridTypes), plainName);

// The automatic design's zones after two sweeps of twelve cabinets: the Q4NB zones close by
// (11 + 3) / 5 + 2 = 4 a sweep, the Q4N zones by 2, so five against three cabinets reach index 2.
TEST(FlownDesignZones, ZonesCloseByTheTypesStep)
{
    struct Case {
        const char* name;
        autosplay::SplayDesignType design;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"Q4NB", Q4NBSpeakerArray::typeValues.design, {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
        {"Q4N", Q4NSpeakerArray::typeValues.design, {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        const std::vector<int> idx =
            autosplay::searchIndexes(c.design, 12, [&](std::vector<int>&, int&) { return ++calls == 22; });
        EXPECT_EQ(idx, c.expected);
    }
}

} // namespace
