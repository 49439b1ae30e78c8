// The SPL distributions manager and its settings: defaults, the default resolution, the shown
// graph, selections, the kinds it holds and its project-file element.

#include "support/SplFixture.h"

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>

#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace spl_test {
namespace {

using SplManager = SplScene;

xmlNode* element(const char* name)
{
    return xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(name));
}

std::vector<std::string> childNames(xmlNode* node)
{
    std::vector<std::string> names;
    for (xmlNode* c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            names.emplace_back(reinterpret_cast<const char*>(c->name));
    return names;
}

// A new manager starts with the settings the user expects and no graph shown; refreshing then
// only hides the colour scale.
TEST_F(SplManager, NewManagerDefaultsAndFirstRefresh)
{
    SplDistributions m;
    EXPECT_EQ(m.getResolution(), 4.0);
    EXPECT_EQ(m.getMinAmpl(), 4);
    EXPECT_EQ(m.getMaxAmpl(), 0);
    EXPECT_EQ(m.getVisibleGraph(), 0);
    EXPECT_FALSE(m.mode3D);
    venue_test::Relay::reset();
    m.refreshGraphs();
    EXPECT_EQ(venue_test::Relay::hideScale, 1);
    EXPECT_EQ(Progress::colorScale, 0);
}

struct ResolutionCase {
    const char* name;
    double length;
    double expected;
};

class SplDefaultResolution : public SplScene, public ::testing::WithParamInterface<ResolutionCase> {};

// The default grid follows the room: fine for small rooms, coarse for large ones.
TEST_P(SplDefaultResolution, FollowsTheLargerExtent)
{
    areas().clearAll();
    AudienceArea* a = addArea(0.0, 0.0, GetParam().length, 0.0, 0xff0000u);
    a->setWidth(20.0);
    Progress::refreshFrame = 0;
    manager().setDefaultResolution();
    EXPECT_EQ(manager().getResolution(), GetParam().expected);
    EXPECT_EQ(Progress::refreshFrame, 1);
}

INSTANTIATE_TEST_SUITE_P(Extents, SplDefaultResolution,
                         ::testing::Values(ResolutionCase{"Under50", 49.0, 1.0}, ResolutionCase{"At50", 50.0, 2.0},
                                           ResolutionCase{"Under100", 99.9, 2.0},
                                           ResolutionCase{"At100", 100.0, 4.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// Setting the present colour-scale index still redraws the shown graph (the presenter relies on
// it after a project is opened).
TEST_F(SplManager, SettingThePresentAmplitudeStillRefreshes)
{
    manager().showNormalGraph();
    venue_test::Relay::reset();
    manager().setMinAmpl(manager().getMinAmpl());
    manager().setMaxAmpl(manager().getMaxAmpl());
    EXPECT_EQ(venue_test::Relay::hideScale, 2);
}

// Selections are bit lists over the present groups and areas; setting them rebuilds the index
// lists of every distribution.
TEST_F(SplManager, SelectionsRebuildTheIndexLists)
{
    addArea(70.0, 0.0, 10.0, 0.0, 0x00ff00u);
    ASSERT_EQ(areas().size(), 2);
    manager().setAreasList({false, true});
    EXPECT_EQ(manager().getAreasList(), (std::vector<bool>{false, true}));
    EXPECT_EQ(manager().normal->areaIndexes, std::vector<int>{1});
    manager().setSpkGroupList({false});
    EXPECT_FALSE(array->getInSPLGraphList());
    EXPECT_TRUE(manager().normal->spkGroupIndexes.empty());
    manager().setSpkGroupList({true});
    EXPECT_EQ(manager().normal->spkGroupIndexes, std::vector<int>{0});
}

struct AreaRule {
    const char* name;
    bool enabled;
    double length;
    double width;
    bool noEarPlane;
    bool taken;
};

class SplAreaRules : public SplScene, public ::testing::WithParamInterface<AreaRule> {};

// Only areas with a plane to calculate on take part; a rectangle without ear-height plane needs
// only a width.
TEST_P(SplAreaRules, RectangleTakesPartWhenItHasAPlane)
{
    const AreaRule& r = GetParam();
    areas().clearAll();
    AudienceArea* a = addArea(0.0, 0.0, 10.0, 0.0, 0xff0000u);
    a->setLength(r.length);
    a->setWidth(r.width);
    a->noEarHightPlane = r.noEarPlane;
    a->enabled = r.enabled;
    manager().normal->refreshAreasIndexList();
    EXPECT_EQ(manager().normal->areaIndexes.size(), r.taken ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Rules, SplAreaRules,
                         ::testing::Values(AreaRule{"Disabled", false, 10.0, 10.0, false, false},
                                           AreaRule{"ZeroWidth", true, 10.0, 0.0, false, false},
                                           AreaRule{"NoEarPlaneZeroLength", true, 0.0, 10.0, true, true},
                                           AreaRule{"ZeroLength", true, 0.0, 10.0, false, false},
                                           AreaRule{"Plain", true, 10.0, 10.0, false, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// A polygon in the list always takes part, whatever its size.
TEST_F(SplManager, PolygonAlwaysTakesPart)
{
    venue->changeTo3DProject();
    areas().clearAll();
    areas().addComplex();
    ASSERT_EQ(areas().size(), 1);
    ASSERT_EQ(areas().at(0)->whichType(), 1);
    // A polygon of fewer than three corners is no area at all.
    while (areas().at(0)->pointsSize() < 3)
        areas().at(0)->addPoint();
    areas().at(0)->setInSPLGraphList(true);
    manager().normal->refreshAreasIndexList();
    EXPECT_EQ(manager().normal->areaIndexes, std::vector<int>{0});
}

// The element holds the settings and the two saved distributions in order; the animation is not
// saved.
TEST_F(SplManager, ElementHoldsSettingsAndTwoDistributions)
{
    xmlNode* node = manager().createXmlNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(xmlGetFloatProp(node, "Density"), 4.0);
    EXPECT_EQ(xmlGetIntProp(node, "MinAmplIndex"), 4);
    EXPECT_EQ(xmlGetIntProp(node, "MaxAmplIndex"), 0);
    EXPECT_EQ(xmlGetIntProp(node, "ShownGraphMinAmplIndex"), 0);
    EXPECT_EQ(xmlGetIntProp(node, "ShownGraphMaxAmplIndex"), 0);
    EXPECT_FALSE(xmlGetBoolProp(node, "Mode3D"));
    EXPECT_EQ(childNames(node), (std::vector<std::string>{"NormalSplDist", "AverageSplDist"}));
    EXPECT_EQ(manager().animation->createXmlNode(), nullptr);
    xmlNode* normal = node->children;
    EXPECT_EQ(xmlGetStrProp(normal, "IsoCenterFreq"), "14,17,20,23");
    for (const char* bound : {"MinGraphObjX", "MaxGraphObjX", "MinGraphObjY", "MaxGraphObjY"})
        EXPECT_NO_THROW(xmlGetFloatProp(normal, bound)) << bound;
    xmlFreeNode(node);
}

// A setting that no file can hold (a resolution that is not a number) gives no element rather than
// a file that could never be read again. The setter refuses it, so the member is written here.
TEST_F(SplManager, UnwritableSettingGivesNoElement)
{
    manager().resolution = std::nan("");
    EXPECT_EQ(manager().createXmlNode(), nullptr);
    manager().setResolution(4.0);
}

// An old element without "Density" changes no setting and still shows the single-frequency
// graph; "Mode3D" never switches the kind (the venue chose it for the project).
TEST_F(SplManager, LoadingWithoutDensityKeepsSettingsAndShowsTheGraph)
{
    manager().setResolution(2.0);
    xmlNode* node = element("SplDistributions");
    xmlSetIntProp(node, "MinAmplIndex", 1);
    manager().loadFromXml(node);
    EXPECT_EQ(manager().getResolution(), 2.0);
    EXPECT_EQ(manager().getMinAmpl(), 4);
    EXPECT_EQ(manager().getVisibleGraph(), 1);
    xmlFreeNode(node);

    xmlNode* threeD = manager().createXmlNode();
    xmlSetBoolProp(threeD, "Mode3D", true);
    manager().loadFromXml(threeD);
    EXPECT_FALSE(manager().mode3D);
    EXPECT_NE(dynamic_cast<NormalSplDist2D*>(manager().normal), nullptr);
    xmlFreeNode(threeD);
}

// An empty piece of the slot list (a trailing comma, as hand-edited lists have) is no slot of its own.
TEST_F(SplManager, TrailingCommaIsNoSlot)
{
    xmlNode* node = element("NormalSplDist");
    xmlSetStrProp(node, "IsoCenterFreq", "5,0,26,30,");
    manager().normal->loadFromXml(node);
    EXPECT_EQ(manager().normal->centreFreqIndexes, (std::vector<int>{5, 0, 26, 30}));
    xmlFreeNode(node);
}

// An element without the slots keeps the default frequencies.
TEST_F(SplManager, SlotsWithoutAttributeKeepTheDefaults)
{
    manager().normal->centreFreqIndexes = {1, 2, 3, 4};
    xmlNode* node = element("NormalSplDist");
    manager().normal->loadFromXml(node);
    EXPECT_EQ(manager().normal->centreFreqIndexes, (std::vector<int>{1, 2, 3, 4}));
    xmlFreeNode(node);
}

// The shown colour scale: in 3D the first area that shows a result, -1 with none; in 2D the
// single-frequency graph's dB value, and for the band average the rows of its shown result (-1
// while it has none).
TEST_F(SplManager, ShownAmplitudeByKind)
{
    auto* twoD = dynamic_cast<NormalSplDist2D*>(manager().normal);
    ASSERT_NE(twoD, nullptr);
    twoD->spl2dGraph.setMinAmpl(57.8);
    twoD->spl2dGraph.setMaxAmpl(121.4);
    manager().showNormalGraph();
    EXPECT_EQ(manager().getShownGraphMinAmpl(), 57);
    EXPECT_EQ(manager().getShownGraphMaxAmpl(), 121);
    manager().showAverageGraph();
    EXPECT_EQ(manager().getShownGraphMinAmpl(), -1);
    venue->changeTo3DProject();
    manager().showNormalGraph();
    EXPECT_EQ(manager().getShownGraphMinAmpl(), -1);
    EXPECT_EQ(manager().getShownGraphMaxAmpl(), -1);
}

// In 2D each shown graph gives its own colour scale: the single-frequency and the animated graph
// their dB values (truncated), the band average the rows its shown result was made with. Before,
// graphs 2 and 3 gave the manager's rows whatever they showed.
TEST_F(SplManager, ShownAmplitudeOfEveryTwoDGraph)
{
    auto* normal = dynamic_cast<NormalSplDist2D*>(manager().normal);
    auto* animation = dynamic_cast<AnimationSplDist2D*>(manager().animation);
    auto* average = dynamic_cast<AverageSplDist2D*>(manager().average);
    ASSERT_TRUE(normal != nullptr && animation != nullptr && average != nullptr);
    normal->spl2dGraph.setMinAmpl(57.8);
    normal->spl2dGraph.setMaxAmpl(121.4);
    animation->spl2dGraph.setMinAmpl(63.9);
    animation->spl2dGraph.setMaxAmpl(99.2);
    average->averageGraph.setCurrentAverageSpl({{true, 80.0}}, {}, {}, 6, 2);
    struct Case {
        void (SplDistributions::*show)();
        int min, max;
    };
    const Case cases[] = {{&SplDistributions::showNormalGraph, 57, 121},
                          {&SplDistributions::showAnimationGraph, 63, 99},
                          {&SplDistributions::showAverageGraph, 6, 2}};
    for (const Case& c : cases) {
        (manager().*c.show)();
        EXPECT_EQ(manager().getShownGraphMinAmpl(), c.min);
        EXPECT_EQ(manager().getShownGraphMaxAmpl(), c.max);
    }
    average->averageGraph.showMem(0);
    EXPECT_EQ(manager().getShownGraphMinAmpl(), -1);
    manager().visibleGraph = 0;
    EXPECT_EQ(manager().getShownGraphMinAmpl(), manager().getMinAmpl());
}

// Every init replaces the three distributions with fresh ones of the kind; the 2D graph quad goes
// with the first change to 3D only.
TEST_F(SplManager, InitReplacesTheDistributions)
{
    manager().normal->centreFreqIndexes = {1, 1, 1, 1};
    manager().init3D();
    EXPECT_TRUE(manager().mode3D);
    EXPECT_NE(dynamic_cast<NormalSplDist3D*>(manager().normal), nullptr);
    EXPECT_EQ(manager().normal->centreFreqIndexes, (std::vector<int>{14, 17, 20, 23}));
    EXPECT_EQ(SplDistribution2DBase::avrSplAObj, nullptr);
    manager().init3D();
    EXPECT_NE(dynamic_cast<NormalSplDist3D*>(manager().normal), nullptr);
    manager().init2D();
    EXPECT_NE(dynamic_cast<NormalSplDist2D*>(manager().normal), nullptr);
}

// Only existing slots are shown; a valid one is shown on every area and the frame refreshes.
TEST_F(SplManager, ShowFreqTakesOnlyExistingSlots)
{
    venue->changeTo3DProject();
    auto* normal = dynamic_cast<NormalSplDist3D*>(manager().normal);
    ASSERT_NE(normal, nullptr);
    AudienceArea::visibleFreqIndex = 1;
    Progress::refreshFrame = 0;
    normal->showFreq(4);
    normal->showFreq(-1);
    EXPECT_EQ(normal->getVisibleFreq(), 1);
    EXPECT_EQ(Progress::refreshFrame, 0);
    normal->showFreq(2);
    EXPECT_EQ(normal->getVisibleFreq(), 2);
    EXPECT_EQ(Progress::refreshFrame, 1);
    AudienceArea::visibleFreqIndex = 0;
}

// Slots and smoothing rows outside their tables are ignored instead of indexing past them.
TEST_F(SplManager, SlotAndSmoothingSettersIgnoreRowsOutsideTheTables)
{
    NormalSplDist& normal = *manager().normal;
    normal.setCenterFreq(4, 10);
    normal.setCenterFreq(-1, 10);
    normal.setCenterFreq(0, 999);
    EXPECT_EQ(normal.centreFreqIndexes, (std::vector<int>{14, 17, 20, 23}));
    EXPECT_EQ(normal.getCenterFreq(7), 0);
    normal.setCenterFreq(1, 0);
    EXPECT_EQ(normal.getCenterFreq(1), 0);
    normal.setSmoothing(-1);
    normal.setSmoothing(1000);
    EXPECT_EQ(normal.getSmoothing(), 1);
}

struct BadAttribute {
    const char* name;
    const char* element;
    const char* attribute;
    const char* value;
};

class SplBadAttribute : public SplManager, public ::testing::WithParamInterface<BadAttribute> {};

// A value from the file that no calculation or table could use refuses the element, naming the
// attribute, before any setting changes: a row outside its table was read past the table's end,
// and a slot list of other than four entries made the calculations index missing slots.
TEST_P(SplBadAttribute, RefusedNamingTheAttributeAndNothingChanges)
{
    const BadAttribute& c = GetParam();
    xmlNode* node = manager().createXmlNode();
    xmlNode* target = std::strcmp(c.element, "NormalSplDist") == 0 ? node->children : node;
    xmlSetStrProp(target, c.attribute, c.value);
    try {
        manager().loadFromXml(node);
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.attribute + "\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(manager().getResolution(), 4.0);
    EXPECT_EQ(manager().getMinAmpl(), 4);
    EXPECT_EQ(manager().getMaxAmpl(), 0);
    EXPECT_EQ(manager().normal->centreFreqIndexes, (std::vector<int>{14, 17, 20, 23}));
    xmlFreeNode(node);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SplBadAttribute,
    ::testing::Values(BadAttribute{"NoDensity", "SplDistributions", "Density", "0"},
                      BadAttribute{"NegativeDensity", "SplDistributions", "Density", "-4"},
                      BadAttribute{"MinRowPastTable", "SplDistributions", "MinAmplIndex", "99"},
                      BadAttribute{"MaxRowNegative", "SplDistributions", "MaxAmplIndex", "-1"},
                      BadAttribute{"ThreeSlots", "NormalSplDist", "IsoCenterFreq", "14,17,20"},
                      BadAttribute{"FiveSlots", "NormalSplDist", "IsoCenterFreq", "14,17,20,23,26"},
                      BadAttribute{"SlotNotANumber", "NormalSplDist", "IsoCenterFreq", "14,x,20,23"},
                      BadAttribute{"SlotPastTable", "NormalSplDist", "IsoCenterFreq", "14,17,20,999"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnsavableSetting {
    const char* name;
    std::function<void(SplDistributions&)> set;
};

class SplUnsavableSetting : public SplManager, public ::testing::WithParamInterface<UnsavableSetting> {};

// A setting the project file's reader refuses is refused where it is set, with a message for the
// user, and nothing changes or refreshes: it used to be stored and saved, and the project could
// never be opened again.
TEST_P(SplUnsavableSetting, RefusedAndNothingChanges)
{
    manager().showNormalGraph();
    venue_test::Relay::reset();
    EXPECT_THROW(GetParam().set(manager()), UserInputE);
    EXPECT_EQ(manager().getResolution(), 4.0);
    EXPECT_EQ(manager().getMinAmpl(), 4);
    EXPECT_EQ(manager().getMaxAmpl(), 0);
    EXPECT_EQ(venue_test::Relay::hideScale, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SplUnsavableSetting,
    ::testing::Values(UnsavableSetting{"MinRowNegative", [](SplDistributions& m) { m.setMinAmpl(-1); }},
                      UnsavableSetting{"MinRowPastTable", [](SplDistributions& m) { m.setMinAmpl(SPLMinDbTableLength); }},
                      UnsavableSetting{"MaxRowNegative", [](SplDistributions& m) { m.setMaxAmpl(-1); }},
                      UnsavableSetting{"MaxRowPastTable", [](SplDistributions& m) { m.setMaxAmpl(SPLMaxDbTableLength); }},
                      UnsavableSetting{"ZeroResolution", [](SplDistributions& m) { m.setResolution(0.0); }},
                      UnsavableSetting{"NegativeResolution", [](SplDistributions& m) { m.setResolution(-1.0); }},
                      UnsavableSetting{"EndlessResolution",
                                       [](SplDistributions& m) { m.setResolution(std::numeric_limits<double>::infinity()); }},
                      UnsavableSetting{"ResolutionNoNumber", [](SplDistributions& m) { m.setResolution(std::nan("")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the setters take, the element they make is read back: the last rows of both tables and
// a fine grid.
TEST_F(SplManager, EverySettingTheSettersTakeIsReadBack)
{
    manager().setMinAmpl(SPLMinDbTableLength - 1);
    manager().setMaxAmpl(SPLMaxDbTableLength - 1);
    manager().setResolution(0.001);
    xmlNode* node = manager().createXmlNode();
    ASSERT_NE(node, nullptr);
    SplDistributions reread;
    EXPECT_NO_THROW(reread.loadFromXml(node));
    EXPECT_EQ(reread.getMinAmpl(), SPLMinDbTableLength - 1);
    EXPECT_EQ(reread.getMaxAmpl(), SPLMaxDbTableLength - 1);
    EXPECT_EQ(reread.getResolution(), 0.001);
    xmlFreeNode(node);
}

// A 2D element that lacks a later bound keeps the bounds read before it (and reads no further).
TEST_F(SplManager, MissingBoundKeepsTheBoundsReadBefore)
{
    auto* twoD = dynamic_cast<NormalSplDist2D*>(manager().normal);
    ASSERT_NE(twoD, nullptr);
    xmlNode* node = element("NormalSplDist");
    xmlSetStrProp(node, "IsoCenterFreq", "1,2,3,4");
    xmlSetFloatProp(node, "MinGraphObjX", -7.5);
    xmlSetFloatProp(node, "MaxGraphObjX", 42.0);
    twoD->loadFromXml(node);
    EXPECT_EQ(twoD->centreFreqIndexes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(twoD->minGraphObjX, -7.5);
    EXPECT_EQ(twoD->maxGraphObjX, 42.0);
    EXPECT_EQ(twoD->minGraphObjY, 0.0);
    xmlFreeNode(node);
}

// Memories are 0, 1 and 2 only: other numbers must change nothing (they would index past the
// areas' three memories); a valid one is shown on every area instead of the current result.
TEST_F(SplManager, ThreeDMemoriesTakeOnlyExistingNumbers)
{
    venue->changeTo3DProject();
    SplDistributionBase& normal = *manager().normal;
    AudienceArea::currentIsVisible = true;
    AudienceArea::visibleMemoryIndex = 0;
    normal.showMem(3);
    normal.showMem(-1);
    normal.storeGraphInMemory(3);
    normal.clearMemory(-1);
    EXPECT_TRUE(AudienceArea::currentIsVisible);
    EXPECT_EQ(AudienceArea::visibleMemoryIndex, 0);
    normal.showMem(2);
    EXPECT_FALSE(AudienceArea::currentIsVisible);
    EXPECT_EQ(AudienceArea::visibleMemoryIndex, 2);
    normal.showCurrent();
    EXPECT_TRUE(AudienceArea::currentIsVisible);
    AudienceArea::visibleMemoryIndex = 0;
}

// In 2D the memories are the graph's: stored from the current curves, shown, hidden and cleared by
// number, and every clear of the manager drops the current curves and all three memories.
TEST_F(SplManager, TwoDMemoriesAndClearingAll)
{
    auto* twoD = dynamic_cast<NormalSplDist2D*>(manager().normal);
    ASSERT_NE(twoD, nullptr);
    Spl2dGraph::FuncDataElement curve;
    curve.values = {90.0, 91.0};
    curve.startDist = 0.0;
    curve.endDist = 1.0;
    curve.step = 4.0;
    twoD->spl2dGraph.setCurrentData(0, {curve});
    twoD->spl2dGraph.refresh();
    manager().storeGraphInMemory(1);
    manager().storeGraphInMemory(5);
    EXPECT_FALSE(twoD->spl2dGraph.memoryHasData(0));
    EXPECT_TRUE(twoD->spl2dGraph.memoryHasData(1));
    twoD->showMem(1);
    EXPECT_TRUE(twoD->spl2dGraph.isMemoryShown(1));
    twoD->hideMem(1);
    EXPECT_FALSE(twoD->spl2dGraph.isMemoryShown(1));
    EXPECT_TRUE(twoD->spl2dGraph.memoryHasData(1));
    manager().storeGraphInMemory(2);
    manager().clearMemory(2);
    EXPECT_FALSE(twoD->spl2dGraph.memoryHasData(2));
    manager().clearAllData();
    EXPECT_FALSE(twoD->spl2dGraph.hasData());
    EXPECT_FALSE(twoD->spl2dGraph.memoryHasData(1));
}

// The manager's refresh needs no relay (a host without views): it used to dereference it.
TEST_F(SplManager, RefreshWithoutRelayIsHarmless)
{
    CallBacks* relay = callBacks;
    callBacks = nullptr;
    EXPECT_NO_THROW(manager().showNormalGraph());
    EXPECT_NO_THROW(manager().setMinAmpl(2));
    callBacks = relay;
    EXPECT_EQ(manager().getVisibleGraph(), 1);
}

// The venue view asks where the 2D graph ends below; there is none before a graph was shown.
TEST_F(SplManager, LowerBoundaryNeedsAGraph)
{
    auto* twoD = dynamic_cast<NormalSplDist2D*>(manager().normal);
    ASSERT_NE(twoD, nullptr);
    double lower = 42.0;
    EXPECT_EQ(twoD->getSplLowerBoudary(lower), 1);
    EXPECT_EQ(lower, 42.0);
}

} // namespace
} // namespace spl_test
