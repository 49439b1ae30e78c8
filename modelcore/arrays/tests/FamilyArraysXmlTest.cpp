// The Q4NM, Q4NMD and Q4ND flown arrays in the project file: every setting survives a save and a
// reopen byte for byte, each type writes its own attributes, and a bad code or a missing role fails
// the load with ProjectLoadE naming it.

#include "support/FamilyArrayVenue.h"

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using family_array_test::FamilyArrayVenue;
using family_array_test::Node;

using array_xml_test::X;

std::string attribute(xmlNode* n, const char* name)
{
    xmlChar* v = xmlGetProp(n, X(name));
    std::string s = v != nullptr ? reinterpret_cast<const char*>(v) : "<none>";
    xmlFree(v);
    return s;
}

std::vector<std::string> attributeNames(xmlNode* n)
{
    std::vector<std::string> names;
    for (xmlAttr* a = n->properties; a != nullptr; a = a->next)
        names.emplace_back(reinterpret_cast<const char*>(a->name));
    return names;
}

void setAttenuation(FlownSpeakerArray& a, bool on)
{
    if (auto* d = dynamic_cast<Q4NDSpeakerArray*>(&a))
        d->setAutoAttenuation(on);
    else if (auto* m = dynamic_cast<Q4NMDSpeakerArray*>(&a))
        m->setAutoAttenuation(on);
}

bool attenuation(FlownSpeakerArray& a)
{
    if (auto* d = dynamic_cast<Q4NDSpeakerArray*>(&a))
        return d->getAutoAttenuation();
    return dynamic_cast<Q4NMDSpeakerArray*>(&a)->getAutoAttenuation();
}

// One row per type: the design a user leaves (every setting away from its default) and the
// attributes the element carries after "ManualDesign", up to the children.
struct FileCase {
    const char* type;
    std::vector<int> indexes;
    bool liftingBar; // the type has grid types and a lifting bar
    bool downFill;
    std::vector<std::string> riggingAttributes;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.type; }

class FamilyFile : public FamilyArrayVenue, public ::testing::WithParamInterface<FileCase> {
public:
    FlownSpeakerArray* a = nullptr;

    void SetUp() override
    {
        FamilyArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        a = add(GetParam().type);
        ASSERT_NE(a, nullptr);
    }

    void design()
    {
        const FileCase& c = GetParam();
        setIndexes(*a, c.indexes);
        a->setName("Down left");
        a->setX(3.5);
        a->setY(-2.25);
        a->setZ(8.0);
        a->setRotation(-7.5);
        a->setTilt(-4.25);
        a->setMaxHeight(14.0);
        a->setMinHeight(2.5);
        a->covStartBk[0] = 3.0;
        a->covStartBk[1] = 5.5;
        a->covStartBk[2] = 7.0;
        a->setGridPosition('r');
        if (auto* r = dynamic_cast<LiftingBarFlownArray*>(a)) {
            r->setGridType('l');
            r->setUsingLiftingBar(true);
            r->setLiftingBarPosition('f');
            r->setLiftingBarPickPointsNo(2);
        }
        setAttenuation(*a, false);
    }

    // The element without its configuration link, so that a second array can read it.
    Node unlinkedElement()
    {
        xmlNode* node = a->createXmlNode();
        xmlSetStrProp(node, "Type", a->getClassType());
        if (xmlNode* link = family_array_test::child(node, "PatchConfLinks")) {
            xmlUnlinkNode(link);
            xmlFreeNode(link);
        }
        return Node(node);
    }
};

// Saving and reopening must keep every setting and write the same bytes again; anything lost or
// reordered shows as a changed file.
TEST_P(FamilyFile, ReopenedProjectKeepsEverySettingByteForByte)
{
    const FileCase& c = GetParam();
    design();
    const std::string first = path("first.prj"), second = path("second.prj");
    venue->saveProjectToFile(first);
    venue_test::SchemaCheck schema;
    EXPECT_EQ(schema.problems(first), "");
    venue->loadProjectFormFile(first);
    ASSERT_EQ(venue->speakers->size(), 1);
    auto* b = dynamic_cast<FlownSpeakerArray*>(venue->speakers->at(0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getClassType(), c.type);
    EXPECT_EQ(b->getName(), "Down left");
    EXPECT_NEAR(b->getX(), 3.5, 1e-9);
    EXPECT_NEAR(b->getY(), -2.25, 1e-9);
    EXPECT_NEAR(b->getTopZ(), 8.0, 1e-9);
    EXPECT_NEAR(b->getRotation(), -7.5, 1e-6);
    EXPECT_NEAR(b->getTilt(), -4.25, 1e-6);
    EXPECT_EQ(b->getMaxHeight(), 14.0);
    EXPECT_EQ(b->getMinHeight(), 2.5);
    EXPECT_EQ(b->covStartBk[1], 5.5);
    EXPECT_TRUE(b->getManualDesign());
    EXPECT_EQ(b->getGridPosition(), 'r');
    if (c.liftingBar) {
        EXPECT_EQ(b->gridType, 'l');
        EXPECT_TRUE(b->usingLiftingBar);
        EXPECT_EQ(b->liftingBarPosition, 'f');
        EXPECT_EQ(b->liftingBarPickPointsNo, 2);
    }
    if (c.downFill) {
        EXPECT_FALSE(attenuation(*b));
    }
    EXPECT_EQ(indexes(*b), c.indexes);
    ASSERT_NE(b->ownPatchConf, nullptr);
    EXPECT_EQ(b->ownPatchConf->speakerGroup, b);
    EXPECT_EQ(venue->patchConfs->size(), 1);
    venue->saveProjectToFile(second);
    EXPECT_EQ(readText(first), readText(second));
}

// Each type writes its own attributes in their fixed order (a single paired-type array as the
// first group, 0); the Q4ND writes no grid type or lifting bar.
TEST_P(FamilyFile, ElementCarriesTheTypesAttributes)
{
    design();
    Node node(a->createXmlNode());
    std::vector<std::string> names = attributeNames(node.get());
    std::vector<std::string> tail;
    bool after = false;
    for (const std::string& n : names) {
        if (after)
            tail.push_back(n);
        after = after || n == "ManualDesign";
    }
    EXPECT_EQ(tail, GetParam().riggingAttributes);
    EXPECT_EQ(attribute(node.get(), "GridPosition"), "114");
    xmlNode* link = family_array_test::child(node.get(), "PatchConfLinks");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(attribute(link, "PatchConfSpeakerIdx"), GetParam().liftingBar ? "0" : "<none>");
}

class DownFillFile : public FamilyFile {};

// A file without "AutoAttenuation" keeps the flag as it is (on for a new array); the copy of
// another element's design takes it.
TEST_P(DownFillFile, MissingAttenuationKeepsTheFlag)
{
    design();
    setAttenuation(*a, false);
    Node node = unlinkedElement();
    xmlUnsetProp(node.get(), X("AutoAttenuation"));
    auto* b = load(GetParam().type, node.get());
    EXPECT_TRUE(attenuation(*b));
    EXPECT_EQ(b->cabinets.back()->getMode(), 'l');
    Node off = unlinkedElement();
    b->copyFromXmlNode(off.get());
    EXPECT_FALSE(attenuation(*b));
}

const FileCase q4nmFile{"Q4NMSpeakerArray",
                       {0, 1, 2, 3, 4, 5, 6, 7, 7},
                       true,
                       false,
                       {"GridType", "GridPosition", "UseingLiftingBar", "LiftingBarPosition", "LiftingBarPickPointsNo",
                        "CabinetsNo"}};
const FileCase q4nmdFile{"Q4NMDSpeakerArray",
                        {1, 0, 0, 0, 0},
                        true,
                        true,
                        {"GridType", "GridPosition", "UseingLiftingBar", "LiftingBarPosition",
                         "LiftingBarPickPointsNo", "CabinetsNo", "AutoAttenuation"}};
const FileCase q4ndFile{"Q4NDSpeakerArray", {2, 0, 1, 0}, false, true, {"GridPosition", "CabinetsNo", "AutoAttenuation"}};

INSTANTIATE_TEST_SUITE_P(Types, FamilyFile, ::testing::Values(q4nmFile, q4nmdFile, q4ndFile),
                         [](const auto& info) { return std::string(info.param.type); });
INSTANTIATE_TEST_SUITE_P(Types, DownFillFile, ::testing::Values(q4nmdFile, q4ndFile),
                         [](const auto& info) { return std::string(info.param.type); });

// One row per damaged element.
struct BadCase {
    const char* name;
    const char* type;
    std::function<void(xmlNode*)> edit;
    const char* named; // text the error must contain
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class FamilyBadElement : public FamilyArrayVenue, public ::testing::WithParamInterface<BadCase> {};

// A code the calculator can not take, or a value that names nothing, fails the load with
// ProjectLoadE naming it: never a MechCalcE from a later rigging calculation.
TEST_P(FamilyBadElement, BadValueFailsTheLoadNamingIt)
{
    const BadCase& b = GetParam();
    auto* a = add(b.type);
    ASSERT_NE(a, nullptr);
    Node node(a->createXmlNode());
    xmlSetStrProp(node.get(), "Type", a->getClassType());
    if (xmlNode* link = family_array_test::child(node.get(), "PatchConfLinks")) {
        xmlUnlinkNode(link);
        xmlFreeNode(link);
    }
    b.edit(node.get());
    try {
        load(b.type, node.get());
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        EXPECT_NE(std::string(e.what()).find(b.named), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elements, FamilyBadElement,
    ::testing::Values(
        BadCase{"Q4NMForeignType", "Q4NMSpeakerArray", [](xmlNode* n) { xmlSetProp(n, X("Type"), X("Q4NMDSpeakerArray")); },
                "The Q4NMSpeakerArray class can not load its data from the specified xml node"},
        BadCase{"Q4NMUnknownGrid", "Q4NMSpeakerArray", [](xmlNode* n) { xmlSetProp(n, X("GridType"), X("120")); },
                "GridType"},
        BadCase{"Q4NMUnknownBarPosition", "Q4NMSpeakerArray",
                [](xmlNode* n) { xmlSetProp(n, X("LiftingBarPosition"), X("m")); }, "LiftingBarPosition"},
        BadCase{"Q4NMDUnknownGrid", "Q4NMDSpeakerArray", [](xmlNode* n) { xmlSetProp(n, X("GridType"), X("107")); },
                "GridType"},
        BadCase{"Q4NMDThreePickPoints", "Q4NMDSpeakerArray",
                [](xmlNode* n) { xmlSetProp(n, X("LiftingBarPickPointsNo"), X("3")); }, "LiftingBarPickPointsNo"},
        BadCase{"Q4NMDForeignName", "Q4NMDSpeakerArray", [](xmlNode* n) { xmlNodeSetName(n, X("Speaker")); },
                "The Q4NMDSpeakerArray class can not load its data from the specified xml node"},
        BadCase{"Q4NDUnknownPosition", "Q4NDSpeakerArray", [](xmlNode* n) { xmlSetProp(n, X("GridPosition"), X("109")); },
                "GridPosition"},
        BadCase{"Q4NDTopSplayPastTheRows", "Q4NDSpeakerArray",
                [](xmlNode* n) {
                    xmlSetProp(family_array_test::child(family_array_test::child(n, "Cabinets"), "Cabinet"),
                               X("SplayAngleIdx"), X("3"));
                },
                "SplayAngleIdx"},
        BadCase{"Q4NDForeignType", "Q4NDSpeakerArray", [](xmlNode* n) { xmlSetProp(n, X("Type"), X("Q4NSpeakerArray")); },
                "The Q4NDSpeakerArray class can not load its data from the specified xml node"}),
    [](const auto& info) { return std::string(info.param.name); });

// A Q4ND element without "GridPosition" hangs from the front.
TEST_F(FamilyArrayVenue, Q4NDWithoutGridPositionHangsFromTheFront)
{
    auto* a = add("Q4NDSpeakerArray");
    ASSERT_NE(a, nullptr);
    a->setGridPosition('r');
    Node node(a->createXmlNode());
    xmlSetStrProp(node.get(), "Type", a->getClassType());
    xmlNode* link = family_array_test::child(node.get(), "PatchConfLinks");
    xmlUnlinkNode(link);
    xmlFreeNode(link);
    xmlUnsetProp(node.get(), X("GridPosition"));
    auto* b = load("Q4NDSpeakerArray", node.get());
    EXPECT_EQ(b->getGridPosition(), 'f');
}

} // namespace
