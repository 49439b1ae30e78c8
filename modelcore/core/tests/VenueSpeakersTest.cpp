// The speaker-group collection and its links, driven through a probe group class registered in the
// collection's factory the way the array types will be.

#include "support/VenueFixture.h"

#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <orbscene/vertex.h>

#include <string>
#include <vector>

namespace {

using venue_test::VenueScene;

// A speaker group that keeps a position and writes it, and nothing else.
class ProbeGroup : public SpeakerGroup {
public:
    static inline bool writable = true;
    static SpeakerGroup* create() { return new ProbeGroup(); }

    std::string getClassType() override { return "ProbeGroup"; }
    void init() override {}
    void copyFromXmlNode(xmlNode*) override {}
    void copyInputLevelFrom(SpeakerGroup*) override {}
    void copyGeometryFrom(SpeakerGroup*) override {}
    void copyPatchConfFrom(SpeakerGroup*) override {}
    void highlight() override {}
    void unhighlight() override {}
    void getSpkBoundaries(double&, double&, double&, double&, double&, double&) override {}
    void autoCalcualteSplayAnglesIfNecessary() override {}
    void autocalculateSplayAngles() override {}
    void calculateSaftyLavel() override {}
    void updateCenter() override {}
    void aimArray() override {}
    bool coversWholeArea(std::vector<int>&, int&, double&, double&) override { return true; }
    void positionCabinets() override {}
    double getBottomZ() override { return z(); }
    void offsetBy(double dx, double dy, double dz) override { moveto(x() + dx, y() + dy, z() + dz); }

    xmlNode* createXmlNode() override
    {
        if (!writable)
            return nullptr;
        xmlNode* n = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SpeakerGroup"));
        xmlSetStrProp(n, "Name", name);
        return n;
    }
    void loadFromXml(xmlNode* n) override { name = xmlGetStrProp(n, "Name"); }

    double x() const { return coordSystem.center->x; }
    double y() const { return coordSystem.center->y; }
    double z() const { return coordSystem.center->z; }
};

class VenueSpeakers : public VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        withoutDefaultGroups();
        ProbeGroup::writable = true;
        venue->speakers->factory.creators["ProbeGroup"] = &ProbeGroup::create;
    }

    Speakers& speakers() { return *venue->speakers; }

    // Groups named a, b, c, ... in that order.
    void addGroups(int n)
    {
        for (int i = 0; i < n; ++i)
            speakers().add("ProbeGroup")->setName(std::string(1, static_cast<char>('a' + i)).c_str());
    }

    std::string names()
    {
        std::string s;
        for (int i = 0; i < speakers().size(); ++i)
            s += speakers().at(i)->getName();
        return s;
    }
};

// Removing the selected group must leave a sensible selection: the group before it, else the
// new first, else none; without a selection nothing is removed.
TEST_F(VenueSpeakers, RemovalSelectsTheNeighbour)
{
    struct Case {
        const char* name;
        int select;
        std::string left;
        int selectedAfter;
    };
    const Case cases[] = {{"first", 0, "bc", 0}, {"middle", 1, "ac", 0}, {"last", 2, "ab", 1}};
    for (const Case& c : cases) {
        speakers().clearAll();
        addGroups(3);
        speakers().select(c.select);
        speakers().remove();
        EXPECT_EQ(names(), c.left) << c.name;
        EXPECT_EQ(speakers().getSelectedIndex(), c.selectedAfter) << c.name;
    }
    speakers().clearAll();
    speakers().remove();
    EXPECT_EQ(speakers().size(), 0);
}

// Links must survive the project file with their masters and member order, and a removed master
// hands over to the next member.
TEST_F(VenueSpeakers, LinksSurviveTheFileAndRemovals)
{
    addGroups(4);
    auto& input = speakers().linkGrps.inputLinks;
    SpeakerGroup* a = speakers().at(0);
    input.link(speakers().at(1), a);
    input.link(speakers().at(2), a);
    speakers().linkGrps.geometryLinks.link(speakers().at(3), speakers().at(2));

    const std::string file = path("links.prj");
    venue->saveProjectToFile(file);
    venue->newProject(true);
    venue->loadProjectFormFile(file);
    ASSERT_EQ(names(), "abcd");
    auto& loaded = speakers().linkGrps.inputLinks;
    ASSERT_EQ(loaded.groups.size(), 1u);
    EXPECT_EQ(loaded.groups[0]->getMaster(), speakers().at(0));
    EXPECT_EQ(*loaded.groups[0], (std::vector<SpeakerGroup*>{speakers().at(0), speakers().at(1), speakers().at(2)}));
    ASSERT_EQ(speakers().linkGrps.geometryLinks.groups.size(), 1u);
    EXPECT_EQ(speakers().linkGrps.geometryLinks.groups[0]->getMaster(), speakers().at(2));
    EXPECT_EQ(speakers().getSelectedIndex(), 0);

    // The master goes: b takes over; b goes: {c} alone is no link any more.
    speakers().select(0);
    speakers().remove();
    ASSERT_EQ(loaded.groups.size(), 1u);
    EXPECT_EQ(loaded.groups[0]->getMaster()->getName(), "b");
    speakers().select(0);
    speakers().remove();
    EXPECT_TRUE(loaded.groups.empty());
    // Removing c took it out of the geometry link with d, which then dissolved too.
    speakers().select(0);
    speakers().remove();
    EXPECT_TRUE(speakers().linkGrps.geometryLinks.groups.empty());
}

// Moving the origin must move every group the other way and shift its design heights.
TEST_F(VenueSpeakers, OffsetOriginMovesGroupsTheOtherWay)
{
    addGroups(1);
    auto* g = dynamic_cast<ProbeGroup*>(speakers().at(0));
    g->moveto(5.0, 1.0, 12.0);
    g->maxHeight = 14.0;
    g->minHeight = 8.0;
    venue->offsetOriginBy(10, 0, 2);
    EXPECT_DOUBLE_EQ(g->x(), -5.0);
    EXPECT_DOUBLE_EQ(g->y(), 1.0);
    EXPECT_DOUBLE_EQ(g->z(), 10.0);
    EXPECT_DOUBLE_EQ(g->maxHeight, 12.0);
    EXPECT_DOUBLE_EQ(g->minHeight, 6.0);
}

// A group that can not write itself must fail the save with its name, not vanish from the file.
TEST_F(VenueSpeakers, UnwritableGroupFailsTheSave)
{
    const std::string file = path("groups.prj");
    venue->saveProjectToFile(file);
    const std::string before = readText(file);
    addGroups(2);
    ProbeGroup::writable = false;
    try {
        venue->saveProjectToFile(file);
        ADD_FAILURE() << "saved";
    } catch (const RecoverableException& e) {
        EXPECT_STREQ(e.what(), "The speaker group \"a\" could not be written.");
    }
    EXPECT_EQ(readText(file), before);
}

// The spot response lists groups by index: a removed group left in that list is written into the
// file, and the project then refuses to open.
TEST_F(VenueSpeakers, RemovedGroupsLeaveTheResponseList)
{
    addGroups(3);
    speakers().remove();
    const std::string one = path("one-removed.prj");
    venue->saveProjectToFile(one);
    ASSERT_NO_THROW(venue->loadProjectFormFile(one));
    EXPECT_EQ(speakers().size(), 2);
    speakers().clearAll();
    const std::string none = path("all-removed.prj");
    venue->saveProjectToFile(none);
    ASSERT_NO_THROW(venue->loadProjectFormFile(none));
    EXPECT_EQ(speakers().size(), 0);
}

// A file naming a class the factory does not know must fail the load, not drop the group and
// shift every later group onto the wrong element.
TEST_F(VenueSpeakers, UnknownGroupClassFailsTheLoad)
{
    addGroups(2);
    const std::string file = path("unknown.prj");
    venue->saveProjectToFile(file);
    speakers().factory.creators.erase("ProbeGroup");
    EXPECT_THROW(venue->loadProjectFormFile(file), RethrowableE);
    // The default project again: its one array.
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().at(0)->getClassType(), "Q4NBSpeakerArray");
    EXPECT_EQ(areas().size(), 3);
}

} // namespace
