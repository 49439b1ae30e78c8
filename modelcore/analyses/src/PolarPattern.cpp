/*
 * Calculates polar patterns of a speaker array in a horizontal and a vertical plane and shows them
 * in the scene, either as graphs of up to four frequencies or as animation frames with one
 * frequency each. Both ways fill one PolarPattenData record: initPolarPatternData sizes it,
 * calculateModulesData adds the geometry, and then for each frequency setControllerSysFunction and
 * calculateWithReference run before the curve goes to a PolarPatternGraph. The graph's textures
 * are put on a two-sided scene object by displayTexture. normalGraphVisible decides whether
 * refreshGraphs shows the graphs or the current frame. Textures of the graphs and of the frames
 * are owned separately, and scene objects are removed before the textures they use.
 */
#include "SceneStore.h"
#include "AnalysisProgress.h"
#include "AnimationFrames.h"
#include "SectionFeeds.h"
#include "TableRows.h"

#include <modelcore/PolarPattern.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <acoucalc/PolarPattenData.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double degToRad = std::numbers::pi * (1.0 / 180.0);

DataProc& acousticEngine()
{
    // A missing engine becomes an exception, so drawPlane and calculateAnimation handle it in the
    // same catch blocks as a failed calculation.
    if (dataProc == nullptr)
        throw RecoverableException("The acoustic engine has not been started.");
    return *dataProc;
}

void setNeedUpdate()
{
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks.setNeedUpdate();
}

PolarPatternCallBacks* frameCallBacks()
{
    return callBacks != nullptr ? &callBacks->analysisCallBacks.polarPatternCallBacks : nullptr;
}

// The setters below ignore a row outside its table and keep the previous one, so the stored
// indexes stay usable for table lookups.
bool inTable(int row, int rows) { return row >= 0 && row < rows; }

} // namespace

PolarPattern::PolarPattern(SpeakerArray* array, CoordSystem* parent)
    : speakerArray(array), parentCoordSystem(parent), horizontalGraph(new PolarPatternGraph()),
      verticalGraph(new PolarPatternGraph())
{
}

PolarPattern::~PolarPattern()
{
    delete horizontalGraph;
    horizontalGraph = nullptr;
    delete verticalGraph;
    verticalGraph = nullptr;
    // The objects go before the frames are deleted, because during an animation their faces refer
    // to the frames' textures by id.
    clearHorizontalObjects();
    clearVerticalObjects();
    for (PolarPatternGraph::PPTextures* t : horizontalFrames)
        delete t;
    horizontalFrames.clear();
    for (PolarPatternGraph::PPTextures* t : verticalFrames)
        delete t;
    verticalFrames.clear();
}

void PolarPattern::init() {}

void PolarPattern::calcDistToNearestPlan() {}

// Position ------------------------------------------------------------------------------------

double PolarPattern::getX()
{
    double x, z;
    getXZ(x, z);
    return x;
}

double PolarPattern::getZ()
{
    double x, z;
    getXZ(x, z);
    return z;
}

void PolarPattern::getXZ(double& x, double& z)
{
    // Starts from the centre in world coordinates; without a parent system these are returned as
    // they are.
    x = coordSystem.center->x;
    z = coordSystem.center->z;
    if (parentCoordSystem != nullptr)
        parentCoordSystem->transPointFromWorldXZ(x, coordSystem.center->y, z, &x, &z);
}

void PolarPattern::setX(double x)
{
    // A move along one axis keeps the other coordinate and puts y at 0 in the parent system.
    movetoParent(x, 0.0, getZ());
    setNeedUpdate();
}

void PolarPattern::setZ(double z)
{
    movetoParent(getX(), 0.0, z);
    setNeedUpdate();
}

double PolarPattern::getTheta()
{
    if (parentCoordSystem == nullptr)
        return 0.0;
    double ax = 0.0, ay = 0.0, az = 0.0;
    coordSystem.getAnglesToOtherZ(parentCoordSystem, &ax, &ay, &az);
    // The sign comes from the angle to the parent's x axis. With az = 0.5236 (30 degrees), an ax
    // of 2.0 lies above pi / 2 and gives -30, while an ax of 1.0 gives 30.
    const double t = az * 180.0 * (1.0 / std::numbers::pi);
    return ax > std::numbers::pi / 2.0 ? -t : t;
}

void PolarPattern::setTheta(double t)
{
    // Turns by the difference to the present angle, with the sign reversed: going from 10 to 25
    // degrees rotates by -15 degrees, about -0.262 radians, around y.
    rotateThis(0.0, -(t - getTheta()) * degToRad, 0.0);
    setNeedUpdate();
}

// Options ---------------------------------------------------------------------------------------

void PolarPattern::setCalcDistance(double d)
{
    // The distance is both the radius of the calculated points and the scale of the picture, so
    // zero, negative and non-finite values are ignored.
    if (std::isfinite(d) && d > 0.0)
        calcDistance = d;
}

void PolarPattern::setAmpMin(int row)
{
    if (inTable(row, PPMinDbTableLength))
        ampMinIndex = row;
}

void PolarPattern::setAmpMax(int row)
{
    if (inTable(row, PPMaxDbTableLength))
        ampMaxIndex = row;
}

void PolarPattern::setAmpLinesDist(int row)
{
    if (inTable(row, AmplDistTableLength))
        ampLinesDistIndex = row;
}

void PolarPattern::setAngLinesDist(int row)
{
    if (inTable(row, PPAngleDistTableLength))
        angLinesDistIndex = row;
}

// A slot outside 0 to 3 reports row 0, the same as a slot that is switched off.
int PolarPattern::getCenterFreq(const int slot) const { return slot >= 0 && slot < 4 ? centreFreqIndexes[slot] : 0; }

void PolarPattern::setCenterFreq(const int slot, int row)
{
    if (slot >= 0 && slot < 4 && inTable(row, ISO3FreqsTableLength))
        centreFreqIndexes[slot] = row;
}

void PolarPattern::setSmoothing(int row)
{
    if (inTable(row, SmoothingTableLength))
        smoothingIndex = row;
}

void PolarPattern::setMinFreq(const int row)
{
    // The row is not compared with the upper limit; calculateAnimation deals with a reversed range
    // when it plans the frames.
    if (inTable(row, ISO3FreqsTableLength))
        minFreqIndex = row;
}

void PolarPattern::setMaxFreq(const int row)
{
    if (inTable(row, ISO3FreqsTableLength))
        maxFreqIndex = row;
}

void PolarPattern::setFreqDist(const int row)
{
    if (inTable(row, FreqDistTableLength))
        freqDistIndex = row;
}

// Graphs --------------------------------------------------------------------------------------------

void PolarPattern::showNormalGraph()
{
    normalGraphVisible = true;
    refreshGraphs();
}

void PolarPattern::showAnimationGraph()
{
    normalGraphVisible = false;
    refreshGraphs();
}

void PolarPattern::drawHorizontal() { drawPlane(true); }

void PolarPattern::drawVertical() { drawPlane(false); }

void PolarPattern::calculateWithReference(PolarPattenData& data, bool first, double& reference)
{
    // The first curve always makes a new reference level, and it is the only one stored in
    // reference. Without normalize the later curves reuse it, so their levels stay comparable: if
    // the first yields 90, the second and third are calculated against 90. With normalize each
    // curve gets its own.
    if (normalize || first) {
        data.newReference = true;
        acousticEngine().calculatePolarPattern(&data);
        if (first)
            reference = data.referenceLevel;
    } else {
        data.newReference = false;
        data.referenceLevel = reference;
        acousticEngine().calculatePolarPattern(&data);
    }
}

void PolarPattern::drawPlane(bool horizontal)
{
    PolarPatternGraph& graph = horizontal ? *horizontalGraph : *verticalGraph;
    int used = 0;
    // Row 0 means an unused slot, so the progress display counts only the slots that will be
    // calculated.
    for (int row : centreFreqIndexes)
        used += row != 0 ? 1 : 0;
    AnalysisProgress progress(1, used);
    try {
        auto data = std::make_unique<PolarPattenData>();
        initPolarPatternData(*data);
        // The geometry does not depend on the frequency, so it is calculated once and the same
        // record serves all slots.
        calculateModulesData(*data, horizontal);
        bool first = true;
        int done = 0;
        double reference = 0.0;
        for (int i = 0; i < 4; ++i) {
            const int row = centreFreqIndexes[i];
            if (row == 0) {
                // Removes a curve left from an earlier calculation in which this slot was in use.
                graph.unsetCurrentPatternData(i);
                continue;
            }
            progress.setActiveDiv(0, done++);
            const TableRow& freq = spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, row);
            data->centreFreq = freq.value;
            data->centreFreqLabel = freq.label;
            // Must follow the new centre frequency, because the frequency range of the feeds is
            // derived from it and the smoothing.
            setControllerSysFunction(*data);
            calculateWithReference(*data, first, reference);
            graph.setCurrentPatternData(i, *data);
            // Cleared after the first used slot rather than after slot 0: if slot 0 is off, slot 1
            // sets the reference.
            first = false;
        }
    } catch (...) {
        // One failure clears all four slots, so curves of this run never stand beside those of an
        // earlier one.
        undoCalculation(
            [&] {
                for (int i = 0; i < 4; ++i)
                    graph.unsetCurrentPatternData(i);
            },
            [&] {
                // The scene follows the cleared curves before the failure is reported.
                try {
                    // An exception from this redraw is dropped so that it does not take the place
                    // of the failure being handled.
                    refreshGraphs();
                } catch (const std::exception&) {
                }
            });
    }
    refreshGraphs();
    progress.hide();
}

void PolarPattern::clearCurrentHorizontalGraph()
{
    for (int i = 0; i < 4; ++i)
        horizontalGraph->unsetCurrentPatternData(i);
    refreshGraphs();
}

void PolarPattern::clearCurrentVerticalGraph()
{
    for (int i = 0; i < 4; ++i)
        verticalGraph->unsetCurrentPatternData(i);
    refreshGraphs();
}

void PolarPattern::applyGraphSettings(PolarPatternGraph& g) const
{
    // The options are stored as table rows and turned into values here. Graphs and animation
    // frames share this step, which has to come before createTextures.
    g.setRadAngleDist(spl_tables::row(PPAngleDistTable, PPAngleDistTableLength, angLinesDistIndex).value);
    g.setCircAmpDist(spl_tables::row(AmplDistTable, AmplDistTableLength, ampLinesDistIndex).value);
    g.setMinAmpl(spl_tables::row(PPMinDbTable, PPMinDbTableLength, ampMinIndex).value);
    g.setMaxAmpl(spl_tables::row(PPMaxDbTable, PPMaxDbTableLength, ampMaxIndex).value);
    g.setCanvasSize(canvasSize[0], canvasSize[1]);
}

void PolarPattern::refreshGraphs()
{
    // Both planes are taken down first, so whichever branch follows starts without old objects or
    // graph textures.
    clearHorizontalObjects();
    clearVerticalObjects();
    if (!normalGraphVisible) {
        // The frames already exist, so the current one is only put back on view; with no frames
        // the scene stays empty.
        if (getAnimationSize() > 0)
            goToFrame(currentFrame);
        return;
    }
    // Pictures need the scene's texture list; without a scene there is nothing to show them in.
    if (orbscene == nullptr)
        return;
    for (bool horizontal : {true, false}) {
        PolarPatternGraph& g = horizontal ? *horizontalGraph : *verticalGraph;
        if (!g.hasVisibleData())
            continue;
        applyGraphSettings(g);
        // The textures are stored as a member before they are displayed, so clearObjects can
        // delete them even if displayTexture returns without making an object.
        PolarPatternGraph::PPTextures* t = g.createTextures(horizontal ? 1 : 0);
        (horizontal ? horizontalTextures : verticalTextures) = t;
        displayTexture(t, horizontal);
    }
}

bool PolarPattern::hasData() const
{
    return horizontalGraph->hasData() || verticalGraph->hasData() || !horizontalFrames.empty() ||
           !verticalFrames.empty();
}

// Memories ----------------------------------------------------------------------------------------

void PolarPattern::storeGraphInMemory(const int i)
{
    // Both planes are stored together, and an index other than 0, 1 or 2 does nothing.
    for (PolarPatternGraph* g : {horizontalGraph, verticalGraph}) {
        if (i == 0)
            g->copyCurrentToMemory1();
        else if (i == 1)
            g->copyCurrentToMemory2();
        else if (i == 2)
            g->copyCurrentToMemory3();
    }
}

void PolarPattern::clearMemory(const int i)
{
    for (PolarPatternGraph* g : {horizontalGraph, verticalGraph}) {
        if (i == 0)
            g->clearMemory1();
        else if (i == 1)
            g->clearMemory2();
        else if (i == 2)
            g->clearMemory3();
    }
}

// Animation ---------------------------------------------------------------------------------------

void PolarPattern::calculateVeritcalAnim() { calculateAnimation(false); }

void PolarPattern::clacualteHorizontalAnim() { calculateAnimation(true); }

void PolarPattern::calculateAnimation(bool horizontal)
{
    // Drops the frames of both planes, so only one plane has frames at a time; getAnimationSize
    // and getCurrentFrameFreq rely on this.
    clearAnimation();
    // A local graph draws the frames, which leaves the curves and memories of the two normal
    // graphs untouched.
    PolarPatternGraph g;
    auto data = std::make_unique<PolarPattenData>();
    std::vector<PolarPatternGraph::PPTextures*>& frames = horizontal ? horizontalFrames : verticalFrames;
    // The shared arithmetic: no frames for a reversed range, never more than it counts.
    const animation_frames::Frames plan = animation_frames::framesOf(minFreqIndex, maxFreqIndex, freqDistIndex);
    AnalysisProgress progress(1, plan.count);
    try {
        initPolarPatternData(*data);
        const TableRow& step = spl_tables::row(FreqDistTable, FreqDistTableLength, freqDistIndex);
        // Replaces the smoothing that initPolarPatternData has just set, so the bandwidth of a
        // frame equals the frequency step. The order of these steps matters.
        data->smoothing = step.value;
        data->smoothingLabel = step.label;
        calculateModulesData(*data, horizontal);
        // With the room reserved here, the push_back below cannot fail after release() has given
        // up ownership, so no frame is leaked.
        frames.reserve(plan.rows.size());
        double reference = 0.0;
        for (std::size_t i = 0; i < plan.rows.size(); ++i) {
            // These rows belong to the Plenaro36 table, not to the ISO3 table that the frequency
            // setters check against; getCurrentFrameFreq later returns this row.
            const int r = plan.rows[i];
            progress.setActiveDiv(0, static_cast<int>(i));
            data->centreFreq = Plenaro36CenterFreqTable[r].value;
            data->centreFreqLabel = Plenaro36CenterFreqTable[r].label;
            setControllerSysFunction(*data);
            calculateWithReference(*data, i == 0, reference);
            // Slot 0 is overwritten in every round, so each picture carries one curve.
            g.setCurrentPatternData(0, *data);
            applyGraphSettings(g);
            std::unique_ptr<PolarPatternGraph::PPTextures> t(g.createTextures(horizontal ? 1 : 0));
            t->frameFreqIndex = r;
            frames.push_back(t.release());
        }
    } catch (...) {
        // Frames finished before the failure are deleted too, leaving no shortened animation.
        undoCalculation([&] { clearAnimation(); });
    }
    // Whatever is on view goes, so that goToFrame builds new objects for the first frame. If the
    // plan has no frames, nothing is shown.
    clearHorizontalObjects();
    clearVerticalObjects();
    goToFrame(0);
    progress.hide();
    if (PolarPatternCallBacks* cb = frameCallBacks()) {
        cb->updateFrameCount();
        cb->updateTrackBarPos();
    }
}

int PolarPattern::getAnimationSize() const
{
    return static_cast<int>(!horizontalFrames.empty() ? horizontalFrames.size() : verticalFrames.size());
}

void PolarPattern::goToFrame(const int n)
{
    // The number is stored even when it is out of range; the objects then stay as they are, and
    // getCurrentFrameFreq returns -1.
    currentFrame = n;
    for (bool horizontal : {true, false}) {
        std::vector<PolarPatternGraph::PPTextures*>& frames = horizontal ? horizontalFrames : verticalFrames;
        if (n < 0 || n >= static_cast<int>(frames.size()))
            continue;
        PolarPatternGraph::PPTextures* f = frames[static_cast<std::size_t>(n)];
        AdvancedObject* object = horizontal ? horizontalObject : verticalObject;
        // The first frame builds the scene object. Later frames reuse it and only exchange the
        // texture ids, so the object keeps the size worked out for the first one.
        if (object == nullptr) {
            displayTexture(f, horizontal);
            continue;
        }
        poly2d* faces[2] = {horizontal ? horizontalFrontFace : verticalFrontFace,
                            horizontal ? horizontalRearFace : verticalRearFace};
        faces[0]->textureId = f->frontTexture->getID();
        faces[1]->textureId = f->backTexture->getID();
        for (poly2d* face : faces) {
            face->setTextureXY(0, 0.0, 1.0);
            face->setTextureXY(1, 0.0, 0.0);
            face->setTextureXY(2, 1.0, 0.0);
            face->setTextureXY(3, 1.0, 1.0);
        }
        object->generate();
    }
    setNeedUpdate();
    if (PolarPatternCallBacks* cb = frameCallBacks())
        cb->updateTrackBarPos();
}

int PolarPattern::getCurrentFrameFreq() const
{
    if (currentFrame >= 0 && currentFrame < static_cast<int>(horizontalFrames.size()))
        return horizontalFrames[static_cast<std::size_t>(currentFrame)]->frameFreqIndex;
    if (currentFrame >= 0 && currentFrame < static_cast<int>(verticalFrames.size()))
        return verticalFrames[static_cast<std::size_t>(currentFrame)]->frameFreqIndex;
    return -1;
}

void PolarPattern::clearAnimation()
{
    // The objects must go before the frames, whose textures their faces use.
    clearHorizontalObjects();
    clearVerticalObjects();
    for (PolarPatternGraph::PPTextures* t : horizontalFrames)
        delete t;
    horizontalFrames.clear();
    for (PolarPatternGraph::PPTextures* t : verticalFrames)
        delete t;
    verticalFrames.clear();
    scene_store::storeSceneTree();
    currentFrame = 0;
    setNeedUpdate();
    if (PolarPatternCallBacks* cb = frameCallBacks()) {
        cb->updateFrameCount();
        cb->updateTrackBarPos();
    }
}

// Scene ---------------------------------------------------------------------------------------------

void PolarPattern::clearObjects(bool horizontal)
{
    AdvancedObject*& object = horizontal ? horizontalObject : verticalObject;
    PolarPatternGraph::PPTextures*& textures = horizontal ? horizontalTextures : verticalTextures;
    if (object != nullptr)
        deleteObject(object);
    // Only refreshGraphs stores textures here. Animation frames stay in their own vectors, so for
    // them this deletes nothing and the frames survive.
    delete textures;
    object = nullptr;
    textures = nullptr;
    (horizontal ? horizontalPoly3d : verticalPoly3d) = nullptr;
    (horizontal ? horizontalFrontFace : verticalFrontFace) = nullptr;
    (horizontal ? horizontalRearFace : verticalRearFace) = nullptr;
    scene_store::storeSceneTree();
    setNeedUpdate();
}

void PolarPattern::clearVerticalObjects() { clearObjects(false); }

void PolarPattern::clearHorizontalObjects() { clearObjects(true); }

void PolarPattern::displayTextureVPP(PolarPatternGraph::PPTextures* t) { displayTexture(t, false); }

void PolarPattern::displayTextureHPP(PolarPatternGraph::PPTextures* t) { displayTexture(t, true); }

void PolarPattern::displayTexture(PolarPatternGraph::PPTextures* t, bool horizontal)
{
    int w = 0, h = 0;
    char* pixels = nullptr;
    // The call is made for the width and height, and a result other than 0 counts as failure.
    // radiusPixels must be positive because the scale below divides by it.
    if (t == nullptr || t->frontTexture == nullptr || t->backTexture == nullptr || t->radiusPixels <= 0 ||
        t->frontTexture->getTextureDataParms(&w, &h, &pixels) != 0 || w <= 0 || h <= 0)
        return;
    const double rot = speakerArray != nullptr ? speakerArray->getRotation() : 0.0;
    // The angles of the pattern and of the array add up and are negated, as in setTheta: 5 and 10
    // degrees give -15.
    const double tilt = -(getTheta() + (speakerArray != nullptr ? speakerArray->getTilt() : 0.0));
    // Scales the picture so that its radius equals the calculation distance. With a distance of 4
    // and a radius of 200 pixels, s is 0.02; a picture of 600 by 500 pixels with its centre at
    // column 250 then reaches from -5 to 7 in u and from -5 to 5 in v.
    const double s = calcDistance / t->radiusPixels;
    const double uLow = -t->centreColumn * s, uHigh = (w - t->centreColumn) * s;
    const double vLow = -h * 0.5 * s, vHigh = h * 0.5 * s;
    // A tiny offset to either side keeps the front and rear faces from lying in exactly the same
    // plane.
    const double e = 1e-9;

    AdvancedObject* object = createObject();
    if (object == nullptr)
        return;
    object->moveto(0.0, 0.0, 0.0);
    object->fileSave = false;
    poly3d* body = object->createPoly3d();
    // The vertical picture stands in the pattern's X-Z plane, the horizontal one lies in its X-Y plane.
    auto corner = [&](double u, double side, double v) {
        return horizontal ? body->createVertex(u, v, side) : body->createVertex(u, side, v);
    };
    body->createVertex(0.0, 0.0, 0.0);
    vertex* front[4] = {corner(uLow, -e, vLow), corner(uLow, -e, vHigh), corner(uHigh, -e, vHigh), corner(uHigh, -e, vLow)};
    // The rear corners run from high u to low u. The face therefore winds the other way, and with
    // the same texture coordinates its picture is not mirrored when seen from behind.
    vertex* back[4] = {corner(uHigh, e, vLow), corner(uHigh, e, vHigh), corner(uLow, e, vHigh), corner(uLow, e, vLow)};
    poly2d* faces[2] = {body->createPoly2d(), body->createPoly2d()};
    Texture* textures[2] = {t->frontTexture, t->backTexture};
    vertex** corners[2] = {front, back};
    for (int k = 0; k < 2; ++k) {
        poly2d* f = faces[k];
        f->setLighting(true);
        f->textureId = textures[k]->getID();
        f->textured = true;
        f->transparent = false;
        f->alpha = 1.0f;
        f->setColor(1.0, 1.0, 1.0);
        for (int i = 0; i < 4; ++i)
            f->attachVertex(corners[k][i]);
        // Texture y runs downwards: corner 0 has the low v and takes y = 1, the bottom of the
        // picture. goToFrame sets the same four pairs.
        f->setTextureXY(0, 0.0, 1.0);
        f->setTextureXY(1, 0.0, 0.0);
        f->setTextureXY(2, 1.0, 0.0);
        f->setTextureXY(3, 1.0, 1.0);
    }
    object->generate();
    object->movetoParent(0.0, 0.0, 0.0);
    // The turn around z comes before the tilt around y. Rotations do not commute, so swapping them
    // would place the picture differently.
    object->rotateThis(0.0, 0.0, rot * degToRad);
    object->rotateThis(0.0, tilt * degToRad, 0.0);
    (horizontal ? horizontalObject : verticalObject) = object;
    (horizontal ? horizontalPoly3d : verticalPoly3d) = body;
    (horizontal ? horizontalFrontFace : verticalFrontFace) = faces[0];
    (horizontal ? horizontalRearFace : verticalRearFace) = faces[1];
    scene_store::storeSceneTree();
}

// The record ----------------------------------------------------------------------------------------

void PolarPattern::initPolarPatternData(PolarPattenData& data)
{
    const TableRow& smoothing = spl_tables::row(SmoothingTable, SmoothingTableLength, smoothingIndex);
    data.smoothing = smoothing.value;
    data.smoothingLabel = smoothing.label;
    // The sizes must be set before calculateModulesData, which skips every angle that lies beyond
    // the end of these vectors.
    data.anglePoints.resize(PolarPatternGraph::anglesNo);
    // One entry per acoustical source of the array; without an array there are no modules and only
    // the angles remain.
    data.modules.resize(speakerArray != nullptr ? static_cast<std::size_t>(speakerArray->getAcousticalSrcRefNo()) : 0);
    if (venue != nullptr) {
        const MeteoData& air = venue->meteoData;
        data.meteoEnabled = air.getEnabled();
        data.temperature = air.getTemperature();
        data.relHumidity = air.getRelHumidity();
        data.staticPressure = air.getStaticPres();
    }
    if (speakerArray == nullptr)
        return;
    section_feeds::forEachModule(speakerArray, data.modules, [](ModuleData& module, AcousticalSourceReference* ref) {
        module.angular.resize(PolarPatternGraph::anglesNo);
        module.dataFilePath = ref->getDataFilePath();
        module.levelFactor = 1.0;
    });
}

void PolarPattern::calculateModulesData(PolarPattenData& data, bool horizontal)
{
    const double d = calcDistance;
    // Covers the half circle in front of the pattern in steps of one degree; -90 goes to index 0,
    // 0 to 90 and 90 to 180. With d = 4 and a = 30, x is about 3.46 and the second coordinate is
    // 2, on y for the horizontal plane and on z for the vertical one.
    for (int a = -90; a <= 90; ++a) {
        const std::size_t k = static_cast<std::size_t>(a + 90);
        const double r = a * degToRad;
        double x = d * std::cos(r), y = horizontal ? d * std::sin(r) : 0.0, z = horizontal ? 0.0 : d * std::sin(r);
        // The point has to be in world coordinates because each source converts it from there into
        // its own distance and angles.
        coordSystem.transPointToWorld(&x, &y, &z);
        if (k < data.anglePoints.size())
            data.anglePoints[k] = PointData{a, 0.0, 0.0};
        if (speakerArray == nullptr)
            continue;
        section_feeds::forEachModule(speakerArray, data.modules, [&](ModuleData& module, AcousticalSourceReference* ref) {
            double distance = 0.0, phi = 0.0, theta = 0.0;
            ref->transPointFromWorldToDPT(x, y, z, &distance, &phi, &theta);
            // The order differs from the call above: the record takes phi, theta and then the
            // distance.
            if (k < module.angular.size())
                module.angular[k] = ModuleAngularData{phi, theta, distance};
            // Gives the module one section per source before setControllerSysFunction fills the
            // feeds. The size is the same for each angle, so only the first round changes
            // anything.
            module.sections.resize(ref->sources.size());
        });
    }
}

void PolarPattern::calculateModulesDataHPP(PolarPattenData& data) { calculateModulesData(data, true); }

void PolarPattern::calculateModulesDataVPP(PolarPattenData& data) { calculateModulesData(data, false); }

void PolarPattern::setControllerSysFunction(PolarPattenData& data)
{
    DataProc& dp = acousticEngine();
    double minHz = 0.0, maxHz = 0.0;
    int first = 0, last = 0;
    // The centre frequency and smoothing give a band in hertz, the band gives a range of frequency
    // indexes, and the feeds are filled for that range. This has to be repeated for each new
    // frequency.
    dp.getMinMaxFreqs(data.centreFreq, data.smoothing, minHz, maxHz);
    dp.getFreqIndexes(minHz, maxHz, first, last);
    section_feeds::fill(speakerArray, data.modules, first, last);
}

// Project file ------------------------------------------------------------------------------------

xmlNode* PolarPattern::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("PolarPattern")));
    try {
        // The vertical graph is written first; loadFromXml tells the two apart by this order
        // alone.
        xmlAddChild(node.get(), verticalGraph->createXmlNode());
        xmlAddChild(node.get(), horizontalGraph->createXmlNode());
    } catch (const XmlPropE&) {
        // The smart pointer frees the half-built node, and the caller receives null instead of an
        // exception.
        return nullptr;
    }
    return node.release();
}

void PolarPattern::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, "PolarPattern"))
        throw ProjectLoadE("The PolarPattern class can not load its data from a xml node with the specified name");
    xmlNode* vertical = xmlFirstElement(node);
    // A missing child is accepted, and the graph concerned then keeps its present contents.
    xmlNode* horizontal = vertical != nullptr ? xmlNextElement(vertical) : nullptr;
    if (vertical != nullptr)
        verticalGraph->loadFromXml(vertical);
    if (horizontal != nullptr)
        horizontalGraph->loadFromXml(horizontal);
    refreshGraphs();
}
