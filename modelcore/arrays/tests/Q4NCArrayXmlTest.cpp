// The Q4NC flown array in the project file: the element it writes, the checks on what it reads, the
// rigging-code defaults and the reduced copy of another array's design.

#include "support/ArrayXmlSupport.h"
#include "support/FlownDesign.h"
#include "support/ProjectRoundTrip.h"
#include "support/Q4NCArrayFixture.h"

#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCArrayPatchConf.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using q4nc_array_test::Q4NCArrayVenue;

using array_xml_test::BadCase;
using array_xml_test::cabinetElement;
using array_xml_test::child;
using array_xml_test::Node;
using array_xml_test::X;

class Q4NCArrayFile : public Q4NCArrayVenue {
public:
    // The array as a user leaves it: every setting away from its default.
    const array_xml_test::FlownDesign designed{
        {0, 1, 2, 3, 4, 5, 6, 7, 7}, "Left hang", 4.5, -3.25, 10.0, 12.5, -2.75, 16.0, 4.5, {4.0, 6.5, 8.0}, 'r'};
    const array_xml_test::LiftingBarCodes rigged{'c', true, 'f', 1};

    void design(Q4NCSpeakerArray& a)
    {
        array_xml_test::design(a, designed);
        array_xml_test::rig(a, rigged);
    }

    Node unlinkedElement(Q4NCSpeakerArray& a) { return array_xml_test::unlinkedElement(a); }

    Q4NCSpeakerArray* load(xmlNode* node) { return array_xml_test::loadNew<Q4NCSpeakerArray>(node); }
};

// Saving and reopening a project must keep every setting of the array and write the same bytes
// again; anything lost or reordered shows as a changed file.
TEST_F(Q4NCArrayFile, ReopenedProjectKeepsEverySettingByteForByte)
{
    design(*array);
    project_test::expectValidatesReopensAndResaves(*this, "first.prj", [&] {
        auto* a = array_xml_test::onlyArray<Q4NCSpeakerArray>();
        ASSERT_NE(a, nullptr);
        array_xml_test::expectDesignKept(*a, designed, true);
        array_xml_test::expectRigged(*a, rigged);
        array_xml_test::expectOwnLinkRestored(*a);
        EXPECT_EQ(venue->patchConfs->at(0), a->ownPatchConf);
    });
}

// Angles are read back from the turned frames; for these the last bits of the tilt drift on every
// reopen, and an unchanged project must still save the same text, twice over.
TEST_F(Q4NCArrayFile, DriftingFrameAnglesStillResaveIdentically)
{
    design(*array);
    array->setTilt(-41.5);
    array->setTilt(-12.75);
    array->setRotation(-33.3);
    const std::string first = path("first.prj"), second = path("second.prj"), third = path("third.prj");
    venue->saveProjectToFile(first);
    venue->loadProjectFormFile(first);
    venue->saveProjectToFile(second);
    venue->loadProjectFormFile(second);
    venue->saveProjectToFile(third);
    EXPECT_EQ(readText(first), readText(second));
    EXPECT_EQ(readText(second), readText(third));
    auto* a = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->at(0));
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->getTilt(), -12.75, 1e-9);
    EXPECT_NEAR(a->getRotation(), -33.3, 1e-9);
}

// The element must hold the attributes in their fixed order, the rigging codes as character codes.
TEST_F(Q4NCArrayFile, ElementWritesCodesAsNumbers)
{
    design(*array);
    Node node(array->createXmlNode());
    EXPECT_EQ(xmlGetIntProp(node.get(), "GridType"), 99);
    EXPECT_EQ(xmlGetIntProp(node.get(), "GridPosition"), 114);
    EXPECT_EQ(xmlGetIntProp(node.get(), "LiftingBarPosition"), 102);
    EXPECT_EQ(xmlGetIntProp(node.get(), "CabinetsNo"), 9);
    EXPECT_EQ(xmlGetIntProp(child(node.get(), "PatchConfLinks"), "PatchConfIndex"), 0);
    xmlNode* cab = cabinetElement(node.get(), 8);
    ASSERT_NE(cab, nullptr);
    EXPECT_EQ(xmlGetStrProp(cab, "Type"), "Q4NCCabinet");
    EXPECT_EQ(xmlGetIntProp(cab, "CabinetIndex"), 8);
    EXPECT_EQ(xmlGetIntProp(cab, "SplayAngleIdx"), 7);
    EXPECT_EQ(array_xml_test::lastAttributes(node.get(), 12),
              (std::vector<std::string>{"MaxHeight", "MinHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                        "ManualDesign", "GridType", "GridPosition", "UseingLiftingBar",
                                        "LiftingBarPosition", "LiftingBarPickPointsNo", "CabinetsNo"}));
}

struct CodeCase {
    const char* name;
    std::function<void(xmlNode*)> edit;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
};

class Q4NCRiggingCodesOnLoad : public Q4NCArrayFile, public ::testing::WithParamInterface<CodeCase> {};

// The five rigging codes are read together: any one missing gives all five defaults; codes stored
// as characters read as well as numeric codes.
TEST_P(Q4NCRiggingCodesOnLoad, CodesReadTogetherOrDefault)
{
    const CodeCase& c = GetParam();
    design(*array);
    Node node = unlinkedElement(*array);
    c.edit(node.get());
    Q4NCSpeakerArray* a = load(node.get());
    EXPECT_EQ(a->getGridType(), c.grid);
    EXPECT_EQ(a->getGridPosition(), c.position);
    EXPECT_EQ(a->getUsingLiftingBar(), c.bar);
    EXPECT_EQ(a->getLiftingBarPosition(), c.barPosition);
    EXPECT_EQ(a->getLiftingBarPickPointsNo(), c.pickPoints);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Q4NCRiggingCodesOnLoad,
    ::testing::Values(
        CodeCase{"AsWritten", [](xmlNode*) {}, 'c', 'r', true, 'f', 1},
        CodeCase{"NoneOfTheFive",
                 [](xmlNode* n) {
                     for (const char* a : {"GridType", "GridPosition", "UseingLiftingBar", "LiftingBarPosition",
                                           "LiftingBarPickPointsNo"})
                         xmlUnsetProp(n, X(a));
                 },
                 'n', 'f', false, 'r', 1},
        CodeCase{"GridTypeWithoutPickPoints", [](xmlNode* n) { xmlUnsetProp(n, X("LiftingBarPickPointsNo")); }, 'n',
                 'f', false, 'r', 1},
        CodeCase{"UnreadableBarFlag", [](xmlNode* n) { xmlSetProp(n, X("UseingLiftingBar"), X("maybe")); }, 'n', 'f',
                 false, 'r', 1},
        CodeCase{"PositionsAsCharacters",
                 [](xmlNode* n) {
                     xmlSetProp(n, X("GridPosition"), X("f"));
                     xmlSetProp(n, X("LiftingBarPosition"), X("r"));
                 },
                 'c', 'f', true, 'r', 1}),
    [](const auto& info) { return std::string(info.param.name); });

class Q4NCBadElement : public Q4NCArrayFile, public ::testing::WithParamInterface<BadCase<Q4NCArrayFile>> {};

// A value that names nothing of the array or the venue, or a code the calculator can not take, must
// fail the load with ProjectLoadE naming it; never an out-of-range read or a null cast.
TEST_P(Q4NCBadElement, BadValueFailsTheLoadNamingIt)
{
    const BadCase<Q4NCArrayFile>& b = GetParam();
    design(*array);
    Node node = unlinkedElement(*array);
    b.edit(node.get(), *this);
    array_xml_test::expectLoadFails([&] { load(node.get()); }, b.named);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Q4NCBadElement,
    ::testing::ValuesIn(array_xml_test::liftingBarBadCases<Q4NCArrayFile>(
        "Q4NCSpeakerArray",
        {{"ForeignType", [](xmlNode* n, Q4NCArrayFile&) { xmlSetProp(n, X("Type"), X("Q4NSpeakerArray")); },
          "The Q4NCSpeakerArray class can not load its data from the specified xml node"},
         {"SplayPastTheTable",
          [](xmlNode* n, Q4NCArrayFile&) { xmlSetProp(cabinetElement(n, 2), X("SplayAngleIdx"), X("8")); },
          "SplayAngleIdx"},
         {"SplayNegative",
          [](xmlNode* n, Q4NCArrayFile&) { xmlSetProp(cabinetElement(n, 0), X("SplayAngleIdx"), X("-2")); },
          "SplayAngleIdx"},
         {"CabinetPastTheCount",
          [](xmlNode* n, Q4NCArrayFile&) { xmlSetProp(cabinetElement(n, 3), X("CabinetIndex"), X("9")); },
          "CabinetIndex"},
         {"CabinetNegative",
          [](xmlNode* n, Q4NCArrayFile&) { xmlSetProp(cabinetElement(n, 3), X("CabinetIndex"), X("-1")); },
          "CabinetIndex"}})),
    array_xml_test::badCaseName<Q4NCArrayFile>);

// An array that has its configuration already must refuse a second link before loading anything.
TEST_F(Q4NCArrayFile, SecondConfigurationLinkIsRefused)
{
    design(*array);
    array_xml_test::expectSecondLinkRefused(*array);
}

// A "CabinetsNo" outside 1..16 keeps the twelve cabinets of init, which the "Cabinets" children
// then address.
TEST_F(Q4NCArrayFile, CabinetCountOutOfRangeKeepsTwelve)
{
    setIndexes(*array, std::vector<int>(12, 3));
    Node node = unlinkedElement(*array);
    xmlSetIntProp(node.get(), "CabinetsNo", 20);
    Q4NCSpeakerArray* a = load(node.get());
    EXPECT_EQ(a->cabinetsSize(), 12);
    EXPECT_EQ(Q4NCArrayVenue::indexes(*a), std::vector<int>(12, 3));
}

// A 3D project neither writes nor reads the 2D coverage starts.
TEST_F(Q4NCArrayFile, ThreeDProjectLeavesOutCoverageStarts)
{
    venue->newProject(false);
    ASSERT_FALSE(venue->is2D);
    Q4NCSpeakerArray* a3 = addArray();
    ASSERT_NE(a3, nullptr);
    Node node = unlinkedElement(*a3);
    EXPECT_EQ(xmlHasProp(node.get(), X("CovStartBk0")), nullptr);
    Q4NCSpeakerArray* b = load(node.get());
    EXPECT_EQ(b->cabinetsSize(), 12);
}

// Copying another array's design takes its heights and cabinet count and designs automatically;
// splay angles, rigging codes and the configuration link stay this array's.
TEST_F(Q4NCArrayFile, CopyTakesDesignValuesOnly)
{
    design(*array);
    Node node(array->createXmlNode());
    Q4NCSpeakerArray* other = addArray();
    PatchConf* ownConf = other->ownPatchConf;
    other->copyFromXmlNode(node.get());
    array_xml_test::expectDesignCopied(*other, designed, ownConf);
}

// A copy from an element that lacks a group's first attribute skips that group only.
TEST_F(Q4NCArrayFile, CopySkipsOnlyTheGroupThatFails)
{
    design(*array);
    Node node(array->createXmlNode());
    xmlUnsetProp(node.get(), X("MaxHeight"));
    Q4NCSpeakerArray* other = addArray();
    other->copyFromXmlNode(node.get());
    EXPECT_EQ(other->getMaxHeight(), 20.0);
    EXPECT_EQ(other->getMinHeight(), 3.0) << "read after the failed MaxHeight: skipped with it";
    EXPECT_EQ(other->cabinetsSize(), 9);
}

} // namespace
