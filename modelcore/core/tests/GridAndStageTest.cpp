#include <modelcore/GridAndStage.h>

#include <modelcore/GlTextHelpers.h>

#include <basetools/NumVal2Str.h>
#include <basetools/SiToImperialConst.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/world.h>

#include <EglTestContext.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using orbscene_test::EglTestContext;

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// A grid that is the scene's root, with a scene facade and a current GL context, as the venue has them.
class GridAndStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        previous = orbscene;
        orbscene = &scene;
        scene.systemSetRootEntity(&grid);
    }
    void TearDown() override
    {
        grid.clearGrid();
        orbscene = previous;
    }

    int sceneTextures() const { return scene.sceneRoot->textureList.count; }
    int drawnObjects() const { return scene.sceneRoot->flatObjects().count; }

    EglTestContext gl{128, 96};
    GInterface scene;
    GInterface* previous = nullptr;
    GridAndStage grid;
};

// The extent must hold the areas and the origin, rounded outward to whole spacings, with a spacing
// from the X span, and no extent may ask for more than maxSpacingsPerDirection lines.
TEST_F(GridAndStageTest, DimensionsRoundOutwardToSpacing)
{
    struct Case {
        const char* name;
        double xMin, xMax, yMin, yMax;
        double xStart, xEnd, yStart, yEnd, spacing;
    };
    const double m = GridAndStage::maxExtent;
    const Case cases[] = {
        {"areas left of the origin", -12.34, 57.8, 3, 20, -14, 58, 0, 20, 2},
        {"span of exactly 100", 0, 100, 0, 10, 0, 100, 0, 10, 5},
        {"span of exactly 200", -50, 150, -3, 7, -50, 150, -10, 10, 10},
        {"span just under 100", 0, 99.9, 0, 1, 0, 100, 0, 2, 2},
        {"rounded to a decimal before the spacing", 0, 99.96, 0, 1, 0, 100, 0, 5, 5},
        {"no enabled area", 0, 0, 0, 0, 0, 0, 0, 0, 2},
        {"origin pulled inside", 5, 21, 3, 8, 0, 22, 0, 8, 2},
        {"areas below the origin", -30, -20, -8, -1, -30, 0, -8, 0, 2},
        {"a long narrow venue widens the spacing", 0, 10, 0, 5000, 0, 10, 0, 5000, 5},
        {"a huge venue widens the spacing", 0, 100000, 0, 10, 0, 100000, 0, 100, 100},
        {"coordinates beyond the range are clamped", -1e300, 1e300, 0, 1, -m, m, 0, 200, 200},
        {"infinities are clamped", -inf, inf, -inf, inf, -m, m, -m, m, 200},
        {"NaN is taken as the origin", nan, nan, nan, nan, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setGridDimensions(c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_DOUBLE_EQ(grid.getVenueXStart(), c.xStart);
        EXPECT_DOUBLE_EQ(grid.xEnd, c.xEnd);
        EXPECT_DOUBLE_EQ(grid.getVenueYStart(), c.yStart);
        EXPECT_DOUBLE_EQ(grid.yEnd, c.yEnd);
        EXPECT_DOUBLE_EQ(grid.getXLinesDist(), c.spacing);
        EXPECT_DOUBLE_EQ(grid.getYLinesDist(), c.spacing);
        EXPECT_DOUBLE_EQ(grid.getVenueXSize(), c.xEnd - c.xStart);
        EXPECT_DOUBLE_EQ(grid.getVenueYSize(), c.yEnd - c.yStart);
        EXPECT_LE(grid.getVenueXSize() / grid.getXLinesDist(), GridAndStage::maxSpacingsPerDirection);
        EXPECT_LE(grid.getVenueYSize() / grid.getYLinesDist(), GridAndStage::maxSpacingsPerDirection);
    }
}

// A new grid covers the defaults and draws nothing until init.
TEST_F(GridAndStageTest, DefaultsBeforeInit)
{
    EXPECT_EQ(grid.getVenueXSize(), 100.0);
    EXPECT_EQ(grid.getVenueYSize(), 50.0);
    EXPECT_EQ(grid.getXLinesDist(), 2.0);
    EXPECT_EQ(grid.gridObject, nullptr);
    EXPECT_EQ(grid.xLabels, nullptr);
    // Showing or hiding before anything is drawn must only record the choice.
    grid.visibleDim(false, true);
    grid.visibleAxesNames(false);
    EXPECT_FALSE(grid.xLabelsVisible);
    EXPECT_FALSE(grid.axisNamesVisible);
}

// The drawing must hold one line and one label per spacing step, end included, the five arrow
// strokes and the three axis names, and every one of them must reach the drawn list.
TEST_F(GridAndStageTest, LineGridHasLineAndLabelPerStep)
{
    grid.setGridDimensions(0, 10, 0, 6);
    grid.drawLineGrid();
    ASSERT_NE(grid.gridBody, nullptr);
    EXPECT_EQ(grid.gridBody->count, 4 + 6 + 5);
    for (poly2d* line : grid.gridBody->units)
        EXPECT_EQ(line->count, 2);
    EXPECT_EQ(grid.yLabels->count, 4);
    EXPECT_EQ(grid.xLabels->count, 6);
    EXPECT_EQ(grid.axisNames->count, 3);
    EXPECT_EQ(static_cast<int>(grid.labelTextures.size()), 13);
    EXPECT_EQ(sceneTextures(), 13);
    EXPECT_EQ(drawnObjects(), 1 + 13);
    EXPECT_EQ(glhGetDpi(), 96);

    // The first line along X runs at y = 0 from xStart to xEnd, in the line colour.
    poly2d* first = grid.gridBody->units[5];
    EXPECT_EQ(first->units[0]->x, 0.0);
    EXPECT_EQ(first->units[1]->x, 10.0);
    EXPECT_EQ(first->units[0]->y, 0.0);
    EXPECT_EQ(first->cornerData.units[0]->y, 0.7);
}

// With no enabled area there is one zero-length line each way, their labels and the axis names.
TEST_F(GridAndStageTest, EmptyVenueDrawsOneLineEachWay)
{
    grid.setGridDimensions(0, 0, 0, 0);
    grid.drawLineGrid();
    EXPECT_EQ(grid.gridBody->count, 1 + 1 + 5);
    EXPECT_EQ(grid.xLabels->count, 1);
    EXPECT_EQ(grid.yLabels->count, 1);
    EXPECT_EQ(grid.axisNames->count, 3);
}

// A label must be a camera-facing quad of 0.08 m per texture pixel, centred on its grid line,
// showing its own texture made at 125 dpi, with the fixed texture corners.
TEST_F(GridAndStageTest, LabelIsSizedCameraFacingQuad)
{
    grid.setGridDimensions(-3, 10, 0, 6);
    grid.drawLineGrid();
    ASSERT_EQ(grid.xStart, -4.0);
    AdvancedObject* label = grid.yLabels->units[1];
    poly2d* face = label->units[0]->units[0];
    Texture* t = grid.labelTextures[static_cast<std::size_t>(1)];
    EXPECT_EQ(face->textureId, t->ID);
    EXPECT_TRUE(face->textured);
    EXPECT_TRUE(label->facesCamera);

    glhSetDpi(125);
    Texture* reference = glhCreateStrTexture(NumVal2Str::convDist2Str0Dec(2.0), 0);
    glhSetDpi(96);
    EXPECT_EQ(t->width, reference->width);
    EXPECT_EQ(t->height, reference->height);

    const double w = t->width * 0.08, h = t->height * 0.08;
    // Centred at (xStart - 1, 2, -1).
    const double cx = -5.0, cy = 2.0, cz = -1.0;
    const double corners[4][2] = {{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}};
    const double tex[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    ASSERT_EQ(face->count, 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(face->units[k]->x, cx + corners[k][0], 1e-9);
        EXPECT_NEAR(face->units[k]->y, cy + corners[k][1], 1e-9);
        EXPECT_NEAR(face->units[k]->z, cz, 1e-9);
        EXPECT_EQ(face->cornerData.units[k]->textureX, tex[k][0]);
        EXPECT_EQ(face->cornerData.units[k]->textureY, tex[k][1]);
    }
    // An X label sits one metre before the first line along X, the "Z" name above the arrow.
    EXPECT_NEAR(grid.xLabels->units[0]->coordSystem.center->y, -1.0, 1e-9);
    EXPECT_NEAR(grid.xLabels->units[0]->coordSystem.center->x, -4.0, 1e-9);
    EXPECT_NEAR(grid.axisNames->units[2]->coordSystem.center->z, 27.0, 1e-9);
}

// The texture a label shows.
const Texture* textureOf(const GridAndStage& grid, const AdvancedObject* label)
{
    const int id = label->units[0]->units[0]->textureId;
    for (const Texture* t : grid.labelTextures)
        if (t->ID == id)
            return t;
    return nullptr;
}

// Labels must show the distance in the display unit, without decimals.
TEST_F(GridAndStageTest, LabelsFollowDisplayUnits)
{
    grid.setGridDimensions(0, 40, 0, 0);
    int metric = 0, imperial = 0;
    {
        SiUnitsFor units(true);
        grid.drawLineGrid();
        metric = textureOf(grid, grid.xLabels->units.back())->width;
    }
    {
        SiUnitsFor units(false);
        grid.drawLineGrid();
        imperial = textureOf(grid, grid.xLabels->units.back())->width;
    }
    // The last X label: "40" metres against "131" feet.
    EXPECT_LT(metric, imperial);
}

// In feet the label of every 2 m line ran into its neighbours on the stage and side views
// ("131125118112", the minus signs covered by the next label's opaque texture). In both units,
// for venues of several sizes and places: the lines stay every spacing, the labels of a row stand
// on every k-th line counted from the origin's, their textures apart, and k is the smallest step
// that keeps them apart.
TEST_F(GridAndStageTest, LabelsOfARowStandApart)
{
    struct Case {
        const char* name;
        double xMin, xMax, yMin, yMax;
        bool thinnedInFeet;
    };
    const Case cases[] = {
        {"the all-groups venue", 5, 65, -40, 40, true},
        {"behind the origin", -63, -5, -97, 11, false},
        {"wide spacing", 0, 350, -120, 120, false},
        {"small venue", 0, 10, 0, 6, false},
    };
    for (bool metric : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (metric ? ", metres" : ", feet"));
            SiUnitsFor units(metric);
            grid.setGridDimensions(c.xMin, c.xMax, c.yMin, c.yMax);
            const double spacing = grid.getXLinesDist();
            grid.drawLineGrid();
            struct Row {
                Entity* labels;
                int along;  // 0: x, 1: y
                double start, end;
            };
            for (const Row& row : {Row{grid.xLabels, 0, grid.xStart, grid.xEnd}, Row{grid.yLabels, 1, grid.yStart, grid.yEnd}}) {
                // Every line is drawn, labelled or not.
                std::vector<std::pair<double, double>> placed;  // centre, half width
                for (AdvancedObject* label : row.labels->units) {
                    const vertex& at = *label->coordSystem.center;
                    placed.emplace_back(row.along == 0 ? at.x : at.y, textureOf(grid, label)->width * 0.08 / 2.0);
                }
                std::sort(placed.begin(), placed.end());
                ASSERT_FALSE(placed.empty());
                const bool originLabelled = std::any_of(placed.begin(), placed.end(),
                                                        [](const auto& p) { return std::abs(p.first) < 1e-9; });
                EXPECT_TRUE(originLabelled);
                const double step = placed.size() > 1 ? placed[1].first - placed[0].first : spacing;
                const long long k = std::llround(step / spacing);
                EXPECT_NEAR(step, k * spacing, 1e-9);
                if (!metric && c.thinnedInFeet && row.along == 1) {
                    EXPECT_GT(k, 1) << "\"-131\" is wider than 2 m";
                }
                for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
                    EXPECT_NEAR(placed[i + 1].first - placed[i].first, step, 1e-9);
                    EXPECT_LE(placed[i].first + placed[i].second, placed[i + 1].first - placed[i + 1].second)
                        << "labels at " << placed[i].first << " and " << placed[i + 1].first;
                }
                // One step less would have laid two labels over each other.
                if (k > 1) {
                    glhSetDpi(125);
                    std::vector<double> half;
                    for (double v = row.start; v <= row.end + 1e-9; v += spacing)
                        half.push_back(glhStrTextureWidth(NumVal2Str::convDist2Str0Dec(v)) * 0.08 / 2.0);
                    glhSetDpi(96);
                    const long long origin = std::llround(-row.start / spacing), fewer = k - 1;
                    bool overlap = false;
                    for (long long i = (origin % fewer + fewer) % fewer; i + fewer < static_cast<long long>(half.size()); i += fewer)
                        overlap = overlap || half[static_cast<std::size_t>(i)] + half[static_cast<std::size_t>(i + fewer)] >
                                                 fewer * spacing;
                    EXPECT_TRUE(overlap) << "every " << k << "th line labelled, every " << fewer << "th would do";
                }
            }
            EXPECT_DOUBLE_EQ(grid.getXLinesDist(), spacing);
            EXPECT_EQ(grid.gridBody->count,
                      std::lround((grid.xEnd - grid.xStart) / spacing) + std::lround((grid.yEnd - grid.yStart) / spacing) + 2 + 5);
        }
}

// A redraw must not pile up textures or objects: the old labels and their textures are gone.
TEST_F(GridAndStageTest, RedrawReplacesLabelsAndTextures)
{
    grid.setGridDimensions(0, 10, 0, 6);
    grid.drawLineGrid();
    std::vector<int> oldIds;
    for (Texture* t : grid.labelTextures)
        oldIds.push_back(t->ID);
    grid.drawLineGrid();
    EXPECT_EQ(sceneTextures(), 13);
    EXPECT_EQ(drawnObjects(), 14);
    grid.setGridDimensions(0, 4, 0, 2);
    grid.drawLineGrid();
    EXPECT_EQ(sceneTextures(), 3 + 2 + 3);
    grid.clearGrid();
    EXPECT_EQ(sceneTextures(), 0);
    EXPECT_TRUE(grid.labelTextures.empty());
    EXPECT_EQ(grid.gridObject, nullptr);
    EXPECT_EQ(drawnObjects(), 0);
    // Cleared label groups exist again, empty and visible.
    EXPECT_EQ(grid.xLabels->count, 0);
    EXPECT_TRUE(grid.xLabelsVisible);
}

// The views hide label groups per view; a redraw shows everything again until the next choice.
TEST_F(GridAndStageTest, RedrawShowsHiddenLabelsAgain)
{
    grid.setGridDimensions(0, 4, 0, 4);
    grid.drawLineGrid();
    grid.visibleDim(false, false);
    grid.visibleAxesNames(false);
    EXPECT_FALSE(grid.xLabels->units[0]->isVisible());
    EXPECT_FALSE(grid.yLabels->units[0]->isVisible());
    EXPECT_FALSE(grid.axisNames->units[0]->isVisible());
    EXPECT_TRUE(grid.gridObject->isVisible());

    grid.visibleDim(true, false);
    EXPECT_TRUE(grid.xLabels->units[0]->isVisible());
    EXPECT_FALSE(grid.yLabels->units[0]->isVisible());

    grid.drawLineGrid();
    EXPECT_TRUE(grid.xLabelsVisible && grid.yLabelsVisible && grid.axisNamesVisible);
    EXPECT_TRUE(grid.yLabels->units[0]->isVisible());
    EXPECT_TRUE(grid.axisNames->units[0]->isVisible());
}

// The groups are shown or hidden only when the view's choice changes, not on every call.
TEST_F(GridAndStageTest, VisibilityActsOnlyOnChange)
{
    grid.setGridDimensions(0, 4, 0, 4);
    grid.drawLineGrid();
    grid.xLabels->units[0]->hide();
    grid.axisNames->units[0]->hide();
    grid.visibleDim(true, true);
    grid.visibleAxesNames(true);
    EXPECT_FALSE(grid.xLabels->units[0]->isVisible());
    EXPECT_FALSE(grid.axisNames->units[0]->isVisible());
}

// Huge, infinite or NaN extents from a file or set directly must neither hang the drawing nor
// make it allocate without bound: every direction stops after maxSpacingsPerDirection + 1 lines.
TEST_F(GridAndStageTest, UnusableExtentsStayBounded)
{
    const int most = GridAndStage::maxSpacingsPerDirection + 1;
    struct Case {
        const char* name;
        double xStart, xEnd, yStart, yEnd, xLinesDist, yLinesDist;
        int xLines, yLines;
    };
    const Case cases[] = {
        {"infinite ends", -inf, 4, 0, inf, 2, 2, most, most},
        {"spacing lost in the magnitude", 1e300, 1e300 + 1e290, 0, 4, 2, 2, 3, most},
        {"spacing that overflows to infinity", 0, inf, 0, 2, 1e308, 1e308, 1, most},
        {"zero spacing", 0, 4, 0, 4, 0, 0, 0, 0},
        {"negative spacing", 0, 4, 0, 4, -2, -2, 0, 0},
        {"NaN spacing", 0, 4, 0, 4, nan, nan, 0, 0},
        {"NaN ends", nan, 4, 0, nan, 2, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.xStart = c.xStart;
        grid.xEnd = c.xEnd;
        grid.yStart = c.yStart;
        grid.yEnd = c.yEnd;
        grid.xLinesDist = c.xLinesDist;
        grid.yLinesDist = c.yLinesDist;
        grid.drawLineGrid();
        // Lines along X are one per y step (labels in yLabels), lines along Y one per x step.
        EXPECT_EQ(grid.yLabels->count, c.xLines);
        EXPECT_EQ(grid.xLabels->count, c.yLines);
        EXPECT_EQ(grid.gridBody->count, grid.yLabels->count + grid.xLabels->count + 5);
    }
}

// From the audience areas' side: an absurd area extent ends in a finished, bounded grid.
TEST_F(GridAndStageTest, AbsurdAreaExtentDrawsBoundedGrid)
{
    grid.setGridDimensions(-1e308, 1e308, -inf, nan);
    grid.drawLineGrid();
    EXPECT_LE(grid.xLabels->count, GridAndStage::maxSpacingsPerDirection + 1);
    EXPECT_LE(grid.yLabels->count, GridAndStage::maxSpacingsPerDirection + 1);
    EXPECT_EQ(grid.xLabels->count, 1001);
    EXPECT_EQ(grid.yLabels->count, 501);
}

// The isometric view is fitted to what the grid draws: a box that missed the labels before the
// first line, the axis names past the ends or the "Z" above the arrow let them stand outside it.
// Every line's end lies in the box, and every label with the reach it has turned any way.
TEST_F(GridAndStageTest, DrawnBoundariesHoldEveryLineAndLabel)
{
    struct Case {
        const char* name;
        double xMin, xMax, yMin, yMax;
        bool plane;
    };
    const Case cases[] = {
        {"small venue", 0, 10, 0, 6, false},
        {"behind the origin", -3, 10, -8, 6, false},
        {"wide spacing", 0, 350, -120, 120, false},
        {"empty venue", 0, 0, 0, 0, false},
        {"plane floor", 5, 65, -20, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setGridDimensions(c.xMin, c.xMax, c.yMin, c.yMax);
        grid.drawLineGrid();
        double reach = 0.0;
        for (Texture* t : grid.labelTextures)
            reach = std::max(reach, std::hypot(t->width * 0.08, t->height * 0.08) / 2.0);
        EXPECT_GT(reach, 0.0);
        EXPECT_NEAR(grid.labelReach, reach, 1e-12);
        if (c.plane)
            grid.drawPlaneGrid();
        double box[6];
        grid.getDrawnBoundaries(box[0], box[1], box[2], box[3], box[4], box[5]);
        auto expectInside = [&](double x, double y, double z, double r, const char* what) {
            EXPECT_LE(box[0], x - r) << what;
            EXPECT_GE(box[1], x + r) << what;
            EXPECT_LE(box[2], y - r) << what;
            EXPECT_GE(box[3], y + r) << what;
            EXPECT_LE(box[4], z - r) << what;
            EXPECT_GE(box[5], z + r) << what;
        };
        for (poly2d* line : grid.gridBody->units)
            for (int k = 0; k < line->count; ++k)
                expectInside(line->units[k]->x, line->units[k]->y, line->units[k]->z, 0.0, "line end");
        if (c.plane)
            continue;
        for (Entity* labels : {grid.xLabels, grid.yLabels, grid.axisNames})
            for (AdvancedObject* label : labels->units) {
                const vertex& at = *label->coordSystem.center;
                expectInside(at.x, at.y, at.z, reach, "label");
            }
    }
    grid.clearGrid();
    EXPECT_EQ(grid.labelReach, 0.0);
}

// The stage draws nothing.
TEST_F(GridAndStageTest, StageDrawsNothing)
{
    grid.drawStage();
    grid.clearStage();
    EXPECT_EQ(grid.count, 0);
    EXPECT_EQ(grid.subEntities.count, 0);
}

// Looking straight down on a drawn grid with 8 pixels per metre, lines sit on pixel centres.
class GridPicture {
public:
    static constexpr double pixelsPerMetre = 8.0;
    static constexpr double left = -2.0 - 0.5 / pixelsPerMetre;
    static constexpr double bottom = -2.0 - 0.5 / pixelsPerMetre;

    static void topView(const EglTestContext& gl)
    {
        glViewport(0, 0, gl.width(), gl.height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(left, left + gl.width() / pixelsPerMetre, bottom, bottom + gl.height() / pixelsPerMetre, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        // The engine's face order and colour handling: ambient light 1, colour as material.
        glFrontFace(GL_CW);
        const GLfloat ambient[] = {1.0f, 1.0f, 1.0f, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    static int column(double x) { return static_cast<int>((x - left) * pixelsPerMetre); }
    static int row(double y) { return static_cast<int>((y - bottom) * pixelsPerMetre); }
};

bool near(const std::array<unsigned char, 4>& p, int r, int g, int b)
{
    return std::abs(p[0] - r) <= 2 && std::abs(p[1] - g) <= 2 && std::abs(p[2] - b) <= 2;
}

// The drawn lines must be in the line colour exactly where the spacing puts them, and nowhere else.
TEST_F(GridAndStageTest, LinesAppearAtSpacingInLineColour)
{
    grid.setGridDimensions(0, 10, 0, 6);
    grid.drawLineGrid();
    GridPicture::topView(gl);
    ASSERT_EQ(grid.gridObject->GenerateDisplayList(), 0);
    glCallList(grid.gridObject->opaqueList);
    glCallList(grid.gridObject->transparentList);

    using P = GridPicture;
    const int teal = static_cast<int>(0.7 * 255);
    for (double y : {0.0, 2.0, 4.0, 6.0})
        EXPECT_TRUE(near(gl.pixel(P::column(3), P::row(y)), 0, teal, teal)) << "line y = " << y;
    for (double x : {2.0, 4.0, 6.0, 8.0, 10.0})
        EXPECT_TRUE(near(gl.pixel(P::column(x), P::row(3)), 0, teal, teal)) << "line x = " << x;
    // Between the lines and beyond the extent: background.
    EXPECT_TRUE(near(gl.pixel(P::column(3), P::row(3)), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(P::column(5), P::row(1)), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(P::column(11), P::row(2)), 0, 0, 0));
    EXPECT_TRUE(near(gl.pixel(P::column(3), P::row(7)), 0, 0, 0));
}

// The plane floor must be one filled face over the extent in the line colour at alpha 0.6.
TEST_F(GridAndStageTest, PlaneGridIsTransparentFloor)
{
    grid.setGridDimensions(0, 10, 0, 6);
    grid.drawLineGrid();
    grid.drawPlaneGrid();
    EXPECT_EQ(sceneTextures(), 0);
    ASSERT_EQ(grid.gridBody->count, 5 + 1);
    poly2d* floor = grid.gridBody->units[5];
    ASSERT_EQ(floor->count, 4);
    EXPECT_TRUE(floor->transparent);
    EXPECT_FLOAT_EQ(floor->alpha, 0.6f);
    const double corners[4][2] = {{0, 0}, {0, 6}, {10, 6}, {10, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(floor->units[k]->x, corners[k][0]);
        EXPECT_EQ(floor->units[k]->y, corners[k][1]);
        EXPECT_EQ(floor->cornerData.units[k]->x, 0.0);
        EXPECT_EQ(floor->cornerData.units[k]->y, 0.7);
        EXPECT_EQ(floor->cornerData.units[k]->z, 0.7);
    }

    GridPicture::topView(gl);
    ASSERT_EQ(grid.gridObject->GenerateDisplayList(), 0);
    glCallList(grid.gridObject->opaqueList);
    glCallList(grid.gridObject->transparentList);
    using P = GridPicture;
    const int blended = static_cast<int>(0.6 * 0.7 * 255);
    EXPECT_TRUE(near(gl.pixel(P::column(3), P::row(3)), 0, blended, blended));
    EXPECT_TRUE(near(gl.pixel(P::column(11), P::row(3)), 0, 0, 0));
}

} // namespace
