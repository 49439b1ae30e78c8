// Single-frequency SPL distributions calculated with the real acoustic engine over real audience
// areas: plausibility, progress, cancel, failures and the project file.

#include "support/SplProgress.h"
#include "support/SplSampleFixture.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <canvas/TBitmap.h>
#include <chartgen/GraphTexture.h>
#include <hookrelay/CallBacks.h>
#include <orbscene/poly2d.h>
#include <orbscene/vertex.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace spl_test {
namespace {

class SplSample : public SampleScene {
public:
    void SetUp() override
    {
        SampleScene::SetUp();
        if (HasFatalFailure())
            return;
        Progress::watch();
    }

    NormalSplDist& normal() { return *manager().normal; }

    AudienceArea* addFlat(double x, double y, double length, double width)
    {
        areas().addSimple(x, 0.0, length, 0.0);
        AudienceArea* a = areas().selected;
        a->setY(y);
        a->setWidth(width);
        return a;
    }

    const SplLevels* levelsOf(int area, int slot)
    {
        for (const SplLevels& l : normal().lastLevels)
            if (l.areaIndex == area && l.slot == slot)
                return &l;
        return nullptr;
    }

    int areasWithCurrent(int slot)
    {
        int n = 0;
        for (int i = 0; i < areas().size(); ++i)
            n += areas().at(i)->currentSPL.at(static_cast<std::size_t>(slot)).isSet() ? 1 : 0;
        return n;
    }
};

// The engine's levels must make sense over a real array: beyond the array's coverage they fall
// with distance, and in front of the array it is much louder than behind it; a wrong angle or
// distance in the records would break either order.
TEST_F(SplSample, LevelsFallWithDistanceAndBehindTheArray)
{
    ASSERT_FALSE(venue->is2D);
    std::vector<int> front;
    for (double x : {40.0, 100.0, 150.0}) {
        front.push_back(areas().size());
        addFlat(x, -5.0, 10.0, 10.0);
    }
    const int behind = areas().size();
    addFlat(-25.0, -5.0, 10.0, 10.0);
    normal().centreFreqIndexes = {17, 0, 0, 0};
    normal().calculate();

    std::vector<const SplLevels*> f;
    for (int i : front)
        f.push_back(levelsOf(i, 0));
    const SplLevels* b = levelsOf(behind, 0);
    ASSERT_TRUE(f[0] != nullptr && f[1] != nullptr && f[2] != nullptr && b != nullptr);
    EXPECT_EQ(f[0]->points, 16);
    EXPECT_GT(f[0]->meanDb, f[1]->meanDb + 2.0);
    EXPECT_GT(f[1]->meanDb, f[2]->meanDb + 2.0);
    EXPECT_GT(f[0]->meanDb, b->meanDb + 10.0);
    EXPECT_GT(f[0]->maxDb, 80.0);
    EXPECT_LT(f[0]->maxDb, 160.0);
    EXPECT_EQ(areasWithCurrent(0), areas().size());
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
}

// A single-frequency distribution whose plane steps a test can run one by one.
struct SteppedDistribution : NormalSplDist3D {
    using NormalSplDist3D::NormalSplDist3D;
    using SplDistributionBase::calculatePlane;
    using SplDistributionBase::placePlane;
    using SplDistributionBase::preparePlane;
};

// The calculations place the points in the sources' frames instead of filling angle lists: the
// levels must be those of the lists, to the rounding of the sines and cosines, over a real array at
// one frequency and on a smoothed band, and the placed record carries neither lists nor points.
TEST_F(SplSample, PlacedSourcesGiveTheLevelsOfTheAngleLists)
{
    AudienceArea* floor = addFlat(5.0, -20.0, 60.0, 40.0);
    SteppedDistribution d(venue->splDistributions);
    d.refreshSpkGroupsIndexList();
    d.refreshAreasIndexList();
    for (int smoothing : {-1, 1}) {
        SCOPED_TRACE("smoothing row " + std::to_string(smoothing));
        d.smoothingIndex = smoothing;
        PlaneData listed;
        d.preparePlane(listed, floor);
        if (smoothing < 0)
            listed.smoothing = 0.0;
        listed.centreFreq = 2000.0;
        d.setControllerSysFunction(listed);
        d.calculatePlane(listed);
        PlaneData placed;
        d.placePlane(placed, floor);
        placed.smoothing = listed.smoothing;
        placed.centreFreq = 2000.0;
        d.setControllerSysFunction(placed);
        d.calculatePlane(placed);
        EXPECT_TRUE(placed.points.empty());
        ASSERT_FALSE(placed.spkArrays.empty());
        for (const SpkArrayData& g : placed.spkArrays)
            for (const ModuleData& m : g.modules)
                EXPECT_TRUE(m.angular.empty());
        ASSERT_EQ(placed.splValues.size(), listed.splValues.size());
        ASSERT_GT(listed.splValues.size(), 100u);
        for (std::size_t i = 0; i < listed.splValues.size(); ++i)
            ASSERT_NEAR(placed.splValues[i], listed.splValues[i], 1e-9) << "point " << i;
    }
}

// A placed plane laid out again with angle lists, over another area, is calculated from its lists:
// the frames and points kept for it before are not used for it any more.
TEST_F(SplSample, PlaneGivenListsAfterPlacingIsCalculatedFromTheLists)
{
    AudienceArea* wide = addFlat(5.0, -20.0, 60.0, 40.0);
    AudienceArea* narrow = addFlat(5.0, -5.0, 20.0, 10.0);
    SteppedDistribution d(venue->splDistributions);
    d.refreshSpkGroupsIndexList();
    d.refreshAreasIndexList();
    PlaneData listed;
    d.preparePlane(listed, narrow);
    listed.centreFreq = 2000.0;
    d.setControllerSysFunction(listed);
    d.calculatePlane(listed);
    PlaneData plane;
    d.placePlane(plane, wide);
    d.preparePlane(plane, narrow);
    plane.centreFreq = 2000.0;
    d.setControllerSysFunction(plane);
    d.calculatePlane(plane);
    ASSERT_GT(listed.splValues.size(), 10u);
    EXPECT_EQ(plane.splValues, listed.splValues);
}

// Slots left out cost no engine call and give no result; the divisions count only the used slots.
TEST_F(SplSample, OnlyUsedSlotsAreCalculated)
{
    normal().centreFreqIndexes = {0, 0, 0, 0};
    normal().calculate();
    EXPECT_TRUE(normal().lastLevels.empty());
    EXPECT_EQ(areasWithCurrent(0), 0);

    normal().centreFreqIndexes = {14, 0, 20, 0};
    normal().calculate();
    EXPECT_EQ(callBacks->analysisCallBacks.minorDivNo, 2);
    EXPECT_EQ(normal().lastLevels.size(), 2u * static_cast<std::size_t>(areas().size()));
    EXPECT_EQ(areasWithCurrent(0), areas().size());
    EXPECT_EQ(areasWithCurrent(1), 0);
    EXPECT_EQ(areasWithCurrent(2), areas().size());
    EXPECT_FALSE(Progress::shown > Progress::hidden);
}

// With every group deselected the engine is still asked (no sources, every point silent): each area
// gets a result, and the report counts no point with a level instead of a level of -200 dB.
TEST_F(SplSample, NoSelectedGroupStillGivesEveryAreaAResult)
{
    manager().setSpkGroupList(std::vector<bool>(static_cast<std::size_t>(venue->speakers->size()), false));
    normal().centreFreqIndexes = {17, 0, 0, 0};
    normal().calculate();
    EXPECT_TRUE(normal().spkGroupIndexes.empty());
    EXPECT_EQ(areasWithCurrent(0), areas().size());
    ASSERT_EQ(normal().lastLevels.size(), 1u);
    EXPECT_EQ(normal().lastLevels[0].points, 0);
}

// One area shows the frequency label of the result (the first plane's); the others must not repeat
// it, whatever an earlier calculation left.
TEST_F(SplSample, FrequencyLabelOnTheFirstPlaneOnly)
{
    addFlat(55.0, -10.0, 10.0, 20.0);
    areas().at(1)->showBarLabels = true;
    normal().centreFreqIndexes = {17, 0, 0, 0};
    normal().calculate();
    EXPECT_TRUE(areas().at(0)->showBarLabels);
    EXPECT_FALSE(areas().at(1)->showBarLabels);
}

// A cancel while the second of three planes runs must leave no half result on any area (the first
// area's texture would otherwise stay as if the calculation had finished) and close the window.
TEST_F(SplSample, CancelDropsEveryResultAndClosesTheWindow)
{
    addFlat(5.0, -10.0, 10.0, 20.0);
    addFlat(55.0, -10.0, 10.0, 20.0);
    ASSERT_EQ(areas().size(), 3);
    normal().centreFreqIndexes = {17, 0, 0, 0};
    Progress::cancelAtPlane(1);
    EXPECT_NO_THROW(normal().calculate());
    EXPECT_EQ(areasWithCurrent(0), 0);
    EXPECT_TRUE(normal().lastLevels.empty());
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
}

// Another failure reaches the caller as RethrowableE with the first message, with the results
// dropped and the window closed (the window was left open before).
TEST_F(SplSample, FailureIsRethrownWithItsMessage)
{
    delete dataProc;
    dataProc = nullptr;
    try {
        normal().calculate();
        FAIL() << "no exception";
    } catch (const RethrowableE& e) {
        EXPECT_STREQ(e.what(), "The acoustic engine has not been started.");
    }
    EXPECT_EQ(areasWithCurrent(0), 0);
    EXPECT_EQ(Progress::shown, Progress::hidden);
}

// A failure that is no standard exception (nothing to carry a message) still drops the results and
// closes the window before it goes on.
TEST_F(SplSample, ForeignFailureDropsTheResultsToo)
{
    dataProc->setThreadCount(1);
    int calls = 0;
    dataProc->setPointHook([&calls](std::size_t) {
        if (++calls == 20)
            throw 7;
    });
    addFlat(55.0, -10.0, 10.0, 20.0);
    normal().centreFreqIndexes = {17, 0, 0, 0};
    EXPECT_THROW(normal().calculate(), int);
    EXPECT_EQ(areasWithCurrent(0), 0);
    EXPECT_TRUE(normal().lastLevels.empty());
    EXPECT_EQ(Progress::shown, Progress::hidden);
}

// A calculation that keeps its levels for a redraw and ends early while its second plane of three
// runs, by a stop, a standard failure or a foreign one, must keep nothing: neither the first plane's
// levels of that run nor the last finished run's may come back on a redraw on another scale or in a
// project saved afterwards.
TEST_F(SplSample, EndedEarlyKeepsNoLevelsToRedrawOrSave)
{
    addFlat(5.0, -10.0, 10.0, 20.0);
    addFlat(55.0, -10.0, 10.0, 20.0);
    ASSERT_EQ(areas().size(), 3);
    normal().centreFreqIndexes = {17, 0, 23, 0};
    normal().keepResults = true;
    dataProc->setThreadCount(1);
    const auto atSecondPlane = [] { return callBacks->analysisCallBacks.activeMajorDiv == 1; };
    struct Ending {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> expectCalculate;
    };
    const Ending endings[] = {
        {"stop", [] { Progress::cancelAtPlane(1); }, [&] { EXPECT_NO_THROW(normal().calculate()); }},
        {"standard failure",
         [&] {
             dataProc->setPointHook([&](std::size_t) {
                 if (atSecondPlane())
                     throw std::runtime_error("No room left for the levels.");
             });
         },
         [&] { EXPECT_THROW(normal().calculate(), RethrowableE); }},
        {"foreign failure",
         [&] {
             dataProc->setPointHook([&](std::size_t) {
                 if (atSecondPlane())
                     throw 7;
             });
         },
         [&] { EXPECT_THROW(normal().calculate(), int); }},
    };
    const int oldMin = manager().getMinAmpl(), oldMax = manager().getMaxAmpl();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        manager().setMinAmpl(oldMin);
        manager().setMaxAmpl(oldMax);
        Progress::onProgress = nullptr;
        dataProc->setPointHook(nullptr);
        normal().calculate();
        ASSERT_EQ(areasWithCurrent(0), 3);
        ASSERT_FALSE(normal().lastLevels.empty());

        ending.arrange();
        ending.expectCalculate();
        Progress::onProgress = nullptr;
        dataProc->setPointHook(nullptr);
        EXPECT_TRUE(normal().lastLevels.empty());
        // 70 .. 110 dB, a scale that frames the sample's levels.
        manager().setMinAmpl(11);
        manager().setMaxAmpl(6);
        normal().recolour();
        for (int slot = 0; slot < NormalSplDist::splGraphsNo; ++slot)
            EXPECT_EQ(areasWithCurrent(slot), 0) << "slot " << slot << " redrawn";

        const std::string file = path("ended-early.prj");
        venue->saveProjectToFile(file);
        venue->loadProjectFormFile(file);
        ASSERT_EQ(areas().size(), 3);
        for (int slot = 0; slot < NormalSplDist::splGraphsNo; ++slot)
            EXPECT_EQ(areasWithCurrent(slot), 0) << "slot " << slot << " saved";
        normal().centreFreqIndexes = {17, 0, 23, 0};
        normal().keepResults = true;
    }
    manager().setMinAmpl(oldMin);
    manager().setMaxAmpl(oldMax);
}

// Results are part of the project: a reopened file shows the same colour textures.
TEST_F(SplSample, ReopenedProjectKeepsTheResults)
{
    normal().centreFreqIndexes = {17, 0, 23, 0};
    normal().calculate();
    ASSERT_EQ(areasWithCurrent(0), 1);
    Texture* before = areas().at(0)->currentSPL[2].texture;
    int w = 0, h = 0;
    char* pixels = nullptr;
    ASSERT_EQ(before->getTextureDataParms(&w, &h, &pixels), 0);
    const std::vector<char> saved(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    const std::string file = path("with-results.prj");
    venue->saveProjectToFile(file);
    venue_test::SchemaCheck schema;
    EXPECT_EQ(schema.problems(file), "");

    venue->loadProjectFormFile(file);
    ASSERT_EQ(areasWithCurrent(2), 1);
    EXPECT_EQ(manager().normal->centreFreqIndexes, (std::vector<int>{17, 0, 23, 0}));
    Texture* after = areas().at(0)->currentSPL[2].texture;
    int w2 = 0, h2 = 0;
    char* pixels2 = nullptr;
    ASSERT_EQ(after->getTextureDataParms(&w2, &h2, &pixels2), 0);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(h2, h);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), pixels2));
}

// The sample as a 2D project: the same array over the area's section line.
class SplSample2D : public SplSample {
public:
    void SetUp() override
    {
        SplSample::SetUp();
        if (HasFatalFailure())
            return;
        // Over one 60 m line.
        SpeakerGroup* group = newTwoDProjectWithOneArray();
        ASSERT_NE(group, nullptr);
        ASSERT_GT(group->getAcousticalSrcRefNo(), 0);
        areas().addSimple(5.0, 0.0, 60.0, 0.0);
        ASSERT_TRUE(venue->is2D);
        twoD = dynamic_cast<NormalSplDist2D*>(manager().normal);
        ASSERT_NE(twoD, nullptr);
    }
    NormalSplDist2D* twoD = nullptr;
};

// A 2D calculation gives curves over distance, one set per slot (unused slots empty), drawn as
// the one graph quad below the section.
TEST_F(SplSample2D, CurvesPerSlotAndTheGraphQuad)
{
    twoD->centreFreqIndexes = {14, 0, 20, 0};
    twoD->calculate();
    ASSERT_TRUE(twoD->spl2dGraph.hasData());
    ASSERT_EQ(twoD->spl2dGraph.getCurrentData(0).size(), 1u);
    const Spl2dGraph::FuncDataElement& e = twoD->spl2dGraph.getCurrentData(0)[0];
    EXPECT_EQ(e.values.size(), 17u); // 60 m at 4 m: start, 15 midpoints, end
    EXPECT_EQ(e.startDist, 5.0);
    EXPECT_EQ(e.endDist, 65.0);
    EXPECT_EQ(e.step, 4.0);
    EXPECT_TRUE(twoD->spl2dGraph.getCurrentData(1)[0].values.empty());
    EXPECT_FALSE(twoD->spl2dGraph.getCurrentData(2)[0].values.empty());
    ASSERT_NE(SplDistribution2DBase::avrSplAObj, nullptr);
    // The quad keeps the picture's aspect ratio and lays its plot over the areas' distances.
    GraphTexture* picture = twoD->graphTexture;
    ASSERT_NE(picture, nullptr);
    int w = 0, h = 0;
    char* pixels = nullptr;
    ASSERT_EQ(picture->texture->getTextureDataParms(&w, &h, &pixels), 0);
    const double span = twoD->maxGraphObjX - twoD->minGraphObjX;
    const double plot = w - picture->leftMargin - picture->rightMargin;
    const double left = twoD->minGraphObjX - picture->leftMargin / plot * span;
    const double right = twoD->maxGraphObjX + picture->rightMargin / plot * span;
    const double top = twoD->minGraphObjY - 2.0;
    const double bottom = top - (right - left) / w * h;
    vertex* const* v = SplDistribution2DBase::graphVerts;
    const double expected[4][3] = {{left, 1.95, bottom}, {left, 1.95, top}, {right, 1.95, top}, {right, 1.95, bottom}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i]->x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(v[i]->y, expected[i][1], 1e-9) << i;
        EXPECT_NEAR(v[i]->z, expected[i][2], 1e-9) << i;
    }
    EXPECT_TRUE(SplDistribution2DBase::graphPoly2d->textured);
    EXPECT_FALSE(SplDistribution2DBase::graphPoly2d->lighting);
    EXPECT_EQ(SplDistribution2DBase::graphPoly2d->textureId, picture->texture->getID());
    double lower = 0.0;
    EXPECT_EQ(twoD->getSplLowerBoudary(lower), 0);
    EXPECT_LT(lower, twoD->minGraphObjY - 2.0);
    EXPECT_EQ(Progress::shown, Progress::hidden);
}

// A cancel in 2D drops the curves, has the venue view redrawn and, unlike before, closes the
// progress window.
TEST_F(SplSample2D, CancelDropsTheCurvesAndClosesTheWindow)
{
    twoD->centreFreqIndexes = {17, 0, 0, 0};
    Progress::cancelAtPlane(0);
    venue_test::Relay::needUpdate = 0;
    EXPECT_NO_THROW(twoD->calculate());
    EXPECT_GT(venue_test::Relay::needUpdate, 0);
    EXPECT_FALSE(twoD->spl2dGraph.hasData());
    EXPECT_EQ(SplDistribution2DBase::avrSplAObj, nullptr);
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
}

// The 2D kind of the foreign failure above: no curves stay, the window closes.
TEST_F(SplSample2D, ForeignFailureDropsTheCurves)
{
    dataProc->setThreadCount(1);
    dataProc->setPointHook([](std::size_t) { throw 7; });
    twoD->centreFreqIndexes = {17, 0, 0, 0};
    EXPECT_THROW(twoD->calculate(), int);
    EXPECT_FALSE(twoD->spl2dGraph.hasData());
    EXPECT_EQ(Progress::shown, Progress::hidden);
}

// The 2D curves, a shown memory and a missing level among them are saved with the project, pass
// the project schema and come back with the file.
TEST_F(SplSample2D, ReopenedProjectKeepsTheCurves)
{
    twoD->centreFreqIndexes = {17, 0, 0, 0};
    twoD->calculate();
    std::vector<Spl2dGraph::FuncDataElement> curves = twoD->spl2dGraph.getCurrentData(0);
    ASSERT_GT(curves.at(0).values.size(), 2u);
    curves[0].values[1] = std::nan("");
    twoD->spl2dGraph.setCurrentData(0, curves);
    twoD->spl2dGraph.refresh();
    twoD->storeGraphInMemory(0);
    twoD->showMem(0);
    const std::vector<double> before = twoD->spl2dGraph.getCurrentData(0).at(0).values;
    const std::string file = path("with-curves.prj");
    venue->saveProjectToFile(file);
    venue_test::SchemaCheck schema;
    EXPECT_EQ(schema.problems(file), "");
    venue->loadProjectFormFile(file);
    auto* reopened = dynamic_cast<NormalSplDist2D*>(manager().normal);
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(reopened->spl2dGraph.hasData());
    const std::vector<double>& after = reopened->spl2dGraph.getCurrentData(0).at(0).values;
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(std::isnan(after[1]));
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
    EXPECT_TRUE(reopened->spl2dGraph.memoryHasData(0));
    EXPECT_TRUE(reopened->spl2dGraph.isMemoryShown(0));
    EXPECT_NE(SplDistribution2DBase::avrSplAObj, nullptr);
}

} // namespace
} // namespace spl_test

namespace spl_test {
namespace {

// Every selected area's current textures, pixel for pixel, slot by slot.
std::vector<std::vector<char>> currentPixels()
{
    std::vector<std::vector<char>> all;
    for (int i = 0; i < venue->audAreas->size(); ++i)
        for (AudienceArea::SPLGraphTexture& t : venue->audAreas->at(i)->currentSPL) {
            int w = 0, h = 0;
            char* px = nullptr;
            if (!t.isSet() || t.texture->getTextureDataParms(&w, &h, &px) != 0) {
                all.emplace_back();
                continue;
            }
            all.emplace_back(px, px + static_cast<std::size_t>(w) * h * 4);
        }
    return all;
}

using SplRecolour = SampleScene;

// A host that shows the last results on another colour scale redraws them from the kept levels:
// the textures must be those a new calculation on that scale makes, and nothing may be left of the
// old scale; without kept results a redraw changes nothing.
TEST_F(SplRecolour, RedrawnTexturesAreThoseOfACalculationOnTheNewScale)
{
    NormalSplDist& normal = *manager().normal;
    normal.centreFreqIndexes = {17, 0, 23, 0};
    areas().addSimple(40.0, 0.0, 20.0, 1.0);
    const int oldMin = manager().getMinAmpl(), oldMax = manager().getMaxAmpl();
    normal.keepResults = true;
    normal.calculate();
    const std::vector<std::vector<char>> onOld = currentPixels();
    // 70 .. 110 dB, which frames the sample's levels (the project's 110 .. 140 dB misses them).
    manager().setMinAmpl(11);
    manager().setMaxAmpl(6);
    normal.recolour();
    const std::vector<std::vector<char>> redrawn = currentPixels();
    const std::vector<SplLevels> levels = normal.lastLevels;

    normal.keepResults = false;
    normal.calculate();
    EXPECT_EQ(redrawn, currentPixels());
    EXPECT_NE(redrawn, onOld) << "the scales differ, so must the colours";
    ASSERT_EQ(normal.lastLevels.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(normal.lastLevels[i].meanDb, levels[i].meanDb);

    manager().setMinAmpl(oldMin);
    manager().setMaxAmpl(oldMax);
    normal.recolour();
    EXPECT_EQ(redrawn, currentPixels()) << "nothing kept, nothing redrawn";
}

// The graph of a 2D project on another scale: its picture must be the one a new calculation on that
// scale draws.
TEST_F(SplSample2D, RedrawnGraphIsThatOfACalculationOnTheNewScale)
{
    auto picture = [&] {
        TBitmap bitmap;
        twoD->spl2dGraph.draw(&bitmap);
        std::vector<unsigned char> rows;
        for (int y = 0; y < bitmap.Height(); ++y) {
            const auto* line = static_cast<const unsigned char*>(bitmap.ScanLine(y));
            rows.insert(rows.end(), line, line + static_cast<std::size_t>(bitmap.Width()) * 4);
        }
        return rows;
    };
    twoD->centreFreqIndexes = {14, 0, 20, 0};
    twoD->keepResults = true;
    twoD->calculate();
    const std::vector<unsigned char> onOld = picture();
    manager().setMinAmpl(11);
    manager().setMaxAmpl(6);
    twoD->recolour();
    const std::vector<unsigned char> redrawn = picture();
    twoD->calculate();
    EXPECT_EQ(redrawn, picture());
    EXPECT_NE(redrawn, onOld);
}

} // namespace
} // namespace spl_test
