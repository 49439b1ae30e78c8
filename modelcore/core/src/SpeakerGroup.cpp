/*
 * Moves, turns and tilts a speaker group, keeps its coverage points current and drives its splay
 * design. A position setter first changes the coordinate system, then calls geometryChanged, which
 * refreshes dependent values and tells the views, then autoCalcualteSplayAnglesIfNecessary, which
 * probes the coverage points again and redesigns the splay unless manualDesign is set. Bottom
 * height works the other way round: the wanted value goes into bottomZ, and resetBottomZ moves the
 * group until its measured bottom agrees. Views learn of changes through the global callBacks
 * object.
 */
#include "SceneStore.h"

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include "SceneProbe.h"

#include <hookrelay/CallBacks.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <algorithm>
#include <memory>
#include <numbers>

// Speakers matches child elements against this name when it loads, so changing it would leave the
// groups in existing files unread.
std::string SpeakerGroup::xmlNodeName = "SpeakerGroup";

namespace {

constexpr double degreesToRadians = std::numbers::pi / 180.0;
constexpr double radiansToDegrees = 180.0 / std::numbers::pi;
constexpr double halfPi = std::numbers::pi / 2.0;

SpeakerCallBacks& speakerRelay() { return callBacks->venueEntryCallBacks.speakerCallBacks; }

} // namespace

SpeakerGroup::~SpeakerGroup()
{
    // A copy can be linked before it is attached, so an unattached group asks the venue's.
    Speakers* owner = dynamic_cast<Speakers*>(parent);
    if (owner == nullptr && venue != nullptr)
        owner = venue->speakers;
    // The removal takes this pointer out of all three link lists. It also clears the owner's
    // selection if the group is selected but no longer in the collection.
    if (owner != nullptr)
        owner->linkGrps.remove(this);
    cabinets.clear();
}

// Speakers::createXmlNode turns this null into an exception, so a group without a writer of its
// own stops the save instead of vanishing from the file.
xmlNode* SpeakerGroup::createXmlNode() { return nullptr; }

void SpeakerGroup::loadFromXml(xmlNode*) {}

// Position and orientation ------------------------------------------------------------------

double SpeakerGroup::getX() const { return coordSystem.center->x; }

double SpeakerGroup::getY() const { return coordSystem.center->y; }

double SpeakerGroup::getTopZ() const { return coordSystem.center->z; }

void SpeakerGroup::setX(double x)
{
    moveto(x, getY(), getTopZ());
    geometryChanged();
    autoCalcualteSplayAnglesIfNecessary();
}

void SpeakerGroup::setY(double y)
{
    moveto(getX(), y, getTopZ());
    geometryChanged();
    autoCalcualteSplayAnglesIfNecessary();
}

void SpeakerGroup::setTopZ(double z)
{
    moveto(getX(), getY(), z);
    geometryChanged();
    autoCalcualteSplayAnglesIfNecessary();
    // Read last, because an automatic redesign in the line before can change how far down the
    // array reaches.
    bottomZ = getBottomZ();
}

void SpeakerGroup::offsetBy(double dx, double dy, double dz)
{
    // Each setter runs its own refresh, and getZ is read only after the x and y moves have been
    // made.
    setX(getX() + dx);
    setY(getY() + dy);
    setZ(getZ() + dz);
}

double SpeakerGroup::getRotation()
{
    // A group not yet in the tree turns against the world axes.
    // The world's axes are made only for an entity without parent.
    std::unique_ptr<CoordSystem> worldAxes;
    CoordSystem* reference = nullptr;
    if (parent != nullptr && parent != this) {
        reference = &parent->coordSystem;
    } else {
        worldAxes = std::make_unique<CoordSystem>();
        reference = worldAxes.get();
    }
    double a = 0.0, b = 0.0, c = 0.0;
    // The value a gives only the size of the turn, and b decides its sign. With a at 30 degrees, b
    // at 60 degrees gives -30 and b at 120 degrees gives 30.
    coordSystem.getAnglesToOtherX(reference, &a, &b, &c);
    const double rotation = a * radiansToDegrees;
    return b < halfPi ? -rotation : rotation;
}

void SpeakerGroup::setRotation(double deg)
{
    // rotateThis turns by a relative amount, so only the difference is passed: going from 10 to 25
    // degrees turns by 15 degrees, about 0.262 radians.
    rotateThis(0.0, 0.0, (deg - getRotation()) * degreesToRadians);
    geometryChanged();
    autoCalcualteSplayAnglesIfNecessary();
}

double SpeakerGroup::getTilt()
{
    // Without a tilt frame nothing can be tilted, so the angle reads as zero.
    if (tiltFrame == nullptr)
        return 0.0;
    double a = 0.0, b = 0.0, c = 0.0;
    tiltFrame->coordSystem.getAnglesToOtherZ(&coordSystem, &a, &b, &c);
    const double tilt = c * radiansToDegrees;
    return a > halfPi ? -tilt : tilt;
}

void SpeakerGroup::setTilt(double deg)
{
    // The step is relative to the present tilt. Going from 2 to 5 degrees gives r of about 0.052:
    // the frame turns by -r, and each distribution plane turns by +r to cancel it.
    const double r = (deg - getTilt()) * degreesToRadians;
    if (tiltFrame != nullptr) {
        tiltFrame->rotateThis(0.0, -r, 0.0);
        // Their planes hang in the tilt frame but stay vertical.
        if (normalVerticalSplDist != nullptr)
            static_cast<Entity*>(normalVerticalSplDist)->rotateThis(0.0, r, 0.0);
        if (animatedVerticalSplDist != nullptr)
            static_cast<Entity*>(animatedVerticalSplDist)->rotateThis(0.0, r, 0.0);
    }
    geometryChanged();
    speakerRelay().updateSplayAngleList();
}

void SpeakerGroup::venueOriginHasChanged(double, double, double dz)
{
    // The height limits are stored as plain z values, so they must shift with the origin: with dz
    // of 0.5, a limit of 3 becomes 3.5. Shifts in x and y do not concern them.
    maxHeight += dz;
    minHeight += dz;
    speakerRelay().updateSpkArrayListSel();
}

// Names and lists ---------------------------------------------------------------------------

void SpeakerGroup::setName(std::string n)
{
    name = std::move(n);
    speakerRelay().updateSpkArrayList();
    speakerRelay().updateSpkArrayListSel();
}

Cabinet* SpeakerGroup::cabinetAt(int i) const
{
    if (i < 0 || i >= static_cast<int>(cabinets.size()))
        return nullptr;
    return cabinets[static_cast<std::size_t>(i)];
}

int SpeakerGroup::getSelectedCabinetIndex() const
{
    if (selCabinet == nullptr)
        return -1;
    // A selected pointer that is not in the list also gives -1, so callers need not tell the two
    // cases apart.
    const auto it = std::find(cabinets.begin(), cabinets.end(), selCabinet);
    return it == cabinets.end() ? -1 : static_cast<int>(it - cabinets.begin());
}

void SpeakerGroup::selectCabinet(int i)
{
    // The old cabinet is released first, so choosing the one already selected still ends with it
    // selected.
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    if (Cabinet* c = cabinetAt(i)) {
        selCabinet = c;
        selCabinet->selectThis();
    }
}

int SpeakerGroup::getAcousticalSrcRefNo() const
{
    int n = 0;
    for (const Cabinet* c : cabinets)
        n += c->getAcousticalSrcRefNo();
    return n;
}

void SpeakerGroup::selectThis()
{
    if (selCabinet != nullptr)
        selCabinet->selectThis();
    if (scene_probe::speakerHighlighting())
        highlight();
    if (venue != nullptr && venue->patchConfs != nullptr)
        venue->patchConfs->select(venue->patchConfs->getIndexOf(patchConf));
    callBacks->patchConfCallBacks.updatePatchConfSel();
    callBacks->patchDiagramCallBacks.cnavasRefresh();
}

void SpeakerGroup::unselectThis()
{
    // selCabinet itself is kept, so the next selectThis brings back the same cabinet.
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    if (scene_probe::speakerHighlighting())
        unhighlight();
}

// Design and coverage -----------------------------------------------------------------------

void SpeakerGroup::setCovStart(double d)
{
    covStart = d;
    autoCalcualteSplayAnglesIfNecessary();
}

void SpeakerGroup::setCovStop(double d)
{
    covStop = d;
    autoCalcualteSplayAnglesIfNecessary();
}

void SpeakerGroup::setManualDesign(bool b)
{
    // Switching to automatic redesigns at once, while switching to manual keeps the present angles
    // as the starting point.
    manualDesign = b;
    autoCalcualteSplayAnglesIfNecessary();
    speakerRelay().updateSpkArrayListSel();
}

void SpeakerGroup::autoDesignArray()
{
    // This must come before setBottomZ, since resetBottomZ redesigns at each new height only while
    // manualDesign is false.
    setManualDesign(false);
    setBottomZ(minHeight);
}

void SpeakerGroup::setAllSplayAng(std::vector<int>& indexes)
{
    // The shorter list sets the limit: three indexes for five cabinets change the first three, and
    // surplus indexes are ignored.
    const std::size_t n = std::min(indexes.size(), cabinets.size());
    for (std::size_t i = 0; i < n; ++i)
        cabinets[i]->splayAngleIndex = indexes[i];
    positionCabinets();
    if (patchConf != nullptr)
        patchConf->loadDefaultConfIfNecesary(false);
    speakerRelay().updateSpkArrayListSel();
}

void SpeakerGroup::setMaxHeight(double d)
{
    maxHeight = d;
    speakerRelay().updateSpkArrayListSel();
}

void SpeakerGroup::setMinHeight(double d)
{
    minHeight = d;
    speakerRelay().updateSpkArrayListSel();
}

void SpeakerGroup::setTopCoord(bool b)
{
    topCoord = b;
    bottomZ = getBottomZ();
    speakerRelay().updateSpkArrayListSel();
}

void SpeakerGroup::setBottomZ(double z)
{
    // Until resetBottomZ returns, this holds the wanted height; afterwards it holds the height
    // actually reached.
    bottomZ = z;
    resetBottomZ();
}

void SpeakerGroup::refresh() { autoCalcualteSplayAnglesIfNecessary(); }

// Algorithms --------------------------------------------------------------------------------

void SpeakerGroup::geometryChanged()
{
    // While raysDeferred is set the rays are left as they are, and whoever set it has to see to
    // their refresh.
    if (!raysDeferred)
        for (Cabinet* c : cabinets)
            c->refreshRay();
    if (polarPattern != nullptr && polarPattern->getAutoCalculateDistance())
        polarPattern->calcDistToNearestPlan();
    if (polarPattern != nullptr && !polarPattern->hasData())
        updateCenter();
    calculateSaftyLavel();
    speakerRelay().updateSpkArrayListSel();
    callBacks->riggingInfoCallBacks.updateFrame();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// The counterpart of geometryChanged for a single cabinet: only that cabinet's ray is refreshed,
// and calculateSaftyLavel is not run. A null pointer skips the ray but still updates the rest.
void SpeakerGroup::cabinetMoved(Cabinet* moved)
{
    if (moved != nullptr && !raysDeferred)
        moved->refreshRay();
    if (polarPattern != nullptr && polarPattern->getAutoCalculateDistance())
        polarPattern->calcDistToNearestPlan();
    if (polarPattern != nullptr && !polarPattern->hasData())
        updateCenter();
    speakerRelay().updateSpkArrayListSel();
    callBacks->riggingInfoCallBacks.updateFrame();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void SpeakerGroup::autoCalcualteSplayAnglesIfNecessary()
{
    // Both points are renewed before the design step, and the distribution planes are aligned
    // after it, once the angles are settled.
    recalcCovStartPoint();
    recalcCovStopPoint();
    drawCoverageSartAndStop();
    if (!manualDesign)
        autocalculateSplayAngles();
    if (normalVerticalSplDist != nullptr)
        normalVerticalSplDist->align();
    if (animatedVerticalSplDist != nullptr)
        animatedVerticalSplDist->align();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void SpeakerGroup::recalcCovStartPoint()
{
    const scene_probe::Hit hit = scene_probe::verticalProbe(coordSystem, covStart);
    switch (hit.result) {
    // Results 0 and 1 both give a usable point, but only 0 ties it to an area. For other results
    // the old coordinates stay in place, so covStartValid has to be checked before they are used.
    case 0:
    case 1:
        covStartX = hit.x;
        covStartY = hit.y;
        covStartZ = hit.z;
        covStartValid = true;
        covStartPointInPlane = hit.result == 0;
        covStartIntFace = hit.result == 0 ? hit.area : nullptr;
        break;
    default:
        covStartValid = false;
        covStartPointInPlane = false;
        covStartIntFace = nullptr;
        break;
    }
}

void SpeakerGroup::recalcCovStopPoint()
{
    const scene_probe::Hit hit = scene_probe::verticalProbe(coordSystem, covStop);
    switch (hit.result) {
    case 0:
    case 1:
        covStopX = hit.x;
        covStopY = hit.y;
        covStopZ = hit.z;
        covStopValid = true;
        // The two heights are taken whenever the probe reports an area, even for result 1. Without
        // one they keep their earlier values.
        if (hit.area != nullptr) {
            covStopAproxHeight = hit.area->getAproxHeight();
            covStopEarHightPlaneOffset = hit.area->getEarHightPlaneOffset();
        }
        covStopIntFace = hit.result == 0 ? hit.area : nullptr;
        break;
    default:
        covStopValid = false;
        covStopIntFace = nullptr;
        break;
    }
}

namespace {

// One coverage line: shown from the floor up to the point when the point is valid.
void drawCoverageLine(poly3d* body, poly2d*& line, vertex* bottom, vertex* top, bool valid, double x, double y,
                      double z)
{
    if (valid) {
        bottom->moveto(x, y, 0.0);
        top->moveto(x, y, z);
        // The line is created once and afterwards follows its two vertices. Because it is a
        // reference to the group's own pointer, resetting it after deletion lets the next valid
        // point create a new one.
        if (line == nullptr) {
            line = body->createPoly2d();
            line->setColor(1.0, 0.0, 0.0);
            line->attachVertex(bottom);
            line->attachVertex(top);
        }
    } else if (line != nullptr) {
        body->deletePoly2d(line);
        line = nullptr;
    }
}

} // namespace

void SpeakerGroup::drawCoverageSartAndStop()
{
    if (covMarker != nullptr && covMarkerBody != nullptr) {
        drawCoverageLine(covMarkerBody, covStartLine, covMarkerVertices[0], covMarkerVertices[1], covStartValid,
                         covStartX, covStartY, covStartZ);
        drawCoverageLine(covMarkerBody, covStopLine, covMarkerVertices[2], covMarkerVertices[3], covStopValid,
                         covStopX, covStopY, covStopZ);
        covMarker->generate();
    }
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void SpeakerGroup::createCoverageMarker()
{
    // A second call does nothing, so the marker and its vertices are made once. Vertices 0 and 1
    // serve the start line, 2 and 3 the stop line.
    if (covMarker != nullptr)
        return;
    covMarker = createObject();
    covMarkerBody = covMarker->createPoly3d();
    for (vertex*& v : covMarkerVertices)
        v = covMarkerBody->createVertex(0.0, 0.0, 0.0);
    covStartLine = nullptr;
    covStopLine = nullptr;
    scene_store::storeSceneTree();
}

double SpeakerGroup::modAngle(int i)
{
    // The sum runs from the first cabinet through i and is negated. For splay angles 1, 2 and 3,
    // index 1 gives -3, and index 9 is cut to the last cabinet and gives -6. A negative index or
    // an empty group gives zero.
    const int last = std::min(i, cabinetsSize() - 1);
    double sum = 0.0;
    for (int k = 0; k <= last; ++k)
        sum += cabinets[static_cast<std::size_t>(k)]->getRealSplayAngle();
    return -sum;
}

void SpeakerGroup::resetBottomZ()
{
    const double requested = bottomZ;
    // Every automatic design follows each move, however few its cabinets: a design left from the
    // height before the move is one the reopened project, designing at the new height, would not keep.
    const auto splayIfAutomatic = [this] {
        if (!manualDesign)
            autocalculateSplayAngles();
    };
    // Moving the group can change an automatic design, which moves the bottom again, hence the
    // repetition. Asked for 4.0 with the bottom at 3.2, the first pass lifts by 0.8; if the
    // redesign then leaves it at 4.1, the next pass lowers by 0.1. Ten passes bound the loop
    // should it not settle within 0.00005.
    for (int pass = 0; pass < 10; ++pass) {
        splayIfAutomatic();
        const double d = requested - getBottomZ();
        if (-0.00005 < d && d < 0.00005)
            break;
        move(0.0, 0.0, d);
        geometryChanged();
        splayIfAutomatic();
    }
    // Only a bottom that is still too low gets this last lift, even one within the loop's
    // tolerance; one that is slightly too high stays.
    const double shortfall = requested - getBottomZ();
    if (shortfall > 0.0) {
        move(0.0, 0.0, shortfall);
        geometryChanged();
        splayIfAutomatic();
    }
    // The redesign after the last move may have shifted the bottom once more, so the measured
    // height is stored, not the requested one. The coverage points are then probed from this final
    // position.
    bottomZ = getBottomZ();
    recalcCovStartPoint();
    recalcCovStopPoint();
    drawCoverageSartAndStop();
}
