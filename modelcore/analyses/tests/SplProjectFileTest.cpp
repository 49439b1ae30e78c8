// Every kind of SPL result the project keeps, current and in memories, saved with the project:
// the file passes the project schema, the reopened project holds the same results, and saving it
// again writes the same bytes. The animations are not saved.

#include "support/SplProgress.h"
#include "support/SplSampleFixture.h"

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>

#include <chartgen/SpotFreqResponseGraph.h>

#include <basetools/DistanceLimit.h>

#include <orbscene/Texture.h>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace spl_test {
namespace {

std::vector<char> pixelsOf(Texture* t)
{
    int w = 0, h = 0;
    char* pixels = nullptr;
    if (t == nullptr || t->getTextureDataParms(&w, &h, &pixels) != 0)
        return {};
    return std::vector<char>(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
}

// A number as the project file writes it: six significant digits, read back as a double.
double sixDigits(double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6).ptr;
    double d = 0.0;
    std::from_chars(text, end, d);
    return d;
}

// A level as the project file keeps it: six significant digits, read back as a float.
double asSaved(double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6).ptr;
    float f = 0.0f;
    std::from_chars(text, end, f);
    return f;
}

class SplProjectFile : public SampleScene {
public:
    void SetUp() override
    {
        SampleScene::SetUp();
        if (HasFatalFailure())
            return;
        Progress::watch();
    }

    // Saves, checks against the schema, reopens; the text saved.
    std::string saveAndReopen(const std::string& name)
    {
        const std::string file = path(name);
        venue->saveProjectToFile(file);
        venue_test::SchemaCheck schema;
        EXPECT_EQ(schema.problems(file), "") << name;
        const std::string text = readText(file);
        venue->loadProjectFormFile(file);
        return text;
    }

    // Saving the reopened project again writes what the first save wrote.
    void resavesTheSame(const std::string& first, const std::string& name)
    {
        const std::string file = path(name);
        venue->saveProjectToFile(file);
        EXPECT_TRUE(readText(file) == first) << "the reopened project saves other bytes";
    }
};

// A 3D project: single-frequency and band-averaged textures on the area with a memory each, and the
// array's vertical plane with two memories. The file's numbers keep six digits: the first save
// rounds the vertical levels, and the reopened project then saves byte for byte the same.
TEST_F(SplProjectFile, ThreeDResultsOfEveryKindSurviveAReopen)
{
    ASSERT_FALSE(venue->is2D);
    SplDistributions& spl = manager();
    spl.normal->centreFreqIndexes = {17, 0, 23, 0};
    spl.normal->calculate();
    spl.average->setMinFreq(14);
    spl.average->setMaxFreq(20);
    spl.average->setWeightingCurve(DataProc::weightingA);
    spl.average->calculate();
    venue->speakers->select(0);
    SpeakerGroup* group = venue->speakers->at(0);
    NormalVerticalSplDist& vertical = *group->normalVerticalSplDist;
    vertical.calculate();
    venue->memories.store(0);
    vertical.centreFreqIndexes = {14, 0, 0, 26};
    vertical.calculate();
    venue->memories.store(2);
    spl.animation->calculate();

    AudienceArea* area = areas().at(0);
    const std::vector<char> normalSlot2 = pixelsOf(area->currentSPL[2].texture);
    const std::vector<char> average = pixelsOf(area->currentAvrSPL.texture);
    const std::vector<char> averageMemory = pixelsOf(area->memoryAvrSPL1.texture);
    ASSERT_FALSE(average.empty());
    ASSERT_FALSE(averageMemory.empty());
    const std::vector<point2d> corners = area->currentAvrSPL.points;
    ASSERT_FALSE(corners.empty());
    const std::vector<double> verticalSlot3 = vertical.currentPlanes[3].splValues;
    const std::vector<double> memoryA = vertical.memoryPlanes[0][1].splValues;
    ASSERT_FALSE(verticalSlot3.empty());
    ASSERT_FALSE(memoryA.empty());

    const std::string saved = saveAndReopen("three-d.prj");
    area = areas().at(0);
    EXPECT_EQ(pixelsOf(area->currentSPL[2].texture), normalSlot2);
    EXPECT_EQ(pixelsOf(area->currentAvrSPL.texture), average);
    EXPECT_EQ(pixelsOf(area->memoryAvrSPL1.texture), averageMemory);
    EXPECT_EQ(manager().average->getWeightingCurve(), DataProc::weightingA);
    // "TexturePoints" keeps six digits too: the reopened corners are the rounded ones.
    ASSERT_EQ(area->currentAvrSPL.points.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(area->currentAvrSPL.points[i].u, sixDigits(corners[i].u)) << i;
        EXPECT_EQ(area->currentAvrSPL.points[i].v, sixDigits(corners[i].v)) << i;
    }
    NormalVerticalSplDist& reopened = *venue->speakers->at(0)->normalVerticalSplDist;
    EXPECT_EQ(reopened.centreFreqIndexes, (std::vector<int>{14, 0, 0, 26}));
    ASSERT_EQ(reopened.currentPlanes[3].splValues.size(), verticalSlot3.size());
    for (std::size_t i = 0; i < verticalSlot3.size(); ++i)
        ASSERT_EQ(reopened.currentPlanes[3].splValues[i], asSaved(verticalSlot3[i])) << i;
    EXPECT_NE(reopened.currentPlanes[3].texture, nullptr);
    EXPECT_EQ(reopened.memoryPlanes[0][1].splValues.size(), memoryA.size());
    EXPECT_NE(reopened.memoryPlanes[0][1].texture, nullptr);
    EXPECT_NE(reopened.memoryPlanes[2][0].texture, nullptr);
    EXPECT_EQ(reopened.memoryPlanes[1][0].texture, nullptr);
    // The animation is not saved.
    EXPECT_EQ(manager().animation->getAnimationSize(), 0);
    EXPECT_TRUE(area->animFrames.empty());
    resavesTheSame(saved, "three-d-again.prj");
}

// The spot frequency response of the sample's array at two points, one kept in a memory and then
// moved: the points, their curves, the memory and the band averages pass the schema and come back;
// the first save rounds the averages, and the reopened project then saves byte for byte the same.
TEST_F(SplProjectFile, SpotResponseCurvesSurviveAReopen)
{
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    const int points[] = {0, 3};
    for (int i : points) {
        sfr.setAnalysePointEnabled(i, true);
        sfr.setAnalysePointLocked(i, false);
        sfr.setAnalysePointX(i, 20.0 + 10.0 * i);
        sfr.setAnalysePointY(i, -2.0 * i);
        sfr.setAnalysePointZ(i, 1.4);
    }
    sfr.drawGraph();
    sfr.storeGraphInMem(1);
    sfr.setAnalysePointX(0, 45.0);
    sfr.drawGraph();
    using Values = std::vector<std::pair<double, double>>;
    std::vector<Values> current, memory;
    for (int i : points) {
        ASSERT_TRUE(sfr.sfrGraph->currentCurve(i).set) << i;
        ASSERT_TRUE(sfr.sfrGraph->memoryCurve(1, i).set) << i;
        current.push_back(sfr.sfrGraph->currentCurve(i).values);
        memory.push_back(sfr.sfrGraph->memoryCurve(1, i).values);
        ASSERT_GT(current.back().size(), 100u) << i;
        EXPECT_GT(sfr.getAvrSpl(i), 60.0) << i;
    }
    ASSERT_NE(current[0], memory[0]) << "the moved point's curve is another";
    const double averages[] = {sfr.getAvrSpl(0), sfr.getAvrSpl(3)};

    const std::string saved = saveAndReopen("spot-response.prj");
    EXPECT_NE(saved.find("<SpotFreqResponseGraph"), std::string::npos);
    SpotFreqResponse& reopened = *venue->spotFreqResponse;
    for (std::size_t k = 0; k < 2; ++k) {
        const int i = points[k];
        EXPECT_TRUE(reopened.getAnalysePointEnabled(i)) << i;
        EXPECT_FALSE(reopened.getAnalysePointLocked(i)) << i;
        EXPECT_EQ(reopened.getAnalysePointX(i), i == 0 ? 45.0 : 50.0) << i;
        EXPECT_EQ(reopened.sfrGraph->currentCurve(i).values, current[k]) << i;
        EXPECT_EQ(reopened.sfrGraph->memoryCurve(1, i).values, memory[k]) << i;
        EXPECT_EQ(reopened.getAvrSpl(i), sixDigits(averages[k])) << i;
    }
    EXPECT_FALSE(reopened.sfrGraph->currentCurve(1).set);
    EXPECT_FALSE(reopened.sfrGraph->memoryCurve(0, 0).set);
    resavesTheSame(saved, "spot-response-again.prj");
}

// A 2D project: the single-frequency curves and the band-average rows with memories.
TEST_F(SplProjectFile, TwoDResultsOfEveryKindSurviveAReopen)
{
    ASSERT_NE(newTwoDProjectWithOneArray(), nullptr);
    areas().addSimple(5.0, 0.0, 60.0, 0.0);
    areas().addSimple(70.0, 0.0, 20.0, 1.0);
    ASSERT_TRUE(venue->is2D);
    SplDistributions& spl = manager();
    spl.normal->centreFreqIndexes = {17, 0, 0, 0};
    spl.normal->calculate();
    spl.average->calculate();
    venue->memories.store(1);
    spl.average->setWeightingCurve(DataProc::weightingC);
    spl.average->calculate();
    spl.showAverageGraph();
    auto* band = dynamic_cast<AverageSplDist2D*>(spl.average);
    ASSERT_NE(band, nullptr);
    const AverageSpl2DGraph::AreaLevels row0 = band->averageGraph.currentLevels(0);
    const AverageSpl2DGraph::AreaLevels row1 = band->averageGraph.currentLevels(1);
    ASSERT_FALSE(row1.empty());
    ASSERT_TRUE(band->averageGraph.memoryHasData(1));

    const std::string saved = saveAndReopen("two-d.prj");
    auto* reopened = dynamic_cast<AverageSplDist2D*>(manager().average);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getWeightingCurve(), DataProc::weightingC);
    EXPECT_EQ(reopened->averageGraph.currentLevels(0), row0);
    EXPECT_EQ(reopened->averageGraph.currentLevels(1), row1);
    EXPECT_TRUE(reopened->averageGraph.memoryHasData(1));
    EXPECT_FALSE(reopened->averageGraph.memoryHasData(0));
    EXPECT_DOUBLE_EQ(reopened->maxGraphObjX, 90.0);
    manager().showAverageGraph();
    EXPECT_NE(reopened->graphTexture, nullptr);
    auto* curves = dynamic_cast<NormalSplDist2D*>(manager().normal);
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(curves->spl2dGraph.hasData());
    resavesTheSame(saved, "two-d-again.prj");
}

// The graphs' bounds come from the areas' corners: with a rectangle that reaches the end of the
// distance range and is as wide as it, the saved bounds stay within the range (the whole-metre span
// one metre short where rounding up would pass it), so the project opens again and saves the same.
// Before, an area of any size made bounds that the reader of the file refused.
TEST_F(SplProjectFile, GraphBoundsOfAnAreaAtTheDistanceLimitsReopen)
{
    SpeakerGroup* group = newTwoDProjectWithOneArray();
    ASSERT_NE(group, nullptr);
    group->setManualDesign(true);
    areas().addSimple(99000.5, 0.0, 999.5, 0.0);
    areas().selected->setWidth(100000.0);
    SplDistributions& spl = manager();
    spl.normal->centreFreqIndexes = {17, 0, 0, 0};
    spl.normal->calculate();
    spl.average->calculate();
    auto* curves = dynamic_cast<NormalSplDist2D*>(spl.normal);
    auto* band = dynamic_cast<AverageSplDist2D*>(spl.average);
    ASSERT_NE(curves, nullptr);
    ASSERT_NE(band, nullptr);
    for (const double* bound : {&curves->minGraphObjX, &curves->maxGraphObjX, &band->minGraphObjX, &band->maxGraphObjX})
        EXPECT_LE(std::abs(*bound), distanceLimit) << *bound;
    EXPECT_EQ(curves->minGraphObjX, 99000.5);
    EXPECT_EQ(curves->maxGraphObjX, 99999.5);
    EXPECT_EQ(curves->maxGraphObjY, 100000.0);

    const std::string saved = saveAndReopen("at-the-limits.prj");
    EXPECT_EQ(dynamic_cast<NormalSplDist2D*>(manager().normal)->maxGraphObjY, 100000.0);
    resavesTheSame(saved, "at-the-limits-again.prj");
}

} // namespace
} // namespace spl_test
