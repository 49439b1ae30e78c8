// The Q4NM, Q4NMD and Q4ND flown arrays in the project file: every setting survives a save and a
// reopen byte for byte, each type writes its own attributes, and a bad code or a missing role fails
// the load with ProjectLoadE naming it.

#include "support/FamilyArrayVenue.h"
#include "support/FlownDesign.h"
#include "support/ProjectRoundTrip.h"

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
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
    const XmlString v(xmlGetProp(n, X(name)));
    return v ? v.str() : "<none>";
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

class FamilyFile : public family_array_test::FamilyTypeVenue<FileCase> {
public:
    const array_xml_test::LiftingBarCodes rigged{'l', true, 'f', 2};

    array_xml_test::FlownDesign designed() const
    {
        return {GetParam().indexes, "Down left", 3.5, -2.25, 8.0, -7.5, -4.25, 14.0, 2.5, {3.0, 5.5, 7.0}, 'r'};
    }

    void design()
    {
        array_xml_test::design(*a, designed());
        if (auto* r = dynamic_cast<LiftingBarFlownArray*>(a))
            array_xml_test::rig(*r, rigged);
        setAttenuation(*a, false);
    }

    // The element without its configuration link, so that a second array can read it.
    Node unlinkedElement() { return array_xml_test::unlinkedElement(*a); }
};

// Saving and reopening must keep every setting and write the same bytes again; anything lost or
// reordered shows as a changed file.
TEST_P(FamilyFile, ReopenedProjectKeepsEverySettingByteForByte)
{
    const FileCase& c = GetParam();
    design();
    project_test::expectValidatesReopensAndResaves(*this, "first.prj", [&] {
        auto* b = array_xml_test::onlyArray<FlownSpeakerArray>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getClassType(), c.type);
        array_xml_test::expectDesignKept(*b, designed(), true);
        if (c.liftingBar)
            array_xml_test::expectRigged(*b, rigged);
        if (c.downFill) {
            EXPECT_FALSE(attenuation(*b));
        }
        array_xml_test::expectOwnLinkRestored(*b);
    });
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

using FamilyBadElement = family_array_test::FamilyTypeVenue<BadCase>;

// A code the calculator can not take, or a value that names nothing, fails the load with
// ProjectLoadE naming it: never a MechCalcE from a later rigging calculation.
TEST_P(FamilyBadElement, BadValueFailsTheLoadNamingIt)
{
    const BadCase& b = GetParam();
    Node node = array_xml_test::unlinkedElement(*a);
    b.edit(node.get());
    array_xml_test::expectLoadFails([&] { load(b.type, node.get()); }, b.named);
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
