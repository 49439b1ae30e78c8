/*
 * Works out one level per listening point over a whole frequency band and shows it as curves on a
 * section graph (2D) or as a texture on each audience area (3D). Both calculations refresh the
 * group and area lists, wipe the previous result, and then take the areas one at a time: the plane
 * is placed, given its band and controller function, calculated, and its levels recorded. The 2D
 * class gathers the levels into rows for one shared graph, whose picture refresh builds, while the
 * 3D class hands a finished texture to the area. An exception in the loop drops the results of the
 * whole run, so no half-finished set stays on show. The weighting curve is saved with the project
 * by the common base, and the 2D class adds its graph bounds and curves.
 */
#include "AudAreaSupport.h"
#include "AnalysisProgress.h"
#include "TableRows.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/PatchConf.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/Rounding.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <chartgen/GraphTexture.h>

#include <orbscene/CollisionPoint.h>
#include <orbscene/GInterface.h>
#include <orbscene/world.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

using audarea::forEachArea;

namespace {

// The pointers are tested before they are followed, so this must run before any code that reads
// venue or owner. The resolution test is written as a negated comparison so that a NaN also counts
// as nothing to calculate.
bool nothingToCalculate(const SplDistributions* owner)
{
    return venue == nullptr || venue->audAreas == nullptr || venue->audAreas->size() <= 0 || owner == nullptr ||
           !(owner->getResolution() > 0.0);
}

// The last area index whose area is `face`; -1 when none is.
int lastAreaIndexOf(const AudienceArea* face)
{
    // A null face ends the loop before venue is read, and the scan has no early exit, so the
    // highest matching index wins.
    int found = -1;
    for (int i = 0; face != nullptr && i < venue->audAreas->size(); ++i)
        if (venue->audAreas->at(i) == face)
            found = i;
    return found;
}

} // namespace

// Band settings -----------------------------------------------------------------------------

void AverageSplDist::calculate() {}

void AverageSplDist::clearCurrent()
{
    forEachArea([](AudienceArea* a) { a->clearCurrentAvrSPL(); });
}

// Row 0 and rows past the table are ignored and the previous limit stays, so the stored row can
// always be looked up in the third-octave table.
void AverageSplDist::setMinFreq(int row)
{
    if (row >= 1 && row < ISO3FreqsTableLength)
        minFreq = row;
}

void AverageSplDist::setMaxFreq(int row)
{
    if (row >= 1 && row < ISO3FreqsTableLength)
        maxFreq = row;
}

// Only the low eight bits count, and they are read as a signed value: 255 is kept as -1 and 200 as
// -56.
void AverageSplDist::setWeightingCurve(int code)
{
    weightingCurve = static_cast<signed char>(static_cast<unsigned char>(code & 0xFF));
}

// In this analysis centreFreq carries the weighting curve code, not a frequency; the band itself
// travels in the two limits. Those are table values looked up from the stored rows, not the row
// numbers.
void AverageSplDist::setBand(PlaneData& plane) const
{
    plane.centreFreq = weightingCurve;
    plane.bandMinFreq = spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, minFreq).value;
    plane.bandMaxFreq = spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, maxFreq).value;
}

// Each run begins with fresh records, so nothing from an earlier one leaks in. A plane's position
// in the list is not its area index: areas 0 and 2 become planes 0 and 1, and areaIndex keeps the
// link back to the venue.
void AverageSplDist::startPlanes(const std::vector<int>& areas)
{
    planes.planes.assign(areas.size(), PlaneData{});
    for (std::size_t i = 0; i < areas.size(); ++i)
        planes.planes[i].areaIndex = areas[i];
}

// The guard owns the node until release, so an exception on the way frees it; afterwards the
// caller owns it. The 2D class extends this node with its own attributes.
xmlNode* AverageSplDist::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("AverageSplDist")));
    xmlSetIntProp(node.get(), "WeightingCurve", weightingCurve);
    return node.release();
}

// A node whose curve cannot be read as a property leaves the present curve in place, while a
// number out of range stops the project load.
void AverageSplDist::loadFromXml(xmlNode* node)
{
    int code = 0;
    try {
        code = xmlGetIntProp(node, "WeightingCurve");
    } catch (const XmlPropE&) {
        return;
    }
    // The range is tested on the int, before narrowing. Otherwise 200 would quietly become -56.
    if (code < -128 || code > 127)
        throw ProjectLoadE("The attribute \"WeightingCurve\" of element \"AverageSplDist\" must lie between -128 and "
                           "127, not " + std::to_string(code) + ".");
    weightingCurve = static_cast<signed char>(code);
}

// 2D ------------------------------------------------------------------------------------------

AverageSplDist2D::AverageSplDist2D(SplDistributions* o) { owner = o; }

// Picks the picture size for a section of length d in a venue of length venueX. For d = 30 and
// venueX = 60 the ratio is 2, the width 1560, the height 780 and the text resolution 346, before
// the upper clamp. On false the three outputs are left untouched.
bool AverageSplDist2D::canvasSize(double d, double venueX, int& width, int& height, int& textDpi)
{
    // A section or venue without extent has no picture to scale; the formula would divide by it.
    if (!(d > 0.0) || !(venueX > 0.0) || !std::isfinite(d) || !std::isfinite(venueX))
        return false;
    // Width over height, which reduces to 4 * d / venueX.
    double ratio = 1200.0 / (venueX * 300.0 / d);
    // Limits the ratio to (d + 6) / 12 so that a long section in a short venue does not become a
    // thin strip. With d = 30 and venueX = 30 the ratio 4 would give 36 / 4 = 9, below 12, so it
    // drops to 3.
    if ((d + 6.0) / ratio < 12.0)
        ratio = (d + 6.0) / 12.0;
    double w = 1200.0;
    if (d <= 10.0)
        w = 300.0;
    else if (d <= 20.0)
        w = std::trunc(10.0 * d + 290.0);
    else if (d <= 40.0)
        w = std::trunc(40.0 * d + 360.0);
    // Clamped before the conversion: a huge venue must not overflow an int.
    auto side = [](double v) {
        // The lower limit of 1 keeps a very flat picture from ending up with a side of zero.
        return static_cast<int>(std::clamp(std::trunc(v), 1.0, static_cast<double>(AverageSpl2DGraph::maxSide)));
    };
    width = side(w);
    height = side(w / ratio);
    textDpi = side(100.0 / (d + 6.0) * 96.0 * w / 1200.0);
    return true;
}

// Passes the section bounds and amplitude scale to the graph. The axis limits are set even when no
// canvas size can be found; canvasReady then stays false and keeps refresh from building a
// picture.
bool AverageSplDist2D::setUpGraph()
{
    int w = 0, h = 0, dpi = 0;
    // Without a venue or grid the length is 0, which canvasSize refuses.
    const double venueX = venue != nullptr && venue->gridAndStage != nullptr ? venue->gridAndStage->getVenueXSize() : 0.0;
    canvasReady = canvasSize(maxGraphObjX - minGraphObjX, venueX, w, h, dpi);
    if (canvasReady)
        averageGraph.setCanvasSize(w, h, dpi);
    averageGraph.setMinDist(std::trunc(minGraphObjX));
    averageGraph.setMaxDist(std::trunc(maxGraphObjX));
    if (owner != nullptr) {
        averageGraph.setMinAmpl(owner->getMinAmplDb());
        averageGraph.setMaxAmpl(owner->getMaxAmplDb());
    }
    averageGraph.setAmplDistance(5.0);
    return canvasReady;
}

void AverageSplDist2D::calculateTextureInfo(PlaneData&) {}

// Samples the current area's ear-height plane along the section, one point per unit of distance,
// by dropping a vertical ray at each step. With bounds 0 to 10 and a face from x = 3 to 7, the
// points lie at 3.5, 4.5, 5.5 and 6.5 and firstStepIndex is 3. Without an area or a face the plane
// is left with no points.
void AverageSplDist2D::findCalculationPoints(PlaneData& plane)
{
    plane.points.clear();
    plane.firstStepIndex = 0;
    poly2d* face = currentArea != nullptr ? currentArea->earHeigthPlane() : nullptr;
    if (face == nullptr)
        return;
    CollisionPoint local;
    // The scene's own collision point is used when there is one, so its previous ray and hit are
    // overwritten here.
    CollisionPoint* cp = orbscene != nullptr && orbscene->sceneRoot != nullptr ? &orbscene->sceneRoot->collisionPoint
                                                                                : &local;
    std::vector<poly2d*> faces{face};
    // The size is only an estimate to save reallocations. The lower limit of 0 matters because a
    // negative count would turn into a huge unsigned one.
    plane.points.reserve(static_cast<std::size_t>(std::max(0, doubleToInt(currentArea->getLength()) - 1)));
    bool first = true;
    // Bounded by the section's span, which the bounds keep within 100 km.
    for (int n = 0; minGraphObjX + 0.5 + n < maxGraphObjX; ++n) {
        const double x = minGraphObjX + 0.5 + n;
        cp->StartPoint(x, 2.0, 10000.0);
        // A non-zero result means the ray missed the face, so this step gets no point.
        if (cp->Collision(x, 2.0, -10000.0, faces) != 0)
            continue;
        // The hit is copied at once because the next ray reuses the same collision point.
        plane.points.push_back(point3d{cp->hitPoint.x, cp->hitPoint.y, cp->hitPoint.z});
        if (first)
            plane.firstStepIndex = n;
        first = false;
    }
}

// The graph's curves are replaced only after all areas have succeeded; until then the rows collect
// in a local array.
void AverageSplDist2D::calculate()
{
    refreshSpkGroupsIndexList();
    refreshAreasIndexList();
    std::array<AverageSpl2DGraph::AreaLevels, areasNo> results;
    // The bounds come before clearCurrent, which calls refresh and puts them on the distance axis.
    calcSplBounds();
    clearCurrent();
    lastLevels.clear();
    // Tested after the clearing, so an earlier curve disappears even when there is nothing new to
    // calculate.
    if (nothingToCalculate(owner))
        return;
    // A 2D project keeps results for its first three areas; one further down has no row to take it.
    std::vector<int> areas;
    for (int index : areaIndexes)
        if (index < areasNo)
            areas.push_back(index);
    startPlanes(areas);
    const int steps = std::max(0, doubleToInt(maxGraphObjX - minGraphObjX));
    // The progress object lives inside the try block, so it is already destroyed when the handler
    // runs.
    try {
        AnalysisProgress progress(static_cast<int>(planes.planes.size()), 1);
        for (std::size_t i = 0; i < planes.planes.size(); ++i) {
            PlaneData& plane = planes.planes[i];
            progress.setActiveDiv(static_cast<int>(i), 0);
            AudienceArea* area = venue->audAreas->at(plane.areaIndex);
            placePlane(plane, area);
            setBand(plane);
            setControllerSysFunction(plane);
            plane.splValues.clear();
            calculatePlane(plane);
            lastLevels.push_back(SplLevels::of(plane.splValues, plane.areaIndex, 0));
            // Every step starts as having no level, so steps off the area stay marked as empty
            // instead of being drawn at zero.
            AverageSpl2DGraph::AreaLevels row(static_cast<std::size_t>(steps), {false, 0.0});
            for (std::size_t k = 0; k < plane.splValues.size(); ++k) {
                // Value k belongs to step firstStepIndex + k: with a first step of 3, the first
                // value lands in row[3]. This relies on the area's hits being consecutive steps.
                const std::size_t j = static_cast<std::size_t>(plane.firstStepIndex) + k;
                // A point no source reaches has no level to draw.
                if (j < row.size() && DataProc::hasLevel(plane.splValues[k]))
                    row[j] = {true, plane.splValues[k]};
            }
            // The index fits the array because areas at or above areasNo were filtered out
            // earlier.
            results[static_cast<std::size_t>(plane.areaIndex)] = std::move(row);
            averageGraph.setAreaColor(plane.areaIndex, area->getColor());
            plane.spkArrays.clear();
            plane.splValues.clear();
            plane.texCoords.clear();
        }
    } catch (...) {
        undoCalculation([&] {
            lastLevels.clear();
            clearCurrent();
            refresh();
        });
        return;
    }
    // Canvas and axes are set from the new bounds before the graph receives the curves.
    setUpGraph();
    averageGraph.setCurrentAverageSpl(results[0], results[1], results[2], owner->getMinAmpl(), owner->getMaxAmpl());
    audarea::setNeedUpdate();
}

void AverageSplDist2D::clearCurrent()
{
    averageGraph.unsetCurrentAverageSpl();
    clearTexture();
    refresh();
    audarea::setNeedUpdate();
}

// Rebuilds the graph picture from the present bounds, grid, first speaker group and curves. It
// does not recalculate levels, so it can follow any change of display.
void AverageSplDist2D::refresh()
{
    refreshAreasIndexList();
    refreshSpkGroupsIndexList();
    averageGraph.setMinDist(std::trunc(minGraphObjX));
    averageGraph.setMaxDist(std::trunc(maxGraphObjX));
    if (venue != nullptr && venue->gridAndStage != nullptr)
        averageGraph.setDistDistance(venue->gridAndStage->getXLinesDist());
    // Only the first speaker group supplies the coverage marks and the input level.
    SpeakerGroup* g = venue != nullptr && venue->speakers != nullptr && venue->speakers->size() > 0
                          ? venue->speakers->at(0)
                          : nullptr;
    if (g != nullptr && venue->audAreas != nullptr) {
        // The marks stand where the coverage starts and stops on the section's distance axis: the
        // group's coverage distances run from the group along its aiming.
        const double along = std::cos(g->getRotation() * std::numbers::pi / 180.0);
        // A group at x = 2 turned by 60 degrees with coverage starting at 10 gets its mark at 2 +
        // 0.5 * 10 = 7.
        averageGraph.setCovInfo(g->getX() + along * g->getCovStart(), g->getX() + along * g->getCovStop(),
                                lastAreaIndexOf(g->getCovStartIntFace()), lastAreaIndexOf(g->getCovStopIntFace()));
        averageGraph.setInputLevel(g->patchConf != nullptr ? g->patchConf->getCtrlInputLevel() : 0.0);
    } else {
        averageGraph.setCovInfo(5.0, 90.0, -1, -1);
        averageGraph.setInputLevel(0.0);
    }
    // The old picture goes first, so if no new one can be made the graph is left blank rather than
    // out of date.
    clearTexture();
    if (canvasReady && venue != nullptr) {
        graphTexture = averageGraph.createTextures();
        if (graphTexture != nullptr) {
            displayTexture(graphTexture);
            audarea::showColorScale();
        }
    }
    audarea::setNeedUpdate();
}

void AverageSplDist2D::showCurrent()
{
    averageGraph.showCurrent();
    refresh();
}

void AverageSplDist2D::showMem(int memory)
{
    if (memory < 0 || memory > 2)
        return;
    averageGraph.showMem(memory);
    refresh();
}

void AverageSplDist2D::hideMem(int) {}

// Copies the current curves without redrawing; an index outside 0 to 2 does nothing.
void AverageSplDist2D::storeGraphInMemory(int memory)
{
    switch (memory) {
    case 0: averageGraph.copyCurrentToMemory1(); break;
    case 1: averageGraph.copyCurrentToMemory2(); break;
    case 2: averageGraph.copyCurrentToMemory3(); break;
    default: break;
    }
}

void AverageSplDist2D::clearMemory(int memory) { averageGraph.clearMemory(memory); }

// Changes the drawing order only, then asks the host for a new frame if callbacks are set.
void AverageSplDist2D::reorderPlanes(int i)
{
    averageGraph.reorderPlaneGraphs(i, -1);
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.splGraphCallBacks.refreshFrame();
}

xmlNode* AverageSplDist2D::createXmlNode()
{
    XmlNodePtr node(AverageSplDist::createXmlNode());
    xmlSetFloatProp(node.get(), "MinGraphObjX", minGraphObjX);
    xmlSetFloatProp(node.get(), "MaxGraphObjX", maxGraphObjX);
    xmlSetFloatProp(node.get(), "MinGraphObjY", minGraphObjY);
    xmlSetFloatProp(node.get(), "MaxGraphObjY", maxGraphObjY);
    averageGraph.writeToXmlNode(node.get());
    return node.release();
}

// The base part is read outside the try block, so its ProjectLoadE for a bad weighting curve
// reaches the caller. An XmlPropE from the graph part is swallowed, and the project goes on
// loading.
void AverageSplDist2D::loadFromXml(xmlNode* node)
{
    AverageSplDist::loadFromXml(node);
    try {
        // Each bound is kept as soon as it is read: a file that lacks a later one keeps the earlier.
        const std::pair<double*, const char*> bounds[] = {{&minGraphObjX, "MinGraphObjX"},
                                                          {&maxGraphObjX, "MaxGraphObjX"},
                                                          {&minGraphObjY, "MinGraphObjY"},
                                                          {&maxGraphObjY, "MaxGraphObjY"}};
        // Outside input: the bounds place the graph quad in the scene and size the canvas.
        for (auto [bound, name] : bounds)
            *bound = xmlGetDistanceProp(node, name);
        // Reached only when all four bounds were read. The canvas and axes are in place before the
        // stored curves are loaded.
        setUpGraph();
        averageGraph.readFromXmlNode(node);
    } catch (const XmlPropE&) {
    }
}

// 3D ------------------------------------------------------------------------------------------

AverageSplDist3D::AverageSplDist3D(SplDistributions* o) { owner = o; }

// Touches only the areas in the current index list, unlike clearCurrent, which goes through all of
// them. It needs a valid venue, so calculate calls it after its guard.
void AverageSplDist3D::clearSelectedAreas()
{
    for (int index : areaIndexes)
        if (AudienceArea* area = venue->audAreas->at(index))
            area->clearCurrentAvrSPL();
}

void AverageSplDist3D::clearCurrent()
{
    AverageSplDist::clearCurrent();
    refresh();
    audarea::setNeedUpdate();
}

// Areas receive their textures one by one during the loop. A failure at a later area therefore
// also has to take back those already handed out.
void AverageSplDist3D::calculate()
{
    refreshSpkGroupsIndexList();
    refreshAreasIndexList();
    clearCurrent();
    lastLevels.clear();
    if (nothingToCalculate(owner))
        return;
    clearSelectedAreas();
    refresh();
    startPlanes(areaIndexes);
    AnalysisProgress progress(static_cast<int>(planes.planes.size()), 1);
    for (std::size_t i = 0; i < planes.planes.size(); ++i) {
        PlaneData& plane = planes.planes[i];
        try {
            progress.setActiveDiv(static_cast<int>(i), 0);
            // The colour limits must be in place before makeTexture turns levels into a picture.
            splGraph.setAmpLimits(owner->getMinAmplDb(), owner->getMaxAmplDb());
            AudienceArea* area = venue->audAreas->at(plane.areaIndex);
            placePlane(plane, area);
            setBand(plane);
            setControllerSysFunction(plane);
            plane.splValues.clear();
            calculatePlane(plane);
            lastLevels.push_back(SplLevels::of(plane.splValues, plane.areaIndex, 0));
            splGraph.makeTexture(plane);
            // The area takes the texture.
            area->setCurrentAvrSPL(plane.texture, plane.texCoords, owner->getMinAmpl(), owner->getMaxAmpl());
            // The plane forgets the texture because it now belongs to the area.
            plane.texture = nullptr;
            // Only the first calculated area carries the bar labels.
            area->showBarLabels = i == 0;
            plane.spkArrays.clear();
            plane.splValues.clear();
            plane.texCoords.clear();
        } catch (...) {
            undoCalculation([&] {
                lastLevels.clear();
                clearSelectedAreas();
                refresh();
            });
            return;
        }
    }
}

// Each area keeps its own three memories, so storing means copying in every area.
void AverageSplDist3D::storeGraphInMemory(int memory)
{
    switch (memory) {
    case 0: forEachArea([](AudienceArea* a) { a->copyCurrentAvrToMemory1(); }); break;
    case 1: forEachArea([](AudienceArea* a) { a->copyCurrentAvrToMemory2(); }); break;
    case 2: forEachArea([](AudienceArea* a) { a->copyCurrentAvrToMemory3(); }); break;
    default: break;
    }
}

void AverageSplDist3D::clearMemory(int memory)
{
    if (memory < 0 || memory > 2)
        return;
    forEachArea([memory](AudienceArea* a) { a->clearAvrMemmory(memory); });
}
