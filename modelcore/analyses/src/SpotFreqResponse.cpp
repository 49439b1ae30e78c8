/*
 * Computes the frequency response of the chosen speaker groups at a few points in the venue and
 * feeds it to a graph, with markers in the scene and storage as XML. drawGraph runs the chain: it
 * rebuilds the list of chosen groups, fills the shared frequencyData for one enabled point after
 * another, lets dataProc calculate and hands the result to sfrGraph under the point's number.
 * Table choices are kept as row indexes, and their setters ignore an index outside the table.
 * Moving or switching a point updates its marker only; the curves follow at the next drawGraph.
 */
#include "AnalysisProgress.h"
#include "SectionFeeds.h"
#include "TableRows.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/StringTokenizer.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <chartgen/SpotFreqResponseGraph.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/world.h>

#include <charconv>
#include <locale>
#include <sstream>
#include <string>

namespace {

void frameRefresh() { callBacks->analysisCallBacks.sfrGraphCallBacks.refreshFrame(); }

void canvasRefresh() { callBacks->analysisCallBacks.sfrGraphCallBacks.canvasRefresh(); }

// No venue counts as 2D, in line with the init(true) of the constructor.
bool venueIs2D() { return venue == nullptr || venue->is2D; }

// The text in must completes the sentence after the element's name, so it starts with a verb and
// has no full stop.
[[noreturn]] void badAttribute(const char* attribute, const std::string& must)
{
    throw ProjectLoadE(std::string("The attribute \"") + attribute + "\" of element \"SpotFreqResponse\" " + must +
                       ".");
}

// With rows = 5 the values 0 to 4 pass, while -1 and 5 raise a ProjectLoadE, so a bad index ends
// the load before it can reach a table lookup.
int readRow(xmlNode* node, const char* attribute, int rows)
{
    const int value = xmlGetIntProp(node, attribute);
    if (value < 0 || value >= rows)
        badAttribute(attribute, "must name a row from 0 to " + std::to_string(rows - 1) + ", not " +
                                    std::to_string(value));
    return value;
}

} // namespace

// Analysis point ------------------------------------------------------------------------------

SpotFreqResponse::SFRAnalysisPoint::SFRAnalysisPoint(unsigned int color)
{
    // Red sits in the lowest byte: 0x0080FF gives r = 255/255 = 1.0, g = 128/255, about 0.5, and b
    // = 0.
    const double r = (color & 0xFFu) / 255.0;
    const double g = ((color >> 8) & 0xFFu) / 255.0;
    const double b = ((color >> 16) & 0xFFu) / 255.0;

    crossObject = createObject();
    crossObject->facesCamera = true;
    crossBody = crossObject->createPoly3d();
    crossLineA = crossBody->createPoly2d();
    crossLineB = crossBody->createPoly2d();
    crossCorners[0] = crossBody->createVertex(-1.0, 1.0, 0.0);
    crossCorners[1] = crossBody->createVertex(1.0, 1.0, 0.0);
    crossCorners[2] = crossBody->createVertex(1.0, -1.0, 0.0);
    crossCorners[3] = crossBody->createVertex(-1.0, -1.0, 0.0);
    // The corners run round a square, so joining 1 with 3 and 0 with 2 gives its two diagonals,
    // the cross.
    crossLineA->setColor(r, g, b);
    crossLineA->attachVertex(crossCorners[1]);
    crossLineA->attachVertex(crossCorners[3]);
    crossLineB->setColor(r, g, b);
    crossLineB->attachVertex(crossCorners[0]);
    crossLineB->attachVertex(crossCorners[2]);

    dropObject = createObject();
    dropBody = dropObject->createPoly3d();
    dropLine = dropBody->createPoly2d();
    dropTop = dropBody->createVertex(0.0, 0.0, 0.0);
    // The -1.0 lasts only until the first updateMarker, which sets this z to 0; the response's
    // constructor gets there through init.
    dropBottom = dropBody->createVertex(0.0, 0.0, -1.0);
    dropLine->setColor(r, g, b);
    dropLine->attachVertex(dropTop);
    dropLine->attachVertex(dropBottom);
}

// Brings both scene objects in line with the fields. Writing x, y, z or enabled alone leaves the
// marker as it was, so callers change the fields first and call this last. Both generate calls
// come after the vertex and the position have been set.
void SpotFreqResponse::SFRAnalysisPoint::updateMarker()
{
    if (enabled)
        showEverything();
    else
        hideEverything();
    movetoParent(x, y, z);
    // The drop line reaches down to the floor.
    dropBottom->z = 0.0;
    dropObject->generate();
    crossObject->generate();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// The caller takes over the returned node. Until release the smart pointer owns it and frees it if
// writing a property throws.
xmlNode* SpotFreqResponse::SFRAnalysisPoint::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SFRAnalysisPoint")));
    xmlSetFloatProp(node.get(), "X", x);
    xmlSetFloatProp(node.get(), "Y", y);
    xmlSetFloatProp(node.get(), "Z", z);
    xmlSetBoolProp(node.get(), "Enabled", enabled);
    xmlSetBoolProp(node.get(), "Locked", locked);
    return node.release();
}

// The fields are assigned one by one, so when a property throws, those before it already hold the
// new values and those after it keep the old ones.
void SpotFreqResponse::SFRAnalysisPoint::loadFromXml(xmlNode* node)
{
    x = xmlGetDistanceProp(node, "X");
    y = xmlGetDistanceProp(node, "Y");
    z = xmlGetDistanceProp(node, "Z");
    enabled = xmlGetBoolProp(node, "Enabled");
    locked = xmlGetBoolProp(node, "Locked");
}

// The response ---------------------------------------------------------------------------------

SpotFreqResponse::SpotFreqResponse() : sfrGraph(new SpotFreqResponseGraph())
{
    // Both calls need sfrGraph, which the initializer list has created by now. They also store the
    // indexes that clearAllData later applies to a fresh graph.
    setMinAmpl(4);
    setMaxAmpl(0);
    for (int i = 0; i < pointsNo; ++i) {
        // Points beyond the end of the colour table are drawn in black.
        const unsigned int color = i < GraphsColorTableLength ? GraphsColorTable[i] : 0u;
        analysisPoints[i] = new SFRAnalysisPoint(color);
        appendSub(analysisPoints[i]);
        pointAvrSpl[i] = 0.0;
    }
    // Must follow the loop, because init writes through every entry of analysisPoints.
    init(true);
}

SpotFreqResponse::~SpotFreqResponse()
{
    delete sfrGraph;
    sfrGraph = nullptr;
}

// The one bounds check behind the point setters and getters: an index outside 0 to pointsNo - 1
// gives null, on which setters do nothing and getters return 0 or false.
SpotFreqResponse::SFRAnalysisPoint* SpotFreqResponse::point(int i) const
{
    return i >= 0 && i < pointsNo ? analysisPoints[i] : nullptr;
}

// Switches all points off and puts them at the start position, y being 2.0 in a 2D venue. The
// locked flags are not touched.
void SpotFreqResponse::init(bool is2D)
{
    for (SFRAnalysisPoint* p : analysisPoints) {
        p->x = 0.0;
        p->y = is2D ? 2.0 : 0.0;
        p->z = 0.0;
        p->enabled = false;
        p->updateMarker();
    }
}

void SpotFreqResponse::clearAllData()
{
    // Only the stored indexes change here; drawGraph reads the smoothing and passes the amplitude
    // distance on to the graph.
    smoothingIndex = 1;
    amplDistIndex = 1;
    delete sfrGraph;
    // Cleared before the new graph is created, so that the destructor does not delete the old one
    // again if the allocation throws.
    sfrGraph = nullptr;
    sfrGraph = new SpotFreqResponseGraph();
    // The new graph knows nothing of the chosen amplitude limits, so the stored indexes are
    // applied to it again.
    setMinAmpl(minAmplIndex);
    setMaxAmpl(maxAmplIndex);
    // The markers are not updated: an enabled point's marker stays where it was until the next update.
    for (SFRAnalysisPoint* p : analysisPoints) {
        p->x = 0.0;
        p->y = 0.0;
        p->z = 0.0;
    }
    spkArraysIndexList.clear();
}

// In a 2D venue y returns to 2.0 on each call, even one that switches the point off. The height is
// worked out after that because it depends on x and y, and the marker comes last because it takes
// over all three.
void SpotFreqResponse::setAnalysePointEnabled(const int i, bool on)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    if (venueIs2D())
        p->y = 2.0;
    p->enabled = on;
    if (p->locked && p->enabled)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

// Giving a coordinate also switches the point on. A locked point then takes its height from the
// ear plane at the new x.
void SpotFreqResponse::setAnalysePointX(const int i, double x)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->x = x;
    p->enabled = true;
    if (p->locked)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

// In a 2D venue the y given here holds until the next setAnalysePointEnabled, which puts it back
// to 2.0.
void SpotFreqResponse::setAnalysePointY(const int i, double y)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->y = y;
    p->enabled = true;
    if (p->locked)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

// The lock is not consulted: a locked point takes this height too, and keeps it until its next
// recalculation finds another.
void SpotFreqResponse::setAnalysePointZ(const int i, double z)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->z = z;
    p->enabled = true;
    p->updateMarker();
    frameRefresh();
}

// A point that is switched off can be neither locked nor unlocked. Unlocking leaves the height
// where the lock had put it.
void SpotFreqResponse::setAnalysePointLocked(const int i, bool on)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr || !p->enabled)
        return;
    p->locked = on;
    if (on)
        recalculateZCoordinate(i);
    p->updateMarker();
    frameRefresh();
}

// Coordinates and lock survive, so switching the point on again brings it back to its place.
void SpotFreqResponse::unsetAnalysePoint(const int i)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr)
        return;
    p->enabled = false;
    p->updateMarker();
    frameRefresh();
}

double SpotFreqResponse::getAnalysePointX(const int i) const { return point(i) ? point(i)->x : 0.0; }
double SpotFreqResponse::getAnalysePointY(const int i) const { return point(i) ? point(i)->y : 0.0; }
double SpotFreqResponse::getAnalysePointZ(const int i) const { return point(i) ? point(i)->z : 0.0; }
bool SpotFreqResponse::getAnalysePointEnabled(const int i) const { return point(i) ? point(i)->enabled : false; }
bool SpotFreqResponse::getAnalysePointLocked(const int i) const { return point(i) ? point(i)->locked : false; }

// The value dates from the last calculation or load; moving the point does not change it.
double SpotFreqResponse::getAvrSpl(const int i) const { return point(i) ? pointAvrSpl[i] : 0.0; }

// Spreads the points along x at the middles of sixths of the audience width. With xMin = 0 and
// xMax = 12 the step is 2, so point 0 lands at 1, point 1 at 3 and point 2 at 5. Without audience
// areas all bounds are 0 and every point gets x = 0.
void SpotFreqResponse::setDefaultAnalysisPoints()
{
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    if (venue != nullptr && venue->audAreas != nullptr)
        venue->audAreas->getPlanesBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
    const double step = (xMax - xMin) * (1.0 / 6.0);
    for (int i = 0; i < pointsNo; ++i) {
        // Enabling has to come first, as setAnalysePointLocked ignores a disabled point. With the
        // lock set, the x given last also yields the final height.
        setAnalysePointEnabled(i, true);
        setAnalysePointLocked(i, true);
        setAnalysePointX(i, xMin + step * 0.5 + i * step);
    }
}

// Stored heights do not follow the ear planes by themselves; this call renews them for points that
// are both locked and enabled, with a single frame refresh at the end.
void SpotFreqResponse::recalcLockedPoints()
{
    for (int i = 0; i < pointsNo; ++i) {
        if (analysisPoints[i]->locked && analysisPoints[i]->enabled) {
            recalculateZCoordinate(i);
            analysisPoints[i]->updateMarker();
        }
    }
    frameRefresh();
}

// Drops a vertical line through x and y from 10000 to -10000 and takes the height at which it
// meets the venue's ear planes. Results 0 and 1 use the hit point, 2 sets the height to 0, and any
// other result leaves z unchanged. Without a venue nothing happens.
void SpotFreqResponse::recalculateZCoordinate(int i)
{
    SFRAnalysisPoint* p = point(i);
    if (p == nullptr || venue == nullptr)
        return;
    CollisionPoint local;
    CollisionPoint* cp = &local;
    // The scene root's collision point is used when there is a scene; the local one stands in
    // otherwise.
    if (orbscene != nullptr && orbscene->sceneRoot != nullptr)
        cp = &orbscene->sceneRoot->collisionPoint;
    cp->StartPoint(p->x, p->y, 10000.0);
    const int result = cp->Collision(p->x, p->y, -10000.0, venue->earPlanes);
    if (result == 0 || result == 1)
        p->z = cp->hitPoint.z;
    else if (result == 2)
        p->z = 0.0;
}

// The groups' own flags are the source and this list is derived from them: with groups 0 and 2 of
// three flagged it becomes {0, 2}. The indexes are positions in venue->speakers, so they go stale
// when groups are added, removed or reordered.
void SpotFreqResponse::refreshSpkArraysIndexList()
{
    spkArraysIndexList.clear();
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    for (int i = 0; i < venue->speakers->size(); ++i)
        if (venue->speakers->at(i)->getInSFRGraphList())
            spkArraysIndexList.push_back(i);
}

// One entry per group in the order of venue->speakers, the layout setSpkArrayList expects; empty
// without a venue or speakers.
std::vector<bool> SpotFreqResponse::getSpkArrayList()
{
    std::vector<bool> chosen;
    for (int i = 0; venue != nullptr && venue->speakers != nullptr && i < venue->speakers->size(); ++i)
        chosen.push_back(venue->speakers->at(i)->getInSFRGraphList());
    return chosen;
}

// Stops at the shorter of the two lists: groups beyond the end of chosen keep their flag, and
// surplus entries are ignored.
void SpotFreqResponse::setSpkArrayList(std::vector<bool>& chosen)
{
    for (int i = 0; venue != nullptr && venue->speakers != nullptr && i < venue->speakers->size() &&
                    i < static_cast<int>(chosen.size());
         ++i)
        venue->speakers->at(i)->setInSFRGraphList(chosen[static_cast<std::size_t>(i)]);
    refreshSpkArraysIndexList();
}

void SpotFreqResponse::drawGraph()
{
    refreshSpkArraysIndexList();
    // With no group chosen the earlier curves stay as they are.
    if (spkArraysIndexList.empty())
        return;
    int enabled = 0;
    for (SFRAnalysisPoint* p : analysisPoints)
        enabled += p->enabled ? 1 : 0;
    AnalysisProgress progress(1, enabled);
    frequencyData.smoothing = spl_tables::row(SmoothingTable, SmoothingTableLength, smoothingIndex).value;
    frequencyData.averageRequested = true;
    // The band and weighting of the venue's band-averaged distribution, not the response's own.
    const AverageSplDist* average =
        venue != nullptr && venue->splDistributions != nullptr ? venue->splDistributions->average : nullptr;
    // The response's own band indexes serve only when the venue has no averaged distribution; the
    // weighting is then -1.
    frequencyData.avrMinFreq =
        spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, average != nullptr ? average->getMinFreq() : minAvrFreqIndex).value;
    frequencyData.avrMaxFreq =
        spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, average != nullptr ? average->getMaxFreq() : maxAvrFreqIndex).value;
    frequencyData.weightingCurve = static_cast<signed char>(average != nullptr ? average->getWeightingCurve() : -1);
    if (venue != nullptr) {
        const MeteoData& air = venue->meteoData;
        frequencyData.meteoEnabled = air.getEnabled();
        frequencyData.temperature = air.getTemperature();
        frequencyData.relHumidity = air.getRelHumidity();
        frequencyData.staticPressure = air.getStaticPres();
    }
    try {
        int k = 0;
        for (int i = 0; i < pointsNo; ++i) {
            // A disabled point loses its old curve, and k does not advance, so the progress counts
            // calculated points only: with points 0 and 2 enabled the total is 2 and k runs 0, 1.
            if (!analysisPoints[i]->enabled) {
                sfrGraph->clear(i);
                continue;
            }
            progress.setActiveDiv(0, k++);
            // The order matters: this call sizes the group and module lists that
            // setControllerSysFunction then passes on for filling, and the engine needs both.
            calcAnglesToSpeakers(i);
            setControllerSysFunction(frequencyData);
            if (dataProc == nullptr)
                throw RecoverableException("The acoustic engine has not been started.");
            dataProc->calculateSpotFreqResponse(&frequencyData);
            sfrGraph->setCurrentPointData(i, frequencyData);
            // The flag is read again because the engine gets frequencyData by pointer and may
            // change it.
            pointAvrSpl[i] = frequencyData.averageRequested ? frequencyData.avrSpl : 0.0;
        }
    } catch (...) {
        // Clears the curves of all points, so that those finished before the failure do not stand
        // beside missing ones.
        undoCalculation([&] {
            for (int j = 0; j < pointsNo; ++j)
                sfrGraph->clear(j);
        });
    }
    progress.hide();
    sfrGraph->dezoom();
    // clearAllData and loadFromXml only store this index, so here is where the graph learns of it.
    setAmplDistance(amplDistIndex);
    frameRefresh();
    canvasRefresh();
}

// Describes each chosen group as seen from point i. The entries of frequencyData are reused from
// point to point, so everything that depends on the position is overwritten here.
void SpotFreqResponse::calcAnglesToSpeakers(int i)
{
    SFRAnalysisPoint* p = point(i);
    Speakers* speakers = venue != nullptr ? venue->speakers : nullptr;
    frequencyData.spkArrays.resize(spkArraysIndexList.size());
    for (std::size_t k = 0; k < spkArraysIndexList.size(); ++k) {
        SpkArrayData& data = frequencyData.spkArrays[k];
        data.groupIndex = spkArraysIndexList[k];
        SpeakerGroup* group = speakers != nullptr ? speakers->at(data.groupIndex) : nullptr;
        // A group that cannot be found keeps an entry with no modules, so entry k still belongs to
        // spkArraysIndexList[k].
        data.modules.resize(group != nullptr ? static_cast<std::size_t>(group->getAcousticalSrcRefNo()) : 0);
        if (group == nullptr || p == nullptr)
            continue;
        section_feeds::forEachModule(group, data.modules, [p](ModuleData& module, AcousticalSourceReference* ref) {
            // One direction per module, since there is a single listening point.
            module.angular.resize(1);
            double distance = 0.0, phi = 0.0, theta = 0.0;
            ref->transPointFromWorldToDPT(p->x, p->y, p->z, &distance, &phi, &theta);
            // The order differs from the call above: the angles come first here and the distance
            // last.
            module.angular[0] = ModuleAngularData{phi, theta, distance};
            module.levelFactor = 1.0;
            module.dataFilePath = ref->getDataFilePath();
            module.sections.resize(ref->sources.size());
        });
    }
}

// Expects data.spkArrays as calcAnglesToSpeakers left it. The index range for 50 Hz to 20 kHz is
// looked up once and applied to all groups. A missing engine throws, which drawGraph handles like
// a failed calculation.
void SpotFreqResponse::setControllerSysFunction(SpotFrequencyData& data)
{
    if (dataProc == nullptr)
        throw RecoverableException("The acoustic engine has not been started.");
    int first = 0, last = 0;
    dataProc->getFreqIndexes(50.0, 20000.0, first, last);
    Speakers* speakers = venue != nullptr ? venue->speakers : nullptr;
    for (SpkArrayData& group : data.spkArrays)
        section_feeds::fill(speakers != nullptr ? speakers->at(group.groupIndex) : nullptr, group.modules, first, last);
}

bool SpotFreqResponse::hasData() const { return sfrGraph->hasData(); }

// The averages are zeroed along with the curves, so getAvrSpl does not report levels for a graph
// that is gone.
void SpotFreqResponse::clearCurrent()
{
    sfrGraph->clearCurrent();
    sfrGraph->refresh();
    for (double& a : pointAvrSpl)
        a = 0.0;
    frameRefresh();
    canvasRefresh();
}

// m counts from 0 while the graph's memories count from 1, so m = 2 fills the third; other values
// are ignored.
void SpotFreqResponse::storeGraphInMem(const int m)
{
    if (m == 0)
        sfrGraph->copyCurrentToMemmory1();
    else if (m == 1)
        sfrGraph->copyCurrentToMemmory2();
    else if (m == 2)
        sfrGraph->copyCurrentToMemmory3();
}

// Same numbering as storeGraphInMem.
void SpotFreqResponse::clearMem(const int m)
{
    if (m == 0)
        sfrGraph->clearMemory1();
    else if (m == 1)
        sfrGraph->clearMemory2();
    else if (m == 2)
        sfrGraph->clearMemory3();
}

void SpotFreqResponse::refreshFreqRespWin()
{
    sfrGraph->refresh();
    canvasRefresh();
}

// Takes effect at the next drawGraph; the curves on display are not smoothed anew.
void SpotFreqResponse::setSmoothing(int index)
{
    if (index >= 0 && index < SmoothingTableLength)
        smoothingIndex = index;
}

// The index is kept for saving and for a new graph, while the graph itself gets the table's value.
void SpotFreqResponse::setMinAmpl(int k)
{
    if (k < 0 || k >= SFRMinDbTableLength)
        return;
    minAmplIndex = k;
    sfrGraph->setMinDefAmpl(SFRMinDbTable[k].value);
    canvasRefresh();
}

void SpotFreqResponse::setMaxAmpl(int k)
{
    if (k < 0 || k >= SFRMaxDbTableLength)
        return;
    maxAmplIndex = k;
    sfrGraph->setMaxDefAmpl(SFRMaxDbTable[k].value);
    canvasRefresh();
}

void SpotFreqResponse::setAmplDistance(int k)
{
    if (k < 0 || k >= AmplDistTableLength)
        return;
    amplDistIndex = k;
    sfrGraph->setAmplDistance(AmplDistTable[k].value);
    canvasRefresh();
}

// Stored only; drawGraph turns to it when the venue has no averaged distribution.
void SpotFreqResponse::setMinAvrFreq(const int index)
{
    if (index >= 0 && index < ISO3FreqsTableLength)
        minAvrFreqIndex = index;
}

void SpotFreqResponse::setMaxAvrFreq(const int index)
{
    if (index >= 0 && index < ISO3FreqsTableLength)
        maxAvrFreqIndex = index;
}

double SpotFreqResponse::getMinFreq() const { return sfrGraph->getMinFreq(); }
double SpotFreqResponse::getMaxFreq() const { return sfrGraph->getMaxFreq(); }

void SpotFreqResponse::setMinFreq(double hz)
{
    sfrGraph->setMinFreq(hz);
    canvasRefresh();
}

void SpotFreqResponse::setMaxFreq(double hz)
{
    sfrGraph->setMaxFreq(hz);
    canvasRefresh();
}

void SpotFreqResponse::setGraphEdgesByValues(double minFreq, double maxFreq, double minAmpl, double maxAmpl)
{
    sfrGraph->setGraphEdgesByValues(minFreq, maxFreq, minAmpl, maxAmpl);
    canvasRefresh();
}

void SpotFreqResponse::setGraphEdgesByPixels(int x1, int y1, int x2, int y2)
{
    sfrGraph->setGraphEdgesByPixels(x1, y1, x2, y2);
    canvasRefresh();
}

void SpotFreqResponse::zoomIn()
{
    sfrGraph->zoomIn();
    canvasRefresh();
}

void SpotFreqResponse::zoomOut()
{
    sfrGraph->zoomOut();
    canvasRefresh();
}

void SpotFreqResponse::dezoom()
{
    sfrGraph->dezoom();
    canvasRefresh();
}

void SpotFreqResponse::setGraphWinSize(int width, int height)
{
    sfrGraph->setCanvasSize(width, height);
    canvasRefresh();
}

void SpotFreqResponse::copyGraphToPrnBmp(TBitmap* bitmap) { sfrGraph->drawOnPrnBmp(bitmap); }

// Returns null when a property cannot be written, and the half-built node is freed on the way out.
// Otherwise the caller owns the result.
xmlNode* SpotFreqResponse::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SpotFreqResponse")));
    try {
        xmlSetIntProp(node.get(), "SmoothingIndex", smoothingIndex);
        xmlSetIntProp(node.get(), "AmplDistIndex", amplDistIndex);
        xmlSetIntProp(node.get(), "AmplMinIndex", minAmplIndex);
        xmlSetIntProp(node.get(), "AmplMaxIndex", maxAmplIndex);
        xmlSetIntProp(node.get(), "ScrPointX", scrPointX);
        xmlSetIntProp(node.get(), "ScrPointY", scrPointY);
        xmlSetIntProp(node.get(), "AvrMinFreqIndex", minAvrFreqIndex);
        xmlSetIntProp(node.get(), "AvrMaxFreqIndex", maxAvrFreqIndex);
        xmlSetBoolProp(node.get(), "AvrSplCCurve", avrCurve);
        std::string groups;
        // Groups 0 and 2 are written as "0,2", with no comma at the end.
        for (std::size_t k = 0; k < spkArraysIndexList.size(); ++k) {
            if (k > 0)
                groups += ',';
            groups += std::to_string(spkArraysIndexList[k]);
        }
        xmlSetStrProp(node.get(), "SpkArrayIndexList", groups);
        // Six significant digits, as a stream writes them by default.
        std::ostringstream averages;
        // Commas separate the values, so a locale with a decimal comma would make 93.5 look like
        // two entries; the reader also expects a point.
        averages.imbue(std::locale::classic());
        for (int i = 0; i < pointsNo; ++i)
            averages << (i > 0 ? "," : "") << pointAvrSpl[i];
        xmlSetStrProp(node.get(), "PointAvrSpl", averages.str());
        // The points are written in index order and carry no number of their own; loadFromXml
        // assigns them by position.
        for (SFRAnalysisPoint* p : analysisPoints)
            xmlAddChild(node.get(), p->createXmlNode());
        xmlAddChild(node.get(), sfrGraph->createXmlNode());
    } catch (const XmlPropE&) {
        return nullptr;
    }
    return node.release();
}

// Needs the venue's speaker groups in place, since the saved group indexes are checked against
// them. Attributes come first, then the points, then the graph; an XmlPropE among the attributes
// ends the load before any child element is read.
void SpotFreqResponse::loadFromXml(xmlNode* node)
{
    try {
        smoothingIndex = readRow(node, "SmoothingIndex", SmoothingTableLength);
        amplDistIndex = readRow(node, "AmplDistIndex", AmplDistTableLength);
        minAmplIndex = readRow(node, "AmplMinIndex", SFRMinDbTableLength);
        maxAmplIndex = readRow(node, "AmplMaxIndex", SFRMaxDbTableLength);
        scrPointX = xmlGetIntProp(node, "ScrPointX");
        scrPointY = xmlGetIntProp(node, "ScrPointY");
        minAvrFreqIndex = readRow(node, "AvrMinFreqIndex", ISO3FreqsTableLength);
        maxAvrFreqIndex = readRow(node, "AvrMaxFreqIndex", ISO3FreqsTableLength);
        avrCurve = xmlGetBoolProp(node, "AvrSplCCurve");
        // The members are set already; these calls pass the table values on to the graph.
        setMinAmpl(minAmplIndex);
        setMaxAmpl(maxAmplIndex);

        spkArraysIndexList.clear();
        const int groups = venue != nullptr && venue->speakers != nullptr ? venue->speakers->size() : 0;
        StringTokenizer indexes(xmlGetStrProp(node, "SpkArrayIndexList"), ",");
        while (indexes.hasMoreTokens()) {
            const std::string item = indexes.nextToken();
            int value = -1;
            const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            // The whole item must be a number: "2x" parses as 2 but stops before the end and is
            // rejected. With three groups 0 to 2 are valid, and with none every index fails.
            if (ec != std::errc() || end != item.data() + item.size() || value < 0 || value >= groups)
                badAttribute("SpkArrayIndexList", "names no speaker group with \"" + item + "\"");
            // The groups' own flags are not changed here, and drawGraph rebuilds the list from
            // them.
            spkArraysIndexList.push_back(value);
        }

        StringTokenizer averages(xmlGetStrProp(node, "PointAvrSpl"), ",");
        // Values beyond pointsNo are ignored; with fewer, the remaining points keep their average.
        for (int i = 0; i < pointsNo && averages.hasMoreTokens(); ++i) {
            const std::string item = averages.nextToken();
            double value = 0.0;
            const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            if (ec != std::errc() || end != item.data() + item.size())
                badAttribute("PointAvrSpl", "holds \"" + item + "\", which is no number");
            pointAvrSpl[i] = value;
        }
    } catch (const XmlPropE&) {
        // Older files: what was read stays.
        return;
    }

    int i = 0;
    xmlNode* graphNode = nullptr;
    for (xmlNode* child : XmlElements(node)) {
        // The graph's element follows the points; older files have none.
        if (xmlIsElement(child, "SpotFreqResponseGraph")) {
            graphNode = child;
            continue;
        }
        // Surplus point elements are skipped, but the loop goes on because the graph's element may
        // still follow.
        if (i >= pointsNo)
            continue;
        try {
            analysisPoints[i]->loadFromXml(child);
        } catch (const XmlPropE&) {
            // Only this point's reading ends.
        }
        // Runs even after a failed read, so the marker matches whatever was loaded. It also
        // restores y = 2.0 in a 2D venue and recalculates the height of a locked, enabled point,
        // which may then differ from the saved one.
        setAnalysePointEnabled(i, analysisPoints[i]->enabled);
        ++i;
    }
    if (graphNode != nullptr) {
        try {
            sfrGraph->loadFromXml(graphNode);
        } catch (const XmlPropE&) {
            // An unreadable graph element leaves the graph empty, as an older file would.
        }
    }
}
