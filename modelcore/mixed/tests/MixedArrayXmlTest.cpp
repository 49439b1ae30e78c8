// The project-file element of the mixed flown arrays: the load errors word for word, file input that
// names nothing (refused before anything changes), the defaults of missing attributes, and the round
// trip of every setting through a saved, validated and reopened project in 2D and 3D.

#include "support/MixedArrayVenue.h"

#include <ArrayXmlSupport.h>
#include <ProjectRoundTrip.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/AudAreas.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using array_xml_test::cabinetElement;
using array_xml_test::child;
using mixed_test::indexes;
using mixed_test::MixedArrayVenue;
using mixed_test::MixedRow;
using mixed_test::MixedTypeVenue;
using mixed_test::runsOf;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

class MixedXml : public MixedTypeVenue {
public:
    // The array's element as the collection writes it ("Type" added).
    XmlNodePtr element()
    {
        XmlNodePtr node(a->createXmlNode());
        xmlSetStrProp(node.get(), "Type", a->getClassType());
        return node;
    }

    // What loading `node` into a new array of the row's class throws, "" when it loads.
    std::string loadError(xmlNode* node, FlownSpeakerArray** made = nullptr)
    {
        auto* g = dynamic_cast<FlownSpeakerArray*>(venue->speakers->create(GetParam().className));
        venue->speakers->appendSub(g);
        if (made != nullptr)
            *made = g;
        try {
            g->loadFromXml(node);
        } catch (const ProjectLoadE& e) {
            return e.what();
        }
        return "";
    }
};

// The messages are the system's own texts, which differ by type ("all ready", "already"): a changed
// word is a different message to the user.
TEST_P(MixedXml, LoadErrorsReadAsTheTypesSay)
{
    const std::string cls = GetParam().className;
    const std::string wrong = "The " + cls + " class can not load its data from the specified xml node";
    const bool already = cls == "Q4NDMixedSpeakerArray" || cls == "Q4NBDMixedSpeakerArray";
    const std::string linked = "The " + cls + " class can not load its data from the xml node because a patch "
                               "configuration is " + (already ? "already" : "all ready") +
                               " linked to this instance of " + cls;

    XmlNodePtr node = element();
    xmlSetStrProp(node.get(), "Type", "Q4NCSpeakerArray");
    EXPECT_EQ(loadError(node.get()), wrong);
    XmlNodePtr renamed = element();
    xmlNodeSetName(renamed.get(), X("Group"));
    EXPECT_EQ(loadError(renamed.get()), wrong);

    XmlNodePtr own = element();
    try {
        a->loadFromXml(own.get());
        ADD_FAILURE() << "a second configuration was linked";
    } catch (const ProjectLoadE& e) {
        EXPECT_EQ(std::string(e.what()), linked);
    }
}

// One element edit and the attribute the refusal must name.
struct BadInput {
    const char* name;
    std::function<void(MixedXml&, xmlNode*)> edit;
    std::string attribute;
};

// A file that names nothing of the venue or the array, or a code the calculator can not take, must
// fail the load with ProjectLoadE naming the attribute, never reach a null pointer, a bad cast or a
// calculation that throws; and it is refused before the array takes a configuration or a cabinet
// takes a value.
TEST_P(MixedXml, FileInputNamingNothingIsRefused)
{
    const std::string cls = GetParam().className;
    const bool liftingBar = cls == "Q4NMDMixedSpeakerArray" || cls == "Q4NCDMixedSpeakerArray";
    const auto set = [](const char* attribute, int value) {
        return [attribute, value](MixedXml&, xmlNode* n) { xmlSetIntProp(n, attribute, value); };
    };
    std::vector<BadInput> rows = {
        {"no such configuration",
         [](MixedXml&, xmlNode* n) { xmlSetIntProp(child(n, "PatchConfLinks"), "PatchConfIndex", 99); },
         "PatchConfIndex"},
        {"another class's configuration",
         [](MixedXml&, xmlNode* n) {
             SpeakerGroup* other = venue->speakers->add("Q4NCSpeakerArray");
             xmlSetIntProp(child(n, "PatchConfLinks"), "PatchConfIndex", venue->patchConfs->getIndexOf(other->patchConf));
         },
         "PatchConfIndex"},
        // The element's own link names the configuration that serves the first array already.
        {"a configuration serving another array", [](MixedXml&, xmlNode*) {},
         cls == "Q4NMDMixedSpeakerArray" ? "PatchConfSpeakerIdx" : "PatchConfIndex"},
        {"a cabinet index past the cabinets",
         [](MixedXml&, xmlNode* n) {
             xmlSetIntProp(cabinetElement(n, 1), "SplayAngleIdx", 3);
             xmlSetIntProp(cabinetElement(n, 12), "CabinetIndex", 13);
         },
         "CabinetIndex"},
        {"a grid position the calculator lacks", set("GridPosition", 'x'), "GridPosition"},
    };
    if (liftingBar) {
        rows.push_back({"an unknown grid type", set("GridType", 'x'), "GridType"});
        rows.push_back({"a lifting-bar position the calculator lacks", set("LiftingBarPosition", 'm'),
                        "LiftingBarPosition"});
        rows.push_back({"three pick points", set("LiftingBarPickPointsNo", 3), "LiftingBarPickPointsNo"});
    }
    if (cls == "Q4NCDMixedSpeakerArray")
        rows.push_back({"the low-cost frame", set("GridType", 'l'), "GridType"});
    for (const BadInput& row : rows) {
        SCOPED_TRACE(row.name);
        XmlNodePtr node = element();
        // Only the link's own rows keep the link; the others must get past it to their attribute.
        if (!row.attribute.starts_with("PatchConf")) {
            xmlNode* link = child(node.get(), "PatchConfLinks");
            xmlUnlinkNode(link);
            xmlFreeNode(link);
        }
        row.edit(*this, node.get());
        const int confs = venue->patchConfs->size();
        const std::size_t served = a->ownPatchConf->speakerGroups.size();
        FlownSpeakerArray* made = nullptr;
        std::string error;
        EXPECT_NO_THROW(error = loadError(node.get(), &made));
        EXPECT_NE(error.find("\"" + row.attribute + "\""), std::string::npos) << error;
        ASSERT_NE(made, nullptr);
        // Before init no configuration was made or taken; after it no cabinet took the file's values.
        if (row.attribute.starts_with("PatchConf")) {
            EXPECT_EQ(made->ownPatchConf, nullptr);
            EXPECT_EQ(venue->patchConfs->size(), confs);
        }
        EXPECT_EQ(a->ownPatchConf->speakerGroup, a);
        EXPECT_EQ(a->ownPatchConf->speakerGroups.size(), served);
        if (row.attribute == "CabinetIndex") {
            EXPECT_EQ(made->cabinetAt(1)->getSplayAngleIndex(), 0);
        }
        removeGroup(made);
    }
}

// Attributes older files lack take the type's defaults: the front pick point, attenuation on, one
// down cabinet; a file's three down cabinets are three.
TEST_P(MixedXml, MissingAttributesTakeTheDefaults)
{
    MixedArrayVenue::setRuns(*a, 6, 2);
    a->gridPosition = 'r';
    mixed_test::setAttenuation(*a, false);
    XmlNodePtr node = element();
    xmlNode* link = child(node.get(), "PatchConfLinks");
    xmlUnlinkNode(link);
    xmlFreeNode(link);
    for (const char* attribute : {"GridPosition", "AutoAttenuation", "DownCabinetsNo"})
        xmlUnsetProp(node.get(), X(attribute));
    // The down run's cabinet elements go with the count.
    xmlNode* cabinets = child(node.get(), "Cabinets");
    for (int k = 0; k < 2; ++k) {
        xmlNode* last = xmlGetLastChild(cabinets);
        xmlUnlinkNode(last);
        xmlFreeNode(last);
    }
    FlownSpeakerArray* made = nullptr;
    EXPECT_EQ(loadError(node.get(), &made), "");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getGridPosition(), 'f');
    EXPECT_TRUE(mixed_test::attenuation(*made));
    EXPECT_EQ(runsOf(*made).mainRunCabinets(), 6);
    EXPECT_EQ(runsOf(*made).downRunCabinets(), 1);

    xmlSetIntProp(node.get(), "DownCabinetsNo", 3);
    removeGroup(made);
    EXPECT_EQ(loadError(node.get(), &made), "");
    EXPECT_EQ(runsOf(*made).downRunCabinets(), 3);
}

INSTANTIATE_TEST_SUITE_P(Types, MixedXml, ::testing::ValuesIn(mixed_test::mixedRows()), mixed_test::rowName);

// Every setting of one array, as the round trip compares them.
struct Settings {
    std::string name;
    double x, y, z, rotation, tilt, covStart, covStop, maxHeight, minHeight;
    double backups[3];
    bool manual, attenuation;
    int main, down;
    std::vector<int> rows;
    std::vector<char> modes;
    char grid, position, barPosition;
    bool bar;
    int pickPoints;
    std::string confClass;
    int level;

    static Settings of(SpeakerArray& a)
    {
        return {a.getName(), a.getX(), a.getY(), a.getTopZ(), a.getRotation(), a.getTilt(), a.getCovStart(),
                a.getCovStop(), a.getMaxHeight(), a.getMinHeight(), {a.covStartBk[0], a.covStartBk[1], a.covStartBk[2]},
                a.getManualDesign(), mixed_test::attenuation(a), runsOf(a).mainRunCabinets(),
                runsOf(a).downRunCabinets(), indexes(a), mixed_test::modes(a), a.gridType, a.gridPosition, a.liftingBarPosition,
                a.usingLiftingBar, a.liftingBarPickPointsNo, a.patchConf != nullptr ? a.patchConf->getClassType() : "",
                a.getSafetyLavel()};
    }

    void expectSame(const Settings& o) const
    {
        EXPECT_EQ(name, o.name);
        const std::vector<std::pair<double, double>> values = {
            {x, o.x}, {y, o.y}, {z, o.z}, {rotation, o.rotation}, {tilt, o.tilt}, {covStart, o.covStart},
            {covStop, o.covStop}, {maxHeight, o.maxHeight}, {minHeight, o.minHeight}, {backups[0], o.backups[0]},
            {backups[1], o.backups[1]}, {backups[2], o.backups[2]}};
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_NEAR(values[k].first, values[k].second, 1e-6) << "value " << k;
        EXPECT_EQ(manual, o.manual);
        EXPECT_EQ(attenuation, o.attenuation);
        EXPECT_EQ(main, o.main);
        EXPECT_EQ(down, o.down);
        EXPECT_EQ(rows, o.rows);
        EXPECT_EQ(modes, o.modes);
        EXPECT_EQ(grid, o.grid);
        EXPECT_EQ(position, o.position);
        EXPECT_EQ(barPosition, o.barPosition);
        EXPECT_EQ(bar, o.bar);
        EXPECT_EQ(pickPoints, o.pickPoints);
        EXPECT_EQ(confClass, o.confClass);
        EXPECT_EQ(level, o.level);
    }
};

// One row per type and project kind.
struct RoundTripRow {
    MixedRow type;
    bool twoD;
};

void PrintTo(const RoundTripRow& r, std::ostream* os) { *os << r.type.className << (r.twoD ? " 2D" : " 3D"); }

std::vector<RoundTripRow> roundTripRows()
{
    std::vector<RoundTripRow> rows;
    for (const MixedRow& r : mixed_test::mixedRows())
        for (bool twoD : {true, false})
            rows.push_back({r, twoD});
    return rows;
}

class MixedRoundTrip : public MixedArrayVenue, public ::testing::WithParamInterface<RoundTripRow> {};

// A saved array must pass the schema, reopen with every setting it had and save again byte for byte,
// also after a second reopening (the angles read back from the frames must not drift); a 3D project
// neither writes nor reads the 2D coverage starts.
TEST_P(MixedRoundTrip, EverySettingSurvivesTwoReopenings)
{
    const RoundTripRow& r = GetParam();
    if (!r.twoD) {
        venue->changeTo3DProject();
        emptyVenue();
    }
    venue->projectName = "mixed";
    addFloor(0.0, 0.0, 40.0, 2.0);
    auto* a = add<SpeakerArray>(r.type.className);
    ASSERT_NE(a, nullptr);
    MixedArrayVenue::setRuns(*a, 5, 3);
    MixedArrayVenue::setIndexes(*a, {0, 1, 2, 3, 4, 1, 2, 0});
    mixed_test::setAttenuation(*a, false);
    a->setName("Left \"hang\"");
    a->setX(1.5);
    a->setY(-3.25);
    a->setZ(9.75);
    a->setRotation(12.5);
    a->setTilt(-3.3);
    a->setCovStart(6.5);
    a->setCovStop(35.0);
    a->setMaxHeight(18.0);
    a->setMinHeight(4.5);
    a->covStartBk[0] = 6.5;
    a->covStartBk[1] = 7.25;
    a->covStartBk[2] = 8.0;
    const std::string cls = r.type.className;
    if (cls == "Q4NMDMixedSpeakerArray") {
        auto& m = dynamic_cast<Q4NMDMixedSpeakerArray&>(*a);
        m.setGridType('c');
        m.setGridPosition('r');
        m.setLiftingBarPosition('f');
        m.setLiftingBarPickPointsNo(2);
        m.setUsingLiftingBar(true);
    } else if (cls == "Q4NCDMixedSpeakerArray") {
        auto& c = dynamic_cast<Q4NCDMixedSpeakerArray&>(*a);
        c.setGridType('c');
        c.setGridPosition('r');
        c.setLiftingBarPosition('f');
        c.setUsingLiftingBar(true);
    } else {
        mixed_test::asMixed(*a, [](auto& m) { m.setGridPosition('r'); });
    }
    const Settings before = Settings::of(*a);
    ASSERT_EQ(before.main, 5);
    ASSERT_EQ(before.down, 3);
    ASSERT_EQ(before.modes[6], 'u');

    const std::string first = project_test::expectValidatesReopensAndResaves(*this, "mixed.prj", [&] {
        ASSERT_EQ(venue->speakers->size(), 1);
        auto* b = dynamic_cast<SpeakerArray*>(venue->speakers->at(0));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getClassType(), cls);
        Settings after = Settings::of(*b);
        if (!r.twoD)
            std::copy(std::begin(before.backups), std::end(before.backups), after.backups);
        before.expectSame(after);
    });
    const std::string text = readText(first);
    EXPECT_EQ(text.find("CovStartBk0") == std::string::npos, !r.twoD);
    // The resaved file reopened once more saves the same bytes again.
    venue->loadProjectFormFile(path("resaved.prj"));
    const std::string third = path("third.prj");
    venue->saveProjectToFile(third);
    EXPECT_EQ(readText(third), text);
}

INSTANTIATE_TEST_SUITE_P(Types, MixedRoundTrip, ::testing::ValuesIn(roundTripRows()), [](const auto& info) {
    return std::string(info.param.type.className) + (info.param.twoD ? "_2D" : "_3D");
});

} // namespace
