// The ground stacks' project-file element: the attributes each type writes and their order, what a
// damaged element is refused with, the defaults of missing attributes, the shared configurations'
// roles, and whole projects saved, validated, reopened and saved again with every setting.

#include "support/StackVenue.h"

#include <ProjectRoundTrip.h>

#include <modelcore/FamilyCabinet.h>
#include <modelcore/OneRackPatchConf.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace {

using stack_test::StackRow;
using stack_test::StackTypeVenue;
using stack_test::StackVenue;

// The names of the element's attributes after the shared group part ("CovStop").
std::vector<std::string> ownAttributes(xmlNode* node)
{
    std::vector<std::string> names;
    bool after = false;
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        const std::string n = reinterpret_cast<const char*>(a->name);
        if (after)
            names.push_back(n);
        if (n == "CovStop")
            after = true;
    }
    return names;
}

struct OrderRow {
    const char* className;
    std::vector<std::string> attributes;
};

void PrintTo(const OrderRow& r, std::ostream* os) { *os << r.className; }

class StackAttributeOrder : public StackVenue, public ::testing::WithParamInterface<OrderRow> {};

// Each type writes its attributes in its own order; another order or a missing attribute makes
// files that other readers of the format take apart differently.
TEST_P(StackAttributeOrder, WritesTheTypesAttributesInOrder)
{
    GroundStack* s = add(GetParam().className);
    ASSERT_NE(s, nullptr);
    xmlNode* node = s->createXmlNode();
    std::vector<std::string> expected = GetParam().attributes;
    EXPECT_EQ(ownAttributes(node), expected);
    xmlFreeNode(node);
    // A 3D project has no 2D coverage starts.
    venue->changeTo3DProject();
    emptyVenue();
    s = add(GetParam().className);
    ASSERT_NE(s, nullptr);
    node = s->createXmlNode();
    std::erase_if(expected, [](const std::string& a) { return a.starts_with("CovStartBk"); });
    EXPECT_EQ(ownAttributes(node), expected);
    xmlFreeNode(node);
}

INSTANTIATE_TEST_SUITE_P(
    Types, StackAttributeOrder,
    ::testing::Values(OrderRow{"Q4NStack",
                               {"MaxHeight", "MinHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2", "ManualDesign",
                                "GridPosition", "CabinetsNo", "DownCabinetsNo", "AutoAttenuation", "SubHeight"}},
                      OrderRow{"Q4NMStack",
                               {"MaxHeight", "MinHeight", "SubHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                "ManualDesign", "GridType", "GridPosition", "CabinetsNo"}},
                      OrderRow{"Q4NCStack",
                               {"MaxHeight", "MinHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2", "ManualDesign",
                                "GridType", "GridPosition", "CabinetsNo", "SubHeight"}},
                      OrderRow{"Q4NMDStack",
                               {"MaxHeight", "MinHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2", "ManualDesign",
                                "GridType", "GridPosition", "CabinetsNo", "SubHeight"}},
                      OrderRow{"Q4NMDMixedStack",
                               {"MaxHeight", "MinHeight", "SubHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                "ManualDesign", "GridType", "GridPosition", "CabinetsNo", "DownCabinetsNo",
                                "AutoAttenuation"}},
                      OrderRow{"Q4NCDMixedStack",
                               {"MaxHeight", "MinHeight", "SubHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                "ManualDesign", "GridType", "GridPosition", "CabinetsNo", "DownCabinetsNo",
                                "AutoAttenuation"}},
                      OrderRow{"Q4NCDStack",
                               {"MaxHeight", "MinHeight", "SubHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                "ManualDesign", "GridType", "GridPosition", "CabinetsNo", "AutoAttenuation"}},
                      OrderRow{"Q4NBStack",
                               {"MaxHeight", "MinHeight", "SubHeight", "CovStartBk0", "CovStartBk1", "CovStartBk2",
                                "ManualDesign", "GridPosition", "CabinetsNo", "DownCabinetsNo", "AutoAttenuation"}}),
    [](const auto& info) { return std::string(info.param.className); });

// The stack's element with the collection's "Type", as a project holds it; without its link to the
// configuration (which serves the stack written) unless asked.
xmlNode* elementOf(GroundStack& s, bool withLink = false)
{
    xmlNode* node = s.createXmlNode();
    xmlSetStrProp(node, "Type", s.getClassType());
    if (!withLink)
        for (xmlNode* c = node->children; c != nullptr; c = c->next)
            if (c->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(c->name)) == "PatchConfLinks") {
                xmlUnlinkNode(c);
                xmlFreeNode(c);
                break;
            }
    return node;
}

std::string loadError(StackVenue& scene, const std::string& cls, xmlNode* node)
{
    try {
        scene.load(cls, node);
    } catch (const ProjectLoadE& e) {
        return e.what();
    } catch (const RecoverableException& e) {
        return std::string("other: ") + e.what();
    }
    return "";
}

class StackLoadErrors : public StackTypeVenue {};

// A damaged element is refused with a sentence naming the class (and the attribute), never loaded
// half or read through an index that names nothing.
TEST_P(StackLoadErrors, DamagedElementsAreRefusedByName)
{
    const std::string cls = GetParam().className;
    xmlNode* good = elementOf(*s);
    xmlNode* linked = elementOf(*s, true);
    auto damaged = [&](auto change, xmlNode* from = nullptr) {
        xmlNode* copy = xmlCopyNode(from != nullptr ? from : good, 1);
        change(copy);
        const std::string error = loadError(*this, cls, copy);
        xmlFreeNode(copy);
        return error;
    };
    EXPECT_EQ(damaged([](xmlNode* n) { xmlSetStrProp(n, "Type", "Q4NXStack"); }),
              "The " + cls + " class can not load its data from the specified xml node");
    EXPECT_EQ(damaged([](xmlNode* n) { xmlNodeSetName(n, reinterpret_cast<const xmlChar*>("Cabinet")); }),
              "The " + cls + " class can not load its data from the specified xml node");
    auto links = [](xmlNode* n) {
        for (xmlNode* c = n->children; c != nullptr; c = c->next)
            if (c->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(c->name)) == "PatchConfLinks")
                return c;
        return static_cast<xmlNode*>(nullptr);
    };
    auto cabinetOf = [](xmlNode* n) {
        for (xmlNode* c = n->children; c != nullptr; c = c->next)
            if (c->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(c->name)) == "Cabinets")
                return xmlFirstElementChild(c);
        return static_cast<xmlNode*>(nullptr);
    };
    ASSERT_NE(links(linked), nullptr);
    EXPECT_NE(damaged([&](xmlNode* n) { xmlSetIntProp(links(n), "PatchConfIndex", 40); }, linked)
                  .find("\"PatchConfIndex\""),
              std::string::npos);
    // A configuration another stack is served by is not taken over.
    EXPECT_NE(damaged([](xmlNode*) {}, linked).find("\"PatchConf"), std::string::npos);
    EXPECT_NE(damaged([&](xmlNode* n) { xmlSetIntProp(cabinetOf(n), "CabinetIndex", 9); }).find("\"CabinetIndex\""),
              std::string::npos);
    EXPECT_NE(damaged([](xmlNode* n) { xmlSetIntProp(n, "GridPosition", 7); }).find("\"GridPosition\""),
              std::string::npos);
    if (s->stackType().savesGridType()) {
        EXPECT_NE(damaged([](xmlNode* n) { xmlSetIntProp(n, "GridType", 'q'); }).find("\"GridType\""),
                  std::string::npos);
    }
    EXPECT_NE(damaged([](xmlNode* n) { xmlSetStrProp(n, "SubHeight", "1e9"); }).find("\"SubHeight\""),
              std::string::npos);
    // A second configuration link on a stack that has one.
    xmlNode* copy = xmlCopyNode(linked, 1);
    try {
        s->loadFromXml(copy);
        ADD_FAILURE() << "loaded a second link";
    } catch (const ProjectLoadE& e) {
        EXPECT_EQ(std::string(e.what()), "The " + cls +
                                             " class can not load its data from the xml node because a patch "
                                             "configuration is all ready linked to this instance of " +
                                             cls);
    }
    xmlFreeNode(copy);
    // An element without faults loads.
    EXPECT_EQ(damaged([](xmlNode*) {}), "");
    xmlFreeNode(linked);
    xmlFreeNode(good);
}

// Missing rigging codes and sub height give the own grid at the front and no sub height; a type
// with a grid type falls back for both together when either is missing, even with "GridPosition".
TEST_P(StackLoadErrors, MissingAttributesTakeTheirDefaults)
{
    if (s->stackType().savesGridType())
        s->setGridType('c');
    s->setGridPosition('r');
    s->setSubHeight(0.5);
    xmlNode* node = elementOf(*s);
    xmlUnsetProp(node, reinterpret_cast<const xmlChar*>("SubHeight"));
    if (s->stackType().savesGridType())
        xmlUnsetProp(node, reinterpret_cast<const xmlChar*>("GridType"));
    else
        xmlUnsetProp(node, reinterpret_cast<const xmlChar*>("GridPosition"));
    const double z = s->getZ();
    GroundStack* b = load(GetParam().className, node);
    xmlFreeNode(node);
    EXPECT_EQ(b->getGridType(), 'n');
    EXPECT_EQ(b->getGridPosition(), 'f');
    EXPECT_EQ(b->getSubHeight(), 0.0);
    EXPECT_DOUBLE_EQ(b->getZ(), z);
}

// The setters refuse a code no outline or region has, with a message, and keep the old one.
TEST_P(StackLoadErrors, RiggingSettersRefuseUnknownCodes)
{
    EXPECT_THROW(s->setGridPosition('x'), UserInputE);
    EXPECT_THROW(s->setGridType('l'), UserInputE);
    EXPECT_THROW(s->setLiftingBarPosition('\0'), UserInputE);
    EXPECT_THROW(s->setLiftingBarPickPointsNo(3), UserInputE);
    EXPECT_EQ(s->getGridPosition(), 'f');
    EXPECT_EQ(s->getGridType(), 'n');
    s->setGridPosition('r');
    EXPECT_EQ(s->getGridPosition(), 'r');
}

INSTANTIATE_TEST_SUITE_P(Types, StackLoadErrors, ::testing::ValuesIn(stack_test::stackRows()), stack_test::rowName);

// Two one-rack stacks sharing a configuration write their roles 0 and 1 and take them back on
// loading; a lost role leaves two first stacks or none.
TEST_F(StackVenue, SharedConfigurationRolesRoundTrip)
{
    for (const char* cls : {"Q4NMStack", "Q4NMDStack", "Q4NMDMixedStack"}) {
        emptyVenue();
        GroundStack* first = add(cls);
        ASSERT_NE(first, nullptr);
        GroundStack* second = first->addPartner();
        ASSERT_NE(second, nullptr);
        const std::string file = path(std::string(cls) + ".prj");
        venue->saveProjectToFile(file);
        const std::string text = readText(file);
        EXPECT_NE(text.find("PatchConfSpeakerIdx=\"0\""), std::string::npos) << cls;
        EXPECT_NE(text.find("PatchConfSpeakerIdx=\"1\""), std::string::npos) << cls;
        venue->loadProjectFormFile(file);
        ASSERT_EQ(venue->speakers->size(), 2);
        ASSERT_EQ(venue->patchConfs->size(), 1);
        auto* a = dynamic_cast<GroundStack*>(venue->speakers->at(0));
        auto* b = dynamic_cast<GroundStack*>(venue->speakers->at(1));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->pairRole(), GroundStack::PairRole::first) << cls;
        EXPECT_EQ(b->pairRole(), GroundStack::PairRole::second) << cls;
        EXPECT_EQ(a->partner(), b);
        const std::string again = path(std::string(cls) + "-again.prj");
        venue->saveProjectToFile(again);
        EXPECT_EQ(readText(again), text) << cls;
    }
}

// What a reopened stack must keep.
struct Settings {
    std::string name;
    double x, y, z, rotation, tilt, covStart, covStop, maxHeight, minHeight, subHeight;
    double backups[3];
    bool manual;
    char grid, position;
    int main, down;
    std::vector<int> idx;

    static Settings of(GroundStack& s)
    {
        return {s.getName(), s.getX(), s.getY(), s.getZ(), s.getRotation(), s.getTilt(), s.getCovStart(),
                s.getCovStop(), s.getMaxHeight(), s.getMinHeight(), s.getSubHeight(),
                {s.covStartBk[0], s.covStartBk[1], s.covStartBk[2]}, s.getManualDesign(), s.getGridType(),
                s.getGridPosition(), s.mainRunCabinets(), s.downRunCabinets(), stack_test::indexes(s)};
    }

    void expectSame(const Settings& o) const
    {
        EXPECT_EQ(o.name, name);
        EXPECT_NEAR(o.x, x, 1e-9);
        EXPECT_NEAR(o.y, y, 1e-9);
        EXPECT_NEAR(o.z, z, 1e-9);
        EXPECT_NEAR(o.rotation, rotation, 1e-6);
        EXPECT_NEAR(o.tilt, tilt, 1e-6);
        EXPECT_EQ(o.covStart, covStart);
        EXPECT_EQ(o.covStop, covStop);
        EXPECT_EQ(o.maxHeight, maxHeight);
        EXPECT_EQ(o.minHeight, minHeight);
        EXPECT_EQ(o.subHeight, subHeight);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(o.backups[k], backups[k]) << k;
        EXPECT_EQ(o.manual, manual);
        EXPECT_EQ(o.grid, grid);
        EXPECT_EQ(o.position, position);
        EXPECT_EQ(o.main, main);
        EXPECT_EQ(o.down, down);
        EXPECT_EQ(o.idx, idx);
    }
};

struct RoundTripRow {
    StackRow type;
    bool twoD;
};

void PrintTo(const RoundTripRow& r, std::ostream* os) { *os << r.type.className << (r.twoD ? " 2D" : " 3D"); }

std::vector<RoundTripRow> roundTripRows()
{
    std::vector<RoundTripRow> rows;
    for (const StackRow& r : stack_test::stackRows())
        for (bool twoD : {true, false})
            rows.push_back({r, twoD});
    return rows;
}

class StackRoundTrip : public StackVenue, public ::testing::WithParamInterface<RoundTripRow> {};

// A saved stack must pass the schema and reopen at the same height with the same sub height and
// every other setting, and save the same bytes again, also after a second reopening: a sub height
// applied again on reading lifts the stack by it on every save.
TEST_P(StackRoundTrip, EverySettingAndTheHeightSurviveTwoReopenings)
{
    const RoundTripRow& r = GetParam();
    if (!r.twoD) {
        venue->changeTo3DProject();
        emptyVenue();
    }
    venue->projectName = "stacks";
    addFloor(0.0, 0.0, 40.0, 2.0);
    GroundStack* s = add(r.type.className);
    ASSERT_NE(s, nullptr);
    s->setManualDesign(true);
    s->setCabinetsNo(std::min(3, r.type.maxMain));
    std::vector<int> idx = stack_test::indexes(*s);
    // Rows 1 to 3 of the stacked table, as far as it has them (the Q4NCD cabinet's has one; a type
    // with one fixed stacked angle has no table and takes any row).
    for (std::size_t k = 0; k + 1 < idx.size(); ++k) {
        const int rows =
            dynamic_cast<FamilyCabinet*>(s->cabinetAt(static_cast<int>(k)))->cabinetType().stacked.length;
        const int row = static_cast<int>(k % 3) + 1;
        idx[k] = rows > 0 ? row % rows : row;
    }
    idx.back() = 4;
    StackVenue::setIndexes(*s, idx);
    s->setName("Left \"stack\"");
    s->setX(1.5);
    s->setY(-3.25);
    s->setZ(0.75);
    s->setSubHeight(0.5);
    s->setRotation(12.5);
    if (!s->stackType().aiming.searchesSplay() || s->stackType().file.readsTilt)
        s->setTilt(-3.3);
    s->setCovStart(6.5);
    s->setCovStop(35.0);
    s->setMaxHeight(18.0);
    s->setMinHeight(4.5);
    s->covStartBk[0] = 6.5;
    s->covStartBk[1] = 7.25;
    s->covStartBk[2] = 8.0;
    if (s->stackType().savesGridType())
        s->setGridType('c');
    s->setGridPosition('r');
    s->setUsingLiftingBar(true);
    const Settings before = Settings::of(*s);
    ASSERT_DOUBLE_EQ(before.z, 1.25);

    const std::string first = project_test::expectValidatesReopensAndResaves(*this, "stack.prj", [&] {
        ASSERT_EQ(venue->speakers->size(), 1);
        auto* b = dynamic_cast<GroundStack*>(venue->speakers->at(0));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getClassType(), r.type.className);
        Settings after = Settings::of(*b);
        if (!r.twoD)
            std::copy(std::begin(before.backups), std::end(before.backups), after.backups);
        before.expectSame(after);
        // The lifting bar is not saved: a reopened stack stands without one.
        EXPECT_FALSE(b->getUsingLiftingBar());
    });
    const std::string text = readText(first);
    EXPECT_EQ(text.find("CovStartBk0") == std::string::npos, !r.twoD);
    EXPECT_NE(text.find("SubHeight=\"0.5\""), std::string::npos);
    venue->loadProjectFormFile(path("resaved.prj"));
    const std::string third = path("third.prj");
    venue->saveProjectToFile(third);
    EXPECT_EQ(readText(third), text);
    auto* c = dynamic_cast<GroundStack*>(venue->speakers->at(0));
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->getZ(), 1.25, 1e-9);
    EXPECT_EQ(c->getSubHeight(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Types, StackRoundTrip, ::testing::ValuesIn(roundTripRows()), [](const auto& info) {
    return std::string(info.param.type.className) + (info.param.twoD ? "_2D" : "_3D");
});

// Taking the geometry of another element puts the stack where that element's stood, with its sub
// height, rather than lifting it by its own.
TEST_P(StackLoadErrors, CopyFromAnElementStandsWhereItsStackStood)
{
    s->setSubHeight(0.5);
    s->setZ(1.0);
    xmlNode* node = elementOf(*s);
    GroundStack* other = add(GetParam().className);
    ASSERT_NE(other, nullptr);
    other->setSubHeight(0.3);
    other->copyFromXmlNode(node);
    xmlFreeNode(node);
    EXPECT_NEAR(other->getZ(), 1.5, 1e-9);
    EXPECT_EQ(other->getSubHeight(), 0.5);
    EXPECT_FALSE(other->getManualDesign());
}

} // namespace
