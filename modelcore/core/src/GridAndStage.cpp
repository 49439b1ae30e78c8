#include "SceneStore.h"

#include <modelcore/GridAndStage.h>

#include <modelcore/GlTextHelpers.h>

#include <basetools/NumVal2Str.h>
#include <basetools/Rounding.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/world.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

using scene_store::storeSceneTree;

namespace {

// Label size in metres per texture pixel.
constexpr double metresPerPixel = 0.08;
// Font resolution of the labels, and the one restored afterwards.
constexpr int labelDpi = 125;
constexpr int defaultDpi = 96;

// The spacings tried in turn when an extent would need too many lines; the first ones are the
// usual spacings of small, medium and large venues.
constexpr double spacings[] = {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000};

double boundedCoordinate(double v)
{
    if (std::isnan(v))
        return 0.0;
    return std::clamp(v, -GridAndStage::maxExtent, GridAndStage::maxExtent);
}

bool usableSpacing(double d)
{
    return std::isfinite(d) && d > 0.0;
}

// Which of a row of lines, spacing apart from start to end, carry a label: every `every`-th, counted
// from the line through the origin.
struct LabelledLines {
    int every = 1;
    long long origin = 0;

    bool labelled(long long line) const { return (line - origin) % every == 0; }
};

// Every line labelled where the labels leave each other room; otherwise every k-th, k the smallest
// step at which no two labels drawn overlap: a label's texture is opaque, and one laid over
// another covers its text. Every line of a row that is no sane row (infinite ends, a spacing lost
// in their magnitude) is labelled.
LabelledLines labelledLines(double start, double end, double spacing)
{
    LabelledLines row;
    if (!usableSpacing(spacing) || !std::isfinite(start) || !std::isfinite(end) || start + spacing == start)
        return row;
    std::vector<double> widths;
    glhSetDpi(labelDpi);
    int n = 0;
    for (double v = start; v <= end && n <= GridAndStage::maxSpacingsPerDirection; v += spacing, ++n)
        widths.push_back(glhStrTextureWidth(NumVal2Str::convDist2Str0Dec(v)) * metresPerPixel);
    glhSetDpi(defaultDpi);
    row.origin = std::llround(-start / spacing);
    const long long count = static_cast<long long>(widths.size());
    for (row.every = 1; row.every < count; ++row.every) {
        const long long k = row.every;
        bool apart = true;
        for (long long i = ((row.origin % k) + k) % k; i + k < count && apart; i += k)
            apart = (widths[static_cast<std::size_t>(i)] + widths[static_cast<std::size_t>(i + k)]) / 2.0 <= k * spacing;
        if (apart)
            break;
    }
    return row;
}

} // namespace

GridAndStage::~GridAndStage()
{
    labelTextures.clear();
    labelTextures.shrink_to_fit();
}

void GridAndStage::init()
{
    drawLineGrid();
}

void GridAndStage::setGridDimensions(double xMin, double xMax, double yMin, double yMax)
{
    xMin = boundedCoordinate(xMin);
    xMax = boundedCoordinate(xMax);
    yMin = boundedCoordinate(yMin);
    yMax = boundedCoordinate(yMax);

    // The origin is always inside.
    if (xMin > 0.0)
        xMin = 0.0;
    if (yMin > 0.0)
        yMin = 0.0;
    if (xMax < 0.0)
        xMax = 0.0;
    if (yMax < 0.0)
        yMax = 0.0;

    xMin = doubleRound(xMin, 1);
    xMax = doubleRound(xMax, 1);
    yMin = doubleRound(yMin, 1);
    yMax = doubleRound(yMax, 1);

    double span = xMax - xMin;
    double d = span < 100.0 ? 2.0 : span < 200.0 ? 5.0 : 10.0;
    const double* next = std::find(std::begin(spacings), std::end(spacings), d);
    for (;;) {
        xStart = std::floor(xMin / d) * d;
        xEnd = std::ceil(xMax / d) * d;
        yStart = std::floor(yMin / d) * d;
        yEnd = std::ceil(yMax / d) * d;
        bool fits = (xEnd - xStart) / d <= maxSpacingsPerDirection && (yEnd - yStart) / d <= maxSpacingsPerDirection;
        if (fits || ++next == std::end(spacings))
            break;
        d = *next;
    }
    xLinesDist = d;
    yLinesDist = d;
}

void GridAndStage::drawLineGrid()
{
    clearGrid();
    gridObject = createObject();
    gridBody = gridObject->createPoly3d();
    drawZAxisArrow();

    // The spacing is added to a running value, so the last line is drawn whenever the sum does not
    // pass the end; the count bounds an extent or spacing set directly to something unusable.
    // The stage and side views show the labels of a row side by side, so a row whose labels are
    // wider than the spacing (feet) labels only some of its lines.
    if (usableSpacing(xLinesDist)) {
        const LabelledLines row = labelledLines(yStart, yEnd, xLinesDist);
        int n = 0;
        for (double y = yStart; y <= yEnd && n <= maxSpacingsPerDirection; y += xLinesDist, ++n) {
            drawLine(xStart, y, 0.0, xEnd, y, 0.0);
            if (row.labelled(n))
                drawDistLabels(NumVal2Str::convDist2Str0Dec(y), xStart - 1.0, y, -1.0, yLabels);
        }
    }
    if (usableSpacing(yLinesDist)) {
        const LabelledLines row = labelledLines(xStart, xEnd, yLinesDist);
        int n = 0;
        for (double x = xStart; x <= xEnd && n <= maxSpacingsPerDirection; x += yLinesDist, ++n) {
            drawLine(x, yStart, 0.0, x, yEnd, 0.0);
            if (row.labelled(n))
                drawDistLabels(NumVal2Str::convDist2Str0Dec(x), x, yStart - 1.0, -1.0, xLabels);
        }
    }

    drawDistLabels("X", xEnd + yLinesDist * 2.0 / 3.0, yStart - 1.0, -1.0, axisNames);
    drawDistLabels("Y", xStart - 1.0, yEnd + xLinesDist * 2.0 / 3.0, -1.0, axisNames);
    drawDistLabels("Z", 0.0, 0.0, zArrowLength + 2.0, axisNames);

    gridObject->generate();
    storeSceneTree();
}

void GridAndStage::drawPlaneGrid()
{
    clearGrid();
    gridObject = createObject();
    gridBody = gridObject->createPoly3d();
    drawZAxisArrow();

    poly2d* face = gridBody->createPoly2d();
    face->setColor(lineRed, lineGreen, lineBlue);
    face->attachVertex(gridBody->createVertex(xStart, yStart, 0.0));
    face->attachVertex(gridBody->createVertex(xStart, yEnd, 0.0));
    face->attachVertex(gridBody->createVertex(xEnd, yEnd, 0.0));
    face->attachVertex(gridBody->createVertex(xEnd, yStart, 0.0));
    face->transparent = true;
    face->alpha = static_cast<float>(planeAlpha);

    gridObject->generate();
    storeSceneTree();
}

void GridAndStage::clearGrid()
{
    Entity** labelGroups[] = {&xLabels, &yLabels, &axisNames};
    bool* visibility[] = {&xLabelsVisible, &yLabelsVisible, &axisNamesVisible};
    for (int k = 0; k < 3; ++k) {
        Entity*& group = *labelGroups[k];
        if (group != nullptr) {
            group->showEverything();
            deleteSub(group);
        }
        *visibility[k] = true;
        group = createSub();
    }

    if (orbscene != nullptr && orbscene->sceneRoot != nullptr) {
        for (Texture* t : labelTextures)
            orbscene->sceneRoot->textureList.deleteTexture(t);
    }
    labelTextures.clear();
    labelReach = 0.0;

    if (gridObject != nullptr)
        deleteObject(gridObject);
    gridObject = nullptr;
    gridBody = nullptr;

    storeSceneTree();
}

GridAndStage::ZAxisBox GridAndStage::zAxisBox() const
{
    // "Z" stands 2 m above the arrow's point.
    return {.halfWidth = std::abs(zArrowHeadWidth), .top = std::max(zArrowLength + 2.0, 0.0) + labelReach};
}

void GridAndStage::getDrawnBoundaries(double& x0, double& x1, double& y0, double& y1, double& z0,
                                      double& z1) const
{
    // Where drawLineGrid puts its labels: the distances 1 m outside the lower edges and 1 m down,
    // the axis names two thirds of a spacing beyond the ends, "Z" above the arrow.
    const double pastX = usableSpacing(yLinesDist) ? yLinesDist * 2.0 / 3.0 : 0.0;
    const double pastY = usableSpacing(xLinesDist) ? xLinesDist * 2.0 / 3.0 : 0.0;
    const ZAxisBox axis = zAxisBox();
    const double head = axis.halfWidth;
    const double r = labelReach;
    x0 = std::min({xStart - 1.0, -head}) - r;
    x1 = std::max({xEnd + pastX, head}) + r;
    y0 = std::min({yStart - 1.0, -head}) - r;
    y1 = std::max({yEnd + pastY, head}) + r;
    z0 = std::min(-1.0, zArrowLength) - r;
    z1 = axis.top;
}

void GridAndStage::visibleDim(bool showX, bool showY)
{
    if (xLabels != nullptr) {
        if (showX && !xLabelsVisible)
            xLabels->showEverything();
        else if (!showX && xLabelsVisible)
            xLabels->hideEverything();
    }
    if (yLabels != nullptr) {
        if (showY && !yLabelsVisible)
            yLabels->showEverything();
        else if (!showY && yLabelsVisible)
            yLabels->hideEverything();
    }
    xLabelsVisible = showX;
    yLabelsVisible = showY;
}

void GridAndStage::visibleAxesNames(bool show)
{
    if (axisNames != nullptr) {
        if (show && !axisNamesVisible)
            axisNames->showEverything();
        else if (!show && axisNamesVisible)
            axisNames->hideEverything();
    }
    axisNamesVisible = show;
}

void GridAndStage::drawZAxisArrow()
{
    const double l = zArrowLength, h = zArrowHeadLength, w = zArrowHeadWidth;
    drawLine(0.0, 0.0, 0.0, 0.0, 0.0, l);
    drawLine(0.0, 0.0, l, w, 0.0, l - h);
    drawLine(0.0, 0.0, l, 0.0, w, l - h);
    drawLine(0.0, 0.0, l, -w, 0.0, l - h);
    drawLine(0.0, 0.0, l, 0.0, -w, l - h);
}

void GridAndStage::drawLine(double x1, double y1, double z1, double x2, double y2, double z2)
{
    if (gridBody == nullptr)
        return;
    poly2d* line = gridBody->createPoly2d();
    line->attachVertex(gridBody->createVertex(x1, y1, z1));
    line->attachVertex(gridBody->createVertex(x2, y2, z2));
    line->setColor(lineRed, lineGreen, lineBlue);
}

void GridAndStage::drawDistLabels(std::string text, double x, double y, double z, Entity* parent)
{
    glhSetDpi(labelDpi);
    Texture* texture = parent != nullptr ? glhCreateStrTexture(text, 0) : nullptr;
    glhSetDpi(defaultDpi);
    if (texture == nullptr)
        return;
    labelTextures.push_back(texture);

    const double w = texture->width * metresPerPixel;
    const double h = texture->height * metresPerPixel;
    labelReach = std::max(labelReach, std::hypot(w, h) / 2.0);

    AdvancedObject* label = parent->createObject();
    poly3d* body = label->createPoly3d();
    poly2d* face = body->createPoly2d();
    face->attachVertex(body->createVertex(-w / 2.0, -h / 2.0, 0.0));
    face->attachVertex(body->createVertex(-w / 2.0, h / 2.0, 0.0));
    face->attachVertex(body->createVertex(w / 2.0, h / 2.0, 0.0));
    face->attachVertex(body->createVertex(w / 2.0, -h / 2.0, 0.0));
    label->moveto(x, y, z);

    face->textureId = texture->ID;
    face->textured = true;
    face->setTextureXY(0, 1.0, 1.0);
    face->setTextureXY(1, 1.0, 0.0);
    face->setTextureXY(2, 0.0, 0.0);
    face->setTextureXY(3, 0.0, 1.0);
    label->facesCamera = true;
    label->generate();
}
