// The Q4NCD flown array in the project file: the element it writes, the round trip of every
// setting, the checks on what it reads (a bad rigging code fails as a project error) and the
// reduced copy of another array's design.

#include "support/ArrayXmlSupport.h"
#include "support/FlownDesign.h"
#include "support/ProjectRoundTrip.h"
#include "support/Q4NCArrayFixture.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCDSpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using array_xml_test::BadCase;
using array_xml_test::cabinetElement;
using array_xml_test::child;
using array_xml_test::Node;
using array_xml_test::X;

class Q4NCDArrayFile : public q4nc_array_test::FlownArrayVenue<Q4NCDSpeakerArray> {
public:
    // The array as a user leaves it: every setting away from its default.
    const array_xml_test::FlownDesign designed{
        {22, 3, 9, 21}, "Down fill", 4.5, -3.25, 7.0, 12.5, -2.75, 16.0, 4.5, {4.0, 6.5, 8.0}, 'r'};
    const array_xml_test::LiftingBarCodes rigged{'c', true, 'f', 1};

    void design(Q4NCDSpeakerArray& a)
    {
        array_xml_test::design(a, designed);
        array_xml_test::rig(a, rigged);
        a.setCovStart(2.5);
        a.setCovStop(30.0);
        a.setAutoAttenuation(false);
    }

    Q4NCDSpeakerArray* load(xmlNode* node) { return array_xml_test::loadNew<Q4NCDSpeakerArray>(node); }

    // A designed array's element without its link, edited.
    Node editedElement(const std::function<void(xmlNode*)>& edit)
    {
        design(*array);
        Node node = array_xml_test::unlinkedElement(*array);
        edit(node.get());
        return node;
    }
};

// Saving and reopening a project (2D and 3D) must keep every setting of the array and write the same
// bytes again; anything lost or reordered shows as a changed file.
TEST_F(Q4NCDArrayFile, ReopenedProjectKeepsEverySettingByteForByte)
{
    for (bool twoD : {true, false}) {
        SCOPED_TRACE(twoD ? "2D" : "3D");
        if (!twoD) {
            venue->newProject(false);
            ASSERT_FALSE(venue->is2D);
            project_test::removeEveryGroup();
            array = addArray();
            ASSERT_NE(array, nullptr);
        }
        design(*array);
        project_test::expectValidatesReopensAndResaves(*this, twoD ? "first2d.prj" : "first3d.prj", [&] {
            auto* a = array_xml_test::onlyArray<Q4NCDSpeakerArray>();
            ASSERT_NE(a, nullptr);
            array_xml_test::expectDesignKept(*a, designed, twoD);
            array_xml_test::expectRigged(*a, rigged);
            EXPECT_EQ(a->getCovStart(), 2.5);
            EXPECT_EQ(a->getCovStop(), 30.0);
            EXPECT_FALSE(a->getAutoAttenuation());
            EXPECT_EQ(a->cabinets.back()->getMode(), 'u');
            array_xml_test::expectOwnLinkRestored(*a);
            array = a;
        });
        if (HasFatalFailure())
            return;
    }
}

// The element must hold the attributes in their fixed order, the codes as numbers, the cabinets
// top first with their type, and the link last.
TEST_F(Q4NCDArrayFile, ElementWritesAttributesInOrder)
{
    design(*array);
    Node node(array->createXmlNode());
    EXPECT_EQ(xmlGetIntProp(node.get(), "GridType"), 99);
    EXPECT_EQ(xmlGetIntProp(node.get(), "GridPosition"), 114);
    EXPECT_EQ(xmlGetIntProp(node.get(), "LiftingBarPosition"), 102);
    EXPECT_EQ(xmlGetIntProp(node.get(), "LiftingBarPickPointsNo"), 1);
    EXPECT_EQ(xmlGetIntProp(node.get(), "CabinetsNo"), 4);
    EXPECT_EQ(xmlGetIntProp(node.get(), "AutoAttenuation"), 0);
    EXPECT_EQ(array_xml_test::lastAttributes(node.get(), 13),
              (std::vector<std::string>{"MaxHeight", "MinHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                        "ManualDesign", "GridType", "GridPosition", "UseingLiftingBar",
                                        "LiftingBarPosition", "LiftingBarPickPointsNo", "CabinetsNo",
                                        "AutoAttenuation"}));

    std::vector<std::string> children;
    for (xmlNode* c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            children.emplace_back(reinterpret_cast<const char*>(c->name));
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[children.size() - 2], "Cabinets");
    EXPECT_EQ(children.back(), "PatchConfLinks");
    EXPECT_EQ(xmlGetIntProp(child(node.get(), "PatchConfLinks"), "PatchConfIndex"), 0);
    for (int i = 0; i < 4; ++i) {
        xmlNode* cab = cabinetElement(node.get(), i);
        ASSERT_NE(cab, nullptr);
        EXPECT_EQ(xmlGetStrProp(cab, "Type"), "Q4NCDCabinet");
        EXPECT_EQ(xmlGetIntProp(cab, "CabinetIndex"), i);
        EXPECT_EQ(xmlGetIntProp(cab, "SplayAngleIdx"), (std::vector<int>{22, 3, 9, 21})[static_cast<std::size_t>(i)]);
    }
}

struct ReadCase {
    const char* name;
    std::function<void(xmlNode*)> edit;
    char grid, position;
    bool bar;
    char barPosition;
    int pickPoints;
    bool attenuation;
};

class Q4NCDReadDefaults : public Q4NCDArrayFile, public ::testing::WithParamInterface<ReadCase> {};

// The five rigging codes are read together (any one missing or unreadable gives all five defaults)
// and the attenuation flag on its own (missing or unreadable: the array keeps its flag, on).
TEST_P(Q4NCDReadDefaults, GuardedGroupsFallBackToDefaults)
{
    const ReadCase& c = GetParam();
    Node node = editedElement(c.edit);
    Q4NCDSpeakerArray* a = load(node.get());
    EXPECT_EQ(a->getGridType(), c.grid);
    EXPECT_EQ(a->getGridPosition(), c.position);
    EXPECT_EQ(a->getUsingLiftingBar(), c.bar);
    EXPECT_EQ(a->getLiftingBarPosition(), c.barPosition);
    EXPECT_EQ(a->getLiftingBarPickPointsNo(), c.pickPoints);
    EXPECT_EQ(a->getAutoAttenuation(), c.attenuation);
    EXPECT_EQ(a->cabinets.back()->getMode(), c.attenuation ? 'l' : 'u');
    EXPECT_EQ(indexes(*a), (std::vector<int>{22, 3, 9, 21}));
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Q4NCDReadDefaults,
    ::testing::Values(
        ReadCase{"AsWritten", [](xmlNode*) {}, 'c', 'r', true, 'f', 1, false},
        ReadCase{"NoGridType", [](xmlNode* n) { xmlUnsetProp(n, X("GridType")); }, 'n', 'f', false, 'r', 1, false},
        ReadCase{"UnreadableBarFlag", [](xmlNode* n) { xmlSetProp(n, X("UseingLiftingBar"), X("maybe")); }, 'n', 'f',
                 false, 'r', 1, false},
        ReadCase{"CodesAsCharacters",
                 [](xmlNode* n) {
                     xmlSetProp(n, X("GridPosition"), X("f"));
                     xmlSetProp(n, X("LiftingBarPosition"), X("r"));
                 },
                 'c', 'f', true, 'r', 1, false},
        ReadCase{"NoAttenuationFlag", [](xmlNode* n) { xmlUnsetProp(n, X("AutoAttenuation")); }, 'c', 'r', true, 'f', 1,
                 true},
        ReadCase{"UnreadableAttenuationFlag", [](xmlNode* n) { xmlSetProp(n, X("AutoAttenuation"), X("2")); }, 'c', 'r',
                 true, 'f', 1, true},
        ReadCase{"AttenuationOn", [](xmlNode* n) { xmlSetProp(n, X("AutoAttenuation"), X("1")); }, 'c', 'r', true, 'f',
                 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

class Q4NCDBadElement : public Q4NCDArrayFile, public ::testing::WithParamInterface<BadCase<Q4NCDArrayFile>> {};

// A value that names nothing of the array or the venue, or a rigging code the calculator can not
// take, must fail the load with ProjectLoadE naming it: never an out-of-range read, a null cast or
// the calculator's MechCalcE escaping the loader.
TEST_P(Q4NCDBadElement, BadValueFailsTheLoadNamingIt)
{
    const BadCase<Q4NCDArrayFile>& b = GetParam();
    design(*array);
    Node node = array_xml_test::unlinkedElement(*array);
    b.edit(node.get(), *this);
    array_xml_test::expectLoadFails([&] { load(node.get()); }, b.named);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Q4NCDBadElement,
    ::testing::ValuesIn(array_xml_test::liftingBarBadCases<Q4NCDArrayFile>(
        "Q4NCDSpeakerArray",
        {{"ForeignType", [](xmlNode* n, Q4NCDArrayFile&) { xmlSetProp(n, X("Type"), X("Q4NCSpeakerArray")); },
          "The Q4NCDSpeakerArray class can not load its data from the specified xml node"},
         {"ForeignCabinetType",
          [](xmlNode* n, Q4NCDArrayFile&) { xmlSetProp(cabinetElement(n, 1), X("Type"), X("Q4NCCabinet")); },
          "The Q4NCDCabinet class can not load its data form a xml node with the specified name"},
         {"SplayPastTheStoredRows",
          [](xmlNode* n, Q4NCDArrayFile&) { xmlSetProp(cabinetElement(n, 2), X("SplayAngleIdx"), X("23")); },
          "SplayAngleIdx"},
         {"CabinetPastTheCount",
          [](xmlNode* n, Q4NCDArrayFile&) { xmlSetProp(cabinetElement(n, 3), X("CabinetIndex"), X("4")); },
          "CabinetIndex"}})),
    array_xml_test::badCaseName<Q4NCDArrayFile>);

// An array that has its configuration already must refuse a second link before loading anything.
TEST_F(Q4NCDArrayFile, SecondConfigurationLinkIsRefused)
{
    design(*array);
    array_xml_test::expectSecondLinkRefused(*array);
}

// Whatever leaves the calculator unable to describe the rigging while a file loads must end the
// load as a project error: the calculator's MechCalcE is no std::exception and would escape the
// project loader's handlers.
TEST_F(Q4NCDArrayFile, CalculationFailureDuringLoadIsAProjectError)
{
    Node node = array_xml_test::unlinkedElement(*array);
    auto* fresh = static_cast<Q4NCDSpeakerArray*>(venue->speakers->create(Q4NCDSpeakerArray::getCreateType()));
    venue->speakers->appendSub(fresh);
    fresh->gridType = 'l';
    try {
        fresh->loadFromXml(node.get());
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        EXPECT_NE(std::string(e.what()).find("\"GridType\" 108"), std::string::npos) << e.what();
    } catch (const MechCalcE&) {
        ADD_FAILURE() << "MechCalcE left the loader";
    }
}

// A "CabinetsNo" outside 1..4 keeps the two cabinets of init, which the "Cabinets" children then
// address (the others are refused by index).
TEST_F(Q4NCDArrayFile, CabinetCountOutOfRangeKeepsTwo)
{
    setIndexes(*array, {22, 7});
    Node node = array_xml_test::unlinkedElement(*array);
    xmlSetIntProp(node.get(), "CabinetsNo", 9);
    Q4NCDSpeakerArray* a = load(node.get());
    EXPECT_EQ(a->cabinetsSize(), 2);
    EXPECT_EQ(indexes(*a), (std::vector<int>{22, 7}));
}

// Copying another array's design takes its heights, cabinet count and attenuation flag and designs
// automatically; splay angles, rigging codes and the configuration link stay this array's.
TEST_F(Q4NCDArrayFile, CopyTakesDesignValuesOnly)
{
    design(*array);
    Node node(array->createXmlNode());
    Q4NCDSpeakerArray* other = addArray();
    PatchConf* ownConf = other->ownPatchConf;
    other->copyFromXmlNode(node.get());
    array_xml_test::expectDesignCopied(*other, designed, ownConf);
    EXPECT_FALSE(other->getAutoAttenuation());
    EXPECT_EQ(other->cabinets.back()->getMode(), 'u');
}

} // namespace
