// The polar patterns of a group with the real engine: the record and its circles, the reference rule,
// cancel, the scene rectangle (also as a real GL frame), the animation, the project file, and the
// physics of one and of two sources.

#include "support/FlatSourceScene.h"

#include <VenueFixture.h>

#include <modelcore/PolarPattern.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <acoucalc/AirAcoustics.h>
#include <acoucalc/PolarPattenData.h>

#include <basetools/FrequencyTables.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace spl_test {
namespace {

class Polar : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(array->polarPattern, nullptr);
        PolarPatternGraph::memoryVisible[0] = PolarPatternGraph::memoryVisible[1] = PolarPatternGraph::memoryVisible[2] =
            false;
        // The pattern's origin at (0, 15, 4), its axes the tilt frame's; the source on it.
        pattern().moveto(0.0, 15.0, 4.0);
        placeInPattern(source(), 0.0, 0.0, 0.0);
        pattern().setSmoothing(0);
    }
    void TearDown() override
    {
        unhook();
        FlatSourceScene::TearDown();
    }

    PolarPattern& pattern() { return *array->polarPattern; }
    // The fixture's cabinets let go of its amplifier.
    void unhook()
    {
        if (array == nullptr)
            return;
        for (Cabinet* c : array->cabinets)
            static_cast<SectionedCabinet*>(c)->lfSection->patchElement = nullptr;
    }

    // A pattern-frame point in the world.
    std::array<double, 3> world(double x, double y, double z)
    {
        pattern().coordSystem.transPointToWorld(&x, &y, &z);
        return {x, y, z};
    }
    void placeInPattern(AcousticalSourceReference* ref, double x, double y, double z)
    {
        const auto w = world(x, y, z);
        ref->moveto(w[0], w[1], w[2]);
    }
    // A second flat source, fed like the first, at a pattern-frame point.
    void addSource(double x, double y, double z)
    {
        giveArrayReferences(1, 1);
        auto* cab = static_cast<SectionedCabinet*>(array->cabinets.back());
        static_cast<TestRef*>(cab->acousticalSrcRefs[0])->file = dataFile;
        cab->lfSection->patchElement = &amplifier;
        placeInPattern(cab->acousticalSrcRefs[0], x, y, z);
    }
    void onlySlot(int slot, int row)
    {
        for (int i = 0; i < 4; ++i)
            pattern().centreFreqIndexes[i] = i == slot ? row : 0;
    }
    static double maxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
    // Every curve of both planes, current and in the three memories: whether it is set and its
    // relative levels.
    static std::vector<std::pair<bool, std::vector<double>>> curves(PolarPattern& p)
    {
        std::vector<std::pair<bool, std::vector<double>>> all;
        for (PolarPatternGraph* g : {p.horizontalGraph, p.verticalGraph})
            for (int m = -1; m < 3; ++m)
                for (int slot = 0; slot < 4; ++slot) {
                    const PolarPatternGraph::Curve& c = m < 0 ? g->currentCurve(slot) : g->memoryCurve(m, slot);
                    all.emplace_back(c.set, c.relative);
                }
        return all;
    }
};

// A new pattern has the defaults the screen starts from.
TEST_F(Polar, Defaults)
{
    PolarPattern p(array, &array->tiltFrame->coordSystem);
    EXPECT_TRUE(p.normalGraphISVisible());
    EXPECT_EQ(p.getCenterFreq(0), 14);
    EXPECT_EQ(p.getCenterFreq(3), 23);
    EXPECT_EQ(p.getCalcDistance(), 10.0);
    EXPECT_EQ(p.getAmpMin(), 5);
    EXPECT_EQ(p.getAmpMax(), 3);
    EXPECT_EQ(p.getAmpLinesDist(), 2);
    EXPECT_EQ(p.getAngLinesDist(), 3);
    EXPECT_EQ(p.getSmoothing(), 1);
    EXPECT_EQ(p.getFreqDist(), 1);
    EXPECT_EQ(p.getMinFreq(), 1);
    EXPECT_EQ(p.getMaxFreq(), 26);
    EXPECT_FALSE(p.getNormalize());
    EXPECT_FALSE(p.hasData());
    EXPECT_EQ(p.getCurrentFrameFreq(), -1);
}

// Slots outside 0..3, rows outside their tables and memories outside 0..2 change nothing (they
// would index past a table or a memory).
TEST_F(Polar, OutOfRangeSettersChangeNothing)
{
    PolarPattern& p = pattern();
    p.setCenterFreq(4, 10);
    p.setCenterFreq(-1, 10);
    p.setCenterFreq(0, ISO3FreqsTableLength);
    p.setAmpMin(-1);
    p.setAmpMax(99);
    p.setSmoothing(SmoothingTableLength);
    p.setFreqDist(-2);
    p.setMinFreq(1000);
    p.setCalcDistance(-3.0);
    EXPECT_EQ(p.getCenterFreq(0), 14);
    EXPECT_EQ(p.getCenterFreq(4), 0);
    EXPECT_EQ(p.getAmpMin(), 5);
    EXPECT_EQ(p.getAmpMax(), 3);
    EXPECT_EQ(p.getSmoothing(), 0);
    EXPECT_EQ(p.getFreqDist(), 1);
    EXPECT_EQ(p.getMinFreq(), 1);
    EXPECT_EQ(p.getCalcDistance(), 10.0);

    // Memories outside 0..2: a current curve and memory 1 of the horizontal plane stay as they are,
    // and no other memory takes a curve.
    p.drawHorizontal();
    p.storeGraphInMemory(1);
    onlySlot(1, 20);
    p.drawHorizontal();
    const auto before = curves(p);
    ASSERT_TRUE(p.horizontalGraph->memoryCurve(1, 0).set);
    ASSERT_TRUE(p.horizontalGraph->currentCurve(1).set);
    for (int m : {3, -1, 99}) {
        p.storeGraphInMemory(m);
        p.clearMemory(m);
    }
    EXPECT_EQ(curves(p), before);
    for (int m : {0, 2})
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_FALSE(p.horizontalGraph->memoryCurve(m, slot).set) << m << " " << slot;
}

// The record: 181 points at angle k - 90 (a reused larger record is cut), one module per reference,
// and the circles where they belong in the pattern's frame; the results reset by the geometry only.
TEST_F(Polar, RecordAndCircles)
{
    PolarPattern& p = pattern();
    const double d = p.getCalcDistance();
    PolarPattenData data;
    data.anglePoints.resize(400);
    data.modules.resize(5);
    p.initPolarPatternData(data);
    ASSERT_EQ(data.anglePoints.size(), 181u);
    ASSERT_EQ(data.modules.size(), 1u);
    EXPECT_EQ(data.modules[0].angular.size(), 181u);
    EXPECT_EQ(data.modules[0].dataFilePath, dataFile);
    EXPECT_EQ(data.smoothingLabel, std::string(SmoothingTable[0].label));

    struct Case {
        const char* name;
        bool horizontal;
        double at[3];
        int k;
    };
    const Case cases[] = {{"VerticalUp", false, {0.0, 0.0, d}, 180}, {"VerticalAhead", false, {d, 0.0, 0.0}, 90},
                          {"HorizontalLeft", true, {0.0, d, 0.0}, 180}, {"HorizontalRight", true, {0.0, -d, 0.0}, 0}};
    for (const Case& c : cases) {
        placeInPattern(source(), c.at[0], c.at[1], c.at[2]);
        if (c.horizontal)
            p.calculateModulesDataHPP(data);
        else
            p.calculateModulesDataVPP(data);
        for (int k = 0; k < 181; ++k)
            ASSERT_EQ(data.anglePoints[static_cast<std::size_t>(k)].pointAngle, k - 90);
        // The source stands on the circle point k.
        EXPECT_NEAR(data.modules[0].angular[static_cast<std::size_t>(c.k)].distance, 0.0, 1e-9) << c.name;
        EXPECT_NEAR(data.modules[0].angular[static_cast<std::size_t>(180 - c.k)].distance, c.k == 90 ? 0.0 : 2.0 * d, 1e-9)
            << c.name;
    }
    placeInPattern(source(), 0.0, 0.0, 0.0);
    p.calculateModulesDataHPP(data);
    data.centreFreq = 1000.0;
    p.setControllerSysFunction(data);
    dataProc->calculatePolarPattern(&data);
    EXPECT_NE(data.anglePoints[0].secondResult, 0.0);
    p.setControllerSysFunction(data);
    EXPECT_NE(data.anglePoints[0].secondResult, 0.0);
    p.calculateModulesDataHPP(data);
    EXPECT_EQ(data.anglePoints[0].secondResult, 0.0);
}

// Without normalize every slot is measured against the first used slot's reference; with it each
// slot against its own loudest point. Air absorption makes the slots' loudest levels differ.
TEST_F(Polar, ReferenceOfTheFirstUsedSlotUnlessNormalized)
{
    venue->meteoData.setEnabled(true);
    PolarPattern& p = pattern();
    p.centreFreqIndexes[0] = 0;
    p.centreFreqIndexes[2] = 0;
    p.drawHorizontal();
    const auto& g = *p.horizontalGraph;
    ASSERT_TRUE(g.currentCurve(1).set);
    ASSERT_TRUE(g.currentCurve(3).set);
    EXPECT_FALSE(g.currentCurve(0).set);
    EXPECT_EQ(g.currentCurve(3).referenceLevel, g.currentCurve(1).referenceLevel);
    EXPECT_NEAR(maxOf(g.currentCurve(1).relative), 0.0, 1e-9);
    EXPECT_LT(maxOf(g.currentCurve(3).relative), -0.05);

    p.setNormalize(true);
    p.drawHorizontal();
    EXPECT_GT(g.currentCurve(1).referenceLevel, g.currentCurve(3).referenceLevel + 0.05);
    EXPECT_NEAR(maxOf(g.currentCurve(3).relative), 0.0, 1e-9);
}

// All slots unused: no engine call, every curve unset, the window shown and hidden with 0 divisions.
TEST_F(Polar, AllSlotsUnusedCallNoEngine)
{
    pattern().drawVertical();
    ASSERT_TRUE(pattern().verticalGraph->hasData());
    for (int& row : pattern().centreFreqIndexes)
        row = 0;
    countPoints();
    Progress::reset();
    pattern().drawVertical();
    EXPECT_EQ(points, 0);
    EXPECT_FALSE(pattern().verticalGraph->hasData());
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    EXPECT_EQ(callBacks->analysisCallBacks.minorDivNo, 0);
}

// A cancel unsets all four curves of the plane, also those finished before it; memories stay, the
// window closes, nothing is thrown. Another failure does the same and reports.
TEST_F(Polar, CancelAndFailureUnsetThePlanesCurves)
{
    PolarPattern& p = pattern();
    p.drawHorizontal();
    p.storeGraphInMemory(0);
    Progress::reset();
    Progress::onProgress = [] {
        if (callBacks->analysisCallBacks.activeMinorDiv == 2)
            dataProc->abortRequested = true;
    };
    EXPECT_NO_THROW(p.drawHorizontal());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(p.horizontalGraph->currentCurve(i).set) << i;
    EXPECT_TRUE(p.horizontalGraph->memoryCurve(0, 0).set);
    EXPECT_FALSE(Progress::open());

    Progress::onProgress = nullptr;
    static_cast<TestRef*>(source())->file = path("missing.dat");
    dataProc->clearDataCache();
    EXPECT_THROW(p.drawVertical(), RethrowableE);
    EXPECT_FALSE(p.verticalGraph->hasData());
    EXPECT_FALSE(Progress::open());
}

// getTheta is the angle between the pattern's and the parent's Z axes, negative exactly when the
// pattern's X axis is more than 90 degrees from the parent's Z axis; setX/setZ keep y 0 in the parent.
TEST_F(Polar, ThetaSignAndPlaneOfThePosition)
{
    PolarPattern& p = pattern();
    for (double t : {25.0, -25.0, 0.0, 60.0, -80.0}) {
        p.setTheta(t);
        EXPECT_NEAR(p.getTheta(), t, 1e-9) << t;
    }
    p.setX(3.0);
    p.setZ(-2.0);
    double x = p.coordSystem.center->x, y = p.coordSystem.center->y, z = p.coordSystem.center->z;
    array->tiltFrame->coordSystem.transPointFromWorld(&x, &y, &z);
    EXPECT_NEAR(x, 3.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
    EXPECT_NEAR(z, -2.0, 1e-9);
    EXPECT_NEAR(p.getX(), 3.0, 1e-9);
}

// The rectangle: nine vertices (vertex 0 unused), faces on both sides 1e-9 m off the plane, the
// circle at its true size, kept out of the entity-tree file, and turned into the pattern's plane
// whatever the group's rotation and tilt.
TEST_F(Polar, RectangleStandsInThePlaneAtTrueSize)
{
    array->setRotation(30.0);
    array->setTilt(-10.0);
    PolarPattern& p = pattern();
    p.setTheta(5.0);
    p.drawVertical();
    ASSERT_NE(p.verticalObject, nullptr);
    ASSERT_NE(p.verticalTextures, nullptr);
    EXPECT_EQ(p.horizontalObject, nullptr);
    EXPECT_FALSE(p.verticalObject->fileSave);
    poly3d* body = p.verticalPoly3d;
    ASSERT_EQ(body->vertexPool.count, 9);
    const double s = p.getCalcDistance() / p.verticalTextures->radiusPixels;
    const int w = p.verticalTextures->frontTexture->width, h = p.verticalTextures->frontTexture->height;
    double uMin = 1e9, uMax = -1e9, vMin = 1e9, vMax = -1e9;
    for (int i = 1; i < 9; ++i) {
        vertex* v = body->vertexPool.getUnitAt(i);
        double x = v->x, y = v->y, z = v->z;
        p.coordSystem.transPointFromWorld(&x, &y, &z);
        EXPECT_NEAR(std::abs(y), 1e-9, 1e-7) << i;
        uMin = std::min(uMin, x);
        uMax = std::max(uMax, x);
        vMin = std::min(vMin, z);
        vMax = std::max(vMax, z);
    }
    EXPECT_NEAR(uMin, -p.verticalTextures->centreColumn * s, 1e-6);
    EXPECT_NEAR(uMax, (w - p.verticalTextures->centreColumn) * s, 1e-6);
    EXPECT_NEAR(vMax - vMin, h * s, 1e-6);
    EXPECT_EQ(p.verticalFrontFace->textureId, p.verticalTextures->frontTexture->getID());
    EXPECT_EQ(p.verticalRearFace->textureId, p.verticalTextures->backTexture->getID());
    EXPECT_TRUE(p.hasData());

    p.clearCurrentVerticalGraph();
    EXPECT_EQ(p.verticalObject, nullptr);
    EXPECT_FALSE(p.hasData());
}

// Frames: a reversed range gives none (the frame count would be negative), equal limits one; a
// vertical animation replaces a horizontal one; goToFrame swaps the faces' textures only.
TEST_F(Polar, AnimationFramesAndTheirTextures)
{
    PolarPattern& p = pattern();
    const int before = orbscene->sceneRoot->textureList.count;
    p.setMinFreq(20);
    p.setMaxFreq(14);
    p.clacualteHorizontalAnim();
    EXPECT_EQ(p.getAnimationSize(), 0);
    EXPECT_EQ(p.getCurrentFrameFreq(), -1);
    p.setMaxFreq(20);
    p.clacualteHorizontalAnim();
    EXPECT_EQ(p.getAnimationSize(), 1);

    p.setMinFreq(17);
    p.setFreqDist(1);
    p.calculateVeritcalAnim();
    EXPECT_TRUE(p.horizontalFrames.empty());
    ASSERT_EQ(p.getAnimationSize(), 4);
    EXPECT_EQ(p.getCurrentFrameFreq(), p.verticalFrames[0]->frameFreqIndex);
    EXPECT_EQ(Plenaro36CenterFreqTable[p.verticalFrames[0]->frameFreqIndex].value, ISO3CenterFreqTable[17].value);
    ASSERT_NE(p.verticalObject, nullptr);
    AdvancedObject* object = p.verticalObject;
    p.goToFrame(2);
    EXPECT_EQ(p.verticalObject, object);
    EXPECT_EQ(p.verticalFrontFace->textureId, p.verticalFrames[2]->frontTexture->getID());
    EXPECT_EQ(p.verticalRearFace->textureId, p.verticalFrames[2]->backTexture->getID());
    EXPECT_EQ(p.getCurrentFrameFreq(), p.verticalFrames[2]->frameFreqIndex);
    p.goToFrame(9);
    EXPECT_EQ(p.getCurrentFrame(), 9);
    EXPECT_EQ(p.getCurrentFrameFreq(), -1);
    p.clearAnimation();
    EXPECT_EQ(p.getAnimationSize(), 0);
    EXPECT_EQ(orbscene->sceneRoot->textureList.count, before);
}

// Curves and memories are saved in the project, validate, and come back; the options do not.
TEST_F(Polar, CurvesAndMemoriesSurviveTheProjectFile)
{
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    array->setManualDesign(true);
    PolarPattern& p = pattern();
    p.drawHorizontal();
    p.storeGraphInMemory(1);
    onlySlot(2, 20);
    p.drawVertical();
    const std::vector<double> horizontal = p.horizontalGraph->currentCurve(0).relative;
    p.setCalcDistance(25.0);
    const std::string file = path("polar.prj");
    venue->saveProjectToFile(file);
    EXPECT_EQ(schema.problems(file), "");

    unhook();
    array->patchConf = nullptr;
    // The reopened project replaces the fixture's group.
    array = nullptr;
    venue->loadProjectFormFile(file);
    ASSERT_EQ(venue->speakers->size(), 1);
    PolarPattern& q = *venue->speakers->at(0)->polarPattern;
    EXPECT_EQ(q.getCalcDistance(), 10.0);
    EXPECT_EQ(q.getCenterFreq(0), 14);
    EXPECT_EQ(q.getCenterFreq(2), 20);
    EXPECT_EQ(q.horizontalGraph->currentCurve(0).relative, horizontal);
    EXPECT_TRUE(q.horizontalGraph->memoryCurve(1, 3).set);
    EXPECT_TRUE(q.verticalGraph->currentCurve(2).set);
    EXPECT_FALSE(q.verticalGraph->currentCurve(0).set);
}

// A "PolarPattern" with one child loads the vertical graph and leaves the horizontal as it was.
TEST_F(Polar, MissingGraphElementKeepsItsGraph)
{
    PolarPattern& p = pattern();
    p.drawHorizontal();
    XmlNodePtr node(p.createXmlNode());
    xmlNode* second = xmlNextElement(xmlFirstElement(node.get()));
    xmlUnlinkNode(second);
    xmlFreeNode(second);
    p.drawVertical();
    p.clearCurrentVerticalGraph();
    p.loadFromXml(node.get());
    EXPECT_TRUE(p.horizontalGraph->currentCurve(0).set);
    EXPECT_FALSE(p.verticalGraph->hasData());
}

// Physics ---------------------------------------------------------------------------------------

// One omnidirectional source: the same level all round, 0 dB relative within 0.01 dB, in both planes.
TEST_F(Polar, OmniSourceGivesAFlatPattern)
{
    PolarPattern& p = pattern();
    p.drawHorizontal();
    p.drawVertical();
    for (PolarPatternGraph* g : {p.horizontalGraph, p.verticalGraph})
        for (int s = 0; s < 4; ++s)
            for (double level : g->currentCurve(s).relative)
                ASSERT_NEAR(level, 0.0, 0.01) << s;
    EXPECT_NEAR(p.horizontalGraph->currentCurve(0).absolute[90], onePascalDb - 20.0, 0.01);
}

// Two in-phase sources D apart on the pattern's y axis, seen from 50 D: the first null at
// sin a = lambda / (2 D) within 1 degree, and the pattern symmetric within 0.01 dB.
TEST_F(Polar, TwoSourcesNullWhereThePathsDifferByHalfAWave)
{
    const double D = 0.5;
    placeInPattern(source(), 0.0, D / 2.0, 0.0);
    addSource(0.0, -D / 2.0, 0.0);
    PolarPattern& p = pattern();
    p.setCalcDistance(50.0 * D);
    onlySlot(0, 20);
    p.drawHorizontal();
    const PolarPatternGraph::Curve& c = p.horizontalGraph->currentCurve(0);
    ASSERT_TRUE(c.set);
    const double lambda = airacoustics::speedOfSound(venue->meteoData.getTemperature()) / c.frequency;
    const double expected = std::asin(lambda / (2.0 * D)) * 180.0 / std::numbers::pi;
    // The quietest angle between on-axis and the first side lobe.
    int null = 90;
    for (int k = 91; k <= 90 + static_cast<int>(expected * 1.5); ++k)
        if (c.relative[static_cast<std::size_t>(k)] < c.relative[static_cast<std::size_t>(null)])
            null = k;
    EXPECT_NEAR(null - 90, expected, 1.0);
    EXPECT_LT(c.relative[static_cast<std::size_t>(null)], -15.0);
    for (int a = 1; a <= 90; ++a)
        ASSERT_NEAR(c.relative[static_cast<std::size_t>(90 + a)], c.relative[static_cast<std::size_t>(90 - a)], 0.01) << a;
}

// GL frame ------------------------------------------------------------------------------------------

// A real frame of the horizontal picture seen from below: the 0 degree point of a flat pattern on the
// outer circle lies calcDistance from the origin along the pattern's x axis within one texel.
TEST_F(Polar, GlFrameShowsTheCircleAtTrueSize)
{
    PolarPattern& p = pattern();
    onlySlot(0, 17);
    p.drawVertical();
    ASSERT_NE(p.verticalTextures, nullptr);
    const double d = p.getCalcDistance(), texel = d / p.verticalTextures->radiusPixels;
    // An orthographic camera looking along +y at (d, 15, 4), 1 m across 64 pixels.
    GInterface& g = *orbscene;
    if (g.currentDisplay == nullptr) {
        g.displayCreate();
        g.visualCreate();
        g.visualSetDisplay();
    }
    const double cx = d, cz = 4.0, size = 1.0;
    g.currentDisplay->InitDisplay(0, 0, 64, 64, 45, 1000);
    g.currentDisplay->projectionMode = 1;
    g.currentDisplay->setOrthoSqureSize(size);
    visual& camera = *g.currentVisual;
    for (AdvancedVektor* axis : {&camera.xAxis, &camera.yAxis, &camera.zAxis})
        axis->start->moveto(cx, 10.0, cz);
    camera.xAxis.end->moveto(cx - 1.0, 10.0, cz);
    camera.yAxis.end->moveto(cx, 10.0, cz - 1.0);
    camera.zAxis.end->moveto(cx, 10.0 - 100.0, cz);
    g.systemStoreEntityTree();
    g.currentDisplay->draw2d();
    g.currentDisplay->draw3d();
    g.visualRenderFrame();
    // The farthest red pixel on the row of the origin's height.
    const int row = 32;
    int far = -1;
    for (int i = 0; i < 64; ++i) {
        const auto px = gl.pixel(i, row);
        if (px[0] > 150 && px[1] < 90 && px[2] < 90)
            far = i;
    }
    ASSERT_GE(far, 0);
    const double x = cx + (far + 0.5 - 32.0) * size / 64.0;
    EXPECT_NEAR(x, d, texel + size / 64.0);
}

} // namespace
} // namespace spl_test
