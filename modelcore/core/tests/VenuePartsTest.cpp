// The parts of the venue that stand in for later subsystems: what the project file and the
// venue's operations rely on.

#include "support/VenueFixture.h"

#include <modelcore/NormalSplDist.h>
#include <modelcore/ObjFactoryTemplate.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

using venue_test::VenueScene;

class VenueParts : public VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        withoutDefaultGroups();
    }
};

using Node = XmlNodePtr;

Node element(const char* name) { return Node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(name))); }

std::string attribute(xmlNode* n, const char* name)
{
    const XmlString v(xmlGetProp(n, reinterpret_cast<const xmlChar*>(name)));
    return v ? v.str() : "<absent>";
}

// A factory of class names only: the registration order must not matter and unknown names
// (also ones differing in letter case) must create nothing.
struct NumberFactory : ObjFactoryTemplate<int*> {
    static int* one() { return new int(1); }
    static int* two() { return new int(2); }
    NumberFactory()
    {
        registerClass("Q4NCDSpeakerArray", two);
        registerClass("Q4NCDMixedSpeakerArray", one);
    }
};

// A factory must find exactly the registered names and walk them in name order.
TEST(ObjFactory, CreatesOnlyRegisteredNamesInNameOrder)
{
    NumberFactory f;
    std::unique_ptr<int> made(f.create("Q4NCDSpeakerArray"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, 2);
    EXPECT_EQ(f.create(""), nullptr);
    EXPECT_EQ(f.create("q4ncdspeakerarray"), nullptr);
    EXPECT_EQ(f.creators.begin()->first, "Q4NCDMixedSpeakerArray");
    NumberFactory other;
    other.creators.clear();
    EXPECT_EQ(f.creators.size(), 2u) << "two factories share no map";
}

// A class the factory does not know must add nothing and leave the selection alone.
TEST_F(VenueParts, UnknownGroupClassAddsNothing)
{
    EXPECT_EQ(venue->speakers->add("NoSuchArray"), nullptr);
    EXPECT_EQ(venue->speakers->size(), 0);
    EXPECT_EQ(venue->speakers->getSelectedIndex(), -1);
    EXPECT_EQ(venue->patchConfs->add("NoSuchConf"), nullptr);
    EXPECT_EQ(venue->patchConfs->size(), 0);
    EXPECT_EQ(venue->patchConfs->getSelectedIndex(), -1);
    EXPECT_EQ(venue->patchConfs->at(0), nullptr);
}

// The collections' readers must refuse a foreign element with their own texts, in both passes.
TEST_F(VenueParts, CollectionsRefuseForeignElements)
{
    Node foreign = element("Loudspeakers");
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* text;
    };
    const Case cases[] = {
        {"speakers, first pass", [&] { venue->speakers->createObjectsFromXml(foreign.get()); },
         "The Speakers class can not load its data from a xml node with the specified name"},
        {"speakers, second pass", [&] { venue->speakers->loadFromXml(foreign.get()); },
         "The Speakers class can not load its data from a xml node with the specified name"},
        {"patch configurations, first pass", [&] { venue->patchConfs->createObjectsFromXml(foreign.get()); },
         "The PatchConfs class can not load its data from a xml node with the specified name"},
        {"patch configurations, second pass", [&] { venue->patchConfs->loadFromXml(foreign.get()); },
         "The PatchConfs class can not load its data from a xml node with the specified name"},
        {"links", [&] { venue->speakers->linkGrps.loadFromXml(foreign.get()); }, "Wrong type of XML node."},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ProjectLoadE& e) {
            EXPECT_STREQ(e.what(), c.text) << c.name;
        }
    }
}

// The speaker collection's element always carries the three link lists, in the order input,
// geometry, patch configuration, so that a file keeps every kind of link.
TEST_F(VenueParts, SpeakersElementCarriesTheThreeLinkLists)
{
    Node speakers(venue->speakers->createXmlNode());
    ASSERT_STREQ(reinterpret_cast<const char*>(speakers->name), "Speakers");
    xmlNode* links = xmlFirstElementChild(speakers.get());
    ASSERT_NE(links, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(links->name), "Links");
    const char* kinds[] = {"Input", "Geometry", "PatchConf"};
    xmlNode* list = xmlFirstElementChild(links);
    for (const char* kind : kinds) {
        ASSERT_NE(list, nullptr) << kind;
        EXPECT_STREQ(reinterpret_cast<const char*>(list->name), "LinkGroupList");
        EXPECT_EQ(attribute(list, "Kind"), kind);
        list = xmlNextElementSibling(list);
    }
    EXPECT_EQ(list, nullptr);
}

// Switching the distributions to 3D twice must give 3D kinds both times and keep the shared
// settings; clearing must not lose them either.
TEST_F(VenueParts, DistributionsKeepSettingsAcrossKinds)
{
    SplDistributions& spl = *venue->splDistributions;
    spl.setResolution(2.0);
    spl.setMinAmpl(3);
    spl.init3D();
    spl.init3D();
    EXPECT_TRUE(spl.mode3D);
    EXPECT_NE(dynamic_cast<NormalSplDist3D*>(spl.normal), nullptr);
    spl.clearAllData();
    spl.init2D();
    EXPECT_FALSE(spl.mode3D);
    EXPECT_NE(dynamic_cast<NormalSplDist2D*>(spl.normal), nullptr);
    EXPECT_EQ(spl.getResolution(), 2.0);
    EXPECT_EQ(spl.getMinAmpl(), 3);
}

// An element of an older file without "Density" leaves every setting and still shows the
// single-frequency graph.
TEST_F(VenueParts, DistributionsElementWithoutDensityKeepsSettings)
{
    SplDistributions& spl = *venue->splDistributions;
    spl.setResolution(1.0);
    Node node = element("SplDistributions");
    xmlSetProp(node.get(), reinterpret_cast<const xmlChar*>("MinAmplIndex"), reinterpret_cast<const xmlChar*>("1"));
    spl.loadFromXml(node.get());
    EXPECT_EQ(spl.getResolution(), 1.0);
    EXPECT_EQ(spl.getMinAmpl(), 4);
    EXPECT_EQ(spl.getVisibleGraph(), 1);
}

// The frequency slots are written as one list and read back exactly.
TEST_F(VenueParts, FrequencySlotsRoundTrip)
{
    NormalSplDist& normal = *venue->splDistributions->normal;
    Node written(normal.createXmlNode());
    EXPECT_EQ(attribute(written.get(), "IsoCenterFreq"), "14,17,20,23");
    normal.setCenterFreq(0, 0);
    normal.setCenterFreq(3, 30);
    Node changed(normal.createXmlNode());
    normal.centreFreqIndexes = {1, 2, 3, 4};
    normal.loadFromXml(changed.get());
    EXPECT_EQ(normal.centreFreqIndexes, (std::vector<int>{0, 17, 20, 30}));
}

// Analysis points outside 0..5 must be ignored by setters and read as 0 / false, never indexed.
TEST_F(VenueParts, AnalysisPointIndexOutOfRangeIsIgnored)
{
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    for (int i : {-1, 6, 1000}) {
        sfr.setAnalysePointX(i, 3.0);
        sfr.setAnalysePointEnabled(i, true);
        EXPECT_EQ(sfr.getAnalysePointX(i), 0.0) << i;
        EXPECT_FALSE(sfr.getAnalysePointEnabled(i)) << i;
        EXPECT_EQ(sfr.getAvrSpl(i), 0.0) << i;
    }
}

// Default points spread over the enabled areas' length and sit on their ear-height plane; a
// locked point above no ear plane drops to 0.
TEST_F(VenueParts, AnalysisPointsFollowTheEarPlanes)
{
    // Only the 60 m floor (standing ear plane 1.8 m) stays.
    areas().at(1)->setEnabled(false);
    areas().at(2)->setEnabled(false);
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    sfr.setDefaultAnalysisPoints();
    for (int i = 0; i < SpotFreqResponse::pointsNo; ++i) {
        EXPECT_DOUBLE_EQ(sfr.getAnalysePointX(i), 5.0 + 10.0 * i) << i;
        EXPECT_TRUE(sfr.getAnalysePointEnabled(i)) << i;
        EXPECT_TRUE(sfr.getAnalysePointLocked(i)) << i;
        EXPECT_NEAR(sfr.getAnalysePointZ(i), 1.8, 1e-9) << i;
    }
    // Outside the area the point still meets the plane of its face.
    sfr.setAnalysePointX(0, 500.0);
    EXPECT_NEAR(sfr.getAnalysePointZ(0), 1.8, 1e-9);
    // A height set by hand stays until the next drop.
    sfr.setAnalysePointZ(1, 7.0);
    EXPECT_EQ(sfr.getAnalysePointZ(1), 7.0);
    sfr.recalcLockedPoints();
    EXPECT_NEAR(sfr.getAnalysePointZ(1), 1.8, 1e-9);
    // With no ear plane left there is nothing to meet.
    areas().at(0)->setEnabled(false);
    sfr.recalcLockedPoints();
    EXPECT_EQ(sfr.getAnalysePointZ(1), 0.0);
}

// An older element without "ScrPointX" ends the load after the four axis indexes: they are taken,
// the group list and the points stay as they were.
TEST_F(VenueParts, ResponseElementEndsAtTheFirstMissingAttribute)
{
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    Node node = element("SpotFreqResponse");
    for (auto [name, value] : {std::pair{"SmoothingIndex", "2"}, {"AmplDistIndex", "0"}, {"AmplMinIndex", "1"},
                               {"AmplMaxIndex", "2"}, {"SpkArrayIndexList", "0"}}) {
        xmlSetProp(node.get(), reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value));
    }
    sfr.loadFromXml(node.get());
    EXPECT_EQ(sfr.getSmoothing(), 2);
    EXPECT_EQ(sfr.getAmplDistance(), 0);
    EXPECT_EQ(sfr.getMinAmpl(), 1);
    EXPECT_EQ(sfr.getMaxAmpl(), 2);
    EXPECT_TRUE(sfr.spkArraysIndexList.empty());
    EXPECT_FALSE(sfr.getAnalysePointEnabled(0));
}

// Averages are written with six significant digits and read back as written.
TEST_F(VenueParts, PointAveragesRoundTripAsWritten)
{
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    const double written[SpotFreqResponse::pointsNo] = {94.37, 0.0, -3.5, 101.25, 1e-7, 123.456789};
    std::copy(std::begin(written), std::end(written), sfr.pointAvrSpl);
    Node node(sfr.createXmlNode());
    EXPECT_EQ(attribute(node.get(), "PointAvrSpl"), "94.37,0,-3.5,101.25,1e-07,123.457");
    EXPECT_EQ(attribute(node.get(), "SpkArrayIndexList"), "");
    std::fill(std::begin(sfr.pointAvrSpl), std::end(sfr.pointAvrSpl), 9.0);
    sfr.loadFromXml(node.get());
    EXPECT_EQ(sfr.getAvrSpl(0), 94.37);
    EXPECT_EQ(sfr.getAvrSpl(1), 0.0);
    EXPECT_EQ(sfr.getAvrSpl(5), 123.457);
}

} // namespace
